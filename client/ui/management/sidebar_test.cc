/*
 * Tests the sidebar tree: item keys, sibling order, the local and router branches, and drops onto
 * both. The fixture builds a Sidebar over a temporary database and, where a test needs it, a fake
 * router whose directory is filled before it starts. The order of calls matters: startSignedIn()
 * stores the account, makeSidebar() creates the widget and its page-switch spy, and signIn() then
 * waits for the group rows. Drags are simulated by sending enter, move, drop and leave events to
 * the tree's viewport. Results are read from the rows, the stores, the fake router and the message
 * boxes shown.
 */
#include "client/ui/management/sidebar.h"

#include "client/router/router_controller_fixture.h"
#include "client/settings/instance_settings.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/ui/management/local_group_mime_data.h"
#include "client/ui/management/local_host_mime_data.h"
#include "client/ui/management/router_group_mime_data.h"
#include "client/ui/management/router_host_mime_data.h"
#include "client/ui/management/sidebar_drop_rules.h"
#include "client/ui/management/sidebar_item_key.h"
#include "client/ui/management/sidebar_local_group.h"
#include "client/ui/management/sidebar_router.h"
#include "client/ui/management/sidebar_router_group.h"
#include "client/ui/management/sidebar_router_workspace.h"
#include "common/ui/ui_test_util.h"
#include "messages/router.pb.h"

#include <QDragEnterEvent>
#include <QLocale>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using router_test::RouterControllerFixture;

// Takes the direct children only, in display order, so a nested row shows up just when its own
// parent is asked.
QStringList childTexts(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i) texts.append(item->child(i)->text(0));
    return texts;
}

// A key is 12 bytes: the type in the first 4 and the id in the last 8, both big-endian. Type 6
// with id -1 gives 00000006 followed by sixteen f digits, as a negative id is stored in two's
// complement.
TEST(SidebarItemKeyTest, KeysAreTypeThenIdBigEndian)
{
    struct Case
    {
        qint32 type;
        qint64 id;
        const char* hex;
    } cases[] = {{0, 0, "000000000000000000000000"},
                 {6, -1, "00000006ffffffffffffffff"},
                 {2, 5, "000000020000000000000005"}};
    for (const Case& test : cases)
    {
        const QByteArray key = SidebarItemKey::make(test.type, test.id);
        EXPECT_EQ(key.toHex(), QByteArray(test.hex));
        // Starts at a value that none of the cases uses, so a readType() that returned true
        // without writing the type would be noticed.
        qint32 type = -1;
        ASSERT_TRUE(SidebarItemKey::readType(key, &type));
        EXPECT_EQ(type, test.type);
    }
    qint32 type = 0;
    // One byte is shorter than the 4-byte type field, so the read has to report false.
    EXPECT_FALSE(SidebarItemKey::readType(QByteArray("\x01", 1), &type));
}

TEST(SidebarItemTest, NamedSiblingsSortByCollatedNameAfterSections)
{
    // The default locale is shared by the whole process and decides the collation, so the old one
    // is kept here and put back at the end.
    const QLocale old_locale;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTreeWidget tree;
    // Each row is owned by its parent and in the end by the tree on the stack, which deletes them
    // all; hence the plain new.
    auto* router = new SidebarRouter(&tree);
    RouterWorkspace beta;
    beta.entry_id = 1;
    beta.name = QStringLiteral("Beta");
    RouterWorkspace alpha;
    alpha.entry_id = 2;
    alpha.name = QStringLiteral("alpha");
    // Added in the order Beta, Users, alpha, so an unsorted list cannot pass. Comparing by
    // character code would put "Beta" before "alpha", as upper-case letters have the lower codes;
    // the expected order is the collator's.
    new SidebarRouterWorkspace(beta, router);
    auto* group_item = new SidebarItem(SidebarItem::ROUTER_USERS, -1, router);
    group_item->setText(0, QStringLiteral("Users"));
    new SidebarRouterWorkspace(alpha, router);
    router->sortChildren(0, Qt::AscendingOrder);
    EXPECT_EQ(childTexts(router), (QStringList{QStringLiteral("Users"), QStringLiteral("alpha"),
                                               QStringLiteral("Beta")}));

    LocalGroupConfig root;
    root.id = 0;
    auto* local = new SidebarLocalGroup(root, &tree);
    // The names test number order and case together: 2 sorts before 10 and case is ignored, which
    // gives a1, A2, a10, x, X. By character code the order would be A2, X, a1, a10, x.
    for (const char* name : {"a10", "A2", "a1", "x", "X"})
    {
        LocalGroupConfig group;
        // The child count is read before the new row is added, so the ids run from 1 to 5 and stay
        // clear of the root's 0.
        group.id = local->childCount() + 1;
        group.name = QString::fromLatin1(name);
        new SidebarLocalGroup(group, local);
    }
    local->sortChildren(0, Qt::AscendingOrder);
    // "x" and "X" are equal and keep their order.
    EXPECT_EQ(childTexts(local),
              (QStringList{QStringLiteral("a1"), QStringLiteral("A2"), QStringLiteral("a10"),
                           QStringLiteral("x"), QStringLiteral("X")}));

    // An unknown status leaves the icon; a group without a workspace above has no workspace name.
    static_cast<SidebarRouter*>(router)->setStatus(SidebarRouter::ONLINE);
    static_cast<SidebarRouter*>(router)->setStatus(7);
    // The row keeps its status number in the user role of column 0; 7 must not have replaced
    // ONLINE there.
    EXPECT_EQ(router->data(0, Qt::UserRole).toInt(), SidebarRouter::ONLINE);
    RouterGroup group;
    group.entry_id = 3;
    // The group row is a temporary. Its destructor takes it out of the local branch at the end of
    // the statement, so the tree keeps no pointer to it.
    EXPECT_TRUE(SidebarRouterGroup(group, local).workspaceName().isEmpty());

    QLocale::setDefault(old_locale);
}

// A sidebar over a temporary address book with its own instance settings, and (for the router
// branch) a fake router signed in at a chosen level.
class SidebarTest : public RouterControllerFixture
{
protected:
    void SetUp() override
    {
        // The base class goes first, because the lines below use its data directory and database
        // id.
        RouterControllerFixture::SetUp();
        // The sibling order is the collator's, which follows the default locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // A new path has no effect on QSettings objects that already exist, so it is set before
        // the instance settings are selected and used.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           data_dir_->filePath(QStringLiteral("config")));
        InstanceSettings::select(database_id_);
    }
    void TearDown() override
    {
        // The sidebar goes before the base fixture is taken apart, since it was built on the
        // controller and database that belong there.
        sidebar_.reset();
        // Deletions the controller and the drags scheduled must not reach the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstanceSettings::select(QString());
        RouterControllerFixture::TearDown();
        // The flush above cannot cover objects handed to deleteLater() during the base TearDown(),
        // so the queue is emptied once more.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Returns the id from the record after the add, which is where the store leaves it. A parent
    // id of 0 puts the group directly under "Local". A failed add marks the test as failed but
    // does not stop it.
    qint64 addGroup(const QString& name, qint64 parent_id)
    {
        LocalGroupConfig group;
        group.name = name;
        group.parent_id = parent_id;
        EXPECT_TRUE(LocalGroupStore(db()).add(group));
        return group.id;
    }

    // Makes the controller first if the test has not done so. A second call within a test plays
    // the part of a restart: the new sidebar is built, then the old one is destroyed, so a pointer
    // returned earlier is no longer valid. The fixture keeps ownership.
    Sidebar* makeSidebar()
    {
        if (!controller_)
            makeController();
        sidebar_ = std::make_unique<Sidebar>(nullptr);
        // The spy is attached after the constructor has run, so page switches made during
        // construction are not counted.
        switch_spy_ = std::make_unique<QSignalSpy>(sidebar_.get(), &Sidebar::sig_switchContent);
        return sidebar_.get();
    }

    // Searches all levels for the exact text and gives the first match, or null when there is
    // none. It cannot tell rows with equal captions apart; a test that has such rows must look
    // them up by id.
    SidebarItem* findText(const QString& text) const
    {
        const QList<QTreeWidgetItem*> items =
            sidebar_->treeWidget()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return items.isEmpty() ? nullptr : dynamic_cast<SidebarItem*>(items.first());
    }

    // The router with two workspaces; the second holds nested groups and two that name each
    // other as parent.
    void startSignedIn(int level, uint32_t minor_version = 6,
                       const std::function<void(FakeRouter::Options*)>& adjust = {})
    {
        // The directory is complete before the router starts, and |adjust| runs last, so a test
        // can add to it or override what is set here. This method only stores the account; signing
        // in is left to signIn(), after the sidebar has been made.
        FakeRouter::Options options = routerOptions();
        options.accounts.push_back({QStringLiteral("admin"),
                                    QStringLiteral("admin pass"),
                                    QStringLiteral("8192"),
                                    1 | 2 | 16,
                                    {}});
        options.version_minor = minor_version;
        // One message serves for both workspaces, because push_back() stores a copy.
        proto::router::Workspace workspace;
        workspace.set_entry_id(5);
        workspace.set_name("Main");
        options.directory.workspaces.push_back(workspace);
        workspace.set_entry_id(6);
        workspace.set_name("Aux");
        options.directory.workspaces.push_back(workspace);
        auto group = [](int64_t id, int64_t parent, const char* name)
        {
            proto::router::Group result;
            result.set_entry_id(id);
            result.set_parent_id(parent);
            result.set_name(name);
            return result;
        };
        // Groups are filed under the entry id of their workspace, and parent 0 is the top of it.
        // "Web" (11) reaches the top through "Servers" (10), while 12 leads to 13 and 13 back to
        // 12, so neither ever gets to 0.
        options.directory.groups[5] = {group(10, 0, "Servers"), group(11, 10, "Web"),
                                       group(12, 13, "Loop A"), group(13, 12, "Loop B")};
        options.directory.groups[6] = {group(20, 0, "Elsewhere")};
        if (adjust)
            adjust(&options);
        startRouter(std::move(options));
        startWorkers();

        // The level is requested through the stored account, so the same router account serves the
        // admin, operator and manager cases.
        RouterConfig config = account(QStringLiteral("admin"), QStringLiteral("admin pass"));
        config.session_type = static_cast<proto::router::SessionType>(level);
        store(config);
    }

    // "Web" sits under "Servers", which sits under "Main", so once its row exists that branch has
    // been loaded. The sidebar must exist already, as findText() searches it. A timeout leaves
    // this method only; the calling test goes on with the failure recorded.
    void signIn()
    {
        signInPlain();
        ASSERT_TRUE(QTest::qWaitFor([this]() { return findText(QStringLiteral("Web")); }, 5000));
    }

    // Needed before hover() or drop(). Event positions come from the rows' rectangles, and a row
    // inside a collapsed parent has an empty one. Rows that arrive later are not covered by
    // expandAll(), so call this after the groups are loaded.
    void showTree()
    {
        sidebar_->resize(300, 700);
        sidebar_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sidebar_.get()));
        sidebar_->treeWidget()->expandAll();
    }

    // The point is in viewport coordinates, the same as those of the events, which are sent to the
    // viewport.
    QPoint posOf(const QTreeWidgetItem* item) const
    {
        return sidebar_->treeWidget()->visualItemRect(item).center();
    }

    // Enters the tree with |data| and moves onto |target|: whether the move was accepted. The
    // drag stays over the tree.
    bool hover(const QMimeData* data, const QTreeWidgetItem* target)
    {
        // The enter event opens the drag and the move event aims it. Acceptance is read from the
        // move, so the answer concerns the row under the pointer.
        QWidget* viewport = sidebar_->treeWidget()->viewport();
        QDragEnterEvent enter(posOf(target), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(posOf(target), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        return move.isAccepted();
    }

    // Ends a drag that hover() left open. Without it the sidebar would still count a drag as
    // active and go on holding back its refreshes.
    void leave()
    {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(sidebar_->treeWidget()->viewport(), &leave);
    }

    // Hovers |target| and drops there; the texts of the boxes shown meanwhile, and within
    // |settle| after.
    QStringList drop(const QMimeData* data, const QTreeWidgetItem* target,
                     const std::function<bool()>& settled = {})
    {
        // The whole drag runs inside answerMessageBoxes(), so a box that opens in the middle of
        // the drop event is caught as well as one that opens later.
        return test::answerMessageBoxes(
            [&]()
            {
                hover(data, target);
                QDropEvent drop(posOf(target), Qt::MoveAction, data, Qt::LeftButton,
                                Qt::NoModifier);
                QCoreApplication::sendEvent(sidebar_->treeWidget()->viewport(), &drop);
                // Work that goes on after the drop event has returned needs |settled|, which is
                // polled for up to 5 seconds while events are processed.
                if (settled)
                {
                    EXPECT_TRUE(QTest::qWaitFor(settled, 5000));
                }
                // A box may follow the state that |settled| looks at, so the wait is longer in
                // that case: 300 ms instead of 50 ms.
                QTest::qWait(settled ? 300 : 50);
            });
    }

    // Returns the id from the record after the add. All hosts get the same address, so tests tell
    // them apart by id, name and group.
    qint64 addHost(const QString& name, qint64 group_id)
    {
        LocalHostConfig host;
        host.name = name;
        host.group_id = group_id;
        host.address = QStringLiteral("127.0.0.1");
        EXPECT_TRUE(LocalHostStore(db()).add(host));
        return host.id;
    }

    // Reads the host afresh from the database, so a check sees what was stored and not what a drag
    // carried. An unknown id fails the test and yields a default record.
    LocalHostConfig host(qint64 id)
    {
        LocalHostConfig host;
        EXPECT_EQ(LocalHostStore(db()).find(id, &host), Database::FindResult::FOUND);
        return host;
    }

    std::unique_ptr<Sidebar> sidebar_;
    // Watches the page switches of the current sidebar_; makeSidebar() replaces the two together.
    std::unique_ptr<QSignalSpy> switch_spy_;
};

TEST_F(SidebarTest, LocalBranchLoadsNestedGroupsAndRemembersExpansion)
{
    // Added as a10, A2, a1, so the order expected below shows that loading sorts the rows.
    const qint64 a = addGroup(QStringLiteral("a10"), 0);
    addGroup(QStringLiteral("A2"), 0);
    addGroup(QStringLiteral("a1"), 0);
    const qint64 child = addGroup(QStringLiteral("child"), a);
    // Written before the sidebar exists, so the row can only come up collapsed if loading reads
    // the setting.
    InstanceSettings().setLocalGroupExpanded(a, false);

    Sidebar* sidebar = makeSidebar();
    // No router account is stored in this test, so the tree has no router row and "Local" is the
    // single top-level row.
    EXPECT_EQ(sidebar->routerItem(), nullptr);
    QTreeWidget* tree = sidebar->treeWidget();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Local"));
    EXPECT_EQ(sidebar->currentItem(), root);
    EXPECT_EQ(childTexts(root),
              (QStringList{QStringLiteral("a1"), QStringLiteral("A2"), QStringLiteral("a10")}));
    SidebarItem* a_item = findText(QStringLiteral("a10"));
    EXPECT_FALSE(a_item->isExpanded());

    // Stored once the pass is over.
    a_item->setExpanded(true);
    EXPECT_TRUE(QTest::qWaitFor([a]() { return InstanceSettings().isLocalGroupExpanded(a); }));

    // Reloading with the current group's id still switches the page.
    sidebar->reloadGroups(child);
    EXPECT_EQ(sidebar->currentItem()->itemId(), child);
    EXPECT_EQ(sidebar->currentGroupId(), child);
    switch_spy_->clear();
    sidebar->reloadGroups(child);
    EXPECT_EQ(switch_spy_->count(), 1);

    // The saved key finds the group after a restart; a deleted group leaves "Local" current.
    const QVariantMap state = sidebar->saveState();
    EXPECT_EQ(state.value(QStringLiteral("current_item")).toByteArray(),
              SidebarItemKey::make(SidebarItem::LOCAL_GROUP, child));
    // A second sidebar over the same database. The local pointer |sidebar| refers to a destroyed
    // object from here on, so the remaining checks use sidebar_.
    makeSidebar();
    sidebar_->restoreState(state);
    EXPECT_EQ(sidebar_->currentItem()->itemId(), child);
    makeSidebar();
    QVariantMap gone;
    // The key is well formed, but no group has the id 999, so the restore finds no row for it.
    gone.insert(QStringLiteral("current_item"),
                SidebarItemKey::make(SidebarItem::LOCAL_GROUP, 999));
    sidebar_->restoreState(gone);
    EXPECT_EQ(sidebar_->currentItem()->text(0), QStringLiteral("Local"));
}

TEST_F(SidebarTest, SynchronisedGroupsMergeIntoTheTree)
{
    // Before the change "a" holds "a child", and "b" holds "doomed" with "doomed child" inside.
    // Afterwards "a" is empty and "b" holds just "a child".
    const qint64 a = addGroup(QStringLiteral("a"), 0);
    const qint64 b = addGroup(QStringLiteral("b"), 0);
    const qint64 a_child = addGroup(QStringLiteral("a child"), a);
    const qint64 doomed = addGroup(QStringLiteral("doomed"), b);
    const qint64 doomed_child = addGroup(QStringLiteral("doomed child"), doomed);

    Sidebar* sidebar = makeSidebar();
    // The row pointers are kept to tell a merge from a rebuild: rebuilt rows would have the same
    // texts but be other objects.
    SidebarItem* a_item = findText(QStringLiteral("a"));
    SidebarItem* a_child_item = findText(QStringLiteral("a child"));
    a_child_item->setExpanded(false);
    // The current row lies two levels below "b", and its direct parent is deleted too, so the
    // selection has to climb past "doomed" to reach a row that survives.
    sidebar->treeWidget()->setCurrentItem(findText(QStringLiteral("doomed child")));
    // Both are stored as collapsed, so the two checks at the end pass only if the refresh also
    // cleared the settings of the deleted groups.
    InstanceSettings().setLocalGroupExpanded(doomed, false);
    InstanceSettings().setLocalGroupExpanded(doomed_child, false);

    // Another device moved "a child" under "b" and deleted "doomed" with its child.
    ASSERT_TRUE(LocalGroupStore(db()).move(a_child, b));
    ASSERT_TRUE(LocalGroupStore(db()).remove(doomed));
    // Making "doomed child" current may already have switched the page; clearing the spy leaves
    // only the switches of the refresh to count.
    switch_spy_->clear();
    // The store was changed directly, without the sidebar taking part. This call makes it compare
    // its rows with the database.
    sidebar->onLocalGroupsChanged();

    EXPECT_EQ(findText(QStringLiteral("a")), a_item);
    EXPECT_EQ(findText(QStringLiteral("a child")), a_child_item);
    EXPECT_EQ(a_child_item->parent()->text(0), QStringLiteral("b"));
    EXPECT_EQ(findText(QStringLiteral("doomed")), nullptr);
    // The deleted current group gave way to its surviving parent, with one page switch.
    EXPECT_EQ(sidebar->currentItem()->itemId(), b);
    EXPECT_EQ(sidebar->currentGroupId(), b);
    EXPECT_EQ(switch_spy_->count(), 1);
    EXPECT_TRUE(InstanceSettings().isLocalGroupExpanded(doomed));
    EXPECT_TRUE(InstanceSettings().isLocalGroupExpanded(doomed_child));
}

TEST_F(SidebarTest, RefreshWaitsWhileADragHoversTheTree)
{
    addGroup(QStringLiteral("a"), 0);
    Sidebar* sidebar = makeSidebar();
    // A drag is recognised by its MIME type, so the type has to be set before the enter event is
    // sent.
    sidebar->setLocalHostMimeType(QStringLiteral("application/x-test-hosts"));

    QMimeData data;
    // The payload is empty: the name of the format alone is enough for the drag to count as
    // active.
    data.setData(QStringLiteral("application/x-test-hosts"), QByteArray());
    QWidget* viewport = sidebar->treeWidget()->viewport();
    // The tree is not shown in this test, so the event uses a fixed point instead of the centre of
    // a row.
    QDragEnterEvent enter(QPoint(1, 1), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    ASSERT_TRUE(sidebar->isDragActive());

    addGroup(QStringLiteral("b"), 0);
    sidebar->onLocalGroupsChanged();
    // The refresh is held back but not lost. "b" is missing while the drag is over the tree and
    // appears after the leave event, without a second call to onLocalGroupsChanged().
    EXPECT_EQ(findText(QStringLiteral("b")), nullptr);

    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(viewport, &leave);
    EXPECT_FALSE(sidebar->isDragActive());
    EXPECT_NE(findText(QStringLiteral("b")), nullptr);
}

// One sign-in and the sections it should produce. The access log has a flag of its own because it
// depends on the router's minor version as well as on the level: an admin on minor version 1 gets
// the admin sections but no log.
struct SectionCase
{
    int level;
    uint32_t minor_version;
    bool access_log;
    bool admin_sections;
};

// Adds a parameter to the fixture for TEST_P, while SidebarTest itself stays usable with TEST_F.
class SidebarSectionsTest : public SidebarTest, public testing::WithParamInterface<SectionCase>
{
};

TEST_P(SidebarSectionsTest, RouterSectionsFollowTheAccessLevel)
{
    const SectionCase& test = GetParam();
    startSignedIn(test.level, test.minor_version);
    Sidebar* sidebar = makeSidebar();
    ASSERT_NE(sidebar->routerItem(), nullptr);
    // The router's row is there before the sign-in and stands above "Local".
    EXPECT_EQ(sidebar->treeWidget()->topLevelItem(0), sidebar->routerItem());
    signIn();

    // Sections come first in a fixed order, then the workspaces by name, so "Aux" precedes "Main"
    // although the router lists "Main" first. An operator is left with Quick Support, Aux, Main.
    QStringList expected;
    if (test.admin_sections)
    {
        expected << QStringLiteral("Unapproved Hosts") << QStringLiteral("Approved Hosts")
                 << QStringLiteral("Clients") << QStringLiteral("Relays")
                 << QStringLiteral("Users");
    }
    if (test.access_log)
        expected << QStringLiteral("Access Log");
    expected << QStringLiteral("Quick Support") << QStringLiteral("Aux") << QStringLiteral("Main");
    EXPECT_EQ(childTexts(sidebar->routerItem()), expected);
    EXPECT_EQ(sidebar->routerItem()->data(0, Qt::UserRole).toInt(), SidebarRouter::ONLINE);
}

// The two admin cases differ only in the minor version, which isolates its effect on the access
// log. The operator and the manager use version 6, so it is their level that leaves the log out.
INSTANTIATE_TEST_SUITE_P(
    Levels, SidebarSectionsTest,
    testing::Values(SectionCase{proto::router::SESSION_TYPE_ADMIN, 6, true, true},
                    SectionCase{proto::router::SESSION_TYPE_ADMIN, 1, false, true},
                    SectionCase{proto::router::SESSION_TYPE_OPERATOR, 6, false, false},
                    SectionCase{proto::router::SESSION_TYPE_MANAGER, 6, false, false}));

TEST_F(SidebarTest, RouterGroupsNestAndCyclesAreLeftOut)
{
    startSignedIn(proto::router::SESSION_TYPE_ADMIN);
    Sidebar* sidebar = makeSidebar();
    signIn();

    SidebarItem* servers = findText(QStringLiteral("Servers"));
    ASSERT_NE(servers, nullptr);
    EXPECT_EQ(servers->parent()->text(0), QStringLiteral("Main"));
    EXPECT_EQ(childTexts(servers), QStringList{QStringLiteral("Web")});
    // The loop costs only its own two groups: "Servers" and "Web", from the same workspace, are
    // still shown.
    EXPECT_EQ(findText(QStringLiteral("Loop A")), nullptr);
    EXPECT_EQ(findText(QStringLiteral("Loop B")), nullptr);

    // A refresh merges: the same rows stay, with their expansion and the selection.
    SidebarItem* web = findText(QStringLiteral("Web"));
    // The row is collapsed and the selection moved before the refresh, so a rebuild with default
    // state would show up in the checks below.
    servers->setExpanded(false);
    sidebar->treeWidget()->setCurrentItem(web);
    sidebar->onRefreshWorkspaces();
    // Nothing visible changes when the refresh is done, so there is no condition to wait for; a
    // fixed time lets the replies come in.
    QTest::qWait(300);
    EXPECT_EQ(findText(QStringLiteral("Web")), web);
    EXPECT_FALSE(servers->isExpanded());
    EXPECT_EQ(sidebar->currentItem(), web);
    EXPECT_EQ(sidebar->currentGroupId(), 11);
}

TEST_F(SidebarTest, PendingRouterRowReturnsOnlyWithinItsWindow)
{
    startSignedIn(proto::router::SESSION_TYPE_ADMIN);
    Sidebar* sidebar = makeSidebar();
    signIn();
    sidebar->treeWidget()->setCurrentItem(findText(QStringLiteral("Web")));
    // Saved while "Web" is current. The comparisons below show that neither going offline nor a
    // late reply replaces it in the saved state.
    const QVariantMap state = sidebar->saveState();

    // Offline: the router row becomes current and "Web" waits.
    sidebar->onRouterStatusChanged(RouterStatus::OFFLINE);
    EXPECT_EQ(sidebar->currentItem(), sidebar->routerItem());
    EXPECT_EQ(sidebar->routerItem()->childCount(), 0);
    // The current row is the router's, yet the saved state still names "Web": a row that is being
    // waited for takes precedence over the current one.
    EXPECT_EQ(sidebar->saveState(), state);

    // Online again: "Web" comes back with its workspace's groups.
    sidebar->onRouterStatusChanged(RouterStatus::ONLINE);
    EXPECT_TRUE(QTest::qWaitFor(
        [&]() { return sidebar->currentItem()->text(0) == QStringLiteral("Web"); }, 3000));

    // When the groups arrive after the window ran out, nothing is selected and "Web" stays
    // pending.
    sidebar->onRouterStatusChanged(RouterStatus::OFFLINE);
    // The window must be shorter than the delay of the replies. At 50 ms against 400 ms it has
    // closed well before the groups arrive. Both are set while offline, so they apply to the load
    // that the next ONLINE starts.
    sidebar->setPendingTimeoutForTesting(std::chrono::milliseconds(50));
    router_->setLateDelay(std::chrono::milliseconds(400));
    router_->misbehave(FakeRouter::Misbehaviour::LATE);
    sidebar->onRouterStatusChanged(RouterStatus::ONLINE);
    ASSERT_TRUE(QTest::qWaitFor([this]() { return findText(QStringLiteral("Web")); }, 5000));
    EXPECT_EQ(sidebar->currentItem(), sidebar->routerItem());
    EXPECT_EQ(sidebar->saveState(), state);
}

TEST_F(SidebarTest, RestoredRouterGroupIsSelectedWhenItsGroupsArrive)
{
    startSignedIn(proto::router::SESSION_TYPE_ADMIN);
    Sidebar* sidebar = makeSidebar();
    QVariantMap state;
    // 11 is the entry id of "Web". The key is built by hand, as no row for it exists yet.
    state.insert(QStringLiteral("current_item"),
                 SidebarItemKey::make(SidebarItem::ROUTER_GROUP, 11));
    sidebar->restoreState(state);
    // The router's row is current while the wanted group is still unknown; the key is kept until
    // the groups arrive.
    EXPECT_EQ(sidebar->currentItem(), sidebar->routerItem());

    signIn();
    // signIn() returns as soon as the row for "Web" exists, and the selection may come a little
    // later, hence this second wait.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return sidebar->currentItem()->text(0) == QStringLiteral("Web"); }, 3000));
    // Once the row is selected, nothing is pending any more.
    EXPECT_TRUE(sidebar->pendingItemKey().isEmpty());
}

TEST_F(SidebarTest, DisabledRouterHasNoRowUntilEnabled)
{
    startSignedIn(proto::router::SESSION_TYPE_ADMIN);
    RouterConfig config = stored();
    // The account stays stored and is only switched off, so the missing row below is due to this
    // flag and not to a missing account.
    config.enabled = false;
    store(config);

    Sidebar* sidebar = makeSidebar();
    EXPECT_EQ(sidebar->routerItem(), nullptr);

    config.enabled = true;
    store(config);
    // The reload adds the row to the running sidebar. It has to go in at index 0, which moves
    // "Local" to 1.
    sidebar->reloadRouter();
    ASSERT_NE(sidebar->routerItem(), nullptr);
    EXPECT_EQ(sidebar->treeWidget()->indexOfTopLevelItem(sidebar->routerItem()), 0);
    EXPECT_EQ(sidebar->treeWidget()->topLevelItem(1)->text(0), QStringLiteral("Local"));
}

//--------------------------------------------------------------------------------------------------
// Drops.

TEST(SidebarDropRulesTest, LocalHostMoveMessages)
{
    // The three numbers are the hosts to move, those held back by a namesake and those that
    // failed. With one host the text is in the singular and gives no number; from two on it
    // counts, even if the count is 1. For 4, 2, 1 both messages come, namesakes first, and the one
    // host that moved goes unmentioned.
    struct Case
    {
        int to_move;
        int namesakes;
        int failures;
        QStringList messages;
    } cases[] = {
        {1, 0, 0, {}},
        {3, 0, 0, {}},
        {1, 1, 0, {QStringLiteral("A host with this name already exists in the selected group.")}},
        {1, 0, 1, {QStringLiteral("Failed to move the host to the selected group.")}},
        {2,
         1,
         0,
         {QStringLiteral("1 of the selected hosts were not moved because hosts with the same "
                         "names already exist in the selected group.")}},
        {4,
         2,
         1,
         {QStringLiteral("2 of the selected hosts were not moved because hosts with the same "
                         "names already exist in the selected group."),
          QStringLiteral("Failed to move 1 of the selected hosts.")}},
        {3, 0, 2, {QStringLiteral("Failed to move 2 of the selected hosts.")}},
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(
            SidebarDropRules::localHostMoveMessages(test.to_move, test.namesakes, test.failures),
            test.messages)
            << test.to_move << " " << test.namesakes << " " << test.failures;
    }
}

TEST(SidebarDropRulesTest, RouterHostsToMoveFollowWorkspaceAndLevel)
{
    auto host = [](quint64 id, qint64 workspace, qint64 group)
    {
        RouterHost result;
        result.host_id = id;
        result.workspace_id = workspace;
        result.group_id = group;
        return result;
    };
    // Host 1 is at the top of workspace 5, host 2 in group 10 of it, and host 3 in a group that
    // also has the number 10 but belongs to workspace 6.
    const QList<RouterHost> hosts = {host(1, 5, 0), host(2, 5, 10), host(3, 6, 10)};
    auto ids = [](const QList<RouterHost>& list)
    {
        QList<quint64> result;
        for (const RouterHost& item : list) result.append(item.host_id);
        return result;
    };
    // The flag lets hosts come from another workspace. For the target group 10 in workspace 5,
    // host 2 is already in place and host 3 is foreign, so only host 1 is left; with the flag set
    // host 3 goes too, since an equal group number in another workspace does not count as being
    // there.
    EXPECT_EQ(ids(SidebarDropRules::hostsToMove(hosts, {5, 10}, false)), QList<quint64>{1});
    EXPECT_EQ(ids(SidebarDropRules::hostsToMove(hosts, {5, 10}, true)), (QList<quint64>{1, 3}));
    // Group 0 is the workspace itself, so the roles change: host 1 is in place and host 2 has to
    // move.
    EXPECT_EQ(ids(SidebarDropRules::hostsToMove(hosts, {5, 0}, false)), QList<quint64>{2});
    EXPECT_TRUE(SidebarDropRules::hostsToMove({host(3, 6, 10)}, {5, 0}, false).isEmpty());

    // The batch expects 4 replies, and onReply() returns true only for the last of them, which is
    // the moment for a single message. One reply of the four was a refusal, so the message counts
    // 1.
    SidebarDropRules::Batch batch(4);
    EXPECT_FALSE(batch.onReply(true));
    EXPECT_FALSE(batch.onReply(false));
    EXPECT_FALSE(batch.onReply(true));
    EXPECT_TRUE(batch.onReply(true));
    EXPECT_TRUE(batch.anyMoved());
    EXPECT_EQ(SidebarDropRules::routerHostMoveMessage(batch),
              QStringLiteral("Failed to move 1 of the selected hosts."));
}

TEST_F(SidebarTest, DropTargetsWhileHovering)
{
    startSignedIn(proto::router::SESSION_TYPE_ADMIN);
    const qint64 a = addGroup(QStringLiteral("A"), 0);
    const qint64 a1 = addGroup(QStringLiteral("A1"), a);
    const qint64 b = addGroup(QStringLiteral("B"), 0);
    Sidebar* sidebar = makeSidebar();
    signIn();
    // Comes after signIn(), so that the router's groups are there to be expanded and have a
    // position to aim at.
    showTree();
    // These two names are given to the sidebar and also put into the drag data, and they must
    // match. Group drags use the names that the sidebar itself supplies.
    const QString local_hosts = QStringLiteral("application/x-test-local-hosts");
    const QString router_hosts = QStringLiteral("application/x-test-router-hosts");
    sidebar->setLocalHostMimeType(local_hosts);
    sidebar->setRouterHostMimeType(router_hosts);

    auto item = [this](const char* text)
    {
        return findText(QString::fromUtf8(text));
    };
    // The cast is unchecked, so the text must be the caption of a local group. This works by
    // caption because "A", "A1" and "B" each occur once here.
    auto local_group = [&](const char* text)
    {
        auto data = std::make_unique<LocalGroupMimeData>();
        data->setGroupItem(static_cast<SidebarLocalGroup*>(item(text)),
                           sidebar->localGroupMimeType());
        return data;
    };
    auto router_group = [&](const char* text)
    {
        auto data = std::make_unique<RouterGroupMimeData>();
        data->setGroupItem(static_cast<SidebarRouterGroup*>(item(text)),
                           sidebar->routerGroupMimeType());
        return data;
    };
    // Makes one host for each listed group, with ids from 1 up: {a, b} gives host 1 in "A" and
    // host 2 in "B". The records exist only in the drag data, not in the database.
    auto local_hosts_in = [&](const QList<qint64>& groups)
    {
        QList<LocalHostConfig> hosts;
        for (qint64 group : groups)
        {
            LocalHostConfig host;
            host.id = hosts.size() + 1;
            host.group_id = group;
            hosts.append(host);
        }
        auto data = std::make_unique<LocalHostMimeData>();
        data->setHosts(hosts, local_hosts);
        return data;
    };
    auto router_host_in = [&](qint64 workspace, qint64 group)
    {
        RouterHost host;
        host.host_id = 100;
        host.workspace_id = workspace;
        host.group_id = group;
        auto data = std::make_unique<RouterHostMimeData>();
        data->setHosts({host}, router_hosts);
        return data;
    };

    struct Case
    {
        const char* what;
        std::unique_ptr<QMimeData> data;
        const char* target;
        bool accepted;
    };
    // A local group may not go onto itself or its child, but its present parent accepts it; a
    // router group is refused there. Hosts are accepted when at least one of them would change its
    // group, so {a, b} on "A" passes and {a} does not. Router groups stay within their workspace,
    // while an admin may bring a host in from another one. The cases that cross between the local
    // and the router branch are refused.
    Case cases[] = {
        {"group on its child", local_group("A"), "A1", false},
        {"group on itself", local_group("A"), "A", false},
        {"group on its parent", local_group("A1"), "A", true},
        {"group on the root", local_group("A"), "Local", true},
        {"group on a sibling", local_group("A"), "B", true},
        {"group on a workspace", local_group("A"), "Main", false},
        {"hosts all in the target", local_hosts_in({a}), "A", false},
        {"hosts partly in the target", local_hosts_in({a, b}), "A", true},
        {"hosts on the root", local_hosts_in({a1}), "Local", true},
        {"hosts on a router group", local_hosts_in({a}), "Web", false},
        {"router group on its parent", router_group("Web"), "Servers", false},
        {"router group on its workspace", router_group("Web"), "Main", true},
        {"router group at the top on its workspace", router_group("Servers"), "Main", false},
        {"router group on its child", router_group("Servers"), "Web", false},
        {"router group on another workspace", router_group("Web"), "Aux", false},
        {"router group on a group elsewhere", router_group("Web"), "Elsewhere", false},
        {"router group on a local group", router_group("Web"), "A", false},
        {"router host on another group", router_host_in(5, 10), "Web", true},
        {"router host on its own group", router_host_in(5, 10), "Servers", false},
        {"router host on its workspace", router_host_in(5, 10), "Main", true},
        {"router host of another workspace (admin)", router_host_in(6, 20), "Web", true},
        {"router host on a local group", router_host_in(5, 10), "A", false},
    };
    QTreeWidgetItem* current = sidebar->treeWidget()->currentItem();
    for (Case& test : cases)
    {
        // posOf() needs a row, so a caption that is not in the tree has to stop the test here.
        ASSERT_NE(item(test.target), nullptr) << test.what;
        EXPECT_EQ(hover(test.data.get(), item(test.target)), test.accepted) << test.what;
        if (test.accepted)
        {
            // Selected and current are separate states: the target is highlighted by selecting it,
            // while the current row stays. The drag is still open at this point, so the highlight
            // can be seen before leave() ends it.
            EXPECT_TRUE(item(test.target)->isSelected()) << test.what;
        }
        // Hovering never switches the page.
        EXPECT_EQ(sidebar->treeWidget()->currentItem(), current) << test.what;
        leave();
    }
    // The spy has been counting since makeSidebar(), so the sign-in must not have switched the
    // page either.
    EXPECT_EQ(switch_spy_->count(), 0);
    (void)a1;
}

TEST_F(SidebarTest, LocalGroupDropMovesItUnlessANamesakeIsThere)
{
    // "A" holds "X" and another "B"; the top-level "B" holds "x". That sets up one exact clash at
    // the top level and, inside "B", one pair that differs in case.
    const qint64 a = addGroup(QStringLiteral("A"), 0);
    const qint64 b = addGroup(QStringLiteral("B"), 0);
    addGroup(QStringLiteral("x"), b);
    const qint64 upper_x = addGroup(QStringLiteral("X"), a);
    const qint64 twin = addGroup(QStringLiteral("B"), a);
    Sidebar* sidebar = makeSidebar();
    showTree();

    // Finds a row by id, because two rows are called "B". The wildcard lists the rows of all
    // levels and the cast drops those that are not local groups; null means that the id has no
    // row.
    auto group_row = [&](qint64 id)
    {
        for (QTreeWidgetItem* row : sidebar->treeWidget()->findItems(
                 QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
        {
            auto* group = dynamic_cast<SidebarLocalGroup*>(row);
            if (group && group->itemId() == id)
                return group;
        }
        // Both return statements of a lambda without a declared return type must have the same
        // type, hence the typed null.
        return static_cast<SidebarLocalGroup*>(nullptr);
    };
    auto data_for = [&](qint64 id)
    {
        auto data = std::make_unique<LocalGroupMimeData>();
        data->setGroupItem(group_row(id), sidebar->localGroupMimeType());
        return data;
    };
    // Asks the database and not the tree, so a refused move is shown to have left the stored
    // parent alone.
    auto parent_of = [&](qint64 id)
    {
        LocalGroupConfig group;
        EXPECT_EQ(LocalGroupStore(db()).find(id, &group), Database::FindResult::FOUND);
        return group.parent_id;
    };

    // "B" below "A" meets the top-level "B": refused, nothing moves.
    auto twin_data = data_for(twin);
    // There is no router row in this test, so row 0 is "Local", the parent 0 under which the other
    // "B" lies.
    EXPECT_EQ(drop(twin_data.get(), sidebar->treeWidget()->topLevelItem(0)),
              QStringList{QStringLiteral(
                  "A group with this name already exists in the selected parent group.")});
    EXPECT_EQ(parent_of(twin), a);

    // "X" differs from "x" in case only: it moves, and the moved group is selected.
    auto upper_data = data_for(upper_x);
    // No |settled| is needed for a group: the move is complete after the short default wait in
    // drop(). An empty list means that no box was shown.
    EXPECT_TRUE(drop(upper_data.get(), group_row(b)).isEmpty());
    EXPECT_EQ(parent_of(upper_x), b);
    EXPECT_EQ(sidebar->currentItem()->itemId(), upper_x);
    EXPECT_EQ(sidebar->currentItem()->parent()->text(0), QStringLiteral("B"));
}

TEST_F(SidebarTest, LocalHostDropMovesAllButNamesakesAndFailures)
{
    const qint64 a = addGroup(QStringLiteral("A"), 0);
    const qint64 b = addGroup(QStringLiteral("B"), 0);
    const qint64 one = addHost(QStringLiteral("one"), a);
    const qint64 two = addHost(QStringLiteral("two"), a);
    // A second "two" can be stored because it is in another group; names clash only within the
    // same group.
    const qint64 twin = addHost(QStringLiteral("two"), 0);
    const qint64 stuck = addHost(QStringLiteral("stuck"), a);
    addHost(QStringLiteral("one"), b);
    // The trigger aborts an update of the group for this one host, which gives a real database
    // failure while the other hosts can still be moved. It needs the id, so it is created after
    // the host.
    ASSERT_TRUE(exec(QStringLiteral("CREATE TRIGGER refuse_move BEFORE UPDATE OF group_id ON "
                                    "local_hosts WHEN OLD.id = %1 BEGIN SELECT RAISE(ABORT, "
                                    "'refused'); END")
                         .arg(stuck)));

    Sidebar* sidebar = makeSidebar();
    showTree();
    const QString mime = QStringLiteral("application/x-test-local-hosts");
    sidebar->setLocalHostMimeType(mime);
    QSignalSpy dropped(sidebar, &Sidebar::sig_itemDropped);

    // "one" has a namesake in B, the second "two" follows the first, "stuck" is refused.
    LocalHostMimeData data;
    // The order decides which "two" gets through: the one from "A" is moved first, so the one from
    // the top level then finds its name taken in "B".
    data.setHosts({host(one), host(two), host(twin), host(stuck)}, mime);
    // The move runs after the drop, behind a progress box.
    EXPECT_EQ(drop(&data, findText(QStringLiteral("B")), [&]() { return dropped.count() == 1; }),
              (QStringList{QStringLiteral("2 of the selected hosts were not moved because hosts "
                                          "with the same names already exist in the selected "
                                          "group.\nFailed to move 1 of the selected hosts.\n"
                                          "1 of the selected hosts were moved.")}));
    // The numbers add up to the 4 dragged hosts: 2 namesakes, 1 failure, 1 moved. Those that did
    // not move keep their group, which for the twin is 0.
    EXPECT_EQ(host(one).group_id, a);
    EXPECT_EQ(host(two).group_id, b);
    EXPECT_EQ(host(twin).group_id, 0);
    EXPECT_EQ(host(stuck).group_id, a);
    EXPECT_EQ(dropped.count(), 1);

    // Nothing moves: no signal.
    LocalHostMimeData only_stuck;
    only_stuck.setHosts({host(stuck)}, mime);
    // No signal comes when nothing moves, so the wait has to use the number of answered boxes. It
    // is read before the drop, because the box of the first drop is already in it.
    const int answered = test::answeredMessageBoxes();
    EXPECT_EQ(drop(&only_stuck, findText(QStringLiteral("B")),
                   [&]() { return test::answeredMessageBoxes() > answered; }),
              QStringList{QStringLiteral("Failed to move the host to the selected group.")});
    EXPECT_EQ(dropped.count(), 1);
}

TEST_F(SidebarTest, RouterHostMoveWarnsOnceAfterTheLastReply)
{
    startSignedIn(proto::router::SESSION_TYPE_ADMIN, 6,
                  [](FakeRouter::Options* options)
                  {
                      // Four hosts at the top of "Main" (workspace 5), all at revision 1.
                      for (uint64_t id : {301, 302, 303, 304})
                      {
                          proto::router::Host host;
                          host.set_host_id(id);
                          host.set_workspace_id(5);
                          host.set_revision(1);
                          options->directory.hosts.push_back(host);
                      }
                  });
    Sidebar* sidebar = makeSidebar();
    signIn();
    showTree();
    const QString mime = QStringLiteral("application/x-test-router-hosts");
    sidebar->setRouterHostMimeType(mime);
    QSignalSpy moved(sidebar, &Sidebar::sig_routerHostMoved);

    // A stale revision makes the router refuse that host.
    auto hosts = [](int refused)
    {
        QList<RouterHost> result;
        for (quint64 id : {301, 302, 303, 304})
        {
            RouterHost host;
            host.host_id = id;
            host.workspace_id = 5;
            // The size of the list is the index of the host being built, so the first |refused|
            // hosts get revision 9 and the others the matching 1. hosts(1) makes only 301 stale.
            host.revision = result.size() < refused ? 9 : 1;
            result.append(host);
        }
        return result;
    };

    RouterHostMimeData one_refused;
    one_refused.setHosts(hosts(1), mime);
    EXPECT_EQ(
        drop(&one_refused, findText(QStringLiteral("Web")), [&]() { return moved.count() == 1; }),
        QStringList{QStringLiteral("Failed to move 1 of the selected hosts.")});
    // Counted on the router's side: 302, 303 and 304 are now in "Web" (11), and the refused 301 is
    // not.
    int in_web = 0;
    for (const proto::router::Host& host : router_->directory().hosts)
        in_web += host.group_id() == 11 ? 1 : 0;
    EXPECT_EQ(in_web, 3);

    RouterHostMimeData all_refused;
    all_refused.setHosts(hosts(4), mime);
    // The list also holds the messages received so far, so the new requests are counted from here.
    // With all four refused no signal marks the end; the wait is for four more messages, and the
    // pause in drop() leaves time for the replies and the box.
    const size_t before = router_->received().size();
    EXPECT_EQ(drop(&all_refused, findText(QStringLiteral("Servers")),
                   [&]() { return router_->received().size() >= before + 4; }),
              QStringList{QStringLiteral("Failed to move 4 of the selected hosts.")});
    // Still the one signal from the first drop: a drop in which no host moved does not send it.
    EXPECT_EQ(moved.count(), 1);
}

}  // namespace
