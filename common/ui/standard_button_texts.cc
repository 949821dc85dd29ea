/*
 * Holds the fixed table of standard buttons with their English source texts and hands it out as a
 * read-only view. Nothing is translated here: whoever applies a row must look its text up in the
 * context that the text was marked with.
 */
#include "common/ui/standard_button_texts.h"

#include <QMessageBox>

namespace
{

// One table serves both classes, so the button values must agree. The casts allow two different
// enum types to be compared, and a mismatch in either of the two values checked stops the build.
static_assert(int(QMessageBox::Ok) == int(QDialogButtonBox::Ok) &&
              int(QMessageBox::NoToAll) == int(QDialogButtonBox::NoToAll));

// QT_TRANSLATE_NOOP marks a literal for extraction under its context and leaves the string
// unchanged at run time. Both columns are therefore English and equal within a row, and a new row
// needs both marks, or one context lacks the text.
const StandardButtonText kButtons[] = {
    {QDialogButtonBox::Ok, QT_TRANSLATE_NOOP("MsgBox", "OK"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "OK")},
    {QDialogButtonBox::Cancel, QT_TRANSLATE_NOOP("MsgBox", "Cancel"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "Cancel")},
    {QDialogButtonBox::Yes, QT_TRANSLATE_NOOP("MsgBox", "Yes"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "Yes")},
    {QDialogButtonBox::No, QT_TRANSLATE_NOOP("MsgBox", "No"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "No")},
    {QDialogButtonBox::Apply, QT_TRANSLATE_NOOP("MsgBox", "Apply"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "Apply")},
    {QDialogButtonBox::Close, QT_TRANSLATE_NOOP("MsgBox", "Close"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "Close")},
    {QDialogButtonBox::Save, QT_TRANSLATE_NOOP("MsgBox", "Save"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "Save")},
    {QDialogButtonBox::Discard, QT_TRANSLATE_NOOP("MsgBox", "Discard"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "Discard")},
    {QDialogButtonBox::Reset, QT_TRANSLATE_NOOP("MsgBox", "Reset"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "Reset")},
    {QDialogButtonBox::Help, QT_TRANSLATE_NOOP("MsgBox", "Help"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "Help")},
    {QDialogButtonBox::Abort, QT_TRANSLATE_NOOP("MsgBox", "Abort"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "Abort")},
    {QDialogButtonBox::Retry, QT_TRANSLATE_NOOP("MsgBox", "Retry"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "Retry")},
    {QDialogButtonBox::Ignore, QT_TRANSLATE_NOOP("MsgBox", "Ignore"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "Ignore")},
    {QDialogButtonBox::RestoreDefaults, QT_TRANSLATE_NOOP("MsgBox", "Restore Defaults"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "Restore Defaults")},
    {QDialogButtonBox::SaveAll, QT_TRANSLATE_NOOP("MsgBox", "Save All"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "Save All")},
    {QDialogButtonBox::Open, QT_TRANSLATE_NOOP("MsgBox", "Open"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "Open")},
    {QDialogButtonBox::YesToAll, QT_TRANSLATE_NOOP("MsgBox", "Yes to All"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "Yes to All")},
    {QDialogButtonBox::NoToAll, QT_TRANSLATE_NOOP("MsgBox", "No to All"),
     QT_TRANSLATE_NOOP("DialogButtonBox", "No to All")},
};

}  // namespace

// The view points into a static array, so it stays valid while the program runs and the caller
// frees nothing.
std::span<const StandardButtonText> standardButtonTexts()
{
    return kButtons;
}
