// The main window's tabs: adding, finding and showing them, switching and closing, detaching a
// session tab by dragging it off the bar (and back onto it), and a tab's full-screen and
// minimise requests.

#include "client/ui/main_window/main_window.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/settings/instance_settings.h"
#include "client/ui/main_window/tab_bar.h"
#include "client/ui/main_window/tab_widget.h"
#include "client/ui/management/management_tab.h"
#include "client/ui/management/search_dialog.h"
#include "client/ui/session/client_tab.h"
#include "client/ui/session/client_window.h"
#include "client/ui/settings/settings_tab.h"
#include "ui_main_window.h"

#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace
{

// An ampersand in a host name shows as itself and never becomes a mnemonic.
QString escapeTabTitle(const QString& title)
{
    // "Tom & Jerry" comes out as "Tom && Jerry", which the tab bar draws with a single ampersand.
    // Pass a title through here once: a second pass would double the signs again.
    QString escaped = title;
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return escaped;
}

}  // namespace

// Walks the pages of the tab widget, not the visible entries of the bar, so a detached session
// whose entry is hidden still counts.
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

// Goes by the class, not by tabType(): a page of another class that reports TYPE_SETTINGS is
// passed over.
bool MainWindow::hasUnsavedSettings() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    for (int i = 0; i < ui_->tabs->count(); ++i)
    {
        auto* tab = qobject_cast<SettingsTab*>(ui_->tabs->widget(i));
        if (tab && tab->hasUnsavedChanges())
            return true;
    }
    return false;
}

// Returns null when no session has this id. The window belongs to its tab, so the pointer is good
// just until that tab closes.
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

// Null for an index out of range, -1 included, because QTabWidget::widget() returns null there and
// the cast passes it on. The callers rely on that check.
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

    // With other tabs present, adding a page leaves the current one alone. The state is therefore
    // restored and the signals are connected before setCurrentIndex() below brings the new page
    // up.
    tab->restoreState(InstanceSettings().tabState(tab->objectName()));

    connect(tab, &Tab::sig_titleChanged, this,
            [this, tab](const QString& new_title)
            {
                // Looked up at each signal: closing an earlier tab shifts the indexes, so one
                // captured here would go stale.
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
            // The tab may be gone by the time the queued call runs; the guard is then null and
            // nothing is closed.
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
                // Removed first, otherwise each announcement would add another copy of the tab's
                // actions.
                removeTabActions();
                installTabActions(tab);
            });

    ui_->tabs->setCurrentIndex(ui_->tabs->indexOf(tab));
}

// Takes the first match in bar order. False means there is no such tab, and the current one stays
// as it is.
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

// A detached tab is shown through its own window, with its bar entry left hidden. An attached tab
// whose entry is hidden is refused.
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

// Hands the window over from one tab to the next: the old tab's actions leave, the old tab is
// deactivated, then the new tab's actions go in and it is activated. An index of -1 ends after the
// first half, with no current tab.
void MainWindow::onCurrentTabChanged(int index)
{
    if (current_tab_)
    {
        removeTabActions();
        Tab* previous = current_tab_;
        // Cleared before deactivate(), so that a signal the old tab sends from there finds it no
        // longer current and is ignored.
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

    // Set before activate(), so that an action change announced from there passes the check for
    // the current tab.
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

    // The current tab is let go by hand. When removeTab() then changes the selection,
    // onCurrentTabChanged() finds no previous tab, so deactivate() does not run twice.
    if (tab == current_tab_)
    {
        removeTabActions();
        current_tab_ = nullptr;
        tab->deactivate();
    }

    // Stored under the object name, from where addTab() gives it to the next tab of that name.
    // Tabs sharing a name share one entry, and the last one closed wins.
    InstanceSettings().setTabState(tab->objectName(), tab->saveState());

    // Looked up again: the confirmation may have run an event loop.
    const int present_index = ui_->tabs->indexOf(tab);
    if (present_index != -1)
        ui_->tabs->removeTab(present_index);
    // removeTab() takes the page out of the widget without deleting it.
    delete tab;
}

void MainWindow::onTabDetachRequested(int index, const QPoint& global_pos)
{
    Tab* tab = tabAt(index);
    if (!tab || !tab->isDetachable() || tab->isDetached())
        return;

    // Measured before the window leaves the tab: a page of 801x600 gives a window of 401x300.
    const QSize size(qRound(tab->width() / 2.0), qRound(tab->height() / 2.0));
    tab->detachToWindow();
    // Hiding the entry of the current tab makes the bar select another one, which runs
    // onCurrentTabChanged().
    tabBar()->setTabVisible(index, false);

    QWidget* window = tab->detachedWindow();
    if (!window)
        return;
    window->resize(size);

    // The pointer rests on the new window's title bar, near its left end.
    const int title_height = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // With a title bar 30 high the offset is (45, 15): a pointer at (400, 300) puts the window's
    // corner at (355, 285).
    window->move(global_pos - QPoint(title_height + title_height / 2, title_height / 2));
    window->raise();
    window->activateWindow();
    // The button is still held: the window system goes on dragging the new window.
    if (QWindow* handle = window->windowHandle())
        handle->startSystemMove();
}

// Over the bar the entry reappears as a preview and is marked as the drop target, while the tab
// stays detached. Attaching is left to onTabDragFinished().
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
    // The last move may have left the preview entry showing.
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
        // Hidden after its visibility was recorded above; the other order would record every tab
        // as detached.
        tabBar()->setTabVisible(index, false);

        QWidget* window = tab->detachedWindow();
        if (!window)
            return;
        // Placed on the main window's screen first, because showFullScreen() fills the screen the
        // window is on.
        if (QScreen* main_screen = screen())
            window->move(main_screen->geometry().topLeft());
        window->showFullScreen();
        return;
    }

    if (QWidget* window = tab->detachedWindow())
        window->showNormal();
    // A tab that was already detached when full screen began stays in its own window.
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

void MainWindow::hideCloseButtonForTab(int index)
{
    // The style decides which side carries the close button; the other side has none. Hiding is
    // for looks, as onCloseTab() itself refuses a tab that is not closable.
    for (QTabBar::ButtonPosition side : {QTabBar::RightSide, QTabBar::LeftSide})
    {
        if (QWidget* button = tabBar()->tabButton(index, side))
            button->hide();
    }
}

bool MainWindow::tabBarHitTest(const QPoint& global_pos) const
{
    TabBar* bar = tabBar();
    // A hidden bar keeps its rectangle, so without this check a drop could land on a bar nobody
    // sees.
    if (!bar->isVisible())
        return false;
    return bar->rect().contains(bar->mapFromGlobal(global_pos));
}

// Works just inside a slot that a tab's signal has called, since it rests on sender(). The index
// is -1 for a tab that is not in the widget, and is left untouched when the sender is no tab.
Tab* MainWindow::senderTab(int* index) const
{
    Tab* tab = qobject_cast<Tab*>(sender());
    if (!tab)
        return nullptr;
    *index = ui_->tabs->indexOf(tab);
    return *index == -1 ? nullptr : tab;
}
