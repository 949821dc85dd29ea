/*
 * Most tests here start a separate program, logging_test_child, and judge the logging by what that
 * process leaves behind: exit status or signal, both output streams and the log files. runChild
 * prepares the environment, waits for the end and only then reads the log, so the tests see
 * finished files. The table-driven tests feed a case's variables through it and compare the masked
 * text, or the files left in the folder, with that case's expectations. A few tests call the
 * logging functions directly in the test process; those that change the environment or the minimum
 * level put it back for the tests that follow. Locating the child takes a live QCoreApplication.
 */
#include "base/logging.h"

#include "tests/support/test_util.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/wait.h>
#include <utime.h>

using namespace Qt::StringLiterals;

namespace {

struct ChildResult
{
    // Stays -1 when a signal ended the child, so a check for exit code 0 also fails after a crash.
    int exit_code = -1;
    // Stays 0 when the child exited by itself.
    int signal = 0;
    QString out;
    QString err;
    // Text of the file at log_path only, not of later parts of the same run; empty if there was no
    // file or it could not be opened.
    QString log_text;
    // Taken from the child's "file ..." output line; empty when the child names no file.
    QString log_path;
    // The file that took the child's last line.
    QString last_path;
};

// Runs the logging child with |env| (FYREL_LOG_* only; the rest are cleared) in |mode|, without
// the variables in |unset|, and as the user |uid| when one is given.
ChildResult runChild(const QString& mode, const QString& log_dir,
                     const QList<QPair<QString, QString>>& env, const QStringList& unset = {},
                     std::optional<uint> uid = std::nullopt)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // keys() returns a copy, so removing entries inside the loop is fine.
    for (const QString& key : environment.keys())
    {
        // The first prefix does not cover names such as FYREL_MAX_LOG_FILE_AGE, hence the second
        // test. Without this clearing, settings of the developer's own shell would leak into the
        // results.
        if (key.startsWith(u"FYREL_LOG"_s) || key.startsWith(u"FYREL_MAX_LOG_"_s) ||
            unset.contains(key))
            environment.remove(key);
    }
    // Inserted after the clearing, so a variable given here wins even if it is also listed in
    // |unset|. Other names work too: one test passes TMPDIR this way.
    for (const auto& [key, value] : env)
        environment.insert(key, value);

    // The child is expected in the same directory as the test executable.
    const QString child = QCoreApplication::applicationDirPath() + u"/logging_test_child"_s;
    QProcess process;
    process.setProcessEnvironment(environment);
    if (uid)
    {
        test::startAsUser(&process, *uid, child, {mode, log_dir});
    }
    else
    {
        process.start(child, {mode, log_dir});
    }
    // ASSERT_TRUE cannot be used in a function that returns a value. After a timeout the test is
    // marked as failed, the code goes on, and the QProcess destructor kills the child.
    EXPECT_TRUE(process.waitForFinished(30000));

    ChildResult result;
    // On Unix, Qt leaves the signal number in exitCode() after a crash; the crash tests compare it
    // with SIGTRAP, SIGSEGV and SIGABRT.
    if (process.exitStatus() == QProcess::CrashExit)
        result.signal = process.exitCode();
    else
        result.exit_code = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());

    // MultilineOption lets ^ and $ match at each line of the output rather than only at its ends.
    // Without a match captured(1) is empty, and so is last_path.
    static const QRegularExpression last_re(u"^last (.*)$"_s, QRegularExpression::MultilineOption);
    result.last_path = last_re.match(result.out).captured(1);

    static const QRegularExpression file_re(u"^file (.*)$"_s, QRegularExpression::MultilineOption);
    auto match = file_re.match(result.out);
    // A "file " line with nothing after it counts as no log file, which leaves log_path empty for
    // the tests that expect none.
    if (match.hasMatch() && !match.captured(1).isEmpty())
    {
        result.log_path = match.captured(1);
        QFile file(result.log_path);
        // Failing to open is not an error here: under a small folder limit the run's first file
        // may already have been deleted.
        if (file.open(QIODevice::ReadOnly))
            result.log_text = QString::fromUtf8(file.readAll());
    }
    return result;
}

// Replaces the timestamp of every line so the rest can be compared byte for byte.
QString maskTimes(QString text)
{
    // The quotes are part of the pattern, so "2025/01/31 10:20:30.456" becomes "<T>". A timestamp
    // in another form, say without milliseconds, stays as it is and makes the comparison fail.
    static const QRegularExpression time_re(
        QStringLiteral(R"("\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2}\.\d{3}")"));
    return text.replace(time_re, u"\"<T>\""_s);
}

// Collects the source line numbers that the child prints one to a line, in the order of its
// statements. Output such as "file ...", "last ..." or "errno 2" starts with a letter and is
// skipped.
QStringList lineNumbers(const QString& out)
{
    QStringList numbers;
    for (const QString& line : out.split(u'\n'))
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
    for (const QString& line : text.split(u'\n'))
    {
        if (line.contains(u" writeLines : "_s) || line.contains(u" <function> : "_s))
            kept.append(line);
    }
    // Joined without a final newline, the same shape as expectedBody() gives, so the two can be
    // compared directly.
    return kept.join(u'\n');
}

// |index| is the position of the statement in the child, not its severity. Indexes 0 to 5 read
// |numbers| without a bounds check, so the caller must make sure of six entries first. Each line
// ends in a space, which belongs to the format.
QString expectedLine(int index, const QStringList& numbers)
{
    switch (index)
    {
        case 0:
            return u"\"TRACE\" \"<T>\" writeLines : "_s + numbers[0] + u" ] trace line "_s;
        case 1:
            // With the C++ escapes resolved, the log holds "quoted \"text\"\\": the logged text
            // has quotes and a final backslash, and these are escaped the way QDebug writes a
            // string.
            return u"\"INFO\" \"<T>\" writeLines : "_s + numbers[1] +
                   u" ] info \"quoted \\\"text\\\"\\\\\" 42 c "_s;
        case 2:
            return u"\"WARNING\" \"<T>\" writeLines : "_s + numbers[2] +
                   u" ] QStringList(\"a\",\"b\") "_s;
        case 3:
            return u"\"ERROR\" \"<T>\" writeLines : "_s + numbers[3] +
                   u" ] error \"func@file.cc:7\" "_s;
        case 4:
            return u"\"UNKNOWN\" \"<T>\" writeLines : "_s + numbers[4] + u" ] odd severity "_s;
        case 5:
            // The system's text for errno 2, the same value that the matrix test looks for in the
            // child's output.
            return u"\"ERROR\" \"<T>\" writeLines : "_s + numbers[5] +
                   u" ] open failed : \"No such file or directory\" "_s;
        case 6:
            return u"\"WARNING\" \"<T>\" <function> : 0 ] \"qt warning\" "_s;
    }
    return QString();
}

// An empty index list gives an empty string, so a case without expected lines demands that none
// were written.
QString expectedBody(const QList<int>& indexes, const QStringList& numbers)
{
    QStringList lines;
    for (int index : indexes)
        lines.append(expectedLine(index, numbers));
    return lines.join(u'\n');
}

struct MatrixCase
{
    // Becomes the last part of the test's name, so it must be unique in its suite and consist of
    // letters, digits and underscores.
    const char* name;
    QList<QPair<QString, QString>> env;
    // When false, file_lines is not looked at; instead the log directory must not even exist.
    bool expect_file;
    // Indexes for expectedLine(), in the order the child writes the lines.
    QList<int> file_lines;
    QList<int> stderr_lines;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MatrixCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const MatrixCase& c, std::ostream* os) { *os << c.name; }

class LoggingMatrixTest : public testing::TestWithParam<MatrixCase> {};

TEST_P(LoggingMatrixTest, LinesAreByteExactInFileAndStderr)
{
    const MatrixCase& param = GetParam();
    QTemporaryDir temp;
    // This subdirectory does not exist yet, so its presence afterwards tells whether the child
    // created it.
    const QString dir = temp.path() + u"/logs"_s;

    ChildResult result = runChild(u"lines"_s, dir, param.env);
    ASSERT_EQ(result.exit_code, 0) << qPrintable(result.err);
    // The newline in the pattern keeps values such as 20 or 22 from passing as 2.
    ASSERT_TRUE(result.out.contains(u"errno 2\n"_s)) << "errno changed by a logging statement";

    const QStringList numbers = lineNumbers(result.out);
    // Six statements report a line number; the seventh line, Qt's message, has none. This has to
    // be an assertion that stops the test, because expectedLine() would otherwise index past the
    // end.
    ASSERT_EQ(numbers.size(), 6);

    EXPECT_EQ(bodyLines(maskTimes(result.err)), expectedBody(param.stderr_lines, numbers));

    if (param.expect_file)
    {
        ASSERT_FALSE(result.log_path.isEmpty());
        EXPECT_EQ(bodyLines(maskTimes(result.log_text)), expectedBody(param.file_lines, numbers));
        // The closing line is only looked for where INFO lines pass the level, and index 1 is the
        // INFO line. With level 9 it is not expected.
        if (param.file_lines.contains(1))
        {
            EXPECT_TRUE(result.log_text.endsWith(u" ] Logging finished \n"_s));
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
        MatrixCase{"defaults", {}, true, {1, 2, 3, 4, 5, 6}, {3, 4, 5}},
        MatrixCase{"all_to_both",
                   {{u"FYREL_LOG_LEVEL"_s, u"0"_s}, {u"FYREL_LOG_TO_STDOUT"_s, u"1"_s}},
                   true,
                   {0, 1, 2, 3, 4, 5, 6},
                   {0, 1, 2, 3, 4, 5, 6}},
        MatrixCase{"negative_level",
                   {{u"FYREL_LOG_LEVEL"_s, u"-3"_s}},
                   true,
                   {0, 1, 2, 3, 4, 5, 6},
                   {3, 4, 5}},
        MatrixCase{"letters_level",
                   {{u"FYREL_LOG_LEVEL"_s, u"abc"_s}},
                   true,
                   {1, 2, 3, 4, 5, 6},
                   {3, 4, 5}},
        MatrixCase{"level_9_is_fatal_only", {{u"FYREL_LOG_LEVEL"_s, u"9"_s}}, true, {4, 6}, {4}},
        MatrixCase{"no_destinations",
                   {{u"FYREL_LOG_TO_FILE"_s, u"0"_s}, {u"FYREL_LOG_TO_STDOUT"_s, u"0"_s}},
                   false,
                   {},
                   {3, 4, 5}},
        MatrixCase{"stderr_only",
                   {{u"FYREL_LOG_TO_FILE"_s, u"0"_s}, {u"FYREL_LOG_TO_STDOUT"_s, u"1"_s}},
                   false,
                   {},
                   {1, 2, 3, 4, 5, 6}}),
    [](const testing::TestParamInfo<MatrixCase>& info) { return std::string(info.param.name); });

TEST(LoggingTest, StartLinesAndPrivateFiles)
{
    QTemporaryDir temp;
    // None of these three directories exists beforehand, so the child has to create the whole
    // chain.
    const QString dir = temp.path() + u"/state/fyrel/logs"_s;
    ChildResult result = runChild(u"lines"_s, dir, {});
    ASSERT_EQ(result.exit_code, 0);

    const QString text = maskTimes(result.log_text);
    EXPECT_TRUE(text.contains(QRegularExpression(
        QStringLiteral(
            R"(^"INFO" "<T>" initLogging : \d+ \] Executable file: ".*logging_test_child" $)"),
        QRegularExpression::MultilineOption)));
    EXPECT_TRUE(text.contains(u" ] Logging file: \""_s + result.log_path + u"\" \n"_s));
    EXPECT_TRUE(text.contains(u" ] Logging level: 1 \n"_s));
    EXPECT_TRUE(text.contains(u" ] Debug build: No \n"_s));

    // The file name: directory, executable name and start time.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(/logging_test_child-\d{8}-\d{6}\.\d{3}\.log$)"))
            .match(result.log_path)
            .hasMatch())
        << qPrintable(result.log_path);

    struct stat st;
    ASSERT_EQ(stat(qPrintable(result.log_path), &st), 0);
    // Only the permission bits are compared: the owner may read and write, nobody else may do
    // anything.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Each created level is checked, since a parent directory left with wider permissions would
    // not show in the mode of the last one.
    for (const QString& created : {temp.path() + u"/state"_s, temp.path() + u"/state/fyrel"_s, dir})
    {
        ASSERT_EQ(stat(qPrintable(created), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u) << qPrintable(created);
    }
}

// Must return void, because the ASSERT macros leave the function with a plain return. A failure
// ends only this helper; the calling test is marked as failed but runs on.
void makeOldFile(const QString& path, int days_old, qint64 size = 0)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(QByteArray(size, 'o')), size);
    // Closed before the time is set: buffered data written out later would move the modification
    // time back to now.
    file.close();
    const time_t when = QDateTime::currentDateTime().addDays(-days_old).toSecsSinceEpoch();
    struct utimbuf times = { when, when };
    ASSERT_EQ(utime(qPrintable(path), &times), 0);
}

// Files that appear in neither list are not checked; "negative_keeps_all", for example, names only
// two of those that stay.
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
    // The ages lie on both sides of the two cut-offs: 13 and 15 days around the default of 14, 300
    // and 400 around the largest accepted age of 366. The .txt file is older than either and has
    // to survive, because only *.log files are subject to the rule.
    makeOldFile(dir + u"/other-13.log"_s, 13);
    makeOldFile(dir + u"/other-15.log"_s, 15);
    // A later part of an old run goes by the same rule.
    makeOldFile(dir + u"/other-20250101-000000.000-2.log"_s, 15);
    makeOldFile(dir + u"/other-300.log"_s, 300);
    makeOldFile(dir + u"/other-400.log"_s, 400);
    makeOldFile(dir + u"/notes-400.txt"_s, 400);

    ChildResult result = runChild(u"lines"_s, dir, GetParam().env);
    ASSERT_EQ(result.exit_code, 0);
    // The new run's own file must not fall to the clean-up at its start.
    EXPECT_TRUE(QFile::exists(result.log_path));
    for (const QString& name : GetParam().kept)
        EXPECT_TRUE(QFile::exists(dir + u"/"_s + name)) << qPrintable(name);
    for (const QString& name : GetParam().removed)
        EXPECT_FALSE(QFile::exists(dir + u"/"_s + name)) << qPrintable(name);
}

// Zero and negative ages switch the deletion off, while too large an age is cut down: with 1000
// the 300-day file stays and the 400-day file goes, just as with 366.
INSTANTIATE_TEST_SUITE_P(
    Ages, LoggingRetentionTest,
    testing::Values(RetentionCase{"default_14_days",
                                  {},
                                  {u"other-13.log"_s, u"notes-400.txt"_s},
                                  {u"other-15.log"_s, u"other-20250101-000000.000-2.log"_s,
                                   u"other-300.log"_s, u"other-400.log"_s}},
                    RetentionCase{"zero_keeps_all",
                                  {{u"FYREL_MAX_LOG_FILE_AGE"_s, u"0"_s}},
                                  {u"other-13.log"_s, u"other-15.log"_s,
                                   u"other-20250101-000000.000-2.log"_s, u"other-300.log"_s,
                                   u"other-400.log"_s},
                                  {}},
                    RetentionCase{"negative_keeps_all",
                                  {{u"FYREL_MAX_LOG_FILE_AGE"_s, u"-5"_s}},
                                  {u"other-13.log"_s, u"other-400.log"_s},
                                  {}},
                    RetentionCase{"1000_acts_as_366",
                                  {{u"FYREL_MAX_LOG_FILE_AGE"_s, u"1000"_s}},
                                  {u"other-13.log"_s, u"other-15.log"_s, u"other-300.log"_s,
                                   u"notes-400.txt"_s},
                                  {u"other-400.log"_s}}),
    [](const testing::TestParamInfo<RetentionCase>& info) { return std::string(info.param.name); });

// Sums the sizes of the *.log files of |dir|.
qint64 logFolderSize(const QString& dir)
{
    qint64 total = 0;
    // Other files do not count towards the folder limit, so the large notes.txt files of the tests
    // are left out of the sum.
    for (const QFileInfo& entry : QDir(dir).entryInfoList({u"*.log"_s}, QDir::Files))
        total += entry.size();
    return total;
}

struct SizeCase
{
    const char* name;
    QList<QPair<QString, QString>> env;
    // The limit in force, in bytes, whereas the variables are in KiB: 6 there is 6144 here. With
    // only a folder limit set, this is the folder's limit.
    qint64 file_limit;
    qint64 folder_limit;  // 0: none
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class LoggingSizeTest : public testing::TestWithParam<SizeCase> {};

// Eight threads write 1600 numbered lines through small limits. Each full file goes on in the
// next file of the run; a limited folder loses the oldest files, those of earlier runs first,
// never the one being written. Every line stays whole, and the files kept hold every line of
// their span: for each thread the lines of its end, without a gap.
TEST_P(LoggingSizeTest, FullFileGoesOnInTheNextFileOfTheRun)
{
    const SizeCase& param = GetParam();
    QTemporaryDir temp;
    const QString dir = temp.path();
    // At one and two days old, the files of the earlier run are far below the default age limit,
    // so only the folder limit can remove them.
    makeOldFile(dir + u"/client-20250101-000000.000.log"_s, 2, 2048);
    makeOldFile(dir + u"/client-20250101-000000.000-2.log"_s, 1, 1024);
    makeOldFile(dir + u"/notes.txt"_s, 1, 10240);

    ChildResult result = runChild(u"flood"_s, dir, param.env);
    ASSERT_EQ(result.exit_code, 0) << qPrintable(result.err);
    ASSERT_FALSE(result.log_path.isEmpty());

    // The run's files: the first by its start time, the later ones by the same name and a part.
    const QString stem = QFileInfo(result.log_path).fileName().chopped(4);
    const QRegularExpression part_re(u"^"_s + QRegularExpression::escape(stem) +
                                     uR"((?:-(\d+))?\.log$)"_s);
    // Keyed by number so that part 10 follows part 9; sorted by name, "-10" would come before
    // "-2". The first file has no suffix and counts as part 1.
    QMap<int, QString> parts;
    QStringList foreign;
    for (const QString& name : QDir(dir).entryList(QDir::Files))
    {
        const QRegularExpressionMatch match = part_re.match(name);
        if (match.hasMatch())
            parts.insert(match.captured(1).isEmpty() ? 1 : match.captured(1).toInt(),
                         dir + u"/"_s + name);
        else
            foreign.append(name);
    }
    ASSERT_FALSE(parts.isEmpty());
    // 1600 lines with 60 x's each make at least 96000 bytes, which needs 47 files even at 2048
    // bytes each. Ten is therefore a low bar, but it proves that numbering goes on into two
    // digits.
    EXPECT_GE(parts.lastKey(), 10);
    EXPECT_EQ(parts.last(), result.last_path);
    // If parts 41 to 46 are left, 46 - 41 + 1 = 6 files must be there. Deleting from anywhere but
    // the old end would break this.
    EXPECT_EQ(parts.lastKey() - parts.firstKey() + 1, parts.size()) << "a gap among the parts";
    EXPECT_TRUE(QFile::exists(result.last_path));

    if (param.folder_limit == 0)
    {
        EXPECT_EQ(parts.firstKey(), 1);
        // entryList() sorts by name, and "-" comes before ".", so the second part is listed ahead
        // of the first.
        EXPECT_EQ(foreign, QStringList({u"client-20250101-000000.000-2.log"_s,
                                        u"client-20250101-000000.000.log"_s, u"notes.txt"_s}));
    }
    else
    {
        EXPECT_GT(parts.firstKey(), 1);
        EXPECT_LE(logFolderSize(dir), param.folder_limit);
        // Both files of the earlier run are gone, yet notes.txt stays, although its 10240 bytes
        // alone exceed either folder limit.
        EXPECT_EQ(foreign, QStringList({u"notes.txt"_s}));
    }

    // The raw strings need the delimiter "re" because the pattern itself contains )" after FATAL,
    // which would end a plain raw string. A line torn or mixed by two threads does not fit the
    // pattern.
    static const QRegularExpression line_re(
        QStringLiteral(R"re(^"(TRACE|INFO|WARNING|ERROR|FATAL)" )re"
                       R"re("\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2}\.\d{3}" \S+ : \d+ \] .* $)re"));
    static const QRegularExpression flood_re(QStringLiteral(R"( \] flood (\d) (\d+) "x{60}" $)"));
    QMap<int, QList<int>> seen;
    QString text;
    for (const QString& path : std::as_const(parts))
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString part_text = QString::fromUtf8(file.readAll());
        // Converted back to UTF-8 because the limit counts bytes, not UTF-16 units. Together with
        // the final newline this shows that a line which no longer fits goes whole into the next
        // file.
        EXPECT_LE(part_text.toUtf8().size(), param.file_limit) << qPrintable(path);
        EXPECT_TRUE(part_text.endsWith(u'\n')) << qPrintable(path);
        text += part_text;
    }
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
    {
        EXPECT_TRUE(line_re.match(line).hasMatch()) << qPrintable(line);
        const QRegularExpressionMatch match = flood_re.match(line);
        if (match.hasMatch())
            seen[match.captured(1).toInt()].append(match.captured(2).toInt());
    }
    EXPECT_TRUE(text.endsWith(u" ] Logging finished \n"_s));

    int kept_lines = 0;
    for (int t = 0; t < 8; ++t)
    {
        // value() gives an empty list for a thread whose lines were all deleted, and does not add
        // an entry to the map. The reference keeps the temporary list alive.
        const QList<int>& lines = seen.value(t);
        kept_lines += lines.size();
        if (param.folder_limit == 0)
        {
            ASSERT_EQ(lines.size(), 200) << "thread " << t;
        }
        for (qsizetype k = 0; k < lines.size(); ++k)
            ASSERT_EQ(lines[k], 200 - lines.size() + k) << "thread " << t;
    }
    // The loop above accepts empty lists, so without this a run that kept no numbered line at all
    // would pass.
    EXPECT_GT(kept_lines, 0);
    if (param.folder_limit == 0)
    {
        // The start lines stand in part 1, which a limited folder has already lost.
        EXPECT_TRUE(text.contains(u" ] Executable file: "_s));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LoggingSizeTest,
    testing::Values(SizeCase{"file_limit_only",
                             {{u"FYREL_MAX_LOG_FILE_SIZE"_s, u"1"_s},
                              {u"FYREL_MAX_LOG_DIR_SIZE"_s, u"0"_s}},
                             1024,
                             0},
                    SizeCase{"both_limits",
                             {{u"FYREL_MAX_LOG_FILE_SIZE"_s, u"1"_s},
                              {u"FYREL_MAX_LOG_DIR_SIZE"_s, u"6"_s}},
                             1024,
                             6144},
                    // The file may not outgrow the folder: it goes on at the folder's limit.
                    SizeCase{"folder_limit_only",
                             {{u"FYREL_MAX_LOG_FILE_SIZE"_s, u"0"_s},
                              {u"FYREL_MAX_LOG_DIR_SIZE"_s, u"2"_s}},
                             2048,
                             2048}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// At start a folder over its limit loses its oldest log files until it has room for the new
// file, skipping a file that another running program writes (it holds a lock on it).
TEST(LoggingTest, FolderOverItsLimitLosesTheOldestUnusedFilesAtStart)
{
    QTemporaryDir temp;
    const QString dir = temp.path();
    // The oldest log file, and so the first to go if the lock did not protect it.
    makeOldFile(dir + u"/in-use.log"_s, 10, 4096);
    makeOldFile(dir + u"/old-4.log"_s, 4, 4096);
    makeOldFile(dir + u"/old-3.log"_s, 3, 4096);
    makeOldFile(dir + u"/old-2.log"_s, 2, 4096);
    makeOldFile(dir + u"/old-1.log"_s, 1, 4096);
    makeOldFile(dir + u"/notes.txt"_s, 10, 40960);

    // The lock lasts only as long as this file is open, so the object must outlive the child's
    // run. LOCK_NB makes a conflict fail at once instead of hanging the test.
    QFile in_use(dir + u"/in-use.log"_s);
    ASSERT_TRUE(in_use.open(QIODevice::ReadWrite | QIODevice::Append));
    ASSERT_EQ(::flock(in_use.handle(), LOCK_SH | LOCK_NB), 0);

    // 20 KiB of other logs; 16 KiB less room for a 4 KiB file leaves 12 KiB.
    ChildResult result = runChild(u"lines"_s, dir,
                                  {{u"FYREL_MAX_LOG_FILE_SIZE"_s, u"4"_s},
                                   {u"FYREL_MAX_LOG_DIR_SIZE"_s, u"16"_s}});
    ASSERT_EQ(result.exit_code, 0) << qPrintable(result.err);
    // The few lines of this run fit in one file, so the first file is also the last.
    EXPECT_EQ(result.last_path, result.log_path);
    for (const char* name : {"in-use.log", "old-2.log", "old-1.log", "notes.txt"})
        EXPECT_TRUE(QFile::exists(dir + u"/"_s + QLatin1String(name))) << name;
    // Removing these two takes the logs from 20 to 12 KiB: in-use, old-2 and old-1 with 4 each.
    // The 40 KiB of notes.txt do not count.
    for (const char* name : {"old-4.log", "old-3.log"})
        EXPECT_FALSE(QFile::exists(dir + u"/"_s + QLatin1String(name))) << name;
    EXPECT_TRUE(QFile::exists(result.log_path));
    EXPECT_LE(logFolderSize(dir), 16 * 1024);
}

TEST(LoggingTest, SizeLimitsFromTheEnvironmentInKiB)
{
    struct Case
    {
        const char* file;  // nullptr: unset
        const char* folder;
        qint64 file_limit;
        qint64 folder_limit;
    };
    // The values are KiB, and 0 means no limit. 2097152 KiB are 2 GiB, beyond a 32-bit int, so the
    // expected value is widened to qint64 before the shift.
    const Case cases[] = {
        {nullptr, nullptr, 10 * 1024 * 1024, 100 * 1024 * 1024},
        {"1", "4", 1024, 4096},
        {"0", "0", 0, 0},
        {"2097152", "4194304", qint64(2) << 30, qint64(4) << 30},
        // Neither a negative size nor letters mean anything: the defaults stay.
        {"-5", "abc", 10 * 1024 * 1024, 100 * 1024 * 1024},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file ? c.file : "unset");
        const auto set = [](const char* name, const char* value)
        {
            if (value)
                qputenv(name, value);
            else
                qunsetenv(name);
        };
        set("FYREL_MAX_LOG_FILE_SIZE", c.file);
        set("FYREL_MAX_LOG_DIR_SIZE", c.folder);
        // The constructor reads the environment, so it must run after the variables are set and
        // before they are removed again. Removing them keeps the limits away from later tests in
        // this process.
        const LoggingSettings settings;
        qunsetenv("FYREL_MAX_LOG_FILE_SIZE");
        qunsetenv("FYREL_MAX_LOG_DIR_SIZE");
        EXPECT_EQ(settings.max_log_file_size, c.file_limit);
        EXPECT_EQ(settings.max_log_dir_size, c.folder_limit);
    }
}

TEST(LoggingTest, FailedCheckStopsOnTrapWithoutCrashReport)
{
    for (const QString& mode : {u"check"_s, u"check_eq"_s})
    {
        QTemporaryDir temp;
        ChildResult result = runChild(mode, temp.path(), {});
        EXPECT_EQ(result.signal, SIGTRAP) << qPrintable(mode);
        EXPECT_FALSE(result.err.contains(u"CRASH REPORT"_s));
        EXPECT_FALSE(result.log_text.contains(u"CRASH REPORT"_s));

        // The 3 is the child's argc: the program name plus the two arguments, mode and directory,
        // that runChild() passes.
        const QString expected = mode == u"check"_s
                                     ? u" ] Check failed:  value == 100 .  extra \n"_s
                                     : u" ] Check failed:  \"argc == 100  ( 3  vs.  100 ) \" \n"_s;
        EXPECT_TRUE(result.err.contains(expected)) << qPrintable(result.err);
        EXPECT_TRUE(result.log_text.contains(expected)) << qPrintable(result.log_text);
        EXPECT_TRUE(maskTimes(result.err).contains(u"\"FATAL\" \"<T>\" main : "_s));
    }
}

TEST(LoggingTest, SegvWritesCrashReportToLogAndStderr)
{
    QTemporaryDir temp;
    ChildResult result = runChild(u"segv"_s, temp.path(), {});
    EXPECT_EQ(result.signal, SIGSEGV);

    // Only the last literal needs the u prefix and the _s suffix; they apply to the whole joined
    // string. Code 1 with SIGSEGV is SEGV_MAPERR on Linux: nothing is mapped at the address.
    const QString report =
        "=========================== CRASH REPORT ===========================\n"
        "  Signal     : SIGSEGV (11)\n"
        "  Code       : 1\n"
        u"  Address    : 0x0000000000000010\n\n"_s;
    EXPECT_TRUE(result.err.contains(report)) << qPrintable(result.err);
    // Stricter than the check on standard error: nothing may follow the report in the log file.
    EXPECT_TRUE(result.log_text.endsWith(report)) << qPrintable(result.log_text);
}

TEST(LoggingTest, AbortReportsNegativeCode)
{
    QTemporaryDir temp;
    ChildResult result = runChild(u"abort"_s, temp.path(), {});
    EXPECT_EQ(result.signal, SIGABRT);
    // On Linux abort() sends the signal from the process itself, which gives a negative code, here
    // SI_TKILL (-6); faults raised by the kernel have positive ones.
    EXPECT_TRUE(result.err.contains(u"  Signal     : SIGABRT (6)\n  Code       : -6\n"_s))
        << qPrintable(result.err);
}

TEST(LoggingTest, CrashAfterShutdownGoesToStderrOnly)
{
    QTemporaryDir temp;
    ChildResult result = runChild(u"after_shutdown"_s, temp.path(), {});
    EXPECT_EQ(result.signal, SIGSEGV);
    EXPECT_TRUE(result.err.contains(u"CRASH REPORT"_s));
    EXPECT_FALSE(result.log_text.contains(u"CRASH REPORT"_s));
    // Shows that the log had been ended in the normal way before the crash, so the missing report
    // is not due to a missing log.
    EXPECT_TRUE(result.log_text.contains(u"Logging finished"_s));
}

TEST(LoggingTest, ErrnoPreservedAcrossStatementsFromManyThreads)
{
    QTemporaryDir temp;
    // Level 0 filters out no severity, so the number of lines in the file can be compared with the
    // number written.
    ChildResult result = runChild(u"errno"_s, temp.path(), {{u"FYREL_LOG_LEVEL"_s, u"0"_s}});
    EXPECT_EQ(result.exit_code, 0) << qPrintable(result.out);
    EXPECT_TRUE(result.out.contains(u"failures 0"_s));
    // Every line made it whole into the file.
    EXPECT_EQ(result.log_text.count(u" ] with error : "_s), 8 * 200);
}

TEST(LoggingTest, DefaultDirectoryRules)
{
    struct Case { uint euid; const char* prefix; const char* xdg; const char* home; const char* expected; };
    // An ordinary user gets XDG_STATE_HOME first, then HOME, then the temporary directory. Ids 0
    // and 999 go to /var/log/fyrel whatever the variables hold, in a subdirectory named by the
    // prefix. A leading "fyrel_" is dropped there, but only in lower case: "Fyrel_client" stays
    // whole.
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
        EXPECT_EQ(
            defaultLogFileDirFor(c.euid, QString::fromUtf8(c.prefix), QString::fromUtf8(c.xdg),
                                 QString::fromUtf8(c.home), u"/tmp"_s),
            QString::fromUtf8(c.expected))
            << c.euid << " " << c.prefix;
    }
}

// With neither XDG_STATE_HOME nor HOME an ordinary user's logs go to "fyrel" in the temporary
// directory, which every user can write to: only a folder of that user's alone takes them.
TEST(LoggingTest, SharedTemporaryFallbackTakesLogsOnlyWhenPrivate)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "acting as two users needs root";
    // Has to be an ordinary user's id, since a system user's logs would go to /var/log and never
    // reach the fallback.
    constexpr uint kUser = 65534;
    constexpr uint kSomeoneElse = 0;

    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // QTemporaryDir creates its directory for the owner alone; the child's user must be able to
    // pass through it.
    ASSERT_EQ(::chmod(QFile::encodeName(temp.path()).constData(), 0755), 0);
    const QString tmp = temp.path() + QStringLiteral("/tmp");
    const QString fallback = tmp + QStringLiteral("/fyrel");
    const QString elsewhere = temp.path() + QStringLiteral("/elsewhere");
    const auto native = [](const QString& path)
    {
        return QFile::encodeName(path);
    };
    const auto makeDir = [&](const QString& path, mode_t mode, uint owner)
    {
        ASSERT_EQ(::mkdir(native(path).constData(), mode), 0) << qPrintable(path);
        // mkdir() takes the umask off the mode, so chmod() sets the exact bits, among them the
        // open 0777 and the sticky bit.
        ASSERT_EQ(::chmod(native(path).constData(), mode), 0);
        ASSERT_EQ(::chown(native(path).constData(), owner, owner), 0);
    };

    struct Case
    {
        const char* name;
        // Run after the directories have been reset, not when the table is built; the lambdas
        // refer to the paths and to makeDir.
        std::function<void()> prepare;
        bool takes_logs;
    };
    // A folder of the user's own is accepted even when open to all, and is then narrowed to 0700.
    // Someone else's folder is refused, and so is a link, although both the link and its target
    // belong to the user.
    const Case cases[] = {
        {"missing", [] {}, true},
        {"ours_open_to_all", [&] { makeDir(fallback, 0777, kUser); }, true},
        {"someone_elses_open_to_all", [&] { makeDir(fallback, 0777, kSomeoneElse); }, false},
        {"link_to_a_folder_of_ours",
         [&]
         {
             makeDir(elsewhere, 0700, kUser);
             ASSERT_EQ(::symlink(native(elsewhere).constData(), native(fallback).constData()), 0);
             // lchown() changes the link itself; chown() would follow it to the target.
             ASSERT_EQ(::lchown(native(fallback).constData(), kUser, kUser), 0);
         },
         false},
        {"plain_file",
         [&]
         {
             QFile file(fallback);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.close();
             ASSERT_EQ(::chown(native(fallback).constData(), kUser, kUser), 0);
         },
         false},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from nothing. |elsewhere| is removed as well, because makeDir() fails
        // on a directory that already exists.
        QDir(tmp).removeRecursively();
        QDir(elsewhere).removeRecursively();
        // Like the usual /tmp: owned by another user, open to all, with the sticky bit.
        makeDir(tmp, 01777, kSomeoneElse);
        c.prepare();
        struct stat before = {};
        // lstat() looks at the link itself rather than its target. |before| holds meaningful
        // values only if this succeeded.
        const bool existed = ::lstat(native(fallback).constData(), &before) == 0;

        ChildResult result =
            runChild(QStringLiteral("lines"), QString(), {{u"TMPDIR"_s, tmp}},
                     {QStringLiteral("HOME"), QStringLiteral("XDG_STATE_HOME")}, kUser);
        // Expected in the refused cases as well: a program that cannot log to a file still runs to
        // its normal end.
        ASSERT_EQ(result.exit_code, 0) << qPrintable(result.out + result.err);

        struct stat st;
        if (c.takes_logs)
        {
            EXPECT_TRUE(result.out.contains(QStringLiteral("started 1")));
            EXPECT_TRUE(result.log_path.startsWith(fallback + QLatin1Char('/')))
                << qPrintable(result.log_path);
            EXPECT_TRUE(result.log_text.contains(QStringLiteral("info")));
            ASSERT_EQ(::lstat(native(fallback).constData(), &st), 0);
            EXPECT_TRUE(S_ISDIR(st.st_mode));
            EXPECT_EQ(st.st_uid, kUser);
            // The wider mask also takes in the sticky and set-id bits, which must be clear.
            EXPECT_EQ(st.st_mode & 07777, 0700u);
        }
        else
        {
            EXPECT_TRUE(result.out.contains(QStringLiteral("started 0")));
            EXPECT_TRUE(result.log_path.isEmpty()) << qPrintable(result.log_path);
            // Nothing was written anywhere, and what was there is as it was.
            for (const QString& root : {tmp, elsewhere})
            {
                QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System,
                                QDirIterator::Subdirectories);
                while (it.hasNext())
                    EXPECT_FALSE(it.next().endsWith(QStringLiteral(".log")))
                        << qPrintable(it.filePath());
            }
            ASSERT_TRUE(existed);
            ASSERT_EQ(::lstat(native(fallback).constData(), &st), 0);
            // The full mode includes the file type, so this also shows that a link is still a link
            // and a plain file still a file.
            EXPECT_EQ(st.st_mode, before.st_mode);
            EXPECT_EQ(st.st_uid, before.st_uid);
        }
    }
}

TEST(LoggingTest, LocationAndSeverityTexts)
{
    // Only the file name is kept, whichever kind of slash the path uses; a name without a
    // directory stays as it is.
    EXPECT_EQ(Location::createFromHere("run", "/src/base/net/tcp_channel.cc", 42).toString(),
              u"run@tcp_channel.cc:42"_s);
    EXPECT_EQ(Location::createFromHere("run", "C:\\src\\win.cc", 3).toString(), u"run@win.cc:3"_s);
    EXPECT_EQ(Location::createFromHere("run", "plain.h", 1).toString(), u"run@plain.h:1"_s);
    EXPECT_EQ(severityName(0), u"TRACE"_s);
    EXPECT_EQ(severityName(4), u"FATAL"_s);
    // Numbers outside the named severities, on either side, give a text rather than an index out
    // of range.
    EXPECT_EQ(severityName(7), u"UNKNOWN"_s);
    EXPECT_EQ(severityName(-1), u"UNKNOWN"_s);

    QString text;
    // The temporary QDebug is destroyed at the end of this statement, which completes |text|
    // before it is compared. 111 is ECONNREFUSED on Linux.
    QDebug(&text) << std::make_error_code(std::errc::connection_refused);
    EXPECT_EQ(text, u"\"Connection refused\" ( 111 ) "_s);
    // The returned string belongs to the caller, so the unique_ptr frees it. The operands have
    // different types, long long and int.
    EXPECT_EQ(*std::unique_ptr<QString>(makeCheckOpString(1LL, 2, "a == b")),
              u"a == b  ( 1  vs.  2 ) "_s);
}

// Without initLogging ERROR lines still reach standard error; a raised floor drops them, and a
// failed check's FATAL line still gets through (in a death test: it stops the process).
TEST(LoggingTest, RaisedMinimumLevelDropsLinesBelowIt)
{
    EXPECT_NE(
        test::errorOutput([] { LOG(LS_ERROR) << "before the floor"; }).find("before the floor"),
        std::string::npos);
    // The level holds for the whole process. EXPECT_DEATH runs its statement in a child process,
    // so it has to stand before the level is lowered again to see the raised floor.
    setMinLogLevel(LOG_LS_FATAL);
    const std::string quiet = test::errorOutput([] { LOG(LS_ERROR) << "below the floor"; });
    EXPECT_DEATH(CHECK(false) << "checked", "checked");
    setMinLogLevel(LOG_LS_ERROR);
    EXPECT_EQ(quiet, "");
    EXPECT_NE(test::errorOutput([] { LOG(LS_ERROR) << "floor lowered"; }).find("floor lowered"),
              std::string::npos);
}

} // namespace
