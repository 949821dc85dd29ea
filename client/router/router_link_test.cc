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

const QString kUser = QStringLiteral("manager");
const QString kPassword = QStringLiteral("router pass");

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
    for (const char* name : {"beta", "Alpha", "alpha"})
    {
        proto::router::Group group;
        group.set_entry_id(static_cast<int64_t>(directory.groups[1].size() + 1));
        group.set_name(name);
        group.set_revision(1);
        directory.groups[1].push_back(group);
    }
    directory.hosts = {host(100, "web", true, 1), host(200, "db", false, 1),
                       host(300, "mail", true)};
    directory.hosts[0].set_address("10.0.0.1");
    directory.hosts[1].set_address("10.0.0.2");
    directory.hosts[2].set_address("192.168.1.3");
    proto::router::TempHost waiting;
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
    void SetUp() override
    {
        AddressBookTest::SetUp();
        router_ = std::make_unique<FakeRouter>(routerOptions());
        router_->setLateDelay(150ms);

        RouterConfig config;
        config.address = QStringLiteral("127.0.0.1:%1").arg(router_->port());
        config.username = kUser;
        config.password = SecureString(kPassword);
        config.session_type = proto::router::SESSION_TYPE_MANAGER;
        ASSERT_TRUE(RouterStore(db()).save(config));
        config_ = SharedPointer<RouterConfig>(new RouterConfig(config));

        manager_ = std::make_unique<WorkerManager>();
        auto worker = std::make_unique<RouterWorker>(0ms);
        worker_ = worker.get();
        QObject::connect(worker_, &RouterWorker::sig_authenticated, &receiver_,
                         [this](const QVersionNumber&) { authenticated_ = true; });
        QObject::connect(worker_, &RouterWorker::sig_errorOccurred, &receiver_,
                         [this](TcpChannel::ErrorCode) { ++errors_; });
        QObject::connect(worker_, &RouterWorker::sig_sessionMessageReceived, &receiver_,
                         [this](quint8 channel, const QByteArray& bytes)
                         { route(channel, bytes); });
        manager_->add(std::move(worker));
        manager_->start();
        worker_->post([worker = worker_]() { worker->onConnect(); });
        ASSERT_TRUE(test::waitFor([this]() { return authenticated_; }));
    }

    void TearDown() override
    {
        session_.reset();
        manager_.reset();
        router_.reset();
        AddressBookTest::TearDown();
    }

    void route(quint8 channel, const QByteArray& bytes)
    {
        if (!session_)
            return;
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

    void newSession()
    {
        session_ = std::make_unique<RouterSession>(config_, 1, QVersionNumber(3, 6), worker_);
    }

    void checkStatus(uint64_t host_id, std::vector<std::string>* answers)
    {
        proto::router::ClientToRouter envelope;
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
        std::optional<RouterHostList> answer;
        proto::router::ClientToRouter envelope;
        proto::router::HostListRequest* request = envelope.mutable_host_list_request();
        *request = std::move(query);
        const RouterCache::HostKey key = RouterCache::HostKey::fromRequest(*request);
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
        return answer.value_or(RouterHostList());
    }

    static std::vector<quint64> idsOf(const RouterHostList& list)
    {
        std::vector<quint64> ids;
        for (const RouterHost& host : list.hosts) ids.push_back(host.host_id);
        return ids;
    }

    static void settle()
    {
        test::waitFor([]() { return false; }, 300ms);
    }

    std::unique_ptr<FakeRouter> router_;
    SharedPointer<RouterConfig> config_;
    std::unique_ptr<WorkerManager> manager_;
    RouterWorker* worker_ = nullptr;  // Owned by manager_.
    QObject receiver_;
    bool authenticated_ = false;
    int errors_ = 0;
    int unparsable_ = 0;
    std::unique_ptr<RouterSession> session_;
};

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
    EXPECT_NE(session_->cache().groupList(1), nullptr);

    // What went out is one ClientToRouter with request id 1.
    const std::vector<FakeRouter::Received> received = router_->received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].channel_id, proto::router::CHANNEL_ID_CLIENT);
    proto::router::ClientToRouter sent;
    ASSERT_TRUE(sent.ParseFromArray(received[0].payload.constData(),
                                    static_cast<int>(received[0].payload.size())));
    EXPECT_EQ(sent.group_list_request().request_id(), 1);
    EXPECT_EQ(sent.group_list_request().workspace_id(), 1);
}

TEST_F(RouterLinkIntegrationTest, TheDirectoryIsPagedFilteredAndSortedByTheRouter)
{
    using Request = proto::router::HostListRequest;
    newSession();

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

    Request all;
    all.set_mode(Request::MODE_ALL);
    all.mutable_filter()->set_address("10.0.0");
    all.mutable_sort()->set_field(proto::router::HostSort::FIELD_NAME);
    page = hosts(all);
    EXPECT_EQ(idsOf(page), (std::vector<quint64>{200, 100}));  // "db" before "web".
    all.mutable_sort()->set_descending(true);
    EXPECT_EQ(idsOf(hosts(all)), (std::vector<quint64>{100, 200}));
    EXPECT_EQ(session_->cache().hostList(RouterCache::HostKey::fromRequest(all)), nullptr);

    // Search by part of a name, and the temporary hosts waiting for approval.
    std::optional<RouterHostList> found;
    std::optional<RouterTempHostList> waiting;
    proto::router::ClientToRouter search;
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
    ASSERT_TRUE(test::waitFor([&]() { return found && waiting; }));
    EXPECT_EQ(idsOf(*found), std::vector<quint64>{300});  // "mail".
    ASSERT_EQ(waiting->hosts.size(), 1);
    EXPECT_EQ(waiting->hosts[0].temp_id, 7001u);

    // Connection offers follow the host's state.
    std::vector<std::string> offers;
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
    RouterWorker* other_worker = other.get();
    bool other_authenticated = false;
    QObject::connect(other_worker, &RouterWorker::sig_authenticated, &receiver_,
                     [&](const QVersionNumber&) { other_authenticated = true; });
    other_manager.add(std::move(other));
    other_manager.start();
    other_worker->post([other_worker]() { other_worker->onConnect(); });
    ASSERT_TRUE(test::waitFor([&]() { return other_authenticated; }));

    proto::router::ManagerToRouter edit;
    proto::router::HostRequest* request = edit.mutable_host_request();
    request->set_request_id(1);
    request->set_command_name(proto::router::kCommandHostModify);
    *request->mutable_host() = router_->directory().hosts[1];
    request->mutable_host()->set_display_name("database");
    const QByteArray bytes = QByteArray::fromStdString(edit.SerializeAsString());
    other_worker->post([other_worker, bytes]() { other_worker->onSendMessage(3, bytes); });

    ASSERT_TRUE(test::waitFor([&]() { return session_->cache().hostList(key) == nullptr; }));
    EXPECT_EQ(router_->directory().hosts[1].display_name(), "database");
    EXPECT_EQ(router_->directory().hosts[1].revision(), 2);
    EXPECT_EQ(hosts(group).hosts[1].display_name, QStringLiteral("database"));
}

TEST_F(RouterLinkIntegrationTest, AMisbehavingReplyDisturbsNothingElse)
{
    using M = FakeRouter::Misbehaviour;
    struct Case
    {
        const char* name;
        M misbehaviour;
        // What the host-status request gets before the session ends, and at its end.
        std::vector<std::string> answered;
        std::vector<std::string> at_end;
        bool garbage = false;
    };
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

        router_->misbehave(test.misbehaviour);
        checkStatus(100, &status);
        listGroups(1, &lists);

        ASSERT_TRUE(test::waitFor([&]() { return lists.size() == 1 && status == test.answered; }))
            << status.size();
        settle();
        EXPECT_EQ(status, test.answered);
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0].groups.size(), 3);
        EXPECT_EQ(unparsable_ > 0, test.garbage);

        session_.reset();
        std::vector<std::string> expected = test.answered;
        expected.insert(expected.end(), test.at_end.begin(), test.at_end.end());
        EXPECT_EQ(status, expected);
        EXPECT_EQ(lists.size(), 1u);
    }
    EXPECT_EQ(errors_, 0);
    EXPECT_EQ(router_->connectionCount(), 1);
}

TEST_F(RouterLinkIntegrationTest, ClosingMidRequestEndsInLostConnectionAtSessionEnd)
{
    newSession();
    std::vector<std::string> status;
    router_->misbehave(FakeRouter::Misbehaviour::CLOSE);
    checkStatus(300, &status);
    ASSERT_TRUE(test::waitFor([&]() { return errors_ == 1; }));
    EXPECT_TRUE(status.empty());

    // The controller ends the session on the error; its asker hears of it then.
    session_.reset();
    EXPECT_EQ(status, std::vector<std::string>{"lost_connection"});
}

TEST_F(RouterLinkIntegrationTest, EditsCarryRevisionsAndDropTheCache)
{
    newSession();
    std::vector<RouterGroupList> lists;
    listGroups(1, &lists);
    ASSERT_TRUE(test::waitFor([&]() { return lists.size() == 1; }));
    ASSERT_NE(session_->cache().groupList(1), nullptr);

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

    modify(7);  // Stale.
    ASSERT_TRUE(test::waitFor([&]() { return results.size() == 1; }));
    modify(1);
    ASSERT_TRUE(test::waitFor([&]() { return results.size() == 2; }));
    EXPECT_EQ(results,
              (std::vector<std::pair<std::string, bool>>{{"conflict", true}, {"ok", false}}));

    const FakeRouter::Directory directory = router_->directory();
    EXPECT_EQ(directory.groups.at(1)[0].name(), "gamma");
    EXPECT_EQ(directory.groups.at(1)[0].revision(), 2);
}

}  // namespace
