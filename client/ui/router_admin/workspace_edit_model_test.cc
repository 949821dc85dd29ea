#include "client/ui/router_admin/workspace_edit_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

using Model = WorkspaceEditModel;
using Ids = std::vector<qint64>;

Model::WorkspaceInfo space(qint64 id, qint64 revision, const QString& name, const Ids& users,
                           const QString& comment = {})
{
    return {id, revision, name, comment, QSet<qint64>(users.begin(), users.end())};
}

QList<Model::User> page(const std::vector<std::pair<qint64, QString>>& users)
{
    QList<Model::User> result;
    for (const auto& [id, name] : users) result.append({id, name});
    return result;
}

template <class Container>
Ids sorted(const Container& ids)
{
    Ids result(ids.begin(), ids.end());
    std::sort(result.begin(), result.end());
    return result;
}

// Space 5 holds users 1, 2 and 3 at revision 4; the user page shows 1 ("ann") and 4 ("dan").
void loadStored(Model& m)
{
    EXPECT_TRUE(m.applyWorkspaceList(
        {space(9, 1, u"Other"_s, {}), space(5, 4, u"Main"_s, {1, 2, 3}, u"note"_s)}));
    m.applyUserPage(page({{1, u"ann"_s}, {4, u"dan"_s}}));
}

struct Case
{
    const char* what;
    qint64 workspace_id;
    std::function<void(Model&)> steps;
    // Expected afterwards.
    Ids access;
    Ids unresolved;
    Ids available;  // In page order.
    std::map<qint64, QString> members;
    bool loaded = true;
};

}  // namespace

TEST(WorkspaceEditModelTest, AccessListAlgebra)
{
    const Case cases[] = {
        {"stored members as loaded",
         5,
         loadStored,
         {1, 2, 3},
         {2, 3},
         {4},
         {{1, u"ann"_s}, {2, {}}, {3, {}}}},
        {"revoking a member offers it again when on the page",
         5,
         [](Model& m)
         {
             loadStored(m);
             m.revokeUser(1);
         },
         {2, 3},
         {2, 3},
         {1, 4},
         {{2, {}}, {3, {}}}},
        {"grant then revoke: revoked",
         5,
         [](Model& m)
         {
             loadStored(m);
             m.grantUser(4);
             m.revokeUser(4);
         },
         {1, 2, 3},
         {2, 3},
         {4},
         {{1, u"ann"_s}, {2, {}}, {3, {}}}},
        {"revoke then grant: granted",
         5,
         [](Model& m)
         {
             loadStored(m);
             m.revokeUser(2);
             m.grantUser(2);
             m.grantUser(4);
         },
         {1, 2, 3, 4},
         {2, 3},
         {},
         {{1, u"ann"_s}, {2, {}}, {3, {}}, {4, u"dan"_s}}},
        {"a look-up names a member; a looked-up name wins over the page's",
         5,
         [](Model& m)
         {
             loadStored(m);
             m.applyMemberUser({2, u"bob"_s});
             m.applyMemberUser({1, u"ann (looked up)"_s});
         },
         {1, 2, 3},
         {3},
         {4},
         {{1, u"ann (looked up)"_s}, {2, u"bob"_s}, {3, {}}}},
        {"a missing user leaves the list and is not looked up again",
         5,
         [](Model& m)
         {
             loadStored(m);
             m.applyMemberUser({3, u"cid"_s});
             m.applyMissingUser(3);
             m.applyMissingUser(2);
         },
         {1},
         {},
         {4},
         {{1, u"ann"_s}}},
        {"a later successful look-up brings a stored member back",
         5,
         [](Model& m)
         {
             loadStored(m);
             m.applyMissingUser(2);
             m.applyMemberUser({2, u"bob"_s});
         },
         {1, 2, 3},
         {3},
         {4},
         {{1, u"ann"_s}, {2, u"bob"_s}, {3, {}}}},
        {"a missing id found again stays out when it has no access",
         5,
         [](Model& m)
         {
             loadStored(m);
             m.applyMissingUser(8);
             m.applyMemberUser({8, u"hal"_s});
         },
         {1, 2, 3},
         {2, 3},
         {4},
         {{1, u"ann"_s}, {2, {}}, {3, {}}}},
        {"a missing granted user is dropped even though granted",
         5,
         [](Model& m)
         {
             loadStored(m);
             m.grantUser(7);
             m.applyMissingUser(7);
         },
         {1, 2, 3},
         {2, 3},
         {4},
         {{1, u"ann"_s}, {2, {}}, {3, {}}}},
        {"another page: members known only from the old page lose their names",
         5,
         [](Model& m)
         {
             loadStored(m);
             m.applyUserPage(page({{2, u"bob"_s}, {6, u"fay"_s}}));
         },
         {1, 2, 3},
         {1, 3},
         {6},
         {{1, {}}, {2, u"bob"_s}, {3, {}}}},
        {"a reload replaces the stored members; grants and revocations stay on top",
         5,
         [](Model& m)
         {
             loadStored(m);
             m.grantUser(4);
             m.revokeUser(2);
             EXPECT_TRUE(m.applyWorkspaceList({space(5, 6, u"Main"_s, {2, 3, 7})}));
         },
         {3, 4, 7},
         {3, 7},
         {1},
         {{3, {}}, {4, u"dan"_s}, {7, {}}}},
        {"new space: grants only",
         0,
         [](Model& m)
         {
             EXPECT_TRUE(
                 m.applyWorkspaceList({space(1, 2, u"A"_s, {1}), space(2, 3, u"B"_s, {4})}));
             m.applyUserPage(page({{1, u"ann"_s}, {4, u"dan"_s}}));
             m.grantUser(4);
         },
         {4},
         {},
         {1},
         {{4, u"dan"_s}}},
        {"user page only: not loaded",
         5,
         [](Model& m) {
             m.applyUserPage(page({{1, u"ann"_s}}));
         },
         {},
         {},
         {1},
         {},
         false},
        {"space list only: not loaded",
         5,
         [](Model& m) { m.applyWorkspaceList({space(5, 1, u"Main"_s, {})}); },
         {},
         {},
         {},
         {},
         false},
        {"user page, then the space list: loaded",
         5,
         [](Model& m)
         {
             m.applyUserPage(page({{1, u"ann"_s}}));
             m.applyWorkspaceList({space(5, 1, u"Main"_s, {1})});
         },
         {1},
         {},
         {},
         {{1, u"ann"_s}}},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Model model(c.workspace_id);
        c.steps(model);

        EXPECT_EQ(model.isLoaded(), c.loaded);
        EXPECT_EQ(sorted(model.effectiveAccessIds()), c.access);
        EXPECT_EQ(sorted(model.accessUserIdsForSave()), c.access);
        EXPECT_EQ(sorted(model.unresolvedMemberIds()), c.unresolved);

        Ids available;
        for (const Model::User& user : model.availableUsers()) available.push_back(user.id);
        EXPECT_EQ(available, c.available);

        std::map<qint64, QString> members;
        for (const Model::User& user : model.memberUsers())
            EXPECT_TRUE(members.emplace(user.id, user.name).second) << user.id;
        EXPECT_EQ(members, c.members);
    }
}

TEST(WorkspaceEditModelTest, SpaceListsFillTheStoredStateOrReportTheSpaceGone)
{
    // A new space: every listed name is another space's, whatever the ids.
    Model fresh(0);
    EXPECT_TRUE(fresh.applyWorkspaceList({space(0, 0, u"Zero"_s, {}), space(3, 1, u"A"_s, {1})}));
    EXPECT_EQ(fresh.otherNames(), QStringList({u"Zero"_s, u"A"_s}));
    EXPECT_TRUE(fresh.name().isEmpty());
    EXPECT_EQ(fresh.revision(), 0);
    EXPECT_TRUE(fresh.effectiveAccessIds().isEmpty());

    Model model(5);
    loadStored(model);
    EXPECT_EQ(model.name(), u"Main"_s);
    EXPECT_EQ(model.comment(), u"note"_s);
    EXPECT_EQ(model.revision(), 4);
    EXPECT_EQ(model.otherNames(), QStringList({u"Other"_s}));

    // Gone from a later list: false, the stored state stays, the other names follow the list.
    model.grantUser(4);
    EXPECT_FALSE(
        model.applyWorkspaceList({space(9, 2, u"Other"_s, {}), space(6, 1, u"New"_s, {})}));
    EXPECT_EQ(model.name(), u"Main"_s);
    EXPECT_EQ(model.comment(), u"note"_s);
    EXPECT_EQ(model.revision(), 4);
    EXPECT_EQ(sorted(model.effectiveAccessIds()), Ids({1, 2, 3, 4}));
    EXPECT_EQ(model.otherNames(), QStringList({u"Other"_s, u"New"_s}));
    EXPECT_TRUE(model.isLoaded());

    // Missing from the very first list: loaded all the same (the dialog closes on the false).
    Model gone(5);
    gone.applyUserPage({});
    EXPECT_FALSE(gone.applyWorkspaceList({}));
    EXPECT_TRUE(gone.isLoaded());

    // The first entry of an id on the page is the one that names it.
    Model twice(5);
    twice.applyUserPage(page({{1, u"first"_s}, {1, u"second"_s}}));
    ASSERT_NE(twice.knownUser(1), nullptr);
    EXPECT_EQ(twice.knownUser(1)->name, u"first"_s);
    EXPECT_EQ(twice.knownUser(2), nullptr);
}
