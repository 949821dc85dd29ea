/*
 * Translates Qt key and mouse events into libvterm keyboard and mouse calls on the one emulator
 * given at construction. A key press is tried first as a named key, then as Alt text, then as
 * plain typed text, and the first that fits ends the search. Mouse reports place the pointer on a
 * cell before they press a button there, since the emulator reports a button at the position it
 * was last told. Keyboard and mouse share one conversion of modifiers.
 */
#include "client/ui/terminal/terminal_input.h"

#include <QChar>
#include <QList>

#include <cstdlib>

namespace
{

// VTERM_KEY_NONE tells sendKey() that the key has no name in the emulator, so the typed text
// decides.
VTermKey vtermKey(int key)
{
    switch (key)
    {
        case Qt::Key_Escape:
            return VTERM_KEY_ESCAPE;
        // Qt reports Shift+Tab as Key_Backtab; the Shift bit passed beside the key still tells the
        // two apart.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return VTERM_KEY_TAB;
        case Qt::Key_Backspace:
            return VTERM_KEY_BACKSPACE;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VTERM_KEY_ENTER;
        case Qt::Key_Insert:
            return VTERM_KEY_INS;
        case Qt::Key_Delete:
            return VTERM_KEY_DEL;
        case Qt::Key_Home:
            return VTERM_KEY_HOME;
        case Qt::Key_End:
            return VTERM_KEY_END;
        case Qt::Key_Left:
            return VTERM_KEY_LEFT;
        case Qt::Key_Up:
            return VTERM_KEY_UP;
        case Qt::Key_Right:
            return VTERM_KEY_RIGHT;
        case Qt::Key_Down:
            return VTERM_KEY_DOWN;
        case Qt::Key_PageUp:
            return VTERM_KEY_PAGEUP;
        case Qt::Key_PageDown:
            return VTERM_KEY_PAGEDOWN;
        default:
            break;
    }
    // The emulator counts function keys from 1: Key_F5 - Key_F1 + 1 gives 5.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return static_cast<VTermKey>(VTERM_KEY_FUNCTION(key - Qt::Key_F1 + 1));
    return VTERM_KEY_NONE;
}

}  // namespace

TerminalInput::TerminalInput(VTerm* vterm) : vterm_(vterm) {}

// static
int TerminalInput::modifiers(Qt::KeyboardModifiers modifiers)
{
    int result = VTERM_MOD_NONE;
    if (modifiers & Qt::ShiftModifier)
        result |= VTERM_MOD_SHIFT;
    if (modifiers & Qt::AltModifier)
        result |= VTERM_MOD_ALT;
    if (modifiers & Qt::ControlModifier)
        result |= VTERM_MOD_CTRL;
    return result;
}

// static
bool TerminalInput::isFunctionOrTab(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab ||
           (key >= Qt::Key_F1 && key <= Qt::Key_F35);
}

// static
bool TerminalInput::isPrintable(uint32_t c)
{
    return c != 0 && QChar::isPrint(static_cast<char32_t>(c));
}

// static
QString TerminalInput::normalizeLineEnds(QString text)
{
    // Pairs go first: replacing '\n' first would turn "a\r\nb" into "a\r\rb", two Enters instead
    // of one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}

bool TerminalInput::sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& typed)
{
    const int mod = TerminalInput::modifiers(modifiers);
    const VTermKey vterm_key = vtermKey(key);
    // Named keys come before text because Enter, Tab or Backspace also type a control character,
    // which must not be sent as well.
    if (vterm_key != VTERM_KEY_NONE)
    {
        vterm_keyboard_key(vterm_, vterm_key, static_cast<VTermModifier>(mod));
        return true;
    }

    // Code points rather than UTF-16 units, so a character outside the BMP goes out whole.
    const QList<uint> text = typed.toUcs4();
    const bool alt = modifiers & Qt::AltModifier;
    const bool control = modifiers & Qt::ControlModifier;
    // Ctrl+Alt is left to the plain path below: Windows reports AltGr that way, and its character
    // must arrive without an escape prefix.
    if (alt && !control)
    {
        if (!text.isEmpty() && isPrintable(text.first()))
        {
            sendUnichar(text.first(), VTERM_MOD_ALT);
            return true;
        }
        // Without printable text the key code serves, as Qt's codes from 32 to 126 equal ASCII
        // with letters in upper case: Alt+A gives 65, lowered to 97 unless Shift is held.
        if (key >= 32 && key <= 126)
        {
            uint32_t c = static_cast<uint32_t>(key);
            if (!(modifiers & Qt::ShiftModifier))
                c = static_cast<uint32_t>(QChar::toLower(static_cast<char32_t>(c)));
            sendUnichar(c, VTERM_MOD_ALT);
            return true;
        }
    }
    // The text already holds the effect of Ctrl (Ctrl+C types 0x03), so no modifiers go with it.
    if (!text.isEmpty())
    {
        for (uint c : text) sendUnichar(c, VTERM_MOD_NONE);
        return true;
    }
    return false;
}

void TerminalInput::sendUnichar(uint32_t c, int modifiers)
{
    vterm_keyboard_unichar(vterm_, c, static_cast<VTermModifier>(modifiers));
}

// static
int TerminalInput::mouseButton(Qt::MouseButton button)
{
    switch (button)
    {
        case Qt::LeftButton:
            return 1;
        case Qt::MiddleButton:
            return 2;
        case Qt::RightButton:
            return 3;
        default:
            return 0;
    }
}

void TerminalInput::reportButton(const QPoint& cell, int button, bool pressed,
                                 Qt::KeyboardModifiers modifiers)
{
    const auto mod = static_cast<VTermModifier>(TerminalInput::modifiers(modifiers));
    // libvterm takes row before column, hence y before x.
    vterm_mouse_move(vterm_, cell.y(), cell.x(), mod);
    vterm_mouse_button(vterm_, button, pressed, mod);
}

void TerminalInput::reportMove(const QPoint& cell, Qt::KeyboardModifiers modifiers)
{
    vterm_mouse_move(vterm_, cell.y(), cell.x(),
                     static_cast<VTermModifier>(TerminalInput::modifiers(modifiers)));
}

void TerminalInput::reportWheel(const QPoint& cell, int steps, Qt::KeyboardModifiers modifiers)
{
    const auto mod = static_cast<VTermModifier>(TerminalInput::modifiers(modifiers));
    // Terminals report the wheel as presses of button 4 (up) or 5 (down), without a release. Three
    // notches down, -3, give three presses of 5; zero steps send nothing.
    const int button = steps > 0 ? 4 : 5;
    for (int i = 0; i < std::abs(steps); ++i)
    {
        vterm_mouse_move(vterm_, cell.y(), cell.x(), mod);
        vterm_mouse_button(vterm_, button, true, mod);
    }
}
