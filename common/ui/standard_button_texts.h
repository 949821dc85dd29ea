#ifndef COMMON_UI_STANDARD_BUTTON_TEXTS_H
#define COMMON_UI_STANDARD_BUTTON_TEXTS_H

#include <QDialogButtonBox>

#include <span>

// The standard buttons whose texts the client translates itself, so that a button reads the
// same whatever Qt's own translation of it says. QMessageBox and QDialogButtonBox share the
// values of their standard buttons. Each text is marked once per context that translates it.
struct StandardButtonText
{
    QDialogButtonBox::StandardButton button;
    const char* msg_box_text;     // context "MsgBox"
    const char* button_box_text;  // context "DialogButtonBox"
};

// The 18 rows, in the order they are applied.
std::span<const StandardButtonText> standardButtonTexts();

#endif  // COMMON_UI_STANDARD_BUTTON_TEXTS_H
