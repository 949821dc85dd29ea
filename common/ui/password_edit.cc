/*
 * Keeps a line edit's echo mode, input-method hints and optional eye button in step, with the echo
 * mode as the only record of whether the text shows. A click on the button and a call from code
 * both go through setShowPassword(), which updates the button in turn.
 */
#include "common/ui/password_edit.h"

#include "base/gui/gui_application.h"
#include "base/threading/thread_checker.h"

#include <QAction>
#include <QStyle>

PasswordEdit::PasswordEdit(QWidget* parent) : QLineEdit(parent)
{
    setShowPassword(false);
}

PasswordEdit::~PasswordEdit()
{
    // The wiped text must not leave the widget through textChanged.
    const bool blocked = blockSignals(true);
    clear();
    blockSignals(blocked);
    show_password_action_.clear();
}

bool PasswordEdit::isShowPassword() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return echoMode() == QLineEdit::Normal;
}

void PasswordEdit::setShowPassword(bool show)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (show)
    {
        setEchoMode(QLineEdit::Normal);
        setInputMethodHints(Qt::ImhNone);
    }
    else
    {
        setEchoMode(QLineEdit::Password);
        setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase |
                            Qt::ImhNoPredictiveText);
    }

    // stateIcon() reads the echo mode, so the mode must be set before this. setChecked() emits
    // toggled only on a change, so the call back into this method ends after at most one extra
    // pass.
    if (show_password_action_)
    {
        show_password_action_->setIcon(stateIcon());
        show_password_action_->setChecked(show);
    }
}

void PasswordEdit::setShowPasswordButtonVisible(bool visible)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (show_password_action_)
    {
        // Deleting the action takes it off the field and nulls the QPointer, so a later request
        // builds a new button.
        if (!visible)
            delete show_password_action_.data();
        return;
    }
    if (!visible)
        return;

    show_password_action_ = addAction(stateIcon(), QLineEdit::TrailingPosition);
    show_password_action_->setCheckable(true);
    // Set before the connection is made, so the initial state does not call back into
    // setShowPassword().
    show_password_action_->setChecked(isShowPassword());
    connect(show_password_action_.data(), &QAction::toggled, this, &PasswordEdit::setShowPassword);
}

SecureString PasswordEdit::password() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return SecureString(text());
}

void PasswordEdit::setPassword(const SecureString& password)
{
    DCHECK_ON_OBJECT_THREAD(this);
    setText(password.toString());
}

// QLineEdit::clear() is not virtual: this version runs only when called through PasswordEdit.
void PasswordEdit::clear()
{
    DCHECK_ON_OBJECT_THREAD(this);
    const qsizetype length = text().length();
    if (length > 0)
        setText(QString(length, QChar(u'\0')));
    QLineEdit::clear();
}

QIcon PasswordEdit::stateIcon() const
{
    return GuiApplication::inkIcon(isShowPassword() ? QStringLiteral(":/img/hide-password.svg")
                                                    : QStringLiteral(":/img/show-password.svg"));
}
