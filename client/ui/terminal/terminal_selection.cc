/*
 * Holds a selection as an anchor and an end in either order, which first() and last() sort for
 * contains(), while a separate flag says whether it counts.
 */
#include "client/ui/terminal/terminal_selection.h"

#include <algorithm>

TerminalSelection::Position TerminalSelection::first() const
{
    return std::min(anchor_, end_);
}

TerminalSelection::Position TerminalSelection::last() const
{
    return std::max(anchor_, end_);
}

bool TerminalSelection::contains(int line, int column) const
{
    if (!active_)
        return false;
    const Position from = first();
    const Position to = last();
    if (line < from.line || line > to.line)
        return false;
    if (line == from.line && column < from.column)
        return false;
    // The end column is exclusive: from column 3 to 7 on one line, columns 3 to 6 are inside.
    if (line == to.line && column >= to.column)
        return false;
    return true;
}

void TerminalSelection::startDrag(const Position& position)
{
    clear();
    anchor_ = position;
    end_ = position;
    dragging_ = true;
}

void TerminalSelection::dragTo(const Position& position)
{
    end_ = position;
    // Dragging back onto the anchor deselects.
    active_ = end_ != anchor_;
}

void TerminalSelection::select(const Position& anchor, const Position& end)
{
    anchor_ = anchor;
    end_ = end;
    active_ = true;
}

void TerminalSelection::clear()
{
    // The positions stay, so first() and last() still return the old ones.
    dragging_ = false;
    active_ = false;
}
