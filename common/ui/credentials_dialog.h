#ifndef COMMON_UI_CREDENTIALS_DIALOG_H
#define COMMON_UI_CREDENTIALS_DIALOG_H

#include "base/crypto/secure_string.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAbstractButton;
class Ui_CredentialsDialog;

// The small modal prompt for a password: entering one that exists, setting a new one with
// confirmation, or changing one (current, new, confirmation). It refuses empty fields and a
// differing confirmation itself, then asks the caller's optional validator, which may refuse
// (showing its own message) and keep the dialog open.
//
// GUI thread only; owned by the caller (on the stack or in an AutoQPointer). The password fields
// wipe their buffers when the dialog goes.
class CredentialsDialog : public QDialog
{
    Q_OBJECT

public:
    enum Type
    {
        ENTER_PASSWORD = 0,
        SET_PASSWORD = 1,
        CHANGE_PASSWORD = 2
    };
    Q_ENUM(Type)

    using Validator = std::function<bool(CredentialsDialog*)>;

    explicit CredentialsDialog(Type type, QWidget* parent = nullptr);
    ~CredentialsDialog() override;

    Type type() const { return type_; }

    // An empty text or path hides the header's description or icon.
    void setHeaderText(const QString& text);
    void setHeaderIcon(const QString& resource_path);
    void setValidator(Validator validator);
    void setShowPasswordButtonVisible(bool visible);

    SecureString password() const;
    // Empty unless the dialog changes a password.
    SecureString currentPassword() const;

    // The built-in checks; each refusal shows a warning and moves the focus to the field named.
    bool defaultValidate();

    // Fixes the height to what the visible rows need, once the event loop runs.
    void fitHeight();

protected:
    void showEvent(QShowEvent* event) override;

private Q_SLOTS:
    void onButtonClicked(QAbstractButton* button);

private:
    void doRefuse(const QString& message, QWidget* focus);

    std::unique_ptr<Ui_CredentialsDialog> ui;
    const Type type_;
    Validator validator_;
    int link_result_ = 0;
};

#endif  // COMMON_UI_CREDENTIALS_DIALOG_H
