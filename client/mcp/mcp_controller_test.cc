#include "client/mcp/mcp_controller.h"

#include "client/config/router_config.h"
#include "client/mcp/group_paths.h"
#include "client/mcp/mcp_test_agent.h"
#include "client/mcp/mcp_test_main_window.h"
#include "client/mcp/mcp_tool.h"
#include "client/mcp/mcp_utils.h"
#include "client/mcp/mcp_worker.h"
#include "client/settings/user_settings.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "tests/support/run_on_thread.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

using ClientInfo = McpController::ClientInfo;
using ClientState = McpController::ClientState;

// A tool whose behaviour the test gives.
class TestTool : public McpTool
{
public:
    using Call = std::function<void(const QJsonObject&, Reply)>;

    TestTool(const QString& name, Call call) : name_(name), call_(std::move(call)) {}

    QString name() const override { return name_; }
    QJsonObject definition() const override
    {
        return makeDefinition(name_, QStringLiteral("Test tool ") + name_,
                              QJsonObject{{QStringLiteral("x"), QJsonObject()}},
                              {QStringLiteral("x")});
    }
    void call(const QJsonObject& arguments, Reply reply) override { call_(arguments, reply); }

private:
    const QString name_;
    const Call call_;
};

QByteArray line(const char* text)
{
    return QByteArray(text) + '\n';
}

class McpControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QFile::setPermissions(
            dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void TearDown() override
    {
        controller_.reset();
        WorkerManager::setApplicationWide(nullptr);
        manager_.reset();
    }

    void startWorker()
    {
        manager_ = std::make_unique<WorkerManager>();
        auto worker = std::make_unique<McpWorker>(
            McpChannel::Roots{dir_.path(), dir_.filePath(QStringLiteral("none")),
                              dir_.filePath(QStringLiteral("none"))});
        worker_ = worker.get();
        manager_->add(std::move(worker));
        WorkerManager::setApplicationWide(manager_.get());
        manager_->start();
    }

    void makeController(std::vector<std::unique_ptr<McpTool>> tools)
    {
        controller_ = std::make_unique<McpController>(&window_, nullptr, std::move(tools));
    }

    // Turns the service on through the controller and connects an initialised agent.
    void connectAgent(test::McpAgent* agent)
    {
        controller_->setEnabled(true);
        test::runOn(worker_, []() {});  // Behind onEnable.
        ASSERT_TRUE(agent->connectTo(McpChannel::socketPath(dir_.path())));
        agent->send(line(R"({"id":0,"method":"initialize"})"));
        ASSERT_FALSE(agent->readLine().isEmpty());
    }

    // Lets the GUI thread answer and reads the agent's next line.
    QJsonObject answer(test::McpAgent* agent)
    {
        for (int i = 0; i < 200 && !agent->socket().canReadLine(); ++i)
        {
            QTest::qWait(10);
            agent->socket().waitForReadyRead(10);
        }
        return QJsonDocument::fromJson(agent->readLine(100)).object();
    }

    QTemporaryDir dir_;
    test::McpMainWindow window_;
    std::unique_ptr<WorkerManager> manager_;
    McpWorker* worker_ = nullptr;
    std::unique_ptr<McpController> controller_;
};

TEST_F(McpControllerTest, ListsAndCallsToolsByExactName)
{
    startWorker();
    int calls = 0;
    std::vector<std::unique_ptr<McpTool>> tools;
    tools.push_back(std::make_unique<TestTool>(
        QStringLiteral("first"),
        [&](const QJsonObject& arguments, McpTool::Reply reply)
        {
            ++calls;
            reply(true, arguments.value(QStringLiteral("x")).toString(), QByteArray("png"));
            reply(false, QStringLiteral("again"));
        }));
    tools.push_back(std::make_unique<TestTool>(
        QStringLiteral("last"),
        [&](const QJsonObject&, McpTool::Reply reply)
        {
            ++calls;
            // Answered from a later pass of the loop.
            QTimer::singleShot(0, controller_.get(), [reply]() { reply(false, QString()); });
        }));
    makeController(std::move(tools));
    test::McpAgent agent;
    connectAgent(&agent);

    agent.send(line(R"({"id":1,"method":"tools/list"})"));
    const QJsonArray listed = answer(&agent)
                                  .value(QStringLiteral("result"))
                                  .toObject()
                                  .value(QStringLiteral("tools"))
                                  .toArray();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(QJsonDocument(listed.at(0).toObject()).toJson(QJsonDocument::Compact),
              QByteArray(
                  R"({"description":"Test tool first","inputSchema":{"additionalProperties":false,)"
                  R"("properties":{"x":{}},"required":["x"],"type":"object"},"name":"first"})"));
    EXPECT_EQ(listed.at(1).toObject().value(QStringLiteral("name")).toString(),
              QStringLiteral("last"));

    agent.send(
        line(R"({"id":2,"method":"tools/call","params":{"name":"first","arguments":{"x":"hi"}}})"));
    EXPECT_EQ(
        QJsonDocument(answer(&agent)).toJson(QJsonDocument::Compact),
        QByteArray(R"({"id":2,"jsonrpc":"2.0","result":{"content":[{"text":"hi","type":"text"},)"
                   R"({"data":"cG5n","mimeType":"image/png","type":"image"}],"isError":false}})"));

    agent.send(line(R"({"id":3,"method":"tools/call","params":{"name":"last"}})"));
    EXPECT_EQ(
        answer(&agent).value(QStringLiteral("result")).toObject().value(QStringLiteral("isError")),
        QJsonValue(true));

    for (const char* name : {"First", "", "firs"})
    {
        agent.send(QByteArray(R"({"id":4,"method":"tools/call","params":{"name":")") + name +
                   "\"}}\n");
        EXPECT_EQ(answer(&agent)
                      .value(QStringLiteral("error"))
                      .toObject()
                      .value(QStringLiteral("message"))
                      .toString(),
                  QStringLiteral("Unknown tool: ") + QString::fromUtf8(name));
    }
    EXPECT_EQ(calls, 2);
    // The second answer of "first" was never sent.
    EXPECT_TRUE(agent.readLine(100).isEmpty());
}

TEST_F(McpControllerTest, RelaysTheServiceAndTurnsItOffWhenDestroyed)
{
    startWorker();
    makeController({});
    QSignalSpy clients(controller_.get(), &McpController::sig_clientsChanged);
    test::McpAgent agent;
    connectAgent(&agent);
    ASSERT_TRUE(clients.wait(5000) || !clients.isEmpty());

    // A second controller of another window after this one is gone: the service is off until
    // the user turns it on again.
    controller_.reset();
    EXPECT_TRUE(agent.waitClosed());
    // Queued after the controller's onDisable, so that has finished.
    test::runOn(worker_, []() {});
    makeController({});
    test::McpAgent late;
    EXPECT_FALSE(late.connectTo(McpChannel::socketPath(dir_.path())));

    // Busy is relayed as it came.
    QSignalSpy failed(controller_.get(), &McpController::sig_enableFailed);
    QLockFile lock(McpChannel::lockPath(dir_.path()));
    ASSERT_TRUE(lock.tryLock(0));
    controller_->setEnabled(true);
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_TRUE(failed.front().front().toBool());
}

TEST_F(McpControllerTest, WithoutAWorkerTurningOnFailsAndOffIsSilent)
{
    makeController({});
    QSignalSpy failed(controller_.get(), &McpController::sig_enableFailed);
    controller_->setEnabled(false);
    EXPECT_TRUE(failed.isEmpty());
    controller_->setEnabled(true);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_FALSE(failed.front().front().toBool());
}

// --- The shared functions --------------------------------------------------------------------

TEST(McpUtilsTest, SessionTypesByName)
{
    const struct
    {
        QJsonValue value;
        std::optional<proto::peer::SessionType> type;
    } cases[] = {
        {QStringLiteral("desktop"), proto::peer::SESSION_TYPE_DESKTOP},
        {QStringLiteral("file_transfer"), proto::peer::SESSION_TYPE_FILE_TRANSFER},
        {QStringLiteral("system_info"), proto::peer::SESSION_TYPE_SYSTEM_INFO},
        {QStringLiteral("chat"), proto::peer::SESSION_TYPE_CHAT},
        {QStringLiteral("terminal"), proto::peer::SESSION_TYPE_TERMINAL},
        {QStringLiteral("Desktop"), std::nullopt},
        {QStringLiteral(" desktop"), std::nullopt},
        {QStringLiteral("system-info"), std::nullopt},
        {QStringLiteral("unknown"), std::nullopt},
        {1, std::nullopt},
        {QJsonValue(), std::nullopt},
        {QJsonValue(QJsonValue::Undefined), std::nullopt},
        {QJsonArray{QStringLiteral("desktop")}, std::nullopt},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(sessionTypeFromArgument(c.value), c.type)
            << QJsonDocument(QJsonArray{c.value}).toJson().toStdString();
        if (c.type)
        {
            EXPECT_EQ(sessionTypeName(*c.type), c.value.toString());
        }
    }
    for (int value : {0, 63, 3, 2})
        EXPECT_EQ(sessionTypeName(static_cast<proto::peer::SessionType>(value)),
                  QStringLiteral("unknown"));

    EXPECT_EQ(
        QJsonDocument(sessionTypeSchema()).toJson(QJsonDocument::Compact),
        QByteArray(R"({"description":"The session to open: desktop for the remote desktop, )"
                   R"(file_transfer for the file manager, system_info for the information )"
                   R"(about the system, chat for the text chat, terminal for the command )"
                   R"(line.","enum":["desktop","file_transfer","system_info","chat","terminal"],)"
                   R"("type":"string"})"));
}

TEST(McpUtilsTest, IntegerArguments)
{
    const struct
    {
        QJsonValue value;
        std::optional<qint64> integer;
    } cases[] = {
        {5, 5},
        {-3, -3},
        {7.0, 7},
        {0, 0},
        {QJsonValue(qint64(-9007199254740992)), -9007199254740992},
        {0.5, std::nullopt},
        {2.5, std::nullopt},
        {1e19, std::nullopt},
        {1e30, std::nullopt},
        {-1e30, std::nullopt},
        {9223372036854775808.0, std::nullopt},
        {QStringLiteral("7"), std::nullopt},
        {true, std::nullopt},
        {QJsonValue(), std::nullopt},
        {QJsonValue(QJsonValue::Undefined), std::nullopt},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(integerArgument(c.value), c.integer)
            << QJsonDocument(QJsonArray{c.value}).toJson().toStdString();
    }
    // Numbers as an agent writes them.
    const QJsonObject parsed =
        QJsonDocument::fromJson(R"({"a":7.0,"b":-3,"c":1e19,"d":0.5})").object();
    EXPECT_EQ(integerArgument(parsed.value(QStringLiteral("a"))), 7);
    EXPECT_EQ(integerArgument(parsed.value(QStringLiteral("b"))), -3);
    EXPECT_EQ(integerArgument(parsed.value(QStringLiteral("c"))), std::nullopt);
    EXPECT_EQ(integerArgument(parsed.value(QStringLiteral("d"))), std::nullopt);

    // Whole-number tokens are read exactly over the whole 64-bit range, beyond what a double
    // holds; past the range they are refused.
    const struct
    {
        const char* token;
        std::optional<qint64> integer;
    } tokens[] = {
        {"9007199254740991", 9007199254740991},
        {"9007199254740992", 9007199254740992},
        {"9007199254740993", 9007199254740993},
        {"-9007199254740991", -9007199254740991},
        {"-9007199254740993", -9007199254740993},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"1e19", std::nullopt},
    };
    for (const auto& t : tokens)
    {
        const QByteArray json = QByteArray("[") + t.token + "]";
        EXPECT_EQ(integerArgument(QJsonDocument::fromJson(json).array().at(0)), t.integer)
            << t.token;
    }
}

// The rule's ends are inside, a fallback stands only for a member that is not there (a null is
// given, and wrong), and every refusal answers the tool's text once.
TEST(McpUtilsTest, IntegerArgumentsByRule)
{
    const IntegerRule wait{.minimum = 0, .maximum = 60, .fallback = 0};
    const IntegerRule positive{.minimum = 1};
    const struct
    {
        QJsonObject arguments;
        IntegerRule rule;
        std::optional<qint64> integer;
    } cases[] = {
        {{{QStringLiteral("n"), 0}}, wait, 0},
        {{{QStringLiteral("n"), 60}}, wait, 60},
        {{{QStringLiteral("n"), 61}}, wait, std::nullopt},
        {{{QStringLiteral("n"), -1}}, wait, std::nullopt},
        {{{QStringLiteral("n"), 1.5}}, wait, std::nullopt},
        {{{QStringLiteral("n"), QJsonValue()}}, wait, std::nullopt},
        {{{QStringLiteral("other"), 5}}, wait, 0},
        {{{QStringLiteral("other"), 5}}, {.fallback = 7}, 7},
        {{{QStringLiteral("other"), 5}}, positive, std::nullopt},
        {{{QStringLiteral("n"), 0}}, positive, std::nullopt},
        {{{QStringLiteral("n"), 1}}, positive, 1},
        {{{QStringLiteral("n"), QJsonValue(qint64(-9007199254740992))}}, {}, -9007199254740992},
        {{{QStringLiteral("n"), QStringLiteral("5")}}, {}, std::nullopt},
    };
    for (const auto& c : cases)
    {
        const std::string where = QJsonDocument(c.arguments).toJson().toStdString();
        QStringList answers;
        const std::optional<qint64> integer = integerArgument(
            c.arguments, QStringLiteral("n"), c.rule, QStringLiteral("refused"),
            McpTool::Reply(
                [&](bool ok, const QString& text, const QByteArray&)
                { answers << (ok ? QStringLiteral("ok ") : QStringLiteral("error ")) + text; }));
        EXPECT_EQ(integer, c.integer) << where;
        EXPECT_EQ(answers, c.integer ? QStringList() : QStringList{QStringLiteral("error refused")})
            << where;
    }
}

TEST(McpUtilsTest, UserSettingsDecideTypesAndSignIn)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       dir.filePath(QStringLiteral("user")));
    const QString chat_error = QStringLiteral(
        "The user does not allow MCP to work with chat sessions. The types of sessions are chosen "
        "in the MCP settings of Fyrel Client.");

    // Missing: everything allowed.
    EXPECT_EQ(sessionTypeError(proto::peer::SESSION_TYPE_CHAT), QString());
    EXPECT_EQ(signInError(), QString());

    UserSettings().setMcpSessionTypes(5);
    EXPECT_EQ(sessionTypeError(proto::peer::SESSION_TYPE_CHAT), chat_error);
    EXPECT_EQ(sessionTypeError(proto::peer::SESSION_TYPE_DESKTOP), QString());
    EXPECT_EQ(sessionTypeError(proto::peer::SESSION_TYPE_FILE_TRANSFER), QString());

    {
        // As a hand-edited file may hold it.
        QSettings raw(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("fyrel"),
                      QStringLiteral("client"));
        ASSERT_TRUE(raw.contains(QStringLiteral("mcp_session_types")));
        raw.setValue(QStringLiteral("mcp_session_types"), QStringLiteral("text"));
    }
    EXPECT_EQ(sessionTypeError(proto::peer::SESSION_TYPE_CHAT), QString());

    UserSettings().setMcpSignInEnabled(false);
    EXPECT_EQ(signInError(),
              QStringLiteral("The user does not allow MCP to sign in with the saved credentials. "
                             "It is changed in the MCP settings of Fyrel Client."));
}

LocalGroupConfig pathGroup(qint64 id, qint64 parent, const QString& name)
{
    LocalGroupConfig config;
    config.id = id;
    config.parent_id = parent;
    config.name = name;
    return config;
}

// Every path of |groups|, asked in ascending and in descending order of the ids: the paths shared
// between groups must not depend on which group was asked first.
std::vector<QHash<qint64, QString>> pathsInBothOrders(const QHash<qint64, LocalGroupConfig>& groups)
{
    QList<qint64> ids = groups.keys();
    std::sort(ids.begin(), ids.end());
    std::vector<QHash<qint64, QString>> out;
    for (int pass = 0; pass < 2; ++pass)
    {
        GroupPaths paths(groups);
        QHash<qint64, QString>& found = out.emplace_back();
        for (qint64 id : ids) found.insert(id, paths.path(id));
        std::reverse(ids.begin(), ids.end());
    }
    return out;
}

TEST(McpUtilsTest, GroupPathsOfTreesOrphansAndCycles)
{
    const QHash<qint64, LocalGroupConfig> office = {
        {1, pathGroup(1, 0, u"Office"_s)},  {2, pathGroup(2, 1, u"Servers"_s)},
        {3, pathGroup(3, 2, u"Linux"_s)},   {4, pathGroup(4, 99, u"Orphan"_s)},
        {5, pathGroup(5, 6, u"Ping"_s)},    {6, pathGroup(6, 5, u"Pong"_s)},
        {7, pathGroup(7, 7, u"Self"_s)},    {8, pathGroup(8, 5, u"Tail"_s)},
        {9, pathGroup(9, 8, u"Tip"_s)},     {10, pathGroup(10, 6, u"Other"_s)},
        {11, pathGroup(11, 1, u"A/B"_s)},   {12, pathGroup(12, 11, QString())},
        {13, pathGroup(13, 12, u"Leaf"_s)}, {14, pathGroup(14, 7, u"Under self"_s)}};
    const QHash<qint64, QString> expected = {
        {1, u"Office"_s},
        {2, u"Office/Servers"_s},
        {3, u"Office/Servers/Linux"_s},
        {4, u"Orphan"_s},
        // A cycle ends at the first group met again, whichever group the walk starts from.
        {5, u"Pong/Ping"_s},
        {6, u"Ping/Pong"_s},
        {7, u"Self"_s},
        {8, u"Pong/Ping/Tail"_s},
        {9, u"Pong/Ping/Tail/Tip"_s},
        {10, u"Ping/Pong/Other"_s},
        // Names are taken as they are, a slash or an empty name too.
        {11, u"Office/A/B"_s},
        {12, u"Office/A/B/"_s},
        {13, u"Office/A/B//Leaf"_s},
        {14, u"Self/Under self"_s},
    };
    for (const QHash<qint64, QString>& found : pathsInBothOrders(office))
    {
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            EXPECT_EQ(found.value(it.key()), it.value()) << it.key();
    }
    GroupPaths paths(office);
    EXPECT_EQ(paths.path(0), QString());
    EXPECT_EQ(paths.path(42), QString());
    EXPECT_FALSE(paths.wasCut());
}

// The names a walk up from |id| meets, innermost first, until the top, a missing parent or the
// first group met again; at most |limit| of them, and whether there were more.
std::pair<QStringList, bool> namesUp(const QHash<qint64, LocalGroupConfig>& groups, qint64 id,
                                     qsizetype limit)
{
    QStringList names;
    QSet<qint64> seen;
    while (groups.contains(id) && !seen.contains(id))
    {
        if (names.size() == limit)
            return {names, true};
        seen.insert(id);
        names.append(groups[id].name);
        id = groups[id].parent_id;
    }
    return {names, false};
}

// Chains and cycles of many depths and name lengths: each path ends with the group itself and
// holds the innermost names, as many as fit in kMaxDepth names and kMaxLength characters; only a
// path that does not fit is cut, and a cut path starts with the mark and could take no further
// name.
TEST(McpUtilsTest, GroupPathsOfDeepChainsAndLongCyclesAreBounded)
{
    const qsizetype depth = GroupPaths::kMaxDepth;
    const qsizetype length = GroupPaths::kMaxLength;
    const QString mark = u"\u2026/"_s;
    const struct
    {
        bool cycle;
        qsizetype groups;
        int name_length;  // The depth binds for short names, the characters for long ones.
    } cases[] = {{false, 1, 2},     {false, depth, 2}, {false, depth + 1, 2},
                 {false, 10000, 2}, {false, 200, 12},  {false, 10000, 12},
                 {true, 1, 2},      {true, 2, 12},     {true, depth + 1, 2},
                 {true, 20000, 12}, {false, 3, 40},    {false, 2, length + 10}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.cycle ? "cycle of " : "chain of ") << c.groups
                                        << ", names of " << c.name_length);
        // Group k (1-based) lies under group k - 1; the first under the top or, in a cycle, under
        // the last.
        QHash<qint64, LocalGroupConfig> groups;
        for (qsizetype k = 1; k <= c.groups; ++k)
        {
            const qint64 parent = k > 1 ? k - 1 : (c.cycle ? c.groups : 0);
            const QString name = u"g%1"_s.arg(k).leftJustified(c.name_length, QLatin1Char('.'));
            groups.insert(k, pathGroup(k, parent, name));
        }
        for (const QHash<qint64, QString>& found : pathsInBothOrders(groups))
        {
            qsizetype wrong = 0;
            for (qsizetype k = 1; k <= c.groups; ++k)
            {
                const QString path = found.value(k);
                const auto [names, more] = namesUp(groups, k, depth + 1);
                const QString own = names.first();
                bool right = path.size() <= length;
                if (own.size() > length)
                {
                    right = right && path == u"\u2026"_s + own.right(length - 1);
                }
                else if (!path.startsWith(mark))
                {
                    // Whole: every name up to the top, within both bounds.
                    QStringList reversed = names;
                    std::reverse(reversed.begin(), reversed.end());
                    right = right && !more && names.size() <= depth &&
                            path == reversed.join(QLatin1Char('/'));
                }
                else
                {
                    const QStringList parts = path.mid(mark.size()).split(QLatin1Char('/'));
                    const qsizetype kept = parts.size();
                    QStringList inner = names.mid(0, kept);
                    std::reverse(inner.begin(), inner.end());
                    right =
                        right && parts == inner && kept <= depth && (kept < names.size() || more);
                    // No room for the next name out.
                    if (kept < depth && kept < names.size())
                        right = right && path.size() + 1 + names[kept].size() > length;
                }
                if (!right && ++wrong <= 3)
                    ADD_FAILURE() << "group " << k << ": " << path.left(80).toStdString();
            }
            EXPECT_EQ(wrong, 0);
        }
        GroupPaths paths(groups);
        bool cut = false;
        for (qsizetype k = 1; k <= c.groups; ++k)
            cut = paths.path(k).startsWith(u"\u2026"_s) || cut;
        EXPECT_EQ(paths.wasCut(), cut);
    }
}

TEST_F(McpControllerTest, ClientLookupsFollowTheMainWindow)
{
    makeController({});
    window_.clients = {
        test::mcpClient(1, ClientState::CONNECTED), test::mcpClient(3, ClientState::DIALOG),
        test::mcpClient(4, ClientState::AUTHORIZATION), test::mcpClient(5, ClientState::CONNECTING),
        test::mcpClient(6, ClientState::DISCONNECTED)};
    const struct
    {
        qint64 id;
        bool exists;
        bool connected;
    } cases[] = {{1, true, true},  {3, true, true},   {4, true, false}, {5, true, false},
                 {6, true, false}, {2, false, false}, {0, false, false}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(hasClient(c.id), c.exists) << c.id;
        EXPECT_EQ(isClientConnected(c.id), c.connected) << c.id;
    }
}

TEST_F(McpControllerTest, ReplyAfterConnectNamesTheNewWindowOrWhyThereIsNone)
{
    makeController({});
    window_.clients = {test::mcpClient(1, ClientState::CONNECTED)};

    // Opened: the first record that was not there before.
    window_.on_connect = [this](proto::peer::SessionType)
    {
        window_.clients.append(test::mcpClient(3, ClientState::CONNECTING));
    };
    test::McpAnswers opened;
    controller_->connectLocalHost(12, proto::peer::SESSION_TYPE_CHAT);
    // The connect waits for the event loop.
    EXPECT_TRUE(window_.connects.isEmpty());
    EXPECT_EQ(controller_->clients().size(), 1);
    replyAfterConnect(QStringLiteral("chat"), QStringLiteral("Office %2 PC"), opened.reply());
    QTRY_COMPARE(opened.list.size(), 1);
    EXPECT_EQ(window_.connects, QList<qint64>{12});
    EXPECT_TRUE(opened.list[0].ok);
    EXPECT_EQ(opened.list[0].text,
              QStringLiteral("Fyrel Client opens the chat session to \"Office %2 PC\" on the "
                             "screen of the user as the client 3. Its state is in list_clients."));
    EXPECT_TRUE(opened.list[0].image.isEmpty());

    // The sign-in dialog is up.
    window_.on_connect = [this](proto::peer::SessionType)
    {
        window_.asks_credentials = true;
    };
    test::McpAnswers asked;
    HostConfig target;
    target.address = QStringLiteral("123456789");
    controller_->connectRouterHost(target, proto::peer::SESSION_TYPE_DESKTOP);
    replyAfterConnect(QStringLiteral("desktop"), target.address, asked.reply());
    QTRY_COMPARE(asked.list.size(), 1);
    EXPECT_EQ(window_.router_targets, QStringList{target.address});
    EXPECT_TRUE(asked.list[0].ok);
    EXPECT_EQ(asked.list[0].text,
              QStringLiteral("Fyrel Client asks the user to enter the credentials of "
                             "\"123456789\". Tell the user to enter them. The client appears in "
                             "list_clients after that."));
    window_.asks_credentials = false;

    // A failure shown in a message box: the answer comes while the box is still open, from the
    // box's own event loop.
    bool answered_inside = false;
    test::McpAnswers failed;
    window_.on_connect = [&](proto::peer::SessionType)
    {
        QEventLoop message_box;
        QTimer::singleShot(0, &message_box,
                           [&]()
                           {
                               answered_inside = !failed.list.isEmpty();
                               message_box.quit();
                           });
        QTimer::singleShot(5000, &message_box, &QEventLoop::quit);
        message_box.exec();
    };
    controller_->connectLocalHost(99, proto::peer::SESSION_TYPE_TERMINAL);
    replyAfterConnect(QStringLiteral("terminal"), QStringLiteral("Nowhere"), failed.reply());
    QTRY_COMPARE(failed.list.size(), 1);
    EXPECT_TRUE(answered_inside);
    EXPECT_FALSE(failed.list[0].ok);
    EXPECT_EQ(failed.list[0].text,
              QStringLiteral("Fyrel Client did not open the terminal session to \"Nowhere\". The "
                             "user cancelled it or Fyrel Client shows the reason to the user."));

    // Gone with the controller: no answer at all.
    test::McpAnswers orphan;
    window_.on_connect = nullptr;
    replyAfterConnect(QStringLiteral("chat"), QStringLiteral("x"), orphan.reply());
    controller_.reset();
    QTest::qWait(20);
    EXPECT_TRUE(orphan.list.isEmpty());
}

class McpRouterSessionTest : public AddressBookTest
{
};

TEST_F(McpRouterSessionTest, ErrorTellsWhyThereIsNoSession)
{
    QString error;
    EXPECT_EQ(routerSession(&error), nullptr);
    EXPECT_EQ(error, QStringLiteral("No router is set in Fyrel Client."));

    RouterConfig router;
    router.address = QStringLiteral("router.example");
    router.username = QStringLiteral("admin");
    router.password = SecureString(QStringLiteral("secret"));
    router.enabled = true;
    ASSERT_TRUE(RouterStore(db()).save(router));
    EXPECT_EQ(routerSession(&error), nullptr);
    EXPECT_EQ(error, QStringLiteral("The router is not connected."));

    router.enabled = false;
    ASSERT_TRUE(RouterStore(db()).save(router));
    EXPECT_EQ(routerSession(&error), nullptr);
    EXPECT_EQ(error, QStringLiteral("The router is turned off in Fyrel Client."));
}

}  // namespace
