#include "client/ui/management/management_tab.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/router/two_factor_prompt.h"
#include "client/ui/management/sidebar.h"
#include "client/ui/management/sidebar_router_group.h"
#include "client/ui/management/sidebar_router_workspace.h"
#include "client/ui/router_admin/router_clients_widget.h"
#include "client/ui/router_admin/router_group_dialog.h"
#include "client/ui/router_admin/router_group_widget.h"
#include "client/ui/router_admin/router_hosts_widget.h"
#include "client/ui/router_admin/router_relays_widget.h"
#include "client/ui/router_admin/router_status_widget.h"
#include "client/ui/router_admin/router_temp_hosts_widget.h"
#include "client/ui/router_admin/router_workspace_dialog.h"
#include "common/text/session_name.h"
#include "common/ui/msg_box.h"
#include "common/ui/two_factor_code_dialog.h"
#include "common/ui/two_factor_enroll_dialog.h"
#include "ui_management_tab.h"

// The tab's router commands: spaces and groups, the router password, the two-factor prompts,
// the router events and the commands of the router pages. Their menus are in
// management_tab_menus.cc.

using Nav = ManagementNavigation;

//--------------------------------------------------------------------------------------------------
// Router spaces and groups, the router password.

void ManagementTab::onAddWorkspaceAction()
{
    if (!ui->sidebar->isRouterItemCurrent() || !RouterController::session())
        return;
    AutoQPointer<RouterWorkspaceDialog> dialog(new RouterWorkspaceDialog(0, this));
    if (dialog->exec() == QDialog::Accepted)
        ui->sidebar->onRefreshWorkspaces();
}

void ManagementTab::onEditWorkspaceAction()
{
    auto* item = dynamic_cast<SidebarRouterWorkspace*>(ui->sidebar->currentItem());
    if (!item)
        return;
    AutoQPointer<RouterWorkspaceDialog> dialog(
        new RouterWorkspaceDialog(item->workspace().entry_id, this));
    if (dialog->exec() == QDialog::Accepted)
        ui->sidebar->onRefreshWorkspaces();
}

void ManagementTab::onDeleteWorkspaceAction()
{
    auto* item = dynamic_cast<SidebarRouterWorkspace*>(ui->sidebar->currentItem());
    if (!item)
        return;
    const qint64 workspace_id = item->workspace().entry_id;
    const QString name = item->workspace().name;

    if (MsgBox::question(this, tr("Are you sure you want to delete space \"%1\"?").arg(name),
                         MsgBox::Yes | MsgBox::No) != MsgBox::Yes)
    {
        LOG(LS_INFO) << "[ACTION] Delete workspace rejected by user";
        return;
    }
    RouterSession* session = RouterController::session();
    if (!session)
        return;
    LOG(LS_INFO) << "[ACTION] Delete workspace accepted by user";

    RouterCallback<proto::router::WorkspaceResult> callback;
    callback.owner = this;
    callback.handler = [this](const proto::router::WorkspaceResult& result)
    {
        if (result.error_code() != proto::router::kErrorOk)
        {
            LOG(LS_ERROR) << "Workspace delete failed:"
                          << QString::fromStdString(result.error_code());
            MsgBox::warning(this, tr("Failed to delete the space."), MsgBox::Ok);
        }
        ui->sidebar->onRefreshWorkspaces();
    };
    session->deleteWorkspace(workspace_id, std::move(callback));
}

void ManagementTab::onAddGroupAction()
{
    SidebarItem* item = ui->sidebar->currentItem();
    if (!item)
        return;

    AutoQPointer<RouterGroupDialog> dialog;
    switch (item->itemType())
    {
        case SidebarItem::LOCAL_GROUP:
            ui->sidebar->onAddGroup();
            return;
        case SidebarItem::ROUTER_WORKSPACE:
        {
            const RouterWorkspace& workspace =
                static_cast<SidebarRouterWorkspace*>(item)->workspace();
            dialog.reset(new RouterGroupDialog(workspace.entry_id, workspace.name, 0, 0, this));
            break;
        }
        case SidebarItem::ROUTER_GROUP:
        {
            auto* group = static_cast<SidebarRouterGroup*>(item);
            dialog.reset(new RouterGroupDialog(group->workspaceId(), group->workspaceName(), 0,
                                               group->itemId(), this));
            break;
        }
        default:
            return;
    }
    if (dialog->exec() == QDialog::Accepted)
        ui->sidebar->onRefreshHostGroups();
}

void ManagementTab::onEditGroupAction()
{
    SidebarItem* item = ui->sidebar->currentItem();
    if (!item)
        return;
    if (item->itemType() == SidebarItem::LOCAL_GROUP)
    {
        ui->sidebar->onEditGroup();
        return;
    }
    auto* group = dynamic_cast<SidebarRouterGroup*>(item);
    if (!group)
        return;
    AutoQPointer<RouterGroupDialog> dialog(new RouterGroupDialog(
        group->workspaceId(), group->workspaceName(), group->itemId(), 0, this));
    if (dialog->exec() == QDialog::Accepted)
        ui->sidebar->onRefreshHostGroups();
}

void ManagementTab::onDeleteGroupAction()
{
    SidebarItem* item = ui->sidebar->currentItem();
    if (!item)
        return;
    if (item->itemType() == SidebarItem::LOCAL_GROUP)
    {
        ui->sidebar->onRemoveGroup();
        return;
    }
    auto* group = dynamic_cast<SidebarRouterGroup*>(item);
    if (!group)
        return;
    const qint64 workspace_id = group->workspaceId();
    const qint64 group_id = group->itemId();

    // Only an explicit Yes deletes: closing the box is no consent.
    if (MsgBox::question(this,
                         tr("Are you sure you want to delete the group \"%1\"? Hosts assigned to "
                            "this group or its subgroups will be moved to the space root.")
                             .arg(group->text(0)),
                         MsgBox::Yes | MsgBox::No) != MsgBox::Yes)
        return;
    RouterSession* session = RouterController::session();
    if (!session)
        return;

    RouterCallback<proto::router::GroupResult> callback;
    callback.owner = this;
    callback.handler = [this](const proto::router::GroupResult& result)
    {
        if (result.error_code() == proto::router::kErrorOk)
        {
            ui->sidebar->onRefreshHostGroups();
            return;
        }
        LOG(LS_ERROR) << "Group delete failed:" << QString::fromStdString(result.error_code());
        MsgBox::warning(this, tr("Failed to delete the group."), MsgBox::Ok);
    };
    session->deleteGroup(workspace_id, group_id, std::move(callback));
}

void ManagementTab::onChangeRouterPassword()
{
    SidebarItem* item = ui->sidebar->currentItem();
    if (!item || item->itemType() != SidebarItem::ROUTER || !RouterController::session())
        return;
    ui->sidebar->changeRouterPassword();
}

//--------------------------------------------------------------------------------------------------
// Two-factor prompts.

void ManagementTab::onTwoFactorRequired()
{
    two_factor_dismissed_ = false;
    if (two_factor_dialog_)
        return;

    TwoFactorPrompt* prompt = RouterController::twoFactorPrompt();
    if (!prompt || prompt->deadline().remainingTime() > 0)
        return;

    QDialog* dialog;
    std::function<QString()> code;
    if (!prompt->uri().isEmpty())
    {
        auto* enroll = new TwoFactorEnrollDialog(prompt->uri(), prompt->isRetry(), this);
        code = [enroll]()
        {
            return enroll->code();
        };
        dialog = enroll;
    }
    else
    {
        auto* ask = new TwoFactorCodeDialog(prompt->isRetry(), this);
        code = [ask]()
        {
            return ask->code();
        };
        dialog = ask;
    }

    const QPointer<TwoFactorPrompt> guarded_prompt(prompt);
    connect(dialog, &QDialog::finished, this,
            [this, guarded_prompt, code](int result)
            {
                two_factor_dialog_.clear();
                if (guarded_prompt && result == QDialog::Accepted)
                    guarded_prompt->submitCode(SecureString(code()));
                else if (guarded_prompt)
                    two_factor_dismissed_ = true;
                showNextTwoFactorPrompt();
            });
    // A question that goes away (answered, replaced, sign-in ended) takes its dialog along.
    connect(prompt, &QObject::destroyed, dialog, &QDialog::close);

    dialog->setAttribute(Qt::WA_DeleteOnClose);
    two_factor_dialog_ = dialog;
    dialog->open();
}

void ManagementTab::showNextTwoFactorPrompt()
{
    if (two_factor_dismissed_)
        return;
    TwoFactorPrompt* prompt = RouterController::twoFactorPrompt();
    if (prompt && prompt->deadline().remainingTime() == 0)
        onTwoFactorRequired();
}

//--------------------------------------------------------------------------------------------------
// Router events.

void ManagementTab::onClearRouterEvents()
{
    SidebarItem* current = ui->sidebar->currentItem();
    if (!current || current->itemType() != SidebarItem::ROUTER)
        return;
    router_controller_->clearEvents();
    router_status_widget_->showRouter(router_controller_->events());
}

//--------------------------------------------------------------------------------------------------
// The approved-hosts page.

void ManagementTab::onRouterHostConnect()
{
    if (router_hosts_widget_->hasSelectedHost())
        connectRouterHost(router_hosts_widget_->selectedHostConfig(), defaultSessionType());
}

void ManagementTab::onDisconnectAction()
{
    if (current_page_ == router_hosts_widget_)
        router_hosts_widget_->onDisconnectHost();
    else if (current_page_ == pages_[Nav::PAGE_ROUTER_CLIENTS])
        static_cast<RouterClientsWidget*>(current_page_)->onDisconnectClient();
    else if (current_page_ == pages_[Nav::PAGE_ROUTER_RELAYS])
        static_cast<RouterRelaysWidget*>(current_page_)->onDisconnectRelay();
}

void ManagementTab::onRemoveHostAction()
{
    if (current_page_ == router_hosts_widget_)
        router_hosts_widget_->onRemoveHost();
}

void ManagementTab::onCheckHostUpdatesAction()
{
    if (current_page_ == router_hosts_widget_)
        router_hosts_widget_->onCheckHostUpdates();
}

void ManagementTab::onHostTelemetryAction()
{
    if (current_page_ == router_hosts_widget_)
        router_hosts_widget_->onHostTelemetry();
}

//--------------------------------------------------------------------------------------------------
// The page of a space or group.

void ManagementTab::showRouterGroup(SidebarItem* item)
{
    if (auto* workspace = dynamic_cast<SidebarRouterWorkspace*>(item))
        router_group_widget_->showGroup(workspace->workspace().entry_id, 0);
    else if (auto* group = dynamic_cast<SidebarRouterGroup*>(item))
        router_group_widget_->showGroup(group->workspaceId(), group->itemId());
}

void ManagementTab::onRouterGroupConnect()
{
    if (router_group_widget_->hasSelectedHost())
        connectRouterHost(router_group_widget_->selectedHostConfig(), defaultSessionType());
}

//--------------------------------------------------------------------------------------------------
// The temporary-hosts pages.

RouterTempHostsWidget* ManagementTab::currentTempHostsWidget() const
{
    if (current_page_ && (current_page_ == pages_[Nav::PAGE_ROUTER_TEMP_HOSTS] ||
                          current_page_ == pages_[Nav::PAGE_ROUTER_QS_HOSTS]))
        return static_cast<RouterTempHostsWidget*>(current_page_);
    return nullptr;
}

void ManagementTab::onTempHostConnect()
{
    RouterTempHostsWidget* page = currentTempHostsWidget();
    if (!page)
        return;
    const QList<RouterTempHost> hosts = page->selectedHosts();
    if (hosts.size() != 1)
        return;
    const proto::peer::SessionType type = defaultSessionType();
    if (hosts.first().portable && type != proto::peer::SESSION_TYPE_DESKTOP &&
        type != proto::peer::SESSION_TYPE_FILE_TRANSFER)
    {
        LOG(LS_INFO) << "Session type" << type << "is not available for a portable host";
        MsgBox::warning(this,
                        tr("The \"%1\" session type is not available for Quick Support.")
                            .arg(sessionName(type)),
                        MsgBox::Ok);
        return;
    }
    connectRouterHost(page->selectedHostConfig(), type);
}

void ManagementTab::onApproveHostAction()
{
    // Approving is for the hosts that wait, never for quick support.
    if (current_page_ && current_page_ == pages_[Nav::PAGE_ROUTER_TEMP_HOSTS])
        static_cast<RouterTempHostsWidget*>(current_page_)->onApproveHost();
}
