#include "base/logging.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <utime.h>

namespace {

struct ChildResult
{
    int exit_code = -1;
    int signal = 0;
    QString out;
    QString err;
    QString log_text;
    QString log_path;
};

// Runs the logging child with |env| (FYREL_LOG_* only; the rest are cleared) in |mode|.
ChildResult runChild(const QString& mode, const QString& log_dir,
                     const QList<QPair<QString, QString>>& env)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& key : environment.keys())
    {
        if (key.startsWith("FYREL_LOG") || key == "FYREL_MAX_LOG_FILE_AGE")
            environment.remove(key);
    }
    for (const auto& [key, value] : env)
        environment.insert(key, value);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/logging_test_child",
                  { mode, log_dir });
    EXPECT_TRUE(process.waitForFinished(30000));

    ChildResult result;
    if (process.exitStatus() == QProcess::CrashExit)
        result.signal = process.exitCode();
    else
        result.exit_code = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());

    static const QRegularExpression file_re("^file (.*)$", QRegularExpression::MultilineOption);
    auto match = file_re.match(result.out);
    if (match.hasMatch() && !match.captured(1).isEmpty())
    {
        result.log_path = match.captured(1);
        QFile file(result.log_path);
        if (file.open(QIODevice::ReadOnly))
            result.log_text = QString::fromUtf8(file.readAll());
    }
    return result;
}

// Replaces the timestamp of every line so the rest can be compared byte for byte.
QString maskTimes(QString text)
{
    static const QRegularExpression time_re(
        R"("\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2}\.\d{3}")");
    return text.replace(time_re, "\"<T>\"");
}

QStringList lineNumbers(const QString& out)
{
    QStringList numbers;
    for (const QString& line : out.split('\n'))
    {
        if (!line.isEmpty() && line[0].isDigit())
            numbers.append(line);
    }
    return numbers;
}

// Only the lines of writeLines() and Qt's message, without the start lines of initLogging.
QString bodyLines(const QString& text)
{
    QStringList kept;
    for (const QString& line : text.split('\n'))
    {
        if (line.contains(" writeLines : ") || line.contains(" <function> : "))
            kept.append(line);
    }
    return kept.join('\n');
}

QString expectedLine(int index, const QStringList& numbers)
{
    switch (index)
    {
        case 0: return "\"TRACE\" \"<T>\" writeLines : " + numbers[0] + " ] trace line ";
        case 1: return "\"INFO\" \"<T>\" writeLines : " + numbers[1] +
                       " ] info \"quoted \\\"text\\\"\\\\\" 42 c ";
        case 2: return "\"WARNING\" \"<T>\" writeLines : " + numbers[2] +
                       " ] QStringList(\"a\",\"b\") ";
        case 3: return "\"ERROR\" \"<T>\" writeLines : " + numbers[3] +
                       " ] error \"func@file.cc:7\" ";
        case 4: return "\"UNKNOWN\" \"<T>\" writeLines : " + numbers[4] + " ] odd severity ";
        case 5: return "\"ERROR\" \"<T>\" writeLines : " + numbers[5] +
                       " ] open failed : \"No such file or directory\" ";
        case 6: return "\"WARNING\" \"<T>\" <function> : 0 ] \"qt warning\" ";
    }
    return QString();
}

QString expectedBody(const QList<int>& indexes, const QStringList& numbers)
{
    QStringList lines;
    for (int index : indexes)
        lines.append(expectedLine(index, numbers));
    return lines.join('\n');
}

struct MatrixCase
{
    const char* name;
    QList<QPair<QString, QString>> env;
    bool expect_file;
    QList<int> file_lines;
    QList<int> stderr_lines;
};

void PrintTo(const MatrixCase& c, std::ostream* os) { *os << c.name; }

class LoggingMatrixTest : public testing::TestWithParam<MatrixCase> {};

TEST_P(LoggingMatrixTest, LinesAreByteExactInFileAndStderr)
{
    const MatrixCase& param = GetParam();
    QTemporaryDir temp;
    const QString dir = temp.path() + "/logs";

    ChildResult result = runChild("lines", dir, param.env);
    ASSERT_EQ(result.exit_code, 0) << qPrintable(result.err);
    ASSERT_TRUE(result.out.contains("errno 2\n")) << "errno changed by a logging statement";

    const QStringList numbers = lineNumbers(result.out);
    ASSERT_EQ(numbers.size(), 6);

    EXPECT_EQ(bodyLines(maskTimes(result.err)), expectedBody(param.stderr_lines, numbers));

    if (param.expect_file)
    {
        ASSERT_FALSE(result.log_path.isEmpty());
        EXPECT_EQ(bodyLines(maskTimes(result.log_text)), expectedBody(param.file_lines, numbers));
        if (param.file_lines.contains(1))
        {
            EXPECT_TRUE(result.log_text.endsWith(" ] Logging finished \n"));
        }
    }
    else
    {
        EXPECT_TRUE(result.log_path.isEmpty());
        EXPECT_FALSE(QDir(dir).exists());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Env, LoggingMatrixTest,
    testing::Values(
        MatrixCase{ "defaults", {}, true, { 1, 2, 3, 4, 5, 6 }, { 3, 4, 5 } },
        MatrixCase{ "all_to_both", { { "FYREL_LOG_LEVEL", "0" }, { "FYREL_LOG_TO_STDOUT", "1" } },
                    true, { 0, 1, 2, 3, 4, 5, 6 }, { 0, 1, 2, 3, 4, 5, 6 } },
        MatrixCase{ "negative_level", { { "FYREL_LOG_LEVEL", "-3" } },
                    true, { 0, 1, 2, 3, 4, 5, 6 }, { 3, 4, 5 } },
        MatrixCase{ "letters_level", { { "FYREL_LOG_LEVEL", "abc" } },
                    true, { 1, 2, 3, 4, 5, 6 }, { 3, 4, 5 } },
        MatrixCase{ "level_9_is_fatal_only", { { "FYREL_LOG_LEVEL", "9" } },
                    true, { 4, 6 }, { 4 } },
        MatrixCase{ "no_destinations", { { "FYREL_LOG_TO_FILE", "0" }, { "FYREL_LOG_TO_STDOUT", "0" } },
                    false, {}, { 3, 4, 5 } },
        MatrixCase{ "stderr_only", { { "FYREL_LOG_TO_FILE", "0" }, { "FYREL_LOG_TO_STDOUT", "1" } },
                    false, {}, { 1, 2, 3, 4, 5, 6 } }),
    [](const testing::TestParamInfo<MatrixCase>& info) { return std::string(info.param.name); });

TEST(LoggingTest, StartLinesAndPrivateFiles)
{
    QTemporaryDir temp;
    const QString dir = temp.path() + "/state/fyrel/logs";
    ChildResult result = runChild("lines", dir, {});
    ASSERT_EQ(result.exit_code, 0);

    const QString text = maskTimes(result.log_text);
    EXPECT_TRUE(text.contains(QRegularExpression(
        R"(^"INFO" "<T>" initLogging : \d+ \] Executable file: ".*logging_test_child" $)",
        QRegularExpression::MultilineOption)));
    EXPECT_TRUE(text.contains(" ] Logging file: \"" + result.log_path + "\" \n"));
    EXPECT_TRUE(text.contains(" ] Logging level: 1 \n"));
    EXPECT_TRUE(text.contains(" ] Debug build: No \n"));

    // The file name: directory, executable name and start time.
    EXPECT_TRUE(QRegularExpression(R"(/logging_test_child-\d{8}-\d{6}\.\d{3}\.log$)")
                    .match(result.log_path).hasMatch()) << qPrintable(result.log_path);

    struct stat st;
    ASSERT_EQ(stat(qPrintable(result.log_path), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    for (const QString& created : { temp.path() + "/state", temp.path() + "/state/fyrel", dir })
    {
        ASSERT_EQ(stat(qPrintable(created), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << qPrintable(created);
    }
}

void makeOldFile(const QString& path, int days_old)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const time_t when = QDateTime::currentDateTime().addDays(-days_old).toSecsSinceEpoch();
    struct utimbuf times = { when, when };
    ASSERT_EQ(utime(qPrintable(path), &times), 0);
}

struct RetentionCase
{
    const char* name;
    QList<QPair<QString, QString>> env;
    QStringList kept;
    QStringList removed;
};

void PrintTo(const RetentionCase& c, std::ostream* os) { *os << c.name; }

class LoggingRetentionTest : public testing::TestWithParam<RetentionCase> {};

TEST_P(LoggingRetentionTest, DeletesOnlyLogFilesOlderThanTheCutOff)
{
    QTemporaryDir temp;
    const QString dir = temp.path();
    makeOldFile(dir + "/other-13.log", 13);
    makeOldFile(dir + "/other-15.log", 15);
    makeOldFile(dir + "/other-300.log", 300);
    makeOldFile(dir + "/other-400.log", 400);
    makeOldFile(dir + "/notes-400.txt", 400);

    ChildResult result = runChild("lines", dir, GetParam().env);
    ASSERT_EQ(result.exit_code, 0);
    EXPECT_TRUE(QFile::exists(result.log_path));
    for (const QString& name : GetParam().kept)
        EXPECT_TRUE(QFile::exists(dir + "/" + name)) << qPrintable(name);
    for (const QString& name : GetParam().removed)
        EXPECT_FALSE(QFile::exists(dir + "/" + name)) << qPrintable(name);
}

INSTANTIATE_TEST_SUITE_P(
    Ages, LoggingRetentionTest,
    testing::Values(
        RetentionCase{ "default_14_days", {}, { "other-13.log", "notes-400.txt" },
                       { "other-15.log", "other-300.log", "other-400.log" } },
        RetentionCase{ "zero_keeps_all", { { "FYREL_MAX_LOG_FILE_AGE", "0" } },
                       { "other-13.log", "other-15.log", "other-300.log", "other-400.log" }, {} },
        RetentionCase{ "negative_keeps_all", { { "FYREL_MAX_LOG_FILE_AGE", "-5" } },
                       { "other-13.log", "other-400.log" }, {} },
        RetentionCase{ "1000_acts_as_366", { { "FYREL_MAX_LOG_FILE_AGE", "1000" } },
                       { "other-13.log", "other-15.log", "other-300.log", "notes-400.txt" },
                       { "other-400.log" } }),
    [](const testing::TestParamInfo<RetentionCase>& info) { return std::string(info.param.name); });

TEST(LoggingTest, FailedCheckStopsOnTrapWithoutCrashReport)
{
    for (const QString& mode : { QString("check"), QString("check_eq") })
    {
        QTemporaryDir temp;
        ChildResult result = runChild(mode, temp.path(), {});
        EXPECT_EQ(result.signal, SIGTRAP) << qPrintable(mode);
        EXPECT_FALSE(result.err.contains("CRASH REPORT"));
        EXPECT_FALSE(result.log_text.contains("CRASH REPORT"));

        const QString expected = mode == "check"
            ? QString(" ] Check failed:  value == 100 .  extra \n")
            : QString(" ] Check failed:  \"argc == 100  ( 3  vs.  100 ) \" \n");
        EXPECT_TRUE(result.err.contains(expected)) << qPrintable(result.err);
        EXPECT_TRUE(result.log_text.contains(expected)) << qPrintable(result.log_text);
        EXPECT_TRUE(maskTimes(result.err).contains("\"FATAL\" \"<T>\" main : "));
    }
}

TEST(LoggingTest, SegvWritesCrashReportToLogAndStderr)
{
    QTemporaryDir temp;
    ChildResult result = runChild("segv", temp.path(), {});
    EXPECT_EQ(result.signal, SIGSEGV);

    const QString report =
        "=========================== CRASH REPORT ===========================\n"
        "  Signal     : SIGSEGV (11)\n"
        "  Code       : 1\n"
        "  Address    : 0x0000000000000010\n\n";
    EXPECT_TRUE(result.err.contains(report)) << qPrintable(result.err);
    EXPECT_TRUE(result.log_text.endsWith(report)) << qPrintable(result.log_text);
}

TEST(LoggingTest, AbortReportsNegativeCode)
{
    QTemporaryDir temp;
    ChildResult result = runChild("abort", temp.path(), {});
    EXPECT_EQ(result.signal, SIGABRT);
    EXPECT_TRUE(result.err.contains("  Signal     : SIGABRT (6)\n  Code       : -6\n"))
        << qPrintable(result.err);
}

TEST(LoggingTest, CrashAfterShutdownGoesToStderrOnly)
{
    QTemporaryDir temp;
    ChildResult result = runChild("after_shutdown", temp.path(), {});
    EXPECT_EQ(result.signal, SIGSEGV);
    EXPECT_TRUE(result.err.contains("CRASH REPORT"));
    EXPECT_FALSE(result.log_text.contains("CRASH REPORT"));
    EXPECT_TRUE(result.log_text.contains("Logging finished"));
}

TEST(LoggingTest, ErrnoPreservedAcrossStatementsFromManyThreads)
{
    QTemporaryDir temp;
    ChildResult result = runChild("errno", temp.path(), { { "FYREL_LOG_LEVEL", "0" } });
    EXPECT_EQ(result.exit_code, 0) << qPrintable(result.out);
    EXPECT_TRUE(result.out.contains("failures 0"));
    // Every line made it whole into the file.
    EXPECT_EQ(result.log_text.count(" ] with error : "), 8 * 200);
}

TEST(LoggingTest, DefaultDirectoryRules)
{
    struct Case { uint euid; const char* prefix; const char* xdg; const char* home; const char* expected; };
    const Case cases[] = {
        { 1000, "client", "/x/state", "/home/u", "/x/state/fyrel/logs" },
        { 1000, "client", "", "/home/u", "/home/u/.local/state/fyrel/logs" },
        { 1000, "client", "", "", "/tmp/fyrel" },
        { 0, "fyrel_client", "/x/state", "/root", "/var/log/fyrel/client" },
        { 999, "client", "", "", "/var/log/fyrel/client" },
        { 0, "Fyrel_client", "", "", "/var/log/fyrel/Fyrel_client" },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(defaultLogFileDirFor(c.euid, c.prefix, c.xdg, c.home, "/tmp"), QString(c.expected))
            << c.euid << " " << c.prefix;
    }
}

TEST(LoggingTest, LocationAndSeverityTexts)
{
    EXPECT_EQ(Location::createFromHere("run", "/src/base/net/tcp_channel.cc", 42).toString(),
              "run@tcp_channel.cc:42");
    EXPECT_EQ(Location::createFromHere("run", "C:\\src\\win.cc", 3).toString(), "run@win.cc:3");
    EXPECT_EQ(Location::createFromHere("run", "plain.h", 1).toString(), "run@plain.h:1");
    EXPECT_EQ(severityName(0), "TRACE");
    EXPECT_EQ(severityName(4), "FATAL");
    EXPECT_EQ(severityName(7), "UNKNOWN");
    EXPECT_EQ(severityName(-1), "UNKNOWN");

    QString text;
    QDebug(&text) << std::make_error_code(std::errc::connection_refused);
    EXPECT_EQ(text, "\"Connection refused\" ( 111 ) ");
    EXPECT_EQ(*std::unique_ptr<QString>(makeCheckOpString(1LL, 2, "a == b")),
              "a == b  ( 1  vs.  2 ) ");
}

} // namespace
