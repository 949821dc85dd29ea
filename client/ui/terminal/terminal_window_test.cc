/*
 * Drives the terminal window from three distances: fed protobuf messages by hand, as a tab of a
 * real main window whose connection is refused, and connected over TCP to a fake host that runs a
 * shell. Incoming text goes from a message through zstd decoding into the terminal widget, and
 * stages of it may still be queued when a call returns, so the tests pump the event loop before
 * they look at the screen. The unit tests must call onRegisterWorkers first, since it begins a new
 * compressed stream. The integration fixtures build shell, host and window in that order and take
 * them down window first. The flood and MCP fixtures extend that setup with small backlog marks
 * and with the agent's terminal tool.
 */
#include "client/ui/terminal/terminal_window.h"

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/settings_store.h"

#include "client/config/profile_config.h"
#include "client/router/router_controller.h"
#include "client/settings/user_settings.h"
#include "client/ui/chat/chat_window.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/credentials/credential_panel.h"
#include "client/ui/credentials/credential_test_util.h"
#include "client/ui/main_window/main_window.h"
#include "client/ui/main_window/session_window_factory.h"
#include "client/session/session_state.h"
#include "client/ui/session/status_overlay.h"
#include "client/ui/terminal/terminal_widget.h"
// The terminal tool on the real window.
#include "client/mcp/mcp_test_main_window.h"
#include "client/mcp/terminal_client_tool.h"
#include "messages/terminal.pb.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host.h"
#include "tests/peers/fake_host_terminal.h"
#include "tests/support/captured_log.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <thread>

using namespace std::chrono_literals;
using test::pumpFor;
using test::pumpUntil;

namespace
{

// Exposes the hooks the session base calls, for tests that play the channel themselves.
class BareTerminalWindow : public TerminalWindow
{
public:
    using TerminalWindow::onRegisterWorkers;
};

// |data| compressed by the zstd command-line tool: an encoder independent of ours.
QByteArray zstdFrame(const QByteArray& data)
{
    QProcess zstd;
    // The -c option sends the frame to standard output, which is read back below, and -q keeps
    // progress text out of the way.
    zstd.start(QStringLiteral("zstd"), {QStringLiteral("-c"), QStringLiteral("-q")});
    // A machine without the tool yields an empty array; several callers assert on that, so the
    // failure points here and not at the decoder.
    if (!zstd.waitForStarted())
        return QByteArray();
    zstd.write(data);
    // The tool ends its frame only at end of input, so without closing the pipe it would wait for
    // more and the call below would time out.
    zstd.closeWriteChannel();
    zstd.waitForFinished(30000);
    return zstd.readAllStandardOutput();
}

// Wraps the bytes as they are: tests also pass half a frame, an empty piece or plain garbage
// through here.
QByteArray outputMessage(const QByteArray& compressed)
{
    proto::terminal::HostToClient message;
    message.mutable_data()->set_data(compressed.constData(),
                                     static_cast<size_t>(compressed.size()));
    return QByteArray::fromStdString(message.SerializeAsString());
}

// Sends a press without a release, straight to the widget whatever has the focus. sendEvent is
// synchronous, so the widget has handled the key when this returns.
void sendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
}

// A window without a connection: tests play the host by calling onChannelMessage, and what the
// window would send is caught by a spy on its signal.
class TerminalWindowTest : public ClientUiTest
{
protected:
    void SetUp() override
    {
        ClientUiTest::SetUp();
        controller_ = std::make_unique<RouterController>();
        window_ = std::make_unique<BareTerminalWindow>();
        window_->resize(700, 500);
        // Tied to this one window: a test that replaces window_ records nothing from the
        // replacement.
        sent_ = std::make_unique<QSignalSpy>(window_.get(), &ClientWindow::sig_sendMessage);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, so the spy goes before the window it listens
        // to and the controller outlives the window.
        sent_.reset();
        window_.reset();
        controller_.reset();
        ClientUiTest::TearDown();
    }

    // Decodes everything recorded since SetUp without clearing it, so indexes in the result count
    // from the first message of the test. It also checks that each one went out on channel 0.
    std::vector<proto::terminal::ClientToHost> sentMessages() const
    {
        std::vector<proto::terminal::ClientToHost> result;
        for (const QList<QVariant>& args : *sent_)
        {
            EXPECT_EQ(args.at(0).toInt(), 0);
            proto::terminal::ClientToHost message;
            const QByteArray bytes = args.at(1).toByteArray();
            EXPECT_TRUE(message.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())));
            result.push_back(message);
        }
        return result;
    }

    QString screen() const { return window_->terminal()->lines(1000).join(QLatin1Char('\n')); }

    std::unique_ptr<RouterController> controller_;
    std::unique_ptr<BareTerminalWindow> window_;
    std::unique_ptr<QSignalSpy> sent_;
};

// What a host sends, and everything written until the widget has it: a pass takes output for a
// bounded time, so on a busy machine even a short message may finish on a later pass.
void deliverAndWait(BareTerminalWindow* window, const QList<QByteArray>& messages)
{
    // Queues the whole list before pumping, so later messages can arrive while earlier ones are
    // still being written.
    for (const QByteArray& message : messages) window->onChannelMessage(message);
    // Both conditions are needed: a message can have left the queue while its decoded text is
    // still waiting in the widget. A fatal assertion only leaves this helper, so a caller that
    // must stop wraps the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(test::pumpUntil(
        [&] { return window->pendingMessages() == 0 && !window->terminal()->hasPendingOutput(); }));
}

// Compares each split with a widget that was given the same text uncompressed, so the expected
// screen needs no hand-written copy.
TEST_F(TerminalWindowTest, OutputSplitAnywhereInAFrameDecodesAsOneStream)
{
    QByteArray text;
    for (int i = 0; i < 40; ++i)
        text += "\x1b[3" + QByteArray::number(i % 8) + "mline " + QByteArray::number(i) + "\r\n";
    const QByteArray frame = zstdFrame(text);
    ASSERT_FALSE(frame.isEmpty());

    TerminalWidget reference;
    reference.writeOutput(text);
    ASSERT_TRUE(test::pumpUntil([&] { return !reference.hasPendingOutput(); }));
    const QStringList expected = reference.lines(1000);

    // Runs up to and including the size, so the first message is empty at one end and the second
    // at the other.
    for (qsizetype offset = 0; offset <= frame.size(); ++offset)
    {
        SCOPED_TRACE(offset);
        window_ = std::make_unique<BareTerminalWindow>();
        // Each attempt starts a fresh stream: a frame cut short by the last one does not carry
        // over.
        window_->onRegisterWorkers();
        // Leaves an unfinished frame in the decoder, for instance 4 bytes of it at offset 9. Were
        // it kept, the frame sent next would be read as its continuation.
        window_->onChannelMessage(outputMessage(frame.left(offset / 2)));
        // Starts the second stream, which has to drop the leftover bytes above.
        window_->onRegisterWorkers();
        ASSERT_NO_FATAL_FAILURE(deliverAndWait(
            window_.get(), {outputMessage(frame.left(offset)), outputMessage(frame.mid(offset))}));
        ASSERT_EQ(window_->terminal()->lines(1000), expected);
    }
}

// Sends three kinds of bad input in a row on one stream and then a good frame, with no new
// onRegisterWorkers between them: the window has to recover by itself.
TEST_F(TerminalWindowTest, OutputBeyondTheLimitOrBrokenWritesNothingAndTheSessionGoesOn)
{
    window_->onRegisterWorkers();
    const QString before = screen();

    // One byte over the limit once expanded, though its compressed form is tiny, so the limit has
    // to apply to the decoded size.
    const QByteArray huge = zstdFrame(QByteArray(TerminalWindow::kMaxOutputSize + 1, 'x'));
    ASSERT_FALSE(huge.isEmpty());
    ASSERT_NO_FATAL_FAILURE(deliverAndWait(window_.get(), {outputMessage(huge)}));
    EXPECT_EQ(screen(), before);

    ASSERT_NO_FATAL_FAILURE(deliverAndWait(window_.get(), {outputMessage("not zstd at all")}));
    EXPECT_EQ(screen(), before);

    // These bytes fail one step earlier than the others: each has the varint continuation bit set,
    // so the first protobuf tag never ends and the message does not parse.
    const QString log = test::capturedLog([&] { window_->onChannelMessage("\xff\xff\xff"); });
    EXPECT_TRUE(log.contains(QStringLiteral("Unable to parse message")));

    // The next frame decodes.
    ASSERT_NO_FATAL_FAILURE(
        deliverAndWait(window_.get(), {outputMessage(zstdFrame("\r\nstill here"))}));
    EXPECT_TRUE(screen().contains(QStringLiteral("still here")));
    // A default time point would mean that no output was ever noted.
    EXPECT_NE(window_->mcpLastOutputTime(), std::chrono::steady_clock::time_point());
}

TEST_F(TerminalWindowTest, OutputComesBeforeARefusalInTheSameMessage)
{
    window_->onRegisterWorkers();
    // Signing in moves the widget out of its prompt; only from there can the refusal be seen to
    // bring it back to LOGIN_USER.
    window_->terminal()->login(QStringLiteral("u"), SecureString(QStringLiteral("p")));

    proto::terminal::HostToClient message;
    const QByteArray frame = zstdFrame("Login incorrect");
    message.mutable_data()->set_data(frame.constData(), static_cast<size_t>(frame.size()));
    message.mutable_result()->set_code(proto::terminal::Result::CODE_ACCESS_DENIED);
    ASSERT_NO_FATAL_FAILURE(
        deliverAndWait(window_.get(), {QByteArray::fromStdString(message.SerializeAsString())}));

    const QStringList lines = window_->terminal()->lines(0);
    // indexOf compares whole lines and gives -1 for a missing one.
    const qsizetype incorrect = lines.indexOf(QStringLiteral("Login incorrect"));
    const qsizetype failed = lines.indexOf(QStringLiteral("Authentication failed."));
    ASSERT_NE(incorrect, -1);
    // Also fails when the refusal text is missing, since -1 is not greater than a found index.
    EXPECT_GT(failed, incorrect);
    EXPECT_EQ(window_->terminal()->mode(), TerminalWidget::LOGIN_USER);
    EXPECT_TRUE(window_->mcpHasLoginPrompt());

    // Other codes change nothing.
    window_->terminal()->login(QStringLiteral("u"), SecureString(QStringLiteral("p")));
    proto::terminal::HostToClient other;
    other.mutable_result()->set_code(static_cast<proto::terminal::Result_Code>(7));
    window_->onChannelMessage(QByteArray::fromStdString(other.SerializeAsString()));
    // A second login had put the widget in CONNECTED, so a result wrongly taken for a refusal
    // would show here as a return to the prompt.
    EXPECT_EQ(window_->terminal()->mode(), TerminalWidget::CONNECTED);
}

TEST_F(TerminalWindowTest, SmallFramesThatExpandToMegabytesShowWhole)
{
    // Once each crashed the client: the emulator's text handler took a stack array the size of
    // all of one write.
    struct Case
    {
        const char* name;
        QByteArray output;
        QString line;  // what every line of it shows, when it is a line of its own
    };
    // The two shapes stress different paths: one line that the grid has to wrap, and many short
    // lines that scroll. The second is 98 characters plus a line break, 100 bytes, 23000 times.
    const Case cases[] = {
        {"one line of 4 MiB", QByteArray(4 * 1024 * 1024, 'x'), QString()},
        {"2.3 MB of 100-character lines", (QByteArray(98, 'y') + "\r\n").repeated(23000),
         QString(98, u'y')},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        window_ = std::make_unique<BareTerminalWindow>();
        // Fixes the grid at 120 columns, on which the expected wrapping below depends.
        window_->terminal()->startView(120, 30);
        window_->onRegisterWorkers();
        const QByteArray frame = zstdFrame(c.output);
        ASSERT_FALSE(frame.isEmpty());
        // Confirms that the input is what the test is about: under a kibibyte on the wire,
        // megabytes on the screen.
        EXPECT_LT(frame.size(), 1024);

        deliverAndWait(window_.get(),
                       {outputMessage(frame), outputMessage(zstdFrame("\r\nafter"))});
        const QStringList lines = window_->terminal()->lines(TerminalWidget::kMaxScrollback);
        // Both outputs are longer than the scrollback holds, so it ends exactly full and the
        // oldest lines, the sign-in prompt among them, are gone.
        EXPECT_EQ(window_->terminal()->scrollbackSize(), TerminalWidget::kMaxScrollback);
        const qsizetype after = lines.indexOf(QStringLiteral("after"));
        // Guards the index after - 1 used below.
        ASSERT_GT(after, 0);
        // Stops before the row just above the marker, which differs in both cases: for the long
        // line it is the partly filled last row, for the short lines an empty one, as their output
        // already ends in a line break and the marker begins with another.
        for (qsizetype i = 0; i < after - 1; ++i)
        {
            SCOPED_TRACE(i);
            ASSERT_EQ(lines[i], c.line.isEmpty() ? QString(120, u'x') : c.line);
        }
        // The last row of the long line holds what is left of it.
        if (c.line.isEmpty())
        {
            // 4 MiB is 4194304 characters; 34952 full rows of 120 take 4194240 of them and leave
            // 64 for the last row. With no remainder the last row would be a full one.
            const qsizetype rest = c.output.size() % 120;
            EXPECT_EQ(lines[after - 1], QString(rest == 0 ? 120 : rest, u'x'));
        }
    }
}

// Puts output and a result into one message, the case where the window has to hold the result back
// until the output is written. The code is a plain int so that a test can pass any value.
QByteArray outputAndResultMessage(const QByteArray& compressed, int code)
{
    proto::terminal::HostToClient message;
    message.mutable_data()->set_data(compressed.constData(),
                                     static_cast<size_t>(compressed.size()));
    message.mutable_result()->set_code(static_cast<proto::terminal::Result_Code>(code));
    return QByteArray::fromStdString(message.SerializeAsString());
}

TEST_F(TerminalWindowTest, AFloodWaitsCompressedAndWhatFollowsItKeepsItsPlace)
{
    window_->onRegisterWorkers();
    window_->terminal()->login(QStringLiteral("u"), SecureString(QStringLiteral("p")));
    // More than one pass takes, however fast the machine.
    const QByteArray flood = (QByteArray(60, 'f') + "\r\n").repeated(40000) + "flood end";

    // 40000 lines of 62 bytes, about 2.5 MB, so the widget is still busy with them when the second
    // message arrives.
    window_->onChannelMessage(outputAndResultMessage(zstdFrame(flood), 2));
    window_->onChannelMessage(outputMessage(zstdFrame("\r\nnext message")));
    // The refusal waits behind its output, the next message behind both, still compressed.
    EXPECT_TRUE(window_->terminal()->hasPendingOutput());
    // The first message is already decoded but still counts, because its result has not been
    // applied yet.
    EXPECT_EQ(window_->pendingMessages(), 2u);
    // The refusal has arrived but must not act while text sent before it is still waiting to be
    // written.
    EXPECT_EQ(window_->terminal()->mode(), TerminalWidget::CONNECTED);

    ASSERT_TRUE(test::pumpUntil([&] { return window_->pendingMessages() == 0; }));
    const QStringList lines = window_->terminal()->lines(TerminalWidget::kMaxScrollback);
    const qsizetype end = lines.indexOf(QStringLiteral("flood end"));
    const qsizetype failed = lines.indexOf(QStringLiteral("Authentication failed."));
    const qsizetype next = lines.indexOf(QStringLiteral("next message"));
    ASSERT_NE(end, -1);
    EXPECT_GT(failed, end);
    // The new prompt's refusal text has to stand between the two outputs, which shows that neither
    // message overtook the other.
    EXPECT_GT(next, failed);
    EXPECT_EQ(window_->terminal()->mode(), TerminalWidget::LOGIN_USER);
}

// Output that was queued before a reconnection still belongs to the old stream and has to be
// decoded with that stream's state, even though the new stream has begun by then.
TEST_F(TerminalWindowTest, AReconnectionDuringAFloodKeepsEachStreamApart)
{
    window_->onRegisterWorkers();
    const QByteArray flood = zstdFrame((QByteArray(60, 'f') + "\r\n").repeated(40000));
    const QByteArray old_tail = zstdFrame("old tail\r\n");
    window_->onChannelMessage(outputMessage(flood));
    // A frame of the old stream split over two messages, both behind the flood.
    window_->onChannelMessage(outputMessage(old_tail.left(old_tail.size() / 2)));
    window_->onChannelMessage(outputMessage(old_tail.mid(old_tail.size() / 2)));
    // Three messages went in and two remain: the flood carries no result, so it left the queue as
    // soon as its text was handed to the widget. Both halves of the split frame are still waiting,
    // which the rest of the test relies on.
    ASSERT_EQ(window_->pendingMessages(), 2u);

    // Begins the new stream while the old one still has work queued. Resetting one shared decoder
    // here would lose the split frame; not resetting would mix the new frame into the old state.
    window_->onRegisterWorkers();
    deliverAndWait(window_.get(), {outputMessage(zstdFrame("new stream"))});
    const QStringList lines = window_->terminal()->lines(TerminalWidget::kMaxScrollback);
    const qsizetype old_line = lines.indexOf(QStringLiteral("old tail"));
    ASSERT_NE(old_line, -1);
    // Both texts appear, the old one first, so the queue was neither dropped nor reordered.
    EXPECT_GT(lines.indexOf(QStringLiteral("new stream")), old_line);
}

TEST_F(TerminalWindowTest, ClosingDuringAFloodLeavesNothingBehind)
{
    window_->onRegisterWorkers();
    // ESC # 8 is the screen alignment test, which fills the whole grid with the letter E. Three
    // bytes cause that much work, so a million of them keep the widget busy well past this call.
    window_->onChannelMessage(outputMessage(zstdFrame(QByteArray("\x1b#8").repeated(1 << 20))));
    window_->onChannelMessage(outputMessage(zstdFrame("more")));
    // Without output still pending, the destruction below would prove nothing.
    ASSERT_TRUE(window_->terminal()->hasPendingOutput());
    // Becomes null when the widget is destroyed, so it can be asked about after the window is
    // gone.
    QPointer<TerminalWidget> terminal = window_->terminal();

    sent_.reset();
    window_.reset();
    EXPECT_TRUE(terminal.isNull());
    // Nothing of it runs on later passes.
    pumpFor(100ms);
}

// Follows one session through the calls an agent uses, from the prompt to the shell, and checks
// the exact messages and their order.
TEST_F(TerminalWindowTest, SignInSendsCredentialsThenTheGridThenInput)
{
    EXPECT_EQ(window_->mcpGridSize(), QSize(80, 24));
    // No saved credential has been chosen in the panel yet, so there is nothing to sign in with.
    EXPECT_EQ(window_->mcpSignIn(), McpController::SignInResult::NOT_SELECTED);

    const auto before = window_->mcpLastInputTime();
    window_->mcpSendText(QStringLiteral("ignored at the prompt"));
    // The time of the last input moves even for text that is not sent on.
    EXPECT_GT(window_->mcpLastInputTime(), before);
    EXPECT_EQ(sent_->count(), 0);

    // The letter in the middle is U+00E4, one unit in the string but the two bytes C3 A4 in the
    // message, which shows that passwords go out as UTF-8.
    window_->terminal()->login(QStringLiteral("jo"), SecureString(QStringLiteral("p\xe4ss")));
    window_->mcpSendText(QStringLiteral("ls\n"));
    window_->mcpSendKey(Qt::Key_Up, Qt::NoModifier);

    const std::vector<proto::terminal::ClientToHost> messages = sentMessages();
    // Exactly four: credentials, grid, text and key. The text typed at the prompt earlier must not
    // turn up among them.
    ASSERT_EQ(messages.size(), 4u);
    ASSERT_TRUE(messages[0].has_credentials());
    EXPECT_EQ(messages[0].credentials().user_name(), "jo");
    EXPECT_EQ(messages[0].credentials().password(), "p\xc3\xa4ss");
    ASSERT_TRUE(messages[1].has_resize());
    EXPECT_EQ(messages[1].resize().columns(), 80u);
    EXPECT_EQ(messages[1].resize().rows(), 24u);
    // The line feed of the request becomes the carriage return that an Enter key sends.
    EXPECT_EQ(messages[2].data().data(), "ls\r");
    EXPECT_EQ(messages[3].data().data(), "\x1b[A");

    EXPECT_FALSE(window_->mcpHasLoginPrompt());
    // Asking again after signing in changes nothing; the count below stays at four, so no
    // credentials are sent a second time.
    EXPECT_EQ(window_->mcpSignIn(), McpController::SignInResult::NOT_REQUESTED);
    EXPECT_EQ(sent_->count(), 4);
    EXPECT_EQ(window_->mcpCursorPosition(), window_->terminal()->cursorPosition());
    const QImage screenshot = window_->mcpScreenshot();
    EXPECT_FALSE(screenshot.isNull());
    EXPECT_EQ(screenshot.size(), window_->terminal()->size());
}

TEST_F(TerminalWindowTest, StoredCredentialSignsInAndTypingHidesThePanel)
{
    // The helper derives the account from the title: "admin" gives the user name "admin user" and
    // the password "admin password" checked below.
    const qint64 id = test::addCredential(QStringLiteral("admin"), CredentialConfig::Type::OS);
    window_->show();
    CredentialPanel* panel = window_->credentialPanel();

    // Nothing chosen: nothing to sign in with.
    panel->popup(0, QString());
    // With id 0 the panel is open but has no credential chosen.
    ASSERT_FALSE(panel->isHidden());
    EXPECT_EQ(window_->mcpSignIn(), McpController::SignInResult::NOT_SELECTED);
    EXPECT_EQ(sent_->count(), 0);

    // A modifier alone is not typing, so the panel stays until a key with text arrives.
    sendKey(window_->terminal(), Qt::Key_Shift, Qt::ShiftModifier, QString());
    EXPECT_FALSE(panel->isHidden());
    sendKey(window_->terminal(), Qt::Key_R, Qt::NoModifier, QStringLiteral("r"));
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(window_->terminal()->lines(0)[2], QStringLiteral("User name: r"));

    // Reopens the panel while the prompt still holds the typed "r"; the sign-in has to use the
    // saved name and not that leftover.
    panel->popup(id, QString());
    ASSERT_FALSE(panel->isHidden());
    EXPECT_EQ(window_->mcpSignIn(), McpController::SignInResult::STARTED);
    const std::vector<proto::terminal::ClientToHost> messages = sentMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0].credentials().user_name(), "admin user");
    EXPECT_EQ(messages[0].credentials().password(), "admin password");
    EXPECT_TRUE(panel->isHidden());
}

// Checks both the concrete class and the session type it reports, since a mismatch between the two
// would route the session wrongly.
TEST_F(TerminalWindowTest, MainWindowFactoryMakesTerminalAndChatWindows)
{
    const proto::control::Config config;
    std::unique_ptr<ClientWindow> terminal(
        SessionWindowFactory::create(proto::peer::SESSION_TYPE_TERMINAL, config));
    ASSERT_NE(terminal, nullptr);
    EXPECT_NE(dynamic_cast<TerminalWindow*>(terminal.get()), nullptr);
    EXPECT_EQ(terminal->sessionType(), proto::peer::SESSION_TYPE_TERMINAL);

    std::unique_ptr<ClientWindow> chat(
        SessionWindowFactory::create(proto::peer::SESSION_TYPE_CHAT, config));
    ASSERT_NE(chat, nullptr);
    EXPECT_NE(dynamic_cast<ChatWindow*>(chat.get()), nullptr);
    EXPECT_EQ(chat->sessionType(), proto::peer::SESSION_TYPE_CHAT);
}

// A terminal tab of the main window whose host refused the connection, as the operator meets it:
// what is typed reaches neither the sign-in prompt under the error nor the host, and the keyboard
// reaches the error's Close button.
class FailedTerminalTabTest : public ClientUiTest
{
protected:
    void TearDown() override
    {
        // The main window and its tabs go before the base fixture cleans up.
        main_window_.reset();
        ClientUiTest::TearDown();
    }

    std::unique_ptr<MainWindow> main_window_;
};

TEST_F(FailedTerminalTabTest, KeysReachNeitherThePromptNorTheHostAndTabReachesClose)
{
    // Makes the session open as a tab, a descendant of the main window, where findChild can reach
    // it below.
    UserSettings().setOpenSessionsInTabs(true);
    main_window_ = std::make_unique<MainWindow>();
    main_window_->show();
    main_window_->activateWindow();
    // Until the window is active, QApplication::focusWidget() may be null and the key presses
    // would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_window_.get()));

    // Complete credentials, so no sign-in dialog; nothing listens on port 1.
    HostConfig host;
    host.address = QStringLiteral("127.0.0.1:1");
    host.username = QStringLiteral("admin");
    host.password = SecureString(QStringLiteral("secret"));
    main_window_->onConnect(host, proto::peer::SESSION_TYPE_TERMINAL);
    // A guarded pointer, because closing the tab at the end destroys the window.
    QPointer<TerminalWindow> window = main_window_->findChild<TerminalWindow*>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(pumpUntil(
        [&]()
        {
            return window->statusOverlay()->message() ==
                   QStringLiteral("Connection was refused by the peer (or timed out).");
        }));

    const QString log = test::capturedLog(
        [&]()
        {
            for (const QString& line : {QStringLiteral("operator\r"), QStringLiteral("secret\r"),
                                        QStringLiteral("uptime\r")})
            {
                for (const QChar c : line)
                {
                    // Asked again for every character, as a real keyboard would go to whatever has
                    // the focus at that moment; any key may have moved it.
                    QWidget* focus = QApplication::focusWidget();
                    ASSERT_NE(focus, nullptr);
                    QTest::keyClick(focus, c == QLatin1Char('\r') ? Qt::Key_Return : Qt::Key_A,
                                    Qt::NoModifier, c.toLatin1());
                }
            }
            // Pumped inside the capture, so that messages logged by delayed work are caught too.
            pumpFor(200ms);
        });
    EXPECT_EQ(window->terminal()->mode(), TerminalWidget::LOGIN_USER);
    EXPECT_FALSE(window->terminal()->lines(100).join(QLatin1Char('\n')).contains(u"operator"));
    EXPECT_FALSE(log.contains(QStringLiteral("Tcp channel not initialized"))) << log.toStdString();

    // The terminal would keep Tab for itself; the error's Close button gets it and closes the tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Null when the focus is not on a push button, which is how a Tab swallowed by the terminal
    // would show.
    auto* close = qobject_cast<QPushButton*>(QApplication::focusWidget());
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->parentWidget(), window->statusOverlay());
    // Space presses the focused button. The tab is destroyed later from the event loop, hence the
    // wait below.
    QTest::keyClick(close, Qt::Key_Space);
    EXPECT_TRUE(pumpUntil([&]() { return window.isNull(); }));
}

// A real shell behind the fake host's terminal side.
class TerminalWindowIntegrationTest : public ClientUiTest
{
protected:
    // Order matters here: the host's responder calls into shell_, so the shell exists first and is
    // attached once the host does; the window connects last, when both are ready.
    void SetUp() override
    {
        ClientUiTest::SetUp();
        ASSERT_TRUE(work_dir_.isValid());
        // A copy, so that the account chosen by a derived fixture is kept and only the working
        // directory is filled in.
        FakeTerminalHost::Options shell_options = shell_options_;
        shell_options.working_dir = work_dir_.path().toStdString();
        shell_ = std::make_unique<FakeTerminalHost>(shell_options);

        FakeHost::Options options;
        options.accounts.push_back(FakeHost::operatorAccount(proto::peer::SESSION_TYPE_TERMINAL));
        options.echo_user_data = false;
        // Runs for each user message that reaches the host and hands it to the shell side, whose
        // answer goes back to the client.
        options.responder = [this](uint8_t channel, const QByteArray& payload)
        {
            return shell_->answer(channel, payload);
        };
        host_ = std::make_unique<FakeHost>(options);
        shell_->attach(host_.get());

        controller_ = std::make_unique<RouterController>();
        window_ = std::make_unique<TerminalWindow>();
        window_->resize(800, 600);
        window_->show();
        // Zero leaves the window's own marks in force. Set before connecting, so they hold from
        // the first byte read.
        if (backlog_high_mark_ > 0)
            window_->setBacklogMarksForTesting(backlog_high_mark_, backlog_low_mark_);

        HostConfig config;
        config.address = QStringLiteral("127.0.0.1:%1").arg(host_->port());
        config.username = QStringLiteral("operator");
        config.password = SecureString(QStringLiteral("pw"));
        ASSERT_TRUE(window_->connectToHost(config, ProfileConfig(), QStringLiteral("Operator")));
        // Connecting returns before the handshake is done; tests may only sign in to the terminal
        // once the host has accepted the account.
        ASSERT_TRUE(pumpUntil([&] { return host_->authenticatedCount() == 1; }));
        pumpFor(200ms);
    }
    void TearDown() override
    {
        // The client side goes first, so nothing new reaches the host while it is taken apart.
        window_.reset();
        controller_.reset();
        shell_->stop();  // Its reader sends through the host.
        // Destroyed before the shell, because its responder still refers to shell_.
        host_.reset();
        shell_.reset();
        ClientUiTest::TearDown();
    }

    TerminalWidget* terminal() const { return window_->terminal(); }
    QString screen() const { return terminal()->lines(1000).join(QLatin1Char('\n')); }

    // Polls the rendered text while events run. On a timeout it adds both the screen and the
    // shell's raw output, which tells text that was never sent from text that was not shown.
    bool waitForScreen(const QString& text, std::chrono::milliseconds timeout = 5s)
    {
        const bool found = pumpUntil([&] { return screen().contains(text); }, timeout);
        if (!found)
        {
            ADD_FAILURE() << "screen:\n"
                          << screen().toStdString() << "\nshell output:\n"
                          << shell_->shellOutput().toStdString();
        }
        return found;
    }

    // Each key but Return is sent as Key_A with the real character as its text: "ls\r" becomes two
    // such presses and one Return. This is enough as long as the widget takes printable input from
    // the text.
    void type(const QString& text)
    {
        for (QChar c : text)
            sendKey(terminal(), c == QLatin1Char('\r') ? Qt::Key_Return : Qt::Key_A, Qt::NoModifier,
                    QString(c));
    }

    void signIn()
    {
        terminal()->login(QStringLiteral("user"), SecureString(QStringLiteral("password")));
        ASSERT_TRUE(pumpUntil([&] { return shell_->shellRunning(); }));
        // ESC[?2004h switches on bracketed paste and comes from the shell's line editor, so it
        // tells that the shell is ready to read. Typing earlier could race with its start, and the
        // paste test needs the mode on.
        ASSERT_TRUE(pumpUntil([&] { return shell_->shellOutput().contains("\x1b[?2004h"); }, 10s));
        ASSERT_TRUE(waitForScreen(QStringLiteral("$")));
    }

    // The shell's account; a derived fixture may set another before SetUp.
    FakeTerminalHost::Options shell_options_;
    // Other backlog marks than the window's own, when a derived fixture sets them before SetUp.
    qint64 backlog_high_mark_ = 0;
    qint64 backlog_low_mark_ = 0;
    QTemporaryDir work_dir_;
    std::unique_ptr<FakeTerminalHost> shell_;
    std::unique_ptr<FakeHost> host_;
    std::unique_ptr<RouterController> controller_;
    std::unique_ptr<TerminalWindow> window_;
};

TEST_F(TerminalWindowIntegrationTest, RefusedSignInThenAShellThatFollowsTheGrid)
{
    // Nothing answers the host's queries before the sign-in.
    shell_->sendOutput("\x1b[6n\x1b[cready\r\n");
    // The output holds a cursor position query, ESC[6n, and a device attributes query, ESC[c,
    // ahead of the word. Once the word is on the screen both queries have been processed.
    ASSERT_TRUE(waitForScreen(QStringLiteral("ready")));
    // Gives an answer, had one been sent, time to reach the host before its messages are examined.
    pumpFor(100ms);
    for (const proto::terminal::ClientToHost& message : shell_->received())
        EXPECT_FALSE(message.has_data());

    terminal()->login(QStringLiteral("user"), SecureString(QStringLiteral("wrong")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("Authentication failed.")));
    EXPECT_EQ(terminal()->mode(), TerminalWidget::LOGIN_USER);
    EXPECT_FALSE(shell_->shellRunning());

    signIn();
    std::vector<proto::terminal::ClientToHost> received = shell_->received();
    ASSERT_GE(received.size(), 4u);
    // Entries 0 and 1 are the credentials and grid of the refused attempt, so the accepted one
    // starts at 2.
    EXPECT_TRUE(received[2].has_credentials());
    EXPECT_TRUE(received[3].has_resize());

    // The pseudo terminal has the grid the widget reported right after the credentials.
    EXPECT_EQ(shell_->ptySize(), QSize(terminal()->columns(), terminal()->rows()));
    type(QStringLiteral("stty size\r"));
    // stty prints rows before columns. The leading line break ties the match to the start of a
    // line.
    ASSERT_TRUE(waitForScreen(
        QStringLiteral("\n%1 %2").arg(terminal()->rows()).arg(terminal()->columns())));

    const int bar = terminal()->scrollBar()->sizeHint().width();
    // Computed from the cell size so that the grid comes out at 100 by 30 whatever font the
    // machine uses.
    window_->resize(bar + 12 + 100 * terminal()->cellWidth(), 12 + 30 * terminal()->cellHeight());
    ASSERT_TRUE(pumpUntil([&] { return shell_->ptySize() == QSize(100, 30); }));
    type(QStringLiteral("stty size\r"));
    EXPECT_TRUE(waitForScreen(QStringLiteral("\n30 100")));
}

TEST_F(TerminalWindowIntegrationTest, ControlCStopsACommandAndAltShiftSendsEscapeCapital)
{
    signIn();
    type(QStringLiteral("sleep 100\r"));
    // Lets the command start, so that the interrupt below hits it and not the shell's line editor.
    pumpFor(300ms);
    sendKey(terminal(), Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    // The typed line contains the sum but not its result, so "done-42" can only come from the
    // command having run. It would not run within the timeout if sleep were still in the
    // foreground.
    type(QStringLiteral("echo done-$((20+22))\r"));
    ASSERT_TRUE(waitForScreen(QStringLiteral("done-42")));

    // With -v, cat prints control characters in visible form, an escape as ^[, so the byte pair
    // sent for the key can be read off the screen.
    type(QStringLiteral("cat -v\r"));
    pumpFor(300ms);
    sendKey(terminal(), Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("A"));
    sendKey(terminal(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_TRUE(waitForScreen(QStringLiteral("^[A")));
    // End of input at the start of a line, which ends cat.
    sendKey(terminal(), Qt::Key_D, Qt::ControlModifier, QStringLiteral("\x04"));
}

// The clipboard text carries its own end-of-paste marker. If it went through unchanged, the shell
// would leave paste mode there and run the line after it.
TEST_F(TerminalWindowIntegrationTest, PastedEndMarkerCannotRunTheRestAsACommand)
{
    // Lies in the shell's working directory, so "rm x" would really delete it: its survival is the
    // proof.
    QFile victim(work_dir_.filePath(QStringLiteral("x")));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.close();

    signIn();
    QGuiApplication::clipboard()->setText(QStringLiteral("echo a\n\x1b[201~\nrm x\n"));
    terminal()->paste();
    // Long enough for a command to run, had one been started.
    pumpFor(700ms);
    EXPECT_TRUE(victim.exists());

    // Joins the input of all messages; credentials and grid messages have no data field and add
    // nothing.
    QByteArray typed;
    for (const proto::terminal::ClientToHost& message : shell_->received())
        typed += QByteArray::fromStdString(message.data().data());
    // The escape byte inside the text is gone, which leaves a harmless "[201~", line feeds have
    // become carriage returns, and the only real markers are the pair around the whole text.
    EXPECT_EQ(typed, QByteArray("\x1b[200~echo a\r[201~\rrm x\r\x1b[201~"));
    // The shell shows all of it as one pasted text waiting on the command line.
    EXPECT_TRUE(waitForScreen(QStringLiteral("$ echo a\n[201~\nrm x")));
    EXPECT_TRUE(victim.exists());
}

// A host that writes output as fast as it can, with marks small beside the flood, so that the
// kernel's socket buffers (a few MiB) cannot hide where the rest of it waits.
class TerminalFloodTest : public TerminalWindowIntegrationTest
{
protected:
    static constexpr qint64 kHighMark = 1024 * 1024;
    static constexpr qint64 kLowMark = 512 * 1024;
    static constexpr qsizetype kChunk = 48 * 1024;
    // A message: a chunk, at worst not compressed at all, and its framing.
    static constexpr qint64 kLargestMessage = kChunk + 2 * 1024;

    void SetUp() override
    {
        // Has to precede the base SetUp, which hands the marks to the window before it connects.
        backlog_high_mark_ = kHighMark;
        backlog_low_mark_ = kLowMark;
        TerminalWindowIntegrationTest::SetUp();
        // A flood line is 7 digits, a space and 56 characters, 64 in all, so at 100 columns none
        // wraps and each row on the screen is one line of lines_.
        terminal()->startView(100, 30);
    }

    // Has the host send |text| bytes of numbered lines of random text, which compresses little
    // (the bytes on the wire are near the bytes shown), in messages of a chunk each, and then
    // "flood end"; all of it queued on the host at once.
    void flood(qint64 text)
    {
        // A fixed seed, so every run sends the same text.
        std::mt19937 random(7);
        // 64 characters, matching the modulo below: each random one carries 6 bits, which bounds
        // how far the text can be compressed.
        const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        QByteArray chunk;
        for (qint64 i = 0, size = 0; size < text; ++i)
        {
            QByteArray line = QByteArray::number(i).rightJustified(7, '0') + ' ';
            for (int c = 0; c < 56; ++c) line += alphabet[random() % 64];
            chunk += line + "\r\n";
            size += line.size() + 2;
            // Kept without the line break, in the form the widget returns it, for floodRun to
            // compare.
            lines_.push_back(QString::fromLatin1(line));
            // 66 is one line with its break. A chunk is sent when another would not fit: 744 lines
            // make 49104 bytes, and one more would pass 49152.
            if (chunk.size() + 66 > kChunk)
            {
                shell_->sendOutput(chunk);
                chunk.clear();
            }
        }
        // Sends the remainder, which may be empty, with the end marker on a line of its own.
        shell_->sendOutput(chunk + "flood end");
    }

    // While this thread takes nothing, the worker reads up to the high mark.
    void waitForTheHighMark()
    {
        // Sleeps instead of pumping: running the event loop would let the window take output and
        // empty the backlog that is to fill up. The deadline turns a worker that never gets there
        // into a failed assertion.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (window_->backlogBytes() < kHighMark && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        ASSERT_GE(window_->backlogBytes(), kHighMark);
    }

    // Whether |shown| is a run of the flood's lines in their order, from its first.
    ::testing::AssertionResult floodRun(const QStringList& shown) const
    {
        if (shown.isEmpty())
            return ::testing::AssertionFailure() << "no lines";
        // The scrollback may have dropped the start of the flood, so the first line says where the
        // run begins: "0001234 ..." has to be followed by lines_[1235], lines_[1236] and so on.
        // One lost, doubled or swapped line breaks the run.
        const qsizetype first = shown.front().left(7).toLongLong();
        for (qsizetype i = 0; i < shown.size(); ++i)
        {
            const size_t at = static_cast<size_t>(first + i);
            // The bound is tested first, so a misread number or more lines than were sent is
            // reported as a failure instead of read past the end.
            if (at >= lines_.size() || shown[i] != lines_[at])
                return ::testing::AssertionFailure()
                       << "line " << i << ": " << shown[i].toStdString();
        }
        return ::testing::AssertionSuccess();
    }

    std::vector<QString> lines_;
};

TEST_F(TerminalFloodTest, WaitsOnTheHostAndShowsEveryLineInOrder)
{
    // Leaves the bytes of the sign-in out of the count below.
    const qint64 sent_before = static_cast<qint64>(host_->userDataBytesSent());
    flood(32 << 20);

    // The worker stops at the high mark: the rest waits on the host, beyond what the socket
    // buffers of both sides hold.
    ASSERT_NO_FATAL_FAILURE(waitForTheHighMark());
    // Time in which a worker that ignored the mark would read on and break the bound checked next.
    std::this_thread::sleep_for(300ms);
    const qint64 flood = static_cast<qint64>(host_->userDataBytesSent()) - sent_before;
    // 56 characters of 6 bits carry 42 bytes per 66-byte line, so about 20 of the 32 MiB have to
    // remain after compression. A flood much smaller than that could vanish into the socket
    // buffers.
    EXPECT_GT(flood, 16 << 20);
    // The message that crosses the mark is still taken whole, hence the allowance of one message.
    EXPECT_LE(window_->backlogBytes(), kHighMark + kLargestMessage);
    // More than half has not even left the host process, so the pause reached the sender and not
    // just the window.
    EXPECT_GT(static_cast<qint64>(host_->unwrittenBytes()), flood / 2);

    // Then the window takes it all, the worker reading again below the low mark, never again
    // holding more than the high mark and a message.
    qint64 peak = 0;
    ASSERT_TRUE(pumpUntil(
        [&]
        {
            // Sampled each time the condition is polled, which makes it the highest value seen
            // while the window drains. The condition then covers each place where output can wait:
            // host, backlog, message queue and widget.
            peak = std::max(peak, window_->backlogBytes());
            return window_->backlogBytes() == 0 && host_->unwrittenBytes() == 0 &&
                   window_->pendingMessages() == 0 && !terminal()->hasPendingOutput();
        },
        300s));
    EXPECT_LE(peak, kHighMark + kLargestMessage);

    // One zstd stream: the tail decodes to the right lines only if every message before it came
    // whole and in order.
    QStringList shown = terminal()->lines(TerminalWidget::kMaxScrollback);
    while (!shown.isEmpty() && shown.back().isEmpty()) shown.removeLast();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.back(), QStringLiteral("flood end"));
    shown.removeLast();
    // Even without the end marker the scrollback is full, so the comparison covers a long run and
    // not a few rows.
    EXPECT_GE(shown.size(), TerminalWidget::kMaxScrollback);
    EXPECT_TRUE(floodRun(shown));
    // The run also has to reach the very last line sent, which floodRun alone does not ask for.
    EXPECT_EQ(shown.back(), lines_.back());
}

TEST_F(TerminalFloodTest, AHostThatGoesAwayDuringAHoldIsSeenOnceItsOutputIsShown)
{
    window_->setReconnectTimings(100ms, 20s);
    window_->sessionState()->setAutoReconnect(true);
    flood(16 << 20);
    ASSERT_NO_FATAL_FAILURE(waitForTheHighMark());
    // Cuts the connection while the worker is holding back, so the loss is noticed only after the
    // data ahead of it has been read.
    host_->closeConnections();

    // What arrived is shown first; the loss is read after it, and the next attempt reads freely
    // from the start, in a stream of its own.
    ASSERT_TRUE(pumpUntil([&] { return host_->authenticatedCount() == 2; }, 60s));
    pumpFor(200ms);
    // Sent through the host directly, as a complete frame made by the command-line tool, so it
    // decodes only if the second connection started with fresh state.
    host_->send(0, outputMessage(zstdFrame("\r\nnew stream")));
    ASSERT_TRUE(waitForScreen(QStringLiteral("new stream"), 60s));
    QStringList shown = terminal()->lines(TerminalWidget::kMaxScrollback);
    const qsizetype next = shown.indexOf(QStringLiteral("new stream"));
    ASSERT_GT(next, 0);
    // Keeps what stands before the new stream; the loop below then trims what the reconnection
    // printed. 16 MiB make about 254000 lines, so each seven-digit number starts with 0 and marks
    // a flood line.
    shown = shown.mid(0, next);
    while (!shown.isEmpty() && !shown.back().startsWith(QLatin1Char('0'))) shown.removeLast();
    EXPECT_TRUE(floodRun(shown));
    // Keeps a nearly empty screen from passing, since a short run would satisfy floodRun as well.
    EXPECT_GE(shown.size(), 1000);
}

// ---- MCP ----

// The shell's account is a saved credential with marker texts, for the terminal tool.
class TerminalMcpIntegrationTest : public TerminalWindowIntegrationTest
{
protected:
    // Set in the constructor because SetUp copies these options when it makes the shell. The texts
    // follow the pattern of addCredential, so the credential saved under the title "MARKER-9Z"
    // opens this account.
    TerminalMcpIntegrationTest()
    {
        shell_options_.user_name = "MARKER-9Z user";
        shell_options_.password = "MARKER-9Z password";
    }
    void TearDown() override
    {
        // Destroyed while the window it can reach through main_window_ still exists.
        mcp_controller_.reset();
        TerminalWindowIntegrationTest::TearDown();
    }

    // Runs the tool once and returns its answer as JSON; an answer in plain text comes back under
    // the key "text", so callers read messages and results the same way. Without wait the answer
    // has to be there when the call returns.
    QJsonObject call(const QString& arguments, bool wait = false)
    {
        test::McpAnswers answers;
        tool_.call(QJsonDocument::fromJson(arguments.toUtf8()).object(), answers.reply());
        if (wait)
        {
            EXPECT_TRUE(answers.wait(15000));
        }
        // Exactly one answer per call: neither a missing nor a repeated reply passes.
        EXPECT_EQ(answers.list.size(), 1) << arguments.toStdString();
        if (answers.list.isEmpty())
            return {};
        // Every text is kept, so the end of the test can search all that the agent was ever told.
        texts_.append(answers.list[0].text);
        last_image_ = answers.list[0].image;
        const QJsonObject json = answers.list[0].json();
        return json.isEmpty() ? QJsonObject{{QStringLiteral("text"), answers.list[0].text}} : json;
    }

    test::McpMainWindow main_window_;
    std::unique_ptr<McpController> mcp_controller_;
    TerminalClientTool tool_;
    QStringList texts_;
    QByteArray last_image_;
};

TEST_F(TerminalMcpIntegrationTest, SignsInThroughThePanelTypesAndWaitsForThePrompt)
{
    mcp_controller_ = std::make_unique<McpController>(&main_window_, nullptr,
                                                      std::vector<std::unique_ptr<McpTool>>());
    main_window_.addClient(7, proto::peer::SESSION_TYPE_TERMINAL);
    // Lets the tool find the real, connected window under the client id used in the requests.
    main_window_.terminal_windows.insert(7, window_.get());
    const qint64 id = test::addCredential(QStringLiteral("MARKER-9Z"), CredentialConfig::Type::OS);

    EXPECT_TRUE(call(QStringLiteral(R"({"client_id":7,"action":"read"})"))
                    .value(QStringLiteral("login_prompt"))
                    .toBool());
    EXPECT_EQ(
        call(QStringLiteral(R"({"client_id":7,"action":"type","text":"ls\n"})"))
            .value(QStringLiteral("text"))
            .toString(),
        QStringLiteral("The client 7 asks for credentials. Use sign_in, or the user signs in."));
    // The person's choice in the panel is what sign_in uses; the request itself names no
    // credential.
    window_->credentialPanel()->popup(id, QString());
    EXPECT_EQ(call(QStringLiteral(R"({"client_id":7,"action":"sign_in"})"))
                  .value(QStringLiteral("text"))
                  .toString(),
              QStringLiteral("The client 7 signs in to the host with the saved credentials. Read "
                             "the terminal to see the result."));
    ASSERT_TRUE(pumpUntil([&] { return shell_->shellRunning(); }));
    // Once the JSON escapes are undone the pattern is ^\$$, a line that holds nothing but the
    // prompt sign. The read is answered when that matches or when the ten seconds are over, so
    // this call has to wait for it.
    QJsonObject screen =
        call(QStringLiteral(R"({"client_id":7,"action":"read","until":"^\\$$","wait":10})"), true);
    ASSERT_TRUE(screen.value(QStringLiteral("matched")).toBool())
        << screen.value(QStringLiteral("lines"))
               .toVariant()
               .toStringList()
               .join(QLatin1Char('\n'))
               .toStdString();
    EXPECT_FALSE(screen.value(QStringLiteral("login_prompt")).toBool());

    // The command as typed shows the expression, so "h0i" on the screen can only be its output.
    call(QStringLiteral(R"({"client_id":7,"action":"type","text":"echo h$((1-1))i\n"})"));
    // The prompt before the command is still on the cursor's line, but nothing came since.
    EXPECT_FALSE(call(QStringLiteral(R"({"client_id":7,"action":"read","until":"^\\$$"})"))
                     .value(QStringLiteral("matched"))
                     .toBool());
    screen =
        call(QStringLiteral(R"({"client_id":7,"action":"read","until":"^\\$$","wait":10})"), true);
    EXPECT_TRUE(screen.value(QStringLiteral("matched")).toBool());
    const QStringList lines = screen.value(QStringLiteral("lines")).toVariant().toStringList();
    EXPECT_TRUE(lines.contains(QStringLiteral("h0i")))
        << lines.join(QLatin1Char('\n')).toStdString();
    // cursor_line is an index into the returned lines, and the cursor has to stand on the new
    // prompt.
    EXPECT_EQ(lines.at(screen.value(QStringLiteral("cursor_line")).toInt()), QStringLiteral("$"));

    call(QStringLiteral(R"({"client_id":7,"action":"screenshot"})"));
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(last_image_, "PNG"));
    // Fits the picture into 1280 by 1280 with its proportions kept, but never enlarges it: 2560 by
    // 1440 becomes 1280 by 720, while 800 by 600 stays as it is.
    EXPECT_EQ(
        picture.size(),
        terminal()->size().scaled(1280, 1280, Qt::KeepAspectRatio).boundedTo(terminal()->size()));

    // Neither the saved password nor the saved user name reaches the agent, while the person
    // at the screen sees the name on the prompt's line.
    for (const QString& text : texts_)
        EXPECT_FALSE(text.contains(QStringLiteral("MARKER-9Z"))) << text.toStdString();
    // Shows that the prompt's line did reach the agent, so the name is missing because it was held
    // back and not because the line was never read.
    EXPECT_TRUE(texts_.join(QLatin1Char('\n')).contains(QStringLiteral("User name:")));
    EXPECT_TRUE(terminal()->lines(1000).contains(QStringLiteral("User name: MARKER-9Z user")));
}

}  // namespace
