#include "client/ui/management/management_tab.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "base/peer/host_id.h"
#include "base/threading/thread_checker.h"
#include "client/config/host_config.h"
#include "client/config/local_host_config.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/local_host_store.h"
#include "client/ui/management/backup_commands.h"
#include "client/ui/management/host_connect_check.h"
#include "client/ui/management/local_group_widget.h"
#include "client/ui/management/local_host_dialog.h"
#include "client/ui/management/search_widget.h"
#include "client/ui/management/sidebar.h"
#include "client/ui/progress_runner.h"
#include "client/ui/router_admin/router_access_log_widget.h"
#include "client/ui/router_admin/router_clients_widget.h"
#include "client/ui/router_admin/router_group_widget.h"
#include "client/ui/router_admin/router_host_dialog.h"
#include "client/ui/router_admin/router_hosts_widget.h"
#include "client/ui/router_admin/router_relays_widget.h"
#include "client/ui/router_admin/router_status_widget.h"
#include "client/ui/router_admin/router_temp_hosts_widget.h"
#include "client/ui/router_admin/router_users_widget.h"
#include "common/ui/msg_box.h"
#include "ui_management_tab.h"

#include <QActionGroup>
#include <QLocale>
#include <QMenu>
#include <QTimer>

// Construction, state, navigation, connecting and the local address-book commands. The router
// commands are in management_tab_router.cc, the context menus in management_tab_menus.cc.

using Rules = ManagementActionRules;
using Nav = ManagementNavigation;

namespace
{

const char kMenuOnlyProperty[] = "fyrelMenuOnly";

// Rows a slice takes off the page after a delete: a block each, far below a pass's worth.
constexpr qsizetype kRowsRemovedAtOnce = 4096;

// A router host's search row as a session target; the row carries the host ID as the text of its
// address.
HostConfig searchRowConfig(const SearchResultModel::Row& row)
{
    return HostConfig::forRouterHost(stringToHostId(row.local_host.address), row.local_host.name);
}

}  // namespace

ManagementTab::ManagementTab(QWidget* parent)
    : Tab(TYPE_MANAGEMENT, QStringLiteral("hosts"), parent)
{
    LOG(LS_INFO) << "Ctor";

    if (!Database::instance().isValid())
        LOG(LS_ERROR) << "Failed to open or create book database";

    router_controller_ = new RouterController(this);

    ui = std::make_unique<Ui::ManagementTab>();
    ui->setupUi(this);

    actions_ = {ui->action_add_group,
                ui->action_delete_group,
                ui->action_edit_group,
                ui->action_change_router_password,
                ui->action_clear_router_events,
                ui->action_add_host,
                ui->action_delete_host,
                ui->action_edit_host,
                ui->action_copy_host,
                ui->action_desktop,
                ui->action_file_transfer,
                ui->action_chat,
                ui->action_system_info,
                ui->action_desktop_connect,
                ui->action_file_transfer_connect,
                ui->action_chat_connect,
                ui->action_system_info_connect,
                ui->action_terminal,
                ui->action_terminal_connect,
                ui->action_add_workspace,
                ui->action_edit_workspace,
                ui->action_delete_workspace,
                ui->action_add_user,
                ui->action_edit_user,
                ui->action_delete_user,
                ui->action_disconnect,
                ui->action_host_remove,
                ui->action_host_check_updates,
                ui->action_host_telemetry,
                ui->action_host_approve,
                ui->action_save,
                ui->action_reload,
                ui->action_export_book,
                ui->action_import_book,
                ui->action_online_check};

    session_type_group_ = new QActionGroup(this);
    for (QAction* action : {ui->action_desktop, ui->action_terminal, ui->action_file_transfer,
                            ui->action_chat, ui->action_system_info})
        session_type_group_->addAction(action);

    connect_group_ = new QActionGroup(this);
    for (QAction* action :
         {ui->action_desktop_connect, ui->action_terminal_connect, ui->action_file_transfer_connect,
          ui->action_chat_connect, ui->action_system_info_connect})
        connect_group_->addAction(action);

    {
        UserSettings settings;
        switch (settings.sessionType())
        {
            case proto::peer::SESSION_TYPE_DESKTOP:
                ui->action_desktop->setChecked(true);
                break;
            case proto::peer::SESSION_TYPE_FILE_TRANSFER:
                ui->action_file_transfer->setChecked(true);
                break;
            case proto::peer::SESSION_TYPE_SYSTEM_INFO:
                ui->action_system_info->setChecked(true);
                break;
            case proto::peer::SESSION_TYPE_CHAT:
                ui->action_chat->setChecked(true);
                break;
            case proto::peer::SESSION_TYPE_TERMINAL:
                ui->action_terminal->setChecked(true);
                break;
            default:
                break;
        }
        ui->action_online_check->setChecked(settings.isOnlineCheckEnabled());
    }

    for (QAction* action :
         {ui->action_export_book, ui->action_import_book, ui->action_online_check})
        action->setProperty(kMenuOnlyProperty, true);

    // The router pages and the search page join the table when they are built.
    local_group_widget_ = new LocalGroupWidget(this);
    pages_[Nav::PAGE_LOCAL_GROUP] = local_group_widget_;
    search_widget_ = new SearchWidget(this);
    pages_[Nav::PAGE_SEARCH] = search_widget_;
    router_group_widget_ = new RouterGroupWidget(this);
    pages_[Nav::PAGE_ROUTER_GROUP] = router_group_widget_;
    router_hosts_widget_ = new RouterHostsWidget(this);
    pages_[Nav::PAGE_ROUTER_HOSTS] = router_hosts_widget_;
    pages_[Nav::PAGE_ROUTER_TEMP_HOSTS] = new RouterTempHostsWidget(false, this);
    pages_[Nav::PAGE_ROUTER_QS_HOSTS] = new RouterTempHostsWidget(true, this);
    pages_[Nav::PAGE_ROUTER_CLIENTS] = new RouterClientsWidget(this);
    pages_[Nav::PAGE_ROUTER_ACCESS_LOG] = new RouterAccessLogWidget(this);
    pages_[Nav::PAGE_ROUTER_RELAYS] = new RouterRelaysWidget(this);
    router_users_widget_ = new RouterUsersWidget(this);
    pages_[Nav::PAGE_ROUTER_USERS] = router_users_widget_;
    router_status_widget_ = new RouterStatusWidget(this);
    pages_[Nav::PAGE_ROUTER_STATUS] = router_status_widget_;
    for (ContentWidget* page : pages_)
    {
        if (page)
            ui->content_stack->addWidget(page);
    }

    Sidebar* sidebar = ui->sidebar;
    sidebar->setLocalHostMimeType(local_group_widget_->mimeType());
    // One type for every drag of router hosts in the tab: the group page's.
    sidebar->setRouterHostMimeType(router_group_widget_->mimeType());
    router_hosts_widget_->setMimeType(router_group_widget_->mimeType());

    connect(router_controller_, &RouterController::sig_statusChanged, this,
            &ManagementTab::updateActionsState);
    connect(sidebar, &Sidebar::sig_switchContent, this, &ManagementTab::onSwitchContent);
    connect(sidebar, &Sidebar::sig_contextMenu, this, &ManagementTab::onSidebarContextMenu);
    connect(sidebar, &Sidebar::sig_itemDropped, this,
            [this]()
            {
                local_group_widget_->showGroup(ui->sidebar->currentGroupId());
                updateActionsState();
            });
    connect(local_group_widget_, &LocalGroupWidget::sig_currentChanged, this,
            &ManagementTab::onCurrentHostChanged);
    connect(local_group_widget_, &LocalGroupWidget::sig_contextMenu, this,
            &ManagementTab::onLocalHostContextMenu);
    connect(sidebar, &Sidebar::sig_routerGroupMoved, sidebar, &Sidebar::onRefreshHostGroups);

    connect(ui->action_clear_router_events, &QAction::triggered, this,
            &ManagementTab::onClearRouterEvents);
    connect(ui->action_reload, &QAction::triggered, this, &ManagementTab::onReloadAction);
    connect(ui->action_save, &QAction::triggered, this, &ManagementTab::onSaveAction);
    connect(ui->action_online_check, &QAction::toggled, this, &ManagementTab::onOnlineCheckToggled);

    connect(search_widget_, &SearchWidget::sig_currentChanged, this,
            &ManagementTab::updateActionsState);
    connect(search_widget_, &SearchWidget::sig_contextMenu, this,
            &ManagementTab::onSearchContextMenu);
    connect(ui->action_export_book, &QAction::triggered, this, &ManagementTab::onExportBookAction);
    connect(ui->action_import_book, &QAction::triggered, this, &ManagementTab::onImportBookAction);

    // The users and status pages.
    connect(router_users_widget_, &RouterUsersWidget::sig_currentChanged, this,
            &ManagementTab::updateActionsState);
    connect(ui->action_add_user, &QAction::triggered, router_users_widget_,
            &RouterUsersWidget::onAddUser);
    connect(ui->action_edit_user, &QAction::triggered, router_users_widget_,
            &RouterUsersWidget::onModifyUser);
    connect(ui->action_delete_user, &QAction::triggered, router_users_widget_,
            &RouterUsersWidget::onDeleteUser);
    connect(router_users_widget_, &RouterUsersWidget::sig_contextMenu, this,
            [this](const QPoint& pos)
            {
                // The page made the row under the pointer current (or none) just before.
                updateActionsState();
                AutoQPointer<QMenu> menu(new QMenu(this));
                if (router_users_widget_->hasSelectedUser())
                {
                    addIfVisible(menu.get(), Rules::EDIT_USER);
                    addIfVisible(menu.get(), Rules::DELETE_USER);
                }
                else
                {
                    addIfVisible(menu.get(), Rules::ADD_USER);
                }
                execMenu(menu.get(), pos);
            });
    connect(router_controller_, &RouterController::sig_event, router_status_widget_,
            &RouterStatusWidget::onEvent);
    connect(router_controller_, &RouterController::sig_statusChanged, router_status_widget_,
            &RouterStatusWidget::onStatusChanged);
    connect(router_status_widget_, &RouterStatusWidget::sig_twoFactorClicked, this,
            &ManagementTab::onTwoFactorRequired);

    // The approved-hosts page and its commands.
    connect(router_hosts_widget_, &RouterHostsWidget::sig_currentChanged, this,
            &ManagementTab::updateActionsState);
    connect(router_hosts_widget_, &RouterHostsWidget::sig_contextMenu, this,
            &ManagementTab::onHostContextMenu);
    connect(router_hosts_widget_, &RouterHostsWidget::sig_activated, this,
            &ManagementTab::onRouterHostConnect);
    connect(ui->action_disconnect, &QAction::triggered, this, &ManagementTab::onDisconnectAction);
    connect(ui->action_host_remove, &QAction::triggered, this, &ManagementTab::onRemoveHostAction);
    connect(ui->action_host_check_updates, &QAction::triggered, this,
            &ManagementTab::onCheckHostUpdatesAction);
    connect(ui->action_host_telemetry, &QAction::triggered, this,
            &ManagementTab::onHostTelemetryAction);
    connect(sidebar, &Sidebar::sig_routerHostMoved, this,
            [this]()
            {
                if (current_page_ == router_hosts_widget_)
                    router_hosts_widget_->reload();
                else if (current_page_ == router_group_widget_)
                    router_group_widget_->reload();
            });

    // The page of a space or group.
    connect(router_group_widget_, &RouterGroupWidget::sig_currentChanged, this,
            &ManagementTab::updateActionsState);
    connect(router_group_widget_, &RouterGroupWidget::sig_activated, this,
            &ManagementTab::onRouterGroupConnect);
    connect(router_group_widget_, &RouterGroupWidget::sig_contextMenu, this,
            &ManagementTab::onRouterGroupContextMenu);

    // The temporary hosts: unapproved, then quick support.
    for (const Nav::Page index : {Nav::PAGE_ROUTER_TEMP_HOSTS, Nav::PAGE_ROUTER_QS_HOSTS})
    {
        auto* temp_hosts = static_cast<RouterTempHostsWidget*>(pages_[index]);
        connect(temp_hosts, &RouterTempHostsWidget::sig_currentChanged, this,
                &ManagementTab::updateActionsState);
        connect(temp_hosts, &RouterTempHostsWidget::sig_contextMenu, this,
                &ManagementTab::onTempHostContextMenu);
        connect(temp_hosts, &RouterTempHostsWidget::sig_activated, this,
                &ManagementTab::onTempHostConnect);
    }
    connect(ui->action_host_approve, &QAction::triggered, this,
            &ManagementTab::onApproveHostAction);

    // The connected clients and the access log: their menus and the disconnect command.
    auto* clients = static_cast<RouterClientsWidget*>(pages_[Nav::PAGE_ROUTER_CLIENTS]);
    auto* access_log = static_cast<RouterAccessLogWidget*>(pages_[Nav::PAGE_ROUTER_ACCESS_LOG]);
    connect(clients, &RouterClientsWidget::sig_currentChanged, this,
            &ManagementTab::updateActionsState);
    connect(clients, &RouterClientsWidget::sig_contextMenu, this,
            [this, clients](const QPoint& pos, int column)
            {
                const int selected = clients->selectedClientCount();
                if (selected == 0)
                    return;
                execTableMenu(
                    pos, clients, {Rules::DISCONNECT}, selected == 1,
                    [clients]() { clients->copyCurrentClientRow(); },
                    [clients, column]() { clients->copyCurrentClientColumn(column); });
            });
    // The relays: the tab's menu of the relay table; the page has its own for the connections.
    auto* relays = static_cast<RouterRelaysWidget*>(pages_[Nav::PAGE_ROUTER_RELAYS]);
    connect(relays, &RouterRelaysWidget::sig_currentChanged, this,
            &ManagementTab::updateActionsState);
    connect(relays, &RouterRelaysWidget::sig_contextMenu, this,
            [this, relays](const QPoint& pos, int column)
            {
                const int selected = relays->selectedRelayCount();
                if (selected == 0)
                    return;
                execTableMenu(
                    pos, relays, {Rules::DISCONNECT}, selected == 1,
                    [relays]() { relays->copyCurrentRelayRow(); },
                    [relays, column]() { relays->copyCurrentRelayColumn(column); });
            });
    connect(access_log, &RouterAccessLogWidget::sig_contextMenu, this,
            [this, access_log](const QPoint& pos, int column)
            {
                if (!access_log->hasCurrentEntry())
                    return;
                execTableMenu(
                    pos, access_log, {}, true, [access_log]() { access_log->copyCurrentRow(); },
                    [access_log, column]() { access_log->copyCurrentColumn(column); });
            });

    // The commands: connecting, hosts, groups and spaces, the password and two-factor prompts.
    connect(connect_group_, &QActionGroup::triggered, this, &ManagementTab::onConnectAction);
    connect(local_group_widget_, &LocalGroupWidget::sig_activated, this,
            &ManagementTab::onLocalConnect);
    connect(search_widget_, &SearchWidget::sig_activated, this, &ManagementTab::onSearchConnect);
    connect(local_group_widget_, &LocalGroupWidget::sig_addHost, this, &ManagementTab::onAddHost);
    connect(local_group_widget_, &LocalGroupWidget::sig_editHost, this, &ManagementTab::onEditHost);
    connect(local_group_widget_, &LocalGroupWidget::sig_deleteHost, this,
            &ManagementTab::onRemoveHost);
    connect(ui->action_add_host, &QAction::triggered, this, &ManagementTab::onAddHost);
    connect(ui->action_copy_host, &QAction::triggered, this, &ManagementTab::onCopyHost);
    connect(ui->action_edit_host, &QAction::triggered, this, &ManagementTab::onEditHost);
    connect(ui->action_delete_host, &QAction::triggered, this, &ManagementTab::onRemoveHost);
    connect(ui->action_add_workspace, &QAction::triggered, this,
            &ManagementTab::onAddWorkspaceAction);
    connect(ui->action_edit_workspace, &QAction::triggered, this,
            &ManagementTab::onEditWorkspaceAction);
    connect(ui->action_delete_workspace, &QAction::triggered, this,
            &ManagementTab::onDeleteWorkspaceAction);
    connect(ui->action_add_group, &QAction::triggered, this, &ManagementTab::onAddGroupAction);
    connect(ui->action_edit_group, &QAction::triggered, this, &ManagementTab::onEditGroupAction);
    connect(ui->action_delete_group, &QAction::triggered, this,
            &ManagementTab::onDeleteGroupAction);
    connect(sidebar, &Sidebar::sig_addGroup, this, &ManagementTab::onAddGroupAction);
    connect(sidebar, &Sidebar::sig_editGroup, this, &ManagementTab::onEditGroupAction);
    connect(sidebar, &Sidebar::sig_removeGroup, this, &ManagementTab::onDeleteGroupAction);
    connect(ui->action_change_router_password, &QAction::triggered, this,
            &ManagementTab::onChangeRouterPassword);
    connect(router_controller_, &RouterController::sig_twoFactorRequired, this,
            &ManagementTab::onTwoFactorRequired);
    // A sign-in that already waits when the tab is made is shown once the event loop runs.
    QTimer::singleShot(0, this, &ManagementTab::showNextTwoFactorPrompt);

    addActions(ROLE_FILE, {ui->action_save, ui->action_export_book, ui->action_import_book});
    addActions(ROLE_EDIT, {ui->action_add_user, ui->action_edit_user, ui->action_delete_user});
    addActions(ROLE_EDIT,
               {ui->action_add_workspace, ui->action_edit_workspace, ui->action_delete_workspace});
    addActions(ROLE_EDIT, {ui->action_change_router_password, ui->action_clear_router_events});
    addActions(ROLE_EDIT, {ui->action_add_group, ui->action_edit_group, ui->action_delete_group});
    addActions(ROLE_EDIT,
               {ui->action_add_host, ui->action_edit_host, ui->action_copy_host,
                ui->action_delete_host, ui->action_host_check_updates, ui->action_host_telemetry,
                ui->action_host_approve, ui->action_host_remove, ui->action_disconnect});
    addActions(ROLE_ACTIONS, {ui->action_desktop_connect, ui->action_terminal_connect,
                              ui->action_file_transfer_connect, ui->action_chat_connect,
                              ui->action_system_info_connect});
    addActions(ROLE_VIEW, {ui->action_reload, ui->action_online_check});
    addActions(ROLE_SESSION_TYPE,
               {ui->action_desktop, ui->action_terminal, ui->action_file_transfer, ui->action_chat,
                ui->action_system_info});

    local_group_widget_->setOnlineCheckEnabled(ui->action_online_check->isChecked());
    local_group_widget_->showGroup(sidebar->currentGroupId());
    switchContent(local_group_widget_);
    updateActionsState();
}

ManagementTab::~ManagementTab()
{
    LOG(LS_INFO) << "Dtor";

    // Its prompt goes with the controller and would close it into a half-destroyed tab.
    delete two_factor_dialog_.data();

    // The controller's teardown drops pending router requests unanswered; every page that
    // holds one is still whole while it runs.
    delete router_controller_;
    router_controller_ = nullptr;

    UserSettings().setSessionType(static_cast<uint32_t>(defaultSessionType()));
    ui.reset();
}

QVariantMap ManagementTab::saveState()
{
    QVariantMap state;
    for (int i = 0; i < Nav::PAGE_COUNT; ++i)
    {
        const auto page = static_cast<Nav::Page>(i);
        state.insert(Nav::stateKey(page), pages_[i] ? pages_[i]->saveState() : QVariantMap());
    }
    state.insert(QStringLiteral("splitter"), ui->splitter->saveState());
    state.insert(QStringLiteral("sidebar"), ui->sidebar->saveState());
    return state;
}

void ManagementTab::restoreState(const QVariantMap& state)
{
    for (int i = 0; i < Nav::PAGE_COUNT; ++i)
    {
        const auto page = static_cast<Nav::Page>(i);
        if (!pages_[i])
            continue;
        const QVariantMap page_state = state.value(Nav::stateKey(page)).toMap();
        // The relays page splits itself in halves unless told otherwise.
        if (page == Nav::PAGE_ROUTER_RELAYS && page_state.isEmpty())
            continue;
        pages_[i]->restoreState(page_state);
    }

    const QByteArray splitter = state.value(QStringLiteral("splitter")).toByteArray();
    if (!splitter.isEmpty())
        ui->splitter->restoreState(splitter);
    else
        ui->splitter->setSizes({260, width() - 260});

    ui->sidebar->restoreState(state.value(QStringLiteral("sidebar")).toMap());
}

void ManagementTab::activate() {}

void ManagementTab::deactivate() {}

QString ManagementTab::searchText() const
{
    return search_widget_->searchText();
}

void ManagementTab::searchTextChanged(const QString& text)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const Nav::Page next = navigation_.onSearchText(text, pageIndex(current_page_));
    if (!text.isEmpty())
        ui->sidebar->cancelPendingItem();
    if (next != Nav::PAGE_NONE)
        switchContent(pages_[next]);
    if (!text.isEmpty())
        search_widget_->search(text);
    else
        search_widget_->clear();

    updateActionsState();
}

void ManagementTab::reloadRouter()
{
    ui->sidebar->reloadRouter();
}

void ManagementTab::switchContent(ContentWidget* page)
{
    if (!page || page == current_page_)
        return;
    current_page_ = page;
    ui->content_stack->setCurrentWidget(page);
}

proto::peer::SessionType ManagementTab::defaultSessionType() const
{
    if (ui->action_desktop->isChecked())
        return proto::peer::SESSION_TYPE_DESKTOP;
    if (ui->action_file_transfer->isChecked())
        return proto::peer::SESSION_TYPE_FILE_TRANSFER;
    if (ui->action_chat->isChecked())
        return proto::peer::SESSION_TYPE_CHAT;
    if (ui->action_system_info->isChecked())
        return proto::peer::SESSION_TYPE_SYSTEM_INFO;
    if (ui->action_terminal->isChecked())
        return proto::peer::SESSION_TYPE_TERMINAL;
    return proto::peer::SESSION_TYPE_UNKNOWN;
}

qint64 ManagementTab::currentHostEntryId() const
{
    if (current_page_ == local_group_widget_)
    {
        const QList<LocalHostConfig> hosts = local_group_widget_->selectedHosts();
        if (hosts.size() == 1)
            return hosts.first().id;
    }
    else if (current_page_ == search_widget_)
    {
        // -1 for a router host's row too.
        if (const SearchResultModel::Row* row = search_widget_->currentRow();
            row && row->type == SearchResultModel::LOCAL_HOST)
            return row->local_host.id;
    }
    return -1;
}

void ManagementTab::refreshItem(qint64 entry_id)
{
    if (current_page_ == local_group_widget_)
        local_group_widget_->refreshItem(entry_id);
    else if (current_page_ == search_widget_)
        search_widget_->refreshItem(entry_id);
}

void ManagementTab::removeItem(qint64 entry_id)
{
    if (current_page_ == local_group_widget_)
        local_group_widget_->removeItem(entry_id);
    else if (current_page_ == search_widget_)
        search_widget_->removeItem(entry_id);
}

void ManagementTab::removeItems(const QList<qint64>& entry_ids)
{
    if (current_page_ == local_group_widget_)
    {
        local_group_widget_->removeItems(entry_ids);
        return;
    }
    for (qint64 id : entry_ids) removeItem(id);
}

void ManagementTab::updateActionsState()
{
    Rules::Inputs in;
    in.searching = current_page_ && current_page_ == pages_[Nav::PAGE_SEARCH];

    if (SidebarItem* item = ui->sidebar->currentItem())
    {
        in.item_type = item->itemType();
        in.item_id = item->itemId();
    }
    in.router_item_current = ui->sidebar->isRouterItemCurrent();

    if (RouterSession* session = RouterController::session())
    {
        in.has_session = true;
        if (session->config())
            in.access_level = session->config()->session_type;
    }

    in.local_selected = static_cast<int>(local_group_widget_->selectedHosts().size());
    in.router_hosts_selected = static_cast<int>(router_hosts_widget_->selectedHosts().size());
    in.users_has_current = router_users_widget_->hasSelectedUser();
    in.router_group_single_selected = router_group_widget_->hasSelectedHost();
    in.router_hosts_online_selected =
        static_cast<int>(router_hosts_widget_->selectedOnlineHosts().size());
    in.clients_selected =
        static_cast<RouterClientsWidget*>(pages_[Nav::PAGE_ROUTER_CLIENTS])->selectedClientCount();
    in.relays_selected =
        static_cast<RouterRelaysWidget*>(pages_[Nav::PAGE_ROUTER_RELAYS])->selectedRelayCount();
    in.unapproved_selected =
        static_cast<int>(static_cast<RouterTempHostsWidget*>(pages_[Nav::PAGE_ROUTER_TEMP_HOSTS])
                             ->selectedHosts()
                             .size());
    if (const SearchResultModel::Row* row = search_widget_->currentRow())
    {
        in.search_row = row->type == SearchResultModel::LOCAL_HOST ? Rules::SearchRow::LOCAL_HOST
                                                                   : Rules::SearchRow::ROUTER_HOST;
    }
    if (current_page_)
    {
        in.can_save = current_page_->canSave();
        in.can_reload = current_page_->canReload();
    }

    const Rules::Result result = Rules::evaluate(in);
    for (int i = 0; i < Rules::ACTION_COUNT; ++i) actions_[i]->setVisible(result.visible.test(i));
    ui->action_delete_host->setText(result.plural_delete ? tr("Delete Hosts") : tr("Delete Host"));
}

Sidebar* ManagementTab::sidebar() const
{
    return ui->sidebar;
}

void ManagementTab::onSwitchContent(SidebarItem::Type type)
{
    const Nav::Target target = Nav::targetFor(type);
    SidebarItem* current = ui->sidebar->currentItem();
    const bool allowed = !target.needs_current_of_type || (current && current->itemType() == type);

    if (allowed && target.page != Nav::PAGE_NONE)
    {
        switchContent(pages_[target.page]);
        if (target.page == Nav::PAGE_LOCAL_GROUP)
            local_group_widget_->showGroup(ui->sidebar->currentGroupId());
        else if (target.page == Nav::PAGE_ROUTER_GROUP)
            showRouterGroup(current);
        else if (target.page == Nav::PAGE_ROUTER_HOSTS)
            router_hosts_widget_->showRouter();
        else if (target.page == Nav::PAGE_ROUTER_TEMP_HOSTS ||
                 target.page == Nav::PAGE_ROUTER_QS_HOSTS)
            static_cast<RouterTempHostsWidget*>(pages_[target.page])->showRouter();
        else if (target.page == Nav::PAGE_ROUTER_CLIENTS)
            static_cast<RouterClientsWidget*>(pages_[target.page])->showRouter();
        else if (target.page == Nav::PAGE_ROUTER_ACCESS_LOG)
            static_cast<RouterAccessLogWidget*>(pages_[target.page])->showRouter();
        else if (target.page == Nav::PAGE_ROUTER_RELAYS)
            static_cast<RouterRelaysWidget*>(pages_[target.page])->showRouter();
        else if (target.page == Nav::PAGE_ROUTER_USERS)
            router_users_widget_->showRouter();
        else if (target.page == Nav::PAGE_ROUTER_STATUS)
            router_status_widget_->showRouter(router_controller_->events());
    }

    if (navigation_.onNavigated(pageIndex(current_page_)))
        Q_EMIT sig_clearSearch();
    updateActionsState();
}


void ManagementTab::onCurrentHostChanged(qint64 /* entry_id */)
{
    updateActionsState();
}

void ManagementTab::onReloadAction()
{
    if (current_page_ && current_page_->canReload())
        current_page_->reload();
}

void ManagementTab::onSaveAction()
{
    if (current_page_ && current_page_->canSave())
        current_page_->save();
}

void ManagementTab::onOnlineCheckToggled(bool checked)
{
    UserSettings().setOnlineCheckEnabled(checked);
    local_group_widget_->setOnlineCheckEnabled(checked);
}

ManagementNavigation::Page ManagementTab::pageIndex(const ContentWidget* page) const
{
    if (!page)
        return Nav::PAGE_NONE;
    for (int i = 0; i < Nav::PAGE_COUNT; ++i)
    {
        if (pages_[i] == page)
            return static_cast<Nav::Page>(i);
    }
    return Nav::PAGE_NONE;
}

void ManagementTab::onExportBookAction()
{
    BackupCommands::exportBook(this);
}

void ManagementTab::onImportBookAction()
{
    QString report;
    if (!BackupCommands::importBook(this, &report))
        return;

    // The router record and the local tree were replaced with the book.
    reloadRouter();
    MsgBox::information(this, report);
    ui->sidebar->reloadGroups(0);
    updateActionsState();
}

//--------------------------------------------------------------------------------------------------
// Connecting.

void ManagementTab::connectLocalHost(qint64 id, proto::peer::SessionType type)
{
    LocalHostConfig host;
    if (!readLocalHost(id, &host))
        return;
    const HostConfig config = HostConfig::forLocalHost(host);
    if (!validateHostForConnect(config))
        return;
    setHostConnectTime(id);
    Q_EMIT sig_connectRequested(config, type);
}

void ManagementTab::connectRouterHost(const HostConfig& config, proto::peer::SessionType type)
{
    if (validateHostForConnect(config))
        Q_EMIT sig_connectRequested(config, type);
}

void ManagementTab::onLocalConnect(qint64 id)
{
    connectLocalHost(id, defaultSessionType());
}

void ManagementTab::onConnectAction(QAction* action)
{
    proto::peer::SessionType type;
    if (action == ui->action_desktop_connect)
        type = proto::peer::SESSION_TYPE_DESKTOP;
    else if (action == ui->action_file_transfer_connect)
        type = proto::peer::SESSION_TYPE_FILE_TRANSFER;
    else if (action == ui->action_chat_connect)
        type = proto::peer::SESSION_TYPE_CHAT;
    else if (action == ui->action_system_info_connect)
        type = proto::peer::SESSION_TYPE_SYSTEM_INFO;
    else if (action == ui->action_terminal_connect)
        type = proto::peer::SESSION_TYPE_TERMINAL;
    else
        return;

    // The router pages join these roads when they are built.
    if (current_page_ == router_hosts_widget_)
    {
        if (router_hosts_widget_->hasSelectedHost())
            connectRouterHost(router_hosts_widget_->selectedHostConfig(), type);
        return;
    }
    if (current_page_ == router_group_widget_)
    {
        if (router_group_widget_->hasSelectedHost())
            connectRouterHost(router_group_widget_->selectedHostConfig(), type);
        return;
    }
    if (current_page_ == search_widget_)
    {
        const SearchResultModel::Row* row = search_widget_->currentRow();
        if (!row)
            return;
        if (row->type == SearchResultModel::LOCAL_HOST)
            connectLocalHost(row->local_host.id, type);
        else
            connectRouterHost(searchRowConfig(*row), type);
        return;
    }
    if (RouterTempHostsWidget* temp_hosts = currentTempHostsWidget())
    {
        // The menu of a quick-support host offers only what such a host can open.
        if (temp_hosts->hasSelectedHost())
            connectRouterHost(temp_hosts->selectedHostConfig(), type);
        return;
    }
    if (current_page_ != local_group_widget_)
        return;
    const QList<LocalHostConfig> hosts = local_group_widget_->selectedHosts();
    if (hosts.size() != 1)
        return;
    // The stored record, not the row's copy.
    connectLocalHost(hosts.first().id, type);
}

void ManagementTab::onSearchConnect()
{
    const SearchResultModel::Row* row = search_widget_->currentRow();
    if (!row)
        return;
    if (row->type == SearchResultModel::LOCAL_HOST)
        onLocalConnect(row->local_host.id);
    else
        connectRouterHost(searchRowConfig(*row), defaultSessionType());
}

bool ManagementTab::readLocalHost(qint64 id, LocalHostConfig* host)
{
    switch (LocalHostStore(Database::instance()).find(id, host))
    {
        case Database::FindResult::FOUND:
            return true;
        case Database::FindResult::UNREADABLE:
            LOG(LS_ERROR) << "Data of host" << id << "could not be read";
            MsgBox::warning(
                this, tr("The data of the host is damaged. Edit the host and enter it again."),
                MsgBox::Ok);
            return false;
        default:
            LOG(LS_ERROR) << "Unable to find host with id" << id;
            MsgBox::warning(this,
                            tr("Failed to retrieve host information from the local database."),
                            MsgBox::Ok);
            return false;
    }
}

bool ManagementTab::validateHostForConnect(const HostConfig& config)
{
    const QString error = HostConnectCheck::check(config, Database::instance());
    if (error.isEmpty())
        return true;
    MsgBox::warning(this, error, MsgBox::Ok);
    return false;
}

void ManagementTab::setHostConnectTime(qint64 id)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (!LocalHostStore(Database::instance()).setConnectTime(id, now))
        LOG(LS_ERROR) << "Unable to store the connection time of host" << id;
    local_group_widget_->setConnectTime(id, now);
}

//--------------------------------------------------------------------------------------------------
// Local hosts.

void ManagementTab::onAddHost()
{
    LOG(LS_INFO) << "[ACTION] Add host";
    const qint64 group_id = ui->sidebar->currentGroupId();
    if (group_id < 0)
    {
        LOG(LS_INFO) << "No current group";
        return;
    }

    AutoQPointer<LocalHostDialog> dialog(new LocalHostDialog(-1, group_id, this));
    if (dialog->exec() != QDialog::Accepted)
    {
        LOG(LS_INFO) << "[ACTION] Rejected by user";
        return;
    }
    const qint64 host_id = dialog->hostId();
    local_group_widget_->showGroup(group_id);
    local_group_widget_->setCurrentHost(host_id);
}

void ManagementTab::onCopyHost()
{
    LOG(LS_INFO) << "[ACTION] Copy host";
    const qint64 id = currentHostEntryId();
    if (id <= 0)
    {
        LOG(LS_INFO) << "No current host";
        return;
    }

    LocalHostConfig host;
    if (!readLocalHost(id, &host))
        return;
    host.name = host.name + QLatin1Char(' ') + tr("(copy)");
    host.guid.clear();

    if (!LocalHostStore(Database::instance()).add(host))
    {
        MsgBox::warning(this, tr("Failed to add the host to the local database."), MsgBox::Ok);
        return;
    }
    RouterController::startSyncRecordExchange();

    {
        // The copy stays whatever the user does with its dialog.
        AutoQPointer<LocalHostDialog> dialog(new LocalHostDialog(host.id, host.group_id, this));
        dialog->exec();
    }

    if (current_page_ == search_widget_)
    {
        search_widget_->search(search_widget_->searchText());
        search_widget_->setCurrentHost(host.id);
        return;
    }
    local_group_widget_->showGroup(local_group_widget_->currentGroupId());
    local_group_widget_->setCurrentHost(host.id);
}

void ManagementTab::onEditHost()
{
    LOG(LS_INFO) << "[ACTION] Edit host";
    if (current_page_ == router_hosts_widget_)
    {
        router_hosts_widget_->onModifyHost();
        return;
    }
    if (current_page_ == router_group_widget_)
    {
        router_group_widget_->onEditHost();
        return;
    }
    if (current_page_ == search_widget_)
    {
        const SearchResultModel::Row* row = search_widget_->currentRow();
        if (row && row->type != SearchResultModel::LOCAL_HOST)
        {
            AutoQPointer<RouterHostDialog> dialog(new RouterHostDialog(row->router_host, this));
            if (dialog->exec() == QDialog::Accepted)
                search_widget_->search(search_widget_->searchText());
            return;
        }
    }

    const qint64 id = currentHostEntryId();
    if (id <= 0)
    {
        LOG(LS_INFO) << "No current host";
        return;
    }

    LocalHostConfig host;
    const Database::FindResult result = LocalHostStore(Database::instance()).find(id, &host);
    // A record that cannot be read opens too: the dialog is where it is entered again.
    if (result != Database::FindResult::FOUND && result != Database::FindResult::UNREADABLE)
    {
        MsgBox::warning(this, tr("Failed to retrieve host information from the local database."),
                        MsgBox::Ok);
        return;
    }

    AutoQPointer<LocalHostDialog> dialog(new LocalHostDialog(id, host.group_id, this));
    if (dialog->exec() != QDialog::Accepted)
    {
        LOG(LS_INFO) << "[ACTION] Rejected by user";
        return;
    }
    refreshItem(id);
}

void ManagementTab::onRemoveHost()
{
    LOG(LS_INFO) << "[ACTION] Delete host";
    QList<LocalHostConfig> hosts;
    if (current_page_ == local_group_widget_)
    {
        hosts = local_group_widget_->selectedHosts();
    }
    else if (const qint64 id = currentHostEntryId(); id > 0)
    {
        LocalHostConfig host;
        const Database::FindResult result = LocalHostStore(Database::instance()).find(id, &host);
        if (result != Database::FindResult::FOUND && result != Database::FindResult::UNREADABLE)
        {
            MsgBox::warning(this,
                            tr("Failed to retrieve host information from the local database."),
                            MsgBox::Ok);
            return;
        }
        hosts.append(host);
    }

    if (hosts.isEmpty())
    {
        LOG(LS_INFO) << "No selected host";
        return;
    }

    const int count = static_cast<int>(hosts.size());
    const QString question =
        count == 1 ? tr("Are you sure you want to delete host \"%1\"?").arg(hosts.first().name)
                   : tr("Are you sure you want to delete %Ln hosts?", nullptr, count);
    // Only an explicit Yes deletes: closing the box is no consent.
    if (MsgBox::question(this, question, MsgBox::Yes | MsgBox::No) != MsgBox::Yes)
    {
        LOG(LS_INFO) << "Action is rejected by user";
        return;
    }

    // The hosts go behind a progress box, a batch of them per transaction, on the runner's
    // thread; their rows then leave the page as blocks, a few thousand a slice.
    QList<qint64> ids;
    ids.reserve(count);
    for (const LocalHostConfig& host : std::as_const(hosts)) ids.append(host.id);
    hosts.clear();

    QList<qint64> deleted;
    int failures = 0;
    bool cancelled = false;
    qsizetype removed_from_page = 0;
    ProgressRunner runner(this, tr("Delete Hosts"),
                          [](int, qint64 done, qint64 total)
                          {
                              return tr("Deleted %1 of %2 hosts...")
                                  .arg(QLocale().toString(done), QLocale().toString(total));
                          });
    runner.setStages({0}, count);
    runner.setThen(
        [&](const QDeadlineTimer& deadline)
        {
            do
            {
                if (removed_from_page >= deleted.size())
                    return true;
                const QList<qint64> block = deleted.mid(removed_from_page, kRowsRemovedAtOnce);
                removed_from_page += block.size();
                removeItems(block);
            } while (!deadline.hasExpired());
            return removed_from_page >= deleted.size();
        });
    runner.run(
        [&](Database& database, ProgressRunner::Progress* progress)
        {
            progress->setStage(0, count);
            if (!progress->beginChanges(true))
            {
                cancelled = true;
                return;
            }
            LocalHostStore store(database);
            for (qsizetype next = 0; next < ids.size();
                 next += LocalHostStore::kHostsPerTransaction)
            {
                const LocalHostStore::BatchResult result =
                    store.removeMany(ids.mid(next, LocalHostStore::kHostsPerTransaction));
                for (qint64 id : result.failed)
                    LOG(LS_INFO) << "Unable to remove host with id" << id;
                failures += static_cast<int>(result.failed.size());
                deleted.append(result.done);
                if (!progress->step(result.done.size() + result.failed.size()))
                {
                    cancelled = next + LocalHostStore::kHostsPerTransaction < ids.size();
                    break;
                }
            }
        });

    if (!deleted.isEmpty())
        RouterController::startSyncRecordExchange();

    QStringList messages;
    if (cancelled)
        messages.append(tr("The deletion was cancelled."));
    if (failures > 0)
    {
        messages.append(count == 1
                            ? tr("Unable to remove host")
                            : tr("Failed to delete %n of the selected hosts.", nullptr, failures));
    }
    if (!messages.isEmpty() && count > 1)
    {
        messages.append(tr("%Ln of the selected hosts were deleted.", nullptr,
                           static_cast<int>(deleted.size())));
    }
    if (messages.isEmpty())
        return;
    if (runner.quitRequested())
    {
        LOG(LS_INFO) << messages.join(QLatin1Char(' '));
        return;
    }
    MsgBox::warning(this, messages.join(QLatin1Char('\n')), MsgBox::Ok);
}
