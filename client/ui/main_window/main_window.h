#ifndef CLIENT_UI_MAIN_WINDOW_MAIN_WINDOW_H
#define CLIENT_UI_MAIN_WINDOW_MAIN_WINDOW_H

#include "client/config/host_config.h"
#include "client/mcp/mcp_controller.h"
#include "client/ui/main_window/tab.h"
#include "messages/peer.pb.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QUrl>

#include <memory>
#include <utility>

namespace Ui
{
class MainWindow;
}  // namespace Ui

class AppLock;
class ClientWindow;
class ManagementTab;
class QLineEdit;
class QMenu;
class SearchDialog;
class TabBar;

// The program's single main window: a tab widget whose first tab is always the address book,
// with the settings, profiles, credentials and session tabs beside it; the menus and the tool bar
// into which the current tab merges its actions; the search field; the view options; the
// application lock. Session tabs can leave the bar as windows of their own and be dropped back.
//
// GUI thread only; owned by the start-up code, which replaces it after a lock and deletes it for
// a database change. The window saves its state itself before it asks for either.
//
// It is also the MCP connector's host: the tools reach the sessions through its
// McpController::MainWindow operations (main_window_mcp.cc). The tabs themselves
// (main_window_tabs.cc), the current tab's actions in the menus and the tool bar
// (main_window_tab_actions.cc) and the search (main_window_search.cc) sit in files of their own.
class MainWindow : public QMainWindow, public McpController::MainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Where "Online Help..." leads; set for the build.
    static QUrl helpUrl();

    bool hasSessions() const;
    // The settings tab is open with edits that were not saved; a lock, a change of database or
    // the window's end would drop them.
    bool hasUnsavedSettings() const;
    // The session window with that client id, or null.
    ClientWindow* clientWindow(qint64 client_id) const;
    ManagementTab* managementTab() const;
    AppLock* appLock() const { return app_lock_; }

    void addTab(Tab* tab, const QString& title, const QIcon& icon);
    // Makes the first tab of that type current; false when there is none.
    bool activateTab(Tab::Type type);
    // Brings a tab, or its detached window, to the user's attention.
    bool showTab(Tab* tab);
    Tab* tabAt(int index) const;
    Tab* currentTab() const { return current_tab_; }
    TabBar* tabBar() const;

    void saveWindowState();

    // McpController::MainWindow
    QList<McpController::ClientInfo> mcpClients() const override;
    McpController::DesktopWindow* mcpDesktopWindow(qint64 client_id) const override;
    McpController::FileTransferWindow* mcpFileTransferWindow(qint64 client_id) const override;
    McpController::TerminalWindow* mcpTerminalWindow(qint64 client_id) const override;
    McpController::SystemInfoWindow* mcpSystemInfoWindow(qint64 client_id) const override;
    McpController::ChatWindow* mcpChatWindow(qint64 client_id) const override;
    QString mcpClientDialog(qint64 client_id) const override;
    void mcpCloseClient(qint64 client_id) override;
    bool mcpShowClient(qint64 client_id) override;
    bool mcpAsksCredentials() const override;
    void mcpConnectLocalHost(qint64 local_host_id, proto::peer::SessionType session_type) override;
    void mcpConnectRouterHost(const HostConfig& target,
                              proto::peer::SessionType session_type) override;

public Q_SLOTS:
    void showAndActivate();
    void onLockRequested();
    // Opens a session of |session_type| to |host| in a tab or a window of its own; nothing when
    // the user cancels the sign-in or the type has no window.
    void onConnect(const HostConfig& host, proto::peer::SessionType session_type);
    void onQuickConnect();

Q_SIGNALS:
    void sig_lockRequested();
    void sig_changeDatabaseRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private Q_SLOTS:
    void onDesktopConfigChanged();
    void onCredentials();
    void onProfiles();
    void onSettings();
    void onChangeDatabase();
    void onLock();
    void onHelp();
    void onAbout();
    void onCurrentTabChanged(int index);
    void onCloseTab(int index);
    void onSearchTextChanged(const QString& text);
    void onFindAction();
    void onTabDetachRequested(int index, const QPoint& global_pos);
    void onTabDragMove(const QPoint& global_pos);
    void onTabDragFinished(const QPoint& global_release_pos);
    void onTabFullscreenRequested(bool enabled);
    void onTabMinimizeRequested();
    void onTabShowRequested();
    void onAlwaysOnTop(bool on);
    void onUpdateAvailable();
    void onMcpConnector(bool on);
    void onMcpEnableFailed(bool busy);
    void onMcpClientsChanged(const QStringList& names);

private:
    using MenuActions = std::pair<QMenu*, QList<QPointer<QAction>>>;

    QMenu* menuForActionGroup(Tab::ActionRole role) const;
    void hideCloseButtonForTab(int index);
    void installTabActions(Tab* tab);
    void removeTabActions();
    void onTabActionChanged();
    void updateMenuButtons();
    void updateSeparatorVisibility();
    // Says why when sessions or dialogs are open; true then.
    bool refuseLock();
    bool refuseDatabaseChange();
    // With the settings tab's edits unsaved, asks |question| first; true when there are none or
    // the user lets them go and |refuse| (when given) still finds nothing in the way. Every way
    // out of the window takes the tab with it.
    bool mayDropUnsavedSettings(const QString& question, const char* rejected_log,
                                bool (MainWindow::*refuse)() = nullptr);
    bool tabBarHitTest(const QPoint& global_pos) const;
    // The sender as a tab that is still in the tab widget, with its index; null otherwise.
    Tab* senderTab(int* index) const;
    void setToolBarIconSize(bool large);
    void onSearchFieldToggled(bool on);
    void showSearchDialog();
    void syncSearchField();
    // Makes the MCP controller when the connector runs in this process; hides its action if not.
    void setUpMcp();

    std::unique_ptr<Ui::MainWindow> ui_;
    QLineEdit* search_field_ = nullptr;        // In the tool bar.
    QAction* search_field_action_ = nullptr;   // Hides and shows the field.
    SearchDialog* search_dialog_ = nullptr;    // A child; made when first needed.
    AppLock* app_lock_ = nullptr;              // A child; made last.
    McpController* mcp_controller_ = nullptr;  // A child; only with an MCP worker.

    Tab* current_tab_ = nullptr;
    QList<QPointer<QAction>> tab_toolbar_actions_;
    QList<MenuActions> tab_menu_actions_;

    QString window_title_;
    bool quitting_ = false;

    Q_DISABLE_COPY(MainWindow)
};

#endif  // CLIENT_UI_MAIN_WINDOW_MAIN_WINDOW_H
