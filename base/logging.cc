#include "base/logging.h"

#include "base/crash_handler.h"
#include "base/debug.h"
#include "base/private_directory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Written only by initLogging() and shutdownLogging(), before and after other threads run. The
// destination and the level are read by every line of every thread, so a later initLogging()
// (tests capture the log of code whose threads already run) must not tear them.
std::atomic<int> g_logging_destination{LOG_TO_FILE};
std::atomic<LoggingSeverity> g_min_log_level{LOG_LS_ERROR};
QString g_log_dir_path;
qint64 g_max_log_file_age = 14;

const qint64 kMaxLogFileAgeDays = 366;

// "client-20261227-171530.123.log" goes on in "client-20261227-171530.123-2.log", "-3" and so
// on: the run's start time stays in every name, and each is a *.log file like the first.
QString continuedLogFilePath(const QString& first_path, int part)
{
    return first_path.chopped(4) + QStringLiteral("-%1.log").arg(part);
}

// A log file's run (its name without the part) and its part: 1 for the run's first file.
std::pair<QString, int> logFileOrder(const QString& file_name)
{
    static const QRegularExpression continued(QStringLiteral(R"(^(.*\.\d{3})-(\d+)\.log$)"));
    const QRegularExpressionMatch match = continued.match(file_name);
    if (match.hasMatch())
        return {match.captured(1), match.captured(2).toInt()};
    return {file_name.chopped(4), 1};
}

// Deletes the log file at |path| unless a running program writes it: each holds a shared lock on
// its log file, so a file whose exclusive lock is refused is in use.
bool removeUnusedLogFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    bool removed = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        removed = ::unlink(native.constData()) == 0;
    ::close(fd);
    return removed;
}

// The one log file; every operation holds the mutex so lines from all threads stay whole, each in
// one file, and none is lost when the run moves on to its next file.
class LoggingFile
{
public:
    ~LoggingFile() { close(); }

    // Opens |path| as the first file of a run. With |max_file_size| (bytes, 0 = none) the run goes
    // on in a new file before a line would take the file past it; with |max_dir_size| the oldest
    // log files of the folder are deleted, now (trimFolder) and whenever the run moves on, until
    // the folder keeps room for the file being written.
    bool open(const QString& path, qint64 max_file_size, qint64 max_dir_size)
    {
        QMutexLocker lock(&mutex_);
        file_.reset();
        std::unique_ptr<QFile> file = openFile(path);
        if (!file)
            return false;
        file_ = std::move(file);
        first_path_ = path;
        path_ = path;
        part_ = 1;
        size_ = file_->size();
        retry_at_ = 0;
        // The folder must hold the file being written: a folder limit below the file limit (or
        // without one) is where the file moves on.
        file_limit_ = max_file_size;
        if (max_dir_size > 0 && (file_limit_ == 0 || file_limit_ > max_dir_size))
            file_limit_ = max_dir_size;
        dir_limit_ = max_dir_size;
        return true;
    }

    void trimFolder()
    {
        QMutexLocker lock(&mutex_);
        if (file_)
            removeOldestFiles();
    }

    void write(const char* data, qint64 size)
    {
        QMutexLocker lock(&mutex_);
        if (!file_)
            return;
        // A file takes at least one line, however long.
        if (file_limit_ > 0 && size_ > 0 && size_ + size > file_limit_ && size_ >= retry_at_)
            continueInNextFile();
        const qint64 written = file_->write(data, size);
        file_->flush();
        if (written > 0)
            size_ += written;
    }

    int nativeHandle()
    {
        QMutexLocker lock(&mutex_);
        return file_ ? file_->handle() : -1;
    }

    QString path()
    {
        QMutexLocker lock(&mutex_);
        return path_;
    }

    void close()
    {
        QMutexLocker lock(&mutex_);
        file_.reset();
    }

private:
    static std::unique_ptr<QFile> openFile(const QString& path)
    {
        auto file = std::make_unique<QFile>(path);
        // Logs hold addresses, user names and command lines: keep them private to the user.
        if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        {
            return nullptr;
        }
        // Tells the folder clean-up of every running program that this file is in use.
        ::flock(file->handle(), LOCK_SH | LOCK_NB);
        return file;
    }

    void continueInNextFile()
    {
        const QString next_path = continuedLogFilePath(first_path_, part_ + 1);
        std::unique_ptr<QFile> next = openFile(next_path);
        if (!next)
        {
            // The line goes into the current file all the same; try again when it has grown by
            // another limit's worth rather than at every line.
            retry_at_ = size_ + file_limit_;
            return;
        }
        // The crash report goes to the new file before the old one is closed.
        setCrashLogHandle(next->handle());
        file_ = std::move(next);
        path_ = next_path;
        ++part_;
        size_ = file_->size();
        retry_at_ = 0;
        removeOldestFiles();
    }

    void removeOldestFiles()
    {
        if (dir_limit_ <= 0)
            return;

        const QFileInfo current(path_);
        const QFileInfoList entries = QDir(current.absolutePath())
                                          .entryInfoList({QStringLiteral("*.log")},
                                                         QDir::Files | QDir::NoSymLinks |
                                                             QDir::NoDotAndDotDot,
                                                         QDir::Unsorted);
        QFileInfoList others;
        qint64 total = 0;
        for (const QFileInfo& entry : entries)
        {
            if (entry.fileName() == current.fileName())
                continue;
            others.append(entry);
            total += entry.size();
        }

        // Room for the current file to grow to its limit before the next look.
        const qint64 budget = dir_limit_ - std::max(file_limit_, size_);
        if (total <= budget)
            return;

        // Oldest first. File times are coarse, so files written moments apart may share one: then
        // the run's start in the name and the part number decide.
        std::sort(others.begin(), others.end(),
                  [](const QFileInfo& a, const QFileInfo& b)
                  {
                      const QDateTime a_time = a.lastModified();
                      const QDateTime b_time = b.lastModified();
                      if (a_time != b_time)
                          return a_time < b_time;
                      return logFileOrder(a.fileName()) < logFileOrder(b.fileName());
                  });
        for (const QFileInfo& entry : std::as_const(others))
        {
            if (total <= budget)
                break;
            if (removeUnusedLogFile(entry.absoluteFilePath()))
                total -= entry.size();
        }
    }

    QMutex mutex_;
    std::unique_ptr<QFile> file_;
    QString first_path_;
    // Kept after the file is closed: the About box still names the run's log.
    QString path_;
    int part_ = 1;
    qint64 size_ = 0;
    qint64 retry_at_ = 0;
    qint64 file_limit_ = 0;
    qint64 dir_limit_ = 0;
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

    // In KiB. A negative size means nothing sensible, and "no limit" must be asked for with 0:
    // the default stays.
    readIntFromEnv("FYREL_MAX_LOG_FILE_SIZE", [this](int value)
    {
        if (value >= 0)
            max_log_file_size = qint64(value) * 1024;
    });
    readIntFromEnv("FYREL_MAX_LOG_DIR_SIZE", [this](int value)
    {
        if (value >= 0)
            max_log_dir_size = qint64(value) * 1024;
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
    return logFile().path();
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

        if (!logFile().open(path, settings.max_log_file_size, settings.max_log_dir_size))
            return false;

        setCrashLogHandle(logFile().nativeHandle());

        if (g_max_log_file_age != 0)
            removeOldFiles(dir, g_max_log_file_age);
        logFile().trimFolder();
    }

    qInstallMessageHandler(qtMessageHandler);

    LOG(LS_INFO) << "Executable file:" << applicationFilePath();
    if (to_file)
        LOG(LS_INFO) << "Logging file:" << loggingFile();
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
