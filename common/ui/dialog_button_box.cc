/*
 * Overwrites the standard buttons' texts from the shared table, before the base class handles the
 * show event and again on a language change.
 */
#include "common/ui/dialog_button_box.h"

#include "base/threading/thread_checker.h"
#include "common/ui/standard_button_texts.h"

#include <QEvent>
#include <QPushButton>

DialogButtonBox::DialogButtonBox(QWidget* parent) : QDialogButtonBox(parent) {}

DialogButtonBox::~DialogButtonBox() = default;

void DialogButtonBox::translateButtons()
{
    DCHECK_ON_OBJECT_THREAD(this);
    for (const StandardButtonText& row : standardButtonTexts())
    {
        // Null for a table row whose button this box does not have; such rows are skipped.
        if (QPushButton* standard = button(row.button))
            standard->setText(tr(row.button_box_text));
    }
}

void DialogButtonBox::showEvent(QShowEvent* event)
{
    translateButtons();
    QDialogButtonBox::showEvent(event);
}

void DialogButtonBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translateButtons();
    QDialogButtonBox::changeEvent(event);
}
