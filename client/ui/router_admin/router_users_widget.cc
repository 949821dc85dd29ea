#include "client/ui/router_admin/router_users_widget.h"

#include "base/logging.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/ui/router_admin/paging_bar.h"
#include "client/ui/router_admin/router_page_frame.h"
#include "client/ui/router_admin/router_user_dialog.h"
#include "client/ui/router_admin/user_list_model.h"
#include "common/text/router_error_text.h"
#include "common/ui/msg_box.h"
#include "messages/router_admin.pb.h"
#include "messages/router_constants.h"
#include "ui_router_users_widget.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QTreeView>

namespace
{

constexpr int kNameColumnWidth = 130;
constexpr int kDefaultPageSizeIndex = 1;  // "50"
constexpr qint64 kBuiltInUserId = 1;

}  // namespace

RouterUsersWidget::RouterUsersWidget(QWidget* parent) : ContentWidget(ROUTER_USERS, parent)
{
    LOG(LS_INFO) << "Ctor";
    ui = std::make_unique<Ui::RouterUsersWidget>();
    ui->setupUi(this);
    tree_users_ = ui->tree_users;
    label_users_count_ = ui->label_users_count;

    // Rows stay in the router's order until the user picks a column: a sorting view sorts by
    // its header's indicator as soon as it gets a model, and that starts on the first column.
    tree_users_->header()->setSortIndicator(-1, Qt::AscendingOrder);
    model_ = new UserListModel(this);
    tree_users_->setModel(model_);
    tree_users_->setSortingEnabled(true);
    connect(tree_users_, &QWidget::customContextMenuRequested, this,
            &RouterUsersWidget::onUserContextMenu);
    QHeaderView* header = tree_users_->header();
    header->resizeSection(UserListModel::COLUMN_NAME, kNameColumnWidth);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this,
            &RouterUsersWidget::onHeaderContextMenu);
    connect(tree_users_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RouterUsersWidget::sig_currentChanged);
    connect(tree_users_, &QAbstractItemView::activated, this, &RouterUsersWidget::onModifyUser);

    paging_bar_ = new PagingBar({ui->button_users_prev, ui->combo_users_page, ui->button_users_next,
                                 ui->combo_users_page_size},
                                &page_model_, kDefaultPageSizeIndex, kMaxTotalCount, this);
    connect(paging_bar_, &PagingBar::sig_fetch, this, &RouterUsersWidget::fetchUsers);
    paging_bar_->update();

    tree_users_->installEventFilter(this);

    if (RouterController* controller = RouterController::instance())
    {
        connect(controller, &RouterController::sig_usersChanged, this,
                [this]
                {
                    if (shown_)
                        fetchUsers();
                });
        connect(controller, &RouterController::sig_statusChanged, this,
                [this](RouterStatus status)
                {
                    if (status != RouterStatus::ONLINE)
                        clearPage();
                });
    }
    updateCountLabel();
}

RouterUsersWidget::~RouterUsersWidget()
{
    LOG(LS_INFO) << "Dtor";
}

void RouterUsersWidget::showRouter()
{
    shown_ = true;
    clearPage();
    fetchUsers();
}

bool RouterUsersWidget::hasSelectedUser() const
{
    return model_->userAt(tree_users_->currentIndex().row()) != nullptr;
}

QVariantMap RouterUsersWidget::saveState()
{
    return RouterPageFrame::saveColumns(tree_users_->header());
}

void RouterUsersWidget::restoreState(const QVariantMap& state)
{
    RouterPageFrame::restoreColumns(tree_users_->header(), state);
}

void RouterUsersWidget::reload()
{
    fetchUsers();
}

void RouterUsersWidget::clearPage()
{
    model_->clear();
    page_model_.clear();
    paging_bar_->update();
    updateCountLabel();
}

void RouterUsersWidget::fetchUsers()
{
    RouterSession* session = RouterPageFrame::session(true);
    if (!session)
        return;
    RouterCallback<proto::router::UserList> callback;
    callback.owner = this;
    callback.handler = [this](const proto::router::UserList& list)
    {
        onUserListReceived(list);
    };
    session->listUsers(page_model_.page_size * page_model_.current_page, page_model_.page_size,
                       std::move(callback));
}

void RouterUsersWidget::onUserListReceived(const proto::router::UserList& list)
{
    if (list.error_code() != proto::router::kErrorOk)
    {
        LOG(LS_ERROR) << "Unable to get the list of the users:"
                      << QString::fromStdString(list.error_code());
        if (list.error_code() == proto::router::kErrorLostConnection)
            return;
        if (model_->rowCount() == 0 && !list_error_)
        {
            list_error_ = true;
            MsgBox::warning(this, tr("Failed to get list of users."), MsgBox::Ok);
        }
        return;
    }

    list_error_ = false;
    const RouterUser* current = model_->userAt(tree_users_->currentIndex().row());
    const qint64 current_id = current ? current->entry_id : 0;
    model_->setUsers(list, RouterPageFrame::pageRowCount(list.user_size(), page_model_.page_size,
                                                         "users", &page_cut_));
    const int row = model_->rowOf(current_id);
    if (current_id != 0 && row >= 0)
        tree_users_->setCurrentIndex(model_->index(row, UserListModel::COLUMN_NAME));

    if (paging_bar_->applyTotalCount(list.total_count()))
        fetchUsers();
    Q_EMIT sig_currentChanged();
    updateCountLabel();
}

void RouterUsersWidget::updateCountLabel()
{
    label_users_count_->setText(page_cut_.appendTo(tr("%n user(s)", nullptr, model_->rowCount())));
}

void RouterUsersWidget::onAddUser()
{
    QPointer<RouterUserDialog> dialog = new RouterUserDialog(0, this);
    const int result = dialog->exec();
    delete dialog;
    if (result == QDialog::Accepted)
        fetchUsers();
}

void RouterUsersWidget::onModifyUser()
{
    const RouterUser* user = model_->userAt(tree_users_->currentIndex().row());
    if (!user)
    {
        LOG(LS_INFO) << "No selected user";
        return;
    }
    QPointer<RouterUserDialog> dialog = new RouterUserDialog(user->entry_id, this);
    const int result = dialog->exec();
    delete dialog;
    if (result == QDialog::Accepted)
        fetchUsers();
}

void RouterUsersWidget::onDeleteUser()
{
    const RouterUser* user = model_->userAt(tree_users_->currentIndex().row());
    if (!user)
    {
        LOG(LS_INFO) << "No selected user";
        return;
    }
    const qint64 entry_id = user->entry_id;
    if (entry_id == kBuiltInUserId)
    {
        LOG(LS_INFO) << "Unable to delete built-in user";
        MsgBox::warning(this, tr("You cannot delete a built-in user."), MsgBox::Ok);
        return;
    }

    // The name is the router's text: shown literally, never as markup.
    if (MsgBox::question(this, tr("Are you sure you want to delete user \"%1\"?").arg(user->name),
                         MsgBox::Yes | MsgBox::No) != MsgBox::Yes)
    {
        LOG(LS_INFO) << "[ACTION] Delete user rejected by user";
        return;
    }

    RouterSession* session = RouterController::session();
    if (!session)
        return;
    LOG(LS_INFO) << "[ACTION] Delete user accepted by user";
    RouterCallback<proto::router::UserResult> callback;
    callback.owner = this;
    callback.handler = [this](const proto::router::UserResult& result)
    {
        onUserResultReceived(result);
    };
    session->deleteUser(entry_id, std::move(callback));
}

void RouterUsersWidget::onUserResultReceived(const proto::router::UserResult& result)
{
    if (result.error_code() != proto::router::kErrorOk)
        MsgBox::plainWarning(this, routerErrorText(result.error_code()), MsgBox::Ok);
    fetchUsers();
}

bool RouterUsersWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tree_users_ && event->type() == QEvent::KeyPress)
    {
        switch (static_cast<QKeyEvent*>(event)->key())
        {
            case Qt::Key_Delete:
                onDeleteUser();
                return true;
            case Qt::Key_F2:
                onModifyUser();
                return true;
            case Qt::Key_Insert:
                onAddUser();
                return true;
            default:
                break;
        }
    }
    return ContentWidget::eventFilter(watched, event);
}

void RouterUsersWidget::onUserContextMenu(const QPoint& pos)
{
    const QModelIndex index = tree_users_->indexAt(pos);
    if (index.isValid())
        tree_users_->setCurrentIndex(index);
    else
        tree_users_->setCurrentIndex(QModelIndex());
    Q_EMIT sig_contextMenu(tree_users_->viewport()->mapToGlobal(pos));
}

void RouterUsersWidget::onHeaderContextMenu(const QPoint& pos)
{
    execColumnMenu(tree_users_->header(), pos);
}
