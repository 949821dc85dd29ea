#include "common/sys_info/sys_info_report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace
{

const QString kHead = QStringLiteral(
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"/>"
    "<style type=\"text/css\">body { font-family: Tahoma, Arial, Verdana; font-size:12px; }"
    "h1 { font-size:14px;  }td, th { padding:3px; border:1px solid black; }"
    "th { font-weight:bold; }</style><title>Document</title></head>");

const QString kTable = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" border=\"1\">");

SysInfoReport::Table table(const QString& title, const QStringList& columns,
                           const QList<SysInfoReport::Row>& rows)
{
    SysInfoReport::Table result;
    result.title = title;
    result.columns = columns;
    result.rows = rows;
    return result;
}

SysInfoReport computerReport()
{
    SysInfoReport report;
    report.addTable(table(QString(), {QStringLiteral("Parameter"), QStringLiteral("Value")},
                          {{{QStringLiteral("Computer"), QString()}, 0},
                           {{QStringLiteral("Name"), QStringLiteral("HOST1")}, 1}}));
    return report;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

}  // namespace

TEST(SysInfoReportTest, WritesTheComputerExampleByteForByte)
{
    EXPECT_EQ(computerReport().toString(),
              kHead + QStringLiteral("<body>") + kTable +
                  QStringLiteral("<tr><th>Parameter</th><th>Value</th></tr>"
                                 "<tr><td style=\"font-weight: bold;\">Computer</td><td></td></tr>"
                                 "<tr><td style=\"padding-left: 15px;\">Name</td><td>HOST1</td>"
                                 "</tr></table></body></html>"));
}

TEST(SysInfoReportTest, ReportWithoutTablesHasAnEmptyBody)
{
    EXPECT_EQ(SysInfoReport().toString(), kHead + QStringLiteral("<body/></html>"));
}

// Headings and the line breaks between untitled tables, by the titles of three tables.
TEST(SysInfoReportTest, SeparatesTablesByHeadingOrLineBreak)
{
    struct Case
    {
        QStringList titles;
        QString expected;
    };
    // A table without rows is an element with nothing written into it.
    const QString t = kTable.chopped(1) + QStringLiteral("/>");
    const Case cases[] = {
        {{QStringLiteral("A"), QString(), QString()},
         QStringLiteral("<h1>A</h1>") + t + QStringLiteral("<br/>") + t + QStringLiteral("<br/>") +
             t},
        {{QString(), QString(), QString()},
         t + QStringLiteral("<br/>") + t + QStringLiteral("<br/>") + t},
        {{QString(), QStringLiteral("B"), QString()},
         t + QStringLiteral("<h1>B</h1>") + t + QStringLiteral("<br/>") + t},
    };
    for (const Case& c : cases)
    {
        SysInfoReport report;
        for (const QString& title : c.titles) report.addTable(table(title, {}, {}));
        EXPECT_EQ(report.toString(),
                  kHead + QStringLiteral("<body>") + c.expected + QStringLiteral("</body></html>"))
            << c.titles.join(QLatin1Char('|')).toStdString();
    }
}

TEST(SysInfoReportTest, StylesTheFirstCellByLevelAndLeavesEmptyRowsEmpty)
{
    SysInfoReport report;
    report.addTable(
        table(QString(), {},
              {{{QStringLiteral("deep"), QStringLiteral("x")}, 3}, {{}, 0}, {{QString()}, 2}}));
    const QString text = report.toString();
    EXPECT_TRUE(text.contains(
        QStringLiteral("<tr><td style=\"padding-left: 45px;\">deep</td><td>x</td></tr><tr/>"
                       "<tr><td style=\"padding-left: 30px;\"></td></tr>")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("<th")));
}

TEST(SysInfoReportTest, EscapesMarkupInTitlesAndCells)
{
    SysInfoReport report;
    report.addTable(table(QStringLiteral("<h1>&"), {QStringLiteral("\"col\"")},
                          {{{QStringLiteral("<script>alert(1)</script> & \"q\"")}, 0}}));
    const QString text = report.toString();
    EXPECT_TRUE(text.contains(QStringLiteral("<h1>&lt;h1&gt;&amp;</h1>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<th>&quot;col&quot;</th>")));
    EXPECT_TRUE(text.contains(
        QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;q&quot;</td>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<script")));
}

// Host text that XML cannot carry is shown as U+FFFD instead of vanishing.
TEST(SysInfoReportTest, ReplacesCharactersXmlCannotCarry)
{
    struct Case
    {
        QString in;
        QString out;
    };
    const QChar r(QChar::ReplacementCharacter);
    const Case cases[] = {
        {QStringLiteral("a\tb\nc\rd"), QStringLiteral("a\tb\nc\rd")},
        {QString::fromUtf16(u"a\u0001b\u001Fc"),
         QString::fromUtf16(u"a") + r + QString::fromUtf16(u"b") + r + QString::fromUtf16(u"c")},
        {QString(1, QChar(0)) + QStringLiteral("x"), QString(r) + QStringLiteral("x")},
        {QString(QChar(0xFFFE)) + QChar(0xFFFF), QString(r) + r},
        {QString::fromUtf16(u"\U0001F600"), QString::fromUtf16(u"\U0001F600")},
        {QString(QChar(0xD800)) + QStringLiteral("z"), QString(r) + QStringLiteral("z")},
        {QStringLiteral("z") + QChar(0xDC00), QStringLiteral("z") + r},
        {QString::fromUtf16(u"\u007F\u0085"), QString::fromUtf16(u"\u007F\u0085")},
    };
    for (const Case& c : cases) EXPECT_EQ(SysInfoReport::xmlSafe(c.in), c.out);

    SysInfoReport report;
    report.addTable(table(QString(), {}, {{{QString::fromUtf16(u"key\u0007value")}, 0}}));
    EXPECT_TRUE(report.toString().contains(QString::fromUtf16(u"key\uFFFDvalue")));
}

TEST(SysInfoReportTest, SavesIndentedByTabsAsUtf8ReadableByTheOwnerOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.html"));
    // An older, world-readable file at the place: the report must not inherit its mode.
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0644), 0);

    SysInfoReport report;
    report.addTable(table(QString(), {QStringLiteral("Parameter")},
                          {{{QString::fromUtf16(u"J\u00fcrgen\u0002")}, 0}}));
    QString error;
    ASSERT_TRUE(report.save(path, &error)) << error.toStdString();

    struct stat info = {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.contains("<html>\n\t<head>\n\t\t<meta "));
    EXPECT_TRUE(
        bytes.contains("\n\t\t<table cellspacing=\"0\" cellpadding=\"0\" border=\"1\">\n"
                       "\t\t\t<tr>\n\t\t\t\t<th>Parameter</th>\n"));
    EXPECT_TRUE(bytes.contains("<td style=\"font-weight: bold;\">J\xc3\xbcrgen\xef\xbf\xbd</td>"));
    EXPECT_FALSE(bytes.contains("<?xml"));
}

TEST(SysInfoReportTest, SaveIntoAMissingFolderFailsAndCreatesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/report.html"));
    QString error;
    EXPECT_FALSE(computerReport().save(path, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
    // No error text asked for: only the result.
    EXPECT_FALSE(computerReport().save(path, nullptr));
}

// A disk that refuses the bytes part-way: the old report stays whole and the save says so.
TEST(SysInfoReportTest, WriteThatFailsPartWayKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.html"));
    ASSERT_TRUE(computerReport().save(path, nullptr));
    const QByteArray before = readAll(path);

    SysInfoReport big;
    QList<SysInfoReport::Row> rows;
    for (int i = 0; i < 20000; ++i)
        rows.append({{QStringLiteral("row %1").arg(i), QStringLiteral("value")}, 0});
    big.addTable(table(QString(), {}, rows));

    rlimit old_limit = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_limit;
    limit.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);

    QString error;
    const bool saved = big.save(path, &error);

    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.html")});
}
