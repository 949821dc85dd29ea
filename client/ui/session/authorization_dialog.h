#ifndef CLIENT_UI_SESSION_AUTHORIZATION_DIALOG_H
#define CLIENT_UI_SESSION_AUTHORIZATION_DIALOG_H

#include "base/crypto/secure_string.h"

#include <QDialog>

#include <memory>

struct CredentialConfig;
class QAbstractButton;
class Ui_AuthorizationDialog;

// The sign-in to one host: a user name and password, a one-time password (hosts reached by ID),
// or a saved entry of the vault, with the offer to save what was entered. The mode shown is
// always one that is offered; the user's last choice of the one-time password is remembered in
// the user settings.
//
// GUI thread only; made as a child of the session window, run with exec and deleted by it.
class AuthorizationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AuthorizationDialog(QWidget* parent);
    ~AuthorizationDialog() override;

    void setOneTimePasswordEnabled(bool enabled);
    void setOneTimePasswordOnly(bool only);
    void setSaveCredentialsVisible(bool visible);
    // A non-empty name also selects the user name and password mode.
    void setUserName(const QString& user_name);
    void setPassword(const SecureString& password);

    bool isOneTimePasswordOffered() const;
    bool usesOneTimePassword() const;
    bool hasSavedCredentials() const;
    bool usesSavedCredentials() const;
    bool isSaveCredentialsOffered() const;
    bool isSaveCredentialsChecked() const;
    // The chosen vault entry, or null.
    const CredentialConfig* selectedCredential() const;
    qint64 credentialId() const;
    // Empty for a one-time password. Spaces are kept: they may be part of a name.
    QString userName() const;
    SecureString password() const;

protected:
    void showEvent(QShowEvent* event) override;

private Q_SLOTS:
    void onModeToggled(bool checked);
    void onModeClicked(bool checked);
    void onButtonBoxClicked(QAbstractButton* button);

private:
    void updateModes();
    void fitSize();
    void warn(const char* log_text, const QString& text);

    std::unique_ptr<Ui_AuthorizationDialog> ui_;
    bool one_time_password_enabled_ = false;
    bool one_time_password_only_ = false;
    bool one_time_password_checked_ = false;
    bool save_credentials_visible_ = false;

    Q_DISABLE_COPY(AuthorizationDialog)
};

#endif  // CLIENT_UI_SESSION_AUTHORIZATION_DIALOG_H
