/*
 * Edits one router space: its name and comment, the users with access and, in administrator
 * sessions, its hosts. Replies from the router session fill the edit model, the page models and
 * the host lists, and the widgets are refilled from those, so a list widget never holds state of
 * its own that matters. Access changes wait in the model until Ok sends them with the name and
 * comment, while a host move is sent at once. Moving a host into a space that is not stored yet
 * parks the move, creates the space, swaps in a model for the new id and then runs the move. Once
 * closing_ is set, the reply handlers return without touching the dialog.
 */
#include "client/ui/router_admin/router_workspace_dialog.h"

#include "base/logging.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/settings/user_settings.h"
#include "client/ui/router_admin/page_number_model.h"
#include "client/ui/router_admin/router_name_form.h"
#include "client/ui/router_admin/router_page_frame.h"
#include "common/text/router_error_text.h"
#include "common/ui/msg_box.h"
#include "messages/router_constants.h"
#include "ui_router_workspace_dialog.h"

#include <QEvent>
#include <QIcon>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace
{

// Page indexes count from zero and are multiplied by this to get the request offset, so index 2
// asks for rows from offset 100.
constexpr qint64 kPageSize = 50;

// The largest total a router's reply may claim for one of the dialog's lists, as on the search
// page: 20,000 pages of 50. The router's count only sizes the page pickers; it is not trusted
// beyond what an administrator can page through.
constexpr qint64 kMaxTotalCount = 1000000;

// A negative count becomes 0 and 5,000,000 becomes 1,000,000. The upper bound also keeps page
// indexes small enough for the cast to int in updatePagination().
qint64 boundedTotal(qint64 total_count)
{
    return std::clamp<qint64>(total_count, 0, kMaxTotalCount);
}

// Gives |combo| page numbers made on demand; filled item by item, a claimed total would cost
// one item per page on every reply.
void makePageCombo(QComboBox* combo)
{
    // Held until the function returns, so that swapping the model below emits no index change from
    // the combo.
    const QSignalBlocker blocker(combo);
    // The contents policy measures every item, which is one step per page.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With the policy above the width follows this length instead of the items; updatePagination()
    // fits it again for each page count.
    combo->setMinimumContentsLength(1);
    // Lets the popup measure one row and reuse its size, which matters with up to 20,000 rows.
    if (auto* view = qobject_cast<QListView*>(combo->view()))
        view->setUniformItemSizes(true);
    // updatePagination() casts the combo's model back to this type without a check, so a combo
    // must pass through here before it is given to that method.
    combo->setModel(new PageNumberModel(combo));
}

// One row of a list: the id it stands for (a user's or a host's) and its text.
struct ListEntry
{
    // Stored under Qt::UserRole, where the click handlers read it back and refill() looks for the
    // row that was current.
    QVariant id;
    QString text;
};

// Refills |list| sorted by text, case-sensitive and character by character (so "Zed" comes
// before "alice" and host 100 before host 99), keeping the current row's id current and the
// scroll position where it was. The entries are sorted before they go in: the list widget's own
// sort follows the locale here.
void refill(QListWidget* list, const QIcon& icon, QList<ListEntry> entries)
{
    // Entries with equal text, such as two users of the same name, keep the order they came in, so
    // they do not swap places when the same data is shown again.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ListEntry& a, const ListEntry& b) { return a.text < b.text; });

    // Read before clear(), which deletes the items. It stays invalid when no row is current, and
    // then the search further down is skipped.
    QVariant current_id;
    if (const QListWidgetItem* current = list->currentItem())
        current_id = current->data(Qt::UserRole);
    const int scroll = list->verticalScrollBar()->value();

    list->setUpdatesEnabled(false);
    list->clear();
    for (const ListEntry& entry : entries)
    {
        auto* item = new QListWidgetItem(icon, entry.text);
        item->setData(Qt::UserRole, entry.id);
        // The list takes ownership here and deletes the items on the next clear(), so an item
        // pointer must not be kept across a refill.
        list->addItem(item);
    }

    if (current_id.isValid())
    {
        // If the id is gone, for example because the user was just moved to the other list, no row
        // is made current and updateButtonsState() turns the matching arrow off.
        for (int row = 0; row < list->count(); ++row)
        {
            QListWidgetItem* item = list->item(row);
            if (item->data(Qt::UserRole) == current_id)
            {
                list->setCurrentItem(item);
                break;
            }
        }
    }
    // The scroll range follows the new rows only once they are laid out.
    list->doItemsLayout();
    // The scroll bar limits the value to its new range, so a list that became shorter ends up at
    // its last rows.
    list->verticalScrollBar()->setValue(scroll);
    list->setUpdatesEnabled(true);
}

// A user without a name is shown by id: id 42 with an empty name gives the text "42".
QList<ListEntry> userEntries(const QList<WorkspaceEditModel::User>& users)
{
    QList<ListEntry> entries;
    entries.reserve(users.size());
    for (const WorkspaceEditModel::User& user : users)
    {
        entries.append({QVariant::fromValue(user.id),
                        user.name.isEmpty() ? QString::number(user.id) : user.name});
    }
    return entries;
}

// Host 100 named "pc" is shown as "100 (pc)", and without a name as "100". The id comes first, so
// it also leads the text sort in refill().
QList<ListEntry> hostEntries(const QList<RouterHost>& hosts)
{
    QList<ListEntry> entries;
    entries.reserve(hosts.size());
    for (const RouterHost& host : hosts)
    {
        const QString id = QString::number(host.host_id);
        // Both values go into one arg() call, which replaces the markers in a single pass; a
        // computer name that itself contains "%1" is therefore left as it is.
        entries.append({QVariant::fromValue(host.host_id),
                        host.computer_name.isEmpty()
                            ? id
                            : QStringLiteral("%1 (%2)").arg(id, host.computer_name)});
    }
    return entries;
}

}  // namespace

// A workspace_id of 0 stands for a space that is not stored yet. The widgets, page models, timer
// and connections are set up before the fetches at the end, because a reply taken from the cache
// may run its handler before fetchWorkspaces() returns.
RouterWorkspaceDialog::RouterWorkspaceDialog(qint64 workspace_id, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::RouterWorkspaceDialog>()),
      workspace_id_(workspace_id),
      model_(std::make_unique<WorkspaceEditModel>(workspace_id))
{
    LOG(LS_INFO) << "Ctor";
    ui_->setupUi(this);
    updateArrowIcons();
    // The key is the object name that setupUi() assigns, so this has to come after that call. The
    // destructor stores the geometry under the same key.
    restoreGeometry(UserSettings().dialogGeometry(objectName()));

    RouterNameForm::setLimits(ui_->edit_name, ui_->edit_comment);
    for (PageModel* page : {&users_page_, &hosts_in_page_, &hosts_free_page_})
        page->setPageSize(kPageSize);
    for (QComboBox* combo :
         {ui_->combo_users_page, ui_->combo_hosts_in_page, ui_->combo_hosts_free_page})
        makePageCombo(combo);

    // A single shot with no delay fires when control returns to the event loop, which lets several
    // model changes share one rebuild.
    rebuild_timer_.setSingleShot(true);
    rebuild_timer_.setInterval(0);
    connect(&rebuild_timer_, &QTimer::timeout, this, &RouterWorkspaceDialog::rebuildLists);

    connect(ui_->buttonbox, &QDialogButtonBox::clicked, this,
            &RouterWorkspaceDialog::onButtonBoxClicked);
    connect(ui_->button_add, &QToolButton::clicked, this, &RouterWorkspaceDialog::onAddClicked);
    connect(ui_->button_remove, &QToolButton::clicked, this,
            &RouterWorkspaceDialog::onRemoveClicked);
    connect(ui_->button_host_add, &QToolButton::clicked, this,
            &RouterWorkspaceDialog::onHostAddClicked);
    connect(ui_->button_host_remove, &QToolButton::clicked, this,
            &RouterWorkspaceDialog::onHostRemoveClicked);
    for (QListWidget* list : {ui_->list_available, ui_->list_with_access, ui_->list_hosts_available,
                              ui_->list_hosts_in_workspace})
    {
        // Both signals are needed: the current row can change without the selection changing, and
        // the buttons depend on the current row.
        connect(list, &QListWidget::itemSelectionChanged, this,
                &RouterWorkspaceDialog::updateButtonsState);
        connect(list, &QListWidget::currentItemChanged, this,
                &RouterWorkspaceDialog::updateButtonsState);
    }
    connectPaging(ui_->combo_users_page, ui_->button_users_prev, ui_->button_users_next,
                  &users_page_, &RouterWorkspaceDialog::fetchUsers);
    // Both host pickers use fetchHosts(), so turning a page in one host list also asks for the
    // other list again.
    connectPaging(ui_->combo_hosts_in_page, ui_->button_hosts_in_prev, ui_->button_hosts_in_next,
                  &hosts_in_page_, &RouterWorkspaceDialog::fetchHosts);
    connectPaging(ui_->combo_hosts_free_page, ui_->button_hosts_free_prev,
                  ui_->button_hosts_free_next, &hosts_free_page_,
                  &RouterWorkspaceDialog::fetchHosts);

    RouterController* controller = RouterController::instance();
    // Any status other than ONLINE closes the dialog, and access changes or text not saved by then
    // are dropped.
    connect(controller, &RouterController::sig_statusChanged, this,
            [this](RouterStatus status)
            {
                if (status == RouterStatus::ONLINE)
                    return;
                // Answers still on their way (each "lost_connection") must not show boxes over
                // a dialog that is gone from the screen.
                closing_ = true;
                reject();
            });
    // The page covers at most 50 users. Members whose names the model still lacks are asked for
    // one by one, so a change among the users needs both requests.
    connect(controller, &RouterController::sig_usersChanged, this,
            [this]()
            {
                fetchUsers();
                fetchMemberNames();
            });
    // The notice says that the stored spaces changed, so the list is reloaded instead of being
    // taken from the cache.
    connect(controller, &RouterController::sig_workspacesChanged, this,
            [this]() { fetchWorkspaces(true); });
    connect(controller, &RouterController::sig_hostsChanged, this,
            &RouterWorkspaceDialog::fetchHosts);

    RouterSession* session = RouterController::session();
    if (!session)
    {
        LOG(LS_ERROR) << "No session for router";
        return;
    }
    // Has to be known before the first fetchHosts() call below, which returns at once in other
    // session types; their host tab stays hidden.
    is_admin_ = session->config()->session_type == proto::router::SESSION_TYPE_ADMIN;
    ui_->tab_widget->setTabVisible(ui_->tab_widget->indexOf(ui_->tab_hosts), is_admin_);

    updateLoadingState();
    fetchWorkspaces(false);
    fetchUsers();
    fetchHosts();
}

RouterWorkspaceDialog::~RouterWorkspaceDialog()
{
    LOG(LS_INFO) << "Dtor";
    UserSettings().setDialogGeometry(objectName(), saveGeometry());
}

// After an early reject() QDialog::exec() would show the dialog again and wait, although the reply
// handlers already ignore what arrives.
int RouterWorkspaceDialog::exec()
{
    // The space list may come from the cache while the dialog is being built; when it already
    // closed the dialog, there is nothing to show.
    if (closing_)
        return result();
    return QDialog::exec();
}

//--------------------------------------------------------------------------------------------------
// Loading.

void RouterWorkspaceDialog::fetchWorkspaces(bool reload)
{
    RouterSession* session = RouterController::session();
    if (!session)
        return;
    session->listWorkspaces(
        reload ? RouterSession::CachePolicy::RELOAD : RouterSession::CachePolicy::USE_CACHE, 0,
        {this, [this](const RouterWorkspaceList& list)
         {
             onWorkspaceListReceived(list);
         }});
}

void RouterWorkspaceDialog::fetchUsers()
{
    RouterSession* session = RouterController::session();
    if (!session)
        return;
    // With a page size of 50, page index 1 asks for 50 users from offset 50.
    session->listUsers(users_page_.current_page * users_page_.page_size, users_page_.page_size,
                       {this, [this](const proto::router::UserList& list)
                        {
                            onUserListReceived(list);
                        }});
}

void RouterWorkspaceDialog::fetchMemberNames()
{
    RouterSession* session = RouterController::session();
    if (!session)
        return;
    for (qint64 id : model_->unresolvedMemberIds())
    {
        // One look-up per id at a time: a notice, a grant or a reload while answers are on their
        // way would otherwise ask again for every member not answered yet.
        if (lookups_in_flight_.contains(id))
            continue;
        // Entered before the request goes out and taken out again by applyMemberLookup() whatever
        // the outcome, so a failed look-up can be repeated by a later call.
        lookups_in_flight_.insert(id);
        session->findUser(id, {this, [this, id](const proto::router::UserList& list)
                               {
                                   applyMemberLookup(list, id);
                               }});
    }
}

// Brings the dialog back in step with the router after a refused save or after a space was created
// for a host move. Name and comment follow the rules in onWorkspaceListReceived().
void RouterWorkspaceDialog::refetchLists()
{
    if (!RouterController::session())
        return;
    fetchWorkspaces(true);
    fetchUsers();
    fetchMemberNames();
    fetchHosts();
}

void RouterWorkspaceDialog::onWorkspaceListReceived(const RouterWorkspaceList& list)
{
    if (closing_)
        return;

    if (list.error_code != QLatin1String(proto::router::kErrorOk))
    {
        LOG(LS_ERROR) << "Unable to get the list of the workspaces:" << list.error_code;
        // Until a first list has arrived there is nothing to edit, so the dialog gives up. Later a
        // failed reload is only logged and the data already loaded stays in use.
        if (!model_->isLoaded())
        {
            // Set before the box opens: its event loop can deliver the other replies, and their
            // handlers must already see that the dialog is on its way out.
            closing_ = true;
            warn(tr("Failed to get list of spaces."));
            reject();
        }
        return;
    }

    // Taken before applyWorkspaceList() changes the answer. It is also false for the fresh model
    // made after a space was created for a host move, so both text fields then take the stored
    // values.
    const bool was_loaded = model_->isLoaded();
    QList<WorkspaceEditModel::WorkspaceInfo> spaces;
    spaces.reserve(list.workspaces.size());
    for (const RouterWorkspace& workspace : list.workspaces)
    {
        // Turning the user ids into a set drops duplicates.
        spaces.append({workspace.entry_id, workspace.revision, workspace.name, workspace.comment,
                       QSet<qint64>(workspace.user_ids.cbegin(), workspace.user_ids.cend())});
    }

    // The model gets the whole list and not just the edited space, because validatedName()
    // compares the typed name with the names of the others. A false result is handled as the
    // edited space being gone.
    if (!model_->applyWorkspaceList(spaces))
    {
        LOG(LS_ERROR) << "Edited workspace" << workspace_id_ << "no longer exists";
        closing_ = true;
        warn(tr("The space was deleted from another console."));
        reject();
        return;
    }

    // A new space has no stored text to copy, so a reload leaves its fields alone.
    if (workspace_id_ > 0)
    {
        // A reload keeps what the user typed and follows the router where the user did not.
        if (!was_loaded || !ui_->edit_name->isModified())
            ui_->edit_name->setText(model_->name());
        // Setting the text from code clears the modified mark, so a field the user has not touched
        // keeps following later reloads.
        if (!was_loaded || !ui_->edit_comment->document()->isModified())
            ui_->edit_comment->setPlainText(model_->comment());
    }
    // The reply brings member ids without names; this asks for the ones the model cannot name yet.
    fetchMemberNames();
    updateLoadingState();
}

void RouterWorkspaceDialog::onUserListReceived(const proto::router::UserList& list)
{
    if (closing_)
        return;

    if (list.error_code() != proto::router::kErrorOk)
    {
        LOG(LS_ERROR) << "Unable to get the list of the users:"
                      << QString::fromStdString(list.error_code());
        if (!model_->isLoaded())
        {
            closing_ = true;
            warn(tr("Failed to get list of users."));
            reject();
        }
        return;
    }

    RouterPageFrame::PageCut cut;
    const qsizetype count =
        RouterPageFrame::pageRowCount(list.user_size(), users_page_.page_size, "users", &cut);
    QList<WorkspaceEditModel::User> users;
    users.reserve(count);
    for (int i = 0; i < count; ++i)
        users.append({list.user(i).entry_id(), QString::fromStdString(list.user(i).name())});
    model_->applyUserPage(users);

    // A true result asks again, at the page the model holds now. The rows just applied are still
    // passed on to the lists meanwhile.
    if (users_page_.setTotalCount(boundedTotal(list.total_count())))
        fetchUsers();
    updateLoadingState();
}

void RouterWorkspaceDialog::applyMemberLookup(const proto::router::UserList& list, qint64 id)
{
    // Done before the checks below, so that an error also frees the id for another attempt.
    lookups_in_flight_.remove(id);
    if (closing_)
        return;

    if (list.error_code() != proto::router::kErrorOk)
    {
        LOG(LS_ERROR) << "Unable to look up user" << id << ":"
                      << QString::fromStdString(list.error_code());
        return;
    }
    // An "ok" reply without rows means that no user has this id. The model is told so, unlike
    // after the failed request above, which leaves the member as it was.
    if (list.user_size() > 0)
        model_->applyMemberUser(
            {list.user(0).entry_id(), QString::fromStdString(list.user(0).name())});
    else
        model_->applyMissingUser(id);

    // Before the model is loaded no rebuild is needed here, since updateLoadingState() schedules
    // one when the space list arrives.
    if (model_->isLoaded())
        scheduleRebuild();
}

// Keeps the fields, lists and Ok locked until the model has data. The arrow buttons are only
// switched off here; once loaded, they depend on the current rows, and the rebuild ends in
// updateButtonsState().
void RouterWorkspaceDialog::updateLoadingState()
{
    const bool loaded = model_->isLoaded();
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui_->edit_name, ui_->edit_comment, ui_->list_available, ui_->list_with_access,
             ui_->list_hosts_available, ui_->list_hosts_in_workspace,
             ui_->buttonbox->button(QDialogButtonBox::Ok)})
    {
        widget->setEnabled(loaded);
    }

    if (loaded)
    {
        scheduleRebuild();
        return;
    }
    for (QWidget* button :
         {ui_->button_add, ui_->button_remove, ui_->button_host_add, ui_->button_host_remove})
        button->setEnabled(false);
}

//--------------------------------------------------------------------------------------------------
// The lists.

void RouterWorkspaceDialog::scheduleRebuild()
{
    // A pending rebuild reads the model when it fires, so three look-up answers handled in a row
    // need just one.
    if (!rebuild_timer_.isActive())
        rebuild_timer_.start();
}

void RouterWorkspaceDialog::rebuildLists()
{
    // The click handlers call this directly, and a rebuild still waiting in the timer would only
    // repeat the work.
    rebuild_timer_.stop();
    const QIcon icon(QStringLiteral(":/img/user.svg"));
    refill(ui_->list_with_access, icon, userEntries(model_->memberUsers()));
    refill(ui_->list_available, icon, userEntries(model_->availableUsers()));
    updatePagination(ui_->combo_users_page, ui_->button_users_prev, ui_->button_users_next,
                     users_page_);
    rebuildHostLists();
}

// Kept apart from the user lists because a host reply changes nothing in them, and it may arrive
// before the model is loaded.
void RouterWorkspaceDialog::rebuildHostLists()
{
    const QIcon icon(QStringLiteral(":/img/computer.svg"));
    refill(ui_->list_hosts_in_workspace, icon, hostEntries(hosts_in_));
    refill(ui_->list_hosts_available, icon, hostEntries(hosts_free_));
    updatePagination(ui_->combo_hosts_in_page, ui_->button_hosts_in_prev, ui_->button_hosts_in_next,
                     hosts_in_page_);
    updatePagination(ui_->combo_hosts_free_page, ui_->button_hosts_free_prev,
                     ui_->button_hosts_free_next, hosts_free_page_);
    updateButtonsState();
}

void RouterWorkspaceDialog::updatePagination(QComboBox* combo, QAbstractButton* previous,
                                             QAbstractButton* next, const PageModel& page_model)
{
    const qint64 count = page_model.pageCount();
    {
        // Resizing the model can move the combo's index for a moment. Without the blocker
        // connectPaging()'s handler would take that for the user's choice and fetch another page.
        const QSignalBlocker blocker(combo);
        auto* numbers = static_cast<PageNumberModel*>(combo->model());
        numbers->setPageCount(count);
        PageNumberModel::fitCombo(combo, count);
        combo->setCurrentIndex(static_cast<int>(page_model.current_page));
    }
    // With 3 pages and index 2, previous is on and next is off, since 2 < 2 fails. With no pages
    // the count is signed, so next compares 0 < -1 and is off too.
    combo->setEnabled(count > 1);
    previous->setEnabled(page_model.current_page > 0);
    next->setEnabled(page_model.current_page < count - 1);
}

// The handlers keep |page_model| as a pointer, so it must live as long as the connections do; the
// constructor passes members of the dialog.
void RouterWorkspaceDialog::connectPaging(QComboBox* combo, QAbstractButton* previous,
                                          QAbstractButton* next, PageModel* page_model,
                                          void (RouterWorkspaceDialog::*fetch)())
{
    connect(combo, &QComboBox::currentIndexChanged, this,
            [this, page_model, fetch](int index)
            {
                // The index is -1 when the combo has no current row, and picking the page already
                // shown needs no request.
                if (index < 0 || index == page_model->current_page)
                    return;
                page_model->setCurrentPage(index);
                (this->*fetch)();
            });
    connect(previous, &QAbstractButton::clicked, this,
            [this, page_model, fetch]()
            {
                page_model->setCurrentPage(page_model->current_page - 1);
                (this->*fetch)();
            });
    connect(next, &QAbstractButton::clicked, this,
            [this, page_model, fetch]()
            {
                page_model->setCurrentPage(page_model->current_page + 1);
                (this->*fetch)();
            });
}

void RouterWorkspaceDialog::updateButtonsState()
{
    // The access arrows wait for the model: a host list may arrive before it is loaded.
    const bool loaded = model_->isLoaded();
    ui_->button_add->setEnabled(loaded && ui_->list_available->currentItem() != nullptr);
    ui_->button_remove->setEnabled(loaded && ui_->list_with_access->currentItem() != nullptr);
    ui_->button_host_add->setEnabled(ui_->list_hosts_available->currentItem() != nullptr);
    ui_->button_host_remove->setEnabled(ui_->list_hosts_in_workspace->currentItem() != nullptr);
}

void RouterWorkspaceDialog::updateArrowIcons()
{
    // Layouts are mirrored for right-to-left languages but these images are not, so the arrows
    // swap direction to keep pointing the way the row moves.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QIcon add(rtl ? QStringLiteral(":/img/arrow-green-left.svg")
                        : QStringLiteral(":/img/arrow-green-right.svg"));
    const QIcon remove(rtl ? QStringLiteral(":/img/arrow-red-right.svg")
                           : QStringLiteral(":/img/arrow-red-left.svg"));
    ui_->button_add->setIcon(add);
    ui_->button_host_add->setIcon(add);
    ui_->button_remove->setIcon(remove);
    ui_->button_host_remove->setIcon(remove);
}

void RouterWorkspaceDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        updateArrowIcons();
}

void RouterWorkspaceDialog::onAddClicked()
{
    const QListWidgetItem* item = ui_->list_available->currentItem();
    if (!item)
        return;
    // Changes the model only. The router learns of it with Ok, or when a new space is created for
    // a host move.
    model_->grantUser(item->data(Qt::UserRole).toLongLong());
    fetchMemberNames();
    // Rebuilt at once instead of through the timer, so that the row changes lists with the click.
    rebuildLists();
}

void RouterWorkspaceDialog::onRemoveClicked()
{
    const QListWidgetItem* item = ui_->list_with_access->currentItem();
    if (!item)
        return;
    model_->revokeUser(item->data(Qt::UserRole).toLongLong());
    rebuildLists();
}

//--------------------------------------------------------------------------------------------------
// Saving.

void RouterWorkspaceDialog::warn(const QString& text)
{
    MsgBox::warning(this, text, MsgBox::Ok);
}

// Returns the name to save or an empty string. By then the user has been sent back to the name
// field, so callers simply stop.
QString RouterWorkspaceDialog::validatedName()
{
    const QString name = RouterNameForm::nonEmptyName(
        this, ui_->edit_name, "Empty workspace name", tr("Space name cannot be empty."),
        [this]() { ui_->tab_widget->setCurrentWidget(ui_->tab_general); });
    if (name.isEmpty())
        return QString();
    // Letter case is ignored, so "Office" is refused when another space is called "office".
    for (const QString& other : model_->otherNames())
    {
        if (other.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        LOG(LS_ERROR) << "Workspace name already exists:" << name;
        warn(tr("A space with the specified name already exists."));
        // Ok and the host arrows can be used from another tab, so the tab with the name field
        // comes to the front before the field gets the focus.
        ui_->tab_widget->setCurrentWidget(ui_->tab_general);
        ui_->edit_name->selectAll();
        ui_->edit_name->setFocus();
        return QString();
    }
    return name;
}

void RouterWorkspaceDialog::onButtonBoxClicked(QAbstractButton* button)
{
    if (ui_->buttonbox->standardButton(button) != QDialogButtonBox::Ok)
    {
        LOG(LS_INFO) << "[ACTION] Action rejected";
        reject();
        close();
        return;
    }

    const QString name = validatedName();
    if (name.isEmpty())
        return;

    RouterWorkspace workspace;
    // The revision this edit is based on goes back to the router; a save that collides with a
    // change from another console is answered with kErrorConflict.
    workspace.revision = model_->revision();
    workspace.entry_id = workspace_id_;
    workspace.name = name;
    workspace.comment = ui_->edit_comment->toPlainText();
    workspace.user_ids = model_->accessUserIdsForSave();

    RouterSession* session = RouterController::session();
    if (!session)
    {
        LOG(LS_ERROR) << "No session for router";
        return;
    }

    // The whole dialog stays disabled until the reply, so a second Ok cannot send the same space
    // again. onWorkspaceResultReceived() enables it when the dialog stays open.
    setEnabled(false);
    LOG(LS_INFO) << "[ACTION] Submitting workspace (entry_id:" << workspace.entry_id
                 << ", access entries:" << workspace.user_ids.size() << ")";
    RouterCallback<proto::router::WorkspaceResult> callback{
        this, [this](const proto::router::WorkspaceResult& result)
        {
            onWorkspaceResultReceived(result);
        }};
    if (workspace_id_ <= 0)
        session->addWorkspace(workspace, std::move(callback));
    else
        session->modifyWorkspace(workspace, std::move(callback));
}

// Receives the result of both Ok and the creation started by moveHost(). A parked move together
// with a workspace_id_ of 0 marks the second case.
void RouterWorkspaceDialog::onWorkspaceResultReceived(const proto::router::WorkspaceResult& result)
{
    if (closing_)
        return;

    if (result.error_code() != proto::router::kErrorOk)
    {
        // A move left parked after a failed creation would make a later plain Ok on the new space
        // look like the creation step, and the host would be moved after all.
        clearPendingMove();
        setEnabled(true);
        if (result.error_code() == proto::router::kErrorConflict)
        {
            LOG(LS_ERROR) << "Workspace save rejected: concurrent change";
            // Reloads first: the box below runs its own event loop, in which the fresh lists
            // arrive.
            refetchLists();
            warn(
                tr("The space was changed from another console. The lists are being refreshed - "
                   "check the changes and save again."));
        }
        else
        {
            LOG(LS_ERROR) << "Workspace save failed:"
                          << QString::fromStdString(result.error_code());
            MsgBox::plainWarning(this, routerErrorText(result.error_code()), MsgBox::Ok);
        }
        return;
    }

    // A plain save ends here and closes the dialog; what follows keeps it open to finish the host
    // move.
    if (!pending_move_ || workspace_id_ != 0)
    {
        LOG(LS_INFO) << "[ACTION] Workspace saved";
        accept();
        close();
        return;
    }

    // The space was created for the host move that waits for it.
    if (result.entry_id() < 1)
    {
        // A router that answers "ok" without the new id: the move has nowhere to go. The space
        // exists, so the next Ok is refused by the name check instead of adding it twice.
        LOG(LS_ERROR) << "Workspace created without an id";
        clearPendingMove();
        setEnabled(true);
        refetchLists();
        return;
    }
    // From here on the dialog edits a stored space: Ok modifies instead of adding, and
    // fetchHosts() also asks for the hosts inside. The id has to be set before the model and the
    // requests below use it.
    workspace_id_ = result.entry_id();
    LOG(LS_INFO) << "[ACTION] Workspace created for a host operation (entry_id:" << workspace_id_
                 << ")";
    // The access changes held by the old model were sent with the creation, so they come back with
    // the reload. Look-up answers still on their way reach the new model, because the handlers go
    // through model_.
    model_ = std::make_unique<WorkspaceEditModel>(workspace_id_);
    // The fresh model is empty until the reload below arrives: Ok must not save it meanwhile
    // (a "modify" with revision 0 and no members would wipe the access list just stored).
    updateLoadingState();
    setEnabled(true);
    refetchLists();
    // The host lists requested just above may still show the state before the move;
    // onHostResultReceived() fetches them again afterwards.
    runPendingHostMove();
}

//--------------------------------------------------------------------------------------------------
// Hosts.

void RouterWorkspaceDialog::fetchHosts()
{
    RouterSession* session = RouterController::session();
    if (!session || !is_admin_)
        return;

    // A space that is not stored yet has no hosts, so only the free ones are requested for it.
    if (workspace_id_ > 0)
    {
        proto::router::HostListRequest request;
        request.set_mode(proto::router::HostListRequest::MODE_FILTERED);
        request.set_offset(hosts_in_page_.current_page * hosts_in_page_.page_size);
        request.set_count(hosts_in_page_.page_size);
        request.set_workspace_id(workspace_id_);
        request.set_group_id(-1);
        session->listHosts(RouterSession::CachePolicy::RELOAD, std::move(request),
                           {this, [this](const RouterHostList& list)
                            {
                                onHostListReceived(list);
                            }});
    }

    proto::router::HostListRequest request;
    request.set_mode(proto::router::HostListRequest::MODE_FILTERED);
    request.set_offset(hosts_free_page_.current_page * hosts_free_page_.page_size);
    request.set_count(hosts_free_page_.page_size);
    // Workspace 0 stands for hosts outside of any space, the same value runPendingHostMove() gives
    // to a host that is taken out.
    request.set_workspace_id(0);
    request.set_group_id(0);
    session->listHosts(RouterSession::CachePolicy::RELOAD, std::move(request),
                       {this, [this](const RouterHostList& list)
                        {
                            onHostListReceived(list);
                        }});
}

void RouterWorkspaceDialog::onHostListReceived(const RouterHostList& list)
{
    if (closing_)
        return;
    // A failed host list is only logged. The earlier rows stay, and the rest of the space can
    // still be edited.
    if (list.error_code != QLatin1String(proto::router::kErrorOk))
    {
        LOG(LS_ERROR) << "Unable to get the list of the hosts:" << list.error_code;
        return;
    }

    PageModel* page_model = nullptr;
    // Both requests share this handler, and the workspace id in the reply tells which list it
    // belongs to, so their order of arrival does not matter.
    if (list.workspace_id != 0)
    {
        hosts_in_ = list.hosts;
        page_model = &hosts_in_page_;
    }
    else
    {
        hosts_free_ = list.hosts;
        page_model = &hosts_free_page_;
    }
    // A true result repeats both host requests, even if only one list needs it.
    if (page_model->setTotalCount(boundedTotal(list.total_count)))
        fetchHosts();
    rebuildHostLists();
}

// Searches only the two pages loaded now and returns a copy, since the next reply replaces the
// lists. An id not found gives a default host, which moveHost() tests against kInvalidHostId.
RouterHost RouterWorkspaceDialog::hostById(quint64 host_id) const
{
    for (const QList<RouterHost>* hosts : {&hosts_in_, &hosts_free_})
    {
        for (const RouterHost& host : *hosts)
        {
            if (host.host_id == host_id)
                return host;
        }
    }
    return RouterHost();
}

void RouterWorkspaceDialog::onHostAddClicked()
{
    const QListWidgetItem* item = ui_->list_hosts_available->currentItem();
    if (!item)
        return;
    moveHost(hostById(item->data(Qt::UserRole).toULongLong()), MoveTarget::INTO_WORKSPACE);
}

void RouterWorkspaceDialog::onHostRemoveClicked()
{
    const QListWidgetItem* item = ui_->list_hosts_in_workspace->currentItem();
    if (!item)
        return;
    // Read before the question: a host reply arriving while the box is open refills the list and
    // deletes |item|. The host itself is looked up after the answer, in the lists as they are
    // then.
    const quint64 host_id = item->data(Qt::UserRole).toULongLong();
    // Only an explicit Yes moves the host: a box closed any other way decides nothing.
    if (MsgBox::question(this, tr("Are you sure you want to remove the host from the space?"),
                         MsgBox::Yes | MsgBox::No) != MsgBox::Yes)
    {
        LOG(LS_INFO) << "Action is rejected by user";
        return;
    }
    moveHost(hostById(host_id), MoveTarget::OUT_OF_WORKSPACE);
}

// Parks the move first, so that both ways lead to runPendingHostMove(): directly for a stored
// space, or after the creation reply for a new one.
void RouterWorkspaceDialog::moveHost(const RouterHost& host, MoveTarget target)
{
    RouterSession* session = RouterController::session();
    if (!session || host.host_id == kInvalidHostId)
    {
        LOG(LS_ERROR) << "Nothing to move";
        return;
    }

    pending_host_ = host;
    pending_target_ = target;
    pending_move_ = true;
    if (workspace_id_ != 0)
    {
        runPendingHostMove();
        return;
    }

    // A space that is not stored yet is created first, with what the dialog holds so far.
    const QString name = validatedName();
    // Without a valid name the space cannot be created, so the move is dropped and the user has to
    // start it again.
    if (name.isEmpty())
    {
        clearPendingMove();
        return;
    }
    RouterWorkspace workspace;
    workspace.name = name;
    workspace.comment = ui_->edit_comment->toPlainText();
    workspace.user_ids = model_->accessUserIdsForSave();

    setEnabled(false);
    LOG(LS_INFO) << "[ACTION] Creating workspace for a host operation";
    session->addWorkspace(workspace, {this, [this](const proto::router::WorkspaceResult& result)
                                      {
                                          onWorkspaceResultReceived(result);
                                      }});
}

void RouterWorkspaceDialog::runPendingHostMove()
{
    RouterSession* session = RouterController::session();
    if (!session || !pending_move_)
        return;

    // Copied first because clearPendingMove() below resets the parked host.
    RouterHost host = pending_host_;
    // In space 7, adding a host sends 7 and removing one sends 0. The group becomes 0 both ways,
    // which matches the workspace 0, group 0 request for free hosts.
    host.workspace_id = pending_target_ == MoveTarget::INTO_WORKSPACE ? workspace_id_ : 0;
    host.group_id = 0;
    clearPendingMove();

    // Only the host tab is locked, which prevents a second move while this one is under way; name
    // and access can still be edited.
    ui_->tab_hosts->setEnabled(false);
    LOG(LS_INFO) << "[ACTION] Moving host" << host.host_id << "to workspace" << host.workspace_id;
    session->editHost(host, {this, [this](const proto::router::HostResult& result)
                             {
                                 onHostResultReceived(result);
                             }});
}

void RouterWorkspaceDialog::clearPendingMove()
{
    pending_host_ = RouterHost();
    pending_target_ = MoveTarget::NONE;
    pending_move_ = false;
}

void RouterWorkspaceDialog::onHostResultReceived(const proto::router::HostResult& result)
{
    if (closing_)
        return;
    ui_->tab_hosts->setEnabled(true);
    if (result.error_code() != proto::router::kErrorOk)
    {
        LOG(LS_ERROR) << "Host move failed:" << QString::fromStdString(result.error_code());
        MsgBox::plainWarning(this, routerErrorText(result.error_code()), MsgBox::Ok);
    }
    // Also done after a failure, as the lists may be out of date. On success this is what moves
    // the row, since the lists are not changed locally.
    fetchHosts();
}
