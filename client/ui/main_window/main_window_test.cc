/*
 * Drives a real main window over a test database through its actions, child widgets and signals,
 * and checks what the user would see and what ends up in the settings. The fixture keeps one
 * window at a time; a test that needs a fresh one replaces it, and every pointer or signal spy
 * taken from the old window must then be fetched again. Simple pages and test session windows take
 * the place of real content and count the calls they get. Message boxes block their caller, so a
 * test passes the triggering step to a helper that answers the box, or polls for it with a timer.
 * The lock tests replace the clock and shorten the check interval, so minutes pass without
 * waiting.
 */
#include "client/ui/main_window/main_window.h"

#include "base/gui/gui_application.h"
#include "client/router/router_controller.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "base/crypto/data_cryptor.h"
#include "client/config/proxy_config.h"
#include "client/storage/settings_store.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/main_window/app_lock.h"
#include "client/ui/main_window/tab_bar.h"
#include "client/ui/management/management_tab.h"
#include "client/ui/management/search_dialog.h"
#include "client/ui/management/sidebar.h"
#include "client/ui/session/client_tab.h"
#include "client/ui/session/test_client_window.h"
#include "client/update/update_worker.h"
#include "common/ui/about_dialog.h"
#include "common/ui/ui_test_util.h"
#include "common/ui/update_dialog.h"
#include "tests/support/test_util.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// A page with the action groups a test gives it, counting what the main window asks of it.
class ActionTab : public Tab
{
public:
    // The name becomes the page's object name, the key under which the main window stores its
    // state. Two pages built with the same name therefore share one saved state.
    ActionTab(Type type, const QString& name, const ActionGroupList& groups = {})
        : Tab(type, name, nullptr), groups_(groups)
    {
    }

    QVariantMap saveState() override { return state; }
    // Keeps each restored map instead of the last one, so that a test can tell one restore from
    // several.
    void restoreState(const QVariantMap& restored) override { restored_states.append(restored); }
    void activate() override { ++activations; }
    void deactivate() override { ++deactivations; }
    ActionGroupList actionGroups() const override { return groups_; }

    void setGroups(const ActionGroupList& groups) { groups_ = groups; }

    QVariantMap state;
    QList<QVariantMap> restored_states;
    int activations = 0;
    int deactivations = 0;

private:
    ActionGroupList groups_;
};

// Records the addresses that QDesktopServices hands on instead of a browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // QDesktopServices calls its handler by method name through the meta-object system, so the
    // method has to be invokable or a slot.
    Q_INVOKABLE void open(const QUrl& url) { urls.append(url); }
    QList<QUrl> urls;
};

// One selected address book with its own settings files, and a main window over it.
class MainWindowTest : public ClientUiTest
{
protected:
    // The window goes first, so that none is alive while the base class takes its environment
    // down.
    void TearDown() override
    {
        window_.reset();
        ClientUiTest::TearDown();
    }

    // Selecting a fresh id creates the database. No database is selected on return, so the caller
    // has to select one before it makes a window. An empty name leaves the database unnamed.
    static QString makeDatabase(const QString& name)
    {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        Database::select(id);
        EXPECT_TRUE(Database::instance().isValid());
        if (!name.isEmpty())
        {
            EXPECT_TRUE(SettingsStore(Database::instance()).setName(name));
        }
        Database::select(QString());
        return id;
    }

    // The database and the per-database settings go by the same id and must be switched together,
    // or the window would pair one database with the settings of another.
    static void selectDatabase(const QString& id)
    {
        Database::select(id);
        InstanceSettings::select(id);
    }

    // Returns once the window is exposed, so that checks of geometry and visibility don't run
    // ahead of the window system. Whatever a test took from the previous window is invalid after
    // this call.
    MainWindow* makeWindow()
    {
        // One window at a time, as the start-up keeps it: the old one goes first.
        window_.reset();
        window_ = std::make_unique<MainWindow>();
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        return window_.get();
    }

    // Searches the window's children at any depth by object name. A missing child is recorded as a
    // failure but the test runs on with null, so a caller that must have it adds its own ASSERT.
    template <class T>
    T* child(const char* name) const
    {
        T* found = window_->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAction* action(const char* name) const { return child<QAction>(name); }
    QMenu* menu(const char* name) const { return child<QMenu>(name); }
    QTabWidget* tabs() const { return child<QTabWidget>("tabs"); }
    QToolBar* toolbar() const { return child<QToolBar>("toolbar"); }
    QLineEdit* searchField() const { return child<QLineEdit>("search_field"); }

    // Texts of the visible entries, "|" for a visible separator; the window's own tool-bar
    // actions end the tool bar's list at the search field's spacer.
    static QStringList texts(const QList<QAction*>& actions)
    {
        // Hidden entries are left out altogether, so a list compares equal only if visibility,
        // order and separators all match.
        QStringList result;
        for (QAction* a : actions)
        {
            if (!a->isVisible())
                continue;
            result.append(a->isSeparator() ? QStringLiteral("|") : a->text());
        }
        return result;
    }
    QStringList toolbarTexts() const
    {
        // A separator comes out as "|", which is not empty, so the trimming below stops at one and
        // does not eat into the real entries.
        QStringList all = texts(toolbar()->actions());
        // The spacer, the search field and the end spacer are widget actions without text.
        while (!all.isEmpty() && all.last().isEmpty()) all.removeLast();
        return all;
    }

    // The new tab becomes the current one, as addTab() selects what it adds. Tests that need the
    // management tab current have to switch back.
    ClientTab* addSession(TestClientWindow* window, const QString& title = QStringLiteral("Host"))
    {
        auto* tab = new ClientTab(window, nullptr);
        window_->addTab(tab, title, QIcon());
        return tab;
    }

    std::unique_ptr<MainWindow> window_;
};

QAction* newAction(const QString& text, QObject* parent)
{
    return new QAction(text, parent);
}

// Something else asks the application to quit, as the system does, and the event loop runs until
// it has; whether a message box asked meanwhile (answered No).
bool quitAsks()
{
    // Set by the polling timer, which also fires inside the nested event loop of a message box.
    // Pressing No there lets exec() go on; an unanswered box would hang the test.
    bool asked = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout,
                     [&]()
                     {
                         if (auto* box =
                                 qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                         {
                             asked = true;
                             box->button(QMessageBox::No)->click();
                         }
                     });
    watch.start(10);
    // Posted for the running loop: a quit requested before exec() has started would have no
    // effect.
    QTimer::singleShot(0, qApp, []() { QCoreApplication::quit(); });
    GuiApplication::instance()->exec();
    return asked;
}

}  // namespace

// Pins the window as it comes up, with the management tab as its only page. The lists compare
// order as well as presence, so a command added to a menu or to the tool bar has to be added here
// too.
TEST_F(MainWindowTest, FrameMenusToolBarAndOwnActions)
{
    makeWindow();
    QStringList menus;
    for (QAction* entry : window_->menuBar()->actions())
        menus.append(entry->text() + (entry->isVisible() ? QString() : QStringLiteral("(hidden)")));
    // The management tab's root group offers editing and the session types; its connect
    // actions stay hidden.
    EXPECT_EQ(menus, (QStringList{QStringLiteral("File"), QStringLiteral("Edit"),
                                  QStringLiteral("View"), QStringLiteral("Actions(hidden)"),
                                  QStringLiteral("Session Type"), QStringLiteral("Help")}));

    // No MCP worker: its command shows nowhere.
    EXPECT_EQ(
        texts(menu("menu_file")->actions()),
        (QStringList{QStringLiteral("Create Backup..."), QStringLiteral("Restore from Backup..."),
                     QStringLiteral("|"), QStringLiteral("Quick Connect..."),
                     QStringLiteral("Credentials..."), QStringLiteral("Profiles..."),
                     QStringLiteral("Settings..."), QStringLiteral("|"), QStringLiteral("|"),
                     QStringLiteral("Change Database..."), QStringLiteral("Lock"),
                     QStringLiteral("Exit")}));
    // The first two entries and their separator come from the management tab; the rest are the
    // window's own.
    EXPECT_EQ(texts(menu("menu_view")->actions()),
              (QStringList{QStringLiteral("Reload"), QStringLiteral("Auto-refresh Status"),
                           QStringLiteral("|"), QStringLiteral("Always on Top"),
                           QStringLiteral("Tool Bar"), QStringLiteral("Search Field"),
                           QStringLiteral("Large icons"), QStringLiteral("|"),
                           QStringLiteral("Open Sessions in Tabs")}));
    // Everything ahead of "Quick Connect..." belongs to the management tab, each group closed by a
    // separator. The tab's actions are inserted before the window's first own action.
    EXPECT_EQ(
        toolbarTexts(),
        (QStringList{QStringLiteral("Add Group"), QStringLiteral("|"), QStringLiteral("Add Host"),
                     QStringLiteral("|"), QStringLiteral("Reload"), QStringLiteral("|"),
                     QStringLiteral("Desktop"), QStringLiteral("Terminal"),
                     QStringLiteral("File Transfer"), QStringLiteral("Chat"),
                     QStringLiteral("System Information"), QStringLiteral("|"),
                     QStringLiteral("Quick Connect..."), QStringLiteral("Credentials..."),
                     QStringLiteral("Profiles..."), QStringLiteral("Settings..."),
                     QStringLiteral("|"), QStringLiteral("Lock")}));

    EXPECT_EQ(searchField()->maxLength(), 100);
    EXPECT_EQ(searchField()->placeholderText(), QStringLiteral("Search..."));

    // Only the management tab, which cannot be closed, and the defaults of the view options.
    ASSERT_EQ(tabs()->count(), 1);
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("Management"));
    EXPECT_NE(window_->managementTab(), nullptr);
    // Some styles put the close button on the left, and then there is none on this side.
    QWidget* close_button = window_->tabBar()->tabButton(0, QTabBar::RightSide);
    EXPECT_TRUE(close_button == nullptr || close_button->isHidden());
    // Asks for the close without a button. onCloseTab() has to refuse it by itself, since hiding
    // the button stops just the mouse.
    Q_EMIT tabs()->tabCloseRequested(0);
    EXPECT_EQ(tabs()->count(), 1);
    EXPECT_TRUE(action("action_toolbar")->isChecked());
    EXPECT_TRUE(action("action_search_field")->isChecked());
    EXPECT_TRUE(action("action_sessions_in_tabs")->isChecked());
    EXPECT_FALSE(action("action_always_on_top")->isChecked());
    EXPECT_EQ(toolbar()->iconSize(), QSize(24, 24));

    action("action_large_icons")->setChecked(true);
    EXPECT_EQ(toolbar()->iconSize(), QSize(32, 32));
    action("action_large_icons")->setChecked(false);
    EXPECT_EQ(toolbar()->iconSize(), QSize(24, 24));

    // The tool bar and its View entry stay in step both ways.
    toolbar()->hide();
    // Hidden directly, not through the menu entry, so the entry has to follow the tool bar.
    EXPECT_FALSE(action("action_toolbar")->isChecked());
    action("action_toolbar")->setChecked(true);
    EXPECT_TRUE(toolbar()->isVisible());

    // No settings tab is open yet: the call reports that and leaves the current tab alone.
    EXPECT_FALSE(window_->activateTab(Tab::TYPE_SETTINGS));
    EXPECT_EQ(window_->currentTab(), window_->managementTab());
}

TEST_F(MainWindowTest, TitleNamesTheDatabaseOnlyAmongSeveral)
{
    struct Case
    {
        const char* name;
        QString database_name;
        bool second_database;
        QString title;
    };
    // The name appears when there is a choice of databases and the selected one has a name. "Work"
    // alone gives the bare title, "Work" beside a second database gives "Work - Fyrel Client", and
    // an unnamed one falls back to the bare title.
    const QList<Case> cases = {
        {"one unnamed", QString(), false, QStringLiteral("Fyrel Client")},
        {"one named", QStringLiteral("Work"), false, QStringLiteral("Fyrel Client")},
        {"two, unnamed", QString(), true, QStringLiteral("Fyrel Client")},
        {"two, named Work", QStringLiteral("Work"), true, QStringLiteral("Work - Fyrel Client")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The window of the previous case goes before the database it works on is removed.
        window_.reset();
        // Databases left by the fixture or by the previous case would count as further ones and
        // change the title.
        for (const Database::Info& info : Database::list()) Database::remove(info.id);
        const QString id = makeDatabase(c.database_name);
        if (c.second_database)
            makeDatabase(QStringLiteral("Home"));
        // Needed in each case, as makeDatabase() leaves nothing selected.
        selectDatabase(id);
        makeWindow();
        EXPECT_EQ(window_->windowTitle(), c.title);
    }
}

// Follows one page's actions through install, repeated announcement, hiding, removal and deletion,
// comparing the menus and the tool bar at each stage.
TEST_F(MainWindowTest, MergesTheCurrentTabsGroupsIntoToolBarAndMenus)
{
    makeWindow();
    // What the management tab puts up on its own, to compare with on the way back.
    const QStringList management_toolbar = toolbarTexts();
    const QStringList management_view = texts(menu("menu_view")->actions());
    // Owns the actions in place of the tab or the window, so that their survival after removal can
    // be checked at the end.
    QObject owner;
    QAction* a = newAction(QStringLiteral("a"), &owner);
    QAction* b = newAction(QStringLiteral("b"), &owner);
    QAction* c = newAction(QStringLiteral("c"), &owner);
    QAction* d = newAction(QStringLiteral("d"), &owner);
    QAction* menu_only = newAction(QStringLiteral("menu only"), &owner);
    // Keeps the action off the tool bar; it still goes into the menu of its group.
    menu_only->setProperty("fyrelMenuOnly", true);
    // Two groups share one role on purpose. On the tool bar they stay apart with the View group
    // between them, while in the Actions menu they follow each other.
    auto* tab = new ActionTab(Tab::TYPE_SETTINGS, QStringLiteral("settings"),
                              {{Tab::ROLE_ACTIONS, {a, b}},
                               {Tab::ROLE_VIEW, {c}},
                               {Tab::ROLE_ACTIONS, {d}},
                               {Tab::ROLE_EDIT, {menu_only}}});
    window_->addTab(tab, QStringLiteral("Settings"), QIcon());

    const QStringList own_toolbar = {QStringLiteral("Quick Connect..."),
                                     QStringLiteral("Credentials..."),
                                     QStringLiteral("Profiles..."),
                                     QStringLiteral("Settings..."),
                                     QStringLiteral("|"),
                                     QStringLiteral("Lock")};
    const QStringList own_view = {QStringLiteral("Always on Top"),
                                  QStringLiteral("Tool Bar"),
                                  QStringLiteral("Search Field"),
                                  QStringLiteral("Large icons"),
                                  QStringLiteral("|"),
                                  QStringLiteral("Open Sessions in Tabs")};
    // The state expected whenever the tab is current. On the tool bar a and b, c, and d form three
    // groups, each with its separator; the Edit group leaves neither an action nor a separator
    // there, because its one action is for the menu.
    auto check_installed = [&]()
    {
        EXPECT_EQ(toolbarTexts(),
                  QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("|"),
                               QStringLiteral("c"), QStringLiteral("|"), QStringLiteral("d"),
                               QStringLiteral("|")}) +
                      own_toolbar);
        EXPECT_EQ(texts(menu("menu_action")->actions()),
                  (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("|"),
                               QStringLiteral("d"), QStringLiteral("|")}));
        // The tab's part stands ahead of the window's own View entries, as it does on the tool
        // bar.
        EXPECT_EQ(texts(menu("menu_view")->actions()),
                  QStringList({QStringLiteral("c"), QStringLiteral("|")}) + own_view);
        EXPECT_EQ(texts(menu("menu_edit")->actions()),
                  (QStringList{QStringLiteral("menu only"), QStringLiteral("|")}));
        EXPECT_TRUE(menu("menu_action")->menuAction()->isVisible());
        EXPECT_TRUE(menu("menu_edit")->menuAction()->isVisible());
    };
    check_installed();
    EXPECT_EQ(tab->activations, 1);

    // Announced twice: still one copy.
    Q_EMIT tab->sig_actionsChanged();
    Q_EMIT tab->sig_actionsChanged();
    // Without the removal before each install the tool bar would start with a, b, c and d several
    // times over.
    check_installed();

    // Hiding the only action of a group hides its separator; showing it brings both back.
    c->setVisible(false);
    // No reinstall happens here: the action's changed signal leads to onTabActionChanged(), which
    // works out the separators anew. The separator after c goes, the one after b stays.
    EXPECT_EQ(toolbarTexts(),
              QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("|"),
                           QStringLiteral("d"), QStringLiteral("|")}) +
                  own_toolbar);
    c->setVisible(true);
    check_installed();

    // Back on the management tab: nothing of the tab is left, a menu of hidden entries leaves
    // the bar.
    ASSERT_TRUE(window_->activateTab(Tab::TYPE_MANAGEMENT));
    EXPECT_EQ(tab->deactivations, 1);
    EXPECT_EQ(toolbarTexts(), management_toolbar);
    EXPECT_EQ(texts(menu("menu_view")->actions()), management_view);
    EXPECT_FALSE(menu("menu_action")->menuAction()->isVisible());
    // The management tab's own connect actions sit in this menu but are hidden. The menu is thus
    // not empty, and has to leave the menu bar because nothing in it can be seen.
    for (QAction* entry : menu("menu_action")->actions())
        EXPECT_TRUE(entry->isSeparator() || !entry->isVisible()) << entry->text().toStdString();

    // Requests of a tab that is not current change nothing.
    Q_EMIT tab->sig_actionsChanged();
    EXPECT_EQ(toolbarTexts(), management_toolbar);
    searchField()->setText(QStringLiteral("office"));
    ASSERT_TRUE(window_->activateTab(Tab::TYPE_SETTINGS));
    // The management tab is no longer current here, so its request must not wipe the text in the
    // field.
    Q_EMIT window_->managementTab()->sig_clearSearch();
    EXPECT_EQ(searchField()->text(), QStringLiteral("office"));
    // The search page is left again, so that the group's actions come back.
    searchField()->clear();

    // A tab that deletes an installed action leaves nothing dangling behind.
    delete b;
    // The window holds its installed actions through QPointer, so the deleted one reads as null
    // and is skipped on removal. The test must not make the tab current again from here on, as its
    // group list still contains the deleted action.
    ASSERT_TRUE(window_->activateTab(Tab::TYPE_MANAGEMENT));
    EXPECT_EQ(toolbarTexts(), management_toolbar);
    // The tab's own actions survive every removal.
    EXPECT_EQ(a->parent(), &owner);
}

// Covers what closing leaves behind: the selection, the stored state and the state handed to a
// later tab of the same name.
TEST_F(MainWindowTest, ClosingATabSavesItsStateAndSelectsThePreviousTab)
{
    makeWindow();
    auto* settings = new ActionTab(Tab::TYPE_SETTINGS, QStringLiteral("settings"));
    window_->addTab(settings, QStringLiteral("Settings"), QIcon());
    auto* profiles = new ActionTab(Tab::TYPE_PROFILES, QStringLiteral("profiles"));
    profiles->state = {{QStringLiteral("column"), 3}};
    window_->addTab(profiles, QStringLiteral("Tom & Jerry"), QIcon());
    // The page is at index 2, behind management and settings. The doubled ampersand is the stored
    // form; the user sees one.
    EXPECT_EQ(tabs()->tabText(2), QStringLiteral("Tom && Jerry"));
    Q_EMIT profiles->sig_titleChanged(QStringLiteral("R&D"));
    // A later title change has to go through the same escaping as the first title.
    EXPECT_EQ(tabs()->tabText(2), QStringLiteral("R&&D"));

    // The previously selected tab, not the neighbour.
    tabs()->setCurrentIndex(0);
    // Going from 0 to 2 makes management the previous tab, while settings at index 1 is the
    // neighbour. The two rules would thus select different tabs.
    tabs()->setCurrentIndex(2);
    QPointer<ActionTab> guard(profiles);
    Q_EMIT tabs()->tabCloseRequested(2);
    // A close from the bar deletes the tab at once, unlike the queued close a session window asks
    // for.
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(window_->currentTab(), window_->managementTab());
    EXPECT_EQ(InstanceSettings().tabState(QStringLiteral("profiles")),
              (QVariantMap{{QStringLiteral("column"), 3}}));
    // A second QSettings on the same file pins the stored key itself: the group tab_state, then
    // the tab's object name.
    QSettings file(InstanceSettings::filePath(), QSettings::IniFormat);
    EXPECT_TRUE(file.contains(QStringLiteral("tab_state/profiles")));

    // A new tab of that name gets the state back once, when added.
    auto* again = new ActionTab(Tab::TYPE_PROFILES, QStringLiteral("profiles"));
    window_->addTab(again, QStringLiteral("Profiles"), QIcon());
    // The count matters: a second restore could overwrite what the user has changed since.
    ASSERT_EQ(again->restored_states.size(), 1);
    EXPECT_EQ(again->restored_states[0], (QVariantMap{{QStringLiteral("column"), 3}}));
    EXPECT_TRUE(window_->activateTab(Tab::TYPE_SETTINGS));
    EXPECT_EQ(window_->currentTab(), settings);
}

TEST_F(MainWindowTest, SessionTabsTakeTheWindowsKeysAway)
{
    makeWindow();
    auto keys = [this]()
    {
        return QStringList{action("action_help")->shortcut().toString(),
                           action("action_quick_connect")->shortcut().toString(),
                           action("action_lock")->shortcut().toString(),
                           action("action_find")->shortcut().toString()};
    };
    // The key for Find differs between platforms, so it is taken from Qt; the other three are
    // fixed by the window.
    const QStringList window_keys = {QStringLiteral("F1"), QStringLiteral("F8"),
                                     QStringLiteral("Ctrl+L"),
                                     QKeySequence(QKeySequence::Find).toString()};
    EXPECT_EQ(keys(), window_keys);
    addSession(new TestClientWindow());
    // Four empty strings: all four shortcuts are cleared, so that the keys reach the session.
    EXPECT_EQ(keys(), QStringList(4, QString()));
    window_->activateTab(Tab::TYPE_MANAGEMENT);
    // Leaving the session has to set the keys again, as clearing them kept no copy.
    EXPECT_EQ(keys(), window_keys);
}

// Follows one session from opening to the close of its detached window, including the lookup by id
// and the state it leaves behind.
TEST_F(MainWindowTest, SessionTabsAreFoundAndCloseOnceWhenTheirWindowCloses)
{
    makeWindow();
    EXPECT_FALSE(window_->hasSessions());
    auto* window = new TestClientWindow(proto::peer::SESSION_TYPE_FILE_TRANSFER);
    window->state = {{QStringLiteral("path"), QStringLiteral("/home")}};
    ClientTab* tab = addSession(window, QStringLiteral("Office"));
    EXPECT_TRUE(window_->hasSessions());
    EXPECT_EQ(window_->clientWindow(window->clientId()), window);
    // The only session open has a different id, so the lookup has to return null instead of any
    // session it finds.
    EXPECT_EQ(window_->clientWindow(window->clientId() + 100), nullptr);
    EXPECT_EQ(window_->currentTab(), tab);
    // The session's connect actions reach the Actions menu.
    EXPECT_TRUE(menu("menu_action")->menuAction()->isVisible());

    // Copied now, because the window is gone by the time the id is looked up again.
    const qint64 id = window->clientId();
    tab->detachToWindow();
    // Done by hand here, as the main window does when a tab is dragged off. The entry is hidden
    // while the page stays in the tab widget, and the session must still be found.
    window_->tabBar()->setTabVisible(tabs()->indexOf(tab), false);
    EXPECT_TRUE(window_->hasSessions());

    QPointer<ClientTab> tab_guard(tab);
    window->close();
    EXPECT_FALSE(tab_guard.isNull());  // Queued: not from inside the close event.
    // Delivers the queued close request, which leads to onCloseTab().
    QCoreApplication::processEvents();
    // Deferred deletes are not carried out by processEvents() at this level, so they are sent
    // explicitly before the guard is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tab_guard.isNull());
    EXPECT_EQ(window_->clientWindow(id), nullptr);
    EXPECT_FALSE(window_->hasSessions());
    EXPECT_EQ(tabs()->count(), 1);
    // The entry is named after the session type, and the window's own state sits one level down
    // under "window", because the tab wraps it.
    EXPECT_EQ(InstanceSettings().tabState(QStringLiteral("session_file_transfer")),
              (QVariantMap{{QStringLiteral("window"),
                            QVariantMap{{QStringLiteral("path"), QStringLiteral("/home")}}}}));
}

// Plays the drag by raising the signals of the bar and of the session window with chosen
// positions; no mouse is involved.
TEST_F(MainWindowTest, DragOverTheBarShowsTheEntryAndDropsBackOnlyThere)
{
    makeWindow();
    auto* window = new TestClientWindow();
    ClientTab* tab = addSession(window);
    const int index = tabs()->indexOf(tab);
    TabBar* bar = window_->tabBar();

    // The management tab cannot leave the bar.
    Q_EMIT bar->sig_tabDetachRequested(0, QPoint(400, 300));
    // The request is turned down before anything is hidden, so the entry stays too.
    EXPECT_TRUE(bar->isTabVisible(0));
    EXPECT_FALSE(window_->managementTab()->isWindow());

    // The gesture: half the tab's size, the session window out of the bar.
    const QSize tab_size = tab->size();
    QSignalSpy detach(bar, &TabBar::sig_tabDetachRequested);
    Q_EMIT bar->sig_tabDetachRequested(index, QPoint(400, 300));
    ASSERT_TRUE(tab->isDetached());
    EXPECT_FALSE(bar->isTabVisible(index));
    EXPECT_EQ(window->size(),
              QSize(qRound(tab_size.width() / 2.0), qRound(tab_size.height() / 2.0)));
    // Hiding the current entry moves the selection to the remaining visible tab.
    EXPECT_EQ(window_->currentTab(), window_->managementTab());
    // Asked again while detached: nothing changes.
    const QPoint placed = window->pos();
    Q_EMIT bar->sig_tabDetachRequested(index, QPoint(10, 10));
    // A second detach would move the window to the new point, so an unchanged position shows that
    // the request was dropped.
    EXPECT_EQ(window->pos(), placed);

    const QPoint over_bar = bar->mapToGlobal(bar->rect().center());
    // 200 pixels below the lower edge, well clear of the bar.
    const QPoint away = bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() + 200));
    Q_EMIT window->sig_dragMove(over_bar);
    // The entry is back as a preview although the tab is still detached; the next move away hides
    // it again.
    EXPECT_TRUE(bar->isTabVisible(index));
    EXPECT_EQ(bar->dropTarget(), index);
    Q_EMIT window->sig_dragMove(away);
    EXPECT_FALSE(bar->isTabVisible(index));
    EXPECT_EQ(bar->dropTarget(), -1);

    // Released elsewhere: stays out, entry hidden.
    Q_EMIT window->sig_dragMove(over_bar);
    // The move before this one left the entry visible and marked. The release has to undo both.
    Q_EMIT window->sig_dragFinished(away);
    EXPECT_TRUE(tab->isDetached());
    EXPECT_FALSE(bar->isTabVisible(index));
    EXPECT_FALSE(bar->isPulsing());

    // Released over the bar: attached and current.
    Q_EMIT window->sig_dragFinished(over_bar);
    // Attaching rests on the release point alone: the last move reported was over the bar too, but
    // its mark was already cleared by the first release.
    EXPECT_FALSE(tab->isDetached());
    EXPECT_TRUE(bar->isTabVisible(index));
    EXPECT_EQ(window_->currentTab(), tab);

    // With the bar hidden nothing can be dropped back.
    tab->detachToWindow();
    bar->setTabVisible(index, false);
    bar->hide();
    // The point still lies within the bar's rectangle. It is the bar's visibility that makes the
    // hit test fail.
    Q_EMIT window->sig_dragFinished(over_bar);
    EXPECT_TRUE(tab->isDetached());
}

// The way back depends on whether the bar showed the entry when full screen began, so both starts
// are played through.
TEST_F(MainWindowTest, FullScreenRunsDetachedAndReturnsWhereItBegan)
{
    makeWindow();
    auto* window = new TestClientWindow();
    ClientTab* tab = addSession(window);
    const int index = tabs()->indexOf(tab);
    TabBar* bar = window_->tabBar();

    // A minimise request of an attached tab does nothing.
    Q_EMIT window->sig_minimizeRequested();
    EXPECT_FALSE(tab->isDetached());

    // Begins attached: the entry is visible, that is remembered, and the tab is detached for the
    // time of full screen.
    Q_EMIT window->sig_fullscreenRequested(true);
    EXPECT_TRUE(tab->isDetached());
    EXPECT_FALSE(bar->isTabVisible(index));
    EXPECT_TRUE(window->isFullScreen());
    Q_EMIT window->sig_fullscreenRequested(false);
    EXPECT_FALSE(tab->isDetached());
    EXPECT_TRUE(bar->isTabVisible(index));
    EXPECT_EQ(window_->currentTab(), tab);

    // Begun detached: ends as a normal detached window.
    tab->detachToWindow();
    // With the entry hidden, the visibility remembered at the start is false, and the end of full
    // screen must not attach the tab.
    bar->setTabVisible(index, false);
    Q_EMIT window->sig_fullscreenRequested(true);
    EXPECT_TRUE(window->isFullScreen());
    Q_EMIT window->sig_fullscreenRequested(false);
    EXPECT_TRUE(tab->isDetached());
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_FALSE(bar->isTabVisible(index));

    // Showing a detached tab brings its window; a hidden entry of an attached tab cannot be shown.
    Q_EMIT window->sig_minimizeRequested();
    EXPECT_TRUE(window->isMinimized());
    // showTab() takes the path for detached tabs, which restores the minimised window and leaves
    // the bar alone.
    EXPECT_TRUE(window_->showTab(tab));
    EXPECT_FALSE(window->isMinimized());
}

// One session is detached and one attached, so a change that reached just one kind of session
// window would fail.
TEST_F(MainWindowTest, AlwaysOnTopAndChangedProfilesReachEverySessionWindow)
{
    makeWindow();
    auto* window = new TestClientWindow();
    ClientTab* tab = addSession(window);
    tab->detachToWindow();
    ASSERT_TRUE(window->isVisible());

    action("action_always_on_top")->setChecked(true);
    EXPECT_TRUE(window_->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt hides a widget when its window flags are changed, so both windows have to be shown again
    // after the switch.
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(window->isVisible());

    // Profiles changed by synchronisation: every session window applies its settings again.
    auto* attached = new TestClientWindow();
    addSession(attached);
    Q_EMIT RouterController::instance()->sig_profilesChanged();
    // Exactly one call each: a second one would mean that the signal reaches the window by two
    // ways.
    EXPECT_EQ(window->apply_settings_calls, 1);
    EXPECT_EQ(attached->apply_settings_calls, 1);
}

// A lock destroys the window and unlocking makes a new one. The test plays both parts: it catches
// the request and then calls makeWindow().
TEST_F(MainWindowTest, ViewOptionsAndGeometrySurviveALock)
{
    makeWindow();
    // The smallest the window may be, which fits the offscreen platform's 800x600 screen.
    const QSize size = window_->minimumSize();
    window_->setGeometry(QRect(QPoint(10, 30), size));
    action("action_large_icons")->setChecked(true);
    action("action_search_field")->setChecked(false);
    action("action_sessions_in_tabs")->setChecked(false);
    action("action_always_on_top")->setChecked(true);
    auto* settings = new ActionTab(Tab::TYPE_SETTINGS, QStringLiteral("settings"));
    settings->state = {{QStringLiteral("page"), 2}};
    window_->addTab(settings, QStringLiteral("Settings"), QIcon());

    QSignalSpy lock(window_.get(), &MainWindow::sig_lockRequested);
    action("action_lock")->trigger();
    // The main window just asks to be locked and is still there. Its state must be stored by now,
    // as whoever receives the signal may delete it.
    ASSERT_EQ(lock.count(), 1);
    // Stored although the tab was not closed, so the lock has to save the state of open tabs
    // itself.
    EXPECT_EQ(InstanceSettings().tabState(QStringLiteral("settings")),
              (QVariantMap{{QStringLiteral("page"), 2}}));

    makeWindow();
    EXPECT_EQ(window_->size(), size);
    EXPECT_TRUE(action("action_large_icons")->isChecked());
    EXPECT_EQ(toolbar()->iconSize(), QSize(32, 32));
    EXPECT_FALSE(action("action_search_field")->isChecked());
    EXPECT_FALSE(searchField()->isVisible());
    EXPECT_FALSE(action("action_sessions_in_tabs")->isChecked());
    EXPECT_TRUE(action("action_always_on_top")->isChecked());
    EXPECT_TRUE(window_->windowFlags() & Qt::WindowStaysOnTopHint);
    // Options and tab state survive, but the settings tab itself is not opened again.
    EXPECT_EQ(tabs()->count(), 1);
}

// A lock time-out saved in the Settings tab takes effect at once: the running lock counts with
// the new one, not with the one the window started with.
TEST_F(MainWindowTest, ALockTimeOutSavedInSettingsReachesTheLock)
{
    // Stored before the window is made, so that the lock starts out with an hour and the later
    // change to a minute makes a visible difference.
    ASSERT_TRUE(SettingsStore(Database::instance()).setLockTimeout(std::chrono::minutes(60)));
    makeWindow();
    AppLock* app_lock = window_->appLock();
    ASSERT_NE(app_lock, nullptr);
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    // The clock reads the local variable by reference, so moving that variable forward moves the
    // lock's time.
    app_lock->setClockForTesting([&now] { return now; });
    // Checks every few milliseconds instead of every few seconds; the clock decides the rest.
    QTimer* check = app_lock->findChild<QTimer*>();
    ASSERT_NE(check, nullptr);
    check->setInterval(5);
    QSignalSpy lock(window_.get(), &MainWindow::sig_lockRequested);

    action("action_settings")->trigger();
    auto* timeout = child<QComboBox>("combo_lock_timeout");
    ASSERT_NE(timeout, nullptr);
    // Picked by the entry's data, not its text or position; the stored value is checked below to
    // be one minute.
    timeout->setCurrentIndex(timeout->findData(1));
    // A note about the language may come up; it changes nothing here.
    test::answerMessageBoxes([&] { child<QPushButton>("button_save_general")->click(); });
    ASSERT_EQ(SettingsStore(Database::instance()).lockTimeout(), std::chrono::minutes(1));

    now += std::chrono::seconds(59);
    // At an interval of 5 ms this leaves room for dozens of checks, enough for a lock that comes
    // too early to show up.
    test::waitFor([&] { return lock.count() > 0; }, std::chrono::milliseconds(200));
    EXPECT_EQ(lock.count(), 0);
    // 59 + 2 makes 61 seconds, past the new minute but far short of the old hour. A lock now
    // proves that the new time-out is in use.
    now += std::chrono::seconds(2);
    EXPECT_TRUE(test::waitFor([&] { return lock.count() > 0; }));
    EXPECT_EQ(lock.count(), 1);
}

// Ctrl+L on the settings tab with an edit not saved: the lock asks first, as closing the tab
// does. No keeps the tab and the edit; Yes locks.
TEST_F(MainWindowTest, ALockTheUserAsksForAsksBeforeDroppingUnsavedSettings)
{
    makeWindow();
    window_->activateWindow();
    // Shortcuts are handled in the active window, so key presses sent earlier could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QSignalSpy lock(window_.get(), &MainWindow::sig_lockRequested);

    // Unchanged settings lock at once.
    action("action_settings")->trigger();
    // An empty list of answered boxes means that no question came up.
    EXPECT_TRUE(test::answerMessageBoxes(
                    [&] { QTest::keyClick(window_.get(), Qt::Key_L, Qt::ControlModifier); })
                    .isEmpty());
    ASSERT_EQ(lock.count(), 1);

    // Stands for the unlock after the first half. The spy and the widgets are taken anew, as the
    // earlier ones belong to the window just destroyed.
    makeWindow();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QSignalSpy next_lock(window_.get(), &MainWindow::sig_lockRequested);
    action("action_settings")->trigger();
    auto* name = child<QLineEdit>("edit_display_name");
    ASSERT_NE(name, nullptr);
    name->setFocus();
    // Typed key by key, so that the edit passes through the same signals as a user's.
    QTest::keyClicks(name, QStringLiteral("Front desk"));
    ASSERT_TRUE(window_->hasUnsavedSettings());

    const QString question =
        QStringLiteral("The settings have unsaved changes. Lock the application without saving?");
    // The key goes to the line edit, which has the focus: the shortcut has to work from inside a
    // field as well.
    EXPECT_EQ(
        test::answerMessageBoxes([&] { QTest::keyClick(name, Qt::Key_L, Qt::ControlModifier); },
                                 {QMessageBox::No}),
        QStringList{question});
    // No must stop the lock and leave the tab, the text and the Save button as they were.
    EXPECT_EQ(next_lock.count(), 0);
    ASSERT_EQ(window_->currentTab()->tabType(), Tab::TYPE_SETTINGS);
    EXPECT_EQ(name->text(), QStringLiteral("Front desk"));
    EXPECT_TRUE(child<QPushButton>("button_save_general")->isEnabled());

    // The message box took the activation away; without getting it back the second Ctrl+L might
    // not arrive.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    EXPECT_EQ(
        test::answerMessageBoxes([&] { QTest::keyClick(name, Qt::Key_L, Qt::ControlModifier); },
                                 {QMessageBox::Yes}),
        QStringList{question});
    // One request in all: the refused attempt has not left a second one waiting.
    EXPECT_EQ(next_lock.count(), 1);
}

// The idle lock never takes unsaved settings with it: while they wait it is held off, as an open
// dialog holds it off, and the idle time starts again once they are saved.
TEST_F(MainWindowTest, TheIdleLockWaitsWhileSettingsAreUnsaved)
{
    ASSERT_TRUE(SettingsStore(Database::instance()).setLockTimeout(std::chrono::minutes(1)));
    makeWindow();
    AppLock* app_lock = window_->appLock();
    ASSERT_NE(app_lock, nullptr);
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    // Counts how often the lock reads its clock. A rising count shows that checks are running, so
    // a missing lock is a decision and not a timer that stood still.
    int clock_reads = 0;
    app_lock->setClockForTesting(
        [&]
        {
            ++clock_reads;
            return now;
        });
    QTimer* check = app_lock->findChild<QTimer*>();
    ASSERT_NE(check, nullptr);
    check->setInterval(5);
    // Waits for a number of further clock readings from now on, which is steadier than a fixed
    // delay on a slow machine.
    auto waitForChecks = [&](int checks)
    {
        const int until = clock_reads + checks;
        return test::waitFor([&] { return clock_reads >= until; });
    };
    QSignalSpy lock(window_.get(), &MainWindow::sig_lockRequested);

    action("action_settings")->trigger();
    auto* name = child<QLineEdit>("edit_display_name");
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, QStringLiteral("Front desk"));
    EXPECT_FALSE(app_lock->canLock());
    // Sixty times the time-out: without the hold the next check would lock.
    now += std::chrono::hours(1);
    ASSERT_TRUE(waitForChecks(3));
    EXPECT_EQ(lock.count(), 0);
    EXPECT_EQ(name->text(), QStringLiteral("Front desk"));

    // Saved: the edit is kept, and the idle minute counts from the save on.
    test::answerMessageBoxes([&] { child<QPushButton>("button_save_general")->click(); });
    EXPECT_EQ(SettingsStore(Database::instance()).displayName(), QStringLiteral("Front desk"));
    ASSERT_TRUE(app_lock->canLock());
    // Lets the lock read the clock once after the save and before time moves on, so that the new
    // idle minute begins at this moment.
    ASSERT_TRUE(waitForChecks(1));
    // If the idle time still counted from before the save, the hour already gone by would lock
    // here.
    now += std::chrono::seconds(59);
    ASSERT_TRUE(waitForChecks(3));
    EXPECT_EQ(lock.count(), 0);
    now += std::chrono::seconds(2);
    EXPECT_TRUE(test::waitFor([&] { return lock.count() > 0; }));

    // An edit taken back is no edit: the idle minute runs on through it.
    makeWindow();
    // The lock, its timer and the field all belong to the new window now; the old pointers are
    // invalid.
    app_lock = window_->appLock();
    app_lock->setClockForTesting(
        [&]
        {
            ++clock_reads;
            return now;
        });
    // The idle period starts on the test's clock.
    app_lock->setTimeout(std::chrono::minutes(1));
    check = app_lock->findChild<QTimer*>();
    ASSERT_NE(check, nullptr);
    check->setInterval(5);
    QSignalSpy next_lock(window_.get(), &MainWindow::sig_lockRequested);
    action("action_settings")->trigger();
    name = child<QLineEdit>("edit_display_name");
    ASSERT_NE(name, nullptr);
    name->setFocus();
    // Puts the cursor at the end with nothing selected. Otherwise the typed letter could replace a
    // selected text, and one Backspace would not bring it back.
    name->end(false);
    QTest::keyClicks(name, QStringLiteral("x"));
    // "Front desk" becomes "Front deskx" and then "Front desk" again. The text equals the saved
    // one, so the tab has to count as unchanged although it was edited.
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(name->text(), QStringLiteral("Front desk"));
    EXPECT_FALSE(child<QPushButton>("button_save_general")->isEnabled());
    ASSERT_TRUE(waitForChecks(3));
    EXPECT_EQ(next_lock.count(), 0);
    // 61 seconds after the time-out was set. The clock did not move during the edit, so the lock
    // comes just if the passing edit left no hold behind.
    now += std::chrono::seconds(61);
    EXPECT_TRUE(test::waitFor([&] { return next_lock.count() > 0; }));
}

// Every field of the Settings tab, edited as a user does and then put back: the tab is clean
// again, and nothing holds the idle lock off. Edited and left, the tab is unsaved and the idle
// lock waits.
TEST_F(MainWindowTest, OnlyAFieldThatDiffersFromItsSavedValueHoldsTheIdleLockOff)
{
    // A stored proxy, so that its fields are open for editing.
    ProxySettings proxy;
    proxy.enabled = true;
    proxy.type = ProxySettings::Type::HTTP;
    proxy.address = QStringLiteral("proxy.example.org");
    proxy.port = 3128;
    proxy.user_name = QStringLiteral("operator");
    proxy.password = SecureString(QStringLiteral("proxy-secret"));
    ASSERT_TRUE(SettingsStore(Database::instance()).setProxyConfig(ProxyConfig(proxy)));
    // Gives the lock a time-out to work with; the checks below ask canLock() directly, so no time
    // has to pass.
    ASSERT_TRUE(SettingsStore(Database::instance()).setLockTimeout(std::chrono::minutes(1)));
    makeWindow();
    AppLock* app_lock = window_->appLock();
    ASSERT_NE(app_lock, nullptr);
    action("action_settings")->trigger();
    auto* save = child<QPushButton>("button_save_general");
    ASSERT_NE(save, nullptr);
    // The starting point: a freshly opened tab is unchanged. If loading the values counted as an
    // edit, the checks in the loop would mean nothing.
    ASSERT_FALSE(save->isEnabled());
    ASSERT_TRUE(app_lock->canLock());

    // Object names of the fields. A field added to the settings page has to be listed here to be
    // covered, and one of another widget class needs its own branch below.
    const char* const fields[] = {
        "combo_language",          "combo_theme",
        "edit_display_name",       "checkbox_confirm_close",
        "edit_router_address",     "combo_router_session_type",
        "edit_router_username",    "edit_router_password",
        "checkbox_router_enabled", "checkbox_router_sync",
        "combo_proxy_type",        "edit_proxy_address",
        "spinbox_proxy_port",      "edit_proxy_username",
        "edit_proxy_password",     "checkbox_backup_on_startup",
        "edit_backup_dir",         "combo_backup_retention",
        "combo_lock_timeout",      "checkbox_auto_unlock",
    };
    for (const char* name : fields)
    {
        SCOPED_TRACE(name);
        QWidget* field = child<QWidget>(name);
        ASSERT_NE(field, nullptr);
        // The two steps must cancel out exactly. All fields share one tab, so a difference left by
        // one of them would hold the lock off for all that follow.
        std::function<void()> edit;
        std::function<void()> restore;
        if (auto* line = qobject_cast<QLineEdit*>(field))
        {
            edit = [line]
            {
                line->setFocus();
                // Without a selection the letter is appended, and a single Backspace takes away
                // just that letter. This also works for the password fields, whose text is not
                // compared.
                line->end(false);
                QTest::keyClicks(line, QStringLiteral("x"));
            };
            restore = [line]
            {
                QTest::keyClick(line, Qt::Key_Backspace);
            };
        }
        else if (auto* combo = qobject_cast<QComboBox*>(field))
        {
            const int index = combo->currentIndex();
            // The edit needs a second entry to switch to; with one entry the value could not
            // change.
            ASSERT_GT(combo->count(), 1);
            // From the first entry it goes to the second, from any other to the first. Index 3
            // goes to 0, and the restore returns to 3.
            edit = [combo, index]
            {
                combo->setCurrentIndex(index == 0 ? 1 : 0);
            };
            restore = [combo, index]
            {
                combo->setCurrentIndex(index);
            };
        }
        else if (auto* box = qobject_cast<QCheckBox*>(field))
        {
            // The hidden automatic-unlock box takes no clicks; it changes the same way.
            edit = [box]
            {
                box->toggle();
            };
            // Toggling twice ends where it began, so one step serves both ways.
            restore = edit;
        }
        else if (auto* spin = qobject_cast<QSpinBox*>(field))
        {
            edit = [spin]
            {
                // The stored port 3128 goes to 3129 and back. A value at the top of its range
                // would not move, so the stored one must lie below it.
                spin->stepUp();
            };
            restore = [spin]
            {
                spin->stepDown();
            };
        }
        // Still empty if no branch matched the widget's class; calling an empty std::function
        // would throw.
        ASSERT_TRUE(edit) << "no edit for this kind of field";

        edit();
        // The Save button, the window's own answer and the lock have to agree, both after the edit
        // and after the restore.
        EXPECT_TRUE(save->isEnabled());
        EXPECT_TRUE(window_->hasUnsavedSettings());
        EXPECT_FALSE(app_lock->canLock());
        restore();
        EXPECT_FALSE(save->isEnabled());
        EXPECT_FALSE(window_->hasUnsavedSettings());
        EXPECT_TRUE(app_lock->canLock());
    }
}

TEST_F(MainWindowTest, LockAndDatabaseChangeAreRefusedWithSessionsOrDialogsOpen)
{
    makeWindow();
    QSignalSpy lock(window_.get(), &MainWindow::sig_lockRequested);
    QSignalSpy change(window_.get(), &MainWindow::sig_changeDatabaseRequested);
    // Triggers a command, takes the text of the message box it raises and closes the box. The text
    // is compared after the box is gone, and the command's name marks a failure.
    auto refused = [&](const char* action_name, const QString& text)
    {
        QString shown;
        test::withModal(
            [&]()
            {
                action(action_name)->trigger();
                return 0;
            },
            [&](QWidget* modal)
            {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                shown = box->text();
                box->accept();
            });
        EXPECT_EQ(shown, text) << action_name;
    };

    // A detached session's hidden tab counts.
    auto* window = new TestClientWindow();
    ClientTab* tab = addSession(window);
    tab->detachToWindow();
    // The session is out of sight in the bar, yet both commands must still find it.
    window_->tabBar()->setTabVisible(tabs()->indexOf(tab), false);
    refused("action_lock", QStringLiteral("Close all sessions to lock the application."));
    refused("action_change_database", QStringLiteral("Close all sessions to change the database."));
    window->close();
    // The close request of a session tab is queued, so the session counts until the event loop has
    // run.
    QCoreApplication::processEvents();
    ASSERT_FALSE(window_->hasSessions());

    // The search dialog is not modal, but open.
    action("action_search_field")->setChecked(false);
    action("action_find")->trigger();
    SearchDialog* dialog = window_->findChild<SearchDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    refused("action_lock", QStringLiteral("Close all dialogs to lock the application."));
    refused("action_change_database", QStringLiteral("Close all dialogs to change the database."));
    // Four refusals, two for the session and two for the dialog, have let neither request through.
    EXPECT_EQ(lock.count(), 0);
    EXPECT_EQ(change.count(), 0);

    dialog->close();
    // With the session and the dialog gone the same command passes, which shows that they alone
    // were in the way.
    action("action_change_database")->trigger();
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(lock.count(), 0);
}

TEST_F(MainWindowTest, ConfirmCloseAsksUnlessTheApplicationIsQuitting)
{
    UserSettings().setConfirmCloseEnabled(true);
    makeWindow();
    // Closes the window, presses the given button and returns the question's text, so that a test
    // can check both the wording and the outcome.
    auto answer = [this](QMessageBox::StandardButton button)
    {
        QString text;
        test::withModal(
            [&]()
            {
                window_->close();
                return 0;
            },
            [&](QWidget* modal)
            {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                text = box->text();
                box->button(button)->click();
            });
        return text;
    };

    window_->setGeometry(50, 50, 1000, 700);
    EXPECT_EQ(answer(QMessageBox::No),
              QStringLiteral("Are you sure you want to close the application?"));
    EXPECT_TRUE(window_->isVisible());
    // A close that was refused must not store the geometry; an accepted one does, as checked
    // below.
    EXPECT_TRUE(UserSettings().windowGeometry().isEmpty());

    answer(QMessageBox::Yes);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_FALSE(UserSettings().windowGeometry().isEmpty());

    // When something else asks the application to quit, the window closes without asking.
    makeWindow();
    // The confirmation is still switched on here, so the missing question is due to the quit and
    // not to the setting.
    EXPECT_FALSE(quitAsks());
    EXPECT_FALSE(window_->isVisible());
}

// Changing the database and closing the window (its close button and File > Exit alike) drop
// the settings tab with the window: each asks first, worded for what the user is doing, and No
// keeps the window and the edit. With the close confirmation on, that one question is all.
// Quitting through the system asks nothing.
TEST_F(MainWindowTest, EveryWayOutAsksBeforeDroppingUnsavedSettings)
{
    UserSettings().setConfirmCloseEnabled(true);
    const QString change_question =
        QStringLiteral("The settings have unsaved changes. Change the database without saving?");
    const QString close_question =
        QStringLiteral("The settings have unsaved changes. Close the application without saving?");
    // Points into the current window and is set again by each call of editSettings().
    QLineEdit* name = nullptr;
    // Each round begins with a new window, because the round before ends with its window closed or
    // given up.
    auto editSettings = [&]
    {
        makeWindow();
        action("action_settings")->trigger();
        name = child<QLineEdit>("edit_display_name");
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("Front desk"));
        ASSERT_TRUE(window_->hasUnsavedSettings());
    };

    editSettings();
    QSignalSpy change(window_.get(), &MainWindow::sig_changeDatabaseRequested);
    EXPECT_EQ(test::answerMessageBoxes([&] { action("action_change_database")->trigger(); },
                                       {QMessageBox::No}),
              QStringList{change_question});
    // No stops the change before the signal is sent, and the same window can be asked again.
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(name->text(), QStringLiteral("Front desk"));
    EXPECT_EQ(test::answerMessageBoxes([&] { action("action_change_database")->trigger(); },
                                       {QMessageBox::Yes}),
              QStringList{change_question});
    EXPECT_EQ(change.count(), 1);
    // Yes means to go on without saving: the edit must not slip into the database.
    EXPECT_TRUE(SettingsStore(Database::instance()).displayName().isEmpty());

    for (const char* way : {"close", "action_exit"})
    {
        SCOPED_TRACE(way);
        // Emptied for each way, as the first one ends with a close that stores the geometry.
        // Otherwise the check after No would find the old value.
        UserSettings().setWindowGeometry(QByteArray());
        editSettings();
        auto leave = [&]
        {
            // Compared as text: comparing the two pointers would not tell whether the names are
            // equal.
            if (QLatin1String(way) == QLatin1String("close"))
                window_->close();
            else
                action(way)->trigger();
        };
        // A list with exactly one entry: the question about unsaved settings replaces the ordinary
        // close confirmation, which is switched on as well.
        EXPECT_EQ(test::answerMessageBoxes(leave, {QMessageBox::No}), QStringList{close_question});
        EXPECT_TRUE(window_->isVisible());
        EXPECT_EQ(name->text(), QStringLiteral("Front desk"));
        EXPECT_TRUE(UserSettings().windowGeometry().isEmpty());
        EXPECT_EQ(test::answerMessageBoxes(leave, {QMessageBox::Yes}), QStringList{close_question});
        EXPECT_FALSE(window_->isVisible());
        EXPECT_TRUE(SettingsStore(Database::instance()).displayName().isEmpty());
    }

    // The system ends the program: no question, and the edit is not saved.
    editSettings();
    // This covers both questions at once, as the confirmation is on and an edit is unsaved.
    EXPECT_FALSE(quitAsks());
    EXPECT_FALSE(window_->isVisible());
    EXPECT_TRUE(SettingsStore(Database::instance()).displayName().isEmpty());
}

// The search text lives in three places: the management tab, the field in the tool bar and the
// dialog. The test changes it from each of them and checks that the others follow.
TEST_F(MainWindowTest, SearchFieldAndDialogDriveTheManagementTabsSearch)
{
    makeWindow();
    ManagementTab* management = window_->managementTab();
    auto* settings = new ActionTab(Tab::TYPE_SETTINGS, QStringLiteral("settings"));
    window_->addTab(settings, QStringLiteral("Settings"), QIcon());

    // Typing shows the results; clearing leaves the user where they are.
    searchField()->setText(QStringLiteral("office"));
    EXPECT_EQ(management->searchText(), QStringLiteral("office"));
    // The settings tab was current, so typing has to bring the management tab forward, where the
    // results are.
    EXPECT_EQ(window_->currentTab(), management);
    window_->activateTab(Tab::TYPE_SETTINGS);
    searchField()->clear();
    // The search ends even though the management tab is not current, and the settings tab stays in
    // front.
    EXPECT_TRUE(management->searchText().isEmpty());
    EXPECT_EQ(window_->currentTab(), settings);

    // Find with the field shown selects its text.
    searchField()->setText(QStringLiteral("rack"));
    action("action_find")->trigger();
    EXPECT_EQ(searchField()->selectedText(), QStringLiteral("rack"));

    // Without the field, Find opens the dialog with the present search; the field is emptied.
    action("action_search_field")->setChecked(false);
    // Hiding the field also ends its search; otherwise the results would stay filtered with no
    // field to clear.
    EXPECT_TRUE(management->searchText().isEmpty());
    // Gives the management tab a search that did not come from the field, so the dialog can have
    // its text from that tab alone.
    management->searchTextChanged(QStringLiteral("lab"));
    action("action_find")->trigger();
    SearchDialog* dialog = window_->findChild<SearchDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->searchText(), QStringLiteral("lab"));
    dialog->findChild<QLineEdit*>(QStringLiteral("edit_search"))->setText(QStringLiteral("lab 2"));
    EXPECT_EQ(management->searchText(), QStringLiteral("lab 2"));

    // Back on the management tab the field shows the dialog's text.
    window_->activateTab(Tab::TYPE_SETTINGS);
    window_->activateTab(Tab::TYPE_MANAGEMENT);
    EXPECT_EQ(searchField()->text(), QStringLiteral("lab 2"));

    // Showing the field again closes the dialog, which clears the search.
    action("action_search_field")->setChecked(true);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(management->searchText().isEmpty());
    // Closing hides the dialog without deleting it, so the pointer stays good and the same dialog
    // is found again.
    EXPECT_EQ(window_->findChild<SearchDialog*>(), dialog);

    // The management tab's own request empties the field while it is current.
    searchField()->setText(QStringLiteral("x"));
    Q_EMIT management->sig_clearSearch();
    EXPECT_TRUE(searchField()->text().isEmpty());
}

// The first request goes to a recorder, the second to a platform that cannot open it, and both
// must lead to the same address.
TEST_F(MainWindowTest, HelpOpensTheConfiguredPageAndAboutTheAboutBox)
{
    makeWindow();
    UrlRecorder recorder;
    // A handler is registered per URL scheme, so the scheme is taken from the help address itself;
    // an empty one would catch nothing.
    const QString scheme = MainWindow::helpUrl().scheme();
    ASSERT_FALSE(scheme.isEmpty());
    QDesktopServices::setUrlHandler(scheme, &recorder, "open");
    action("action_help")->trigger();
    // Taken off again, so that the next request goes the ordinary way and so that no later test
    // ends up at this local object.
    QDesktopServices::unsetUrlHandler(scheme);
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls[0], MainWindow::helpUrl());

    // Nothing to open it with (the offscreen platform has no browser): the user gets the address.
    const QStringList shown = test::answerMessageBoxes([&]() { action("action_help")->trigger(); });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].endsWith(MainWindow::helpUrl().toString())) << shown[0].toStdString();

    bool about = false;
    test::withModal(
        [&]()
        {
            action("action_about")->trigger();
            return 0;
        },
        [&](QWidget* modal)
        {
            about = qobject_cast<AboutDialog*>(modal) != nullptr;
            // Ends the dialog's own event loop, without which the triggering step would not
            // return.
            qobject_cast<QDialog*>(modal)->reject();
        });
    EXPECT_TRUE(about);
}

TEST_F(MainWindowTest, UpdateNoticeShowsTheDialogOnlyWithAReadableProxy)
{
    // An application worker that never runs: the test raises its signal. The manager lets it go
    // with the next run of the event loop, without a check.
    UserSettings().setCheckUpdatesEnabled(false);
    auto owned_worker = std::make_unique<UpdateWorker>(data_dir_->filePath(QStringLiteral("etc")));
    // The application takes the worker over, so the test keeps a plain pointer to raise signals
    // with. It must not be used after the last event loop at the end of the test.
    UpdateWorker* worker = owned_worker.get();
    GuiApplication::instance()->addWorker(std::move(owned_worker));
    // Made after the worker was handed over, so that the window can find it and connect to its
    // signal.
    makeWindow();

    bool shown = false;
    test::withModal(
        [&]()
        {
            Q_EMIT worker->sig_updateAvailable(UpdateInfo());
            // The flag is set by the handler below, so this wait ends as soon as the right dialog
            // has been seen, or after ten seconds.
            return QTest::qWaitFor([&]() { return shown; }, 10000) ? 0 : 1;
        },
        [&](QWidget* modal)
        {
            // The dialog must also belong to this window, so that it stays in front of it and goes
            // with it.
            shown = qobject_cast<UpdateDialog*>(modal) && modal->parentWidget() == window_.get();
            qobject_cast<QDialog*>(modal)->reject();
        });
    EXPECT_TRUE(shown);

    // A proxy record that no longer opens: nothing is shown.
    ProxySettings proxy;
    proxy.enabled = true;
    proxy.type = ProxySettings::Type::HTTP;
    proxy.address = QStringLiteral("127.0.0.1");
    proxy.port = 3128;
    ASSERT_TRUE(SettingsStore(Database::instance()).setProxyConfig(ProxyConfig(proxy)));
    // The record was written under the former key, so with a new random key it can no longer be
    // decrypted. The read below confirms that before the signal is raised.
    DataCryptor::instance().setKey(randomKey());
    ProxyConfig unreadable;
    ASSERT_NE(SettingsStore(Database::instance()).proxyConfig(&unreadable),
              Database::ReadResult::OK);
    // No dialog is expected now, so there is none to hand to a helper. The timer looks for one
    // every 10 ms and closes it, so that a failure is reported instead of blocking the test.
    QTimer watch;
    bool dialog_seen = false;
    QObject::connect(
        &watch, &QTimer::timeout,
        [&]()
        {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            {
                dialog_seen = true;
                dialog->reject();
            }
        });
    watch.start(10);
    Q_EMIT worker->sig_updateAvailable(UpdateInfo());
    // Long enough for about thirty looks, since a missing dialog can only be shown by waiting.
    QTest::qWait(300);
    EXPECT_FALSE(dialog_seen);

    // Let the application's manager go, so that no later test starts this worker.
    window_.reset();
    // Posted, because exec() has to be running before it can be told to exit.
    QTimer::singleShot(0, qApp, []() { QCoreApplication::exit(0); });
    GuiApplication::instance()->exec();
}

#include "main_window_test.moc"

// Each command has to open its tab the first time and return to that same tab from then on.
TEST_F(MainWindowTest, SettingsProfilesAndCredentialsCommandsOpenOneTabEach)
{
    makeWindow();
    struct Command
    {
        const char* action;
        Tab::Type type;
        const char* object_name;
        const char* title;
    };
    // The object name is part of the check, since the tab's state is stored under it.
    const Command commands[] = {
        {"action_settings", Tab::TYPE_SETTINGS, "settings", "Settings"},
        {"action_profiles", Tab::TYPE_PROFILES, "profiles", "Profiles"},
        {"action_credentials", Tab::TYPE_CREDENTIALS, "credentials", "Credentials"},
    };
    for (const Command& command : commands)
    {
        SCOPED_TRACE(command.action);
        QAction* trigger = action(command.action);
        ASSERT_TRUE(trigger->isEnabled());
        trigger->trigger();
        Tab* first = window_->currentTab();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->tabType(), command.type);
        EXPECT_EQ(first->objectName(), QLatin1String(command.object_name));
        EXPECT_EQ(tabs()->tabText(tabs()->currentIndex()), QLatin1String(command.title));

        // Goes elsewhere first, so that the second trigger really has to bring the tab forward.
        window_->activateTab(Tab::TYPE_MANAGEMENT);
        trigger->trigger();
        EXPECT_EQ(window_->currentTab(), first);
        int count = 0;
        // Adds 1 for each page of the type and 0 for the rest. A second tab opened behind the
        // first would make it 2.
        for (Tab* tab : window_->findChildren<Tab*>()) count += tab->tabType() == command.type;
        EXPECT_EQ(count, 1);
    }
}

// The session sits in a tab behind the profiles page, so it is reached without being current.
TEST_F(MainWindowTest, ADesktopSettingChangedInTheProfilesTabReachesTabbedSessions)
{
    makeWindow();
    auto* attached = new TestClientWindow();
    addSession(attached);
    action("action_profiles")->trigger();
    ASSERT_EQ(window_->currentTab()->tabType(), Tab::TYPE_PROFILES);

    QCheckBox* audio =
        window_->currentTab()->findChild<QCheckBox*>(QStringLiteral("checkbox_audio"));
    ASSERT_NE(audio, nullptr);
    // There is no save step here: the toggle itself has to reach the session, and just once.
    audio->toggle();
    EXPECT_EQ(attached->apply_settings_calls, 1);
}

TEST_F(MainWindowTest, ARouterSavedInTheSettingsAppearsInTheSidebarAtOnce)
{
    // A stored language from the list: otherwise the save would also announce a new language.
    const auto locales = GuiApplication::instance()->localeList();
    if (!locales.isEmpty())
        UserSettings().setLocale(locales.first().first);
    makeWindow();
    Sidebar* sidebar = window_->managementTab()->sidebar();
    // The starting point, without which the item found after the save would prove nothing.
    ASSERT_EQ(sidebar->routerItem(), nullptr);

    action("action_settings")->trigger();
    ASSERT_EQ(window_->currentTab()->tabType(), Tab::TYPE_SETTINGS);
    // Saves and returns the texts of the message boxes that came up; an empty list means that the
    // save went through without a word.
    auto save = [&]()
    {
        return test::answerMessageBoxes(
            [&]()
            {
                window_->currentTab()
                    ->findChild<QPushButton*>(QStringLiteral("button_save_general"))
                    ->click();
            });
    };
    // Looks in the current tab and not in the whole window, so it works just while the settings
    // tab is current.
    auto edit = [&](const char* name)
    {
        return window_->currentTab()->findChild<QLineEdit*>(QLatin1String(name));
    };
    edit("edit_router_address")->setText(QStringLiteral("127.0.0.1:1"));
    edit("edit_router_username")->setText(QStringLiteral("operator"));
    edit("edit_router_password")->setText(QStringLiteral("secret"));
    EXPECT_TRUE(save().isEmpty());
    // Checked right after the save, without reopening the window or waiting for the router to
    // answer.
    EXPECT_NE(sidebar->routerItem(), nullptr);

    // Turned off, the account leaves the sidebar the same way.
    window_->currentTab()
        ->findChild<QCheckBox*>(QStringLiteral("checkbox_router_enabled"))
        ->click();
    EXPECT_TRUE(save().isEmpty());
    // The account was switched off, not deleted: the sidebar shows enabled accounts, so the item
    // has to go all the same.
    EXPECT_EQ(sidebar->routerItem(), nullptr);
}
