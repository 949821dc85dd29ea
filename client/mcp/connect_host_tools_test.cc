// The two session-opening tools over a temporary address book and, where a test signs in, a fake
// router whose directory the lookups page through.

#include "client/mcp/connect_local_host_tool.h"
#include "client/mcp/connect_router_host_tool.h"

#include "client/mcp/mcp_test_main_window.h"
#include "client/router/router_controller_fixture.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/local_host_store.h"
#include "client/storage/router_store.h"
#include "messages/router_client.pb.h"

#include <QJsonDocument>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{

using ClientState = McpController::ClientState;

constexpr quint64 kWanted = 4242;

class ConnectHostToolsTest : public router_test::RouterControllerFixture
{
protected:
    void SetUp() override
    {
        RouterControllerFixture::SetUp();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           data_dir_->filePath(QStringLiteral("config")));
        InstanceSettings::select(database_id_);
        mcp_ = std::make_unique<McpController>(&main_window_, nullptr,
                                               std::vector<std::unique_ptr<McpTool>>());
    }

    void TearDown() override
    {
        mcp_.reset();
        InstanceSettings::select(QString());
        RouterControllerFixture::TearDown();
    }

    // Every connect opens window |next_id_| unless the test says otherwise.
    void openWindowsOnConnect()
    {
        main_window_.on_connect = [this](proto::peer::SessionType type)
        {
            main_window_.clients.append(test::mcpClient(next_id_++, ClientState::CONNECTING, type));
        };
    }

    test::McpAnswers::Answer call(McpTool& tool, const char* json)
    {
        test::McpAnswers answers;
        tool.call(QJsonDocument::fromJson(json).object(), answers.reply());
        EXPECT_TRUE(QTest::qWaitFor([&]() { return !answers.list.isEmpty(); }, 10000)) << json;
        QTest::qWait(1);
        EXPECT_EQ(answers.list.size(), 1) << json;
        return answers.list.value(0);
    }

    QString failure(McpTool& tool, const char* json)
    {
        const test::McpAnswers::Answer answer = call(tool, json);
        EXPECT_FALSE(answer.ok) << json;
        return answer.text;
    }

    // A router signed in whose directory holds |hosts| and |temp_hosts|.
    void signIn(const std::vector<proto::router::Host>& hosts,
                const std::vector<proto::router::TempHost>& temp_hosts = {})
    {
        FakeRouter::Options options = routerOptions();
        options.directory.hosts = hosts;
        options.directory.temp_hosts = temp_hosts;
        startRouter(std::move(options));
        startWorkers();
        store(account(QStringLiteral("plain"), QStringLiteral("plain pass")));
        makeController();
        controller_->reload();
        signInPlain();
    }

    static proto::router::Host routerHost(quint64 id, const std::string& name,
                                          const std::string& computer = "pc")
    {
        proto::router::Host host;
        host.set_host_id(id);
        host.set_display_name(name);
        host.set_computer_name(computer);
        return host;
    }

    // The search requests the router received, as query and offset.
    std::vector<std::pair<std::string, int64_t>> searches() const
    {
        std::vector<std::pair<std::string, int64_t>> result;
        for (const FakeRouter::Received& received : router_->received())
        {
            proto::router::ClientToRouter message;
            if (received.channel_id == proto::router::CHANNEL_ID_CLIENT &&
                message.ParseFromArray(received.payload.constData(),
                                       static_cast<int>(received.payload.size())) &&
                message.has_host_search_request())
            {
                result.push_back({message.host_search_request().query(),
                                  message.host_search_request().offset()});
            }
        }
        return result;
    }

    test::McpMainWindow main_window_;
    std::unique_ptr<McpController> mcp_;
    qint64 next_id_ = 1;
    ConnectLocalHostTool local_;
    ConnectRouterHostTool router_tool_;
};

TEST_F(ConnectHostToolsTest, LocalHostArgumentsAreCheckedInOrder)
{
    LocalHostConfig host;
    host.name = QStringLiteral("Office %2");
    host.address = QStringLiteral("10.0.0.1");
    ASSERT_TRUE(LocalHostStore(db()).add(host));

    const QString id_text = QStringLiteral("The id must be an integer.");
    const QString type_text = QStringLiteral(
        "The session_type must be one of desktop, file_transfer, system_info, chat, terminal.");
    EXPECT_EQ(failure(local_, R"({})"), id_text);
    EXPECT_EQ(failure(local_, R"({"id":"12","session_type":"desktop"})"), id_text);
    EXPECT_EQ(failure(local_, R"({"id":1.5,"session_type":"desktop"})"), id_text);
    EXPECT_EQ(failure(local_, R"({"id":1})"), type_text);
    EXPECT_EQ(failure(local_, R"({"id":1,"session_type":"Desktop"})"), type_text);
    EXPECT_EQ(failure(local_, R"({"id":1,"session_type":" chat"})"), type_text);
    for (const char* json :
         {R"({"id":4242,"session_type":"chat"})", R"({"id":0,"session_type":"chat"})",
          R"({"id":-3,"session_type":"chat"})"})
    {
        const qint64 id =
            QJsonDocument::fromJson(json).object().value(QStringLiteral("id")).toInteger();
        EXPECT_EQ(
            failure(local_, json),
            QStringLiteral("There is no host with id %1. Use find_local_hosts to get the ids.")
                .arg(id));
    }
    // Ids beyond what a double holds exactly are named as the agent wrote them.
    for (const char* id :
         {"9007199254740993", "-9007199254740993", "9223372036854775807", "-9223372036854775808"})
    {
        EXPECT_EQ(
            failure(local_, (QByteArray(R"({"session_type":"chat","id":)") + id + "}").constData()),
            QStringLiteral("There is no host with id %1. Use find_local_hosts to get the ids.")
                .arg(QLatin1String(id)));
    }
    EXPECT_EQ(failure(local_, R"({"id":9223372036854775808,"session_type":"chat"})"), id_text);
    UserSettings().setMcpSessionTypes(1);
    EXPECT_EQ(failure(local_, R"({"id":4242,"session_type":"terminal"})"),
              QStringLiteral("The user does not allow MCP to work with terminal sessions. The "
                             "types of sessions are chosen in the MCP settings of Fyrel Client."));
    EXPECT_TRUE(main_window_.connects.isEmpty());
}

TEST_F(ConnectHostToolsTest, LocalHostOpensAndNamesTheNewWindow)
{
    LocalHostConfig host;
    host.name = QStringLiteral("Office %2");
    host.address = QStringLiteral("10.0.0.1");
    ASSERT_TRUE(LocalHostStore(db()).add(host));
    main_window_.clients = {test::mcpClient(1, ClientState::CONNECTED)};
    next_id_ = 3;
    openWindowsOnConnect();

    const QByteArray json =
        QStringLiteral(R"({"id":%1.0,"session_type":"file_transfer"})").arg(host.id).toUtf8();
    const test::McpAnswers::Answer answer = call(local_, json.constData());
    EXPECT_TRUE(answer.ok);
    // The host's name goes in as it is: its "%2" stays.
    EXPECT_EQ(answer.text, QStringLiteral("Fyrel Client opens the file_transfer session to "
                                          "\"Office %2\" on the screen of the user as the client "
                                          "3. Its state is in list_clients."));
    EXPECT_EQ(main_window_.connects, QList<qint64>{host.id});
    EXPECT_EQ(main_window_.connect_types,
              QList<proto::peer::SessionType>{proto::peer::SESSION_TYPE_FILE_TRANSFER});

    // The window asks for credentials instead.
    main_window_.on_connect = [this](proto::peer::SessionType)
    {
        main_window_.asks_credentials = true;
    };
    EXPECT_EQ(call(local_, json.constData()).text,
              QStringLiteral("Fyrel Client asks the user to enter the credentials of \"Office "
                             "%2\". Tell the user to enter them. The client appears in "
                             "list_clients after that."));
}

TEST_F(ConnectHostToolsTest, RouterHostChecksComeBeforeTheRouter)
{
    const QString positive = QStringLiteral("The host_id must be a positive integer.");
    EXPECT_EQ(failure(router_tool_, R"({"host_id":0,"session_type":"desktop"})"), positive);
    EXPECT_EQ(failure(router_tool_, R"({"host_id":-4,"session_type":"desktop"})"), positive);
    EXPECT_EQ(failure(router_tool_, R"({"host_id":"5","session_type":"desktop"})"), positive);
    EXPECT_EQ(failure(router_tool_, R"({"host_id":5,"session_type":"Desktop"})"),
              QStringLiteral("The session_type must be one of desktop, file_transfer, "
                             "system_info, chat, terminal."));
    // A Quick Support host with a type it does not take, with no router set.
    EXPECT_EQ(failure(router_tool_, R"({"host_id":900000001,"session_type":"terminal"})"),
              QStringLiteral("A Quick Support host accepts only desktop and file_transfer "
                             "sessions."));
    EXPECT_EQ(failure(router_tool_, R"({"host_id":899999999,"session_type":"terminal"})"),
              QStringLiteral("No router is set in Fyrel Client."));

    RouterConfig config = account(QStringLiteral("plain"), QStringLiteral("plain pass"));
    config.enabled = false;
    store(config);
    EXPECT_EQ(failure(router_tool_, R"({"host_id":5,"session_type":"desktop"})"),
              QStringLiteral("The router is turned off in Fyrel Client."));
    config.enabled = true;
    store(config);
    EXPECT_EQ(failure(router_tool_, R"({"host_id":5,"session_type":"desktop"})"),
              QStringLiteral("The router is not connected."));
    EXPECT_TRUE(main_window_.router_targets.isEmpty());
}

TEST_F(ConnectHostToolsTest, RouterHostFoundOnALaterPageOfMatches)
{
    // 250 hosts whose names hold the digits, then the host itself, whose display name is empty.
    std::vector<proto::router::Host> hosts;
    for (int i = 0; i < 250; ++i)
        hosts.push_back(
            routerHost(10000 + i, "rack-" + std::to_string(kWanted) + "-" + std::to_string(i)));
    hosts.push_back(routerHost(kWanted, std::string(), "build-pc"));
    signIn(hosts);
    openWindowsOnConnect();

    const test::McpAnswers::Answer answer =
        call(router_tool_, R"({"host_id":4242,"session_type":"system_info"})");
    EXPECT_TRUE(answer.ok) << answer.text.toStdString();
    EXPECT_EQ(answer.text, QStringLiteral("Fyrel Client opens the system_info session to "
                                          "\"build-pc\" on the screen of the user as the client "
                                          "1. Its state is in list_clients."));
    EXPECT_EQ(searches(), (std::vector<std::pair<std::string, int64_t>>{
                              {"4242", 0}, {"4242", 100}, {"4242", 200}}));
    ASSERT_EQ(main_window_.router_configs.size(), 1);
    const HostConfig& target = main_window_.router_configs[0];
    EXPECT_EQ(target.address, QStringLiteral("4242"));
    EXPECT_EQ(target.name, QStringLiteral("build-pc"));
    EXPECT_EQ(target.id, 0);
    EXPECT_TRUE(target.username.isEmpty());
    EXPECT_FALSE(target.portable);

    // Not on the router at all: every page is read, then the answer says so.
    EXPECT_EQ(failure(router_tool_, R"({"host_id":777,"session_type":"desktop"})"),
              QStringLiteral("The router has no host with ID 777. Use find_router_hosts to get "
                             "the IDs."));
    EXPECT_EQ(main_window_.router_configs.size(), 1);
}

TEST_F(ConnectHostToolsTest, QuickSupportHostsComeFromTheTemporaryList)
{
    std::vector<proto::router::TempHost> temp_hosts;
    proto::router::TempHost temp;
    temp.set_temp_id(900000123);
    temp.set_computer_name("visitor");
    temp.set_portable(true);
    temp_hosts.push_back(temp);
    signIn({routerHost(5, "five")}, temp_hosts);
    openWindowsOnConnect();

    EXPECT_EQ(call(router_tool_, R"({"host_id":900000123,"session_type":"desktop"})").text,
              QStringLiteral("Fyrel Client opens the desktop session to \"visitor\" on the screen "
                             "of the user as the client 1. Its state is in list_clients."));
    ASSERT_EQ(main_window_.router_configs.size(), 1);
    EXPECT_TRUE(main_window_.router_configs[0].portable);
    EXPECT_EQ(main_window_.router_configs[0].address, QStringLiteral("900000123"));

    EXPECT_EQ(failure(router_tool_, R"({"host_id":900000124,"session_type":"file_transfer"})"),
              QStringLiteral("The router has no Quick Support host with ID 900000124. Use "
                             "list_quick_support_hosts to get the IDs."));
}

TEST_F(ConnectHostToolsTest, RouterSessionEndingMidLookupFailsTheCall)
{
    signIn({routerHost(5, "five")});
    router_->misbehave(FakeRouter::Misbehaviour::CLOSE);
    EXPECT_EQ(failure(router_tool_, R"({"host_id":5,"session_type":"desktop"})"),
              QStringLiteral("Unable to find the host on the router. The router failed to "
                             "search: lost_connection."));
    EXPECT_TRUE(main_window_.router_targets.isEmpty());
}

TEST_F(ConnectHostToolsTest, RouterControllerGoneMidLookupAnswersNothing)
{
    signIn({routerHost(5, "five")});
    router_->misbehave(FakeRouter::Misbehaviour::DROP);
    test::McpAnswers answers;
    router_tool_.call(QJsonDocument::fromJson(R"({"host_id":5,"session_type":"desktop"})").object(),
                      answers.reply());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !searches().empty(); }, 5000));
    controller_.reset();
    QTest::qWait(100);
    EXPECT_TRUE(answers.list.isEmpty());
}

}  // namespace
