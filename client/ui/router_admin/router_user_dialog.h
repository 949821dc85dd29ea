#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_USER_DIALOG_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_USER_DIALOG_H

#include "client/ui/router_admin/user_edit_model.h"
#include "messages/router.pb.h"

#include <QDialog>
#include <QList>

#include <memory>

class DialogButtonBox;
class PasswordEdit;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QWidget;

namespace Ui
{
class RouterUserDialog;
}  // namespace Ui

namespace proto::router
{
class UserList;
class UserResult;
class UserTokenList;
class UserTokenResult;
}  // namespace proto::router

// "User Properties": creates a router user or edits one (name, password, access level, e-mail,
// disabled), resets its two-factor authentication and signs its devices out. The user is loaded
// by the dialog itself and reloaded on every users-changed notice; the operator's edits live in a
// UserEditModel so a reload does not lose them.
//
// GUI thread only; modal, run by the users page.
class RouterUserDialog : public QDialog
{
    Q_OBJECT

public:
    struct Token
    {
        qint64 tokenId = 0;
        qint64 createdAt = 0;
        qint64 lastUsedAt = 0;
        QString address;
    };

    // |user_id| 0 for a new user.
    RouterUserDialog(qint64 user_id, QWidget* parent = nullptr);
    ~RouterUserDialog() override;

    static QString sessionTypeToString(proto::router::SessionType level);
    // "Never" for 0 or less; else local time in the default locale's short format.
    static QString formatTimestamp(qint64 seconds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void onUserListReceived(const proto::router::UserList& list);
    void onTokenListReceived(const proto::router::UserTokenList& list);
    void onUserResultReceived(const proto::router::UserResult& result);
    void onResetOtpClicked();
    void onResetOtpResultReceived(const proto::router::UserResult& result);
    void onRevokeTokenClicked();
    void onRevokeAllTokensClicked();
    void onRevokeResultReceived(const proto::router::UserTokenResult& result);
    void onTokenSelectionChanged();
    void onButtonBoxClicked(QAbstractButton* button);

private:
    void buildForm();
    void fetchUser();
    void updateLoadingState();
    void setAccessLevel(proto::router::SessionType level);
    void setAccountChanged(bool changed);
    void submitWithNameCheck(const RouterUser& user, const QString& name);
    void submitUser(const RouterUser& user);
    void updateTokenTree();
    void revokeTokens(const QList<long long>& ids);
    void warnAndSelect(const QString& text, QLineEdit* field);

    const qint64 userId_;
    UserEditModel model_;
    QList<Token> tokens_;
    qint64 currentTokenId_ = 0;
    bool tokensLoaded_ = false;
    QList<long long> pendingRevoke_;
    bool closing_ = false;

    std::unique_ptr<Ui::RouterUserDialog> ui;
    // Of the form.
    QTabWidget* tab_widget_ = nullptr;
    QWidget* tab_general_ = nullptr;
    QLineEdit* edit_username_ = nullptr;
    PasswordEdit* edit_password_ = nullptr;
    PasswordEdit* edit_password_retry_ = nullptr;
    QComboBox* combo_access_level_ = nullptr;
    QLineEdit* edit_email_ = nullptr;
    QCheckBox* checkbox_disable_ = nullptr;
    QPushButton* button_reset_otp_ = nullptr;
    QWidget* tab_sessions_ = nullptr;
    QTreeWidget* tree_tokens_ = nullptr;
    QPushButton* button_revoke_token_ = nullptr;
    QPushButton* button_revoke_all_tokens_ = nullptr;
    DialogButtonBox* buttonbox_ = nullptr;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_USER_DIALOG_H
