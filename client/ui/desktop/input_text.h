#ifndef CLIENT_UI_DESKTOP_INPUT_TEXT_H
#define CLIENT_UI_DESKTOP_INPUT_TEXT_H

#include <QString>

// The most UTF-16 code units of text one text event may carry.
inline constexpr qsizetype kMaxInputTextLength = 128;

// |text| cut to kMaxInputTextLength code units, one less when the cut would split a surrogate
// pair; the rest is dropped.
QString cutInputText(const QString& text);

#endif  // CLIENT_UI_DESKTOP_INPUT_TEXT_H
