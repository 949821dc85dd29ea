#ifndef CLIENT_UI_CREDENTIALS_CREDENTIAL_DIALOG_H
#define CLIENT_UI_CREDENTIALS_CREDENTIAL_DIALOG_H

#include <QDialog>

#include <memory>

class QAbstractButton;
class Ui_CredentialDialog;

// Adds one entry to the credentials vault or edits one: type, display name, user name and
// password. It checks the user name by the rule of the type, stores the entry and asks for a
// record exchange after each successful save. The type of a stored entry never changes.
//
// GUI thread only; made on demand, run with exec() and deleted by the caller.
class CredentialDialog : public QDialog
{
    Q_OBJECT

public:
    // -1 adds a new entry; any other id edits that entry.
    CredentialDialog(qint64 credential_id, QWidget* parent);
    ~CredentialDialog() override;

    // After an accepted add, the id of the new entry.
    qint64 credentialId() const { return credential_id_; }

    bool hasHeightForWidth() const override { return false; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    void onCredentialsChanged();
    void onButtonBoxClicked(QAbstractButton* button);
    void onTypeChanged();
    void onLoadData();

private:
    void fitHeight();

    std::unique_ptr<Ui_CredentialDialog> ui_;
    qint64 credential_id_;
    qint64 modify_time_ = 0;

    Q_DISABLE_COPY(CredentialDialog)
};

#endif  // CLIENT_UI_CREDENTIALS_CREDENTIAL_DIALOG_H
