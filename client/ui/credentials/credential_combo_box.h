#ifndef CLIENT_UI_CREDENTIALS_CREDENTIAL_COMBO_BOX_H
#define CLIENT_UI_CREDENTIALS_CREDENTIAL_COMBO_BOX_H

#include "client/config/credential_config.h"

#include <QComboBox>
#include <QList>

// Lists the vault entries of one credential type by name and lets its owner pick one by id. It
// reads nothing until its owner first reloads it; from then on it follows the changes that
// synchronisation makes to the vault, keeping the current entry when it is still there.
//
// GUI thread only; owned by its Qt parent.
class CredentialComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CredentialComboBox(QWidget* parent = nullptr);
    ~CredentialComboBox() override;

    // Both take effect at the next reload.
    void setCredentialType(CredentialConfig::Type type);
    void setUnreadableShown(bool shown);

    qint64 currentCredentialId() const;
    // No item is current when no item has |id|.
    void setCurrentCredentialId(qint64 id);
    // The listed entry of the current item, or null; valid until the next reload or clear.
    const CredentialConfig* currentCredential() const;
    // Empties the box and stops following the vault until the next reload.
    void clearCredentials();

public Q_SLOTS:
    // False when the list could not be read; the box then stays as it was.
    bool onReload();
    void onCredentialsChanged();

Q_SIGNALS:
    void sig_reloaded();

private:
    CredentialConfig::Type credential_type_ = CredentialConfig::Type::ACCESS;
    bool unreadable_shown_ = false;
    bool loaded_ = false;
    QList<CredentialConfig> credentials_;

    Q_DISABLE_COPY(CredentialComboBox)
};

#endif  // CLIENT_UI_CREDENTIALS_CREDENTIAL_COMBO_BOX_H
