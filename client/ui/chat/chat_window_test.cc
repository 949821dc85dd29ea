/*
 * Checks the chat window at three levels: direct calls with handmade envelopes, signals caught by
 * a spy, and real sessions with a fake chat host on loopback. The fixture owns the window and
 * signs it in where a session is needed. The session tests pump the event loop until an expected
 * state appears, because data crosses threads and a socket before the window handles it. The flood
 * tests rely on when the loop runs: while it stands still, received messages pile up in the
 * backlog.
 */
#include "client/ui/chat/chat_window.h"

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/settings_store.h"

#include "client/config/local_host_config.h"
#include "client/config/profile_config.h"
#include "client/config/router_config.h"
#include "client/router/router_controller.h"
#include "client/session/backlog_probe.h"
#include "client/storage/local_host_store.h"
#include "client/storage/router_store.h"
#include "client/ui/client_ui_test.h"
#include "common/ui/chat_list_view.h"
#include "common/ui/chat_message.h"
#include "common/ui/chat_message_model.h"
#include "common/ui/chat_widget.h"
// The chat tool on the real window.
#include "client/mcp/chat_client_tool.h"
#include "client/mcp/mcp_test_main_window.h"
#include "common/ui/ui_test_util.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host.h"
#include "tests/peers/fake_host_chat.h"
#include "tests/support/captured_log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using namespace std::chrono_literals;
using test::pumpFor;
using test::pumpUntil;

namespace
{

// The reference digest: "printf %s ... | sha256sum | cut -c1-32".
QString referenceId(const QString& text)
{
    // Computes the digest outside the program, so that the test does not repeat the code it
    // checks. The text travels as the shell's first positional argument and is never parsed as
    // shell code, and printf adds no newline that would change the digest.
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("printf %s \"$1\" | sha256sum | cut -c1-32"),
                 QStringLiteral("sh"), text});
    shell.waitForFinished(10000);
    return QString::fromLatin1(shell.readAllStandardOutput()).trimmed();
}

// With both flags false the result is an envelope with no field set, which still parses; that is
// how the unhandled branch is reached.
QByteArray envelope(bool message, bool status)
{
    proto::chat::Chat chat;
    if (message)
    {
        chat.mutable_chat_message()->set_source("Host user");
        chat.mutable_chat_message()->set_text("from the message");
    }
    if (status)
    {
        chat.mutable_chat_status()->set_source("Host user");
        chat.mutable_chat_status()->set_code(proto::chat::Status::CODE_STARTED);
    }
    return QByteArray::fromStdString(chat.SerializeAsString());
}

// Holds a fresh window for each test, hidden and without a session until signIn() is called.
class ChatWindowTest : public ClientUiTest
{
protected:
    void TearDown() override
    {
        // The window goes before the base fixture is torn down, so it does not outlive what that
        // fixture provides.
        window_.reset();
        ClientUiTest::TearDown();
    }

    ChatWidget* chat() const { return window_->findChild<ChatWidget*>(); }

    // A chat host on loopback that lets "operator" in; the window signs in as "Operator".
    struct ChatHostOnLoopback
    {
        ChatHostOnLoopback() : host(options()) { chat_host.attach(&host); }

        FakeHost::Options options()
        {
            FakeHost::Options result;
            result.accounts.push_back(FakeHost::operatorAccount(proto::peer::SESSION_TYPE_CHAT));
            result.echo_user_data = false;
            // The responder keeps a pointer to this object, so the object has to stay where it was
            // built for as long as the host can call it.
            result.responder = [this](uint8_t channel, const QByteArray& payload)
            {
                return chat_host.answer(channel, payload);
            };
            return result;
        }

        // Declared before the host on purpose: members are destroyed in reverse order, so the host
        // and its responder are gone before the chat side they call into.
        FakeChatHost chat_host;
        FakeHost host;
    };

    // Connects the window to |remote| and waits until it shows.
    bool signIn(const ChatHostOnLoopback& remote)
    {
        HostConfig config;
        config.address = QStringLiteral("127.0.0.1:%1").arg(remote.host.port());
        config.username = QStringLiteral("operator");
        config.password = SecureString(QStringLiteral("pw"));
        // Visibility serves as the sign of a started session, since the window shows itself in
        // onSessionStarted(). This works only while the window has not been shown before.
        return window_->connectToHost(config, ProfileConfig(), QStringLiteral("Operator")) &&
               pumpUntil([&] { return window_->isVisible(); });
    }

    std::unique_ptr<ChatWindow> window_ = std::make_unique<ChatWindow>();
};

TEST_F(ChatWindowTest, HistoryIdIsADigestOfTheHostsLastingIdentity)
{
    LocalHostConfig row;
    row.name = QStringLiteral("Office");
    row.address = QStringLiteral("office.example:8050");
    ASSERT_TRUE(LocalHostStore(db()).add(row));
    LocalHostConfig stored;
    // The row is read back because the guid to compare with is the stored one; 36 characters is
    // the length of a UUID with its hyphens.
    ASSERT_EQ(LocalHostStore(db()).find(row.id, &stored), Database::FindResult::FOUND);
    ASSERT_EQ(stored.guid.size(), 36);

    HostConfig local;
    local.id = row.id;
    const QString local_id = ChatWindow::historyId(local);
    EXPECT_EQ(local_id, referenceId(stored.guid));
    EXPECT_EQ(local_id.size(), 32);

    HostConfig missing;
    missing.id = row.id + 100;
    QString log = test::capturedLog([&] { EXPECT_TRUE(ChatWindow::historyId(missing).isEmpty()); });
    EXPECT_TRUE(log.contains(QStringLiteral("Host entry not found:")));

    HostConfig router_host;
    router_host.address = QStringLiteral("123456789");
    // The address is a lasting host ID, so the lookup gets as far as the router record, which does
    // not exist yet. The same address gives an id further down, once a router is saved.
    log = test::capturedLog([&] { EXPECT_TRUE(ChatWindow::historyId(router_host).isEmpty()); });
    EXPECT_TRUE(log.contains(QStringLiteral("Router entry not found")));

    RouterConfig router;
    router.address = QStringLiteral("router.example");
    router.username = QStringLiteral("admin");
    router.password = SecureString(QStringLiteral("secret"));
    ASSERT_TRUE(RouterStore(db()).save(router));
    const QString guid = db().guid();
    ASSERT_FALSE(guid.isEmpty());
    // The expected text is the guid directly followed by the address, with no separator, as the
    // two addData() calls feed the hash.
    EXPECT_EQ(ChatWindow::historyId(router_host), referenceId(guid + router_host.address));
    EXPECT_EQ(ChatWindow::historyId(router_host), ChatWindow::historyId(router_host));

    // No lasting identity, and nothing to log about it.
    for (const QString& address : {QStringLiteral("900000001"), QStringLiteral("999999999"),
                                   QStringLiteral("office.example:8050")})
    {
        // A router record exists by now, so an empty id here comes from the address itself. The
        // first two are temporary host IDs, the third is not a host ID.
        HostConfig host;
        host.address = address;
        log = test::capturedLog([&] { EXPECT_TRUE(ChatWindow::historyId(host).isEmpty()); });
        EXPECT_FALSE(log.contains(QStringLiteral("not found"))) << address.toStdString();
    }
}

TEST_F(ChatWindowTest, EnvelopesGoToTheWidgetMessageFirst)
{
    // Both fields are set, yet one entry appears: the message is taken and the status dropped.
    window_->onChannelMessage(envelope(true, true));
    QList<ChatListEntry> messages = window_->mcpMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].type, ChatListEntry::INCOMING);
    EXPECT_EQ(messages[0].text, QStringLiteral("from the message"));

    // A started status is kept in the list as an entry of its own, which brings the count to 2.
    window_->onChannelMessage(envelope(false, true));
    EXPECT_EQ(window_->mcpMessages().size(), 2);
    // The tools read from an id on: the count, the tail, nothing at or past the end.
    EXPECT_EQ(window_->mcpMessageCount(), 2);
    const QList<ChatListEntry> tail = window_->mcpMessagesFrom(1);
    ASSERT_EQ(tail.size(), 1);
    EXPECT_EQ(tail[0].type, ChatListEntry::STATUS);
    EXPECT_EQ(tail[0].text, window_->mcpMessages()[1].text);
    EXPECT_TRUE(window_->mcpMessagesFrom(2).isEmpty());
    EXPECT_TRUE(window_->mcpMessagesFrom(3).isEmpty());

    QString log = test::capturedLog([&] { window_->onChannelMessage(envelope(false, false)); });
    EXPECT_TRUE(log.contains(QStringLiteral("Unhandled text chat message")));
    // Both bytes have the continuation bit set, so the first field tag never ends and parsing
    // fails.
    log = test::capturedLog([&] { window_->onChannelMessage("\xff\xff"); });
    EXPECT_TRUE(log.contains(QStringLiteral("Unable to parse text chat message")));
    // Neither the empty envelope nor the broken buffer has left an entry.
    EXPECT_EQ(window_->mcpMessages().size(), 2);
}

TEST_F(ChatWindowTest, SendsTheWidgetsMessagesAsEnvelopes)
{
    // The signal carries the channel as argument 0 and the serialized envelope as argument 1. No
    // session is needed to see what the window would send.
    QSignalSpy sent(window_.get(), &ClientWindow::sig_sendMessage);
    EXPECT_TRUE(window_->mcpSendText(QStringLiteral("hello")));
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.at(0).at(0).toInt(), 0);
    proto::chat::Chat envelope_sent;
    ASSERT_TRUE(envelope_sent.ParseFromString(sent.at(0).at(1).toByteArray().toStdString()));
    EXPECT_TRUE(envelope_sent.has_chat_message());
    EXPECT_FALSE(envelope_sent.has_chat_status());
    EXPECT_EQ(envelope_sent.chat_message().text(), "hello");

    // A key press in the edit box goes out as a typing notice; then the text is the user's and
    // the tool's text is refused.
    auto* edit = chat()->findChild<QTextEdit*>(QStringLiteral("edit_message"));
    // The key press does two things: it emits the typing notice and leaves a character in the edit
    // box, and that text is what makes the next mcpSendText() return false.
    QTest::keyClick(edit, Qt::Key_T);
    ASSERT_EQ(sent.count(), 2);
    ASSERT_TRUE(envelope_sent.ParseFromString(sent.at(1).at(1).toByteArray().toStdString()));
    EXPECT_FALSE(envelope_sent.has_chat_message());
    EXPECT_EQ(envelope_sent.chat_status().code(), proto::chat::Status::CODE_TYPING);
    EXPECT_FALSE(window_->mcpSendText(QStringLiteral("other")));
    EXPECT_EQ(sent.count(), 2);
}

TEST_F(ChatWindowTest, ToolsButtonOnlyOutsideATabAndTheActionsGoToTheFileMenu)
{
    // A child of a hidden window is never visible, so without this the second visibility check
    // could not pass.
    window_->show();
    auto* tools = chat()->findChild<QToolButton*>(QStringLiteral("button_tools"));
    window_->setTabbedMode(true);
    EXPECT_FALSE(tools->isVisible());
    window_->setTabbedMode(false);
    EXPECT_TRUE(tools->isVisible());

    const Tab::ActionGroupList groups = window_->tabActionGroups();
    // The widget's own actions come first, under the file role, and the group of the base class
    // follows.
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].first, Tab::ROLE_FILE);
    EXPECT_EQ(groups[0].second, chat()->tabActions());
    EXPECT_EQ(groups[1].first, Tab::ROLE_ACTIONS);
}

TEST_F(ChatWindowTest, ChatWithAHostOverTheSession)
{
    ChatHostOnLoopback remote;
    FakeChatHost& chat_host = remote.chat_host;
    RouterController controller;

    ASSERT_TRUE(signIn(remote));

    // The markup has to reach the host, and the answer has to come back, as the literal characters
    // typed.
    ASSERT_TRUE(window_->mcpSendText(QStringLiteral("<b>hi</b>")));
    ASSERT_TRUE(pumpUntil([&] { return !chat_host.received().empty(); }));
    const proto::chat::Chat first = chat_host.received().front();
    EXPECT_EQ(first.chat_message().text(), "<b>hi</b>");
    EXPECT_EQ(first.chat_message().source(), "Operator");

    chat_host.sendStatus("Host user", proto::chat::Status::CODE_TYPING);
    ASSERT_TRUE(pumpUntil([&] { return !window_->mcpChatStatus().isEmpty(); }));
    EXPECT_EQ(window_->mcpChatStatus(), QStringLiteral("Host user is typing..."));

    chat_host.sendMessage("Host user", "<i>answer</i>", 1700000000);
    // The two entries are the user's own message at index 0 and the answer at index 1; the typing
    // notice shows in the status text and adds no entry.
    ASSERT_TRUE(pumpUntil([&] { return window_->mcpMessages().size() == 2; }));
    EXPECT_EQ(window_->mcpMessages()[1].text, QStringLiteral("<i>answer</i>"));
    EXPECT_EQ(window_->mcpMessages()[1].source, QStringLiteral("Host user"));
    EXPECT_EQ(chat_host.unparsedCount(), 0);
}

// A host that floods the chat over a real session: every message arrives, the huge one cut,
// and the window keeps only a screenful of item widgets.
TEST_F(ChatWindowTest, AHostsFloodArrivesWholeAndCut)
{
    ChatHostOnLoopback remote;
    FakeChatHost& chat_host = remote.chat_host;
    RouterController controller;

    ASSERT_TRUE(signIn(remote));

    constexpr int kCount = 5000;
    for (int i = 0; i < kCount; ++i) chat_host.sendMessage("Host user", "hello", 1700000000);
    // At 5,200,000 bytes this one message is larger than the 4 MiB (4,194,304 bytes) the window
    // subscribes with, so it also shows that a message above the limit still gets through.
    chat_host.sendMessage("Host user", std::string(5'200'000, '\x01'), 1700000000);
    const ChatMessageModel* model = chat()->findChild<ChatListView*>()->model();
    ASSERT_TRUE(pumpUntil([&] { return model->rowCount() == kCount + 1; }, 60s))
        << model->rowCount();

    const QList<ChatListEntry> messages = window_->mcpMessages();
    EXPECT_EQ(messages[kCount - 1].text, QStringLiteral("hello"));
    // The cut text is the permitted length plus one mark character, so it is one longer than the
    // limit.
    EXPECT_EQ(messages[kCount].text,
              QString(ChatWidget::kMaxMessageLength, QChar(1)) + QChar(ChatHistory::kCutMark));
    // The model has 5001 rows by now, so a bound of 100 fails if each row gets its own widget.
    EXPECT_LT(window_->findChildren<ChatMessage*>().size(), 100);
}

// A host that sends chat messages as fast as it can while the window takes none: the worker
// stops reading once the window's backlog is full, and the window shows every message in order
// once it handles them.
TEST_F(ChatWindowTest, AFloodWaitsOnTheHostWhileTheWindowIsBusy)
{
    // Far below the 4 MiB and 2 MiB the window asks for, so that a modest number of messages is
    // enough to fill the backlog.
    constexpr qint64 kHighMark = 32 * 1024;
    constexpr qint64 kLowMark = 16 * 1024;
    // Far more than any one message below takes on the wire.
    constexpr qint64 kLargestPayload = 1024;
    constexpr int kCount = 3000;  // About 750 KB: many times the high mark.
    BacklogProbe probe(proto::peer::CHANNEL_ID_0, kHighMark, kLowMark);
    ChatHostOnLoopback remote;
    RouterController controller;
    ASSERT_TRUE(signIn(remote));

    const auto text = [](int i)
    {
        // The number is padded to five digits, so each text has the same length: 8 + 5 + 1 + 200 =
        // 214 characters. The number also makes a lost or swapped message show up in the final
        // comparison.
        return QStringLiteral("message %1 ").arg(i, 5, 10, QChar(u'0')) + QString(200, u'x');
    };
    for (int i = 0; i < kCount; ++i)
        remote.chat_host.sendMessage("Host user", text(i).toStdString(), 1700000000);

    // This thread is busy: the backlog fills to its high mark and no further.
    ASSERT_TRUE(probe.waitUntilFull(30s));
    // Gives the worker time to read beyond the mark if it did not stop there.
    std::this_thread::sleep_for(300ms);
    // The message that crosses the mark is still counted whole, so the bound is one payload above
    // it: 32768 + 1024 = 33792 bytes.
    EXPECT_LE(probe.bytes(), kHighMark + kLargestPayload);

    // Handling them lets the worker read on; the backlog stays bounded on the way.
    const ChatMessageModel* model = chat()->findChild<ChatListView*>()->model();
    qint64 peak = 0;
    ASSERT_TRUE(pumpUntil(
        [&]
        {
            // Sampled each time the condition is polled, so the peak covers the whole drain and
            // not just its end.
            peak = std::max(peak, probe.bytes());
            return model->rowCount() == kCount;
        },
        120s))
        << model->rowCount();
    EXPECT_LE(peak, kHighMark + kLargestPayload);
    // Once each row is in the model, nothing may remain counted as waiting.
    EXPECT_EQ(probe.bytes(), 0);

    const QList<ChatListEntry> messages = window_->mcpMessages();
    ASSERT_EQ(messages.size(), kCount);
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(messages[i].text, text(i)) << i;
}

// The chat tool on the real window, with the fake host's side of the chat.
TEST_F(ChatWindowTest, ChatToolWaitsForTheHostsAnswerAndKeepsWhatTheUserTypes)
{
    ChatHostOnLoopback remote;
    FakeChatHost& chat_host = remote.chat_host;
    RouterController controller;
    test::McpMainWindow main_window;
    McpController mcp(&main_window, nullptr, std::vector<std::unique_ptr<McpTool>>());
    // The id 4 ties the parts together: the client registered here, the window stored under it and
    // the client_id in each tool call.
    main_window.addClient(4, proto::peer::SESSION_TYPE_CHAT);
    // The map gets a plain pointer; the fixture keeps ownership of the window.
    main_window.chat_windows.insert(4, window_.get());

    ASSERT_TRUE(signIn(remote));

    ChatClientTool tool;
    const auto call = [&](const char* arguments, test::McpAnswers* answers)
    {
        // The tool is called directly with parsed JSON, and its replies collect in the given
        // object, which therefore has to outlive a call that answers late.
        tool.call(QJsonDocument::fromJson(QByteArray(arguments)).object(), answers->reply());
    };
    test::McpAnswers sent;
    call(R"({"client_id":4,"action":"send","text":"ping?"})", &sent);
    ASSERT_EQ(sent.list.size(), 1);
    // The sent message is entry 0, so the reply tells the caller to read on from 1, where the
    // answer will be.
    EXPECT_EQ(
        sent.list[0].text,
        QStringLiteral("The message is sent. Use read with after 1 and wait to get the answer."));
    ASSERT_TRUE(pumpUntil([&] { return !chat_host.received().empty(); }));
    EXPECT_EQ(chat_host.received().front().chat_message().text(), "ping?");

    test::McpAnswers answer;
    call(R"({"client_id":4,"action":"read","after":1,"wait":20})", &answer);
    // Nothing exists at index 1 yet, so the read stays open. Pumping for a while shows that it
    // does not come back early with an empty list.
    pumpFor(300ms);
    EXPECT_TRUE(answer.list.isEmpty());
    chat_host.sendMessage("Host user", "pong", 1700000000);
    ASSERT_TRUE(answer.wait(5000));
    const QJsonArray messages = answer.list[0].json().value(QStringLiteral("messages")).toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toObject().value(QStringLiteral("text")).toString(),
              QStringLiteral("pong"));
    EXPECT_EQ(messages[0].toObject().value(QStringLiteral("source")).toString(),
              QStringLiteral("Host user"));
    // The id is the position in the chat: the sent message has 0, the answer 1.
    EXPECT_EQ(messages[0].toObject().value(QStringLiteral("id")).toInt(), 1);

    // What the user is typing stays in the field; nothing is sent.
    auto* edit = chat()->findChild<QTextEdit*>(QStringLiteral("edit_message"));
    ASSERT_NE(edit, nullptr);
    // The text is set from code and not by a key press, and the count at the end shows that this
    // sends no typing notice either.
    edit->setPlainText(QStringLiteral("half typed"));
    test::McpAnswers refused;
    call(R"({"client_id":4,"action":"send","text":"from the agent"})", &refused);
    ASSERT_EQ(refused.list.size(), 1);
    EXPECT_FALSE(refused.list[0].ok);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("half typed"));
    // Time for a message sent by mistake to reach the host; without it the count below could pass
    // too early. The one envelope received is still the first "ping?".
    pumpFor(200ms);
    EXPECT_EQ(chat_host.received().size(), 1u);
}

}  // namespace
