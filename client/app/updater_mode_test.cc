/*
 * Drives UpdaterMode::exec() with real dialogs and checks its exit code, what is left in the
 * package folder and how the package manager was called. The fixture's tests publish a signed
 * release and call runUpdater(), which blocks in the dialog's event loop while a timer hands the
 * dialog to the test's step function; that function reads the labels and presses the keys. SetUp()
 * redirects process-wide hooks, which TearDown() has to put back for later tests. The editor test
 * at the end needs neither the fixture nor root.
 */
#include "client/app/updater_mode.h"

#include "base/net/scoped_curl.h"
#include "base/process_util.h"
#include "base/update/package_tools.h"
#include "base/update/update_installer.h"
#include "client/start/start_command.h"
#include "client/start/updater_input.h"
#include "client/settings/system_settings.h"
#include "common/ui/ui_test_util.h"
#include "common/ui/update_dialog.h"
#include "tests/peers/proxy_servers.h"
#include "tests/peers/test_signing_key.h"
#include "tests/peers/update_server.h"
#include "tests/support/stand_in_tool.h"
#include "tests/support/test_util.h"

#include <QApplication>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

#include <unistd.h>

// The elevated updater's body as root, against the local update server, with apt-get played by
// a stand-in and the package folders in a private root.
namespace
{

// Decodes UTF-8, so literals may hold letters outside ASCII, as the proxy password below does.
QString q(const char* text)
{
    return QString::fromUtf8(text);
}

class UpdaterModeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A skip or a failed assertion leaves SetUp() at once and the test body does not run, but
        // TearDown() does, so it must cope with hooks that were never set.
        if (!ProcessUtil::isPrivileged())
            GTEST_SKIP() << "the updater installs in a privileged process (CI runs as root)";
        server_ = UpdateServer::start();
        if (!server_)
            GTEST_SKIP() << "update server not available: "
                         << UpdateServer::lastError().toStdString();
        // Lets downloads accept the certificate of the local server.
        ScopedCURL::setCaBundleForTesting(server_->caFile());
        key_ = TestSigningKey::create(server_->scratchDir(), q("key"));
        ASSERT_TRUE(key_);

        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.filePath(q("packages"));
        ASSERT_TRUE(QDir().mkpath(root_));
        UpdateInstaller::setPackageRootForTesting(root_);

        apt_ = std::make_unique<test::StandInTool>(dir_.path(), q("apt-get"));
        ASSERT_TRUE(apt_->isValid());
        PackageTools::Paths paths;
        paths.apt_get = apt_->path();
        paths.dnf = dir_.filePath(q("no-dnf"));
        paths.systemd_run = dir_.filePath(q("no-systemd-run"));
        paths.alt_linux_release = dir_.filePath(q("no-altlinux-release"));
        PackageTools::setForTesting(paths);

        // A finished update leaves the program through this hook. Recording the code instead keeps
        // the test process alive and lets a test check that the exit was, or was not, asked for.
        UpdateDialog::setApplicationExitForTesting([this](int code) { exit_codes_.append(code); });
    }

    void TearDown() override
    {
        // The hook captured |this|, so it has to go before the fixture is destroyed.
        UpdateDialog::setApplicationExitForTesting(nullptr);
        PackageTools::setForTesting(PackageTools::Paths());
        UpdateInstaller::setPackageRootForTesting(QString());
        ScopedCURL::setCaBundleForTesting(QString());
    }

    // A release of 3.7.0 under |folder| whose manifest names |package| but whose file holds
    // |served|, fetched through |prefix| (a scripted answer of the server) when given.
    void publish(const QString& folder, const QByteArray& package, const QByteArray& served,
                 const QString& prefix = QString())
    {
        ASSERT_TRUE(server_->publish(folder + q("/stable.json"),
                                     UpdateServer::rulesDocument(q("3.6.1"), q("3.7.0")), *key_));
        // The prefix goes into the package's address only: "/trickle/8000000" and "r" give
        // "/trickle/8000000/r", while the rules and the manifest are still fetched from "/r" at
        // full speed.
        ASSERT_TRUE(server_->publish(folder + q("/versions/3.7.0.json"),
                                     UpdateServer::manifestDocument(
                                         q("3.7.0"), server_->url(prefix + u'/' + folder), package),
                                     *key_));
        ASSERT_FALSE(server_->putFile(folder + q("/client_3.7.0.deb"), served).isEmpty());
    }

    // Runs the updater for the channel "stable" of |folder|; |step| is called with the dialog
    // every few milliseconds while it is open.
    int runUpdater(const QString& folder, const std::function<void(UpdateDialog*)>& step,
                   const QString& proxy_argument = QString(), QIODevice* input = nullptr)
    {
        // A new settings folder for each run keeps the machine's own settings out and carries
        // nothing from one case to the next.
        QTemporaryDir settings_dir;
        SystemSettings settings(settings_dir.path());
        settings.setUpdateServer(server_->url(u'/' + folder));
        settings.setUpdatePublicKey(key_->publicKey());

        QList<QByteArray> arguments = {"--channel=stable", "--locale=en"};
        // Tests for null, not for empty: an empty argument is still passed on as "--proxy=", and
        // only the default value leaves the option out.
        if (!proxy_argument.isNull())
            arguments.append("--proxy=" + proxy_argument.toLatin1());
        // The arguments go through the real parser, so a test also covers how the command line
        // reaches exec().
        const StartCommand command = StartCommand::classify(arguments);

        QTimer poll;
        QObject::connect(
            &poll, &QTimer::timeout,
            [&]()
            {
                // Ticks that come before the dialog is up, or while another widget is modal, are
                // dropped. |step| can therefore count on a dialog, but must expect many calls in
                // the same state.
                if (auto* dialog = qobject_cast<UpdateDialog*>(QApplication::activeModalWidget()))
                    step(dialog);
            });
        poll.start(5);
        // Whatever happens, the dialog does not outlive the test.
        QTimer give_up;
        give_up.setSingleShot(true);
        QObject::connect(
            &give_up, &QTimer::timeout,
            [&]()
            {
                // reject() makes exec() return 1, which some tests expect, so the failure is
                // recorded separately.
                ADD_FAILURE() << "the updater did not end";
                if (auto* dialog = qobject_cast<UpdateDialog*>(QApplication::activeModalWidget()))
                    dialog->reject();
            });
        give_up.start(30000);
        return UpdaterMode::exec(command, input, settings);
    }

    static QString text(UpdateDialog* dialog, const char* name)
    {
        // Labels are searched first, then buttons; |name| must belong to one of the two in the
        // dialog.
        if (auto* label = dialog->findChild<QLabel*>(q(name)))
            return label->text();
        return dialog->findChild<QPushButton*>(q(name))->text();
    }

    bool rootIsEmpty() const { return QDir(root_).isEmpty(); }

    std::unique_ptr<UpdateServer> server_;
    std::unique_ptr<TestSigningKey> key_;
    QTemporaryDir dir_;
    QString root_;
    std::unique_ptr<test::StandInTool> apt_;
    QList<int> exit_codes_;
};

TEST_F(UpdaterModeTest, DownloadsVerifiesInstallsAndEndsWithZero)
{
    // Big enough to be reported in steps, and served at 8 MB/s: a fast machine fetches it from
    // loopback between two looks at the dialog otherwise.
    QByteArray package(3 * 1024 * 1024, '\0');
    // The bytes step by 7 and each 4096-byte block is shifted by one, so the first three blocks
    // start with 0, 1 and 2. A block lost or swapped with its neighbour then shows in the
    // comparison, which equal bytes would hide.
    for (int i = 0; i < package.size(); ++i) package[i] = char(i * 7 + i / 4096);
    // 3 MiB at 8,000,000 bytes a second take about 0.4 seconds, which leaves room for dozens of
    // looks at 5 ms each.
    publish(q("r"), package, package, q("/trickle/8000000"));

    int progress = 0;
    // Keeps the highest value seen, so a bar that is reset at the end does not hide the progress.
    // No step closes the dialog: a successful update ends it.
    EXPECT_EQ(
        runUpdater(q("r"), [&](UpdateDialog* dialog)
                   { progress = std::max(progress, dialog->findChild<QProgressBar*>()->value()); }),
        0);
    EXPECT_GT(progress, 0);
    EXPECT_EQ(exit_codes_, QList<int>{0});

    ASSERT_TRUE(apt_->waitForRun());
    const QStringList arguments = apt_->arguments();
    // The list starts with the program's own path, which puts the package file at index 3.
    ASSERT_EQ(arguments.size(), 4);
    EXPECT_EQ(arguments.mid(0, 3), (QStringList{apt_->path(), q("install"), q("-y")}));
    // The package stays for the package manager, whole.
    QFile file(arguments.at(3));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), package);
    EXPECT_TRUE(arguments.at(3).startsWith(root_ + q("/fyrel_update_")));
}

TEST_F(UpdaterModeTest, ProxyWithPasswordFromTheInput)
{
    // The space and the two-byte letter check that the line is taken whole and decoded as UTF-8.
    const QString password = q("pässword 42");
    std::unique_ptr<RealProxy> socks =
        RealProxy::start(RealProxy::Kind::MICROSOCKS, q("operator"), password);
    if (!socks)
        GTEST_SKIP() << "microsocks not available: " << RealProxy::lastError().toStdString();
    publish(q("r"), "package", "package");

    ProxySettings proxy;
    proxy.enabled = true;
    proxy.type = ProxySettings::Type::SOCKS5;
    proxy.address = q("127.0.0.1");
    proxy.port = socks->port();
    // The password is left out of the argument on purpose, so the input is the only place the
    // updater can get it from.
    proxy.user_name = q("operator");
    const QString argument = ProxySettings::proxyArgument(proxy);

    // Only the right password gets the check and the download through the proxy; a line past the
    // bound ends the updater before it shows anything.
    struct Case
    {
        // The first case shows that reading stops at the line end, the second that a line ended by
        // the end of the input counts as well. The last is one byte over the limit.
        QByteArray input;
        int result;
    } const cases[] = {
        {password.toUtf8() + "\nrest", 0},
        {password.toUtf8(), 0},
        {"wrong\n", 1},
        {QByteArray(UpdaterInput::kMaxPasswordBytes + 1, 'p') + "\n", 2},
    };
    for (const Case& c : cases)
    {
        // Cut to 40 bytes, since the last input is as long as the limit and would flood the trace.
        SCOPED_TRACE(c.input.left(40).toStdString());
        QBuffer input;
        input.setData(c.input);
        input.open(QIODevice::ReadOnly);
        bool failed = false;
        EXPECT_EQ(runUpdater(
                      q("r"),
                      [&](UpdateDialog* dialog)
                      {
                          // "Unknown" appears once the check has failed, here for the wrong
                          // password. The dialog stays open after that, so it is closed by hand,
                          // which gives 1; the flag keeps later ticks from closing it again.
                          if (text(dialog, "label_available") == q("Unknown") && !failed)
                          {
                              failed = true;
                              dialog->close();
                          }
                      },
                      argument, &input),
                  c.result);
    }
}

TEST_F(UpdaterModeTest, UnreadableProxyArgumentEndsWithTwo)
{
    publish(q("r"), "package", "package");
    // The last one is well-formed base64 that does not decode to a proxy, so it gets past a mere
    // check of the encoding.
    for (const char* argument : {"-", "", "not base64!", "AAAA"})
    {
        bool shown = false;
        EXPECT_EQ(runUpdater(
                      q("r"), [&](UpdateDialog*) { shown = true; }, q(argument)),
                  2)
            << argument;
        // exec() returned before building the dialog, so the step function was never called.
        EXPECT_FALSE(shown);
    }
    EXPECT_FALSE(apt_->hasRun());
}

TEST_F(UpdaterModeTest, DamagedDownloadIsRemovedAndReported)
{
    // Both texts have 11 bytes and differ in the last letter, so a comparison of sizes would not
    // notice; the content has to be checked.
    publish(q("r"), "the package", "the packagE");
    bool reported = false;
    bool closed = false;
    EXPECT_EQ(runUpdater(
                  q("r"),
                  [&](UpdateDialog* dialog)
                  {
                      if (text(dialog, "label_error") != q("The downloaded file is damaged."))
                          return;
                      // Noted before the folder is looked at, so the checks at the end tell a
                      // missing report from a file that was left behind.
                      reported = true;
                      // Removed, and the dialog offers the update again.
                      if (!rootIsEmpty() || closed)
                          return;
                      EXPECT_EQ(text(dialog, "button_close"), q("Close"));
                      EXPECT_TRUE(dialog->findChild<QPushButton*>(q("button_update"))->isEnabled());
                      // Set before close(), so that a further tick does not repeat the checks on a
                      // closing dialog.
                      closed = true;
                      dialog->close();
                  }),
              1);
    EXPECT_TRUE(reported);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(apt_->hasRun());
    // The updater ended by its return value alone; the exit hook is for an installed update.
    EXPECT_TRUE(exit_codes_.isEmpty());
}

TEST_F(UpdaterModeTest, EscapeCancelsTheDownloadThenEndsTheUpdater)
{
    // Slow enough to be caught downloading.
    const QByteArray package(64 * 1024, 'p');
    // 64 KiB at 8000 bytes a second take about 8 seconds, against a look every 5 ms.
    publish(q("r"), package, package, q("/trickle/8000"));

    // The step function is called over and over, so it keeps its place here: each stage waits for
    // its condition, acts once and moves on.
    enum class Stage
    {
        WAIT_DOWNLOAD,
        WAIT_CANCEL,
        DONE
    } stage = Stage::WAIT_DOWNLOAD;
    EXPECT_EQ(runUpdater(
                  q("r"),
                  [&](UpdateDialog* dialog)
                  {
                      switch (stage)
                      {
                          case Stage::WAIT_DOWNLOAD:
                              // Waits for the file as well as for the button. Otherwise the folder
                              // could be empty because nothing had arrived yet, and the next stage
                              // would take that for a removed download.
                              if (text(dialog, "button_close") != q("Cancel") || rootIsEmpty())
                                  return;
                              EXPECT_EQ(text(dialog, "label_title"), q("Downloading the update"));
                              QTest::keyClick(dialog, Qt::Key_Escape);
                              stage = Stage::WAIT_CANCEL;
                              return;
                          case Stage::WAIT_CANCEL:
                              // Still open, back to the offer, the package gone.
                              if (!rootIsEmpty())
                                  return;
                              EXPECT_TRUE(dialog->isVisible());
                              EXPECT_EQ(text(dialog, "button_close"), q("Close"));
                              EXPECT_EQ(text(dialog, "label_title"), q("Checking for updates"));
                              EXPECT_TRUE(dialog->findChild<QLabel*>(q("label_error"))->isHidden());
                              // Set before the key, which ends the dialog this time: with no
                              // download running, Escape closes it.
                              stage = Stage::DONE;
                              QTest::keyClick(dialog, Qt::Key_Escape);
                              return;
                          case Stage::DONE:
                              return;
                      }
                  }),
              1);
    // A dialog that closed on the first Escape would also return 1, so the exit code alone does
    // not prove that both keys did their part.
    EXPECT_EQ(stage, Stage::DONE);
    EXPECT_FALSE(apt_->hasRun());
}

TEST_F(UpdaterModeTest, ClosingWithoutAnUpdateEndsWithOne)
{
    // This release is not newer than the running client, so the check succeeds and still offers
    // nothing.
    ASSERT_TRUE(server_->publishRelease(q("same"), q("3.6.1"), *key_));
    EXPECT_EQ(runUpdater(q("same"),
                         [&](UpdateDialog* dialog)
                         {
                             // The text shows up when the check is over, so the dialog is not
                             // closed in the middle of it.
                             if (dialog->findChild<QPlainTextEdit*>()->toPlainText() ==
                                 q("No updates available."))
                                 dialog->close();
                         }),
              1);
    EXPECT_TRUE(exit_codes_.isEmpty());
}

}  // namespace

namespace
{

// The update-server editor's mode: its exit code follows the dialog, and it writes the folder of
// the settings it was given (tests never touch the machine's own).
TEST(UpdaterModeEditorTest, ExitCodeFollowsTheDialog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    StartCommand command;
    command.update_server = true;
    const SystemSettings settings(dir.path());

    // The input may be null in this mode, because exec() returns from the editor before it reaches
    // the proxy.
    const int cancelled =
        test::withModal([&]() { return UpdaterMode::exec(command, nullptr, settings); },
                        [](QWidget* dialog)
                        {
                            auto* box = dialog->findChild<QDialogButtonBox*>(q("buttonbox"));
                            box->button(QDialogButtonBox::Cancel)->click();
                        });
    EXPECT_EQ(cancelled, 1);
    // Cancelling must not even create an empty settings file.
    EXPECT_FALSE(QFile::exists(settings.filePath()));

    const int accepted = test::withModal(
        [&]() { return UpdaterMode::exec(command, nullptr, settings); },
        [](QWidget* dialog)
        {
            dialog->findChild<QLineEdit*>(q("edit_server"))->setText(q("https://u.example"));
            auto* box = dialog->findChild<QDialogButtonBox*>(q("buttonbox"));
            box->button(QDialogButtonBox::Ok)->click();
        });
    EXPECT_EQ(accepted, 0);
    // Read back through a new object, which shows that the address reached the file and not just
    // the memory of the dialog.
    EXPECT_EQ(SystemSettings(dir.path()).updateServer(), q("https://u.example"));
}

}  // namespace
