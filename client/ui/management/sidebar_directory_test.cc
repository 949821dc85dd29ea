// The sidebar against a router's directory of hostile shapes and sizes: chains and cycles of
// groups, expansion states restored and changed, the pacing of group-list requests and the cut of
// a directory larger than any site's. The router is played by hand: the session has no worker,
// so what the sidebar asks for stays pending until the test answers it by request id.

#include "client/ui/management/sidebar.h"

#include "base/logging.h"
#include "client/router/router_controller_fixture.h"
#include "client/router/router_session.h"
#include "client/router/two_factor_prompt.h"
#include "client/settings/instance_settings.h"
#include "client/storage/local_group_store.h"
#include "client/ui/management/sidebar_router_group.h"
#include "client/ui/management/sidebar_router_workspace.h"
#include "messages/router.pb.h"

#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using router_test::RouterControllerFixture;

constexpr int64_t kWorkspaceId = 5;

// The request ids of a fresh session: the sidebar's workspace list is the first request, and
// its group lists follow in the order it sends them.
constexpr int64_t kWorkspaceRequest = 1;
constexpr int64_t kFirstGroupRequest = 2;

proto::router::Group group(int64_t id, int64_t parent_id, const std::string& name = {})
{
    proto::router::Group result;
    result.set_entry_id(id);
    result.set_parent_id(parent_id);
    result.set_name(name.empty() ? "G" + std::to_string(id) : name);
    return result;
}

// A chain of |depth| groups from the workspace down: group 1 at the top, each the parent of the
// next.
std::vector<proto::router::Group> chain(int depth)
{
    std::vector<proto::router::Group> groups;
    for (int64_t id = 1; id <= depth; ++id) groups.push_back(group(id, id - 1));
    return groups;
}

// The rows below |item| in pre-order, each as its depth below |item| and its text: "1 G1".
QStringList shape(const QTreeWidgetItem* item)
{
    QStringList rows;
    std::vector<std::pair<const QTreeWidgetItem*, int>> stack;
    for (int i = item->childCount() - 1; i >= 0; --i) stack.emplace_back(item->child(i), 1);
    while (!stack.empty())
    {
        const auto [row, depth] = stack.back();
        stack.pop_back();
        rows.append(QStringLiteral("%1 %2").arg(depth).arg(row->text(0)));
        for (int i = row->childCount() - 1; i >= 0; --i)
            stack.emplace_back(row->child(i), depth + 1);
    }
    return rows;
}

// The first row below |item| whose text is |text|.
QTreeWidgetItem* findRow(QTreeWidgetItem* item, const QString& text)
{
    std::vector<QTreeWidgetItem*> stack{item};
    while (!stack.empty())
    {
        QTreeWidgetItem* row = stack.back();
        stack.pop_back();
        if (row != item && row->text(0) == text)
            return row;
        for (int i = row->childCount() - 1; i >= 0; --i) stack.push_back(row->child(i));
    }
    return nullptr;
}

// The levels of groups below |item|, following each row's first child.
int depthBelow(const QTreeWidgetItem* item)
{
    int depth = 0;
    while (item->childCount() > 0)
    {
        item = item->child(0);
        ++depth;
    }
    return depth;
}

class SidebarDirectoryTest : public RouterControllerFixture
{
protected:
    void SetUp() override
    {
        RouterControllerFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           data_dir_->filePath(QStringLiteral("config")));
        InstanceSettings::select(database_id_);
        // The file exists with this version, so only real changes write it.
        InstanceSettings().setLocalGroupExpanded(1000, false);

        LoggingSettings settings;
        settings.destinations = LOG_TO_FILE;
        settings.min_log_level = LOG_LS_INFO;
        settings.log_dir = log_dir_.path();
        ASSERT_TRUE(initLogging(settings));
    }

    void TearDown() override
    {
        sidebar_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstanceSettings::select(QString());
        RouterControllerFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shutdownLogging();
    }

    // The sidebar, and an administrator signed in on a connection without a worker.
    Sidebar* signIn()
    {
        startWorkers(false, false);
        makeController();
        RouterConfig config = account(QStringLiteral("admin"), QStringLiteral("admin pass"));
        config.session_type = proto::router::SESSION_TYPE_ADMIN;
        store(config);
        controller_->reload();
        sidebar_ = std::make_unique<Sidebar>(nullptr);
        controller_->onRouterAuthenticated(QVersionNumber(3, 6));
        inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
        EXPECT_NE(RouterController::twoFactorPrompt(), nullptr);
        if (RouterController::twoFactorPrompt())
            RouterController::twoFactorPrompt()->submitCode(SecureString(QStringLiteral("1")));
        inject(loginResult(7, "guid-admin"));
        EXPECT_EQ(RouterController::status(), RouterStatus::ONLINE);
        return sidebar_.get();
    }

    void answerWorkspaces(const std::vector<int64_t>& ids, int64_t request_id = kWorkspaceRequest)
    {
        proto::router::RouterToClient message;
        proto::router::WorkspaceList* list = message.mutable_workspace_list();
        list->set_request_id(request_id);
        list->set_error_code("ok");
        for (int64_t id : ids)
        {
            proto::router::Workspace* workspace = list->add_workspace();
            workspace->set_entry_id(id);
            workspace->set_name(
                QStringLiteral("W%1").arg(id, 5, 10, QLatin1Char('0')).toStdString());
        }
        inject(message);
    }

    void answerGroups(int64_t request_id, int64_t workspace_id,
                      const std::vector<proto::router::Group>& groups)
    {
        proto::router::RouterToClient message;
        proto::router::GroupList* list = message.mutable_group_list();
        list->set_request_id(request_id);
        list->set_error_code("ok");
        list->set_workspace_id(workspace_id);
        for (const proto::router::Group& item : groups) *list->add_group() = item;
        inject(message);
    }

    // Lets the merges run their slices through the event loop.
    void settle()
    {
        EXPECT_TRUE(
            QTest::qWaitFor([this]() { return !sidebar_->isMergingRouterGroups(); }, 120000));
    }

    SidebarRouterWorkspace* workspaceItem(int64_t id) const
    {
        QTreeWidgetItem* router = sidebar_->routerItem();
        for (int i = 0; router && i < router->childCount(); ++i)
        {
            auto* item = dynamic_cast<SidebarRouterWorkspace*>(router->child(i));
            if (item && item->workspace().entry_id == id)
                return item;
        }
        return nullptr;
    }

    // One workspace shown, with |groups| as its group list.
    SidebarRouterWorkspace* showGroups(const std::vector<proto::router::Group>& groups)
    {
        answerWorkspaces({kWorkspaceId});
        answerGroups(kFirstGroupRequest, kWorkspaceId, groups);
        settle();
        return workspaceItem(kWorkspaceId);
    }

    QString logText() const
    {
        QFile file(loggingFile());
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir log_dir_;
    std::unique_ptr<Sidebar> sidebar_;
};

TEST_F(SidebarDirectoryTest, ChainsAndCyclesOfAnyDepthEndWithoutACrash)
{
    struct Case
    {
        const char* name;
        std::vector<proto::router::Group> groups;
        int shown_depth;
        bool cut;
    };
    std::vector<proto::router::Group> loop = chain(3);
    loop[0].set_parent_id(3);  // 1 -> 3 -> 2 -> 1: nothing leads to the workspace.
    std::vector<proto::router::Group> tail_on_loop = loop;
    tail_on_loop.push_back(group(4, 2));
    std::vector<proto::router::Group> self = {group(1, 0), group(2, 2), group(3, 2)};
    std::vector<Case> cases;
    cases.push_back({"short chain", chain(10), 10, false});
    cases.push_back(
        {"chain at the limit", chain(Sidebar::kMaxGroupDepth), Sidebar::kMaxGroupDepth, false});
    cases.push_back({"one level past the limit", chain(Sidebar::kMaxGroupDepth + 1),
                     Sidebar::kMaxGroupDepth, true});
    // Before, the merge called itself per level and overflowed the stack near 17,000.
    cases.push_back({"hostile chain", chain(100000), Sidebar::kMaxGroupDepth, true});
    cases.push_back({"cycle", loop, 0, false});
    cases.push_back({"chain hanging off a cycle", tail_on_loop, 0, false});
    cases.push_back({"group its own parent", self, 1, false});

    Sidebar* sidebar = signIn();
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const Case& test = cases[i];
        SCOPED_TRACE(test.name);
        const qsizetype log_size = logText().size();
        // Each case as the next refresh of the same workspace: the rows of the one before are
        // pruned or kept by id.
        if (i == 0)
            answerWorkspaces({kWorkspaceId});
        else
            sidebar->onRefreshHostGroups();
        answerGroups(kFirstGroupRequest + static_cast<int64_t>(i), kWorkspaceId, test.groups);
        settle();

        SidebarRouterWorkspace* workspace = workspaceItem(kWorkspaceId);
        ASSERT_NE(workspace, nullptr);
        EXPECT_EQ(depthBelow(workspace), test.shown_depth);
        EXPECT_EQ(workspace->childCount(), test.shown_depth > 0 ? 1 : 0);
        const QString log = logText().mid(log_size);
        EXPECT_EQ(log.contains(QStringLiteral("nest deeper than 256 levels")), test.cut)
            << log.toStdString();
    }

    // A chain cut at the limit and then sent shorter keeps its rows and drops the rest.
    sidebar->onRefreshHostGroups();
    answerGroups(kFirstGroupRequest + static_cast<int64_t>(cases.size()), kWorkspaceId, chain(300));
    settle();
    const QTreeWidgetItem* top = workspaceItem(kWorkspaceId)->child(0);
    sidebar->onRefreshHostGroups();
    answerGroups(kFirstGroupRequest + static_cast<int64_t>(cases.size()) + 1, kWorkspaceId,
                 chain(20));
    settle();
    ASSERT_EQ(workspaceItem(kWorkspaceId)->child(0), top);
    EXPECT_EQ(depthBelow(workspaceItem(kWorkspaceId)), 20);
}

TEST_F(SidebarDirectoryTest, LocalGroupChainsStopAtTheDepthLimit)
{
    // A chain deeper than the limit, as a synchronisation can store it.
    qint64 parent = 0;
    for (int level = 0; level < Sidebar::kMaxGroupDepth + 4; ++level)
    {
        LocalGroupConfig config;
        config.name = QStringLiteral("L%1").arg(level);
        config.parent_id = parent;
        ASSERT_TRUE(LocalGroupStore(db()).add(config));
        parent = config.id;
    }
    makeController();
    sidebar_ = std::make_unique<Sidebar>(nullptr);
    QTreeWidgetItem* root = sidebar_->treeWidget()->topLevelItem(0);
    EXPECT_EQ(depthBelow(root), Sidebar::kMaxGroupDepth);
    EXPECT_TRUE(logText().contains(QStringLiteral("Local groups nest deeper than 256 levels")));

    // The merge after a synchronisation keeps the rows and the limit; a new group at the top
    // joins them.
    const QTreeWidgetItem* top = root->child(0);
    LocalGroupConfig added;
    added.name = QStringLiteral("added");
    ASSERT_TRUE(LocalGroupStore(db()).add(added));
    sidebar_->onLocalGroupsChanged();
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("added"));
    EXPECT_EQ(root->child(1), top);
    EXPECT_EQ(depthBelow(top), Sidebar::kMaxGroupDepth - 1);
    // The groups left out are still in the address book: their state is not forgotten.
    EXPECT_FALSE(InstanceSettings().isLocalGroupExpanded(1000));
}

TEST_F(SidebarDirectoryTest, RestoredExpansionWritesNothingAndAChangeIsStoredOnce)
{
    LocalGroupConfig local;
    local.name = QStringLiteral("local");
    ASSERT_TRUE(LocalGroupStore(db()).add(local));
    {
        InstanceSettings settings;
        settings.setLocalGroupExpanded(local.id, false);
        settings.setWorkspaceExpanded(kWorkspaceId, true);
        settings.setRouterGroupExpanded(2, false);
    }

    const int before = InstanceSettings::writesForTesting();
    Sidebar* sidebar = signIn();
    std::vector<proto::router::Group> groups = {group(1, 0), group(2, 0), group(3, 2)};
    for (int64_t id = 10; id < 2010; ++id) groups.push_back(group(id, 1));
    SidebarRouterWorkspace* workspace = showGroups(groups);
    ASSERT_NE(workspace, nullptr);
    QTest::qWait(50);

    // The remembered states are shown, and restoring them wrote nothing.
    EXPECT_EQ(InstanceSettings::writesForTesting(), before);
    EXPECT_FALSE(sidebar->treeWidget()->topLevelItem(1)->child(0)->isExpanded());
    EXPECT_TRUE(workspace->isExpanded());
    ASSERT_EQ(workspace->childCount(), 2);
    QTreeWidgetItem* g1 = workspace->child(0);
    QTreeWidgetItem* g2 = workspace->child(1);
    EXPECT_TRUE(g1->isExpanded());
    EXPECT_FALSE(g2->isExpanded());
    EXPECT_EQ(g1->childCount(), 2000);

    // The user collapses a branch and opens another in one go: stored once, both states.
    g1->setExpanded(false);
    g2->setExpanded(true);
    workspace->setExpanded(false);
    EXPECT_TRUE(QTest::qWaitFor(
        [&]() { return InstanceSettings::writesForTesting() == before + 1; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(InstanceSettings::writesForTesting(), before + 1);
    InstanceSettings settings;
    EXPECT_FALSE(settings.isRouterGroupExpanded(1));
    EXPECT_TRUE(settings.isRouterGroupExpanded(2));
    EXPECT_FALSE(settings.isWorkspaceExpanded(kWorkspaceId));
}

TEST_F(SidebarDirectoryTest, GroupListsArePacedAFewAtATime)
{
    constexpr int64_t kWorkspaces = 12;
    static_assert(kWorkspaces > 2 * Sidebar::kGroupListsInFlight);
    Sidebar* sidebar = signIn();
    std::vector<int64_t> ids;
    for (int64_t id = 1; id <= kWorkspaces; ++id) ids.push_back(id);
    answerWorkspaces(ids);

    // Group lists are asked for in workspace order, request ids following the workspace list.
    // Answering every id the client could have used, from the last: only those it has sent are
    // taken, and each answer lets one more request go.
    auto answerAll = [this]()
    {
        for (int64_t request = kFirstGroupRequest + kWorkspaces - 1; request >= kFirstGroupRequest;
             --request)
        {
            const int64_t workspace = request - kFirstGroupRequest + 1;
            answerGroups(request, workspace, {group(100 + workspace, 0)});
        }
        settle();
    };
    auto shown = [this]()
    {
        std::vector<int64_t> result;
        for (int64_t id = 1; id <= kWorkspaces; ++id)
        {
            if (workspaceItem(id) && workspaceItem(id)->childCount() == 1)
                result.push_back(id);
        }
        return result;
    };

    answerAll();
    EXPECT_EQ(shown(), (std::vector<int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(sidebar->groupListsInFlight(), Sidebar::kGroupListsInFlight);
    EXPECT_EQ(sidebar->groupListsWaiting(), kWorkspaces - 2 * Sidebar::kGroupListsInFlight);

    answerAll();
    EXPECT_EQ(shown(), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    answerAll();
    EXPECT_EQ(shown().size(), static_cast<size_t>(kWorkspaces));
    EXPECT_EQ(sidebar->groupListsInFlight(), 0);
    EXPECT_EQ(sidebar->groupListsWaiting(), 0);

    // A refresh of every workspace is paced the same way; the session's end forgets the rest.
    sidebar->onRefreshHostGroups();
    EXPECT_EQ(sidebar->groupListsInFlight(), Sidebar::kGroupListsInFlight);
    EXPECT_EQ(sidebar->groupListsWaiting(), kWorkspaces - Sidebar::kGroupListsInFlight);
    controller_->onRouterError(TcpChannel::ErrorCode::REMOTE_HOST_CLOSED);
    EXPECT_EQ(sidebar->groupListsInFlight(), 0);
    EXPECT_EQ(sidebar->groupListsWaiting(), 0);
}

TEST_F(SidebarDirectoryTest, DirectoryPastTheLimitsIsCutWithANotice)
{
    Sidebar* sidebar = signIn();

    // The groups of one workspace past theirs: the round's one notice names it.
    answerWorkspaces({1});
    std::vector<proto::router::Group> groups;
    for (int64_t id = 1; id <= Sidebar::kMaxGroups + 1; ++id) groups.push_back(group(id, 0));
    answerGroups(kFirstGroupRequest, 1, groups);
    // All of it in this pass: the count matters here, not the slices.
    sidebar->finishRouterGroupMerges();
    EXPECT_FALSE(sidebar->isMergingRouterGroups());
    EXPECT_EQ(workspaceItem(1)->childCount(), Sidebar::kMaxGroups);
    EXPECT_TRUE(logText().contains(
        QStringLiteral("Workspaces whose groups were cut to the directory's cap of 100000 "
                       "groups: 1 - the first was workspace 1 with 100001 groups, of which "
                       "100000 are kept")));
    EXPECT_EQ(eventTexts().filter(QStringLiteral("groups")),
              QStringList{QStringLiteral("The router sent 100001 groups of space \"W00001\"; "
                                         "only the first 100000 are shown.")});

    std::vector<int64_t> ids;
    for (int64_t id = 1; id <= Sidebar::kMaxWorkspaces + 2; ++id) ids.push_back(id);
    sidebar->onRefreshWorkspaces();
    answerWorkspaces(ids, kFirstGroupRequest + 1);

    int workspaces = 0;
    for (int i = 0; i < sidebar->routerItem()->childCount(); ++i)
        workspaces +=
            dynamic_cast<SidebarRouterWorkspace*>(sidebar->routerItem()->child(i)) ? 1 : 0;
    EXPECT_EQ(workspaces, Sidebar::kMaxWorkspaces);
    // The first ones as the router sent them are kept.
    EXPECT_NE(workspaceItem(Sidebar::kMaxWorkspaces), nullptr);
    EXPECT_EQ(workspaceItem(Sidebar::kMaxWorkspaces + 1), nullptr);
    EXPECT_TRUE(logText().contains(
        QStringLiteral("The router sent 10002 workspaces; only the first 10000 are shown")));
    EXPECT_TRUE(eventTexts().contains(
        QStringLiteral("The router sent 10002 spaces; only the first 10000 are shown.")));
}

TEST_F(SidebarDirectoryTest, GroupRowsThatLeaveGoInBlocks)
{
    // What stays in every case: G1 holds G101 (expanded) with G102 (collapsed, holding G104)
    // and G103; G2 stands beside it. The rest leave; one row removed at a time would cost each
    // removal a pass over every expanded row.
    const std::vector<proto::router::Group> staying = {
        group(1, 0), group(2, 0), group(101, 1), group(102, 101), group(103, 1), group(104, 102)};
    const QStringList staying_shape = {QStringLiteral("1 G1"),   QStringLiteral("2 G101"),
                                       QStringLiteral("3 G102"), QStringLiteral("4 G104"),
                                       QStringLiteral("2 G103"), QStringLiteral("1 G2")};
    struct Case
    {
        const char* name;
        int leaving;
        int64_t leaving_parent;  // Where the leaving groups hang before.
        bool unreached;          // Still listed after, under a parent the list does not have.
        bool current_leaves;     // The current row is one of them (else it is G102).
        int max_removals;
    };
    const Case cases[] = {
        {"2,000 beside the staying ones", 2000, 0, false, false, 1},
        {"2,000 that lose their parent", 2000, 0, true, false, 1},
        {"2,000 below a staying group", 2000, 2, false, false, 1},
        {"the current row among 2,000", 2000, 0, false, true, 1},
        {"a few, one at a time", 3, 0, false, false, 3},
    };

    InstanceSettings().setWorkspaceExpanded(kWorkspaceId, true);
    Sidebar* sidebar = signIn();
    answerWorkspaces({kWorkspaceId});
    int64_t request = kFirstGroupRequest;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        std::vector<proto::router::Group> before = staying;
        std::vector<proto::router::Group> after = staying;
        for (int64_t id = 1000; id < 1000 + test.leaving; ++id)
        {
            before.push_back(group(id, test.leaving_parent));
            if (test.unreached)
                after.push_back(group(id, 999999));
        }
        if (request != kFirstGroupRequest)
            sidebar->onRefreshHostGroups();
        answerGroups(request++, kWorkspaceId, before);
        settle();
        SidebarRouterWorkspace* workspace = workspaceItem(kWorkspaceId);
        ASSERT_NE(workspace, nullptr);
        findRow(workspace, QStringLiteral("G102"))->setExpanded(false);
        QTreeWidgetItem* current = findRow(
            workspace, test.current_leaves ? QStringLiteral("G1500") : QStringLiteral("G102"));
        ASSERT_NE(current, nullptr);
        sidebar->treeWidget()->setCurrentItem(current);

        QSignalSpy removals(sidebar->treeWidget()->model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy switches(sidebar, &Sidebar::sig_switchContent);
        sidebar->onRefreshHostGroups();
        answerGroups(request++, kWorkspaceId, after);
        settle();

        EXPECT_EQ(shape(workspace), staying_shape);
        EXPECT_LE(removals.count(), test.max_removals);
        EXPECT_TRUE(workspace->isExpanded());
        EXPECT_TRUE(findRow(workspace, QStringLiteral("G1"))->isExpanded());
        EXPECT_TRUE(findRow(workspace, QStringLiteral("G101"))->isExpanded());
        EXPECT_FALSE(findRow(workspace, QStringLiteral("G102"))->isExpanded());
        if (test.current_leaves)
        {
            // Its workspace takes over, with one page switch.
            EXPECT_EQ(sidebar->treeWidget()->currentItem(), workspace);
            ASSERT_EQ(switches.count(), 1);
            EXPECT_EQ(switches.at(0).at(0).value<SidebarItem::Type>(),
                      SidebarItem::ROUTER_WORKSPACE);
        }
        else
        {
            EXPECT_EQ(sidebar->treeWidget()->currentItem(), current);
            EXPECT_EQ(switches.count(), 0);
        }
    }

    // A row opens when it first holds rows, as it is remembered (open by default).
    std::vector<proto::router::Group> grown = staying;
    grown.push_back(group(201, 2));
    sidebar->onRefreshHostGroups();
    answerGroups(request++, kWorkspaceId, grown);
    settle();
    QTreeWidgetItem* g2 = findRow(workspaceItem(kWorkspaceId), QStringLiteral("G2"));
    ASSERT_EQ(g2->childCount(), 1);
    EXPECT_TRUE(g2->isExpanded());
}

TEST_F(SidebarDirectoryTest, WorkspaceAndLocalRowsThatLeaveGoInABlock)
{
    // Local groups: A > B stay, 100 leave in one synchronisation.
    LocalGroupConfig a;
    a.name = QStringLiteral("A");
    ASSERT_TRUE(LocalGroupStore(db()).add(a));
    LocalGroupConfig b;
    b.name = QStringLiteral("B");
    b.parent_id = a.id;
    ASSERT_TRUE(LocalGroupStore(db()).add(b));
    QList<qint64> leaving;
    for (int i = 0; i < 100; ++i)
    {
        LocalGroupConfig config;
        config.name = QStringLiteral("L%1").arg(i);
        ASSERT_TRUE(LocalGroupStore(db()).add(config));
        leaving.append(config.id);
    }
    Sidebar* sidebar = signIn();
    QTreeWidgetItem* root = sidebar->treeWidget()->topLevelItem(1);
    QTreeWidgetItem* b_row = findRow(root, QStringLiteral("B"));
    ASSERT_NE(b_row, nullptr);
    sidebar->treeWidget()->setCurrentItem(b_row);
    for (qint64 id : leaving) ASSERT_TRUE(LocalGroupStore(db()).remove(id));
    {
        QSignalSpy removals(sidebar->treeWidget()->model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy switches(sidebar, &Sidebar::sig_switchContent);
        sidebar->onLocalGroupsChanged();
        EXPECT_EQ(shape(root), (QStringList{QStringLiteral("1 A"), QStringLiteral("2 B")}));
        EXPECT_LE(removals.count(), 1);
        EXPECT_EQ(switches.count(), 0);
        EXPECT_EQ(sidebar->treeWidget()->currentItem(), b_row);
        EXPECT_TRUE(root->child(0)->isExpanded());
    }

    // Workspaces: 500, then 2 of them.
    std::vector<int64_t> ids;
    for (int64_t id = 1; id <= 500; ++id) ids.push_back(id);
    answerWorkspaces(ids);
    answerGroups(kFirstGroupRequest, 1, {group(11, 0), group(12, 11)});
    settle();
    SidebarRouterWorkspace* kept = workspaceItem(1);
    ASSERT_NE(kept, nullptr);
    kept->setExpanded(true);
    QTreeWidgetItem* g12 = findRow(kept, QStringLiteral("G12"));
    ASSERT_NE(g12, nullptr);
    sidebar->treeWidget()->setCurrentItem(g12);

    QSignalSpy removals(sidebar->treeWidget()->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy switches(sidebar, &Sidebar::sig_switchContent);
    sidebar->onRefreshWorkspaces();
    // After the four group lists asked for first and the one the answer above let go.
    answerWorkspaces({1, 500}, kFirstGroupRequest + Sidebar::kGroupListsInFlight + 1);

    EXPECT_EQ(workspaceItem(1), kept);
    EXPECT_NE(workspaceItem(500), nullptr);
    EXPECT_EQ(workspaceItem(2), nullptr);
    EXPECT_LE(removals.count(), 1);
    EXPECT_EQ(switches.count(), 0);
    EXPECT_EQ(sidebar->treeWidget()->currentItem(), g12);
    EXPECT_TRUE(kept->isExpanded());
    EXPECT_TRUE(findRow(kept, QStringLiteral("G11"))->isExpanded());
}

TEST_F(SidebarDirectoryTest, GroupListsWaitForTheMergesBeforeMoreAreAskedFor)
{
    constexpr int64_t kWorkspaces = 12;
    Sidebar* sidebar = signIn();
    std::vector<int64_t> ids;
    for (int64_t id = 1; id <= kWorkspaces; ++id) ids.push_back(id);
    answerWorkspaces(ids);

    // Answered at once, without a pass of the event loop to merge them: each answer lets one more
    // request go only while fewer than kGroupListsUnmerged lists wait.
    int64_t request = kFirstGroupRequest;
    for (int answered = 0; answered < Sidebar::kGroupListsInFlight; ++answered, ++request)
        answerGroups(request, request - kFirstGroupRequest + 1, {group(100 + request, 0)});
    const int sent = static_cast<int>(kWorkspaces - sidebar->groupListsWaiting());
    EXPECT_EQ(sent, Sidebar::kGroupListsInFlight + Sidebar::kGroupListsUnmerged - 1);
    for (; request < kFirstGroupRequest + sent; ++request)
        answerGroups(request, request - kFirstGroupRequest + 1, {group(100 + request, 0)});
    EXPECT_EQ(sidebar->groupListsInFlight(), 0);
    EXPECT_EQ(sidebar->groupListsWaiting(), kWorkspaces - sent);
    EXPECT_TRUE(sidebar->isMergingRouterGroups());

    // Once merged, the rest is asked for.
    settle();
    static_assert(kWorkspaces - (2 * Sidebar::kGroupListsInFlight - 1) >
                  Sidebar::kGroupListsInFlight);
    EXPECT_EQ(sidebar->groupListsInFlight(), Sidebar::kGroupListsInFlight);
    EXPECT_EQ(sidebar->groupListsWaiting(), kWorkspaces - sent - Sidebar::kGroupListsInFlight);
    for (int64_t id = 1; id <= sent; ++id) EXPECT_EQ(workspaceItem(id)->childCount(), 1) << id;
}

TEST_F(SidebarDirectoryTest, UnansweredGroupListsStopCountingAtTheirDeadline)
{
    constexpr int64_t kWorkspaces = 12;
    Sidebar* sidebar = signIn();
    RouterController::session()->setPendingTimeoutForTesting(std::chrono::milliseconds(50));
    std::vector<int64_t> ids;
    for (int64_t id = 1; id <= kWorkspaces; ++id) ids.push_back(id);
    answerWorkspaces(ids);
    // The requests that follow wait as long as any real one.
    RouterController::session()->setPendingTimeoutForTesting(RouterSession::kPendingTimeout);
    EXPECT_EQ(sidebar->groupListsInFlight(), Sidebar::kGroupListsInFlight);

    // The first four go unanswered: past their deadline the next four are asked for.
    EXPECT_TRUE(QTest::qWaitFor(
        [&]()
        { return sidebar->groupListsWaiting() == kWorkspaces - 2 * Sidebar::kGroupListsInFlight; },
        20000));
    EXPECT_EQ(sidebar->groupListsInFlight(), Sidebar::kGroupListsInFlight);
    EXPECT_TRUE(logText().contains(
        QStringLiteral("The router did not answer the group list of workspace 1 in time")));

    // A late answer is still shown, and frees no second place.
    answerGroups(kFirstGroupRequest, 1, {group(101, 0)});
    settle();
    EXPECT_EQ(workspaceItem(1)->childCount(), 1);
    EXPECT_EQ(sidebar->groupListsInFlight(), Sidebar::kGroupListsInFlight);
    EXPECT_EQ(sidebar->groupListsWaiting(), kWorkspaces - 2 * Sidebar::kGroupListsInFlight);
    // An answer in time does.
    answerGroups(kFirstGroupRequest + Sidebar::kGroupListsInFlight, 5, {group(105, 0)});
    EXPECT_EQ(sidebar->groupListsInFlight(), Sidebar::kGroupListsInFlight);
    EXPECT_EQ(sidebar->groupListsWaiting(), kWorkspaces - 2 * Sidebar::kGroupListsInFlight - 1);
}

// Every workspace the cap cuts in a round is counted, in one notice when the round is in: the
// second shows what was left, the third nothing.
TEST_F(SidebarDirectoryTest, GroupsAreCappedForTheWholeDirectory)
{
    Sidebar* sidebar = signIn();
    answerWorkspaces({1, 2, 3});
    std::vector<proto::router::Group> many;
    for (int64_t id = 1; id <= Sidebar::kMaxGroups - 2; ++id) many.push_back(group(id, 0));
    answerGroups(kFirstGroupRequest, 1, many);
    sidebar->finishRouterGroupMerges();
    const std::vector<proto::router::Group> five = {
        group(900001, 0), group(900002, 0), group(900003, 0), group(900004, 0), group(900005, 0)};
    answerGroups(kFirstGroupRequest + 1, 2, five);
    sidebar->finishRouterGroupMerges();
    EXPECT_EQ(workspaceItem(2)->childCount(), 2);
    // Nothing is told while the round still waits for a list.
    EXPECT_TRUE(eventTexts().filter(QStringLiteral("groups")).isEmpty());
    const std::vector<proto::router::Group> three = {group(800001, 0), group(800002, 0),
                                                     group(800003, 0)};
    answerGroups(kFirstGroupRequest + 2, 3, three);
    sidebar->finishRouterGroupMerges();
    EXPECT_EQ(workspaceItem(1)->childCount(), Sidebar::kMaxGroups - 2);
    EXPECT_EQ(workspaceItem(2)->childCount(), 2);
    EXPECT_EQ(workspaceItem(3)->childCount(), 0);
    EXPECT_EQ(logText().count(QStringLiteral("Workspaces whose groups were cut")), 1);
    EXPECT_TRUE(logText().contains(
        QStringLiteral("Workspaces whose groups were cut to the directory's cap of 100000 "
                       "groups: 2 - the first was workspace 2 with 5 groups, of which 2 are "
                       "kept")));
    EXPECT_EQ(eventTexts().filter(QStringLiteral("groups")),
              QStringList{QStringLiteral("The spaces of the router hold more than 100000 groups "
                                         "in all; the groups of 2 spaces are not shown in full.")});

    // The first workspace shrinks: the places it gave up are the others' at their next lists,
    // and the round cuts nothing.
    sidebar->onRefreshHostGroups();
    answerGroups(kFirstGroupRequest + 3, 1, {group(1, 0)});
    answerGroups(kFirstGroupRequest + 4, 2, five);
    answerGroups(kFirstGroupRequest + 5, 3, three);
    settle();
    EXPECT_EQ(workspaceItem(1)->childCount(), 1);
    EXPECT_EQ(workspaceItem(2)->childCount(), 5);
    EXPECT_EQ(workspaceItem(3)->childCount(), 3);
    EXPECT_EQ(eventTexts().filter(QStringLiteral("groups")).size(), 1);
}

TEST_F(SidebarDirectoryTest, GroupsWithTheIdZeroOrTheirOwnParentAreNotShown)
{
    struct Case
    {
        const char* name;
        std::vector<proto::router::Group> groups;
        QStringList shown;
    };
    // Before, the first took every top-level sibling not yet reached as its child: A[B].
    const Case cases[] = {
        {"id 0", {group(0, 0, "A"), group(7, 0, "B")}, {QStringLiteral("1 B")}},
        {"id 0 below a group",
         {group(7, 0, "B"), group(0, 7, "A"), group(8, 0, "C")},
         {QStringLiteral("1 B"), QStringLiteral("1 C")}},
        {"its own parent",
         {group(7, 7, "A"), group(8, 0, "B"), group(9, 7, "C")},
         {QStringLiteral("1 B")}},
    };
    Sidebar* sidebar = signIn();
    answerWorkspaces({kWorkspaceId});
    int64_t request = kFirstGroupRequest;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const qsizetype log_size = logText().size();
        if (request != kFirstGroupRequest)
            sidebar->onRefreshHostGroups();
        answerGroups(request++, kWorkspaceId, test.groups);
        settle();
        EXPECT_EQ(shape(workspaceItem(kWorkspaceId)), test.shown);
        EXPECT_TRUE(logText().mid(log_size).contains(QStringLiteral(
            "has 1 groups with the id 0 or that are their own parent; they are left out")));
    }
}

TEST_F(SidebarDirectoryTest, LocalGroupsWithTheIdZeroOrTheirOwnParentAreNotShown)
{
    // An address book written by hand: a group of id 0, and one that is its own parent above a
    // child.
    QList<qint64> local;
    for (const char* name : {"A", "Zero", "Self", "Below self"})
    {
        LocalGroupConfig config;
        config.name = QString::fromLatin1(name);
        ASSERT_TRUE(LocalGroupStore(db()).add(config));
        local.append(config.id);
    }
    ASSERT_TRUE(exec(QStringLiteral("UPDATE local_groups SET id = 0 WHERE id = %1").arg(local[1])));
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE local_groups SET parent_id = id WHERE id = %1").arg(local[2])));
    ASSERT_TRUE(exec(QStringLiteral("UPDATE local_groups SET parent_id = %1 WHERE id = %2")
                         .arg(local[2])
                         .arg(local[3])));
    const qsizetype log_size = logText().size();
    makeController();
    sidebar_ = std::make_unique<Sidebar>(nullptr);
    QTreeWidgetItem* root = sidebar_->treeWidget()->topLevelItem(0);
    EXPECT_EQ(shape(root), QStringList{QStringLiteral("1 A")});
    sidebar_->onLocalGroupsChanged();
    EXPECT_EQ(shape(root), QStringList{QStringLiteral("1 A")});
    const QString log = logText().mid(log_size);
    EXPECT_TRUE(log.contains(QStringLiteral("A local group has the id 0 or is its own parent")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral(
        "2 local groups have the id 0 or are their own parent; they are not shown")));
}

}  // namespace
