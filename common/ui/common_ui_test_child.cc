// A child process for the screenshot test of the shared dialogs: it needs the X11 platform and a
// GuiApplication of its own, so it runs apart from the test executable.
//   screenshot <dir>   shows every dialog and box in the light and the dark theme and saves
//                      <name>-<theme>.png for each into <dir>; prints "SAVED" at the end
//   sys-info-screenshot <replies dir> <out dir>
//                      gives the system-information view every reply in <replies dir> (one
//                      serialised SystemInfo per file), shows each page in the light and the dark
//                      theme and saves sys-info-<page key>-<theme>.png into <out dir>; prints
//                      "SAVED" at the end

#include "base/gui/gui_application.h"
#include "base/net/scoped_curl.h"
#include "base/update/package_tools.h"
#include "base/update/update_installer.h"
#include "common/sys_info/sys_info_view.h"
#include "common/ui/about_dialog.h"
#include "common/ui/credentials_dialog.h"
#include "common/ui/date_edit.h"
#include "common/ui/msg_box.h"
#include "common/ui/plain_text_edit.h"
#include "common/ui/two_factor_code_dialog.h"
#include "common/ui/two_factor_enroll_dialog.h"
#include "common/ui/update_dialog.h"
#include "tests/peers/test_signing_key.h"
#include "tests/peers/update_server.h"
#include "tests/support/server_grab.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace
{

// Flushes after each line because standard output to a pipe is normally block-buffered:
// pasteWithKeys() prints "READY" and then blocks on input, so an unflushed line would leave the
// process at the other end waiting for it.
void say(const QString& line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Keeps the event loop turning for at least |ms| instead of sleeping, so repaints, theme changes
// and queued events are handled before the next grab.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Returns true only once the native window is exposed and more than 300 ms have passed, even if it
// was exposed on entry; gives up with false after five seconds.
bool waitExposed(QWidget* window)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // windowHandle() is null until the native window exists, so it is tested before use. The
        // 300 ms floor leaves time for the first paint, since exposure alone does not mean the
        // contents are drawn.
        if (window->windowHandle() && window->windowHandle()->isExposed() && timer.elapsed() > 300)
            return true;
    }
    return false;
}

// Takes the shots of one theme and remembers whether all of them worked. ok_ only ever goes from
// true to false, so one failed shot marks the whole theme as failed while the remaining shots are
// still attempted.
class Shooter
{
public:
    Shooter(const QString& dir, const QString& theme) : dir_(dir), theme_(theme) {}

    bool ok() const { return ok_; }

    // With dir_ "/tmp/out", theme_ "dark" and name "about-general" the file is
    // /tmp/out/about-general-dark.png. A null pixmap counts as a failure just like a file that
    // cannot be written.
    void save(const QString& name, const QPixmap& shot)
    {
        const QString path = QStringLiteral("%1/%2-%3.png").arg(dir_, name, theme_);
        if (shot.isNull() || !shot.save(path))
        {
            say(QStringLiteral("NOT SAVED ") + path);
            ok_ = false;
        }
    }

    // Leaves the window open afterwards; closing or destroying it is up to the caller. It may be
    // called again on a window that is already shown, as the second tab of the about dialog does.
    void window(const QString& name, QWidget* window)
    {
        window->move(20, 20);
        window->show();
        if (!waitExposed(window))
        {
            say(QStringLiteral("NOT EXPOSED ") + name);
            ok_ = false;
            return;
        }
        save(name, grab(window));
    }

    // Runs |run| (which opens a modal window) and grabs that window after |delay_ms|.
    void modal(const QString& name, const std::function<void()>& run, int delay_ms = 400)
    {
        // Stays invalid until the modal window is first seen exposed, so |delay_ms| counts from
        // that moment and not from the call.
        QElapsedTimer shown;
        bool grabbed = false;
        QTimer poll;
        // run() blocks in the modal window's own event loop, and this timer fires from inside that
        // loop. The captured locals therefore outlive every tick that uses them.
        QObject::connect(&poll, &QTimer::timeout,
                         [&]()
                         {
                             QWidget* modal = QApplication::activeModalWidget();
                             if (grabbed || !modal || !modal->windowHandle() ||
                                 !modal->windowHandle()->isExposed())
                                 return;
                             if (!shown.isValid())
                                 shown.start();
                             if (shown.elapsed() < delay_ms)
                                 return;
                             // Set before the grab and the close, so a tick arriving during either
                             // returns early and the window is not saved twice.
                             grabbed = true;
                             save(name, grab(modal));
                             // Closing the window ends its event loop and lets run() return;
                             // without this the call below would wait for a user.
                             modal->close();
                         });
        poll.start(20);
        run();
        // Reached with |grabbed| still false when run() came back before a modal window had been
        // exposed for |delay_ms|.
        if (!grabbed)
        {
            say(QStringLiteral("NOT GRABBED ") + name);
            ok_ = false;
        }
    }

private:
    static QPixmap grab(QWidget* window) { return test::grabFromServer(window); }

    const QString dir_;
    const QString theme_;
    bool ok_ = true;
};

// Tests the condition before handling events, so one that already holds returns at once, with no
// minimum wait as in waitExposed(). Gives up after 15 seconds.
bool waitUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 15000)
    {
        if (condition())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return false;
}

// The update dialog's states against a local update server: still checking (the server never
// finishes its answer), an update offered, downloading (slowly), and a failed check.
bool updateDialogShots(Shooter& shoot, UpdateServer& server, const TestSigningKey& key)
{
    // One row per picture: the file name, the server path the dialog is pointed at, what the
    // dialog does there, and a test on its widgets that tells when the wanted state is on screen.
    struct State
    {
        const char* name;
        const char* folder;
        UpdateDialog::Action action;
        std::function<bool(UpdateDialog&)> reached;
    };
    // The label must exist under this object name, because the result of findChild() is
    // dereferenced directly.
    const auto text = [](UpdateDialog& dialog, const char* name)
    {
        return dialog.findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    // The checking row is ready immediately, as its answer never completes. The downloading row is
    // recognised by button_close no longer reading "Close", so that literal has to match the label
    // the dialog shows when idle.
    const State states[] = {
        {"update-checking", "/stall/r", UpdateDialog::CHECK_AND_OFFER,
         [](UpdateDialog&)
         {
             return true;
         }},
        {"update-offered", "/r", UpdateDialog::CHECK_AND_OFFER,
         [](UpdateDialog& dialog)
         {
             return dialog.findChild<QPushButton*>(QStringLiteral("button_update"))->isEnabled();
         }},
        {"update-downloading", "/slow", UpdateDialog::CHECK_AND_INSTALL,
         [](UpdateDialog& dialog)
         {
             return dialog.findChild<QPushButton*>(QStringLiteral("button_close"))->text() !=
                    QStringLiteral("Close");
         }},
        {"update-error", "/missing", UpdateDialog::CHECK_AND_OFFER,
         [text](UpdateDialog& dialog)
         {
             return !text(dialog, "label_error").isEmpty();
         }},
    };
    bool ok = true;
    for (const State& state : states)
    {
        // Each state gets a fresh dialog, so nothing carries over from the one before. "stable"
        // and "client" also appear in the names screenshot() publishes, slow/stable.json and
        // slow/client_3.7.0.deb, and need to stay in step with them.
        UpdateDialog dialog(server.url(QString::fromLatin1(state.folder)), key.publicKey(),
                            QStringLiteral("stable"), QStringLiteral("client"), ProxySettings(),
                            QVersionNumber(), state.action);
        dialog.move(20, 20);
        dialog.show();
        // A state that never arrives is reported and skipped without a picture; the other states
        // are still tried, but the function returns false.
        if (!waitUntil([&]() { return state.reached(dialog); }))
        {
            say(QStringLiteral("NOT REACHED ") + QString::fromLatin1(state.name));
            ok = false;
            continue;
        }
        settle(200);
        shoot.window(QString::fromLatin1(state.name), &dialog);
        // A running download is cancelled by the first close.
        dialog.close();
        // After a cancelled download this second close is the one that closes the dialog; in the
        // other states the first has normally done so already.
        dialog.close();
    }
    return ok;
}

// Server, certificates, releases and tool paths are all set up before the first dialog opens, and
// a failure there returns 1 at once. Later failures only clear |ok|, so one run reports every
// picture that went wrong.
int screenshot(GuiApplication& application, const QString& dir)
{
    // The update server and the tools the update dialog needs.
    std::unique_ptr<UpdateServer> server = UpdateServer::start();
    if (!server)
    {
        say(QStringLiteral("NO UPDATE SERVER ") + UpdateServer::lastError());
        return 1;
    }
    // Needs to come before any update dialog exists, so that its requests accept the local
    // server's certificate.
    ScopedCURL::setCaBundleForTesting(server->caFile());
    const std::unique_ptr<TestSigningKey> key =
        TestSigningKey::create(server->scratchDir(), QStringLiteral("key"));
    // 1,048,576 bytes. The same buffer goes into the manifest and into the served file, so that
    // the two describe the same package.
    const QByteArray slow_package(1024 * 1024, 'p');
    // |key| is tested first because the calls after it dereference it; the chain stops at the
    // first step that fails.
    if (!key || !server->publishRelease(QStringLiteral("r"), QStringLiteral("3.7.0"), *key) ||
        !server->publish(
            QStringLiteral("slow/stable.json"),
            UpdateServer::rulesDocument(QStringLiteral("3.6.1"), QStringLiteral("3.7.0")), *key) ||
        !server->publish(QStringLiteral("slow/versions/3.7.0.json"),
                         UpdateServer::manifestDocument(
                             QStringLiteral("3.7.0"),
                             server->url(QStringLiteral("/trickle/20000/slow")), slow_package),
                         *key) ||
        server->putFile(QStringLiteral("slow/client_3.7.0.deb"), slow_package).isEmpty())
    {
        say(QStringLiteral("NO RELEASE"));
        return 1;
    }
    // Lives until the function returns, so the package root and the tool paths below stay valid
    // for every dialog; the directory is removed afterwards.
    QTemporaryDir packages;
    UpdateInstaller::setPackageRootForTesting(packages.path());
    PackageTools::Paths tools;
    tools.apt_get = QStringLiteral("/bin/true");  // never reached: the shots end the download
    // The "no-" names are never created in this new directory, so these tools look absent whatever
    // is installed on the machine.
    tools.dnf = packages.filePath(QStringLiteral("no-dnf"));
    tools.systemd_run = packages.filePath(QStringLiteral("no-systemd-run"));
    tools.pkexec = packages.filePath(QStringLiteral("no-pkexec"));
    tools.alt_linux_release = packages.filePath(QStringLiteral("no-altlinux-release"));
    PackageTools::setForTesting(tools);

    bool ok = true;
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    {
        // Set before the theme's dialogs are built, so that each is created in the theme named in
        // its file.
        application.setTheme(theme);
        settle(100);
        Shooter shoot(dir, theme);

        shoot.modal(
            QStringLiteral("msgbox-warning"), []()
            { MsgBox::warning(nullptr, QStringLiteral("The address book could not be saved.")); });
        shoot.modal(
            QStringLiteral("msgbox-question"),
            []() { MsgBox::question(nullptr, QStringLiteral("Remove the host \"office-pc\"?")); });
        // About a second in, the countdown reads "Yes (9)".
        shoot.modal(
            QStringLiteral("msgbox-countdown"),
            []()
            {
                // The ten-second countdown and the 1300 ms delay belong together: the grab falls
                // about 300 ms after the first one-second tick and 700 ms before the second.
                // Changing either number can change the digit in the picture.
                MsgBox::importantQuestion(nullptr, QStringLiteral("Delete all stored passwords?"),
                                          std::chrono::seconds(10));
            },
            1300);

        const std::pair<const char*, CredentialsDialog::Type> credentials[] = {
            {"credentials-enter", CredentialsDialog::ENTER_PASSWORD},
            {"credentials-set", CredentialsDialog::SET_PASSWORD},
            {"credentials-change", CredentialsDialog::CHANGE_PASSWORD},
        };
        for (const auto& [name, type] : credentials)
        {
            // Destroyed at the end of each round, which takes its window off the screen. Every
            // window is placed at the same spot, so one left open could cover the next.
            CredentialsDialog dialog(type);
            dialog.setWindowTitle(QStringLiteral("Master Password"));
            dialog.setHeaderIcon(QStringLiteral(":/img/lock.svg"));
            dialog.setHeaderText(QStringLiteral("The master password protects the address book."));
            dialog.setShowPasswordButtonVisible(true);
            shoot.window(QString::fromLatin1(name), &dialog);
        }

        {
            TwoFactorCodeDialog dialog(true);
            shoot.window(QStringLiteral("two-factor-code"), &dialog);
        }
        {
            TwoFactorEnrollDialog dialog(
                QStringLiteral("otpauth://totp/Fyrel:operator?secret=JBDUJ6KNLOQU7WGFHDTLU1RE"
                               "&issuer=Fyrel"),
                false);
            shoot.window(QStringLiteral("two-factor-enroll"), &dialog);
        }
        {
            AboutDialog dialog(QStringLiteral("Fyrel Client"));
            shoot.window(QStringLiteral("about-general"), &dialog);
            dialog.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
            settle(100);
            shoot.window(QStringLiteral("about-service"), &dialog);
        }
        {
            QWidget window;
            auto* layout = new QHBoxLayout(&window);
            layout->addWidget(new QLabel(QStringLiteral("From:")));
            auto* edit = new DateEdit();
            // A fixed date keeps the field and the month shown in the calendar the same from run
            // to run.
            edit->setDate(QDate(2026, 12, 17));
            layout->addWidget(edit);
            layout->addStretch();
            window.resize(360, 60);
            shoot.window(QStringLiteral("date-edit"), &window);
            edit->actions().first()->trigger();
            // Looked up only after the action has been triggered, so a calendar created on demand
            // is found too.
            auto* calendar = edit->findChild<QCalendarWidget*>();
            settle(400);
            if (!calendar || !calendar->isVisible())
            {
                say(QStringLiteral("NO CALENDAR"));
                ok = false;
            }
            else
            {
                // The calendar pops up as a window of its own, so the screen area spanning both is
                // captured. Ignoring frames, a field window at 20,20 of 360x60 and a calendar at
                // 150,80 of 250x200 give an area at 20,20 of 380x260.
                const QRect area = QRect(window.frameGeometry()).united(calendar->frameGeometry());
                shoot.save(QStringLiteral("date-edit-calendar"),
                           window.screen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                       area.height()));
                calendar->hide();
            }
        }
        // The call stands on the left of && so that the update dialogs are shot even when an
        // earlier step has failed.
        ok = updateDialogShots(shoot, *server, *key) && ok;
        // |shoot| ends with this round, so its result is folded into |ok| here.
        ok = ok && shoot.ok();
    }
    say(ok ? QStringLiteral("SAVED") : QStringLiteral("FAILED"));
    return ok ? 0 : 1;
}

// Feeds all replies into a single view first and only then takes pictures, so every page is filled
// before the first shot. Unlike a failed save, an unreadable or unparsable reply ends the run at
// once.
int sysInfoScreenshot(GuiApplication& application, const QString& replies_dir,
                      const QString& out_dir)
{
    SysInfoView view(nullptr);
    const QDir replies(replies_dir);
    // Sorted by name, so the view receives the replies in the same order on every run. A directory
    // with no files simply leaves the view without data.
    for (const QString& name : replies.entryList(QDir::Files, QDir::Name))
    {
        QFile file(replies.filePath(name));
        proto::system_info::SystemInfo reply;
        if (!file.open(QFile::ReadOnly) || !reply.ParseFromString(file.readAll().toStdString()))
        {
            say(QStringLiteral("BAD REPLY ") + name);
            return 1;
        }
        view.onSystemInfo(reply);
    }

    view.resize(990, 703);
    view.move(20, 20);
    view.show();
    if (!waitExposed(&view))
    {
        say(QStringLiteral("NOT EXPOSED"));
        return 1;
    }

    bool ok = true;
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    {
        application.setTheme(theme);
        for (const SysInfoView::Page& page : view.pages())
        {
            // The view stays open throughout; only the page and the theme change. The pause lets
            // the new page be painted before its pixels are read.
            view.showPage(page.key);
            settle(150);
            const QString path =
                QStringLiteral("%1/sys-info-%2-%3.png").arg(out_dir, page.key, theme);
            if (!test::grabFromServer(&view).save(path))
            {
                say(QStringLiteral("NOT SAVED ") + path);
                ok = false;
            }
        }
    }
    say(ok ? QStringLiteral("SAVED") : QStringLiteral("FAILED"));
    return ok ? 0 : 1;
}

}  // namespace

// A comment field with a limit, shown and focused; once "READY" is printed, waits for a line on
// standard input, then pastes with Ctrl+V as the user would and prints what the field holds.
int pasteWithKeys(int max_length)
{
    PlainTextEdit edit;
    // The limit comes from toInt() in main(), which yields 0 for text that is not a number.
    edit.setMaxLength(max_length);
    edit.resize(300, 120);
    edit.show();
    edit.activateWindow();
    if (!waitExposed(&edit))
        return 1;
    edit.setFocus();
    // Printed only after the field is exposed and has been given focus, so the other side can
    // prepare the clipboard and then send its line.
    say(QStringLiteral("READY"));
    char line[16];
    // Only the arrival of the line matters, not its content. No events are handled while this
    // blocks, and end of input returns 1 without pasting.
    if (!std::fgets(line, sizeof(line), stdin))
        return 1;
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    settle(100);
    // Hex keeps the answer on one line and independent of encoding: "a", a line break and "é" come
    // out as 610ac3a9. An empty field prints "TEXT " with nothing after it.
    say(QStringLiteral("TEXT ") + QString::fromLatin1(edit.toPlainText().toUtf8().toHex()));
    return 0;
}

// The application object comes first because every mode creates widgets. The argument counts
// include the program name, so "screenshot <dir>" makes three. Exit code 2 means the arguments
// matched no mode, while 1 means a mode ran and failed.
int main(int argc, char* argv[])
{
    GuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("paste"))
        return pasteWithKeys(args[2].toInt());
    if (args.size() == 3 && args[1] == QLatin1String("screenshot"))
        return screenshot(application, args[2]);
    if (args.size() == 4 && args[1] == QLatin1String("sys-info-screenshot"))
        return sysInfoScreenshot(application, args[2], args[3]);
    say(QStringLiteral("usage: screenshot <dir> | sys-info-screenshot <replies dir> <out dir>"));
    return 2;
}
