/*
 * Builds the main window, restores its view options and runs it until a close, a lock or a change
 * of database ends it. Menu actions lead to slots that open a tab, ask a question or change an
 * option. New sessions pass through onConnect(), which gives even a detached one a tab, so a walk
 * over the tab widget reaches them all. Paths that end the window call saveWindowState() before
 * they hand over. Message boxes and dialogs run event loops of their own, so the state checked
 * before one is checked again after it where it matters.
 */
#include "client/ui/main_window/main_window.h"

#include "base/build_info.h"
#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "base/threading/thread_checker.h"
#include "client/config/proxy_config.h"
#include "client/router/router_controller.h"
#include "client/settings/instance_settings.h"
#include "client/settings/system_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/settings_store.h"
#include "client/storage/profile_store.h"
#include "client/ui/credentials/credentials_tab.h"
#include "client/ui/main_window/app_lock.h"
#include "client/ui/main_window/quick_connect_dialog.h"
#include "client/ui/main_window/session_window_factory.h"
#include "client/ui/main_window/tab_bar.h"
#include "client/ui/main_window/tab_widget.h"
#include "client/ui/management/management_tab.h"
#include "client/ui/session/client_tab.h"
#include "client/ui/session/client_window.h"
#include "client/ui/settings/profiles_tab.h"
#include "client/ui/settings/settings_tab.h"
#include "client/ui/window_placement.h"
#include "client/update/update_worker.h"
#include "common/text/session_name.h"
#include "common/ui/about_dialog.h"
#include "common/ui/msg_box.h"
#include "common/ui/update_dialog.h"
#include "ui_main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLineEdit>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::MainWindow>())
{
    LOG(LS_INFO) << "Ctor";
    // This creates the actions, the menus, the tool bar and the tab widget that the rest of the
    // constructor reaches through ui_, so it has to come before any of them is used.
    ui_->setupUi(this);
    ui_->action_settings->setIcon(GuiApplication::inkIcon(QStringLiteral(":/img/settings.svg")));

    // The database's name tells address books apart once there are several.
    const QString database_name = SettingsStore(Database::instance()).name();
    // Both conditions must hold: a single database leaves the title as it is even when it has a
    // name, and so does an unnamed one among several. With two databases, one named "Office", its
    // window is titled "Office - " followed by the usual title.
    if (!database_name.isEmpty() && Database::list().size() > 1)
        setWindowTitle(QStringLiteral("%1 - %2").arg(database_name, windowTitle()));
    // Kept as the plain title that onMcpClientsChanged() extends and later puts back. It has to be
    // taken after the database name went in, or the name would be lost with the first change of
    // MCP clients.
    window_title_ = windowTitle();

    connect(tabBar(), &TabBar::sig_tabDetachRequested, this, &MainWindow::onTabDetachRequested);

    // The search field sits at the right end of the tool bar.
    QWidget* spacer = new QWidget(ui_->toolbar);
    // An expanding width takes up the room the buttons leave, and that pushes whatever is added
    // after the spacer to the right edge.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui_->toolbar->addWidget(spacer);
    search_field_ = new QLineEdit(ui_->toolbar);
    search_field_->setObjectName(QStringLiteral("search_field"));
    search_field_->setPlaceholderText(tr("Search..."));
    search_field_->setClearButtonEnabled(true);
    search_field_->setMaxLength(100);
    search_field_->setMaximumWidth(250);
    // A widget in a tool bar is hidden and shown through the action that addWidget() returns, not
    // through its own setVisible(), so the action is what the window keeps for the View option.
    search_field_action_ = ui_->toolbar->addWidget(search_field_);
    QWidget* end_spacer = new QWidget(ui_->toolbar);
    end_spacer->setFixedWidth(5);
    ui_->toolbar->addWidget(end_spacer);

    // The view options, read before anything is connected to them.
    const UserSettings settings;
    ui_->action_search_field->setChecked(settings.isSearchFieldEnabled());
    search_field_action_->setVisible(settings.isSearchFieldEnabled());
    // With nothing saved yet, both restore calls fail and leave the window's defaults in place.
    // The 0 is the state's version: it must equal the one given to saveState() in
    // saveWindowState(), or the saved layout is ignored.
    restoreGeometry(settings.windowGeometry());
    restoreState(settings.windowState(), 0);
    // Saved on a larger screen or at a smaller scale, or the default on a small screen.
    WindowPlacement::fitIntoScreen(this);
    // No connection exists yet, so this sets the check mark alone; the bar's own layout came from
    // restoreState().
    ui_->action_toolbar->setChecked(settings.isToolBarEnabled());
    // Called directly because the action's toggled signal is connected further down; checking the
    // action on the next line does not reach the tool bar.
    setToolBarIconSize(settings.largeIcons());
    ui_->action_large_icons->setChecked(settings.largeIcons());
    ui_->action_sessions_in_tabs->setChecked(settings.openSessionsInTabs());
    ui_->action_always_on_top->setChecked(settings.alwaysOnTop());
    // The window has not been shown yet, so there is nothing to show again here, unlike in
    // onAlwaysOnTop().
    setWindowFlag(Qt::WindowStaysOnTopHint, settings.alwaysOnTop());

    connect(ui_->action_always_on_top, &QAction::toggled, this, &MainWindow::onAlwaysOnTop);
    connect(ui_->action_credentials, &QAction::triggered, this, &MainWindow::onCredentials);
    connect(ui_->action_profiles, &QAction::triggered, this, &MainWindow::onProfiles);
    connect(ui_->action_settings, &QAction::triggered, this, &MainWindow::onSettings);
    connect(ui_->action_help, &QAction::triggered, this, &MainWindow::onHelp);
    connect(ui_->action_about, &QAction::triggered, this, &MainWindow::onAbout);
    connect(ui_->action_change_database, &QAction::triggered, this, &MainWindow::onChangeDatabase);
    connect(ui_->action_lock, &QAction::triggered, this, &MainWindow::onLock);
    // Exit goes through close(), so it meets the same questions in closeEvent() as the window's
    // own close button.
    connect(ui_->action_exit, &QAction::triggered, this, &MainWindow::close);
    // This and the next connection keep the bar and its menu item in step from either side. They
    // do not run in circles, because toggled is emitted only when the check mark really changes.
    connect(ui_->toolbar, &QToolBar::visibilityChanged, ui_->action_toolbar, &QAction::setChecked);
    connect(ui_->action_toolbar, &QAction::toggled, ui_->toolbar, &QToolBar::setVisible);
    connect(ui_->action_large_icons, &QAction::toggled, this, &MainWindow::setToolBarIconSize);
    connect(ui_->action_search_field, &QAction::toggled, this, &MainWindow::onSearchFieldToggled);
    tabBar()->setSelectionBehaviorOnRemove(QTabBar::SelectPreviousTab);
    // Connected before the first addTab() below, so that the slot also hears of the first tab
    // becoming current.
    connect(ui_->tabs, &QTabWidget::currentChanged, this, &MainWindow::onCurrentTabChanged);
    connect(ui_->tabs, &QTabWidget::tabCloseRequested, this, &MainWindow::onCloseTab);
    connect(search_field_, &QLineEdit::textChanged, this, &MainWindow::onSearchTextChanged);
    connect(ui_->action_find, &QAction::triggered, this, &MainWindow::onFindAction);
    addAction(ui_->action_find);

    // The worker checks once per start, on its own thread.
    GuiApplication* application = GuiApplication::instance();
    if (UpdateWorker* update_worker =
            application ? application->findWorker<UpdateWorker>() : nullptr)
    {
        // The signal comes from the worker's thread, while the slot opens a dialog. The queued
        // connection runs it from this window's event loop, on the thread where widgets may be
        // used.
        connect(update_worker, &UpdateWorker::sig_updateAvailable, this,
                &MainWindow::onUpdateAvailable, Qt::QueuedConnection);
    }

    setUpMcp();
    connect(ui_->action_quick_connect, &QAction::triggered, this, &MainWindow::onQuickConnect);

    // Qt closes every window when asked to quit, before it announces aboutToQuit: the request
    // itself already counts as quitting.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this]() { quitting_ = true; });
    // A filter on the application object sees the events of every object in the GUI thread, so
    // eventFilter() is kept to a cheap test and passes everything on.
    qApp->installEventFilter(this);

    // Filled only while the current tab puts actions there.
    for (QMenu* menu : {ui_->menu_edit, ui_->menu_session_type, ui_->menu_action})
        menu->menuAction()->setVisible(false);

    addTab(new ManagementTab(this), tr("Management"), QIcon(QStringLiteral(":/img/cms.svg")));
    connect(RouterController::instance(), &RouterController::sig_profilesChanged, this,
            &MainWindow::onDesktopConfigChanged);

    // app_lock_ is null until here, so code that may run earlier has to test it. Its timeout is a
    // setting of the open database and not one of the user's view options.
    app_lock_ = new AppLock(this);
    connect(app_lock_, &AppLock::sig_lockRequested, this, &MainWindow::onLockRequested);
    app_lock_->setTimeout(SettingsStore(Database::instance()).lockTimeout());
}

MainWindow::~MainWindow()
{
    LOG(LS_INFO) << "Dtor";

    // The tabs go while the window is whole: a session tab closes its window as it goes, and the
    // tab widget would report every removal to a half-destroyed window.
    disconnect(ui_->tabs, nullptr, this, nullptr);
    // Taken out of the menus and the tool bar while the tab they came from still exists; the loop
    // below deletes the tabs.
    removeTabActions();
    current_tab_ = nullptr;
    while (ui_->tabs->count() > 0)
    {
        QWidget* page = ui_->tabs->widget(0);
        // Cut before the page is deleted, so that nothing it emits on its way out reaches a slot
        // of this window. Index 0 is right on each pass because removal moves the remaining pages
        // down, and removeTab() leaves the page itself alive, hence the delete.
        page->disconnect(this);
        ui_->tabs->removeTab(0);
        delete page;
    }
}

// static
QUrl MainWindow::helpUrl()
{
    return QUrl(QLatin1String(FYREL_HELP_URL), QUrl::TolerantMode);
}

// Called before each way out: closing, locking and changing the database. The view options are
// read from the actions' check marks, so an option without a line here is forgotten with the
// window.
void MainWindow::saveWindowState()
{
    DCHECK_ON_OBJECT_THREAD(this);
    UserSettings settings;
    settings.setWindowGeometry(saveGeometry());
    settings.setWindowState(saveState(0));
    settings.setToolBarEnabled(ui_->action_toolbar->isChecked());
    settings.setSearchFieldEnabled(ui_->action_search_field->isChecked());
    settings.setLargeIcons(ui_->action_large_icons->isChecked());
    settings.setOpenSessionsInTabs(ui_->action_sessions_in_tabs->isChecked());
    settings.setAlwaysOnTop(ui_->action_always_on_top->isChecked());

    // Hidden tabs of detached sessions included.
    InstanceSettings instance_settings;
    for (int i = 0; i < ui_->tabs->count(); ++i)
    {
        // The state is filed under the tab's object name and not its index, so it does not depend
        // on the order in which tabs were opened.
        if (Tab* tab = tabAt(i))
            instance_settings.setTabState(tab->objectName(), tab->saveState());
    }
}

void MainWindow::showAndActivate()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Show and activate window";
    // show() would leave a minimized window minimized. Raising then brings it above other windows,
    // and activating asks the system for the keyboard focus; neither does the other's work.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

// Reached from onLock() after its checks and directly from the AppLock's signal; nothing is asked
// here. The state is saved before the signal because whoever receives it replaces this window, and
// no member is touched after the emit.
void MainWindow::onLockRequested()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Lock requested";
    saveWindowState();
    Q_EMIT sig_lockRequested();
}

void MainWindow::onConnect(const HostConfig& host, proto::peer::SessionType session_type)
{
    DCHECK_ON_OBJECT_THREAD(this);

    // A session window's request opens where that window is; any other follows the View option.
    bool detached = !ui_->action_sessions_in_tabs->isChecked();
    // When onQuickConnect() calls this method directly, sender() is still the menu action. It is
    // no Tab, so the View option stands, as it does for a request from the address book's tab. A
    // detached session asking for another one gets a detached one, whatever the option says.
    if (auto* tab = qobject_cast<Tab*>(sender()); tab && tab->tabType() == Tab::TYPE_SESSION)
        detached = tab->isDetached();

    const ProfileConfig profile = ProfileStore(Database::instance()).hostProfile(host);

    // A copy: the adjustments for this one window must not end up in the profile, which is handed
    // to connectToHost() unchanged.
    proto::control::Config desktop_config = profile.desktop;
    if (session_type == proto::peer::SESSION_TYPE_DESKTOP)
    {
        // All pages have one size: the area the new tab will show.
        const QWidget* page = ui_->tabs->currentWidget();
        desktop_config = SessionWindowFactory::desktopConfig(
            profile.desktop, detached, page ? page->size() : QSize(), devicePixelRatioF());
    }
    ClientWindow* window = SessionWindowFactory::create(session_type, desktop_config);
    if (!window)
        return;

    const QString display_name = SettingsStore(Database::instance()).displayName();
    const QString title = host.name.isEmpty() ? host.address : host.name;
    const QIcon icon = sessionIcon(session_type);
    window->setWindowIcon(icon);
    // A hidden child of the main window while it connects (and while its sign-in dialog runs).
    window->setParent(this);

    // The sign-in dialog runs a loop of its own: the window, or this one, may be gone after it.
    const QPointer<ClientWindow> guard(window);
    const bool ok = window->connectToHost(host, profile, display_name);
    // Tested before |ok| and before any member is used. The session window is a child of this one,
    // so if the main window was deleted during the sign-in, the child went with it and the guard
    // is null in that case too.
    if (!guard)
        return;
    if (!ok)
    {
        // Left to the event loop rather than deleted on the spot, so that calls still in progress
        // in the window can finish first.
        window->deleteLater();
        return;
    }

    ClientTab* tab = new ClientTab(window, nullptr);
    addTab(tab, title, icon);
    if (detached)
    {
        // A detached session keeps a hidden tab. That is how saveWindowState(),
        // onDesktopConfigChanged() and mcpClients() still find it, and it has to be in the tab
        // widget before its index can be looked up.
        tabBar()->setTabVisible(ui_->tabs->indexOf(tab), false);
        tab->detachToWindow();
    }
}

void MainWindow::onQuickConnect()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Quick connect clicked";

    AutoQPointer<QuickConnectDialog> dialog(new QuickConnectDialog(this));
    // The order matters: exec() runs first, and only then is the pointer tested, since the dialog
    // may have been destroyed while its loop was running.
    if (dialog->exec() != QDialog::Accepted || !dialog)
        return;

    // Both values are copied out before the dialog is let go, because onConnect() may open a
    // sign-in dialog and should not do so with this one still around.
    const HostConfig host = dialog->host();
    const proto::peer::SessionType session_type = dialog->sessionType();
    dialog.reset();
    onConnect(host, session_type);
}

// Four outcomes: a quit already under way closes silently; unsaved settings bring their own
// question; otherwise the general question comes if the user has it enabled; with it disabled the
// window closes at once. A "No" ignores the event and leaves everything as it was.
void MainWindow::closeEvent(QCloseEvent* event)
{
    LOG(LS_INFO) << "Close event detected";

    // Leaving through the system (its session's end, a signal) asks nothing. Otherwise unsaved
    // settings are asked about, and that question alone also confirms the close.
    if (!quitting_)
    {
        const char* rejected = "[ACTION] Closing the application rejected";
        bool confirmed = true;
        if (hasUnsavedSettings())
        {
            confirmed = mayDropUnsavedSettings(
                tr("The settings have unsaved changes. Close the application without saving?"),
                rejected);
        }
        else if (UserSettings().isConfirmCloseEnabled())
        {
            confirmed =
                MsgBox::question(this, tr("Are you sure you want to close the application?"),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
            LOG_IF(LS_INFO, !confirmed) << rejected;
        }
        if (!confirmed)
        {
            event->ignore();
            return;
        }
    }

    saveWindowState();
    // Closing this window ends the program even while detached sessions have windows of their own;
    // Qt's rule of quitting after the last window would wait for those.
    QCoreApplication::quit();
    event->accept();
}

bool MainWindow::eventFilter(QObject* object, QEvent* event)
{
    // The filter runs before the application handles the event and starts closing windows, so
    // closeEvent() already finds the flag set. The event itself is passed on, or the program would
    // not quit.
    if (object == qApp && event->type() == QEvent::Quit)
        quitting_ = true;
    return QMainWindow::eventFilter(object, event);
}

void MainWindow::onDesktopConfigChanged()
{
    for (int i = 0; i < ui_->tabs->count(); ++i)
    {
        // Tabs without a session give null here and are skipped.
        auto* tab = qobject_cast<ClientTab*>(ui_->tabs->widget(i));
        if (ClientWindow* window = tab ? tab->clientWindow() : nullptr)
            window->applySettings();
    }
}

void MainWindow::onCredentials()
{
    LOG(LS_INFO) << "[ACTION] Credentials clicked";
    // A tab of this type is opened once; a second click brings the existing one forward. Profiles
    // and settings work the same way.
    if (activateTab(Tab::TYPE_CREDENTIALS))
        return;

    addTab(new CredentialsTab(this), tr("Credentials"), QIcon(QStringLiteral(":/img/keys.svg")));
}

void MainWindow::onProfiles()
{
    LOG(LS_INFO) << "[ACTION] Profiles clicked";
    if (activateTab(Tab::TYPE_PROFILES))
        return;

    auto* tab = new ProfilesTab(this);
    connect(tab, &ProfilesTab::sig_desktopConfigChanged, this, &MainWindow::onDesktopConfigChanged);
    addTab(tab, tr("Profiles"), QIcon(QStringLiteral(":/img/dashboard-layout.svg")));
}

void MainWindow::onSettings()
{
    LOG(LS_INFO) << "[ACTION] Settings clicked";
    if (activateTab(Tab::TYPE_SETTINGS))
        return;

    auto* tab = new SettingsTab(this);
    connect(tab, &SettingsTab::sig_lockTimeoutChanged, this,
            [this]()
            {
                // The signal is only a notice; the value is read back from the database, as in the
                // constructor.
                if (app_lock_)
                    app_lock_->setTimeout(SettingsStore(Database::instance()).lockTimeout());
            });
    // The sidebar adds or drops the router item before the controller reconnects, so that the
    // new account's status shows at once.
    connect(tab, &SettingsTab::sig_routerChanged, this,
            [this]()
            {
                if (ManagementTab* management = managementTab())
                    management->reloadRouter();
            });
    addTab(tab, tr("Settings"), GuiApplication::inkIcon(QStringLiteral(":/img/settings.svg")));
}

void MainWindow::onChangeDatabase()
{
    LOG(LS_INFO) << "[ACTION] Change database clicked";
    // Asked first, so that nobody gives up unsaved edits for a change that open sessions or
    // dialogs would then prevent. mayDropUnsavedSettings() repeats the check after its question.
    if (refuseDatabaseChange())
        return;
    // The new process shows the database list; this window and its settings tab go.
    if (!mayDropUnsavedSettings(
            tr("The settings have unsaved changes. Change the database without saving?"),
            "[ACTION] Changing the database with unsaved settings rejected",
            &MainWindow::refuseDatabaseChange))
    {
        return;
    }
    saveWindowState();
    Q_EMIT sig_changeDatabaseRequested();
}

bool MainWindow::refuseDatabaseChange()
{
    // Returns true to stop the caller, after telling the user why. Sessions are tested before
    // dialogs, so one message appears even when both are open.
    if (hasSessions())
    {
        MsgBox::information(this, tr("Close all sessions to change the database."));
        return true;
    }
    if (AppLock::hasOpenDialogs())
    {
        MsgBox::information(this, tr("Close all dialogs to change the database."));
        return true;
    }
    return false;
}

void MainWindow::onLock()
{
    LOG(LS_INFO) << "[ACTION] Lock clicked";
    if (refuseLock())
        return;
    // The lock closes the settings tab with the window; its staged edits would go unasked.
    if (!mayDropUnsavedSettings(
            tr("The settings have unsaved changes. Lock the application without saving?"),
            "[ACTION] Locking with unsaved settings rejected", &MainWindow::refuseLock))
    {
        return;
    }
    onLockRequested();
}

bool MainWindow::refuseLock()
{
    if (hasSessions())
    {
        MsgBox::information(this, tr("Close all sessions to lock the application."));
        return true;
    }
    if (AppLock::hasOpenDialogs())
    {
        MsgBox::information(this, tr("Close all dialogs to lock the application."));
        return true;
    }
    return false;
}

bool MainWindow::mayDropUnsavedSettings(const QString& question, const char* rejected_log,
                                        bool (MainWindow::*refuse)())
{
    // Returning here without calling |refuse| is enough: no question was shown, so no event loop
    // ran since the caller made the same check.
    if (!hasUnsavedSettings())
        return true;
    // Anything but an explicit Yes keeps the edits, including a box that was dismissed.
    if (MsgBox::question(this, question, MsgBox::Yes | MsgBox::No) != MsgBox::Yes)
    {
        LOG(LS_INFO) << rejected_log;
        return false;
    }
    // The question ran an event loop, in which the MCP connector may have opened a session.
    return !refuse || !(this->*refuse)();
}

void MainWindow::onHelp()
{
    LOG(LS_INFO) << "[ACTION] Help clicked";
    if (QDesktopServices::openUrl(helpUrl()))
        return;
    // No browser could be started: give the user the address to open elsewhere.
    LOG(LS_WARNING) << "Unable to open the help page";
    MsgBox::warning(
        this,
        tr("Unable to open a web browser. The online help is at:\n%1").arg(helpUrl().toString()));
}

void MainWindow::onAbout()
{
    LOG(LS_INFO) << "[ACTION] About clicked";
    AutoQPointer<AboutDialog> dialog(new AboutDialog(tr("Fyrel Client"), this));
    dialog->exec();
}

void MainWindow::onUpdateAvailable()
{
    // The proxy, password included, reaches the dialog in memory only.
    ProxyConfig proxy;
    // Without a readable config the dialog is not opened at all, rather than being given the empty
    // proxy settings.
    if (SettingsStore(Database::instance()).proxyConfig(&proxy) != Database::ReadResult::OK)
    {
        LOG(LS_ERROR) << "No readable proxy config";
        return;
    }

    const SystemSettings system_settings;
    AutoQPointer<UpdateDialog> dialog(
        new UpdateDialog(system_settings.updateServer(), system_settings.updatePublicKey(),
                         UserSettings().updateChannel(), QStringLiteral("client"), proxy,
                         QVersionNumber(), UpdateDialog::CHECK_AND_OFFER, this));
    // The install ends the program, and with it the settings tab.
    dialog->setUnsavedWorkQuestion(
        [this]()
        { return hasUnsavedSettings() ? SettingsTab::installUpdateQuestion() : QString(); });
    // The question is handed over as a function, so the settings tab is examined when the dialog
    // calls it and not when the dialog is made.
    dialog->exec();
}

void MainWindow::onAlwaysOnTop(bool on)
{
    // Changing the flag hides a top-level window; show again what was shown.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible)
        show();

    // Detached sessions are top-level windows and need the flag set on each of them; a session
    // inside a tab is part of this window and follows it. The list is a copy, so hiding and
    // showing windows in the loop does not disturb it.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
    {
        if (window == this || !qobject_cast<ClientWindow*>(window))
            continue;
        const bool window_visible = window->isVisible();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (window_visible)
            window->show();
    }
}

void MainWindow::setToolBarIconSize(bool large)
{
    ui_->toolbar->setIconSize(large ? QSize(32, 32) : QSize(24, 24));
}
