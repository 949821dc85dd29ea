/*
 * Plays the router's side of the conversation by hand against a RouterSession that has no
 * connection behind it. Protobuf lists go through the session's apply and convert methods, and the
 * tests check the resulting values, their order and what ends up in the cache. Requests go through
 * sendRequest, which numbers them and keeps their callbacks pending, until an envelope handed to
 * onMessageReceived carries a matching id. Pending callbacks also end when a deadline passes or
 * the session is destroyed, so the locals they write to must outlive that moment. The last test
 * follows new credentials into the settings database and into the event raised when the write
 * fails.
 */
#include "client/router/router_session.h"

#include "client/router/router_controller.h"
#include "client/router/router_test_util.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "messages/router_constants.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using proto::router::RouterToAdmin;
using proto::router::RouterToClient;
using proto::router::RouterToManager;

// A new session numbers its requests from 1 and starts with an empty cache. Tests rely on both:
// one of them plays a late reply with the literal id 2, meaning the second request it made.
std::unique_ptr<RouterSession> makeSession()
{
    SharedPointer<RouterConfig> config(new RouterConfig());
    config->address = QStringLiteral("router.example:8062");
    config->username = QStringLiteral("operator");
    config->password = SecureString(QStringLiteral("secret"));
    return std::make_unique<RouterSession>(config, 12, QVersionNumber(3, 6), nullptr);
}

proto::router::HostList hostListOf(const std::vector<std::string>& comments)
{
    proto::router::HostList list;
    list.set_error_code("ok");
    for (const std::string& comment : comments)
    {
        proto::router::Host* host = list.add_host();
        host->set_comment(comment);
        // Longer than the 2048 units at which comments are cut, so the test can tell that the cut
        // applies to the comment and leaves the display name whole.
        host->set_display_name(std::string(3000, 'n'));
    }
    return list;
}

// --- Values ---------------------------------------------------------------------------------

TEST(RouterValuesTest, CommentsAreCutAt2048UnitsKeepingSurrogatePairs)
{
    const std::string pair = "\xF0\x9F\x98\x80";  // One code point, two UTF-16 units.
    struct Case
    {
        const char* name;
        std::string comment;
        // Counted in UTF-16 units, as QString::size() does, and not in the UTF-8 bytes of the
        // comment that is sent.
        qsizetype expected_units;
    };
    // With 2047 letters before it, the pair would take units 2048 and 2049 and straddle the limit,
    // so the cut falls back to 2047 instead of keeping half of it. With 2046 letters the pair
    // takes units 2047 and 2048, fits whole, and the result is the full 2048.
    const Case cases[] = {
        {"3000 ascii", std::string(3000, 'a'), 2048},
        {"exactly 2048", std::string(2048, 'a'), 2048},
        {"2047", std::string(2047, 'a'), 2047},
        {"pair across the cut", std::string(2047, 'a') + pair + "b", 2047},
        {"pair before the cut", std::string(2046, 'a') + pair + "bb", 2048},
        {"empty", std::string(), 0},
    };

    auto session = makeSession();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The false flag keeps these lists out of the cache, so the default key has no effect on
        // the outcome.
        const RouterHostList hosts =
            session->applyHostList(hostListOf({test.comment}), RouterCache::HostKey(), false);
        // Fatal on failure, because the next line indexes the first host and must not run on an
        // empty list.
        ASSERT_EQ(hosts.hosts.size(), 1);
        const QString& comment = hosts.hosts[0].comment;
        EXPECT_EQ(comment.size(), test.expected_units);
        // The size alone would also pass for a wrong text. Comparing with the prefix of the
        // expected length shows that the kept part is unaltered.
        EXPECT_EQ(comment, QString::fromStdString(test.comment).left(test.expected_units));
        // Calling back() on an empty string is not allowed, and the last case yields one.
        if (!comment.isEmpty())
        {
            // A high surrogate in last place would be the first half of a pair that was cut in
            // two.
            EXPECT_FALSE(comment.back().isHighSurrogate());
        }
        EXPECT_EQ(hosts.hosts[0].display_name.size(), 3000);  // Names stay whole.

        // Groups and workspaces must be cut exactly like hosts, so the host's converted comment
        // serves as the expected value for both.
        proto::router::GroupList groups;
        groups.add_group()->set_comment(test.comment);
        EXPECT_EQ(session->applyGroupList(groups).groups[0].comment, comment);
        proto::router::WorkspaceList workspaces;
        workspaces.add_workspace()->set_comment(test.comment);
        EXPECT_EQ(session->applyWorkspaceList(workspaces, 0).workspaces[0].comment, comment);
    }
}

// Names are compared by case-folded code points, and names that fold alike stay in the order in
// which they were sent. The first two cases fix the second rule together: "Alpha", "alpha" and
// "alpha", "Alpha" both come back as sent, so a sort that settled ties by the raw text would fail
// one of them.
TEST(RouterValuesTest, GroupsAndWorkspacesSortByFoldedCodePointsStably)
{
    struct Case
    {
        std::vector<const char*> sent;
        std::vector<const char*> expected;
    };
    // Digits are compared as characters and not as numbers, so "Group 10" precedes "Group 2"
    // because '1' is below '2'. A name that is a prefix of another comes first, as "ab" does
    // before "Abc", which folds to "abc"; by the same rule the empty name leads its list.
    const Case cases[] = {
        {{"beta", "Alpha", "alpha"}, {"Alpha", "alpha", "beta"}},
        {{"alpha", "Alpha", "beta"}, {"alpha", "Alpha", "beta"}},
        {{"Group 2", "Group 10"}, {"Group 10", "Group 2"}},
        {{"Abc", "ab"}, {"ab", "Abc"}},
        {{"b", "", "a"}, {"", "a", "b"}},
        // By code point, not by locale: 'Z' (U+005A) folds to 'z' (U+007A) < 'Ä' folds to 'ä'.
        {{"\xC3\x84rger", "Zoo"}, {"Zoo", "\xC3\x84rger"}},
        // Simple folding: K (U+212A KELVIN SIGN) folds to 'k' and ties with "k".
        {{"k2", "\xE2\x84\xAA", "K"}, {"\xE2\x84\xAA", "K", "k2"}},
        // A supplementary letter sorts by its code point, above every BMP letter.
        {{"\xF0\x90\x90\x80", "\xEF\xBF\xBD"}, {"\xEF\xBF\xBD", "\xF0\x90\x90\x80"}},
    };

    auto session = makeSession();
    for (const Case& test : cases)
    {
        proto::router::GroupList groups;
        groups.set_error_code("ok");
        groups.set_workspace_id(7);
        proto::router::WorkspaceList workspaces;
        // Raised once per name, on the group, and reused for the workspace, so both carry the ids
        // 1, 2, 3 in the order sent.
        int entry = 0;
        for (const char* name : test.sent)
        {
            proto::router::Group* group = groups.add_group();
            group->set_name(name);
            group->set_entry_id(++entry);
            proto::router::Workspace* workspace = workspaces.add_workspace();
            workspace->set_name(name);
            workspace->set_entry_id(entry);
        }

        const RouterGroupList group_list = session->applyGroupList(groups);
        // A workspace id other than 0 marks the reply as covering one workspace, which keeps it
        // out of the cache but does not change the sorting.
        const RouterWorkspaceList workspace_list = session->applyWorkspaceList(workspaces, 4);
        std::vector<std::string> group_names;
        std::vector<std::string> workspace_names;
        for (const RouterGroup& group : group_list.groups)
        {
            group_names.push_back(group.name.toStdString());
            // The id was set on the list and not on the single groups, so the conversion has to
            // copy it down to each of them.
            EXPECT_EQ(group.workspace_id, 7);
        }
        for (const RouterWorkspace& workspace : workspace_list.workspaces)
            workspace_names.push_back(workspace.name.toStdString());
        // Converted to strings first, since comparing vectors of const char* would compare
        // addresses instead of text.
        const std::vector<std::string> expected(test.expected.begin(), test.expected.end());
        EXPECT_EQ(group_names, expected);
        EXPECT_EQ(workspace_names, expected);
    }
}

TEST(RouterValuesTest, ListsKeepTheRoutersOrderAndNeverANegativeTotal)
{
    auto session = makeSession();

    proto::router::HostList hosts;
    hosts.set_error_code("ok");
    hosts.set_workspace_id(3);
    hosts.set_group_id(4);
    // A count below zero makes no sense to a caller that pages through the list, so the conversion
    // raises it to 0. The two other reply types below are held to the same rule.
    hosts.set_total_count(-5);
    // The ids are neither ascending nor descending, and the names follow them as z30, z10, z20, so
    // a sort by id or by name would show up in the checks below.
    for (quint64 id : {30, 10, 20})
    {
        proto::router::Host* host = hosts.add_host();
        host->set_host_id(id);
        host->set_display_name("z" + std::to_string(id));
        // Just one host is online, which lets the test see that the flag travels with its own
        // host.
        host->set_online(id == 10);
    }
    const RouterHostList host_list = session->applyHostList(hosts, RouterCache::HostKey(), false);
    EXPECT_EQ(host_list.total_count, 0);
    EXPECT_EQ(host_list.workspace_id, 3);
    EXPECT_EQ(host_list.group_id, 4);
    ASSERT_EQ(host_list.hosts.size(), 3);
    EXPECT_EQ(host_list.hosts[0].host_id, 30u);
    EXPECT_EQ(host_list.hosts[1].host_id, 10u);
    EXPECT_TRUE(host_list.hosts[1].online);
    EXPECT_EQ(host_list.hosts[2].host_id, 20u);

    proto::router::HostSearchResult search;
    search.set_error_code("ok");
    search.set_total_count(-1);
    search.add_host()->set_host_id(9);
    search.add_host()->set_host_id(2);
    // This conversion is static, so it has no session and no cache to write to. The reply names no
    // workspace or group, and both ids come out as 0.
    const RouterHostList found = RouterSession::convertSearchResult(search);
    EXPECT_EQ(found.total_count, 0);
    EXPECT_EQ(found.workspace_id, 0);
    EXPECT_EQ(found.group_id, 0);
    ASSERT_EQ(found.hosts.size(), 2);
    EXPECT_EQ(found.hosts[0].host_id, 9u);

    proto::router::TempHostList temp;
    // A refused reply is still converted in full: the code is passed on, the total of -7 becomes 0
    // and both hosts are kept. Callers therefore have to look at error_code and not at whether the
    // list is empty.
    temp.set_error_code("access_denied");
    temp.set_total_count(-7);
    proto::router::TempHost* portable = temp.add_host();
    portable->set_temp_id(5);
    portable->set_portable(true);
    portable->set_computer_name("\xC3\xA9t\xC3\xA9");
    temp.add_host()->set_temp_id(1);
    const RouterTempHostList temp_list = RouterSession::convertTempHostList(temp);
    EXPECT_EQ(temp_list.error_code, QStringLiteral("access_denied"));
    EXPECT_EQ(temp_list.total_count, 0);
    ASSERT_EQ(temp_list.hosts.size(), 2);
    EXPECT_EQ(temp_list.hosts[0].temp_id, 5u);
    EXPECT_TRUE(temp_list.hosts[0].portable);
    EXPECT_EQ(temp_list.hosts[0].computer_name, QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
}

TEST(RouterValuesTest, ConversionsStoreOnlyWhatTheRequestAllows)
{
    auto session = makeSession();
    // One key serves both the store and the lookup, so the null result after the first call comes
    // from the flag and not from a key that fails to match.
    RouterCache::HostKey key;
    key.workspace_id = 3;
    key.count = 50;

    session->applyHostList(hostListOf({"a"}), key, false);  // MODE_ALL: never stored.
    EXPECT_EQ(session->cache().hostList(key), nullptr);
    // The same list and key as before with the flag turned on, which is the one difference that
    // makes the page appear in the cache.
    session->applyHostList(hostListOf({"a"}), key, true);
    EXPECT_NE(session->cache().hostList(key), nullptr);

    // The reply for a single workspace goes first, while the cache is still empty. After the full
    // list hasWorkspaces() would already be true and the check would prove nothing.
    proto::router::WorkspaceList workspaces;
    workspaces.set_error_code("ok");
    workspaces.add_workspace()->set_name("one");
    session->applyWorkspaceList(workspaces, 4);  // One workspace only.
    EXPECT_FALSE(session->cache().hasWorkspaces());
    session->applyWorkspaceList(workspaces, 0);
    EXPECT_TRUE(session->cache().hasWorkspaces());

    proto::router::GroupList groups;
    // A successful group list is stored under the workspace id it carries, here 2. The error code
    // is what keeps this one out, so that a failure is not served later as an empty workspace.
    groups.set_error_code("lost_connection");
    groups.set_workspace_id(2);
    session->applyGroupList(groups);
    EXPECT_EQ(session->cache().groupList(2), nullptr);
}

TEST(RouterValuesTest, GroupsAndWorkspacesAreWrittenBackAsTheRouterExpects)
{
    // An entry_id left at its default stands for a group that is yet to be created. The name is
    // trimmed at both ends on its way out, while the comment keeps its spaces, as " note " shows.
    RouterGroup group;
    group.parent_id = 0;
    group.workspace_id = 9;
    group.name = QStringLiteral("  Sales  ");
    group.comment = QStringLiteral(" note ");
    proto::router::Group message;
    RouterSession::serializeGroup(group, &message);
    // Parsed again through the schema, as the router would, to see the fields on the wire.
    proto::router::Group wire;
    ASSERT_TRUE(wire.ParseFromString(message.SerializeAsString()));
    EXPECT_EQ(wire.entry_id(), 0);
    EXPECT_EQ(wire.parent_id(), 0);
    EXPECT_EQ(wire.revision(), 0);
    EXPECT_EQ(wire.name(), "Sales");
    EXPECT_EQ(wire.comment(), " note ");

    group.entry_id = 4;
    group.revision = 11;
    group.name = QString::fromUtf8("\xE2\x80\x83Gr\xC3\xBCn\xE3\x80\x80");  // Unicode spaces.
    // The message from the first call is filled again, so each field must be overwritten. A
    // leftover "Sales" or a revision of 0 would fail the checks that follow.
    RouterSession::serializeGroup(group, &message);
    EXPECT_EQ(message.entry_id(), 4);
    EXPECT_EQ(message.revision(), 11);
    EXPECT_EQ(message.name(), "Gr\xC3\xBCn");

    RouterWorkspace workspace;
    workspace.name = QStringLiteral(" Main ");
    // These ids are out of order, so a serializer that sorted them would fail the comparison
    // below.
    workspace.user_ids = {5, 3, 9};
    proto::router::Workspace workspace_message;
    RouterSession::serializeWorkspace(workspace, &workspace_message);
    EXPECT_EQ(workspace_message.name(), "Main");
    EXPECT_EQ(std::vector<int64_t>(workspace_message.user_id().begin(),
                                   workspace_message.user_id().end()),
              (std::vector<int64_t>{5, 3, 9}));
    EXPECT_EQ(workspace_message.entry_id(), 0);
}

// --- Reply routing --------------------------------------------------------------------------

// A session with requests sent through its own request path; the worker is missing, so nothing
// leaves and every answer is played by the test.
class RouterRoutingTest : public testing::Test
{
protected:
    template <class Reply, class Request>
    qint64 ask(Request* request, std::vector<std::string>* log)
    {
        // The reply type given to sendRequest decides which answers fit the request, so the
        // envelope can be the client one even for requests whose replies arrive on the admin or
        // manager channel.
        proto::router::ClientToRouter envelope;
        session_->sendRequest<Reply>(2, envelope, request,
                                     RouterCallback<Reply>{&owner_, [log](const Reply& reply)
                                                           {
                                                               log->push_back(reply.error_code());
                                                           }});
        // sendRequest writes the number it assigned into the request, which is how the caller
        // learns the id to put into its played reply. The callback holds a plain pointer to log,
        // so a test that leaves a request pending must end the session while its log is still
        // alive.
        return request->request_id();
    }

    // Declared before session_ and therefore destroyed after it, so the callbacks that the ending
    // session still answers find their owner alive.
    QObject owner_;
    std::unique_ptr<RouterSession> session_ = makeSession();
};

TEST_F(RouterRoutingTest, EachEnvelopeHandlesItsFirstFieldInItsOwnOrder)
{
    std::vector<std::string> log;
    proto::router::HostRequest host_request;
    const qint64 host_id = ask<proto::router::HostResult>(&host_request, &log);
    proto::router::UserListRequest users_request;
    const qint64 users_id = ask<proto::router::UserList>(&users_request, &log);
    EXPECT_EQ(host_id, 1);
    EXPECT_EQ(users_id, 2);

    // user_list (field 6) comes before host_result (field 3) in the admin order.
    RouterToAdmin admin;
    admin.mutable_host_result()->set_request_id(host_id);
    admin.mutable_host_result()->set_error_code("ok");
    admin.mutable_user_list()->set_request_id(users_id);
    admin.mutable_user_list()->set_error_code("user list");
    // One envelope yields one answer here. The user list wins although the host result was filled
    // in first and has the lower field number, and the "ok" set for the host never reaches the
    // log.
    session_->onMessageReceived(admin);
    EXPECT_EQ(log, (std::vector<std::string>{"user list"}));

    // The host result is still pending and is answered on the manager channel as well.
    RouterToManager manager;
    // Pending requests are found by id, whichever envelope the reply arrives in. Had the admin
    // envelope used up this request, there would be no callback left to run now.
    manager.mutable_host_result()->set_request_id(host_id);
    manager.mutable_host_result()->set_error_code("host result");
    session_->onMessageReceived(manager);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(log, (std::vector<std::string>{"user list", "host result"}));

    // Client order: connection offer before host status.
    proto::router::CheckHostStatus status_request;
    const qint64 status_id = ask<proto::router::HostStatus>(&status_request, &log);
    proto::router::ConnectionRequest offer_request;
    const qint64 offer_id = ask<proto::router::ConnectionOffer>(&offer_request, &log);
    RouterToClient client;
    client.mutable_host_status()->set_request_id(status_id);
    client.mutable_host_status()->set_error_code("status");
    client.mutable_connection_offer()->set_request_id(offer_id);
    client.mutable_connection_offer()->set_error_code("offer");
    session_->onMessageReceived(client);
    EXPECT_EQ(log.back(), "offer");
    // "user list", "host result" and "offer" are the three so far. The status that shared the last
    // envelope was passed over and not queued for later.
    EXPECT_EQ(log.size(), 3u);

    // The status request is still pending, and ends with the session.
    session_.reset();
    EXPECT_EQ(log.back(), "lost_connection");
    EXPECT_EQ(log.size(), 4u);
}

// Envelopes that hold nothing the session acts on must neither crash nor vanish silently; the log
// names the kind of envelope that came in.
TEST_F(RouterRoutingTest, EmptyOrSignInEnvelopesOnlyWarn)
{
    struct Case
    {
        std::function<void()> deliver;
        const char* warning;
    };
    const Case cases[] = {
        {[&]() { session_->onMessageReceived(RouterToAdmin()); }, "Unhandled admin message"},
        {[&]() { session_->onMessageReceived(RouterToManager()); }, "Unhandled manager message"},
        {[&]() { session_->onMessageReceived(RouterToClient()); }, "Unhandled client message"},
        {[&]()
         {
             RouterToClient login;
             // Login results and challenges are acted on by the controller before a session
             // exists. One that still reaches the session is treated like an empty envelope.
             login.mutable_login_result()->set_user_id(5);
             session_->onMessageReceived(login);
         },
         "Unhandled client message"},
        {[&]()
         {
             RouterToClient challenge;
             challenge.mutable_two_factor_challenge()->set_code_rejected(true);
             session_->onMessageReceived(challenge);
         },
         "Unhandled client message"},
    };
    for (const Case& test : cases)
    {
        // The delivery runs inside capturedLog, so the text holds what was logged during this one
        // case and earlier warnings cannot satisfy the check.
        const QString log = router_test::capturedLog(test.deliver);
        EXPECT_TRUE(log.contains(QLatin1String(test.warning))) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("WARNING"))) << log.toStdString();
    }
}

TEST_F(RouterRoutingTest, TheCacheDropsBeforeTheCallbackRuns)
{
    // Fill the cache with a page, and watch it from inside the result's callback.
    RouterCache::HostKey key;
    // The count stays at its default, and the same key object is used for the store and for the
    // lookups, so both refer to the same page.
    key.workspace_id = 3;
    session_->applyHostList(hostListOf({"x"}), key, true);
    proto::router::GroupList groups;
    groups.set_error_code("ok");
    session_->applyGroupList(groups);

    struct Case
    {
        const char* error_code;
        bool hosts_kept;
    };
    // The refused change has to come first, since it leaves the page in place for the second
    // round. The accepted one drops it, and in the opposite order the refused case would find
    // nothing to keep.
    for (const Case& test : {Case{"access_denied", true}, Case{"ok", false}})
    {
        bool page_seen = false;
        // Needed beside page_seen, which is false both when the page was dropped and when the
        // callback never ran.
        bool called = false;
        proto::router::HostRequest request;
        proto::router::ManagerToRouter envelope;
        session_->sendRequest<proto::router::HostResult>(
            3, envelope, &request,
            RouterCallback<proto::router::HostResult>{&owner_, [&](const proto::router::HostResult&)
                                                      {
                                                          called = true;
                                                          // Looking from inside the callback is what shows the
                                                          // order. An asker that lists the hosts again right
                                                          // here must not be handed the page from before its
                                                          // own change.
                                                          page_seen = session_->cache().hostList(
                                                                          key) != nullptr;
                                                      }});

        RouterToManager reply;
        reply.mutable_host_result()->set_request_id(request.request_id());
        reply.mutable_host_result()->set_command_name("modify");
        reply.mutable_host_result()->set_error_code(test.error_code);
        session_->onMessageReceived(reply);
        EXPECT_TRUE(called);
        EXPECT_EQ(page_seen, test.hosts_kept) << test.error_code;
        // A changed host does not alter the groups, so the group list survives the accepted result
        // as well as the refused one. It was stored without a workspace id and is therefore found
        // under 0.
        EXPECT_NE(session_->cache().groupList(0), nullptr);
    }

    // A result for an asker that is gone still tells the cache.
    session_->applyHostList(hostListOf({"x"}), key, true);
    // No request has the id 99, so there is no callback to run, but the change did happen on the
    // router. A deleted workspace costs more than a modified host: the host page and the group
    // list are both dropped.
    RouterToAdmin orphan;
    orphan.mutable_workspace_result()->set_request_id(99);
    orphan.mutable_workspace_result()->set_command_name("delete");
    orphan.mutable_workspace_result()->set_error_code("ok");
    session_->onMessageReceived(orphan);
    EXPECT_EQ(session_->cache().hostList(key), nullptr);
    EXPECT_EQ(session_->cache().groupList(0), nullptr);
}

TEST_F(RouterRoutingTest, ANotificationBesideAReplyIsHandledAndTheReplyStillDispatched)
{
    RouterCache::HostKey key;
    key.workspace_id = 3;
    key.count = 50;
    session_->applyHostList(hostListOf({"old"}), key, true);

    std::vector<RouterHostList> lists;
    bool dropped_before_callback = false;
    proto::router::HostListRequest request;
    request.set_mode(proto::router::HostListRequest::MODE_FILTERED);
    request.set_workspace_id(3);
    request.set_count(50);
    proto::router::ClientToRouter envelope;
    // The converter below is held by the session and run by it, so a plain pointer back to the
    // session is enough.
    RouterSession* session = session_.get();
    // The reply type and the callback's type differ here. The converter passed last turns the
    // protobuf list into the RouterHostList that the callback receives.
    session_->sendRequest<proto::router::HostList>(
        2, envelope, &request,
        RouterCallback<RouterHostList>{&owner_,
                                       [&](const RouterHostList& list)
                                       {
                                           lists.push_back(list);
                                           dropped_before_callback = true;
                                       }},
        [session, key](const proto::router::HostList& list)
        { return session->applyHostList(list, key, false); });

    RouterToClient message;
    message.mutable_notification()->set_hosts_dirty(true);
    *message.mutable_host_list() = hostListOf({"fresh"});
    // Has to follow the assignment, which replaces the whole list and would wipe an id that was
    // set before it.
    message.mutable_host_list()->set_request_id(request.request_id());

    const QString log = router_test::capturedLog([&]() { session_->onMessageReceived(message); });
    EXPECT_FALSE(log.contains(QStringLiteral("Unhandled"))) << log.toStdString();
    // The converter passes false and stores nothing, so the "old" page can be missing for one
    // reason: the hosts_dirty notification dropped it.
    EXPECT_EQ(session_->cache().hostList(key), nullptr);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_TRUE(dropped_before_callback);
    EXPECT_EQ(lists[0].hosts[0].comment, QStringLiteral("fresh"));

    // A notification alone is handled without a warning.
    RouterToClient alone;
    alone.mutable_notification()->set_users_dirty(true);
    EXPECT_FALSE(router_test::capturedLog([&]() { session_->onMessageReceived(alone); })
                     .contains(QStringLiteral("Unhandled")));
}

// --- Lifetime -------------------------------------------------------------------------------

TEST(RouterSessionTest, EndingTheSessionAnswersLiveAskersOnceWithLostConnection)
{
    // Runs the same three requests twice. Left alone, the destruction of the session answers them
    // with "lost_connection"; after dropPendingRequests() no callback runs at all.
    for (bool dropped : {false, true})
    {
        auto session = makeSession();
        QObject owner;
        // Plays an asker that goes away while its request is pending. It is destroyed before the
        // session ends, and its callback must then stay silent.
        auto gone = std::make_unique<QObject>();
        std::vector<std::string> answers;
        RouterHostList pending_list;

        proto::router::ClientToRouter envelope;
        proto::router::CheckHostStatus status;
        session->sendRequest<proto::router::HostStatus>(
            2, envelope, &status,
            RouterCallback<proto::router::HostStatus>{&owner,
                                                      [&](const proto::router::HostStatus& reply)
                                                      {
                                                          answers.push_back(reply.error_code());
                                                      }});
        proto::router::CheckHostStatus orphan;
        session->sendRequest<proto::router::HostStatus>(
            2, envelope, &orphan,
            RouterCallback<proto::router::HostStatus>{
                gone.get(), [&](const proto::router::HostStatus& reply)
                {
                    // The prefix would give this callback away in the answers if it ran in spite
                    // of its destroyed owner.
                    answers.push_back("gone " + reply.error_code());
                }});
        proto::router::HostListRequest hosts;
        RouterSession* raw = session.get();
        session->sendRequest<proto::router::HostList>(
            2, envelope, &hosts,
            RouterCallback<RouterHostList>{&owner,
                                           [&](const RouterHostList& list)
                                           {
                                               pending_list = list;
                                           }},
            [raw](const proto::router::HostList& list)
            { return raw->applyHostList(list, RouterCache::HostKey(), true); });
        // One counter numbers requests of all kinds, so after two status requests the host list
        // gets 3.
        EXPECT_EQ(hosts.request_id(), 3);
        gone.reset();

        if (dropped)
            session->dropPendingRequests();
        // The session is declared before the variables its callbacks write to, so at the end of
        // the scope it would be destroyed after them. Ending it here runs the callbacks while
        // answers and pending_list still exist.
        session.reset();

        if (dropped)
        {
            EXPECT_TRUE(answers.empty());
            // Any answer, even a failed one, would have brought an error code with it, so the
            // empty code shows that the list's callback did not run.
            EXPECT_TRUE(pending_list.error_code.isEmpty());
        }
        else
        {
            // An exact comparison covers two rules at once: the live asker heard once, and the one
            // that was gone did not hear at all.
            EXPECT_EQ(answers, (std::vector<std::string>{"lost_connection"}));
            EXPECT_EQ(pending_list.error_code, QStringLiteral("lost_connection"));
            EXPECT_TRUE(pending_list.hosts.isEmpty());
        }
    }
}

// The session's own timer answers a request whose asker set a deadline, once it passes; the
// group list so answered is not cached, and a request without a deadline goes on waiting.
TEST(RouterSessionTest, ARequestPastItsDeadlineIsAnsweredTimeoutAndLeavesTheTable)
{
    auto session = makeSession();
    QObject owner;
    std::vector<std::string> answers;
    std::vector<RouterGroupList> lists;

    // Built without a deadline, so this request has no time limit and is still pending when the
    // other one expires.
    RouterCallback<proto::router::HostStatus> waiting{&owner,
                                                      [&](const proto::router::HostStatus& reply)
                                                      {
                                                          answers.push_back(reply.error_code());
                                                      }};
    session->checkHostStatus(100, waiting);
    // QDeadlineTimer starts counting when it is constructed, so the 50 ms run from here and not
    // from the moment the request is sent.
    RouterCallback<RouterGroupList> bounded{
        &owner, [&](const RouterGroupList& list) { lists.push_back(list); },
        QDeadlineTimer(std::chrono::milliseconds(50))};
    session->listGroups(RouterSession::CachePolicy::RELOAD, 5, bounded);
    EXPECT_EQ(session->pendingRequestCount(), 2);

    // Waiting this way keeps the event loop turning, which the session's timer needs in order to
    // fire. The 10 seconds are an upper limit; the wait ends as soon as the list arrives.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !lists.empty(); }, 10000));
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].error_code, QString::fromLatin1(kRouterErrorTimeout));
    EXPECT_EQ(session->cache().groupList(5), nullptr);
    EXPECT_TRUE(answers.empty());
    // Down from 2: the expired request has left the table, which is why the late reply below finds
    // no callback.
    EXPECT_EQ(session->pendingRequestCount(), 1);

    // The router's answer to the group list comes too late: nobody hears of it.
    RouterToClient late;
    // The group list was the second request of this session, after the host status, so its id is
    // 2.
    late.mutable_group_list()->set_request_id(2);
    late.mutable_group_list()->set_error_code("ok");
    late.mutable_group_list()->set_workspace_id(5);
    session->onMessageReceived(late);
    EXPECT_EQ(lists.size(), 1u);

    // Ended by hand while answers is still alive, since the waiting callback writes to it during
    // the destruction.
    session.reset();
    EXPECT_EQ(answers, (std::vector<std::string>{"lost_connection"}));
}

// Adds nothing to its base. It gives the credentials test a suite of its own on top of the
// database that the address book fixture provides.
class RouterCredentialsTest : public AddressBookTest
{
};

TEST_F(RouterCredentialsTest, StoredCredentialsReachTheRecordAndTheAddressBook)
{
    // The session is never handed this controller, yet its warning comes out as the controller's
    // sig_event, so one has to exist before the failing write.
    RouterController controller;
    QSignalSpy events(&controller, &RouterController::sig_event);
    auto session = makeSession();
    ASSERT_TRUE(RouterStore(db()).save(*session->config()));

    EXPECT_TRUE(session->storeCredentials(QStringLiteral("second"),
                                          SecureString(QStringLiteral("new secret"))));
    RouterConfig stored;
    ASSERT_EQ(RouterStore(db()).find(&stored), Database::FindResult::FOUND);
    EXPECT_EQ(stored.username, QStringLiteral("second"));
    EXPECT_EQ(events.count(), 0);

    // The two triggers abort updates and inserts on the settings table, so the save fails
    // whichever statement it uses. They are temporary and belong to this database connection, and
    // the first, successful save had to happen before them.
    ASSERT_TRUE(
        exec(QStringLiteral("CREATE TEMP TRIGGER fail_router BEFORE UPDATE ON settings "
                            "BEGIN SELECT RAISE(ABORT, 'injected'); END")));
    ASSERT_TRUE(
        exec(QStringLiteral("CREATE TEMP TRIGGER fail_router_insert BEFORE INSERT ON settings "
                            "BEGIN SELECT RAISE(ABORT, 'injected'); END")));
    EXPECT_FALSE(session->storeCredentials(QStringLiteral("third"),
                                           SecureString(QStringLiteral("third secret"))));
    ASSERT_EQ(events.count(), 1);
    const RouterEvent event = events.at(0).at(0).value<RouterEvent>();
    EXPECT_EQ(event.severity, RouterEvent::WARNING);
    EXPECT_EQ(event.text,
              QStringLiteral("The router accepted the new password, but the record was not "
                             "updated."));
    // The session takes over the new credentials even though the write failed. The router has
    // already accepted them, so going on with the old ones would make the next sign-in fail.
    EXPECT_EQ(session->config()->username, QStringLiteral("third"));
    EXPECT_EQ(session->config()->password, SecureString(QStringLiteral("third secret")));
}

}  // namespace
