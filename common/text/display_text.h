#ifndef COMMON_TEXT_DISPLAY_TEXT_H
#define COMMON_TEXT_DISPLAY_TEXT_H

#include <QString>

// Lists, trees and combo boxes show stored texts (names, user names, addresses, comments) that a
// file, a peer or a synchronised book may make as long as it likes. A view lays out and measures
// the whole of every text it is given, so a cell of millions of characters holds the window for
// seconds and costs its size many times over in glyphs. What the views show is cut to a length
// far wider than any cell; the stored value stays whole. Lengths are in UTF-16 code units.

// Longer than a row of any screen in any font.
inline constexpr qsizetype kMaxDisplayTextLength = 1000;
// A tool tip may show a comment's several lines, but not a book of them.
inline constexpr qsizetype kMaxToolTipTextLength = 10000;

// |text| when it has at most |max_length| units; otherwise its start with an ellipsis at the end,
// |max_length| units in all, and a surrogate pair that the cut would split left out whole. Reads
// no more of |text| than it keeps. Any thread.
QString cutDisplayText(const QString& text, qsizetype max_length = kMaxDisplayTextLength);

#endif  // COMMON_TEXT_DISPLAY_TEXT_H
