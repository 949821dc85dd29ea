// The desktop window on a real X server, driven by xdotool as a user would: keys, lock keys,
// clicks, drags and pointer bursts, focus loss with a key held, and the keyboard grab as other
// X clients see it. Prints what the window sends on the input channel ("EVENT ...") and what the
// other clients saw ("RESULT name value"); the test reads both.

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/database.h"

#include "base/codec/frame_aligned.h"
#include "base/gui/gui_application.h"
#include "client/config/profile_config.h"
#include "client/router/router_controller.h"
#include "client/ui/desktop/desktop_geometry.h"
#include "client/ui/desktop/desktop_widget.h"
#include "client/ui/desktop/desktop_window.h"
#include "client/ui/desktop/keyboard_hook_linux.h"
#include "client/ui/session/status_overlay.h"
#include "messages/desktop_input.pb.h"

#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace
{

constexpr QSize kFrameSize(1920, 1080);

const char kListener[] = R"(
from Xlib import display, X
d = display.Display()
root = d.screen().root
root.change_attributes(event_mask=X.SubstructureNotifyMask)
atom = d.intern_atom('_XWAYLAND_MAY_GRAB_KEYBOARD')
print('READY', flush=True)
while True:
    e = d.next_event()
    if e.type == X.ClientMessage and e.client_type == atom:
        print('MESSAGE', e.window.id, e.data[1][0], flush=True)
        break
)";

const char kGrab[] = R"(
from Xlib import display, X
d = display.Display()
r = d.screen().root.grab_keyboard(True, X.GrabModeAsync, X.GrabModeAsync, X.CurrentTime)
print({X.GrabSuccess: 'Success', X.AlreadyGrabbed: 'AlreadyGrabbed'}.get(r, str(r)))
d.ungrab_keyboard(X.CurrentTime)
d.flush()
)";

void print(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

bool xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // The window runs its event loop meanwhile, as it would while a user types and moves.
    for (int i = 0; i < 1000 && process.state() != QProcess::NotRunning; ++i) QTest::qWait(10);
    if (process.state() != QProcess::NotRunning || process.exitCode() != 0)
    {
        print(QStringLiteral("ERROR xdotool %1: %2")
                  .arg(arguments.join(QLatin1Char(' ')),
                       QString::fromLocal8Bit(process.readAllStandardError())));
        return false;
    }
    // Let the X server's events reach the window.
    QTest::qWait(150);
    return true;
}

QString python(const char* script)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral("-c"), QString::fromLatin1(script)});
    // The window keeps running its event loop while the other client works.
    for (int i = 0; i < 100 && process.state() != QProcess::NotRunning; ++i) QTest::qWait(50);
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}

QString wid(const QWidget* widget)
{
    return QString::number(widget->winId());
}

// Under a window manager: a remote screen that fits is shown normal at its size and centred, one
// that does not is maximized.
int autosize()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    print(QStringLiteral("RESULT available %1 %2 %3 %4")
              .arg(available.x())
              .arg(available.y())
              .arg(available.width())
              .arg(available.height()));

    for (const QSize& remote : {QSize(640, 480), QSize(1920, 1080)})
    {
        DesktopWindow window(defaultDesktopConfig(), nullptr);
        window.resize(520, 420);
        window.show();
        QTest::qWait(500);
        window.onFrameChanged(remote, SharedFrame(FrameAligned::create(remote, 32)));
        // The window manager places and sizes the window meanwhile.
        for (int i = 0; i < 40; ++i) QTest::qWait(50);
        const QRect frame = window.frameGeometry();
        print(QStringLiteral("RESULT window_%1 %2 %3 %4 %5 %6 %7")
                  .arg(remote.width())
                  .arg(window.isMaximized() ? 1 : 0)
                  .arg(window.width())
                  .arg(window.height())
                  .arg(frame.center().x())
                  .arg(frame.center().y())
                  .arg(frame.width()));
        window.close();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    GuiApplication application(argc, argv);
    Database::select(QString());
    RouterController router_controller;

    if (application.arguments().contains(QStringLiteral("autosize")))
        return autosize();

    DesktopWindow window(defaultDesktopConfig(), nullptr);
    QObject::connect(
        &window, &ClientWindow::sig_sendMessage,
        [](quint8 channel_id, const QByteArray& buffer)
        {
            if (channel_id != DesktopWindow::kInputChannel)
                return;
            proto::input::ClientToHost message;
            if (!message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())))
                return;
            if (message.has_key_event())
            {
                print(QStringLiteral("EVENT KEY %1 %2")
                          .arg(message.key_event().usb_keycode(), 0, 16)
                          .arg(message.key_event().flags()));
            }
            else if (message.has_mouse_event())
            {
                const proto::input::MouseEvent& e = message.mouse_event();
                print(QStringLiteral("EVENT MOUSE %1 %2 %3 %4 %5")
                          .arg(e.mask())
                          .arg(e.x())
                          .arg(e.y())
                          .arg(e.width())
                          .arg(e.height()));
            }
        });

    // Another window of the same program, to take the focus away.
    QWidget other;
    other.resize(200, 100);
    other.move(900, 700);

    // The root-window listener must be ready before the grab is asked for.
    QProcess listener;
    listener.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral("-c"), QString::fromLatin1(kListener)});
    if (!listener.waitForReadyRead(10000))
    {
        print(QStringLiteral("ERROR listener did not start"));
        return 1;
    }

    window.resize(800, 600);
    window.move(0, 0);
    window.show();
    other.show();
    std::unique_ptr<FrameAligned> frame = FrameAligned::create(kFrameSize, 32);
    window.onFrameChanged(kFrameSize, SharedFrame(std::move(frame)));
    // No session runs here: take away the overlay that covers the window until one does.
    window.statusOverlay()->hide();
    QTest::qWait(300);

    DesktopWidget* widget = window.desktopWidget();
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), wid(&window)});
    widget->setFocus(Qt::OtherFocusReason);
    QTest::qWait(300);
    auto* hook = qobject_cast<KeyboardHookLinux*>(widget->keyboardHook());
    print(QStringLiteral("RESULT grabbing %1").arg(hook && hook->isGrabbing() ? 1 : 0));
    print(QStringLiteral("RESULT grab_while_focused %1").arg(python(kGrab)));

    print(QStringLiteral("MARK keys"));
    xdotool({QStringLiteral("key"), QStringLiteral("a")});
    xdotool({QStringLiteral("key"), QStringLiteral("Caps_Lock")});
    xdotool({QStringLiteral("key"), QStringLiteral("a")});
    xdotool({QStringLiteral("key"), QStringLiteral("Caps_Lock")});

    print(QStringLiteral("MARK last_pixel"));
    const QPoint last = widget->mapToGlobal(QPoint(widget->width() - 1, widget->height() - 1));
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(last.x()),
             QString::number(last.y())});
    QTest::qWait(100);

    print(QStringLiteral("MARK click"));
    xdotool({QStringLiteral("click"), QStringLiteral("1")});

    print(QStringLiteral("MARK drag"));
    // Pauses longer than a flush tick, so that moves with the button held go out.
    QStringList drag = {QStringLiteral("mousemove"), QStringLiteral("--sync")};
    const QPoint start = widget->mapToGlobal(QPoint(100, 100));
    drag << QString::number(start.x()) << QString::number(start.y()) << QStringLiteral("mousedown")
         << QStringLiteral("1");
    for (const QPoint& step : {QPoint(150, 130), QPoint(200, 160), QPoint(300, 200)})
    {
        const QPoint p = widget->mapToGlobal(step);
        drag << QStringLiteral("mousemove") << QString::number(p.x()) << QString::number(p.y())
             << QStringLiteral("sleep") << QStringLiteral("0.08");
    }
    drag << QStringLiteral("mouseup") << QStringLiteral("1");
    xdotool(drag);

    print(QStringLiteral("MARK burst"));
    QStringList burst;
    for (int i = 1; i <= 10; ++i)
    {
        const QPoint p = widget->mapToGlobal(QPoint(200 + i * 10, 150));
        burst << QStringLiteral("mousemove") << QString::number(p.x()) << QString::number(p.y());
    }
    xdotool(burst);
    QTest::qWait(200);
    print(QStringLiteral("RESULT burst_end %1")
              .arg(QString::number(
                  DesktopGeometry::toFrame(QPoint(300, 150), widget->size(), kFrameSize).x())));

    print(QStringLiteral("MARK focus_loss"));
    xdotool({QStringLiteral("keydown"), QStringLiteral("alt")});
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), wid(&other)});
    QTest::qWait(300);
    print(QStringLiteral("MARK after_focus_loss"));
    xdotool({QStringLiteral("keyup"), QStringLiteral("alt")});
    print(QStringLiteral("RESULT grabbing_after %1").arg(hook && hook->isGrabbing() ? 1 : 0));
    print(QStringLiteral("RESULT grab_after_focus_out %1").arg(python(kGrab)));

    listener.waitForReadyRead(3000);
    const QString heard = QString::fromLatin1(listener.readAll()).trimmed();
    for (const QString& line : heard.split(QLatin1Char('\n')))
    {
        if (line.startsWith(QLatin1String("MESSAGE")))
            print(QStringLiteral("RESULT xwayland %1").arg(line.mid(8)));
    }
    print(QStringLiteral("RESULT window_id %1").arg(wid(&window)));
    listener.kill();
    listener.waitForFinished(3000);

    window.close();
    return 0;
}
