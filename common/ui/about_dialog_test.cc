/*
 * Tests the About box on two levels: the HTML from its static functions, compared as strings, and
 * the live dialog, driven by mouse and keys. UrlCatcher takes the place of the desktop's handlers,
 * so a click shows up as a recorded URL and no browser is started. The handlers are global to the
 * process and point at a local object, so the tests that set them unset them at the end.
 */
#include "common/ui/about_dialog.h"

#include "base/logging.h"
#include "base/version_constants.h"
#include "common/ui/library_versions.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

// Stands in for the desktop's URL handlers.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // In order of arrival, so first() and last() tell which click came when.
    QList<QUrl> urls;

public Q_SLOTS:
    // Has to be a slot: QDesktopServices finds it by the name "onOpenUrl" through the meta-object.
    // Q_OBJECT in a .cc file is also why the .moc file is included at the end.
    void onOpenUrl(const QUrl& url) { urls.append(url); }
};

namespace
{

// Fixed facts that do not depend on the machine. |problems| stays empty, and each test adds what
// it needs.
AboutDialog::ServiceFacts sampleFacts()
{
    AboutDialog::ServiceFacts facts;
    facts.application_path = QStringLiteral("/opt/fyrel/client");
    facts.logging_directory = QStringLiteral("/home/op/.local/state/fyrel/logs");
    // Empty on purpose, for the case of a program that does not log to a file.
    facts.logging_file = QString();
    facts.source_url = QStringLiteral("https://git.example.org/fyrel");
    facts.branch = QStringLiteral("main");
    facts.commit = QString(40, QLatin1Char('a'));
    facts.compile_date = QStringLiteral("Dec  1 2026");
    facts.compile_time = QStringLiteral("12:00:00");
    facts.versions = {{QStringLiteral("qt"), QStringLiteral("6.4.2")}};
    return facts;
}

}  // namespace

TEST(AboutDialogTest, ServiceDocumentStatesTheFacts)
{
    AboutDialog::ServiceFacts facts = sampleFacts();
    // The problem is in the list but not flagged, so the expected text below comes from the
    // filter, not from an empty list.
    facts.problems = {Diagnostics::checkZenbleed()};
    const QString html = AboutDialog::serviceHtml(facts);

    EXPECT_TRUE(html.contains(QStringLiteral(
        "&bull; Logging directory: <a href='file:///home/op/.local/state/fyrel/logs'>"
        "/home/op/.local/state/fyrel/logs</a><br>")));
    // Not logging to a file: an empty path and an empty link.
    EXPECT_TRUE(html.contains(QStringLiteral("&bull; Logging file: <a href=''></a></p>")));
    EXPECT_TRUE(
        html.contains(QStringLiteral("<a href='https://git.example.org/fyrel/commit/%1'>%1</a>")
                          .arg(facts.commit)));
    EXPECT_TRUE(
        html.contains(QStringLiteral("<b>Detected Problems</b><br>No problems detected</p>")));
    // A plain substring search over the whole document, so the sample facts must not contain these
    // letters either.
    EXPECT_FALSE(html.contains(QStringLiteral("red")));

    // A check that detects its problem is listed as one red link.
    Diagnostics::Problem detected = Diagnostics::checkZenbleed();
    // The flag is set by hand, so the red list is tested on a machine without the problem too.
    detected.detected = true;
    // One flagged and one as the check returns it: only the first may appear.
    facts.problems = {detected, Diagnostics::checkZenbleed()};
    const QString problem_html = AboutDialog::serviceHtml(facts);
    EXPECT_EQ(problem_html.count(QStringLiteral("style='color:red'")), 2);  // span and link
    EXPECT_TRUE(problem_html.contains(
        QStringLiteral(
            "<span style='color:red'>&bull; <a style='color:red' href='%1'>%2</a></span>")
            .arg(detected.url, detected.description)));

    // Paths are text, not markup.
    facts.application_path = QStringLiteral("/tmp/<b>x</b>");
    EXPECT_TRUE(
        AboutDialog::serviceHtml(facts).contains(QStringLiteral("/tmp/&lt;b&gt;x&lt;/b&gt;")));
}

TEST(AboutDialogTest, ListsWhatTheProgramLinks)
{
    const QStringList components = AboutDialog::componentLines();
    // Must change together with the table of components, as must the bullet count further down.
    EXPECT_EQ(components.size(), 16);
    EXPECT_TRUE(components.contains(QStringLiteral("sqlite; Public Domain")));
    EXPECT_FALSE(components.filter(QStringLiteral("libwebm")).size());
    // The WebM writer's licence is the one the linked library was built under.
    const QStringList avformat = components.filter(QStringLiteral("libavformat"));
    ASSERT_EQ(avformat.size(), 1);
    EXPECT_FALSE(libavformatLicense().isEmpty());
    EXPECT_TRUE(avformat.first().endsWith(QStringLiteral("; ") + libavformatLicense()));

    const auto versions = libraryVersions();
    QStringList names;
    for (const auto& version : versions)
    {
        names.append(version.first);
        EXPECT_FALSE(version.second.isEmpty()) << version.first.toStdString();
    }
    // The order counts as well as the names; the lookup of element 0 below relies on asio being
    // first.
    EXPECT_EQ(names,
              QStringList({QStringLiteral("asio"), QStringLiteral("curl"), QStringLiteral("enet"),
                           QStringLiteral("libavformat"), QStringLiteral("libvpx"),
                           QStringLiteral("libyuv"), QStringLiteral("openssl"),
                           QStringLiteral("opus"), QStringLiteral("protobuf"), QStringLiteral("qt"),
                           QStringLiteral("sqlite"), QStringLiteral("zstd")}));
    // qVersion() is the version of the Qt library loaded at run time, not of the headers.
    EXPECT_EQ(versions.at(names.indexOf(QStringLiteral("qt"))).second,
              QString::fromUtf8(qVersion()));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                    .match(versions.at(0).second)
                    .hasMatch());

    const QString general = AboutDialog::generalHtml();
    EXPECT_TRUE(general.startsWith(QStringLiteral("<html><body><p>")));
    // Seven paragraphs: licence, its translations, links, developers, translators, components,
    // graphics.
    EXPECT_EQ(general.count(QStringLiteral("<p>")), 7);
    // 16 components, 1 developer line, 2 translator lines and 1 line for the icons make 20
    // bullets.
    EXPECT_EQ(general.count(QStringLiteral("&bull;")), 16 + 1 + 2 + 1);
}

// A click on the log folder reaches the desktop's handler; the document stays where it is.
TEST(AboutDialogTest, LogFolderLinkGoesToTheDesktopNotTheBrowser)
{
    UrlCatcher catcher;
    // The handler is chosen by URL scheme: "file" catches the log links and "https" the donation
    // page.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "onOpenUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "onOpenUrl");

    AboutDialog dialog(QStringLiteral("Fyrel Client"));
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    auto* browser = dialog.findChild<QTextBrowser*>(QStringLiteral("text_service"));
    ASSERT_NE(browser, nullptr);
    // The service view has to be on the current tab, or it would not be visible and the click
    // would miss it.
    tabs->setCurrentIndex(1);
    dialog.resize(600, 900);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QString text_before = browser->toPlainText();

    const QString directory = loggingDirectory();
    // The label is part of the search, because the directory alone could also match the log file's
    // path, which may begin the same way.
    const QTextCursor found =
        browser->document()->find(QStringLiteral("Logging directory: ") + directory);
    ASSERT_FALSE(found.isNull());
    QTextCursor inside(browser->document());
    // Two positions before the end of the match lies inside the link's text; the end itself is the
    // edge of the link, where a click might miss.
    inside.setPosition(found.selectionEnd() - 2);
    const QPoint point = browser->cursorRect(inside).center();
    // cursorRect gives viewport coordinates, so the click goes to the viewport and not to the
    // browser widget.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, point);

    ASSERT_TRUE(test::waitFor([&]() { return !catcher.urls.isEmpty(); }));
    EXPECT_EQ(catcher.urls.first(), QUrl::fromLocalFile(directory));
    EXPECT_EQ(browser->toPlainText(), text_before);
    // An empty source together with the unchanged text shows that the browser loaded nothing
    // itself.
    EXPECT_TRUE(browser->source().isEmpty());

    // Donate opens the donation page; Close closes.
    dialog.findChild<QPushButton*>(QStringLiteral("push_button_donate"))->click();
    // One URL from the folder link and one from the button.
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls.last(), QUrl(donationUrl()));
    dialog.findChild<QPushButton*>(QStringLiteral("push_button_close"))->click();
    EXPECT_FALSE(dialog.isVisible());

    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// Enter and Escape close the box wherever the focus is, the Donate button included; only a
// click opens the donation page.
TEST(AboutDialogTest, EnterAndEscapeCloseWithoutDonating)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "onOpenUrl");

    struct Case
    {
        Qt::Key key;
        const char* focus;  // object name of the focused widget; null for where the box puts it
    };
    const Case cases[] = {
        {Qt::Key_Return, nullptr},
        {Qt::Key_Enter, nullptr},
        {Qt::Key_Escape, nullptr},
        {Qt::Key_Return, "push_button_donate"},
        {Qt::Key_Enter, "push_button_donate"},
        {Qt::Key_Escape, "push_button_donate"},
        {Qt::Key_Return, "text_edit"},
        {Qt::Key_Return, "tabWidget"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " on " << (c.focus ? c.focus : "-"));
        // A new dialog for each row, since the key closes it and the focus must start where the
        // box puts it.
        AboutDialog dialog(QStringLiteral("Fyrel Client"));
        dialog.show();
        dialog.activateWindow();
        // A widget gets the keyboard focus only in an active window, so this wait comes before
        // setFocus and focusWidget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        if (c.focus)
        {
            auto* widget = dialog.findChild<QWidget*>(QLatin1String(c.focus));
            ASSERT_NE(widget, nullptr);
            widget->setFocus(Qt::TabFocusReason);
        }
        // The key goes to the widget that really holds the focus, which also covers the rows that
        // name none.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, c.key);
        EXPECT_TRUE(test::waitFor([&] { return !dialog.isVisible(); }));
        // Rejected means that Enter closed the box as a cancel too, not as an accept.
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(catcher.urls.isEmpty()) << catcher.urls.value(0).toString().toStdString();
        // Keeps a URL caught in one row from failing the rows after it.
        catcher.urls.clear();
    }

    // The counterpart: a real click does reach the catcher, so the empty lists above mean that
    // nothing was opened, not that nothing could be caught.
    AboutDialog dialog(QStringLiteral("Fyrel Client"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* donate = dialog.findChild<QPushButton*>(QStringLiteral("push_button_donate"));
    QTest::mouseClick(donate, Qt::LeftButton);
    EXPECT_EQ(catcher.urls, QList<QUrl>{QUrl(donationUrl())});
    EXPECT_TRUE(dialog.isVisible());

    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

#include "about_dialog_test.moc"
