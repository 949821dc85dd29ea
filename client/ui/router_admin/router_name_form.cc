/*
 * Limits what can be typed into a dialog's name and comment fields, and reads the name back,
 * warning the user and returning an empty string when only white space was entered.
 */
#include "client/ui/router_admin/router_name_form.h"

#include "base/logging.h"
#include "common/ui/msg_box.h"
#include "common/ui/plain_text_edit.h"

#include <QLineEdit>
#include <QPointer>

// static
void RouterNameForm::setLimits(QLineEdit* name, PlainTextEdit* comment)
{
    name->setMaxLength(kMaxNameLength);
    comment->setMaxLength(kMaxCommentLength);
}

// static
QString RouterNameForm::nonEmptyName(QWidget* dialog, QLineEdit* name, const char* log_text,
                                     const QString& warning,
                                     const std::function<void()>& show_field)
{
    const QString text = name->text().trimmed();
    if (!text.isEmpty())
        return text;

    LOG(LS_ERROR) << log_text;
    // The dialog may be destroyed while the warning is up, and |name| with it, so neither is used
    // after that.
    const QPointer<QWidget> alive(dialog);
    MsgBox::warning(dialog, warning, MsgBox::Ok);
    if (!alive)
        return QString();
    if (show_field)
        show_field();
    name->setFocus();
    return QString();
}
