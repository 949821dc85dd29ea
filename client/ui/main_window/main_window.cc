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
#include "client/ui/main_window/tab_action_layout.h"
#include "client/ui/main_window/tab_bar.h"
#include "client/ui/main_window/tab_widget.h"
#include "client/ui/management/management_tab.h"
#include "client/ui/management/search_dialog.h"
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
#include <QScreen>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace
{

// An ampersand in a host name shows as itself and never becomes a mnemonic.
QString escapeTabTitle(const QString& title)
{
    QString escaped = title;
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return escaped;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::MainWindow>())
{
    LOG(LS_INFO) << "Ctor";
    ui_->setupUi(this);
    ui_->action_settings->setIcon(GuiApplication::inkIcon(QStringLiteral(":/img/settings.svg")));

    // The database's name tells address books apart once there are several.
    const QString database_name = SettingsStore(Database::instance()).name();
    if (!database_name.isEmpty() && Database::list().size() > 1)
        setWindowTitle(QStringLiteral("%1 - %2").arg(database_name, windowTitle()));
    window_title_ = windowTitle();

    connect(tabBar(), &TabBar::sig_tabDetachRequested, this, &MainWindow::onTabDetachRequested);

    // The search field sits at the right end of the tool bar.
    QWidget* spacer = new QWidget(ui_->toolbar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui_->toolbar->addWidget(spacer);
    search_field_ = new QLineEdit(ui_->toolbar);
    search_field_->setObjectName(QStringLiteral("search_field"));
    search_field_->setPlaceholderText(tr("Search..."));
    search_field_->setClearButtonEnabled(true);
    search_field_->setMaxLength(100);
    search_field_->setMaximumWidth(250);
    search_field_action_ = ui_->toolbar->addWidget(search_field_);
    QWidget* end_spacer = new QWidget(ui_->toolbar);
    end_spacer->setFixedWidth(5);
    ui_->toolbar->addWidget(end_spacer);

    // The view options, read before anything is connected to them.
    const UserSettings settings;
    ui_->action_search_field->setChecked(settings.isSearchFieldEnabled());
    search_field_action_->setVisible(settings.isSearchFieldEnabled());
    restoreGeometry(settings.windowGeometry());
    restoreState(settings.windowState(), 0);
    // Saved on a larger screen or at a smaller scale, or the default on a small screen.
    WindowPlacement::fitIntoScreen(this);
    ui_->action_toolbar->setChecked(settings.isToolBarEnabled());
    setToolBarIconSize(settings.largeIcons());
    ui_->action_large_icons->setChecked(settings.largeIcons());
    ui_->action_sessions_in_tabs->setChecked(settings.openSessionsInTabs());
    ui_->action_always_on_top->setChecked(settings.alwaysOnTop());
    setWindowFlag(Qt::WindowStaysOnTopHint, settings.alwaysOnTop());

    connect(ui_->action_always_on_top, &QAction::toggled, this, &MainWindow::onAlwaysOnTop);
    connect(ui_->action_credentials, &QAction::triggered, this, &MainWindow::onCredentials);
    connect(ui_->action_profiles, &QAction::triggered, this, &MainWindow::onProfiles);
    connect(ui_->action_settings, &QAction::triggered, this, &MainWindow::onSettings);
    connect(ui_->action_help, &QAction::triggered, this, &MainWindow::onHelp);
    connect(ui_->action_about, &QAction::triggered, this, &MainWindow::onAbout);
    connect(ui_->action_change_database, &QAction::triggered, this, &MainWindow::onChangeDatabase);
    connect(ui_->action_lock, &QAction::triggered, this, &MainWindow::onLock);
    connect(ui_->action_exit, &QAction::triggered, this, &MainWindow::close);
    connect(ui_->toolbar, &QToolBar::visibilityChanged, ui_->action_toolbar, &QAction::setChecked);
    connect(ui_->action_toolbar, &QAction::toggled, ui_->toolbar, &QToolBar::setVisible);
    connect(ui_->action_large_icons, &QAction::toggled, this, &MainWindow::setToolBarIconSize);
    connect(ui_->action_search_field, &QAction::toggled, this, &MainWindow::onSearchFieldToggled);
    tabBar()->setSelectionBehaviorOnRemove(QTabBar::SelectPreviousTab);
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
        connect(update_worker, &UpdateWorker::sig_updateAvailable, this,
                &MainWindow::onUpdateAvailable, Qt::QueuedConnection);
    }

    setUpMcp();
    connect(ui_->action_quick_connect, &QAction::triggered, this, &MainWindow::onQuickConnect);

    // Qt closes every window when asked to quit, before it announces aboutToQuit: the request
    // itself already counts as quitting.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this]() { quitting_ = true; });
    qApp->installEventFilter(this);

    // Filled only while the current tab puts actions there.
    for (QMenu* menu : {ui_->menu_edit, ui_->menu_session_type, ui_->menu_action})
        menu->menuAction()->setVisible(false);

    addTab(new ManagementTab(this), tr("Management"), QIcon(QStringLiteral(":/img/cms.svg")));
    connect(RouterController::instance(), &RouterController::sig_profilesChanged, this,
            &MainWindow::onDesktopConfigChanged);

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
    removeTabActions();
    current_tab_ = nullptr;
    while (ui_->tabs->count() > 0)
    {
        QWidget* page = ui_->tabs->widget(0);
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

bool MainWindow::hasSessions() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    for (int i = 0; i < ui_->tabs->count(); ++i)
    {
        Tab* tab = tabAt(i);
        if (tab && tab->tabType() == Tab::TYPE_SESSION)
            return true;
    }
    return false;
}

ClientWindow* MainWindow::clientWindow(qint64 client_id) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    for (int i = 0; i < ui_->tabs->count(); ++i)
    {
        auto* tab = qobject_cast<ClientTab*>(ui_->tabs->widget(i));
        ClientWindow* window = tab ? tab->clientWindow() : nullptr;
        if (window && window->clientId() == client_id)
            return window;
    }
    return nullptr;
}

ManagementTab* MainWindow::managementTab() const
{
    for (int i = 0; i < ui_->tabs->count(); ++i)
    {
        if (auto* tab = qobject_cast<ManagementTab*>(ui_->tabs->widget(i)))
            return tab;
    }
    return nullptr;
}

TabBar* MainWindow::tabBar() const
{
    return ui_->tabs->tabBar();
}

Tab* MainWindow::tabAt(int index) const
{
    return qobject_cast<Tab*>(ui_->tabs->widget(index));
}

void MainWindow::addTab(Tab* tab, const QString& title, const QIcon& icon)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const int index = ui_->tabs->addTab(tab, icon, escapeTabTitle(title));
    if (!tab->isClosable())
        hideCloseButtonForTab(index);

    tab->restoreState(InstanceSettings().tabState(tab->objectName()));

    connect(tab, &Tab::sig_titleChanged, this,
            [this, tab](const QString& new_title)
            {
                const int i = ui_->tabs->indexOf(tab);
                if (i != -1)
                    ui_->tabs->setTabText(i, escapeTabTitle(new_title));
            });
    // Queued: a session tab asks from inside its window's close event, and the tab is that
    // window's parent.
    connect(
        tab, &Tab::sig_closeRequested, this,
        [this, guard = QPointer<Tab>(tab)]()
        {
            const int i = guard ? ui_->tabs->indexOf(guard) : -1;
            if (i != -1)
                onCloseTab(i);
        },
        Qt::QueuedConnection);
    connect(tab, &Tab::sig_connectRequested, this, &MainWindow::onConnect);
    connect(tab, &Tab::sig_dragMove, this, &MainWindow::onTabDragMove);
    connect(tab, &Tab::sig_dragFinished, this, &MainWindow::onTabDragFinished);
    connect(tab, &Tab::sig_fullscreenRequested, this, &MainWindow::onTabFullscreenRequested);
    connect(tab, &Tab::sig_minimizeRequested, this, &MainWindow::onTabMinimizeRequested);
    connect(tab, &Tab::sig_showRequested, this, &MainWindow::onTabShowRequested);
    connect(tab, &Tab::sig_clearSearch, this,
            [this, tab]()
            {
                if (tab != current_tab_)
                    return;
                search_field_->clear();
                if (search_dialog_)
                    search_dialog_->setSearchText(QString());
            });
    connect(tab, &Tab::sig_actionsChanged, this,
            [this, tab]()
            {
                if (tab != current_tab_)
                    return;
                removeTabActions();
                installTabActions(tab);
            });

    ui_->tabs->setCurrentIndex(ui_->tabs->indexOf(tab));
}

bool MainWindow::activateTab(Tab::Type type)
{
    DCHECK_ON_OBJECT_THREAD(this);
    for (int i = 0; i < ui_->tabs->count(); ++i)
    {
        Tab* tab = tabAt(i);
        if (tab && tab->tabType() == type)
        {
            ui_->tabs->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

bool MainWindow::showTab(Tab* tab)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const int index = ui_->tabs->indexOf(tab);
    if (index == -1)
        return false;

    if (tab->isDetached())
    {
        QWidget* window = tab->detachedWindow();
        if (!window)
            return false;
        window->showNormal();
        window->activateWindow();
        return true;
    }
    if (!tabBar()->isTabVisible(index))
        return false;
    ui_->tabs->setCurrentIndex(index);
    return true;
}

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
        if (Tab* tab = tabAt(i))
            instance_settings.setTabState(tab->objectName(), tab->saveState());
    }
}

void MainWindow::showAndActivate()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Show and activate window";
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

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
    if (auto* tab = qobject_cast<Tab*>(sender()); tab && tab->tabType() == Tab::TYPE_SESSION)
        detached = tab->isDetached();

    const ProfileConfig profile = ProfileStore(Database::instance()).hostProfile(host);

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
    if (!guard)
        return;
    if (!ok)
    {
        window->deleteLater();
        return;
    }

    ClientTab* tab = new ClientTab(window, nullptr);
    addTab(tab, title, icon);
    if (detached)
    {
        tabBar()->setTabVisible(ui_->tabs->indexOf(tab), false);
        tab->detachToWindow();
    }
}

void MainWindow::onQuickConnect()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Quick connect clicked";

    AutoQPointer<QuickConnectDialog> dialog(new QuickConnectDialog(this));
    if (dialog->exec() != QDialog::Accepted || !dialog)
        return;

    const HostConfig host = dialog->host();
    const proto::peer::SessionType session_type = dialog->sessionType();
    dialog.reset();
    onConnect(host, session_type);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    LOG(LS_INFO) << "Close event detected";

    if (!quitting_ && UserSettings().isConfirmCloseEnabled())
    {
        if (MsgBox::question(this, tr("Are you sure you want to close the application?"),
                             QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        {
            LOG(LS_INFO) << "[ACTION] Closing the application rejected";
            event->ignore();
            return;
        }
    }

    saveWindowState();
    QCoreApplication::quit();
    event->accept();
}

bool MainWindow::eventFilter(QObject* object, QEvent* event)
{
    if (object == qApp && event->type() == QEvent::Quit)
        quitting_ = true;
    return QMainWindow::eventFilter(object, event);
}

void MainWindow::onDesktopConfigChanged()
{
    for (int i = 0; i < ui_->tabs->count(); ++i)
    {
        auto* tab = qobject_cast<ClientTab*>(ui_->tabs->widget(i));
        if (ClientWindow* window = tab ? tab->clientWindow() : nullptr)
            window->applySettings();
    }
}

void MainWindow::onCredentials()
{
    LOG(LS_INFO) << "[ACTION] Credentials clicked";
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
    if (hasSessions())
    {
        MsgBox::information(this, tr("Close all sessions to change the database."));
        return;
    }
    if (AppLock::hasOpenDialogs())
    {
        MsgBox::information(this, tr("Close all dialogs to change the database."));
        return;
    }
    saveWindowState();
    Q_EMIT sig_changeDatabaseRequested();
}

void MainWindow::onLock()
{
    LOG(LS_INFO) << "[ACTION] Lock clicked";
    if (hasSessions())
    {
        MsgBox::information(this, tr("Close all sessions to lock the application."));
        return;
    }
    if (AppLock::hasOpenDialogs())
    {
        MsgBox::information(this, tr("Close all dialogs to lock the application."));
        return;
    }
    onLockRequested();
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
    dialog->exec();
}

void MainWindow::onCurrentTabChanged(int index)
{
    if (current_tab_)
    {
        removeTabActions();
        Tab* previous = current_tab_;
        current_tab_ = nullptr;
        previous->deactivate();
    }

    Tab* tab = tabAt(index);
    if (!tab)
        return;

    // A session window needs these keys itself.
    const bool session = tab->tabType() == Tab::TYPE_SESSION;
    ui_->action_help->setShortcut(session ? QKeySequence() : QKeySequence(Qt::Key_F1));
    ui_->action_quick_connect->setShortcut(session ? QKeySequence() : QKeySequence(Qt::Key_F8));
    ui_->action_lock->setShortcut(session ? QKeySequence() : QKeySequence(Qt::CTRL | Qt::Key_L));
    ui_->action_find->setShortcut(session ? QKeySequence() : QKeySequence(QKeySequence::Find));

    current_tab_ = tab;
    installTabActions(tab);
    tab->activate();
    syncSearchField();
}

void MainWindow::onCloseTab(int index)
{
    Tab* tab = tabAt(index);
    if (!tab || !tab->isClosable() || !tab->confirmClose())
        return;

    if (tab == current_tab_)
    {
        removeTabActions();
        current_tab_ = nullptr;
        tab->deactivate();
    }

    InstanceSettings().setTabState(tab->objectName(), tab->saveState());

    // Looked up again: the confirmation may have run an event loop.
    const int present_index = ui_->tabs->indexOf(tab);
    if (present_index != -1)
        ui_->tabs->removeTab(present_index);
    delete tab;
}

void MainWindow::onSearchTextChanged(const QString& text)
{
    ManagementTab* tab = managementTab();
    if (!tab)
        return;
    tab->searchTextChanged(text);

    // Typing a search shows its results; clearing it leaves the user where they are.
    if (tab != current_tab_ && !text.isEmpty())
    {
        const int index = ui_->tabs->indexOf(tab);
        if (index != -1)
            ui_->tabs->setCurrentIndex(index);
    }
}

void MainWindow::onFindAction()
{
    if (!managementTab())
        return;
    if (ui_->action_search_field->isChecked())
    {
        search_field_->setFocus(Qt::OtherFocusReason);
        search_field_->selectAll();
        return;
    }
    showSearchDialog();
}

void MainWindow::onTabDetachRequested(int index, const QPoint& global_pos)
{
    Tab* tab = tabAt(index);
    if (!tab || !tab->isDetachable() || tab->isDetached())
        return;

    const QSize size(qRound(tab->width() / 2.0), qRound(tab->height() / 2.0));
    tab->detachToWindow();
    tabBar()->setTabVisible(index, false);

    QWidget* window = tab->detachedWindow();
    if (!window)
        return;
    window->resize(size);

    // The pointer rests on the new window's title bar, near its left end.
    const int title_height = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    window->move(global_pos - QPoint(title_height + title_height / 2, title_height / 2));
    window->raise();
    window->activateWindow();
    // The button is still held: the window system goes on dragging the new window.
    if (QWindow* handle = window->windowHandle())
        handle->startSystemMove();
}

void MainWindow::onTabDragMove(const QPoint& global_pos)
{
    int index = -1;
    Tab* tab = senderTab(&index);
    if (!tab || !tab->isDetached())
        return;

    const bool hit = tabBarHitTest(global_pos);
    if (hit != tabBar()->isTabVisible(index))
        tabBar()->setTabVisible(index, hit);
    tabBar()->setDropTarget(hit ? index : -1);
}

void MainWindow::onTabDragFinished(const QPoint& global_release_pos)
{
    int index = -1;
    Tab* tab = senderTab(&index);
    if (!tab || !tab->isDetached())
        return;

    tabBar()->setDropTarget(-1);
    if (tabBarHitTest(global_release_pos))
    {
        tab->attachToTab();
        tabBar()->setTabVisible(index, true);
        ui_->tabs->setCurrentIndex(index);
        return;
    }
    if (tabBar()->isTabVisible(index))
        tabBar()->setTabVisible(index, false);
}

void MainWindow::onTabFullscreenRequested(bool enabled)
{
    int index = -1;
    Tab* tab = senderTab(&index);
    if (!tab || !tab->isDetachable())
        return;

    if (enabled)
    {
        // Whether the tab was attached when full screen began, to return there afterwards.
        tab->setVisibleBeforeFullscreen(tabBar()->isTabVisible(index));
        if (!tab->isDetached())
            tab->detachToWindow();
        tabBar()->setTabVisible(index, false);

        QWidget* window = tab->detachedWindow();
        if (!window)
            return;
        if (QScreen* main_screen = screen())
            window->move(main_screen->geometry().topLeft());
        window->showFullScreen();
        return;
    }

    if (QWidget* window = tab->detachedWindow())
        window->showNormal();
    if (tab->isVisibleBeforeFullscreen())
    {
        tab->attachToTab();
        tabBar()->setTabVisible(index, true);
        ui_->tabs->setCurrentIndex(index);
    }
}

void MainWindow::onTabMinimizeRequested()
{
    int index = -1;
    Tab* tab = senderTab(&index);
    if (!tab || !tab->isDetached())
        return;
    if (QWidget* window = tab->detachedWindow())
        window->showMinimized();
}

void MainWindow::onTabShowRequested()
{
    if (Tab* tab = qobject_cast<Tab*>(sender()))
        showTab(tab);
}

void MainWindow::onAlwaysOnTop(bool on)
{
    // Changing the flag hides a top-level window; show again what was shown.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible)
        show();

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

QMenu* MainWindow::menuForActionGroup(Tab::ActionRole role) const
{
    switch (role)
    {
        case Tab::ROLE_FILE:
            return ui_->menu_file;
        case Tab::ROLE_EDIT:
            return ui_->menu_edit;
        case Tab::ROLE_VIEW:
            return ui_->menu_view;
        case Tab::ROLE_ACTIONS:
            return ui_->menu_action;
        case Tab::ROLE_SESSION_TYPE:
            return ui_->menu_session_type;
        case Tab::ROLE_HELP:
            return ui_->menu_help;
    }
    return nullptr;
}

void MainWindow::hideCloseButtonForTab(int index)
{
    for (QTabBar::ButtonPosition side : {QTabBar::RightSide, QTabBar::LeftSide})
    {
        if (QWidget* button = tabBar()->tabButton(index, side))
            button->hide();
    }
}

void MainWindow::installTabActions(Tab* tab)
{
    const Tab::ActionGroupList groups = tab->actionGroups();

    // The tab's actions lead the tool bar, ahead of the window's own.
    const QList<QAction*> own_toolbar_actions = ui_->toolbar->actions();
    QAction* anchor = own_toolbar_actions.isEmpty() ? nullptr : own_toolbar_actions.first();
    const QList<QAction*> toolbar_actions =
        TabActionLayout::toolbarActions(groups,
                                        [this]()
                                        {
                                            QAction* separator = new QAction(this);
                                            separator->setSeparator(true);
                                            return separator;
                                        });
    for (QAction* action : toolbar_actions)
    {
        ui_->toolbar->insertAction(anchor, action);
        tab_toolbar_actions_.append(action);
        if (action->isSeparator())
            continue;
        // A click on an action with a menu opens the menu at once.
        if (action->menu())
        {
            if (auto* button = qobject_cast<QToolButton*>(ui_->toolbar->widgetForAction(action)))
                button->setPopupMode(QToolButton::InstantPopup);
        }
        connect(action, &QAction::changed, this, &MainWindow::updateSeparatorVisibility,
                Qt::UniqueConnection);
    }

    for (const Tab::ActionGroup& group : groups)
    {
        QMenu* menu = menuForActionGroup(group.first);
        if (!menu)
            continue;

        QSet<QAction*> installed;
        for (const MenuActions& entry : std::as_const(tab_menu_actions_))
        {
            if (entry.first != menu)
                continue;
            for (const QPointer<QAction>& action : entry.second) installed.insert(action.data());
        }
        QAction* point = TabActionLayout::menuInsertionPoint(menu->actions(), installed);

        // Every group, also an empty one, ends with a separator in its menu.
        QList<QPointer<QAction>> inserted;
        for (QAction* action : group.second)
        {
            if (!action)
                continue;
            menu->insertAction(point, action);
            inserted.append(action);
        }
        inserted.append(menu->insertSeparator(point));
        tab_menu_actions_.append(MenuActions(menu, inserted));
        menu->menuAction()->setVisible(true);
    }

    updateSeparatorVisibility();
}

void MainWindow::removeTabActions()
{
    // Only the separators made here are deleted; the tab's own actions, separators included,
    // stay the tab's.
    for (const QPointer<QAction>& action : std::as_const(tab_toolbar_actions_))
    {
        if (!action)
            continue;
        if (!action->isSeparator())
            disconnect(action, &QAction::changed, this, &MainWindow::updateSeparatorVisibility);
        ui_->toolbar->removeAction(action);
        if (action->isSeparator() && action->parent() == this)
            delete action.data();
    }
    tab_toolbar_actions_.clear();

    for (const MenuActions& entry : std::as_const(tab_menu_actions_))
    {
        QMenu* menu = entry.first;
        for (const QPointer<QAction>& action : entry.second)
        {
            if (!action)
                continue;
            menu->removeAction(action);
            if (action->isSeparator() && action->parent() == menu)
                delete action.data();
        }
        if (menu->actions().isEmpty())
            menu->menuAction()->setVisible(false);
    }
    tab_menu_actions_.clear();
}

void MainWindow::updateSeparatorVisibility()
{
    TabActionLayout::updateSeparators(tab_toolbar_actions_);

    QSet<QMenu*> menus;
    for (const MenuActions& entry : std::as_const(tab_menu_actions_)) menus.insert(entry.first);
    for (QMenu* menu : std::as_const(menus))
        menu->menuAction()->setVisible(TabActionLayout::hasVisibleAction(menu->actions()));
}

bool MainWindow::tabBarHitTest(const QPoint& global_pos) const
{
    TabBar* bar = tabBar();
    if (!bar->isVisible())
        return false;
    return bar->rect().contains(bar->mapFromGlobal(global_pos));
}

Tab* MainWindow::senderTab(int* index) const
{
    Tab* tab = qobject_cast<Tab*>(sender());
    if (!tab)
        return nullptr;
    *index = ui_->tabs->indexOf(tab);
    return *index == -1 ? nullptr : tab;
}

void MainWindow::setToolBarIconSize(bool large)
{
    ui_->toolbar->setIconSize(large ? QSize(32, 32) : QSize(24, 24));
}

void MainWindow::onSearchFieldToggled(bool on)
{
    if (on)
    {
        // Closing the dialog clears the search.
        if (search_dialog_)
            search_dialog_->close();
    }
    else
    {
        search_field_->clear();
    }
    search_field_action_->setVisible(on);
}

void MainWindow::showSearchDialog()
{
    if (!search_dialog_)
    {
        search_dialog_ = new SearchDialog(this);
        connect(search_dialog_, &SearchDialog::sig_searchTextChanged, this,
                &MainWindow::onSearchTextChanged);
        connect(search_dialog_, &QDialog::finished, this,
                [this]() { onSearchTextChanged(QString()); });
    }
    if (ManagementTab* tab = managementTab())
        search_dialog_->setSearchText(tab->searchText());
    search_dialog_->show();
    search_dialog_->raise();
    search_dialog_->activateWindow();
}

void MainWindow::syncSearchField()
{
    ManagementTab* tab = managementTab();
    if (!tab)
        return;
    const QString text = tab->searchText();
    if (text == search_field_->text())
        return;
    const QSignalBlocker blocker(search_field_);
    search_field_->setText(text);
}
