#ifndef CLIENT_UI_TERMINAL_TERMINAL_SELECTION_H
#define CLIENT_UI_TERMINAL_TERMINAL_SELECTION_H

#include <compare>

// The stretch of a terminal's text the user selected: where it was anchored, where it ends (the
// end's column is not part of it) and whether a drag with the mouse is still moving that end.
// Positions are absolute: the scrollback's lines first (0 the oldest), the screen's rows after,
// so a selection stays on its text while the view scrolls. It knows nothing of the text itself;
// the terminal widget reads the text and decides when a selection ends.
//
// A value of the terminal widget's, on its (the GUI) thread.
class TerminalSelection
{
public:
    struct Position
    {
        int line = 0;
        int column = 0;
        auto operator<=>(const Position&) const = default;
    };

    // Whether anything is selected; a drag that has not yet moved selects nothing.
    bool active() const { return active_; }
    // Whether a drag with the mouse is moving the end.
    bool dragging() const { return dragging_; }

    // The selection in reading order: first() is in it, last() ends it.
    Position first() const;
    Position last() const;
    bool contains(int line, int column) const;

    // Forgets what was selected and starts a drag at |position|.
    void startDrag(const Position& position);
    void dragTo(const Position& position);
    void stopDrag() { dragging_ = false; }

    // Selects from |anchor| up to |end|, a drag or not.
    void select(const Position& anchor, const Position& end);
    void clear();

private:
    bool dragging_ = false;
    bool active_ = false;
    Position anchor_;
    Position end_;
};

#endif  // CLIENT_UI_TERMINAL_TERMINAL_SELECTION_H
