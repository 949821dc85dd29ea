#include "client/ui/router_admin/user_edit_model.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

constexpr auto kAdmin = proto::router::SESSION_TYPE_ADMIN;
constexpr auto kOperator = proto::router::SESSION_TYPE_OPERATOR;
constexpr auto kManager = proto::router::SESSION_TYPE_MANAGER;

RouterUser loadedUser(quint32 flags, quint32 sessions, const char* email)
{
    RouterUser user;
    user.entry_id = 5;
    user.name = QStringLiteral("alice");
    user.flags = flags;
    user.sessions = sessions;
    user.email = QString::fromUtf8(email);
    return user;
}

// One row: the user, what is loaded and done to the model, and everything a save reads.
struct Case
{
    const char* what;
    qint64 user_id;
    RouterUser snapshot;
    bool found;
    std::function<void(UserEditModel&)> act;
    bool loaded;
    bool desired_enabled;
    proto::router::SessionType desired_level;
    const char* desired_email;
    quint32 flags;
    quint32 sessions;
    const char* email;
    bool no_op;
};

TEST(UserEditModelTest, TruthTable)
{
    const auto none = [](UserEditModel&) {
    };
    const auto settled = [](UserEditModel& m)
    {
        m.setAccountChanged(false);
    };
    const Case cases[] = {
        {"new user untouched", 0, {}, false, none, true, true, kOperator, "", 1, 2, "", false},
        {"new user ignores a found snapshot", 0, loadedUser(0, 1, "x@y.z"), true, none, true, true,
         kOperator, "", 1, 2, "", false},
        {"new user, even with account mode off, is never a no-op",
         -1,
         {},
         false,
         settled,
         true,
         true,
         kOperator,
         "",
         1,
         2,
         "",
         false},
        {"new user disabled as manager with an e-mail",
         0,
         {},
         false,
         [](UserEditModel& m)
         {
             m.setEnabledIntent(false);
             m.setAccessLevelIntent(kManager);
             m.setEmailIntent(QStringLiteral("m@x.org"));
         },
         true,
         false,
         kManager,
         "m@x.org",
         0,
         16,
         "m@x.org",
         false},
        {"admin and manager bits read as administrator", 5, loadedUser(1, 17, ""), true, settled,
         true, true, kAdmin, "", 1, 0, "", true},
        {"host bit alone reads as operator", 5, loadedUser(1, 4, ""), true, settled, true, true,
         kOperator, "", 1, 0, "", true},
        {"no bit reads as operator", 5, loadedUser(1, 0, ""), true, settled, true, true, kOperator,
         "", 1, 0, "", true},
        {"other flag bits are not carried over", 5, loadedUser(7, 16, ""), true, settled, true,
         true, kManager, "", 1, 0, "", true},
        {"disabling", 5, loadedUser(1, 2, ""), true,
         [](UserEditModel& m)
         {
             m.setAccountChanged(false);
             m.setEnabledIntent(false);
         },
         true, false, kOperator, "", 0, 0, "", false},
        {"disabling then enabling again drops the intent", 5, loadedUser(1, 2, ""), true,
         [](UserEditModel& m)
         {
             m.setAccountChanged(false);
             m.setEnabledIntent(false);
             m.setEnabledIntent(true);
         },
         true, true, kOperator, "", 1, 0, "", true},
        {"operator chosen for a host-bit user stores nothing", 5, loadedUser(1, 4, ""), true,
         [](UserEditModel& m)
         {
             m.setAccountChanged(false);
             m.setAccessLevelIntent(kOperator);
         },
         true, true, kOperator, "", 1, 0, "", true},
        {"access level changed", 5, loadedUser(1, 2, ""), true,
         [](UserEditModel& m)
         {
             m.setAccountChanged(false);
             m.setAccessLevelIntent(kAdmin);
         },
         true, true, kAdmin, "", 1, 1, "", false},
        {"reload catching up with the e-mail intent drops it", 5, loadedUser(1, 2, "old@x.org"),
         true,
         [](UserEditModel& m)
         {
             m.setAccountChanged(false);
             m.setEmailIntent(QStringLiteral("new@x.org"));
             EXPECT_TRUE(m.applySnapshot(loadedUser(1, 2, "new@x.org"), true));
             EXPECT_FALSE(m.hasEmailIntent());
         },
         true, true, kOperator, "new@x.org", 1, 0, "", true},
        {"reload keeps intents it does not match", 5, loadedUser(1, 2, "a@x.org"), true,
         [](UserEditModel& m)
         {
             m.setAccountChanged(false);
             m.setEnabledIntent(false);
             m.setAccessLevelIntent(kManager);
             EXPECT_TRUE(m.applySnapshot(loadedUser(1, 1, "b@x.org"), true));
         },
         true, false, kManager, "b@x.org", 0, 16, "", false},
        {"reload that makes the level intent redundant", 5, loadedUser(1, 2, ""), true,
         [](UserEditModel& m)
         {
             m.setAccountChanged(false);
             m.setAccessLevelIntent(kManager);
             EXPECT_TRUE(m.applySnapshot(loadedUser(1, 18, ""), true));
         },
         true, true, kManager, "", 1, 0, "", true},
        {"an e-mail differing in case stays an intent", 5, loadedUser(1, 2, "a@x.org"), true,
         [](UserEditModel& m)
         {
             m.setAccountChanged(false);
             m.setEmailIntent(QStringLiteral("A@x.org"));
         },
         true, true, kOperator, "A@x.org", 1, 0, "A@x.org", false},
        {"clearing the e-mail cannot travel: a no-op save", 5, loadedUser(1, 2, "a@x.org"), true,
         [](UserEditModel& m)
         {
             m.setAccountChanged(false);
             m.setEmailIntent(QString());
             EXPECT_TRUE(m.hasEmailIntent());
         },
         true, true, kOperator, "", 1, 0, "", true},
        {"account change makes every save real", 5, loadedUser(1, 2, "a@x.org"), true, none, true,
         true, kOperator, "a@x.org", 1, 0, "", false},
        {"existing user not found on the first load",
         5,
         {},
         false,
         settled,
         false,
         false,
         kOperator,
         "",
         0,
         0,
         "",
         true},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        UserEditModel model(c.user_id);
        EXPECT_FALSE(model.isLoaded());
        EXPECT_TRUE(model.accountChanged());
        const bool applied = model.applySnapshot(c.snapshot, c.found);
        EXPECT_EQ(applied, c.user_id <= 0 || c.found);
        c.act(model);

        EXPECT_EQ(model.isLoaded(), c.loaded);
        EXPECT_EQ(model.desiredEnabled(), c.desired_enabled);
        EXPECT_EQ(model.desiredAccessLevel(), c.desired_level);
        EXPECT_EQ(model.desiredEmail(), QString::fromUtf8(c.desired_email));
        EXPECT_EQ(model.flagsForSave(), c.flags);
        EXPECT_EQ(model.sessionsForSave(), c.sessions);
        EXPECT_EQ(model.emailForSave(), QString::fromUtf8(c.email));
        EXPECT_EQ(model.isNoOpSave(), c.no_op);
    }
}

TEST(UserEditModelTest, NotFoundLaterKeepsSnapshotAndIntents)
{
    UserEditModel model(9);
    ASSERT_TRUE(model.applySnapshot(loadedUser(1, 16, "a@x.org"), true));
    model.setEmailIntent(QStringLiteral("b@x.org"));

    EXPECT_FALSE(model.applySnapshot(loadedUser(0, 1, ""), false));
    EXPECT_TRUE(model.isLoaded());
    EXPECT_EQ(model.snapshotAccessLevel(), kManager);
    EXPECT_EQ(model.snapshotEmail(), QStringLiteral("a@x.org"));
    EXPECT_EQ(model.emailForSave(), QStringLiteral("b@x.org"));
}

}  // namespace
