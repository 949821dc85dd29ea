#ifndef COMMON_UI_PASSWORD_EDIT_H
#define COMMON_UI_PASSWORD_EDIT_H

#include "base/crypto/secure_string.h"

#include <QLineEdit>
#include <QPointer>

class QAction;

// The single-line field for every password and secret the user types. It hides its text by
// default, can show an eye button that shows and hides it, hands the text out only as a
// SecureString, and overwrites its buffer before it is cleared or destroyed.
//
// GUI thread only; owned by its Qt parent.
class PasswordEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit PasswordEdit(QWidget* parent = nullptr);
    ~PasswordEdit() override;

    bool isShowPassword() const;
    void setShowPassword(bool show);
    void setShowPasswordButtonVisible(bool visible);

    SecureString password() const;
    void setPassword(const SecureString& password);

public Q_SLOTS:
    // Overwrites the text with U+0000 characters, then empties the field.
    void clear();

private:
    QIcon stateIcon() const;

    // Null until the eye button is asked for; owned by the field.
    QPointer<QAction> show_password_action_;
};

#endif  // COMMON_UI_PASSWORD_EDIT_H
