#include "client/ui/management/management_tab.h"

#include "base/memory/auto_qpointer.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/ui/management/local_group_widget.h"
#include "client/ui/management/search_widget.h"
#include "client/ui/management/sidebar.h"
#include "client/ui/router_admin/router_group_widget.h"
#include "client/ui/router_admin/router_hosts_widget.h"
#include "client/ui/router_admin/router_temp_hosts_widget.h"
#include "ui_management_tab.h"

#include <QMenu>

// The context menus of the sidebar, of the local and search pages and of the router host pages,
// and the helpers that fill and open every menu of the tab (the users, clients, relays and
// access-log tables get theirs where the constructor connects them). The tab's actions join a
// menu only while they are visible, as ManagementActionRules decides.

using Rules = ManagementActionRules;

//--------------------------------------------------------------------------------------------------
// The sidebar.

void ManagementTab::onSidebarContextMenu(SidebarItem::Type type, const QPoint& pos)
{
    AutoQPointer<QMenu> menu(new QMenu(this));
    SidebarItem* current = ui->sidebar->currentItem();
    const bool current_of_type = current && current->itemType() == type;
    RouterSession* session = RouterController::session();
    const int level = session && session->config() ? session->config()->session_type : 0;
    const bool not_operator = session && level != proto::router::SESSION_TYPE_OPERATOR;
    const bool admin = session && level == proto::router::SESSION_TYPE_ADMIN;

    switch (type)
    {
        case SidebarItem::LOCAL_GROUP:
            addIfVisible(menu.get(), Rules::ADD_GROUP);
            addIfVisible(menu.get(), Rules::EDIT_GROUP);
            addIfVisible(menu.get(), Rules::DELETE_GROUP);
            menu->addSeparator();
            addIfVisible(menu.get(), Rules::ADD_HOST);
            break;

        case SidebarItem::ROUTER:
            if (!current_of_type)
                return;
            addIfVisible(menu.get(), Rules::CLEAR_ROUTER_EVENTS);
            if (session)
            {
                menu->addSeparator();
                if (admin)
                    addIfVisible(menu.get(), Rules::ADD_WORKSPACE);
                addIfVisible(menu.get(), Rules::CHANGE_ROUTER_PASSWORD);
            }
            // Opens even when empty, as the router row's menu always has.
            menu->exec(pos);
            return;

        case SidebarItem::ROUTER_WORKSPACE:
            if (!current_of_type || !not_operator)
                return;
            addIfVisible(menu.get(), Rules::ADD_GROUP);
            if (admin)
            {
                menu->addSeparator();
                addIfVisible(menu.get(), Rules::EDIT_WORKSPACE);
                addIfVisible(menu.get(), Rules::DELETE_WORKSPACE);
            }
            break;

        case SidebarItem::ROUTER_GROUP:
            if (!current_of_type || !not_operator)
                return;
            addIfVisible(menu.get(), Rules::ADD_GROUP);
            addIfVisible(menu.get(), Rules::EDIT_GROUP);
            addIfVisible(menu.get(), Rules::DELETE_GROUP);
            break;

        case SidebarItem::ROUTER_USERS:
            addIfVisible(menu.get(), Rules::ADD_USER);
            break;

        default:
            return;
    }

    execMenu(menu.get(), pos);
}

//--------------------------------------------------------------------------------------------------
// Local hosts and the search page.

void ManagementTab::onLocalHostContextMenu(qint64 entry_id, const QPoint& pos)
{
    AutoQPointer<QMenu> menu(new QMenu(this));
    const int selected = static_cast<int>(local_group_widget_->selectedHosts().size());

    if (entry_id == 0)
    {
        addIfVisible(menu.get(), Rules::ADD_HOST);
    }
    else if (selected < 2)
    {
        addConnectEntries(menu.get());
        menu->addSeparator();
        addIfVisible(menu.get(), Rules::EDIT_HOST);
        addIfVisible(menu.get(), Rules::COPY_HOST);
        addIfVisible(menu.get(), Rules::DELETE_HOST);
    }
    else
    {
        addIfVisible(menu.get(), Rules::DELETE_HOST);
    }

    execMenu(menu.get(), pos);
}

void ManagementTab::onSearchContextMenu(const QPoint& pos)
{
    const SearchResultModel::Row* row = search_widget_->currentRow();
    if (!row)
        return;

    AutoQPointer<QMenu> menu(new QMenu(this));
    addConnectEntries(menu.get());
    if (row->type == SearchResultModel::LOCAL_HOST)
    {
        menu->addSeparator();
        addIfVisible(menu.get(), Rules::EDIT_HOST);
        addIfVisible(menu.get(), Rules::COPY_HOST);
        addIfVisible(menu.get(), Rules::DELETE_HOST);
    }
    else if (actions_[Rules::EDIT_HOST]->isVisible())
    {
        menu->addSeparator();
        addIfVisible(menu.get(), Rules::EDIT_HOST);
    }
    execMenu(menu.get(), pos);
}

//--------------------------------------------------------------------------------------------------
// The router pages.

void ManagementTab::onHostContextMenu(const QPoint& pos, int column)
{
    const int selected = static_cast<int>(router_hosts_widget_->selectedHosts().size());
    const int online = static_cast<int>(router_hosts_widget_->selectedOnlineHosts().size());
    if (selected == 0)
        return;

    AutoQPointer<QMenu> menu(new QMenu(this));
    QAction* copy_row = nullptr;
    QAction* copy_value = nullptr;
    if (selected == 1)
    {
        addIfVisible(menu.get(), Rules::EDIT_HOST);
        if (online)
        {
            addIfVisible(menu.get(), Rules::HOST_CHECK_UPDATES);
            addIfVisible(menu.get(), Rules::DISCONNECT);
        }
        addIfVisible(menu.get(), Rules::HOST_TELEMETRY);
        addIfVisible(menu.get(), Rules::HOST_REMOVE);
        menu->addSeparator();
        if (online)
        {
            addConnectEntries(menu.get());
            menu->addSeparator();
        }
        copy_row = menu->addAction(QIcon(QStringLiteral(":/img/copy.svg")), tr("Copy Row"));
        copy_value = menu->addAction(QIcon(QStringLiteral(":/img/copy.svg")), tr("Copy Value"));
    }
    else
    {
        if (online)
        {
            addIfVisible(menu.get(), Rules::HOST_CHECK_UPDATES);
            addIfVisible(menu.get(), Rules::DISCONNECT);
        }
        addIfVisible(menu.get(), Rules::HOST_REMOVE);
    }

    const QPointer<ManagementTab> alive(this);
    QAction* chosen = menu->exec(pos);
    if (!alive || !chosen)
        return;
    if (chosen == copy_row)
        router_hosts_widget_->copyCurrentHostRow();
    else if (chosen == copy_value)
        router_hosts_widget_->copyCurrentHostColumn(column);
}

void ManagementTab::onRouterGroupContextMenu(const QPoint& pos)
{
    if (!router_group_widget_->hasSelectedHost())
        return;
    AutoQPointer<QMenu> menu(new QMenu(this));
    addConnectEntries(menu.get());
    menu->addSeparator();
    addIfVisible(menu.get(), Rules::EDIT_HOST);
    execMenu(menu.get(), pos);
}

void ManagementTab::onTempHostContextMenu(const QPoint& pos)
{
    RouterTempHostsWidget* page = currentTempHostsWidget();
    if (!page)
        return;
    const QList<RouterTempHost> hosts = page->selectedHosts();
    if (hosts.isEmpty() || (page->isQuickSupport() && hosts.size() > 1))
        return;

    AutoQPointer<QMenu> menu(new QMenu(this));
    if (!page->isQuickSupport())
    {
        addIfVisible(menu.get(), Rules::HOST_APPROVE);
        if (hosts.size() == 1)
            menu->addSeparator();
    }
    if (hosts.size() == 1)
        addTempHostConnectEntries(menu.get(), hosts.first().portable);
    execMenu(menu.get(), pos);
}

//--------------------------------------------------------------------------------------------------
// Filling and opening menus.

void ManagementTab::addConnectEntries(QMenu* menu)
{
    for (QAction* connect_action :
         {ui->action_desktop_connect, ui->action_terminal_connect, ui->action_file_transfer_connect,
          ui->action_chat_connect, ui->action_system_info_connect})
    {
        QAction* entry = menu->addAction(connect_action->icon(), connect_action->text());
        connect(entry, &QAction::triggered, connect_action, &QAction::trigger);
    }
}

void ManagementTab::addTempHostConnectEntries(QMenu* menu, bool portable)
{
    QList<QAction*> actions = {ui->action_desktop_connect};
    if (portable)
        actions.append(ui->action_file_transfer_connect);
    else
        actions.append({ui->action_terminal_connect, ui->action_file_transfer_connect,
                        ui->action_chat_connect, ui->action_system_info_connect});
    for (QAction* connect_action : std::as_const(actions))
    {
        QAction* entry = menu->addAction(connect_action->icon(), connect_action->text());
        connect(entry, &QAction::triggered, connect_action, &QAction::trigger);
    }
}

bool ManagementTab::addIfVisible(QMenu* menu, ManagementActionRules::Action action)
{
    if (!actions_[action]->isVisible())
        return false;
    menu->addAction(actions_[action]);
    return true;
}

void ManagementTab::execMenu(QMenu* menu, const QPoint& pos)
{
    bool has_entry = false;
    for (QAction* action : menu->actions())
    {
        if (!action->isSeparator())
            has_entry = true;
    }
    if (has_entry)
        menu->exec(pos);
}

void ManagementTab::execTableMenu(const QPoint& pos, QObject* page,
                                  const QList<ManagementActionRules::Action>& actions,
                                  bool with_copy, const std::function<void()>& copy_row,
                                  const std::function<void()>& copy_value)
{
    AutoQPointer<QMenu> menu(new QMenu(this));
    for (ManagementActionRules::Action action : actions) addIfVisible(menu.get(), action);
    QAction* copy_row_action = nullptr;
    QAction* copy_value_action = nullptr;
    if (with_copy)
    {
        if (!menu->isEmpty())
            menu->addSeparator();
        copy_row_action = menu->addAction(QIcon(QStringLiteral(":/img/copy.svg")), tr("Copy Row"));
        copy_value_action =
            menu->addAction(QIcon(QStringLiteral(":/img/copy.svg")), tr("Copy Value"));
    }
    const QPointer<QObject> alive(page);
    QAction* chosen = menu->exec(pos);
    if (!alive || !chosen)
        return;
    if (chosen == copy_row_action)
        copy_row();
    else if (chosen == copy_value_action)
        copy_value();
}
