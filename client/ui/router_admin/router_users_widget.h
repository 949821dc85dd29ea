#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_USERS_WIDGET_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_USERS_WIDGET_H

#include "client/ui/management/content_widget.h"
#include "client/ui/management/page_model.h"
#include "client/ui/router_admin/router_page_frame.h"

#include <memory>

class PagingBar;
class QLabel;
class QTreeView;
class UserListModel;

namespace Ui
{
class RouterUsersWidget;
}  // namespace Ui

namespace proto::router
{
class UserList;
class UserResult;
}  // namespace proto::router

// The router's user accounts, one page at a time: adding, editing (through RouterUserDialog)
// and deleting them. Lists only in an administrator session.
//
// GUI thread only; made by the management tab.
class RouterUsersWidget : public ContentWidget
{
    Q_OBJECT

public:
    // Like the other list pages: Qt models are int-indexed.
    static constexpr qint64 kMaxTotalCount = 500000;

    explicit RouterUsersWidget(QWidget* parent = nullptr);
    ~RouterUsersWidget() override;

    void showRouter();
    bool hasSelectedUser() const;

    QVariantMap saveState() override;
    void restoreState(const QVariantMap& state) override;
    bool canReload() const override { return true; }
    void reload() override;

public Q_SLOTS:
    void onAddUser();
    void onModifyUser();
    void onDeleteUser();

Q_SIGNALS:
    void sig_currentChanged();
    void sig_contextMenu(const QPoint& global_pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void onUserListReceived(const proto::router::UserList& list);
    void onUserResultReceived(const proto::router::UserResult& result);
    void onUserContextMenu(const QPoint& pos);
    void onHeaderContextMenu(const QPoint& pos);

private:
    void fetchUsers();
    void clearPage();
    void updateCountLabel();

    std::unique_ptr<Ui::RouterUsersWidget> ui;
    QTreeView* tree_users_ = nullptr;      // Of the form.
    QLabel* label_users_count_ = nullptr;  // Of the form.

    UserListModel* model_ = nullptr;  // Child of the page.
    PageModel page_model_;
    PagingBar* paging_bar_ = nullptr;  // Child of the page.
    bool list_error_ = false;
    bool shown_ = false;
    RouterPageFrame::PageCut page_cut_;  // Of the last page reply.
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_USERS_WIDGET_H
