// The terminal's Paste on a real X server, for the X11 test: a signed-in terminal prints
// "READY", waits for a line on standard input (meanwhile the test makes a clipboard owner that
// serves its data once), then pastes through its context menu as the operator does and prints
// "RESULT paste_enabled <bool>" and "RESULT input <hex>" with the bytes that went to the host.

#include "base/crypto/secure_string.h"
#include "client/ui/terminal/terminal_widget.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>

int runTerminalPaste()
{
    TerminalWidget terminal;
    QByteArray input;
    QObject::connect(&terminal, &TerminalWidget::sig_input,
                     [&input](const QByteArray& data) { input.append(data); });
    terminal.login(QStringLiteral("user"), SecureString(QStringLiteral("password")));
    terminal.resize(640, 400);
    terminal.show();
    if (!QTest::qWaitForWindowExposed(&terminal))
        return 1;
    input.clear();
    std::printf("READY\n");
    std::fflush(stdout);

    char line[16];
    if (!std::fgets(line, sizeof(line), stdin))
        return 1;

    // The menu runs its own loop: chosen from there once it shows.
    bool enabled = false;
    bool chosen = false;
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout,
                     [&]()
                     {
                         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                         if (!menu)
                         {
                             if (waited.elapsed() > 10000)
                                 poll.stop();
                             return;
                         }
                         poll.stop();
                         chosen = true;
                         for (QAction* action : menu->actions())
                         {
                             if (action->text() != QLatin1String("Paste"))
                                 continue;
                             enabled = action->isEnabled();
                             if (enabled)
                             {
                                 menu->setActiveAction(action);
                                 QTest::keyClick(menu, Qt::Key_Return);
                                 return;
                             }
                         }
                         menu->close();
                     });
    poll.start(20);
    QTest::mouseClick(&terminal, Qt::RightButton, Qt::NoModifier, QPoint(60, 60));
    QTest::qWait(300);

    std::printf("RESULT paste_enabled %s\n", enabled ? "true" : "false");
    std::printf("RESULT input %s\n", input.toHex().constData());
    std::fflush(stdout);
    return chosen ? 0 : 1;
}
