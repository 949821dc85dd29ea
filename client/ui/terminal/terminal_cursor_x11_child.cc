// The terminal's cursor at the local sign-in prompt on a real X server, for the X11 test: the
// main window of a fresh address book opens a terminal session to the host at the given address,
// in a tab or in a window of its own, as the operator does. Once the prompt is there, the X
// server's pictures of the cursor's cell are taken at short intervals. Prints "RESULT focus
// <bool>", "RESULT prompt <row 2 of the screen>", "RESULT cursor <column>,<row>" and "RESULT lit
// <share>,<share>,...": per picture the share (0 to 100) of the cell's pixels in the cursor's
// colour. Exits 0 when it got through.

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "client/config/host_config.h"
#include "client/config/record_limits.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/ui/main_window/main_window.h"
#include "client/ui/session/status_overlay.h"
#include "client/ui/terminal/terminal_widget.h"
#include "client/ui/terminal/terminal_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace
{

constexpr int kPictures = 16;
constexpr int kPictureInterval = 150;  // ms; the pictures span several phases of the blink

void print(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The share of the cursor cell's pixels in the cursor's colour, in the X server's picture.
int litShare(TerminalWidget* terminal)
{
    const QPoint cursor = terminal->cursorPosition();
    const QPoint corner = terminal->mapToGlobal(
        QPoint(TerminalWidget::kMargin + cursor.x() * terminal->cellWidth(),
               TerminalWidget::kMargin + cursor.y() * terminal->cellHeight()));
    const QImage picture =
        terminal->screen()
            ->grabWindow(0, corner.x(), corner.y(), terminal->cellWidth(), terminal->cellHeight())
            .toImage();
    if (picture.isNull() || picture.width() * picture.height() == 0)
        return -1;
    const QColor cursor_color(0xd4, 0xd4, 0xd4);
    int lit = 0;
    for (int y = 0; y < picture.height(); ++y)
    {
        for (int x = 0; x < picture.width(); ++x)
        {
            const QColor pixel = picture.pixelColor(x, y);
            if (qAbs(pixel.red() - cursor_color.red()) < 24 &&
                qAbs(pixel.green() - cursor_color.green()) < 24 &&
                qAbs(pixel.blue() - cursor_color.blue()) < 24)
            {
                ++lit;
            }
        }
    }
    return 100 * lit / (picture.width() * picture.height());
}

}  // namespace

int runTerminalCursor(const QString& address, bool in_tab)
{
    DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
    const QString book = makeGuid();
    Database::select(book);
    if (!Database::instance().isValid())
        return 2;
    InstanceSettings::select(book);
    UserSettings().setOnlineCheckEnabled(false);

    MainWindow main_window;
    main_window.setGeometry(60, 60, 800, 600);
    auto* in_tabs = main_window.findChild<QAction*>(QStringLiteral("action_sessions_in_tabs"));
    if (!in_tabs)
        return 3;
    in_tabs->setChecked(in_tab);
    main_window.show();
    if (!QTest::qWaitForWindowExposed(&main_window, 60000))
        return 4;

    HostConfig host;
    host.address = address;
    host.username = QStringLiteral("operator");
    host.password = SecureString(QStringLiteral("pw"));
    main_window.onConnect(host, proto::peer::SESSION_TYPE_TERMINAL);

    // Signed in to the host, the window shows the terminal's own prompt.
    TerminalWindow* window = nullptr;
    const bool shown = QTest::qWaitFor(
        [&]
        {
            window = main_window.findChild<TerminalWindow*>();
            for (QWidget* widget : QApplication::topLevelWidgets())
            {
                if (!window)
                    window = qobject_cast<TerminalWindow*>(widget);
            }
            return window && window->terminal()->isVisible() &&
                   !window->statusOverlay()->isVisible();
        },
        60000);
    if (!shown)
        return 5;
    TerminalWidget* terminal = window->terminal();
    QWidget* top = terminal->window();
    top->activateWindow();
    const bool focused = QTest::qWaitForWindowActive(top, 20000) &&
                         QTest::qWaitFor([&] { return terminal->hasFocus(); }, 10000);
    print(QStringLiteral("RESULT focus ") +
          (focused ? QStringLiteral("true") : QStringLiteral("false")));
    print(QStringLiteral("RESULT prompt ") + terminal->lines(0).value(2));
    print(QStringLiteral("RESULT cursor %1,%2")
              .arg(terminal->cursorPosition().x())
              .arg(terminal->cursorPosition().y()));

    QStringList shares;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kPictures; ++i)
    {
        if (!QTest::qWaitFor([&] { return clock.elapsed() >= i * kPictureInterval; }, 60000))
            return 6;
        shares.append(QString::number(litShare(terminal)));
    }
    print(QStringLiteral("RESULT lit ") + shares.join(QLatin1Char(',')));
    return 0;
}
