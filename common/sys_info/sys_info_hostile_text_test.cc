#include "common/sys_info/sys_info_view.h"

#include "common/sys_info/sys_info_report.h"
#include "tests/support/test_util.h"

#include <QProcess>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// What tests/reference/sys_info_hostile.py plants in every string, as a report must show it.
const QString kShown = QString::fromUtf8(
    "<script>alert(\"x\")</script><b>bold</b>&amp;\"quoted\"'single'\xef\xbf\xbd"
    "end");

QString script()
{
    return test::sourceDir() + QStringLiteral("/tests/reference/sys_info_hostile.py");
}

// Runs the script; its standard output, or a failure of the calling test.
QByteArray run(const QStringList& arguments, int* exit_code)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    process.setProcessEnvironment(environment);
    process.start(test::python3(), QStringList{script()} + arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    *exit_code = process.exitCode();
    EXPECT_TRUE(process.readAllStandardError().isEmpty() || *exit_code != 0);
    return process.readAllStandardOutput();
}

}  // namespace

// Every string of every category holds markup, entities, quotes and a control character. Every
// page shows some of it; its saved report holds only the report's own elements, with each
// planted text as text, and its printed report shows the markup literally.
TEST(SysInfoHostileTextTest, HostTextStaysTextInSavedAndPrintedReports)
{
    SysInfoView view(nullptr);
    int exit_code = -1;
    const QByteArray replies = run({QStringLiteral("replies"), test::binaryDir()}, &exit_code);
    ASSERT_EQ(exit_code, 0);
    int count = 0;
    for (const QByteArray& line : replies.split('\n'))
    {
        if (line.isEmpty())
            continue;
        const QByteArray bytes = QByteArray::fromHex(line.split(' ').value(1));
        proto::system_info::SystemInfo reply;
        ASSERT_TRUE(reply.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())));
        view.onSystemInfo(reply);
        ++count;
    }
    ASSERT_EQ(count, 25);

    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("report.html"));
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    view.setSaveFileDialog([&html](QWidget*) { return html; });
    view.setPrintDialog(
        [&pdf](QPrinter* printer, QWidget*)
        {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return true;
        });
    for (const SysInfoView::Page& page : view.pages())
    {
        SCOPED_TRACE(page.key.toStdString());
        ASSERT_TRUE(view.showPage(page.key));
        // Every page shows some of the planted text.
        ASSERT_TRUE(page.has_data);

        QFile::remove(html);
        view.fileActions()[0]->trigger();
        ASSERT_TRUE(QFile::exists(html));
        const QByteArray cells = run({QStringLiteral("check"), html}, &exit_code);
        EXPECT_EQ(exit_code, 0);
        const QStringList texts = QString::fromUtf8(cells).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_FALSE(texts.isEmpty());
        // Each cell holds the planted text whole (a label may hold it twice, as "%1 (%2)"), and
        // nothing of it was taken as markup.
        for (const QString& text : texts)
        {
            EXPECT_TRUE(text.contains(kShown)) << text.toStdString();
            QString rest = text;
            rest.remove(kShown);
            EXPECT_FALSE(rest.contains(u'<') || rest.contains(u'&')) << text.toStdString();
        }

        // Printed: the planted markup is on the page as characters.
        QFile::remove(pdf);
        view.fileActions()[1]->trigger();
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("/usr/bin/pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_TRUE(pdftotext.waitForFinished(30000));
        // The layout may break a long word at "/": the text is compared without line breaks.
        const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput()).remove(u'\n');
        EXPECT_TRUE(printed.contains(QStringLiteral("<script>alert(\"x\")</script><b>bold</b>")))
            << printed.left(2000).toStdString();
    }
}
