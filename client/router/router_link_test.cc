/*
 * Runs a real RouterWorker against a FakeRouter on the loopback address and follows RouterSession
 * requests from the call to the callback, through paging, caching, edits, notifications and
 * spoiled replies. A request goes from the session to the worker and on to the router; the reply
 * returns as a worker signal, which route() parses by channel and hands to the session on the test
 * thread. The fixture signs the worker in first, then each test creates its session with
 * newSession(). Replies reach the test thread through its event loop, so the tests wait with
 * test::waitFor before they check anything a reply brings.
 */
#include "client/router/router_session.h"
#include "client/router/router_worker.h"

#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "messages/router_constants.h"
#include "tests/peers/fake_router.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace
{

// The one account, given both to the fake router and to the stored client config. The two have to
// match, or SetUp() fails waiting for the sign-in.
const QString kUser = QStringLiteral("manager");
const QString kPassword = QStringLiteral("router pass");

// Builds a directory host in workspace 1 at revision 1; the edit test counts on that start when it
// expects revision 2 after one change. With the group left out it is 0, which keeps host 300 off
// the pages asked for group 1.
proto::router::Host host(uint64_t id, const char* name, bool online, int64_t group = 0)
{
    proto::router::Host host;
    host.set_host_id(id);
    host.set_workspace_id(1);
    host.set_group_id(group);
    host.set_display_name(name);
    host.set_online(online);
    host.set_revision(1);
    return host;
}

// The account and directory that every test here runs against. Expected ids, names, counts and
// list positions in the tests are tied to this data, so a row added or moved here changes their
// results.
FakeRouter::Options routerOptions()
{
    FakeRouter::Options options;
    options.accounts.push_back({kUser, kPassword, QStringLiteral("8192"), 16, {}});
    FakeRouter::Directory& directory = options.directory;
    for (const auto& [id, name] : {std::pair<int64_t, const char*>{1, "Main"}, {2, "lab"}})
    {
        proto::router::Workspace workspace;
        workspace.set_entry_id(id);
        workspace.set_name(name);
        directory.workspaces.push_back(workspace);
    }
    // The stored order differs from the one the group test expects back: Alpha, alpha, beta. All
    // three go to workspace 1, while workspace 2 gets no entry in the group table.
    for (const char* name : {"beta", "Alpha", "alpha"})
    {
        proto::router::Group group;
        // Ids follow the insertion order: the list is empty for beta, so it gets 0 + 1 = 1, and
        // the other two get 2 and 3. Beta is therefore the group that hosts 100 and 200 belong to
        // and the one the edit test renames.
        group.set_entry_id(static_cast<int64_t>(directory.groups[1].size() + 1));
        group.set_name(name);
        group.set_revision(1);
        directory.groups[1].push_back(group);
    }
    // Positions matter as well as ids: the notification test edits hosts[1], which is host 200.
    // One host of group 1 is online and the other offline, which gives the connection offers their
    // two different answers.
    directory.hosts = {host(100, "web", true, 1), host(200, "db", false, 1),
                       host(300, "mail", true)};
    // Two addresses share the prefix 10.0.0 and the third does not, so a filter on that prefix has
    // to return hosts 100 and 200 and leave out 300.
    directory.hosts[0].set_address("10.0.0.1");
    directory.hosts[1].set_address("10.0.0.2");
    directory.hosts[2].set_address("192.168.1.3");
    proto::router::TempHost waiting;
    // The first temporary host has no portable flag and the second has it. A list asked for
    // without the flag is expected to bring 7001 alone.
    waiting.set_temp_id(7001);
    proto::router::TempHost portable;
    portable.set_temp_id(7002);
    portable.set_portable(true);
    directory.temp_hosts = {waiting, portable};
    return options;
}

// The signed-in link as the router controller will run it: a router worker on its thread, a
// session on the test thread, and the controller's routing of received messages by channel.
class RouterLinkIntegrationTest : public AddressBookTest
{
protected:
    // Brings the link up to the signed-in state and returns only then, so a test can send at once.
    // The router comes first because the config needs its port, and the config is saved before the
    // worker starts because the fixture hands the worker no address or credentials itself.
    void SetUp() override
    {
        AddressBookTest::SetUp();
        router_ = std::make_unique<FakeRouter>(routerOptions());
        // Half of the 300 ms that settle() waits, so a reply held back by this delay still falls
        // inside that wait.
        router_->setLateDelay(150ms);

        RouterConfig config;
        config.address = QStringLiteral("127.0.0.1:%1").arg(router_->port());
        config.username = kUser;
        config.password = SecureString(kPassword);
        config.session_type = proto::router::SESSION_TYPE_MANAGER;
        ASSERT_TRUE(RouterStore(db()).save(config));
        // The sessions share this copy, which holds the same values as the saved row.
        config_ = SharedPointer<RouterConfig>(new RouterConfig(config));

        manager_ = std::make_unique<WorkerManager>();
        auto worker = std::make_unique<RouterWorker>(0ms);
        // The raw pointer is taken before the unique_ptr is moved into the manager below; after
        // that move it is the fixture's only way to reach the worker. It dangles once manager_ is
        // reset.
        worker_ = worker.get();
        // All three signals are connected before the manager starts, so none can be missed. With
        // receiver_ as the context object the lambdas run on the test thread, which is why
        // authenticated_, errors_ and unparsable_ are plain variables without a lock.
        QObject::connect(worker_, &RouterWorker::sig_authenticated, &receiver_,
                         [this](const QVersionNumber&) { authenticated_ = true; });
        QObject::connect(worker_, &RouterWorker::sig_errorOccurred, &receiver_,
                         [this](TcpChannel::ErrorCode) { ++errors_; });
        QObject::connect(worker_, &RouterWorker::sig_sessionMessageReceived, &receiver_,
                         [this](quint8 channel, const QByteArray& bytes)
                         { route(channel, bytes); });
        manager_->add(std::move(worker));
        manager_->start();
        // The connect call is posted to the worker instead of being made from here, since the
        // worker runs on a thread of its own. The lambda copies the pointer and does not depend on
        // the fixture.
        worker_->post([worker = worker_]() { worker->onConnect(); });
        ASSERT_TRUE(test::waitFor([this]() { return authenticated_; }));
    }

    void TearDown() override
    {
        // The session goes first because it uses the worker, which the manager owns, and the
        // router goes last so that the worker has its peer until it is gone. Ending the session
        // answers its pending requests, and by now the locals of the test body no longer exist. A
        // test that leaves a request pending with a callback into its locals has to reset session_
        // itself.
        session_.reset();
        manager_.reset();
        router_.reset();
        AddressBookTest::TearDown();
    }

    // Stands in for the controller's routing: the channel decides which envelope type the bytes
    // are parsed as. Messages that arrive while there is no session are dropped, and so are those
    // on channels other than the client and manager ones.
    void route(quint8 channel, const QByteArray& bytes)
    {
        if (!session_)
            return;
        // Bytes that do not parse are counted and go no further, so the session sees whole
        // messages only. The misbehaviour test reads the counter to tell that garbage really
        // arrived.
        const auto parse = [&](google::protobuf::MessageLite* message)
        {
            if (message->ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())))
                return true;
            ++unparsable_;
            return false;
        };
        if (channel == proto::router::CHANNEL_ID_CLIENT)
        {
            proto::router::RouterToClient message;
            if (parse(&message))
                session_->onMessageReceived(message);
        }
        else if (channel == proto::router::CHANNEL_ID_MANAGER)
        {
            proto::router::RouterToManager message;
            if (parse(&message))
                session_->onMessageReceived(message);
        }
    }

    // Puts a new session on the worker that is already signed in, so no second sign-in is needed.
    // The cache and the pending requests belong to the session and start empty, and the tests
    // expect its first request to carry id 1.
    void newSession()
    {
        session_ = std::make_unique<RouterSession>(config_, 1, QVersionNumber(3, 6), worker_);
    }

    // Collects every answer instead of keeping the last one, so a callback that ran twice would
    // show as a second element. The vector has to outlive the request, because ending the session
    // may still append lost_connection to it.
    void checkStatus(uint64_t host_id, std::vector<std::string>* answers)
    {
        proto::router::ClientToRouter envelope;
        // The request points into the envelope, and sendRequest() is given both: it writes the
        // request id into the member and sends the envelope around it. No id is set here for that
        // reason.
        proto::router::CheckHostStatus* request = envelope.mutable_check_host_status();
        request->set_host_id(host_id);
        session_->sendRequest<proto::router::HostStatus>(
            proto::router::CHANNEL_ID_CLIENT, envelope, request,
            RouterCallback<proto::router::HostStatus>{
                &receiver_, [answers](const proto::router::HostStatus& status)
                {
                    answers->push_back(status.error_code());
                }});
    }

    // Sends the request by hand instead of through the session's own listGroups(), so it goes to
    // the router even when the cache holds the list. The last argument turns the raw reply into a
    // RouterGroupList, and applyGroupList() also stores it in the cache.
    void listGroups(int64_t workspace_id, std::vector<RouterGroupList>* lists)
    {
        proto::router::ClientToRouter envelope;
        proto::router::GroupListRequest* request = envelope.mutable_group_list_request();
        request->set_workspace_id(workspace_id);
        RouterSession* session = session_.get();
        session_->sendRequest<proto::router::GroupList>(
            proto::router::CHANNEL_ID_CLIENT, envelope, request,
            RouterCallback<RouterGroupList>{&receiver_,
                                            [lists](const RouterGroupList& list)
                                            {
                                                lists->push_back(list);
                                            }},
            [session](const proto::router::GroupList& list)
            { return session->applyGroupList(list); });
    }

    // Sends a host-list envelope member and waits for its converted answer.
    RouterHostList hosts(proto::router::HostListRequest query)
    {
        // Filled by the callback below through a reference to this frame, which is why the
        // function waits for the answer before it returns.
        std::optional<RouterHostList> answer;
        proto::router::ClientToRouter envelope;
        proto::router::HostListRequest* request = envelope.mutable_host_list_request();
        *request = std::move(query);
        // Read from the request inside the envelope, since query has been moved from by now. The
        // key is needed again when the reply comes, to file the page under what was asked.
        const RouterCache::HostKey key = RouterCache::HostKey::fromRequest(*request);
        // Only MODE_FILTERED pages are kept in the cache. A MODE_ALL answer is converted and
        // handed on, but not stored.
        const bool store = request->mode() == proto::router::HostListRequest::MODE_FILTERED;
        RouterSession* session = session_.get();
        session_->sendRequest<proto::router::HostList>(
            proto::router::CHANNEL_ID_CLIENT, envelope, request,
            RouterCallback<RouterHostList>{&receiver_,
                                           [&](const RouterHostList& list)
                                           {
                                               answer = list;
                                           }},
            [session, key, store](const proto::router::HostList& list)
            { return session->applyHostList(list, key, store); });
        EXPECT_TRUE(test::waitFor([&]() { return answer.has_value(); }));
        // A wait that timed out has already been recorded as a failure above; value() would throw
        // on the empty optional, so an empty list is returned instead.
        return answer.value_or(RouterHostList());
    }

    // Keeps the order of the list, so comparing the result with a vector of ids checks the sorting
    // as well as the content.
    static std::vector<quint64> idsOf(const RouterHostList& list)
    {
        std::vector<quint64> ids;
        for (const RouterHost& host : list.hosts) ids.push_back(host.host_id);
        return ids;
    }

    // The condition never becomes true, so this spends the full 300 ms with replies still being
    // handled. It gives an answer that should not come the time to show itself; the result of the
    // wait means nothing.
    static void settle()
    {
        test::waitFor([]() { return false; }, 300ms);
    }

    std::unique_ptr<FakeRouter> router_;
    SharedPointer<RouterConfig> config_;
    std::unique_ptr<WorkerManager> manager_;
    RouterWorker* worker_ = nullptr;  // Owned by manager_.
    // The context object for the worker's signals and for the callbacks in this fixture. It is
    // declared before session_ and so destroyed after it, which keeps it alive while a session
    // ends and answers its pending requests.
    QObject receiver_;
    bool authenticated_ = false;
    int errors_ = 0;
    // Counts messages that route() could not parse. The misbehaviour test sets it back to zero for
    // each case.
    int unparsable_ = 0;
    // Null until newSession() is called, and null again once a test has ended the session; route()
    // checks for that.
    std::unique_ptr<RouterSession> session_;
};

// Follows one request both ways: first what the callback and the cache got from the reply, then
// the bytes the router received.
TEST_F(RouterLinkIntegrationTest, ARequestReachesTheRouterAndItsReplyTheCallback)
{
    newSession();
    std::vector<RouterGroupList> lists;
    listGroups(1, &lists);
    ASSERT_TRUE(test::waitFor([&]() { return !lists.empty(); }));

    const RouterGroupList& list = lists.front();
    EXPECT_EQ(list.error_code, QStringLiteral("ok"));
    ASSERT_EQ(list.groups.size(), 3);
    EXPECT_EQ(list.groups[0].name, QStringLiteral("Alpha"));
    EXPECT_EQ(list.groups[1].name, QStringLiteral("alpha"));
    EXPECT_EQ(list.groups[2].name, QStringLiteral("beta"));
    EXPECT_EQ(list.groups[2].workspace_id, 1);
    // The entry comes from applyGroupList(), which ran as the converter of this request. A null
    // here would mean the reply was converted but not stored.
    EXPECT_NE(session_->cache().groupList(1), nullptr);

    // What went out is one ClientToRouter with request id 1.
    const std::vector<FakeRouter::Received> received = router_->received();
    // One entry although the worker has already signed in: received() leaves the sign-in traffic
    // out, so tests can index it from their own first request.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].channel_id, proto::router::CHANNEL_ID_CLIENT);
    proto::router::ClientToRouter sent;
    ASSERT_TRUE(sent.ParseFromArray(received[0].payload.constData(),
                                    static_cast<int>(received[0].payload.size())));
    EXPECT_EQ(sent.group_list_request().request_id(), 1);
    EXPECT_EQ(sent.group_list_request().workspace_id(), 1);
}

// Checks that paging, filtering and sorting requested by the client are carried out on the
// router's side and that the answers arrive converted. The later parts cover the name search,
// temporary hosts and connection offers on the same session.
TEST_F(RouterLinkIntegrationTest, TheDirectoryIsPagedFilteredAndSortedByTheRouter)
{
    using Request = proto::router::HostListRequest;
    newSession();

    // Group 1 holds hosts 100 and 200. With a count of 1, offset 0 gives 100 and offset 1 gives
    // 200, while total_count stays 2 because it tells the size of the group and not of the page.
    Request group;
    group.set_mode(Request::MODE_FILTERED);
    group.set_workspace_id(1);
    group.set_group_id(1);
    group.set_count(1);
    RouterHostList page = hosts(group);
    EXPECT_EQ(idsOf(page), std::vector<quint64>{100});
    EXPECT_EQ(page.total_count, 2);
    group.set_offset(1);
    page = hosts(group);
    EXPECT_EQ(idsOf(page), std::vector<quint64>{200});
    EXPECT_NE(session_->cache().hostList(RouterCache::HostKey::fromRequest(group)), nullptr);

    // No workspace or group is set, so the address filter alone narrows the result: 10.0.0 matches
    // hosts 100 and 200. Sorted by name, db (200) comes before web (100), and the descending flag
    // turns the pair round.
    Request all;
    all.set_mode(Request::MODE_ALL);
    all.mutable_filter()->set_address("10.0.0");
    all.mutable_sort()->set_field(proto::router::HostSort::FIELD_NAME);
    page = hosts(all);
    EXPECT_EQ(idsOf(page), (std::vector<quint64>{200, 100}));  // "db" before "web".
    all.mutable_sort()->set_descending(true);
    EXPECT_EQ(idsOf(hosts(all)), (std::vector<quint64>{100, 200}));
    // The same request has just been answered twice, and still nothing is stored, because hosts()
    // asks for storing in MODE_FILTERED only.
    EXPECT_EQ(session_->cache().hostList(RouterCache::HostKey::fromRequest(all)), nullptr);

    // Search by part of a name, and the temporary hosts waiting for approval.
    std::optional<RouterHostList> found;
    std::optional<RouterTempHostList> waiting;
    proto::router::ClientToRouter search;
    // The query is in upper case and the name it finds, mail, is in lower case, so the match
    // covers part of a name and ignores case.
    search.mutable_host_search_request()->set_query("AI");
    session_->sendRequest<proto::router::HostSearchResult>(
        proto::router::CHANNEL_ID_CLIENT, search, search.mutable_host_search_request(),
        RouterCallback<RouterHostList>{&receiver_,
                                       [&](const RouterHostList& list)
                                       {
                                           found = list;
                                       }},
        &RouterSession::convertSearchResult);
    proto::router::ClientToRouter temp;
    session_->sendRequest<proto::router::TempHostList>(
        proto::router::CHANNEL_ID_CLIENT, temp, temp.mutable_temp_host_list_request(),
        RouterCallback<RouterTempHostList>{&receiver_,
                                           [&](const RouterTempHostList& list)
                                           {
                                               waiting = list;
                                           }},
        &RouterSession::convertTempHostList);
    // Both requests are under way at the same time, and the wait ends when both answers are in,
    // whichever comes first.
    ASSERT_TRUE(test::waitFor([&]() { return found && waiting; }));
    EXPECT_EQ(idsOf(*found), std::vector<quint64>{300});  // "mail".
    ASSERT_EQ(waiting->hosts.size(), 1);
    EXPECT_EQ(waiting->hosts[0].temp_id, 7001u);

    // Connection offers follow the host's state.
    std::vector<std::string> offers;
    // Host 100 is online, 200 is offline and 999 is not in the directory. The codes are compared
    // in the order of asking, so the replies have to come back in that order too.
    for (uint64_t host_id : {100, 200, 999})
    {
        proto::router::ClientToRouter envelope;
        envelope.mutable_connection_request()->set_host_id(host_id);
        session_->sendRequest<proto::router::ConnectionOffer>(
            proto::router::CHANNEL_ID_CLIENT, envelope, envelope.mutable_connection_request(),
            RouterCallback<proto::router::ConnectionOffer>{
                &receiver_, [&](const proto::router::ConnectionOffer& offer)
                {
                    offers.push_back(offer.error_code());
                }});
    }
    ASSERT_TRUE(test::waitFor([&]() { return offers.size() == 3; }));
    EXPECT_EQ(offers, (std::vector<std::string>{"ok", "host_offline", "not_found"}));
}

// Checks that a change made over another connection makes this session forget its cached page
// without having asked for anything. The page has to be in the cache first, or its absence later
// would prove nothing.
TEST_F(RouterLinkIntegrationTest, AnotherClientsEditReachesUsAsANotification)
{
    newSession();
    proto::router::HostListRequest group;
    group.set_mode(proto::router::HostListRequest::MODE_FILTERED);
    group.set_workspace_id(1);
    group.set_group_id(1);
    EXPECT_EQ(hosts(group).hosts.size(), 2);
    const RouterCache::HostKey key = RouterCache::HostKey::fromRequest(group);
    ASSERT_NE(session_->cache().hostList(key), nullptr);

    // A second client of the same account edits a host through its own worker.
    WorkerManager other_manager;
    auto other = std::make_unique<RouterWorker>(0ms);
    // As in SetUp(), the raw pointer is kept because the manager takes ownership below. This
    // worker's message signal is not connected, so the reply to its edit never reaches our
    // session.
    RouterWorker* other_worker = other.get();
    bool other_authenticated = false;
    QObject::connect(other_worker, &RouterWorker::sig_authenticated, &receiver_,
                     [&](const QVersionNumber&) { other_authenticated = true; });
    other_manager.add(std::move(other));
    other_manager.start();
    other_worker->post([other_worker]() { other_worker->onConnect(); });
    ASSERT_TRUE(test::waitFor([&]() { return other_authenticated; }));

    // Built without a session, so the request id has to be set by hand. The host is copied from
    // the router's directory with its current revision of 1, and only the display name differs.
    proto::router::ManagerToRouter edit;
    proto::router::HostRequest* request = edit.mutable_host_request();
    request->set_request_id(1);
    request->set_command_name(proto::router::kCommandHostModify);
    *request->mutable_host() = router_->directory().hosts[1];
    request->mutable_host()->set_display_name("database");
    const QByteArray bytes = QByteArray::fromStdString(edit.SerializeAsString());
    // Channel 3 carries ManagerToRouter messages. The bytes are copied into the lambda because it
    // runs later, on the other worker's thread.
    other_worker->post([other_worker, bytes]() { other_worker->onSendMessage(3, bytes); });

    // Our session has sent nothing since the page was cached, so only the router's notification
    // can empty the entry. The wait is needed because the edit and the notification travel over
    // two separate connections.
    ASSERT_TRUE(test::waitFor([&]() { return session_->cache().hostList(key) == nullptr; }));
    EXPECT_EQ(router_->directory().hosts[1].display_name(), "database");
    EXPECT_EQ(router_->directory().hosts[1].revision(), 2);
    // With the entry gone, the page is fetched again and shows the new name. Host 200 is the
    // second one in group 1, hence index 1.
    EXPECT_EQ(hosts(group).hosts[1].display_name, QStringLiteral("database"));
}

// Spoils the reply to one host-status request in eight ways, each time with a group-list request
// right behind it. Whatever happens to the first, the second has to be answered once and in full,
// over the same connection.
TEST_F(RouterLinkIntegrationTest, AMisbehavingReplyDisturbsNothingElse)
{
    using M = FakeRouter::Misbehaviour;
    struct Case
    {
        const char* name;
        M misbehaviour;
        // What the host-status request gets before the session ends, and at its end.
        std::vector<std::string> answered;
        // Answers that are due only when the session is destroyed; empty when the request was
        // already answered before that.
        std::vector<std::string> at_end;
        // Set for the case in which bytes arrive that route() cannot parse.
        bool garbage = false;
    };
    // A dropped reply and one with an unknown id both leave the request pending, so its answer is
    // lost_connection at session end. A reply with the wrong member gives lost_connection straight
    // away. In the duplicate case the second copy finds no pending request, and the callback has
    // run once.
    const Case cases[] = {
        {"late", M::LATE, {"ok"}, {}},
        {"reordered", M::REORDER, {"ok"}, {}},
        {"duplicate", M::DUPLICATE, {"ok"}, {}},
        {"dropped", M::DROP, {}, {"lost_connection"}},
        {"unknown id", M::UNKNOWN_ID, {}, {"lost_connection"}},
        {"wrong member", M::WRONG_MEMBER, {"lost_connection"}, {}},
        {"garbage first", M::GARBAGE, {"ok"}, {}, true},
        {"beside a notification", M::TWO_MEMBERS, {"ok"}, {}},
    };

    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        newSession();
        unparsable_ = 0;
        std::vector<std::string> status;
        std::vector<RouterGroupList> lists;

        // Applies to the next request only, so checkStatus() has to come directly after it and
        // before listGroups(). In the other order the group list would get the spoiled reply.
        router_->misbehave(test.misbehaviour);
        checkStatus(100, &status);
        listGroups(1, &lists);

        // Where no early answer is expected, as for a dropped reply, the status half holds from
        // the start and the group list alone ends the wait. The checks after the pause below show
        // that it stayed that way.
        ASSERT_TRUE(test::waitFor([&]() { return lists.size() == 1 && status == test.answered; }))
            << status.size();
        // Time for an answer too many, such as the second copy of a duplicated reply, to arrive
        // before the counts are checked.
        settle();
        EXPECT_EQ(status, test.answered);
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0].groups.size(), 3);
        EXPECT_EQ(unparsable_ > 0, test.garbage);

        // Ending the session answers what is still pending, inside this call. The dropped case
        // goes from no answers to one lost_connection, while the late case stays at its single ok.
        session_.reset();
        std::vector<std::string> expected = test.answered;
        expected.insert(expected.end(), test.at_end.begin(), test.at_end.end());
        EXPECT_EQ(status, expected);
        EXPECT_EQ(lists.size(), 1u);
    }
    // After all the cases the worker has reported no error and the router still has one
    // connection, so no spoiled reply broke the link.
    EXPECT_EQ(errors_, 0);
    EXPECT_EQ(router_->connectionCount(), 1);
}

// The router closes the connection instead of answering. The worker reports that as an error, but
// the request stays pending until its session is destroyed.
TEST_F(RouterLinkIntegrationTest, ClosingMidRequestEndsInLostConnectionAtSessionEnd)
{
    newSession();
    std::vector<std::string> status;
    router_->misbehave(FakeRouter::Misbehaviour::CLOSE);
    checkStatus(300, &status);
    ASSERT_TRUE(test::waitFor([&]() { return errors_ == 1; }));
    // The broken link alone does not answer the request: the session is still there and has not
    // been told.
    EXPECT_TRUE(status.empty());

    // The controller ends the session on the error; its asker hears of it then.
    session_.reset();
    EXPECT_EQ(status, std::vector<std::string>{"lost_connection"});
}

// Edits one group twice, first with a wrong revision and then with the right one, and checks what
// each result does to the cached list.
TEST_F(RouterLinkIntegrationTest, EditsCarryRevisionsAndDropTheCache)
{
    newSession();
    std::vector<RouterGroupList> lists;
    listGroups(1, &lists);
    ASSERT_TRUE(test::waitFor([&]() { return lists.size() == 1; }));
    ASSERT_NE(session_->cache().groupList(1), nullptr);

    // The cache is looked at inside the callback, so the pairs show its state at the moment the
    // caller hears of the result. After an edit that went through, the old list must already be
    // gone by then.
    std::vector<std::pair<std::string, bool>> results;  // Code, and whether the cache held.
    const auto modify = [&](int64_t revision)
    {
        proto::router::ManagerToRouter envelope;
        proto::router::GroupRequest* request = envelope.mutable_group_request();
        request->set_command_name(proto::router::kCommandGroupModify);
        request->set_workspace_id(1);
        RouterGroup group;
        group.entry_id = 1;
        group.revision = revision;
        // The spaces are removed by serializeGroup(), so the router ends up storing gamma.
        group.name = QStringLiteral("  gamma ");
        RouterSession::serializeGroup(group, request->mutable_group());
        session_->sendRequest<proto::router::GroupResult>(
            proto::router::CHANNEL_ID_MANAGER, envelope, request,
            RouterCallback<proto::router::GroupResult>{
                &receiver_, [&](const proto::router::GroupResult& result)
                {
                    results.emplace_back(result.error_code(),
                                         session_->cache().groupList(1) != nullptr);
                }});
    };

    // The router holds revision 1, so 7 is answered with conflict, and an edit that was refused
    // leaves the cached list in place.
    modify(7);  // Stale.
    ASSERT_TRUE(test::waitFor([&]() { return results.size() == 1; }));
    // Sent only after the first result is in, which fixes the order of the two results. Revision 1
    // matches the stored one, so the edit is taken and the group moves on to revision 2.
    modify(1);
    ASSERT_TRUE(test::waitFor([&]() { return results.size() == 2; }));
    EXPECT_EQ(results,
              (std::vector<std::pair<std::string, bool>>{{"conflict", true}, {"ok", false}}));

    // A copy taken after both results are in. Group 1, first in the list, was beta before the
    // edit.
    const FakeRouter::Directory directory = router_->directory();
    EXPECT_EQ(directory.groups.at(1)[0].name(), "gamma");
    EXPECT_EQ(directory.groups.at(1)[0].revision(), 2);
}

// Every request operation sends exactly one envelope member on its channel, numbered in turn.
TEST_F(RouterLinkIntegrationTest, EachOperationSendsItsOneEnvelopeMember)
{
    using namespace proto::router;
    newSession();
    RouterSession* session = session_.get();
    QObject* owner = &receiver_;
    // Makes a callback that does nothing with its answer, since this test looks only at what is
    // sent. The pointer argument exists to carry the type T and is never read.
    const auto ignore = [owner]<class T>(T*)
    {
        return RouterCallback<T>{owner, [](const T&) {
                                 }};
    };
// Shortens the call of the generic lambda, which has to be given a typed null pointer to deduce T.
// It is undefined again right after the table.
#define CB(Type) ignore(static_cast<Type*>(nullptr))

    // One operation of the session, the channel it has to use and a function that builds the exact
    // bytes expected for a given request id.
    struct Case
    {
        const char* name;
        std::function<void()> call;
        // In the table 2 goes with ClientToRouter, 3 with ManagerToRouter and 4 with
        // AdminToRouter.
        uint8_t channel;
        // The envelope expected, without request id (written in by the test).
        std::function<QByteArray(int64_t id)> expected;
    };

    // The inputs hold values that should change or vanish on the way out. The group name has
    // spaces to be trimmed, its comment has spaces to be kept, and an entry id of 0 has to be left
    // out of the message.
    RouterGroup group;
    group.entry_id = 0;
    group.parent_id = 4;
    group.revision = 2;
    group.name = QStringLiteral("  Lab ");
    group.comment = QStringLiteral(" as typed ");
    // The address is filled in but missing from the expected editHost message. The display name
    // keeps its spaces there, unlike the names of groups and workspaces.
    RouterHost host;
    host.revision = 5;
    host.host_id = 123;
    host.workspace_id = 2;
    host.group_id = 3;
    host.display_name = QStringLiteral(" web ");
    host.comment = QStringLiteral("c");
    host.address = QStringLiteral("never sent");
    RouterWorkspace workspace;
    workspace.entry_id = 6;
    workspace.revision = 1;
    workspace.name = QStringLiteral(" W ");
    // Given out of numerical order, and expected in the message in that same order.
    workspace.user_ids = {3, 1};
    HostListRequest hosts;
    hosts.set_mode(HostListRequest::MODE_FILTERED);
    hosts.set_offset(10);
    hosts.set_count(5);
    hosts.set_workspace_id(2);
    hosts.set_group_id(3);
    hosts.mutable_filter()->set_address("10.");
    hosts.mutable_sort()->set_field(HostSort::FIELD_NAME);
    // This request already has an id when it is passed in. The session has to write its own over
    // it, or the numbering of the table would break at this entry.
    AccessLogListRequest log;
    log.set_offset(1);
    log.set_count(2);
    log.set_max_entry_id(3);
    log.mutable_filter()->set_user_name("bob");
    log.set_request_id(999);  // Replaced.
    User user;
    user.set_name("alice");
    user.set_flags(3);

    // The envelope of the one member |mutable_member| of |Envelope|, filled by |fill| and
    // numbered with the request id.
    const auto member = []<class Envelope, class Request, class Fill>(
                            Request* (Envelope::*mutable_member)(), Fill fill)
    {
        // Everything is captured by value, because the returned function runs long after the
        // lambda that made it has ended.
        return [mutable_member, fill](int64_t id)
        {
            Envelope envelope;
            Request* request = (envelope.*mutable_member)();
            fill(request);
            // Has to come after fill: some entries assign a whole message, such as the access-log
            // one with id 999, and that would overwrite an id written earlier.
            request->set_request_id(id);
            return QByteArray::fromStdString(envelope.SerializeAsString());
        };
    };
    // For the operations that name a host by id only. Since the bytes are compared in full, any
    // other host field in the message would fail the case.
    const auto host_command = [member](const char* command)
    {
        return member(&AdminToRouter::mutable_host_request,
                      [command](auto* r)
                      {
                          r->set_command_name(command);
                          r->mutable_host()->set_host_id(123);
                      });
    };
    const auto user_command = [member](const char* command, const User& user)
    {
        return member(&AdminToRouter::mutable_user_request,
                      [command, user](auto* r)
                      {
                          r->set_command_name(command);
                          *r->mutable_user() = user;
                      });
    };
    // For deleting a user and resetting the one-time password: the expected message holds the id 8
    // and no other user field.
    User only_id;
    only_id.set_entry_id(8);
    const auto group_request = [member](const char* command, const Group& group)
    {
        return member(&ManagerToRouter::mutable_group_request,
                      [command, group](auto* r)
                      {
                          r->set_command_name(command);
                          // Fixed at 2, the workspace that the three group calls in the table pass
                          // in.
                          r->set_workspace_id(2);
                          *r->mutable_group() = group;
                      });
    };
    Group written;  // The group above: no id, trimmed name, comment as typed.
    written.set_revision(2);
    written.set_parent_id(4);
    written.set_name("Lab");
    written.set_comment(" as typed ");
    // Deleting sends only the entry id; name, parent and revision are not part of the message.
    Group deleted;
    deleted.set_entry_id(9);
    const auto workspace_request = [member](const char* command, const Workspace& workspace)
    {
        return member(&AdminToRouter::mutable_workspace_request,
                      [command, workspace](auto* r)
                      {
                          r->set_command_name(command);
                          *r->mutable_workspace() = workspace;
                      });
    };
    // The workspace above as it has to appear on the wire: the name W without its spaces, the
    // users still as 3 and 1. Adding and modifying share this message and differ only in the
    // command name.
    Workspace workspace_written;
    workspace_written.set_entry_id(6);
    workspace_written.set_revision(1);
    workspace_written.set_name("W");
    workspace_written.add_user_id(3);
    workspace_written.add_user_id(1);
    Workspace workspace_deleted;
    workspace_deleted.set_entry_id(6);

    // The position in this table fixes the expected request id: entry 0 has to carry id 1, entry 1
    // id 2 and so on. An operation that sent two messages, or none, would throw off the entries
    // behind it. The list calls use RELOAD so that each of them sends.
    const std::vector<Case> cases = {
        {"listWorkspaces",
         [&]() {
             session->listWorkspaces(RouterSession::CachePolicy::RELOAD, 5,
                                     CB(RouterWorkspaceList));
         },
         2,
         member(&ClientToRouter::mutable_workspace_list_request,
                [](auto* r) { r->set_workspace_id(5); })},
        {"listGroups",
         [&]() { session->listGroups(RouterSession::CachePolicy::RELOAD, 3, CB(RouterGroupList)); },
         2,
         member(&ClientToRouter::mutable_group_list_request,
                [](auto* r) { r->set_workspace_id(3); })},
        {"listHosts",
         [&]()
         { session->listHosts(RouterSession::CachePolicy::RELOAD, hosts, CB(RouterHostList)); },
         2, member(&ClientToRouter::mutable_host_list_request, [hosts](auto* r) { *r = hosts; })},
        {"searchHosts",
         [&]() { session->searchHosts(QStringLiteral("Ünï"), 4, 20, CB(RouterHostList)); }, 2,
         member(&ClientToRouter::mutable_host_search_request,
                [](auto* r)
                {
                    // The UTF-8 bytes of the query: c3 9c for Ü, then n, then c3 af for ï. They
                    // are written out so that the expectation does not depend on the conversion
                    // being tested.
                    r->set_query("\xc3\x9cn\xc3\xaf");
                    r->set_offset(4);
                    r->set_count(20);
                })},
        {"listTempHosts", [&]() { session->listTempHosts(true, 1, 2, CB(RouterTempHostList)); }, 2,
         member(&ClientToRouter::mutable_temp_host_list_request,
                [](auto* r)
                {
                    // The arguments 1 and 2 of the call are the offset and the count; the leading
                    // true becomes the portable flag.
                    r->set_offset(1);
                    r->set_count(2);
                    r->set_portable(true);
                })},
        {"checkHostStatus", [&]() { session->checkHostStatus(77, CB(HostStatus)); }, 2,
         member(&ClientToRouter::mutable_check_host_status, [](auto* r) { r->set_host_id(77); })},
        {"requestConnection",
         [&]() {
             session->requestConnection(88, proto::peer::SESSION_TYPE_FILE_TRANSFER,
                                        CB(ConnectionOffer));
         },
         2,
         member(&ClientToRouter::mutable_connection_request,
                [](auto* r)
                {
                    r->set_host_id(88);
                    r->set_session_type(proto::peer::SESSION_TYPE_FILE_TRANSFER);
                })},
        {"addGroup", [&]() { session->addGroup(2, group, CB(GroupResult)); }, 3,
         group_request(kCommandGroupAdd, written)},
        {"modifyGroup", [&]() { session->modifyGroup(2, group, CB(GroupResult)); }, 3,
         group_request(kCommandGroupModify, written)},
        {"deleteGroup", [&]() { session->deleteGroup(2, 9, CB(GroupResult)); }, 3,
         group_request(kCommandGroupDelete, deleted)},
        {"editHost", [&]() { session->editHost(host, CB(HostResult)); }, 3,
         member(&ManagerToRouter::mutable_host_request,
                [](auto* r)
                {
                    // Every field of the host except the address appears here with the value it
                    // was given; the address is left out of the edit.
                    r->set_command_name(kCommandHostModify);
                    Host* h = r->mutable_host();
                    h->set_revision(5);
                    h->set_host_id(123);
                    h->set_workspace_id(2);
                    h->set_group_id(3);
                    h->set_display_name(" web ");
                    h->set_comment("c");
                })},
        {"listRelays", [&]() { session->listRelays(CB(RelayList)); }, 4,
         member(&AdminToRouter::mutable_relay_list_request, [](auto*) {})},
        {"disconnectRelay", [&]() { session->disconnectRelay(12, CB(RelayResult)); }, 4,
         member(&AdminToRouter::mutable_relay_request,
                [](auto* r)
                {
                    r->set_command_name(kCommandRelayDisconnect);
                    r->set_entry_id(12);
                })},
        {"disconnectHost", [&]() { session->disconnectHost(123, CB(HostResult)); }, 4,
         host_command(kCommandHostDisconnect)},
        {"removeHost", [&]() { session->removeHost(123, CB(HostResult)); }, 4,
         host_command(kCommandHostRemove)},
        {"approveHost", [&]() { session->approveHost(123, CB(HostResult)); }, 4,
         host_command(kCommandHostApprove)},
        {"checkHostUpdates", [&]() { session->checkHostUpdates(123, CB(HostResult)); }, 4,
         host_command(kCommandHostUpdate)},
        {"listClients", [&]() { session->listClients(3, 4, CB(ClientList)); }, 4,
         member(&AdminToRouter::mutable_client_list_request,
                [](auto* r)
                {
                    r->set_offset(3);
                    r->set_count(4);
                })},
        {"disconnectClient", [&]() { session->disconnectClient(13, CB(ClientResult)); }, 4,
         member(&AdminToRouter::mutable_client_request,
                [](auto* r)
                {
                    r->set_command_name(kCommandClientDisconnect);
                    r->set_entry_id(13);
                })},
        {"listUsers", [&]() { session->listUsers(5, 6, CB(UserList)); }, 4,
         member(&AdminToRouter::mutable_user_list_request,
                [](auto* r)
                {
                    r->set_offset(5);
                    r->set_count(6);
                })},
        {"findUser by id", [&]() { session->findUser(qint64(8), CB(UserList)); }, 4,
         member(&AdminToRouter::mutable_user_list_request, [](auto* r) { r->set_entry_id(8); })},
        {"findUser by name", [&]() { session->findUser(QStringLiteral("bob"), CB(UserList)); }, 4,
         member(&AdminToRouter::mutable_user_list_request, [](auto* r) { r->set_name("bob"); })},
        {"addUser", [&]() { session->addUser(user, CB(UserResult)); }, 4,
         user_command(kCommandUserAdd, user)},
        {"modifyUser", [&]() { session->modifyUser(user, CB(UserResult)); }, 4,
         user_command(kCommandUserModify, user)},
        {"deleteUser", [&]() { session->deleteUser(8, CB(UserResult)); }, 4,
         user_command(kCommandUserDelete, only_id)},
        {"resetUserOtp", [&]() { session->resetUserOtp(8, CB(UserResult)); }, 4,
         user_command(kCommandUserResetOtp, only_id)},
        {"listUserTokens", [&]() { session->listUserTokens(8, CB(UserTokenList)); }, 4,
         member(&AdminToRouter::mutable_user_token_list_request,
                [](auto* r) { r->set_user_id(8); })},
        {"revokeUserTokens",
         [&]() {
             session->revokeUserTokens(8, {7, 3, 9}, CB(UserTokenResult));
         },
         4,
         member(&AdminToRouter::mutable_user_token_request,
                [](auto* r)
                {
                    r->set_command_name(kCommandUserTokenRevoke);
                    r->set_user_id(8);
                    // The token ids go out in the order given, neither sorted nor merged.
                    for (int64_t t : {7, 3, 9}) r->add_token_id(t);
                })},
        {"revokeUserTokens, none", [&]() { session->revokeUserTokens(8, {}, CB(UserTokenResult)); },
         4,
         member(&AdminToRouter::mutable_user_token_request,
                [](auto* r)
                {
                    // An empty list of tokens still sends a request; it names the user and carries
                    // no token id.
                    r->set_command_name(kCommandUserTokenRevoke);
                    r->set_user_id(8);
                })},
        {"disconnectPeer", [&]() { session->disconnectPeer(14, 15, CB(PeerResult)); }, 4,
         member(&AdminToRouter::mutable_peer_request,
                [](auto* r)
                {
                    r->set_command_name(kCommandPeerDisconnect);
                    r->set_relay_id(14);
                    r->set_peer_id(15);
                })},
        {"addWorkspace", [&]() { session->addWorkspace(workspace, CB(WorkspaceResult)); }, 4,
         workspace_request(kCommandWorkspaceAdd, workspace_written)},
        {"modifyWorkspace", [&]() { session->modifyWorkspace(workspace, CB(WorkspaceResult)); }, 4,
         workspace_request(kCommandWorkspaceModify, workspace_written)},
        {"deleteWorkspace", [&]() { session->deleteWorkspace(6, CB(WorkspaceResult)); }, 4,
         workspace_request(kCommandWorkspaceDelete, workspace_deleted)},
        {"requestHostTelemetry",
         [&]() { session->requestHostTelemetry(123, CB(HostTelemetryResult)); }, 4,
         member(&AdminToRouter::mutable_host_telemetry_request,
                [](auto* r) { r->set_host_id(123); })},
        {"listAccessLog", [&]() { session->listAccessLog(log, CB(AccessLogList)); }, 4,
         member(&AdminToRouter::mutable_access_log_list_request, [log](auto* r) { *r = log; })},
    };
#undef CB

    // The calls go out back to back without waiting for replies, so the test depends on the
    // session and worker keeping their order. What the router answers plays no part here.
    for (const Case& test : cases) test.call();
    // Waits on the router's side until as many messages as there are entries have come in. The
    // size check after it then also fails if there were more.
    ASSERT_TRUE(router_->waitForReceived(cases.size(), 5s));
    const std::vector<FakeRouter::Received> received = router_->received();
    ASSERT_EQ(received.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(received[i].channel_id, cases[i].channel);
        // Compares whole messages, so a field too many fails just like one that is missing. Hex
        // keeps a mismatch readable in the failure text, and i + 1 is the id of the entry.
        EXPECT_EQ(received[i].payload.toHex(), cases[i].expected(int64_t(i) + 1).toHex());
    }
}

// Looks at the bytes that leave the client when the password is changed. They have to hold a salt
// and a verifier, and the password itself must not appear.
TEST_F(RouterLinkIntegrationTest, APasswordChangeSendsAFreshSaltAndVerifierOnly)
{
    newSession();
    session_->changePassword(SecureString(QStringLiteral("new secret")),
                             {&receiver_, [](const proto::router::ChangePasswordResult&) {
                              }});
    ASSERT_TRUE(router_->waitForReceived(1, 5s));
    proto::router::ClientToRouter sent;
    const QByteArray payload = router_->received().at(0).payload;
    ASSERT_TRUE(sent.ParseFromArray(payload.constData(), static_cast<int>(payload.size())));
    ASSERT_TRUE(sent.has_change_password_request());
    // A reference into sent, so everything read through it has to come before the member is
    // cleared below.
    const proto::router::ChangePasswordRequest& request = sent.change_password_request();
    EXPECT_EQ(request.request_id(), 1);
    EXPECT_EQ(request.salt().size(), 64u);
    EXPECT_FALSE(request.verifier().empty());
    // Nothing else goes along: no password, no other member.
    sent.clear_change_password_request();
    // With its only member cleared the envelope has to be empty. Any other field that was set
    // would make the size greater than zero.
    EXPECT_EQ(sent.ByteSizeLong(), 0u);
    // Searches the raw payload, so the plain password would be found in whichever field it stood.
    EXPECT_FALSE(payload.contains("new secret"));
}

// Fills the cache with three requests, repeats them as hits, then makes four requests that have to
// miss. The id of the last one shows that the hits took no number.
TEST_F(RouterLinkIntegrationTest, CachedListsAnswerAtOnceWithoutARequestId)
{
    using Request = proto::router::HostListRequest;
    using Policy = RouterSession::CachePolicy;
    newSession();

    // Fill the cache: the workspaces, one workspace's groups, one filtered page.
    int answered = 0;
    // Counts answers of any type in one variable. It is set back to zero before the misses, so
    // each half of the test counts from nothing.
    const auto count = [&]<class T>(T*)
    {
        return RouterCallback<T>{&receiver_, [&](const T&)
                                 {
                                     ++answered;
                                 }};
    };
    Request page;
    page.set_mode(Request::MODE_FILTERED);
    page.set_workspace_id(1);
    page.set_group_id(1);
    page.mutable_filter()->set_address("one filter");
    // A workspace id of 0 asks for the complete list, the kind that a later call with 0 can take
    // from the cache. These three calls use the ids 1 to 3.
    session_->listWorkspaces(Policy::RELOAD, 0, count(static_cast<RouterWorkspaceList*>(nullptr)));
    session_->listGroups(Policy::RELOAD, 1, count(static_cast<RouterGroupList*>(nullptr)));
    session_->listHosts(Policy::RELOAD, page, count(static_cast<RouterHostList*>(nullptr)));
    // The cache is filled by the replies and not by the calls, so the hits below have to wait for
    // all three.
    ASSERT_TRUE(test::waitFor([&]() { return answered == 3; }));

    // Cache hits: answered inside the call, nothing sent.
    std::optional<RouterWorkspaceList> workspaces;
    // The result is checked right after the call, with no wait in between: a hit runs the callback
    // before listWorkspaces() returns.
    session_->listWorkspaces(Policy::USE_CACHE, 0,
                             {&receiver_, [&](const RouterWorkspaceList& list)
                              {
                                  workspaces = list;
                              }});
    ASSERT_TRUE(workspaces.has_value());
    EXPECT_EQ(workspaces->error_code, QStringLiteral("ok"));
    EXPECT_EQ(workspaces->workspaces.size(), 2);
    bool groups = false;
    session_->listGroups(Policy::USE_CACHE, 1,
                         {&receiver_, [&](const RouterGroupList& list)
                          {
                              groups = list.groups.size() == 3;
                          }});
    EXPECT_TRUE(groups);
    // Differs from the cached page in the address filter only and still hits, so that filter is
    // not part of the key of a MODE_FILTERED page. Both hosts of group 1 come back, which shows
    // that the filter text did not narrow the page either.
    Request other_filter = page;
    other_filter.mutable_filter()->set_address("another filter");
    bool hosts = false;
    session_->listHosts(Policy::USE_CACHE, other_filter,
                        {&receiver_, [&](const RouterHostList& list)
                         {
                             hosts = list.hosts.size() == 2;
                         }});
    EXPECT_TRUE(hosts);
    // Still the three requests from the filling; a hit that also sent something would show up
    // here.
    EXPECT_EQ(router_->received().size(), 3u);

    // Misses send: another workspace's groups, a workspace list by id, every MODE_ALL page.
    answered = 0;
    // Only the groups of workspace 1 are cached, so this sends request 4. The call after it names
    // workspace 1 instead of asking for the complete list and sends request 5, although the
    // complete list is in the cache.
    session_->listGroups(Policy::USE_CACHE, 2, count(static_cast<RouterGroupList*>(nullptr)));
    session_->listWorkspaces(Policy::USE_CACHE, 1,
                             count(static_cast<RouterWorkspaceList*>(nullptr)));
    Request all;
    all.set_mode(Request::MODE_ALL);
    // Request 6. Its answer is waited for, so that the same page is known to have arrived before
    // it is asked for again with USE_CACHE.
    session_->listHosts(Policy::RELOAD, all, count(static_cast<RouterHostList*>(nullptr)));
    ASSERT_TRUE(test::waitFor([&]() { return answered == 3; }));
    session_->listHosts(Policy::USE_CACHE, all, count(static_cast<RouterHostList*>(nullptr)));
    // The repeated MODE_ALL call has not been answered inside the call, so it was no cache hit but
    // became request 7.
    EXPECT_EQ(answered, 3);
    ASSERT_TRUE(router_->waitForReceived(7, 5s));

    // The hits used no request id: the seventh request carries id 7.
    const std::vector<FakeRouter::Received> received = router_->received();
    proto::router::ClientToRouter last;
    ASSERT_TRUE(last.ParseFromArray(received[6].payload.constData(),
                                    static_cast<int>(received[6].payload.size())));
    // Three misses to fill the cache and four after the hits make seven. Had the three hits taken
    // ids as well, this would be 10.
    EXPECT_EQ(last.host_list_request().request_id(), 7);
    // The workspace list asked by id did not replace the complete one.
    ASSERT_TRUE(session_->cache().hasWorkspaces());
    // Both workspaces are still there. A reply to the request for workspace 1 alone, stored as if
    // it were complete, would have hidden the other one from later cache hits.
    EXPECT_EQ(session_->cache().workspaceList().workspaces.size(), 2);
}

}  // namespace
