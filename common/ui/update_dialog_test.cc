#include "common/ui/update_dialog.h"

#include "base/gui/gui_application.h"
#include "base/net/scoped_curl.h"
#include "base/process_util.h"
#include "base/update/elevate_util.h"
#include "base/update/package_tools.h"
#include "common/ui/ui_test_util.h"
#include "tests/peers/proxy_servers.h"
#include "tests/peers/test_signing_key.h"
#include "tests/peers/update_server.h"
#include "tests/support/stand_in_tool.h"
#include "tests/support/test_util.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// The dialog against the local update server, with apt-get and pkexec played by stand-ins.
// The elevated road needs an unprivileged process: those cases run as the user nobody.
namespace
{

// Decodes as UTF-8, which matters for literals outside ASCII such as the proxy password below.
QString q(const char* text)
{
    return QString::fromUtf8(text);
}

class UpdateDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        server_ = UpdateServer::start();
        // The skip leaves SetUp() with server_ null. GoogleTest still calls TearDown() then, so
        // TearDown() must not touch the server, the key or the tools.
        if (!server_)
            GTEST_SKIP() << "update server not available: "
                         << UpdateServer::lastError().toStdString();
        ScopedCURL::setCaBundleForTesting(server_->caFile());
        key_ = TestSigningKey::create(server_->scratchDir(), q("key"));
        ASSERT_TRUE(key_);
        ASSERT_TRUE(server_->publishRelease(q("r"), q("3.7.0"), *key_));

        apt_ = std::make_unique<test::StandInTool>(server_->scratchDir(), q("apt-get"));
        pkexec_ = std::make_unique<test::StandInTool>(server_->scratchDir(), q("pkexec"));
        ASSERT_TRUE(apt_->isValid() && pkexec_->isValid());
        setAptGet(true);

        // Records the exit code instead of ending the test process. The lambda holds this
        // fixture's address, so it must not outlive the test.
        UpdateDialog::setApplicationExitForTesting([this](int code) { exit_codes_.append(code); });
    }

    void TearDown() override
    {
        // Drops the lambda that points at this fixture before the fixture is destroyed; the next
        // test has an object of its own.
        UpdateDialog::setApplicationExitForTesting(nullptr);
        PackageTools::setForTesting(PackageTools::Paths());
        ScopedCURL::setCaBundleForTesting(QString());
    }

    // Redirects the tool lookup for the whole process. A tool that should be absent gets a path in
    // the scratch directory where nothing is created, so the result does not depend on the package
    // managers of the machine running the tests. It takes effect for a dialog only if called
    // before openDialog(), since the check already picks the package format.
    void setAptGet(bool present)
    {
        PackageTools::Paths paths;
        paths.apt_get = present ? apt_->path() : server_->scratchDir() + q("/no-apt-get");
        paths.dnf = server_->scratchDir() + q("/no-dnf");
        paths.alt_linux_release = server_->scratchDir() + q("/no-altlinux-release");
        paths.pkexec = pkexec_->path();
        PackageTools::setForTesting(paths);
    }

    // A shown dialog whose check has ended.
    std::unique_ptr<UpdateDialog> openDialog(const QString& folder,
                                             const ProxySettings& proxy = ProxySettings())
    {
        auto dialog = std::make_unique<UpdateDialog>(
            server_->url(u'/' + folder), key_->publicKey(), q("stable"), q("client"), proxy,
            QVersionNumber(), UpdateDialog::CHECK_AND_OFFER);
        dialog->show();
        // The placeholder text is the sign that the check is still running, so this literal must
        // match the dialog's own wording: with another text the wait would end at once. EXPECT is
        // used because ASSERT cannot return from a function with a result; after a timeout the
        // caller still gets the dialog and its own checks fail.
        EXPECT_TRUE(test::waitFor(
            [&]() { return label(*dialog, "label_available") != q("Receiving information..."); },
            std::chrono::seconds(15)));
        return dialog;
    }

    static QString label(const UpdateDialog& dialog, const char* name)
    {
        // The name must be that of an existing label: findChild() gives null for an unknown one,
        // and it is dereferenced here.
        return dialog.findChild<QLabel*>(q(name))->text();
    }
    static QPushButton* button(const UpdateDialog& dialog, const char* name)
    {
        return dialog.findChild<QPushButton*>(q(name));
    }
    static QString description(const UpdateDialog& dialog)
    {
        return dialog.findChild<QPlainTextEdit*>(q("edit_description"))->toPlainText();
    }
    static bool errorShown(const UpdateDialog& dialog)
    {
        // isHidden() looks at the label's own state. isVisible() would also be false whenever the
        // dialog itself is not shown, and would then hide an error from the test.
        return !dialog.findChild<QLabel*>(q("label_error"))->isHidden();
    }

    // Presses "Update now!" and answers the question; returns the question's text.
    static QString confirmUpdate(UpdateDialog& dialog,
                                 QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        QString question;
        test::withModal(
            [&]()
            {
                QTest::mouseClick(button(dialog, "button_update"), Qt::LeftButton);
                return 0;
            },
            [&](QWidget* window)
            {
                auto* box = qobject_cast<QMessageBox*>(window);
                ASSERT_TRUE(box);
                // The text is read before the click, because answering closes the box. A failed
                // ASSERT above leaves just this lambda, so the caller would get an empty question.
                question = box->text();
                box->button(answer)->click();
            });
        return question;
    }

    std::unique_ptr<UpdateServer> server_;
    std::unique_ptr<TestSigningKey> key_;
    std::unique_ptr<test::StandInTool> apt_;
    std::unique_ptr<test::StandInTool> pkexec_;
    QList<int> exit_codes_;
};

// Has to be the first statement of a test, and its argument has to be the test's own name, since
// it is turned into the full name handed to runAsNobody(). In a privileged process the return
// belongs to the test, so the rest of the body is not executed there.
#define RUN_UNPRIVILEGED(name)                           \
    if (ProcessUtil::isPrivileged())                     \
    {                                                    \
        test::runAsNobody(q("UpdateDialogTest." #name)); \
        return;                                          \
    }

TEST_F(UpdateDialogTest, ShowsWhatTheCheckFound)
{
    // The same version as the running client, 3.6.1, so this folder stands for a check that
    // succeeds and finds nothing newer. The folder "missing" in the table is never published,
    // which makes its check fail.
    ASSERT_TRUE(server_->publishRelease(q("same"), q("3.6.1"), *key_));
    struct Case
    {
        const char* folder;
        const char* available;
        const char* description;
        bool update_enabled;
        bool error;
    } const cases[] = {
        {"r", "3.7.0", "Release 3.7.0", true, false},
        {"same", "3.6.1", "No updates available.", false, false},
        {"missing", "Unknown", "", false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.folder);
        std::unique_ptr<UpdateDialog> dialog = openDialog(q(c.folder));
        // The client's own version is written out here and in the tables of this test, so these
        // literals have to follow when the program's version changes.
        EXPECT_EQ(label(*dialog, "label_current"), q("3.6.1"));
        EXPECT_EQ(label(*dialog, "label_available"), q(c.available));
        EXPECT_EQ(description(*dialog), q(c.description));
        EXPECT_EQ(button(*dialog, "button_update")->isEnabled(), c.update_enabled);
        EXPECT_EQ(errorShown(*dialog), c.error);
        EXPECT_EQ(label(*dialog, "label_title"), q("Checking for updates"));
        EXPECT_EQ(button(*dialog, "button_close")->text(), q("Close"));
    }

    // The link repeats the address as its text.
    std::unique_ptr<UpdateDialog> dialog = openDialog(q("r"));
    const QString url = server_->url(q("/r/files/client_3.7.0.deb"));
    EXPECT_EQ(label(*dialog, "label_url"), QStringLiteral("<a href='%1'>%1</a>").arg(url));

    // Closing without an update ends the dialog as rejected, without asking the application
    // to quit.
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(exit_codes_.isEmpty());
}

TEST_F(UpdateDialogTest, AddressFromTheManifestCannotAddMarkup)
{
    const QByteArray package("package");
    const QString folder = q("quoted");
    // One apostrophe and one tag in the address. The apostrophe would end the href attribute,
    // which is itself delimited by apostrophes, and the tag would be rendered as markup.
    const QString files = server_->url(q("/quoted/it's<b>"));
    ASSERT_TRUE(server_->publish(folder + q("/stable.json"),
                                 UpdateServer::rulesDocument(q("3.6.1"), q("3.7.0")), *key_));
    ASSERT_TRUE(server_->publish(folder + q("/versions/3.7.0.json"),
                                 UpdateServer::manifestDocument(q("3.7.0"), files, package),
                                 *key_));
    std::unique_ptr<UpdateDialog> dialog = openDialog(folder);
    const QString link = label(*dialog, "label_url");
    ASSERT_TRUE(button(*dialog, "button_update")->isEnabled()) << link.toStdString();
    // The two that remain delimit the href. The address appears twice in the link, as target and
    // as text, so an unescaped apostrophe would bring the count to 4.
    EXPECT_EQ(link.count(QLatin1Char('\'')), 2) << link.toStdString();
    EXPECT_TRUE(link.contains(q("&#39;"))) << link.toStdString();
    EXPECT_FALSE(link.contains(q("<b>"))) << link.toStdString();
}

TEST_F(UpdateDialogTest, UninstallableFormatSendsTheUserToTheAddressEachTime)
{
    // No package manager at all: the check takes the release's first package, an rpm, which
    // this system cannot install.
    setAptGet(false);
    std::unique_ptr<UpdateDialog> dialog = openDialog(q("r"));
    ASSERT_TRUE(button(*dialog, "button_update")->isEnabled());
    const QString url = server_->url(q("/r/files/client_3.7.0.rpm"));
    // The second press shows that the first one left the offer usable, with the same message and
    // no error.
    for (int press = 0; press < 2; ++press)
    {
        QString text;
        test::withModal(
            [&]()
            {
                QTest::mouseClick(button(*dialog, "button_update"), Qt::LeftButton);
                return 0;
            },
            [&](QWidget* window)
            {
                auto* box = qobject_cast<QMessageBox*>(window);
                ASSERT_TRUE(box);
                text = box->text();
                box->button(QMessageBox::Ok)->click();
            });
        EXPECT_EQ(text.toStdString(), (q("Install the update yourself: ") + url).toStdString());
        EXPECT_TRUE(button(*dialog, "button_update")->isEnabled());
        EXPECT_FALSE(errorShown(*dialog));
    }
    EXPECT_FALSE(pkexec_->hasRun());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(UpdateDialogTest, OfferAsksThenWaitsForTheElevatedUpdater)
{
    RUN_UNPRIVILEGED(OfferAsksThenWaitsForTheElevatedUpdater)

    // The stand-in holds until the test lets it go.
    pkexec_->setHook("while [ ! -f \"$0.release\" ]; do sleep 0.02; done\n");
    const QString release = pkexec_->path() + q(".hook.release");

    // Three outcomes: 0 is installed; 1 and 126 return to the offer without an error; anything
    // else here, a crash included, shows one. pkexec itself exits with 126 when the user dismisses
    // its authentication dialog, which is a refusal and not a failure.
    struct Case
    {
        const char* exit;
        bool accepted;
        bool error;
    } const cases[] = {
        {"0", true, false}, {"1", false, false},  {"126", false, false},
        {"2", false, true}, {"127", false, true}, {"crash", false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.exit);
        pkexec_->reset();
        pkexec_->setExit(q(c.exit));
        QFile::remove(release);
        exit_codes_.clear();

        std::unique_ptr<UpdateDialog> dialog = openDialog(q("r"));
        ASSERT_TRUE(button(*dialog, "button_update")->isEnabled());
        EXPECT_EQ(confirmUpdate(*dialog),
                  q("An update will be downloaded. After the download is complete, the "
                    "application will automatically close.\n"
                    "All connected sessions will be terminated. You cannot establish a "
                    "connection until the update is complete.\n"
                    "All unsaved data will be lost.\n"
                    "Continue?"));

        // Waiting: nothing closes the dialog.
        ASSERT_TRUE(test::waitFor([&]() { return QFile::exists(pkexec_->path() + q(".stdin")); }));
        EXPECT_EQ(description(*dialog), q("Installing the update. Please wait."));
        EXPECT_FALSE(button(*dialog, "button_update")->isEnabled());
        EXPECT_FALSE(button(*dialog, "button_close")->isEnabled());
        // Escape and close() reach the dialog by different handlers, so both are tried while the
        // updater is held.
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        dialog->close();
        EXPECT_TRUE(dialog->isVisible());

        // Creating the file is enough, since the hook tests for its existence; the temporary
        // closes it straight away.
        QFile(release).open(QIODevice::WriteOnly);
        ASSERT_TRUE(test::waitFor([&]() { return pkexec_->hasRun(); }));
        ASSERT_TRUE(test::waitFor(
            [&]() {
                return c.accepted ? !dialog->isVisible()
                                  : button(*dialog, "button_close")->isEnabled();
            }));
        const QStringList expected = {pkexec_->path(), QCoreApplication::applicationFilePath(),
                                      q("--channel=stable"),
                                      q("--locale=") + GuiApplication::instance()->currentLocale()};
        EXPECT_EQ(pkexec_->arguments(), expected);
        EXPECT_TRUE(pkexec_->input().isEmpty());

        if (c.accepted)
        {
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(exit_codes_, QList<int>{0});
            continue;
        }
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(button(*dialog, "button_update")->isEnabled());
        EXPECT_EQ(description(*dialog), q("Release 3.7.0"));
        EXPECT_EQ(errorShown(*dialog), c.error);
        if (c.error)
        {
            EXPECT_EQ(label(*dialog, "label_error"),
                      q("An error occurred while installing the update."));
        }
        EXPECT_TRUE(exit_codes_.isEmpty());
        // The elevator is gone again, so the idle lock no longer sees a running copy.
        EXPECT_TRUE(test::waitFor([&]() { return !dialog->findChild<ElevateUtil*>(); }));
    }
}

TEST_F(UpdateDialogTest, UnsavedWorkIsAskedAboutInTheOneQuestionBeforeAnythingIsInstalled)
{
    RUN_UNPRIVILEGED(UnsavedWorkIsAskedAboutInTheOneQuestionBeforeAnythingIsInstalled)

    const QString consequences =
        q("An update will be downloaded. After the download is complete, the application will "
          "automatically close.\n"
          "All connected sessions will be terminated. You cannot establish a connection until the "
          "update is complete.\n"
          "All unsaved data will be lost.\n");
    const QString unsaved_question =
        q("The settings have unsaved changes. Install the update without saving?");
    std::unique_ptr<UpdateDialog> dialog = openDialog(q("r"));
    bool unsaved = false;
    // The flag is captured by reference, so changing it below changes the answer without setting
    // the function again. This works only if the dialog asks anew on each press.
    dialog->setUnsavedWorkQuestion([&]() { return unsaved ? unsaved_question : QString(); });
    ASSERT_TRUE(button(*dialog, "button_update")->isEnabled());

    // Nothing unsaved: the plain confirmation. With unsaved work its question takes the last
    // line; No installs nothing and leaves the offer as it was.
    EXPECT_EQ(confirmUpdate(*dialog, QMessageBox::No), consequences + q("Continue?"));
    unsaved = true;
    EXPECT_EQ(confirmUpdate(*dialog, QMessageBox::No), consequences + unsaved_question);
    EXPECT_FALSE(dialog->findChild<ElevateUtil*>());
    EXPECT_FALSE(pkexec_->hasRun());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(button(*dialog, "button_update")->isEnabled());
    EXPECT_TRUE(button(*dialog, "button_close")->isEnabled());
    EXPECT_EQ(description(*dialog), q("Release 3.7.0"));
    EXPECT_TRUE(exit_codes_.isEmpty());

    // Yes drops the work and installs.
    pkexec_->setExit(q("0"));
    EXPECT_EQ(confirmUpdate(*dialog), consequences + unsaved_question);
    ASSERT_TRUE(test::waitFor([&]() { return !dialog->isVisible(); }));
    EXPECT_TRUE(pkexec_->hasRun());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(exit_codes_, QList<int>{0});
}

TEST_F(UpdateDialogTest, ProxyPasswordReachesTheUpdaterOnlyOnItsInput)
{
    RUN_UNPRIVILEGED(ProxyPasswordReachesTheUpdaterOnlyOnItsInput)

    const QString password = q("pässword 42");
    std::unique_ptr<RealProxy> socks =
        RealProxy::start(RealProxy::Kind::MICROSOCKS, q("operator"), password);
    if (!socks)
        GTEST_SKIP() << "microsocks not available: " << RealProxy::lastError().toStdString();

    ProxySettings proxy;
    proxy.enabled = true;
    proxy.type = ProxySettings::Type::SOCKS5;
    proxy.address = q("127.0.0.1");
    proxy.port = socks->port();
    proxy.user_name = q("operator");
    proxy.password = SecureString(password);

    // The check itself goes through the proxy.
    std::unique_ptr<UpdateDialog> dialog = openDialog(q("r"), proxy);
    ASSERT_TRUE(button(*dialog, "button_update")->isEnabled());
    // Exit code 1 brings the dialog back without an error, so the close button becoming enabled
    // marks the end of the run.
    pkexec_->setExit(q("1"));
    confirmUpdate(*dialog);
    ASSERT_TRUE(pkexec_->waitForRun());
    ASSERT_TRUE(test::waitFor([&]() { return button(*dialog, "button_close")->isEnabled(); }));

    const QStringList arguments = pkexec_->arguments();
    // The four arguments of a run without a proxy, then the proxy at index 4.
    ASSERT_EQ(arguments.size(), 5);
    EXPECT_EQ(arguments.at(4), q("--proxy=") + ProxySettings::proxyArgument(proxy));
    // A command line can be read by other users through the process list, so the password must not
    // appear there.
    EXPECT_FALSE(arguments.join(QLatin1Char(' ')).contains(password));
    // The input is UTF-8 ended by a newline: the 11 characters of the password take 12 bytes,
    // because "ä" needs two, and the newline makes 13.
    EXPECT_EQ(pkexec_->input(), password.toUtf8() + '\n');
    // What the updater decodes from its argument is the proxy without its password.
    const std::optional<ProxySettings> decoded =
        ProxySettings::proxyFromArgument(arguments.at(4).mid(8));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->port, socks->port());
    EXPECT_TRUE(decoded->password.toString().isEmpty());
    EXPECT_FALSE(errorShown(*dialog));
}

}  // namespace
