#include "base/logging.h"

#include "base/crash_handler.h"
#include "base/debug.h"
#include "base/private_directory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <atomic>
#include <cstdio>
#include <unistd.h>

namespace {

// Written only by initLogging() and shutdownLogging(), before and after other threads run. The
// destination and the level are read by every line of every thread, so a later initLogging()
// (tests capture the log of code whose threads already run) must not tear them.
std::atomic<int> g_logging_destination{LOG_TO_FILE};
std::atomic<LoggingSeverity> g_min_log_level{LOG_LS_ERROR};
QString g_log_dir_path;
qint64 g_max_log_file_age = 14;
QString g_log_file_path;

const qint64 kMaxLogFileAgeDays = 366;

// The one log file; every operation holds the mutex so lines from all threads stay whole.
class LoggingFile
{
public:
    ~LoggingFile() { close(); }

    bool open(const QString& path)
    {
        QMutexLocker lock(&mutex_);
        if (file_.isOpen())
            file_.close();
        file_.setFileName(path);
        // Logs hold addresses, user names and command lines: keep them private to the user.
        return file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void write(const char* data, qint64 size)
    {
        QMutexLocker lock(&mutex_);
        if (!file_.isOpen())
            return;
        file_.write(data, size);
        file_.flush();
    }

    int nativeHandle()
    {
        QMutexLocker lock(&mutex_);
        return file_.isOpen() ? file_.handle() : -1;
    }

    void close()
    {
        QMutexLocker lock(&mutex_);
        if (file_.isOpen())
            file_.close();
    }

private:
    QMutex mutex_;
    QFile file_;
};

LoggingFile& logFile()
{
    static LoggingFile file;
    return file;
}

void readIntFromEnv(const char* name, auto&& apply)
{
    if (!qEnvironmentVariableIsSet(name))
        return;
    bool ok = false;
    int value = qEnvironmentVariableIntValue(name, &ok);
    if (ok)
        apply(value);
}

void removeOldFiles(const QString& dir_path, qint64 max_age_days)
{
    const QDateTime cutoff = QDateTime::currentDateTime().addDays(-max_age_days);
    QDir dir(dir_path);
    const QFileInfoList entries = dir.entryInfoList(
        { QStringLiteral("*.log") }, QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot,
        QDir::Unsorted);
    for (const QFileInfo& entry : entries)
    {
        if (entry.lastModified() < cutoff)
            QFile::remove(entry.absoluteFilePath());
    }
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    LoggingSeverity severity;
    switch (type)
    {
        case QtDebugMsg: severity = LOG_LS_TRACE; break;
        case QtWarningMsg: severity = LOG_LS_WARNING; break;
        case QtCriticalMsg: severity = LOG_LS_ERROR; break;
        case QtFatalMsg: severity = LOG_LS_ERROR; break;
        default: severity = LOG_LS_INFO; break;
    }

    const char* file = context.file ? context.file : "<filename>";
    const char* function = context.function ? context.function : "<function>";
    LogMessage(file, context.line, function, severity).stream() << msg;
}

} // namespace

LoggingSettings::LoggingSettings()
{
    readIntFromEnv("FYREL_LOG_LEVEL", [this](int value)
    {
        min_log_level = std::clamp(value, LOG_LS_TRACE, LOG_LS_FATAL);
    });

    bool to_file = true;
    bool to_stderr = false;
    readIntFromEnv("FYREL_LOG_TO_FILE", [&](int value) { to_file = value != 0; });
    readIntFromEnv("FYREL_LOG_TO_STDOUT", [&](int value) { to_stderr = value != 0; });
    destinations = (to_file ? LOG_TO_FILE : 0) | (to_stderr ? LOG_TO_STDERR : 0);

    readIntFromEnv("FYREL_MAX_LOG_FILE_AGE", [this](int value)
    {
        // A negative age would put the cut-off in the future and delete every log file,
        // the new one included; treat it like 0 (keep everything).
        max_log_file_age = std::clamp<qint64>(value, 0, kMaxLogFileAgeDays);
    });
}

QString severityName(LoggingSeverity severity)
{
    static const QString kLogSeverityNames[] = {
        QStringLiteral("TRACE"), QStringLiteral("INFO"), QStringLiteral("WARNING"),
        QStringLiteral("ERROR"), QStringLiteral("FATAL")
    };
    static const QString kUnknown = QStringLiteral("UNKNOWN");

    if (severity < 0 || severity > LOG_LS_FATAL)
        return kUnknown;
    return kLogSeverityNames[severity];
}

QString applicationFilePath()
{
    char buffer[4096];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer));
    if (length <= 0)
        return QString();
    return QString::fromUtf8(buffer, static_cast<qsizetype>(length));
}

QString logFilePrefix()
{
    return QFileInfo(applicationFilePath()).completeBaseName();
}

namespace
{

struct DefaultLogDir
{
    QString path;
    // In the temporary directory, which every user can write to.
    bool shared = false;
};

DefaultLogDir defaultLogDirFor(uint euid, const QString& prefix, const QString& xdg_state_home,
                               const QString& home, const QString& temp_path)
{
    if (euid > 999)
    {
        QString base = xdg_state_home;
        if (base.isEmpty() && !home.isEmpty())
            base = home + QStringLiteral("/.local/state");
        if (base.isEmpty())
            return {temp_path + QStringLiteral("/fyrel"), true};
        return {base + QStringLiteral("/fyrel/logs")};
    }

    QString name = prefix;
    if (name.startsWith(QStringLiteral("fyrel_")))
        name.remove(0, 6);
    return {QStringLiteral("/var/log/fyrel/") + name};
}

DefaultLogDir defaultLogDir(const QString& prefix)
{
    return defaultLogDirFor(geteuid(), prefix, qEnvironmentVariable("XDG_STATE_HOME"),
                            qEnvironmentVariable("HOME"), QDir::tempPath());
}

}  // namespace

QString defaultLogFileDirFor(uint euid, const QString& prefix, const QString& xdg_state_home,
                             const QString& home, const QString& temp_path)
{
    return defaultLogDirFor(euid, prefix, xdg_state_home, home, temp_path).path;
}

QString defaultLogFileDir(const QString& prefix)
{
    return defaultLogDir(prefix).path;
}

bool shouldCreateLogMessage(LoggingSeverity severity)
{
    if (severity < g_min_log_level.load(std::memory_order_relaxed))
        return false;
    return g_logging_destination.load(std::memory_order_relaxed) != 0 ||
           severity > LOG_LS_WARNING;
}

void setMinLogLevel(LoggingSeverity severity)
{
    g_min_log_level.store(std::clamp(severity, LOG_LS_TRACE, LOG_LS_FATAL),
                          std::memory_order_relaxed);
}

QString loggingFile()
{
    return g_log_file_path;
}

QString loggingDirectory()
{
    if (!g_log_dir_path.isEmpty())
        return g_log_dir_path;
    return defaultLogFileDir(logFilePrefix());
}

bool initLogging(const LoggingSettings& settings)
{
    installCrashHandler();

    g_logging_destination.store(settings.destinations, std::memory_order_relaxed);
    g_min_log_level.store(settings.min_log_level, std::memory_order_relaxed);
    g_log_dir_path = settings.log_dir;
    g_max_log_file_age = settings.max_log_file_age;

    const bool to_file = (settings.destinations & LOG_TO_FILE) != 0;
    if (to_file)
    {
        DefaultLogDir dir_choice{g_log_dir_path};
        if (dir_choice.path.isEmpty())
            dir_choice = defaultLogDir(logFilePrefix());
        const QString dir = dir_choice.path;
        if (dir.isEmpty())
            return false;

        // A folder in the shared temporary directory may have been made first by someone else,
        // open to all or as a link to a place of their choosing: the logs go only into one that
        // is this user's alone, and otherwise nowhere.
        if (dir_choice.shared ? !makePrivateDirectory(dir, geteuid()) : !makePrivatePath(dir))
            return false;

        const QString path = QStringLiteral("%1/%2-%3.log")
            .arg(dir, logFilePrefix(),
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss.zzz")));

        if (!logFile().open(path))
            return false;

        setCrashLogHandle(logFile().nativeHandle());

        if (g_max_log_file_age != 0)
            removeOldFiles(dir, g_max_log_file_age);

        g_log_file_path = path;
    }

    qInstallMessageHandler(qtMessageHandler);

    LOG(LS_INFO) << "Executable file:" << applicationFilePath();
    if (to_file)
        LOG(LS_INFO) << "Logging file:" << g_log_file_path;
    LOG(LS_INFO) << "Logging level:" << g_min_log_level.load(std::memory_order_relaxed);
    LOG(LS_INFO) << "Debug build: No";
    return true;
}

void shutdownLogging()
{
    LOG(LS_INFO) << "Logging finished";
    setCrashLogHandle(-1);
    logFile().close();
}

LogMessage::LogMessage(std::string_view /* file */, int line, std::string_view function,
                       LoggingSeverity severity)
    : severity_(severity),
      stream_(&text_)
{
    init(function, line);
}

LogMessage::LogMessage(std::string_view /* file */, int line, std::string_view function,
                       const char* condition)
    : severity_(LOG_LS_FATAL),
      stream_(&text_)
{
    init(function, line);
    stream_ << "Check failed: " << condition << ". ";
}

LogMessage::LogMessage(std::string_view /* file */, int line, std::string_view function,
                       QString* result)
    : severity_(LOG_LS_FATAL),
      stream_(&text_)
{
    std::unique_ptr<QString> owned(result);
    init(function, line);
    stream_ << "Check failed: " << *owned;
}

void LogMessage::init(std::string_view function, int line)
{
    stream_ << severityName(severity_)
            << QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss.zzz"));
    stream_.noquote() << QString::fromUtf8(function.data(), static_cast<qsizetype>(function.size()));
    stream_.quote() << ":" << line << "]";
}

LogMessage::~LogMessage()
{
    stream_ << Qt::endl;
    const QByteArray bytes = text_.toUtf8();

    const int destination = g_logging_destination.load(std::memory_order_relaxed);
    if (destination & LOG_TO_STDERR)
    {
        debugPrint(bytes.constData());
        fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
        fflush(stderr);
    }
    else if (severity_ > LOG_LS_WARNING)
    {
        fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
        fflush(stderr);
    }

    if (destination & LOG_TO_FILE)
        logFile().write(bytes.constData(), bytes.size());

    if (severity_ == LOG_LS_FATAL)
        debugBreak();
}

ErrorLogMessage::ErrorLogMessage(std::string_view file, int line, std::string_view function,
                                 LoggingSeverity severity, SystemError error)
    : LogMessage(file, line, function, severity),
      error_(error)
{
}

ErrorLogMessage::~ErrorLogMessage()
{
    stream() << ":" << error_.toString();
}

QDebug operator<<(QDebug out, const QList<QString>& list)
{
    QDebugStateSaver saver(out);
    out.nospace() << "QStringList(";
    for (qsizetype i = 0; i < list.size(); ++i)
    {
        if (i != 0)
            out << ",";
        out << list[i];
    }
    out << ")";
    return out;
}

QDebug operator<<(QDebug out, const std::error_code& error)
{
    return out << QString::fromLocal8Bit(error.message().c_str()) << "(" << error.value() << ")";
}
