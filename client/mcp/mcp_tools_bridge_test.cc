// Every tool of the registry once, through the real bridge (fyrel_client --mcp) as an MCP client
// sees it, with the hand-written "tools/list" golden file compared byte for byte; and what must
// never leave the client looked for in every answer, on the bridge's output and in the log.
#include "base/threading/worker.h"
#include "client/config/router_config.h"
#include "client/mcp/mcp_channel.h"
#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_test_main_window.h"
#include "client/mcp/mcp_test_windows.h"
#include "client/mcp/mcp_worker.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "tests/support/captured_log.h"
#include "tests/support/run_on_thread.h"
#include "tests/support/test_util.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Texts that no answer would hold by chance, so one found in an output must come from the records
// stored by the test.
const QString kMarkerPassword = u"MARKER-PASSWORD-9Z"_s;
const QString kMarkerUser = u"MARKER-USER-9Z"_s;
const QString kMarkerComment = u"MARKER-COMMENT-9Z"_s;

// Runs both ends of the connector: the service side, with its worker and controller, lives in this
// process, while the agent script runs as a child and is given the path of the client program. The
// two sides meet in dir_, which is the worker's first channel root and the child's
// XDG_RUNTIME_DIR.
class McpToolsBridgeTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        AddressBookTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        // An XDG runtime directory must be open to its user alone, which is mode 0700.
        QFile::setPermissions(
            dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // setPath() does not reach QSettings objects that already exist, so it comes before the
        // controller is made; it also keeps the user's real settings out of the test.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.filePath(u"user"_s));
        manager_ = std::make_unique<WorkerManager>();
        auto worker = std::make_unique<McpWorker>(
            McpChannel::Roots{dir_.path(), dir_.filePath(u"none"_s), dir_.filePath(u"none"_s)});
        // Taken before the move, since the pointer is empty afterwards and the manager holds the
        // worker.
        worker_ = worker.get();
        manager_->add(std::move(worker));
        WorkerManager::setApplicationWide(manager_.get());
        manager_->start();
        // No tool list is given, where McpToolTest passes an empty one, so the controller brings
        // its own tools.
        controller_ = std::make_unique<McpController>(&window_, nullptr);
        controller_->setEnabled(true);
        test::runOn(worker_, []() {});  // Behind onEnable.
    }
    void TearDown() override
    {
        // The controller goes first, while the worker still exists; the application-wide pointer
        // is cleared before the manager it points to is destroyed.
        controller_.reset();
        WorkerManager::setApplicationWide(nullptr);
        manager_.reset();
        AddressBookTest::TearDown();
    }

    // Runs the agent with |calls|; its output lines, and the bridge's raw output in |raw|.
    QStringList runAgent(const QJsonArray& calls, QByteArray* raw)
    {
        QFile calls_file(dir_.filePath(u"calls.json"_s));
        EXPECT_TRUE(calls_file.open(QIODevice::WriteOnly));
        calls_file.write(QJsonDocument(calls).toJson());
        // Closing writes out the buffered JSON, which the agent reads by file name from another
        // process.
        calls_file.close();

        QProcess agent;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Set in a copy of the environment, so this process keeps its own value.
        environment.insert(u"XDG_RUNTIME_DIR"_s, dir_.path());
        agent.setProcessEnvironment(environment);
        agent.start(test::python3(), {test::sourceDir() + u"/tests/peers/mcp_tools_agent.py"_s,
                                      QStringLiteral(FYREL_CLIENT_PATH),
                                      test::sourceDir() + u"/client/mcp/testdata/tools_list.json"_s,
                                      calls_file.fileName(), dir_.filePath(u"raw"_s)});
        // Tools may answer from this thread's event loop, so blocking in waitForFinished() could
        // leave the agent without its answers. The loop ends when the process finishes or after
        // two minutes, whichever comes first.
        QEventLoop loop;
        QObject::connect(&agent, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        // A process that failed to start emits no finished(), and waiting for it would use up the
        // whole limit.
        if (agent.state() != QProcess::NotRunning)
            loop.exec();
        // Expectations rather than assertions, as the ASSERT macros of gtest need a function that
        // returns void.
        EXPECT_EQ(agent.state(), QProcess::NotRunning);
        const QString errors = QString::fromUtf8(agent.readAllStandardError());
        EXPECT_EQ(agent.exitCode(), 0) << errors.toStdString();
        QFile raw_file(dir_.filePath(u"raw"_s));
        EXPECT_TRUE(raw_file.open(QIODevice::ReadOnly));
        *raw = raw_file.readAll();
        // The line feed at the end would otherwise add an empty entry and upset the comparison by
        // position.
        return QString::fromUtf8(agent.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir dir_;
    test::McpMainWindow window_;
    std::unique_ptr<WorkerManager> manager_;
    McpWorker* worker_ = nullptr;
    std::unique_ptr<McpController> controller_;
};

TEST_F(McpToolsBridgeTest, EveryToolAnswersThroughTheBridgeAndNoSecretLeaves)
{
    LocalGroupConfig group;
    group.name = u"Office"_s;
    group.comment = kMarkerComment;
    // Stored before the host, which refers to the group by its id.
    ASSERT_TRUE(LocalGroupStore(db()).add(group));
    LocalHostConfig host;
    host.name = u"printer"_s;
    host.address = u"127.0.0.1:1"_s;  // Nothing listens: offline at once.
    host.group_id = group.id;
    host.comment = kMarkerComment;
    host.username = kMarkerUser;
    host.password = SecureString(kMarkerPassword);
    ASSERT_TRUE(LocalHostStore(db()).add(host));
    RouterConfig router;
    router.address = u"router.example:8060"_s;
    router.username = kMarkerUser;
    router.password = SecureString(kMarkerPassword);
    // The router is only stored, not connected: get_router still describes it, as offline, while
    // the tools that need the connection refuse.
    ASSERT_TRUE(RouterStore(db()).save(router));

    test::FakeTerminal terminal;
    // One filled line and 23 empty ones: the answer expected below has just "$" in its lines but
    // still 24 rows, so the empty tail must be left out.
    terminal.screen[0] = u"$"_s;
    test::FakeChat chat;
    test::FakeSystemInfo system_info;
    system_info.pages = {{u"summary"_s, u"Summary"_s, QString(), false, false}};
    window_.addClient(1, proto::peer::SESSION_TYPE_TERMINAL);
    window_.terminal_windows.insert(1, &terminal);
    window_.addClient(2, proto::peer::SESSION_TYPE_CHAT);
    window_.chat_windows.insert(2, &chat);
    window_.addClient(3, proto::peer::SESSION_TYPE_SYSTEM_INFO);
    window_.system_info_windows.insert(3, &system_info);

    const auto call = [](const QString& name, const QJsonObject& arguments)
    {
        return QJsonArray{name, arguments};
    };
    // The order matters, as the answers are compared by position. The host's id is given twice on
    // purpose: the answer must hold one entry for each id given, not for each host.
    const QJsonArray calls{
        call(u"find_local_hosts"_s, {}),
        call(u"list_local_groups"_s, {}),
        call(u"check_local_hosts"_s, {{u"ids"_s, QJsonArray{host.id, host.id}}}),
        call(u"get_router"_s, {}),
        call(u"find_router_hosts"_s, {{u"query"_s, u"x"_s}}),
        call(u"list_router_groups"_s, {}),
        call(u"check_router_hosts"_s, {{u"host_ids"_s, QJsonArray{1}}}),
        call(u"list_quick_support_hosts"_s, {}),
        call(u"terminal_client"_s, {{u"client_id"_s, 1}, {u"action"_s, u"read"_s}}),
        call(u"system_info_client"_s, {{u"client_id"_s, 3}, {u"action"_s, u"pages"_s}}),
        call(u"chat_client"_s,
             {{u"client_id"_s, 2}, {u"action"_s, u"send"_s}, {u"text"_s, u"hello"_s}}),
    };
    QByteArray raw;
    QStringList answers;
    // The whole run happens inside the capture, so what the service side logs in this process
    // while it answers is searched as well.
    const QString log = test::capturedLog([&]() { answers = runAgent(calls, &raw); });

    const QString not_connected = u"The router is not connected."_s;
    // Each entry is the agent's line for the call at the same place, with the tool's own JSON as
    // an escaped string inside. arg() fills every %1 at once, so both entries of check_local_hosts
    // get the host's id.
    const QStringList expected = {
        uR"({"image":0,"ok":true,"text":"{\"hosts\":[{\"address\":\"127.0.0.1:1\",\"group\":\"Office\",\"id\":%1,\"name\":\"printer\"}]}"})"_s
            .arg(host.id),
        uR"({"image":0,"ok":true,"text":"{\"groups\":[{\"id\":%1,\"name\":\"Office\",\"parent_id\":0,\"path\":\"Office\"}]}"})"_s
            .arg(group.id),
        uR"({"image":0,"ok":true,"text":"{\"hosts\":[{\"id\":%1,\"status\":\"offline\"},{\"id\":%1,\"status\":\"offline\"}]}"})"_s
            .arg(host.id),
        uR"({"image":0,"ok":true,"text":"{\"router\":{\"address\":\"router.example:8060\",\"enabled\":true,\"status\":\"offline\"}}"})"_s,
        uR"({"image":0,"ok":false,"text":"%1"})"_s.arg(not_connected),
        uR"({"image":0,"ok":false,"text":"%1"})"_s.arg(not_connected),
        uR"({"image":0,"ok":false,"text":"%1"})"_s.arg(not_connected),
        uR"({"image":0,"ok":false,"text":"%1"})"_s.arg(not_connected),
        uR"({"image":0,"ok":true,"text":"{\"columns\":80,\"cursor_column\":0,\"cursor_line\":0,\"lines\":[\"$\"],\"login_prompt\":false,\"rows\":24}"})"_s,
        uR"({"image":0,"ok":true,"text":"{\"pages\":[{\"group\":\"\",\"has_data\":false,\"name\":\"Summary\",\"page\":\"summary\",\"refreshing\":false}]}"})"_s,
        uR"({"image":0,"ok":true,"text":"The message is sent. Use read with after 1 and wait to get the answer."})"_s,
    };
    EXPECT_EQ(answers, expected);
    // One send must leave exactly one message; a call carried out twice would show here.
    EXPECT_EQ(chat.messages.size(), 1);

    // The agent's lines are its own summary of each answer, so the bridge's raw output and the log
    // are searched too.
    for (const QString& marker : {kMarkerPassword, kMarkerUser, kMarkerComment})
    {
        EXPECT_FALSE(raw.contains(marker.toUtf8())) << marker.toStdString();
        EXPECT_FALSE(log.contains(marker)) << marker.toStdString();
        EXPECT_FALSE(answers.join(u'\n').contains(marker)) << marker.toStdString();
    }
    // An empty raw file would pass the searches above; finding a tool's name in it shows that
    // output was recorded.
    EXPECT_TRUE(raw.contains("\"name\":\"chat_client\""));
}

}  // namespace
