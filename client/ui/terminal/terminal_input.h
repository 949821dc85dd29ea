#ifndef CLIENT_UI_TERMINAL_TERMINAL_INPUT_H
#define CLIENT_UI_TERMINAL_TERMINAL_INPUT_H

#include <QPoint>
#include <QString>
#include <Qt>

#include <vterm.h>

#include <cstdint>

// Turns what the user does at a signed-in terminal into the emulator's input: keys with their
// modifiers as the escape sequences a terminal sends, and, while the host asked to be told of
// the mouse, its buttons, moves and wheel at a cell. The emulator hands the resulting bytes to
// its output callback; sending them on to the host is the terminal widget's.
//
// GUI thread only; a member of the terminal widget, bound to the widget's emulator.
class TerminalInput
{
public:
    explicit TerminalInput(VTerm* vterm);  // Not owned.

    // The emulator's modifier bits for Qt's.
    static int modifiers(Qt::KeyboardModifiers modifiers);
    // Keys the terminal takes before any shortcut may: Tab and the function keys.
    static bool isFunctionOrTab(int key);
    static bool isPrintable(uint32_t c);
    // Line ends as the Enter key sends them.
    static QString normalizeLineEnds(QString text);

    // A key press with what it typed; false when it gives the host nothing.
    bool sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void sendUnichar(uint32_t c, int modifiers);

    // Mouse reports at |cell| (x: column, y: row of the screen). Buttons are 1 left, 2 middle,
    // 3 right; mouseButton() gives 0 for those a terminal does not report.
    static int mouseButton(Qt::MouseButton button);
    void reportButton(const QPoint& cell, int button, bool pressed,
                      Qt::KeyboardModifiers modifiers);
    void reportMove(const QPoint& cell, Qt::KeyboardModifiers modifiers);
    // |steps| wheel notches, up when positive.
    void reportWheel(const QPoint& cell, int steps, Qt::KeyboardModifiers modifiers);

private:
    VTerm* const vterm_;
};

#endif  // CLIENT_UI_TERMINAL_TERMINAL_INPUT_H
