#ifndef CLIENT_UI_TERMINAL_TERMINAL_CELL_H
#define CLIENT_UI_TERMINAL_TERMINAL_CELL_H

#include <QChar>

#include <vterm.h>

#include <cstdint>

// What the terminal's parts read the same way out of a libvterm cell: the second half of a
// double-width character, the mark of a saved user name, the characters that make up a word.
// Stateless; any thread.
class TerminalCell
{
public:
    // libvterm 0.1.4 marks the second half of a double-width character with this code point
    // (and width 1), where later versions leave the cell empty with width 0.
    static constexpr uint32_t kWideContinuation = 0xFFFFFFFF;

    // The emulator's alternative font 9 (SGR 19 … SGR 10) marks the cells that echo the user
    // name of a saved credential. Fonts are not painted, so the person at the screen sees the
    // name as before; what an agent reads or sees of the terminal shows those cells blank. The
    // mark lives in the cells, so it scrolls, wraps and is overwritten with them.
    static constexpr unsigned int kSavedNameFont = 9;
    static constexpr char kSavedNameStart[] = "\x1b[19m";
    static constexpr char kSavedNameEnd[] = "\x1b[10m";

    static bool isSavedName(const VTermScreenCell& cell)
    {
        return cell.attrs.font == kSavedNameFont;
    }

    static bool isContinuation(const VTermScreenCell& cell)
    {
        return cell.width == 0 || cell.chars[0] == kWideContinuation;
    }

    static bool isWordCharacter(uint32_t c)
    {
        switch (c)
        {
            case 0:
            case ' ':
            case '\t':
            case '\n':
            case '\v':
            case '\f':
            case '\r':
            case 0x85:
            case 0xA0:
            case kWideContinuation:
                return false;
            default:
                break;
        }
        return c <= 127 || !QChar::isSpace(static_cast<char32_t>(c));
    }

    TerminalCell() = delete;
};

#endif  // CLIENT_UI_TERMINAL_TERMINAL_CELL_H
