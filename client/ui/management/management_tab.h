#ifndef CLIENT_UI_MANAGEMENT_MANAGEMENT_TAB_H
#define CLIENT_UI_MANAGEMENT_MANAGEMENT_TAB_H

#include "client/ui/main_window/tab.h"
#include "client/ui/management/management_action_rules.h"
#include "client/ui/management/management_navigation.h"
#include "client/ui/management/sidebar_item.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

namespace Ui
{
class ManagementTab;
}

class ContentWidget;
struct HostConfig;
struct LocalHostConfig;
class LocalGroupWidget;
class QActionGroup;
class QMenu;
class RouterController;
class RouterGroupWidget;
class RouterHostsWidget;
class RouterStatusWidget;
class RouterTempHostsWidget;
class RouterUsersWidget;
class SearchWidget;
class Sidebar;

// The address book and the router, browsed in one place: the main window's first tab, which
// cannot be closed. The sidebar on the left chooses a page on the right; the main window's
// search switches to the search page and back. The tab owns the pages, the actions of the
// management menus (shown and hidden by ManagementActionRules, never disabled) and the single
// RouterController of the process, which lives exactly as long as the tab.
//
// A page that is not built yet is a null entry of the page table: selecting its sidebar row
// switches nothing and every condition that asks it is false.
//
// GUI thread only; owned by the main window's tab widget.
class ManagementTab : public Tab
{
    Q_OBJECT

public:
    explicit ManagementTab(QWidget* parent);
    ~ManagementTab() override;

    QVariantMap saveState() override;
    void restoreState(const QVariantMap& state) override;
    void activate() override;
    void deactivate() override;
    QString searchText() const override;
    // An empty text ends the search.
    void searchTextChanged(const QString& text) override;

    // Reads the router record again after the user changed it.
    void reloadRouter();

    // Nothing for a null page or the page shown already.
    void switchContent(ContentWidget* page);
    // The first checked session-type toggle, 0 when none is.
    proto::peer::SessionType defaultSessionType() const;
    // The single selected local host, -1 otherwise.
    qint64 currentHostEntryId() const;
    void refreshItem(qint64 entry_id);
    void removeItem(qint64 entry_id);
    // removeItem() of many hosts, their rows leaving the local group page as blocks.
    void removeItems(const QList<qint64>& entry_ids);
    void updateActionsState();

    Sidebar* sidebar() const;
    LocalGroupWidget* localGroupWidget() const { return local_group_widget_; }
    SearchWidget* searchWidget() const { return search_widget_; }
    RouterHostsWidget* routerHostsWidget() const { return router_hosts_widget_; }
    RouterGroupWidget* routerGroupWidget() const { return router_group_widget_; }
    ContentWidget* page(ManagementNavigation::Page page) const { return pages_[page]; }
    ContentWidget* currentPage() const { return current_page_; }
    // The temporary-hosts page shown (unapproved or quick support), or null.
    RouterTempHostsWidget* currentTempHostsWidget() const;
    QAction* action(ManagementActionRules::Action action) const { return actions_[action]; }

    // Opening sessions: each road checks the host, stamps a local host's connection time and
    // emits sig_connectRequested; the main window's MCP connector calls these two.
    void connectLocalHost(qint64 id, proto::peer::SessionType type);
    void connectRouterHost(const HostConfig& config, proto::peer::SessionType type);
    // The open two-factor dialog, or null.
    QDialog* twoFactorDialog() const { return two_factor_dialog_; }

public Q_SLOTS:
    void onLocalConnect(qint64 id);
    void onSearchConnect();
    void onConnectAction(QAction* action);
    void onAddHost();
    void onCopyHost();
    void onEditHost();
    void onRemoveHost();
    void onAddWorkspaceAction();
    void onEditWorkspaceAction();
    void onDeleteWorkspaceAction();
    void onAddGroupAction();
    void onEditGroupAction();
    void onDeleteGroupAction();
    void onChangeRouterPassword();
    void onTwoFactorRequired();

    // The approved-hosts page.
    void onRouterHostConnect();
    void onHostContextMenu(const QPoint& pos, int column);
    void onDisconnectAction();
    void onRemoveHostAction();
    void onCheckHostUpdatesAction();
    void onHostTelemetryAction();

    // The page of a space or group.
    void onRouterGroupConnect();
    void onRouterGroupContextMenu(const QPoint& pos);

    // The temporary-hosts pages.
    void onTempHostConnect();
    void onTempHostContextMenu(const QPoint& pos);
    void onApproveHostAction();

private:
    // The search page and the backup commands.
    void onSearchContextMenu(const QPoint& pos);
    void onExportBookAction();
    void onImportBookAction();

    bool readLocalHost(qint64 id, LocalHostConfig* host);
    bool validateHostForConnect(const HostConfig& config);
    void setHostConnectTime(qint64 id);
    void showNextTwoFactorPrompt();

    void onSwitchContent(SidebarItem::Type type);
    // Shows the space or group of |item| on the group page; nothing for another kind of row.
    void showRouterGroup(SidebarItem* item);
    void onSidebarContextMenu(SidebarItem::Type type, const QPoint& pos);
    void onCurrentHostChanged(qint64 entry_id);
    void onLocalHostContextMenu(qint64 entry_id, const QPoint& pos);
    void onClearRouterEvents();
    void onReloadAction();
    void onSaveAction();
    void onOnlineCheckToggled(bool checked);

    ManagementNavigation::Page pageIndex(const ContentWidget* page) const;
    // Adds the menu's own entries that trigger the hidden connect actions.
    void addConnectEntries(QMenu* menu);
    // Those a temporary host can open: a quick-support host only the desktop and file transfer.
    void addTempHostConnectEntries(QMenu* menu, bool portable);
    // Adds |action| when it is visible; true when it was added.
    bool addIfVisible(QMenu* menu, ManagementActionRules::Action action);
    void execMenu(QMenu* menu, const QPoint& pos);
    // The menu of a router table page at |pos|: |actions| that are visible, then with |with_copy|
    // Copy Row and Copy Value (after a separator when entries precede them). The chosen copy runs
    // |copy_row| or |copy_value|, unless |page| went while the menu was open.
    void execTableMenu(const QPoint& pos, QObject* page,
                       const QList<ManagementActionRules::Action>& actions, bool with_copy,
                       const std::function<void()>& copy_row,
                       const std::function<void()>& copy_value);

    // Made before the form, whose sidebar and pages look it up; deleted first.
    RouterController* router_controller_ = nullptr;
    std::unique_ptr<Ui::ManagementTab> ui;
    std::array<QAction*, ManagementActionRules::ACTION_COUNT> actions_{};
    QActionGroup* session_type_group_ = nullptr;
    QActionGroup* connect_group_ = nullptr;

    std::array<ContentWidget*, ManagementNavigation::PAGE_COUNT> pages_{};
    LocalGroupWidget* local_group_widget_ = nullptr;
    SearchWidget* search_widget_ = nullptr;
    RouterHostsWidget* router_hosts_widget_ = nullptr;
    RouterGroupWidget* router_group_widget_ = nullptr;
    RouterUsersWidget* router_users_widget_ = nullptr;
    RouterStatusWidget* router_status_widget_ = nullptr;
    ContentWidget* current_page_ = nullptr;
    ManagementNavigation navigation_;

    QPointer<QDialog> two_factor_dialog_;
    // The user cancelled the dialog of the question that still waits.
    bool two_factor_dismissed_ = false;

    Q_DISABLE_COPY(ManagementTab)
};

#endif  // CLIENT_UI_MANAGEMENT_MANAGEMENT_TAB_H
