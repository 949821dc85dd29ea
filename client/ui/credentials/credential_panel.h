#ifndef CLIENT_UI_CREDENTIALS_CREDENTIAL_PANEL_H
#define CLIENT_UI_CREDENTIALS_CREDENTIAL_PANEL_H

#include "base/crypto/secure_string.h"

#include <QWidget>

class CredentialComboBox;
class QLabel;
class QToolButton;

// A small floating panel that a session window lays over the lower middle of its area to offer
// the operating-system credentials stored in the vault for a sign-in on the remote side. It
// sends nothing itself: the chosen entry goes to the session window through
// sig_credentialSelected. The vault is read only while the panel is shown.
//
// GUI thread only; a child of the session window's widget, which it follows on resizes.
class CredentialPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CredentialPanel(QWidget* parent);
    ~CredentialPanel() override;

    // Fills and shows the panel with |credential_id| preselected (0 or an unknown id selects
    // nothing) and |text| as the reason line; stays hidden when the vault offers nothing.
    void popup(qint64 credential_id, const QString& text);
    // False when no entry is selected; the panel then stays as it is.
    bool signIn();

public Q_SLOTS:
    void onDismiss();
    void onSignIn();
    void onCurrentCredentialChanged();

Q_SIGNALS:
    void sig_credentialSelected(qint64 credential_id, const QString& user_name,
                                const SecureString& password);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void onReloaded();
    void updatePosition();

    QLabel* message_label_;               // owned by this widget
    CredentialComboBox* credential_box_;  // owned by this widget
    QToolButton* sign_in_button_;         // owned by this widget
    QToolButton* close_button_;           // owned by this widget

    Q_DISABLE_COPY(CredentialPanel)
};

#endif  // CLIENT_UI_CREDENTIALS_CREDENTIAL_PANEL_H
