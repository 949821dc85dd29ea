#ifndef CLIENT_UI_TERMINAL_TERMINAL_SCROLLBACK_H
#define CLIENT_UI_TERMINAL_TERMINAL_SCROLLBACK_H

#include <vterm.h>

#include <cstdint>
#include <memory>
#include <vector>

// The lines that scrolled off the top of a terminal's screen, oldest first, at most |max_lines|
// of them. A line keeps the width it had when it was pushed and gives back exactly the cells it
// was given: the code points up to the first 0, and the width, attributes and colours byte for
// byte.
//
// Kept compact because a flood of output pushes every line through here, and whatever it
// touches competes for the cache with the emulator's own screen: a line is one block of 32-bit
// words holding the first code point of each cell up to its last non-empty cell (a byte each
// when they are all below 256), the cells' looks (width, attributes, colours) once per run of
// equal cells, and the rare further code points. The lines live in a ring whose slots keep
// their blocks, so a full scrollback takes a line without allocating.
class TerminalScrollback
{
public:
    explicit TerminalScrollback(int max_lines);

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear();

    // Appends a line of |count| cells; when the scrollback is full, the oldest line goes.
    void push(const VTermScreenCell* cells, int count);
    // Fills |count| cells with the newest line and removes it; columns beyond the line's width
    // become empty cells of width 1 with no attributes and zeroed colours. False when empty.
    bool popNewest(VTermScreenCell* cells, int count);

    // Line 0 is the oldest. The number of cells the line had when it was pushed.
    int width(int line) const;
    // False when the line or the column is outside the scrollback.
    bool cell(int line, int column, VTermScreenCell* cell) const;
    // All width(line) cells of a line into |cells|.
    void cells(int line, std::vector<VTermScreenCell>* cells) const;

private:
    // A line's block: a header, the code points, the runs of looks, the further code points.
    struct Line
    {
        std::unique_ptr<uint32_t[]> words;
        uint32_t capacity = 0;
    };

    class Reader;

    const uint32_t* block(int line) const;

    int max_lines_;
    int first_ = 0;  // The slot of the oldest line.
    int size_ = 0;
    std::vector<Line> slots_;
    // Where push() gathers a line before it knows the size of its block.
    std::unique_ptr<uint32_t[]> scratch_;
    size_t scratch_capacity_ = 0;
};

#endif  // CLIENT_UI_TERMINAL_TERMINAL_SCROLLBACK_H
