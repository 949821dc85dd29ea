#ifndef BASE_LOGGING_H
#define BASE_LOGGING_H

#include "base/location.h"
#include "base/system_error.h"

#include <QDebug>
#include <QString>

#include <string_view>
#include <system_error>

// Severities. Plain ints: they are compared and written as numbers in settings.
using LoggingSeverity = int;
inline constexpr LoggingSeverity LOG_LS_TRACE = 0;
inline constexpr LoggingSeverity LOG_LS_INFO = 1;
inline constexpr LoggingSeverity LOG_LS_WARNING = 2;
inline constexpr LoggingSeverity LOG_LS_ERROR = 3;
inline constexpr LoggingSeverity LOG_LS_FATAL = 4;

// Destination bits.
inline constexpr int LOG_TO_FILE = 1;
inline constexpr int LOG_TO_STDERR = 2;

// Where and what to log. The default constructor reads the FYREL_LOG_* environment.
struct LoggingSettings
{
    LoggingSettings();

    int destinations = LOG_TO_FILE;
    LoggingSeverity min_log_level = LOG_LS_INFO;
    QString log_dir;
    qint64 max_log_file_age = 14;
    // Bytes; 0 is no limit. A file that reaches its limit goes on in a new file of the same run
    // (FYREL_MAX_LOG_FILE_SIZE, in KiB); when the log folder's *.log files pass theirs, the
    // oldest that no running program writes are deleted (FYREL_MAX_LOG_DIR_SIZE, in KiB).
    qint64 max_log_file_size = qint64(10) * 1024 * 1024;
    qint64 max_log_dir_size = qint64(100) * 1024 * 1024;
};

// Starts logging: crash handler, log file, Qt message routing. Returns false when the log file
// could not be set up; ERROR and FATAL lines still reach standard error then.
bool initLogging(const LoggingSettings& settings = LoggingSettings());
void shutdownLogging();

bool shouldCreateLogMessage(LoggingSeverity severity);

// Drops every line below |severity| from now on, without starting logging (no crash handler, no
// file, no Qt message routing): for a fuzz target, whose inputs would otherwise flood standard
// error with the ERROR lines of bad data. FATAL lines are always written.
void setMinLogLevel(LoggingSeverity severity);

// Path of the log file being written (the run's latest), empty when none.
QString loggingFile();
// The configured log directory, or the default one for this executable.
QString loggingDirectory();
// Base name of the running executable.
QString logFilePrefix();
// Target of /proc/self/exe, empty when unreadable.
QString applicationFilePath();
// The directory used when none is configured, chosen by the effective user id.
QString defaultLogFileDir(const QString& prefix);
// Same, with the inputs given (for tests and for defaultLogFileDir itself).
QString defaultLogFileDirFor(uint euid, const QString& prefix, const QString& xdg_state_home,
                             const QString& home, const QString& temp_path);

QString severityName(LoggingSeverity severity);

// One log line under construction. Written to the sinks when destroyed.
class LogMessage
{
public:
    LogMessage(std::string_view file, int line, std::string_view function, LoggingSeverity severity);
    // The FATAL line of a failed check.
    LogMessage(std::string_view file, int line, std::string_view function, const char* condition);
    // The FATAL line of a failed comparison check; takes ownership of |result|.
    LogMessage(std::string_view file, int line, std::string_view function, QString* result);
    virtual ~LogMessage();

    QDebug& stream() { return stream_; }

protected:
    LoggingSeverity severity() const { return severity_; }

private:
    void init(std::string_view function, int line);

    // First member: restores errno last, after every other member is gone.
    ScopedClearLastErrorBase last_error_;
    LoggingSeverity severity_;
    QString text_;
    QDebug stream_;

    Q_DISABLE_COPY(LogMessage)
};

// A line that ends with the text of a system error.
class ErrorLogMessage final : public LogMessage
{
public:
    ErrorLogMessage(std::string_view file, int line, std::string_view function,
                    LoggingSeverity severity, SystemError error);
    ~ErrorLogMessage() override;

private:
    SystemError error_;
};

// The message of a failed comparison: "a == b (1 vs. 2)".
template <typename T1, typename T2>
QString* makeCheckOpString(const T1& v1, const T2& v2, const char* names)
{
    QString* result = new QString();
    QDebug(result) << names << " (" << v1 << " vs. " << v2 << ")";
    return result;
}

// Lets a stream expression be the operand of ?: with a void other side.
class LogMessageVoidify
{
public:
    void operator&(const QDebug&) {}
};

QDebug operator<<(QDebug out, const QList<QString>& list);
QDebug operator<<(QDebug out, const std::error_code& error);

#define FYREL_LOG_IS_ON(severity) shouldCreateLogMessage(severity)

#define LOG(severity) \
    !FYREL_LOG_IS_ON(LOG_##severity) ? (void)0 : \
    LogMessageVoidify() & LogMessage(__FILE__, __LINE__, __func__, LOG_##severity).stream()

// Like LOG, followed by ": " and the text of errno as it was before the statement.
#define PLOG(severity) \
    !FYREL_LOG_IS_ON(LOG_##severity) ? (void)0 : \
    LogMessageVoidify() & ErrorLogMessage(__FILE__, __LINE__, __func__, LOG_##severity, \
                                          SystemError::last()).stream()

#define LOG_IF(severity, condition) \
    !((condition) && FYREL_LOG_IS_ON(LOG_##severity)) ? (void)0 : \
    LogMessageVoidify() & LogMessage(__FILE__, __LINE__, __func__, LOG_##severity).stream()

// Checks are always compiled in: a failed one writes a FATAL line and stops the process.
#define CHECK(condition) \
    (condition) ? (void)0 : \
    LogMessageVoidify() & LogMessage(__FILE__, __LINE__, __func__, #condition).stream()

#define FYREL_CHECK_OP(name, op, val1, val2) \
    ((val1) op (val2)) ? (void)0 : \
    LogMessageVoidify() & LogMessage(__FILE__, __LINE__, __func__, \
        makeCheckOpString((val1), (val2), #val1 " " #op " " #val2)).stream()

#define CHECK_EQ(val1, val2) FYREL_CHECK_OP(EQ, ==, val1, val2)
#define CHECK_NE(val1, val2) FYREL_CHECK_OP(NE, !=, val1, val2)
#define CHECK_LE(val1, val2) FYREL_CHECK_OP(LE, <=, val1, val2)
#define CHECK_LT(val1, val2) FYREL_CHECK_OP(LT, <, val1, val2)
#define CHECK_GE(val1, val2) FYREL_CHECK_OP(GE, >=, val1, val2)
#define CHECK_GT(val1, val2) FYREL_CHECK_OP(GT, >, val1, val2)

#define DCHECK(condition) CHECK(condition)
#define DCHECK_EQ(val1, val2) CHECK_EQ(val1, val2)
#define DCHECK_NE(val1, val2) CHECK_NE(val1, val2)
#define DCHECK_LE(val1, val2) CHECK_LE(val1, val2)
#define DCHECK_LT(val1, val2) CHECK_LT(val1, val2)
#define DCHECK_GE(val1, val2) CHECK_GE(val1, val2)
#define DCHECK_GT(val1, val2) CHECK_GT(val1, val2)

#define NOTREACHED() CHECK(false)

#endif // BASE_LOGGING_H
