// The terminal, chat and system-information tools against windows the test plays, with the
// waits measured on a clock the test moves.
#include "client/mcp/chat_client_tool.h"
#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_test_main_window.h"
#include "client/mcp/mcp_test_windows.h"
#include "client/mcp/mcp_utils.h"
#include "client/mcp/system_info_client_tool.h"
#include "client/mcp/terminal_client_tool.h"
#include "client/settings/user_settings.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace
{

using ToolAnswers = test::McpAnswers;
using Clock = std::chrono::steady_clock;
using ClientState = McpController::ClientState;
using test::FakeChat;
using test::FakeSystemInfo;
using test::FakeTerminal;

// Text that does not parse gives an empty object, so a typing error in a test's JSON shows up as a
// refusal for a missing client_id.
QJsonObject args(const QString& json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// Sets up one window of each kind: client 1 is the terminal, 2 the chat and 3 the system
// information. They are added in that order, so client N is window_.clients[N - 1]. Tests call the
// tools directly, change the public fields of the fakes to play the host, and move now_ to let
// time pass. The poll timers still run in real time, so after moving the clock a test must also
// let the event loop run.
class McpWindowToolsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settings_dir_.isValid());
        // The path applies to QSettings objects created afterwards, so it is set before the
        // controller or a test opens the settings. Each test gets a directory of its own, and a
        // setting changed in one does not reach the next.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           settings_dir_.filePath(u"user"_s));
        // Starts well after the clock's zero point, so that times before the call, such as now_ -
        // 1s, are still positive.
        now_ = Clock::time_point() + 1000h;
        // The lambda reads now_ through this, so it must not outlive the fixture; TearDown() takes
        // it out again.
        setMcpClockForTesting([this]() { return now_; });
        // The tool list is empty because the tests own their tools. The controller is here for the
        // client list and as the parent of the poll timers.
        controller_ = std::make_unique<McpController>(&window_, nullptr,
                                                      std::vector<std::unique_ptr<McpTool>>());
        window_.addClient(1, proto::peer::SESSION_TYPE_TERMINAL);
        window_.terminal_windows.insert(1, &terminal_);
        window_.addClient(2, proto::peer::SESSION_TYPE_CHAT);
        window_.chat_windows.insert(2, &chat_);
        window_.addClient(3, proto::peer::SESSION_TYPE_SYSTEM_INFO);
        window_.system_info_windows.insert(3, &system_info_);
    }
    void TearDown() override
    {
        // The controller goes first, and with it the timers of waits that are still pending, while
        // the fakes and the test clock they use exist. After that nothing polls, and the real
        // clock can come back.
        controller_.reset();
        setMcpClockForTesting(nullptr);
    }

    // Calls |tool| and gives its only answer, which must come before the call returns.
    ToolAnswers::Answer callNow(McpTool& tool, const QJsonObject& arguments)
    {
        ToolAnswers answers;
        tool.call(arguments, answers.reply());
        // A size of 1 catches both a tool that has not answered yet and one that answers twice.
        // When no answer came, an empty one is returned, so the caller's expectations fail without
        // reading past the list.
        EXPECT_EQ(answers.list.size(), 1) << QJsonDocument(arguments).toJson().toStdString();
        return answers.list.isEmpty() ? ToolAnswers::Answer() : answers.list.first();
    }

    // Lets the wait timers tick |ticks| times.
    // Lets the tools' 100 ms polls run |ticks| times, enough to show that nothing is answered
    // yet; an answer that is due is waited for instead (ToolAnswers::wait), since a loaded
    // machine runs the timers late.
    static void ticks(int ticks) { QTest::qWait(ticks * 100 + 30); }

    QTemporaryDir settings_dir_;
    Clock::time_point now_;
    test::McpMainWindow window_;
    std::unique_ptr<McpController> controller_;
    FakeTerminal terminal_;
    FakeChat chat_;
    FakeSystemInfo system_info_;
};

struct Refusal
{
    QString arguments;
    QString text;
};

// ---- terminal ----

TEST_F(McpWindowToolsTest, TerminalRefusesInTheOrderOfItsChecks)
{
    TerminalClientTool tool;
    // With the prompt up, the last two cases are refused although their arguments are valid. The
    // earlier cases fail on their arguments, whatever the prompt is.
    terminal_.login_prompt = true;
    // Several cases break two rules at once to fix the order. The one with client 99 and "Read"
    // has an unknown client as well as a wrong action, and the action is what the answer names. It
    // also shows that actions are case-sensitive.
    const Refusal refusals[] = {
        {uR"({"action":"read"})"_s, u"The client_id must be an integer."_s},
        {uR"({"client_id":"1","action":"read"})"_s, u"The client_id must be an integer."_s},
        {uR"({"client_id":99,"action":"Read"})"_s,
         u"The action must be one of sign_in, read, screenshot, type, key."_s},
        {uR"({"client_id":2,"action":"read"})"_s, u"The client 2 is not a terminal client."_s},
        {uR"({"client_id":99,"action":"read"})"_s,
         u"There is no client 99. Use list_clients to get the ids."_s},
        {uR"({"client_id":1,"action":"read","history":-1})"_s,
         u"The history must be a non-negative integer."_s},
        {uR"({"client_id":1,"action":"read","history":"3"})"_s,
         u"The history must be a non-negative integer."_s},
        {uR"({"client_id":1,"action":"read","wait":61})"_s,
         u"The wait must be an integer from 0 to 60."_s},
        {uR"({"client_id":1,"action":"read","wait":-1})"_s,
         u"The wait must be an integer from 0 to 60."_s},
        {uR"({"client_id":1,"action":"read","wait":1.5})"_s,
         u"The wait must be an integer from 0 to 60."_s},
        {uR"({"client_id":1,"action":"read","until":""})"_s,
         u"The until must be a non-empty regular expression."_s},
        {uR"({"client_id":1,"action":"read","until":5})"_s,
         u"The until must be a non-empty regular expression."_s},
        {uR"({"client_id":1,"action":"type","text":"ls\n"})"_s,
         u"The client 1 asks for credentials. Use sign_in, or the user signs in."_s},
        {uR"({"client_id":1,"action":"key","keys":"enter"})"_s,
         u"The client 1 asks for credentials. Use sign_in, or the user signs in."_s},
    };
    for (const Refusal& refusal : refusals)
    {
        const ToolAnswers::Answer answer = callNow(tool, args(refusal.arguments));
        EXPECT_FALSE(answer.ok) << refusal.arguments.toStdString();
        EXPECT_EQ(answer.text, refusal.text) << refusal.arguments.toStdString();
        EXPECT_TRUE(answer.image.isEmpty());
    }
    // The text ends with the regular expression library's own reason, so just the fixed start is
    // compared in full.
    const ToolAnswers::Answer invalid =
        callNow(tool, args(uR"({"client_id":1,"action":"read","until":"("})"_s));
    EXPECT_TRUE(invalid.text.startsWith(u"The until is not a valid regular expression. "_s))
        << invalid.text.toStdString();
    // The fixed start is 45 characters long, so a size above 46 shows that a reason follows it.
    EXPECT_GT(invalid.text.size(), 46);

    // Without the prompt the tool gets as far as the text and the keys themselves.
    terminal_.login_prompt = false;
    EXPECT_EQ(callNow(tool, args(uR"({"client_id":1,"action":"type","text":""})"_s)).text,
              u"The text of type must be a non-empty string."_s);
    // Each entry fails in its own way: no key after the plus, a number just above the f24 that the
    // next test accepts, a modifier that is not supported, or "return" where the name is "enter".
    // A lone space is not the space key, whose name is "space".
    for (const QString& keys :
         {u"ctrl+"_s, u"+"_s, u"f25"_s, u"f0"_s, u"meta+x"_s, u" "_s, u"ctrl++"_s, u"return"_s})
    {
        EXPECT_EQ(
            callNow(tool,
                    QJsonObject{{u"client_id"_s, 1}, {u"action"_s, u"key"_s}, {u"keys"_s, keys}})
                .text,
            u"The keys must be one key with its modifiers, for example ctrl+c. The "
            "description of keys lists the names."_s)
            << keys.toStdString();
    }
    // None of the refused calls may have reached the window, not even in part.
    EXPECT_TRUE(terminal_.texts.isEmpty());
    EXPECT_TRUE(terminal_.keys.isEmpty());

    // Terminal sessions not allowed: before the action is even looked at.
    UserSettings().setMcpSessionTypes(63 & ~32);
    EXPECT_EQ(callNow(tool, args(uR"({"client_id":1,"action":"nothing"})"_s)).text,
              u"The user does not allow MCP to work with terminal sessions. The types of sessions "
              "are chosen in the MCP settings of Fyrel Client."_s);
}

TEST_F(McpWindowToolsTest, TerminalSignsInTypesAndPressesKeys)
{
    TerminalClientTool tool;
    const QJsonObject sign_in = args(uR"({"client_id":1,"action":"sign_in"})"_s);
    EXPECT_EQ(callNow(tool, sign_in).text,
              u"The client 1 signs in to the host with the saved credentials. Read the terminal "
              "to see the result."_s);
    terminal_.sign_in = McpController::SignInResult::NOT_REQUESTED;
    EXPECT_EQ(callNow(tool, sign_in).text, u"The client 1 does not ask for credentials now."_s);
    terminal_.sign_in = McpController::SignInResult::NOT_SELECTED;
    EXPECT_EQ(
        callNow(tool, sign_in).text,
        u"No saved credentials are chosen for the host of the client 1, the user signs in."_s);
    // The fake would still report NOT_SELECTED, so an answer about the setting proves that the
    // setting is checked before the window is asked.
    UserSettings().setMcpSignInEnabled(false);
    EXPECT_EQ(callNow(tool, sign_in).text,
              u"The user does not allow MCP to sign in with the saved credentials. It is changed "
              "in the MCP settings of Fyrel Client."_s);

    // Sign-in is still turned off here: that setting covers the saved credentials and does not
    // stop the agent from typing.
    EXPECT_EQ(callNow(tool, args(uR"({"client_id":1,"action":"type","text":"echo hi\n"})"_s)).text,
              u"The client 1 got type. Read the terminal to see the result."_s);
    EXPECT_EQ(terminal_.texts, QStringList{u"echo hi\n"_s});

    // One key text with what the window must receive: letters arrive as lower-case character
    // codes, named keys as Qt key codes, and modifiers apart from both.
    struct KeyCase
    {
        QString keys;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    // The cases cover the parser's tolerance: letter case is ignored, so "Ctrl+C" gives 'c' with
    // Control and "A" gives 'a' without Shift; spaces around the parts are dropped; a modifier
    // named twice counts once.
    const KeyCase cases[] = {
        {u"Ctrl+C"_s, 'c', Qt::ControlModifier},
        {u" ctrl + shift + F10 "_s, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier},
        {u"enter"_s, Qt::Key_Return, {}},
        {u"shift+tab"_s, Qt::Key_Tab, Qt::ShiftModifier},
        {u"alt+x"_s, 'x', Qt::AltModifier},
        {u"ctrl+ctrl+d"_s, 'd', Qt::ControlModifier},
        {u"f24"_s, Qt::Key_F24, {}},
        {u"space"_s, Qt::Key_Space, {}},
        {u"A"_s, 'a', {}},
        {u"pagedown"_s, Qt::Key_PageDown, {}},
    };
    for (const KeyCase& c : cases)
    {
        // Emptied for each case, so that the size check and index 0 below speak of this key press
        // alone.
        terminal_.keys.clear();
        const ToolAnswers::Answer answer = callNow(
            tool, QJsonObject{{u"client_id"_s, 1}, {u"action"_s, u"key"_s}, {u"keys"_s, c.keys}});
        EXPECT_EQ(answer.text, u"The client 1 got key. Read the terminal to see the result."_s);
        ASSERT_EQ(terminal_.keys.size(), 1) << c.keys.toStdString();
        EXPECT_EQ(terminal_.keys[0].first, c.key) << c.keys.toStdString();
        EXPECT_EQ(terminal_.keys[0].second, c.modifiers) << c.keys.toStdString();
    }
}

TEST_F(McpWindowToolsTest, TerminalReadCutsBlankRowsBelowTheCursorAndCountsHistory)
{
    TerminalClientTool tool;
    // Row 0 is the one row with text and the cursor stands on it, so the 23 blank rows below are
    // left out of "lines", while "rows" keeps the real height of 24.
    terminal_.screen[0] = u"$"_s;
    EXPECT_EQ(callNow(tool, args(uR"({"client_id":1,"action":"read"})"_s)).text,
              uR"({"columns":80,"cursor_column":0,"cursor_line":0,"lines":["$"],)"
              uR"("login_prompt":false,"rows":24})"_s);

    // The cursor's line stays when blank, and so do the blank lines above it.
    terminal_.scrollback = {u"one"_s, u"two"_s, u"three"_s};
    terminal_.cursor = QPoint(2, 2);
    // A login prompt blocks type and key but not read, which reports it, so the agent can see that
    // it has to sign in.
    terminal_.login_prompt = true;
    EXPECT_EQ(callNow(tool, args(uR"({"client_id":1,"action":"read","history":10})"_s)).text,
              uR"({"columns":80,"cursor_column":2,"cursor_line":5,)"
              uR"("lines":["one","two","three","$","",""],"login_prompt":true,"rows":24})"_s);
    // Asking for more history than there is gives what there is, so the cursor line is 5 again.
    // The exponent form is a whole number and passes as an integer.
    EXPECT_EQ(callNow(tool, args(uR"({"client_id":1,"action":"read","history":1e9})"_s))
                  .json()
                  .value(u"cursor_line"_s),
              5);
}

TEST_F(McpWindowToolsTest, TerminalQuietReadEndsASecondAfterTheLastOutput)
{
    TerminalClientTool tool;
    // If the quiet second counted from this output, the read would end 800 ms after the call. The
    // step of one second less 1 ns goes past that without an answer, so the count must start at
    // the call.
    terminal_.last_output = now_ - 200ms;
    ToolAnswers answers;
    tool.call(args(uR"({"client_id":1,"action":"read","wait":5})"_s), answers.reply());
    EXPECT_TRUE(answers.list.isEmpty());
    // Counted from the call, since the output came before it.
    now_ += 999'999'999ns;
    ticks(2);
    EXPECT_TRUE(answers.list.isEmpty());
    // The new output restarts the second. The next step again stops 1 ns short of it, and the
    // single nanosecond after that completes it. About two seconds have passed by then, so the 5 s
    // deadline plays no part.
    terminal_.last_output = now_;  // More output moves the end.
    now_ += 999'999'999ns;
    ticks(2);
    EXPECT_TRUE(answers.list.isEmpty());
    now_ += 1ns;
    ASSERT_TRUE(answers.wait());
    ASSERT_EQ(answers.list.size(), 1);
    EXPECT_TRUE(answers.list[0].ok);
    // "matched" belongs to reads with an until; a plain read must not carry it.
    EXPECT_FALSE(answers.list[0].json().contains(u"matched"_s));

    // The deadline ends a read of a host that never goes quiet; it is no failure.
    ToolAnswers busy;
    tool.call(args(uR"({"client_id":1,"action":"read","wait":2})"_s), busy.reply());
    // Four steps of 500 ms make up the 2 s of the wait. Each step renews the output time, so the
    // quiet second is never reached and the deadline alone can end the read.
    for (int i = 0; i < 4; ++i)
    {
        now_ += 500ms;
        terminal_.last_output = now_;
        ticks(1);
    }
    ASSERT_TRUE(busy.wait());
    ASSERT_EQ(busy.list.size(), 1);
    EXPECT_TRUE(busy.list[0].ok);
}

TEST_F(McpWindowToolsTest, TerminalUntilCountsOnlyOutputAfterTheLastInput)
{
    TerminalClientTool tool;
    terminal_.screen[0] = u"root@host:~#"_s;
    // The output lies a second before the type that follows, so the prompt on the screen counts as
    // old.
    terminal_.last_output = now_ - 1s;
    callNow(tool, args(uR"({"client_id":1,"action":"type","text":"echo hi\n"})"_s));
    // The old prompt is still on the cursor's line, but no output came since the type.
    EXPECT_EQ(callNow(tool, args(uR"({"client_id":1,"action":"read","until":"#$"})"_s))
                  .json()
                  .value(u"matched"_s),
              false);

    ToolAnswers answers;
    tool.call(args(uR"({"client_id":1,"action":"read","until":"[#$]$","wait":10})"_s),
              answers.reply());
    // Three seconds without output would end a plain read after the first one. With an until,
    // silence may just mean that the command is still working.
    now_ += 3s;  // Silence does not end it.
    ticks(2);
    EXPECT_TRUE(answers.list.isEmpty());
    now_ += 1ms;
    // Plays the finished command: the echoed line, its output, and a new prompt on row 2 with the
    // cursor behind it. The output time is now later than the input, so the match on the cursor's
    // line counts.
    terminal_.screen = QStringList(24, QString());
    terminal_.screen[0] = u"root@host:~# echo hi"_s;
    terminal_.screen[1] = u"hi"_s;
    terminal_.screen[2] = u"root@host:~#"_s;
    terminal_.cursor = QPoint(13, 2);
    terminal_.last_output = now_;
    ASSERT_TRUE(answers.wait());
    ASSERT_EQ(answers.list.size(), 1);
    const QJsonObject screen = answers.list[0].json();
    EXPECT_TRUE(screen.value(u"matched"_s).toBool());
    EXPECT_EQ(screen.value(u"lines"_s).toArray().at(1).toString(), u"hi"_s);

    // The deadline gives "matched" false.
    callNow(tool, args(uR"({"client_id":1,"action":"key","keys":"enter"})"_s));
    ToolAnswers late;
    tool.call(args(uR"({"client_id":1,"action":"read","until":"never","wait":1})"_s), late.reply());
    now_ += 1s;
    ASSERT_TRUE(late.wait());
    ASSERT_EQ(late.list.size(), 1);
    EXPECT_FALSE(late.list[0].json().value(u"matched"_s).toBool());
}

TEST_F(McpWindowToolsTest, AWindowThatClosesEndsItsWaitsAtTheNextTick)
{
    TerminalClientTool terminal;
    ChatClientTool chat;
    SystemInfoClientTool system_info;
    // The last two values say that the page has no data yet and is refreshing, which keeps the
    // read of it waiting.
    system_info_.pages = {{u"summary"_s, u"Summary"_s, QString(), false, true}};
    // Four waits on three clients. Client 3 has two at once, since each wait has its own timer and
    // must notice the closing by itself.
    ToolAnswers terminal_answers, chat_answers, read_answers, refresh_answers;
    terminal.call(args(uR"({"client_id":1,"action":"read","wait":60})"_s),
                  terminal_answers.reply());
    chat.call(args(uR"({"client_id":2,"action":"read","wait":60})"_s), chat_answers.reply());
    system_info.call(args(uR"({"client_id":3,"action":"read","page":"summary"})"_s),
                     read_answers.reply());
    system_info.call(args(uR"({"client_id":3,"action":"refresh","wait":60})"_s),
                     refresh_answers.reply());
    // Lets the polls run with the windows still open, so the waits are under way before the
    // windows go.
    ticks(1);
    for (qint64 id : {1, 2, 3}) window_.removeClient(id);
    for (ToolAnswers* answers : {&terminal_answers, &chat_answers, &read_answers, &refresh_answers})
        ASSERT_TRUE(answers->wait());
    ASSERT_EQ(terminal_answers.list.size(), 1);
    // The terminal names the action that waited; the chat and the system information say just that
    // the client was closed.
    EXPECT_EQ(terminal_answers.list[0].text, u"The client 1 was closed while read waited."_s);
    ASSERT_EQ(chat_answers.list.size(), 1);
    EXPECT_EQ(chat_answers.list[0].text, u"The client 2 was closed."_s);
    ASSERT_EQ(read_answers.list.size(), 1);
    EXPECT_EQ(read_answers.list[0].text, u"The client 3 was closed."_s);
    ASSERT_EQ(refresh_answers.list.size(), 1);
    EXPECT_EQ(refresh_answers.list[0].text, u"The client 3 was closed."_s);
    // The timers went with their answers.
    QCoreApplication::processEvents();
    // pollEvery() removes a finished timer with deleteLater(), and processEvents() need not carry
    // out such deletions. Sending the deferred deletes explicitly makes the check for leftover
    // children reliable.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(controller_->findChildren<QObject*>().isEmpty());
}

TEST_F(McpWindowToolsTest, ABigTerminalPictureIsSentAt1280)
{
    TerminalClientTool tool;
    const QJsonObject screenshot = args(uR"({"client_id":1,"action":"screenshot"})"_s);
    // The fake has no image yet, which stands for a picture that could not be taken.
    EXPECT_EQ(callNow(tool, screenshot).text, u"Unable to take the picture of the client 1."_s);

    // The longer side is brought down to 1280: 1280 / 1600 = 0.8, and 900 * 0.8 = 720.
    terminal_.image = QImage(1600, 900, QImage::Format_RGB32);
    terminal_.image.fill(Qt::darkGreen);
    const ToolAnswers::Answer answer = callNow(tool, screenshot);
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.text, u"The picture of the terminal of the client 1 is 1280x720 pixels."_s);
    // The image is decoded again, so the size in the text is checked against the picture that is
    // really sent.
    QImage png;
    ASSERT_TRUE(png.loadFromData(answer.image, "PNG"));
    EXPECT_EQ(png.size(), QSize(1280, 720));

    // Here the height is the longer side: 640 * 1280 / 1300 is about 630.2, which gives 630. A
    // check of the width alone would have left this picture as it is.
    terminal_.image = QImage(640, 1300, QImage::Format_RGB32);
    terminal_.image.fill(Qt::black);
    EXPECT_EQ(callNow(tool, screenshot).text,
              u"The picture of the terminal of the client 1 is 630x1280 pixels."_s);
}

// ---- chat ----

TEST_F(McpWindowToolsTest, ChatRefusesInTheOrderOfItsChecks)
{
    ChatClientTool tool;
    // One character over the limit of 2048; the next test sends exactly 2048 and succeeds.
    const QString long_text(2049, u'x');
    // As with the terminal, client 99 with "Send" breaks two rules and is answered for the action,
    // so actions are checked before the client is looked up.
    const Refusal refusals[] = {
        {uR"({"client_id":2.5,"action":"read"})"_s, u"The client_id must be an integer."_s},
        {uR"({"client_id":99,"action":"Send"})"_s, u"The action must be one of read, send."_s},
        {uR"({"client_id":1,"action":"read"})"_s, u"The client 1 is not a chat client."_s},
        {uR"({"client_id":99,"action":"read"})"_s,
         u"There is no client 99. Use list_clients to get the ids."_s},
        {uR"({"client_id":2,"action":"send"})"_s,
         u"The text must be a string of 1 to 2048 characters."_s},
        {uR"({"client_id":2,"action":"send","text":""})"_s,
         u"The text must be a string of 1 to 2048 characters."_s},
        {uR"({"client_id":2,"action":"send","text":5})"_s,
         u"The text must be a string of 1 to 2048 characters."_s},
        {uR"({"client_id":2,"action":"send","text":")"_s + long_text + uR"("})"_s,
         u"The text must be a string of 1 to 2048 characters."_s},
        {uR"({"client_id":2,"action":"read","after":-1})"_s,
         u"The after must be an integer from 0."_s},
        {uR"({"client_id":2,"action":"read","after":"1"})"_s,
         u"The after must be an integer from 0."_s},
        {uR"({"client_id":2,"action":"read","wait":61})"_s,
         u"The wait must be an integer from 0 to 60."_s},
        {uR"({"client_id":2,"action":"read","wait":1.5})"_s,
         u"The wait must be an integer from 0 to 60."_s},
    };
    for (const Refusal& refusal : refusals)
    {
        const ToolAnswers::Answer answer = callNow(tool, args(refusal.arguments));
        EXPECT_FALSE(answer.ok) << refusal.arguments.left(80).toStdString();
        EXPECT_EQ(answer.text, refusal.text) << refusal.arguments.left(80).toStdString();
    }
    // No refused send may have left a message behind.
    EXPECT_TRUE(chat_.messages.isEmpty());

    // A field the user types in keeps its text; a client still connecting sends nothing.
    chat_.field = u"half a sentence"_s;
    EXPECT_EQ(callNow(tool, args(uR"({"client_id":2,"action":"send","text":"hello"})"_s)).text,
              u"The client 2 can not send now. Its message field is turned off or holds the "
              "text that the user types."_s);
    EXPECT_EQ(chat_.field, u"half a sentence"_s);
    // With the draft gone, the connection state is the one reason left to refuse the send.
    chat_.field.clear();
    window_.clients[1].state = ClientState::CONNECTING;
    EXPECT_EQ(callNow(tool, args(uR"({"client_id":2,"action":"send","text":"hello"})"_s)).text,
              u"The client 2 is not connected to the host. Its state is in list_clients."_s);
    // Reading needs no connection: the messages in the window can be listed while the client is
    // still connecting.
    EXPECT_TRUE(callNow(tool, args(uR"({"client_id":2,"action":"read"})"_s)).ok);
    EXPECT_TRUE(chat_.messages.isEmpty());
}

TEST_F(McpWindowToolsTest, ChatSendThenReadWaitsForTheAnswer)
{
    ChatClientTool tool;
    // Ids are positions in the list, so these two are 0 and 1. The message sent below becomes 2,
    // and the answer tells the agent to read on from 3.
    chat_.messages = {{ChatListEntry::STATUS, QString(), QString(), u"Ann joined"_s},
                      {ChatListEntry::INCOMING, u"11:59:00"_s, u"Ann"_s, u"hi"_s}};
    // Exactly the longest text allowed. It must arrive whole, which the comparison with the last
    // message confirms.
    const QString text(2048, u'y');
    const ToolAnswers::Answer sent = callNow(
        tool, QJsonObject{{u"client_id"_s, 2}, {u"action"_s, u"send"_s}, {u"text"_s, text}});
    EXPECT_EQ(sent.text,
              u"The message is sent. Use read with after 3 and wait to get the answer."_s);
    EXPECT_EQ(chat_.messages.last().text, text);

    ToolAnswers answers;
    tool.call(args(uR"({"client_id":2,"action":"read","after":3,"wait":30})"_s), answers.reply());
    // Outgoing messages alone do not end it.
    chat_.messages.append({ChatListEntry::OUTGOING, u"12:00:01"_s, QString(), u"more"_s});
    // The new message has id 3 and so lies within the range asked for, yet the wait goes on
    // because it is outgoing.
    ticks(2);
    EXPECT_TRUE(answers.list.isEmpty());
    chat_.messages.append({ChatListEntry::INCOMING, u"12:00:05"_s, u"Ann"_s, u"<b>yes</b>"_s});
    chat_.status = u"Ann is typing..."_s;
    ASSERT_TRUE(answers.wait());
    ASSERT_EQ(answers.list.size(), 1);
    // Once an incoming message ends the wait, all messages from id 3 on are listed, the outgoing
    // one included. An outgoing message has no source, and markup in a text is passed on as it
    // stands.
    EXPECT_EQ(answers.list[0].text,
              uR"({"count":5,"messages":[{"direction":"outgoing","id":3,"text":"more",)"
              uR"("time":"12:00:01"},{"direction":"incoming","id":4,"source":"Ann",)"
              uR"("text":"<b>yes</b>","time":"12:00:05"}],"status":"Ann is typing..."})"_s);

    // Status messages carry no time and no source; an after past the end lists from 0, one at
    // the end lists nothing.
    chat_.status.clear();
    // There are five messages, so 99 lies past the end and gives all of them. This serves an agent
    // whose number comes from a longer list than the window now has.
    const QJsonArray all = callNow(tool, args(uR"({"client_id":2,"action":"read","after":99})"_s))
                               .json()[u"messages"_s]
                               .toArray();
    ASSERT_EQ(all.size(), 5);
    EXPECT_EQ(QJsonDocument(all[0].toObject()).toJson(QJsonDocument::Compact),
              QByteArray(R"({"direction":"status","id":0,"text":"Ann joined"})"));
    EXPECT_EQ(callNow(tool, args(uR"({"client_id":2,"action":"read","after":5})"_s)).text,
              uR"({"count":5,"messages":[]})"_s);

    // A wait that runs out lists what came: here nothing.
    ToolAnswers none;
    // 5 equals the count, which is where the next message will appear. That is a normal place to
    // wait, unlike a number beyond it.
    tool.call(args(uR"({"client_id":2,"action":"read","after":5,"wait":2})"_s), none.reply());
    now_ += 2s;
    ASSERT_TRUE(none.wait());
    ASSERT_EQ(none.list.size(), 1);
    EXPECT_EQ(none.list[0].text, uR"({"count":5,"messages":[]})"_s);
}

// A read costs what it returns: with a host's long history and with a short one, a read of the
// newest message, of none, and a wait that ends with a new one take only those from the window;
// an after past the end lists, and so reads, everything from 0.
TEST_F(McpWindowToolsTest, ChatReadsTakeOnlyWhatTheyList)
{
    ChatClientTool tool;
    // The same expectations hold for both lengths, so the number of messages read cannot depend on
    // how long the history is.
    for (const int count : {200000, 20})
    {
        // Adds the history's length to any failure inside the loop, since both rounds run the same
        // lines.
        SCOPED_TRACE(count);
        chat_.messages.clear();
        for (int i = 0; i < count; ++i)
            chat_.messages.append(
                {ChatListEntry::INCOMING, u"11:00:00"_s, u"Host"_s, QString::number(i)});
        // Resets the fake's counter before the call and hands back how many messages the tool took
        // from the window during it.
        const auto read = [&](const QString& arguments, qint64* items)
        {
            chat_.read_items = 0;
            const QJsonObject answer = callNow(tool, args(arguments)).json();
            *items = chat_.read_items;
            return answer;
        };

        qint64 items = -1;
        // The ids run from 0 to count - 1, so this asks for the newest message alone: one listed,
        // one read.
        QJsonObject answer =
            read(uR"({"client_id":2,"action":"read","after":%1})"_s.arg(count - 1), &items);
        EXPECT_EQ(answer[u"count"_s].toInteger(), count);
        ASSERT_EQ(answer[u"messages"_s].toArray().size(), 1);
        EXPECT_EQ(answer[u"messages"_s][0][u"id"_s].toInteger(), count - 1);
        EXPECT_EQ(answer[u"messages"_s][0][u"text"_s].toString(), QString::number(count - 1));
        EXPECT_EQ(items, 1);

        // Starting at the count itself lists nothing, and the window must not be asked for a
        // single message.
        answer = read(uR"({"client_id":2,"action":"read","after":%1})"_s.arg(count), &items);
        EXPECT_EQ(answer[u"count"_s].toInteger(), count);
        EXPECT_TRUE(answer[u"messages"_s].toArray().isEmpty());
        EXPECT_EQ(items, 0);

        // One past the count is already beyond the end, so everything is listed. Reading the whole
        // history is right here because the answer returns it.
        answer = read(uR"({"client_id":2,"action":"read","after":%1})"_s.arg(count + 1), &items);
        EXPECT_EQ(answer[u"messages"_s].toArray().size(), count);
        EXPECT_EQ(items, count);

        // The send's count, then a wait that the next incoming message ends.
        chat_.read_items = 0;
        const ToolAnswers::Answer sent =
            callNow(tool, args(uR"({"client_id":2,"action":"send","text":"question"})"_s));
        EXPECT_TRUE(sent.ok);
        EXPECT_EQ(chat_.read_items, 0);
        ToolAnswers answers;
        tool.call(args(uR"({"client_id":2,"action":"read","after":%1,"wait":30})"_s.arg(count + 1)),
                  answers.reply());
        // While nothing has been added, the ticks have no new message to look at, so the counter
        // stays at zero however often they run.
        ticks(2);
        EXPECT_TRUE(answers.list.isEmpty());
        EXPECT_EQ(chat_.read_items, 0);
        chat_.messages.append({ChatListEntry::INCOMING, u"11:00:01"_s, u"Host"_s, u"answer"_s});
        ASSERT_TRUE(answers.wait());
        ASSERT_EQ(answers.list.size(), 1);
        EXPECT_EQ(answers.list[0].json()[u"messages"_s].toArray().size(), 1);
        // The tick that found it and the answer it built: one message each.
        EXPECT_EQ(chat_.read_items, 2);
    }
}

// ---- system information ----

void nestedReport(SysInfoReport* report, const QString& page)
{
    // Leaves the report without tables, which the read must answer with an empty list and not with
    // an error.
    if (page == u"empty"_s)
        return;
    // The number after the cells is the row's depth. Because some rows are deeper than 0, the
    // answer puts a "level" column in front. This table has no title, so its answer has no "title"
    // key.
    SysInfoReport::Table table;
    table.columns = {u"Name"_s, u"Value"_s};
    table.rows = {{{u"CPU"_s, u""_s}, 0},
                  {{u"Cores"_s, u"8"_s}, 1},
                  {{u"Threads"_s, u"16"_s}, 1},
                  {{u"Memory"_s, u"32 GB"_s}, 0},
                  {{u"Slot"_s, u"DIMM cpu0"_s}, 2}};
    // All rows are at depth 0, so this table gets no "level" column, and its title is given.
    SysInfoReport::Table flat;
    flat.title = u"Flat"_s;
    flat.columns = {u"Key"_s};
    flat.rows = {{{u"a"_s}, 0}, {{u"b"_s}, 0}};
    report->addTable(table);
    report->addTable(flat);
}

TEST_F(McpWindowToolsTest, SystemInfoReadsNestedTablesByParts)
{
    SystemInfoClientTool tool;
    system_info_.pages = {{u"summary"_s, u"Summary"_s, QString(), true, false},
                          {u"processor"_s, u"Processor"_s, u"Hardware"_s, true, false},
                          {u"empty"_s, u"Empty"_s, u"Hardware"_s, false, false},
                          {u"event_logs"_s, u"Event Logs"_s, u"Operating System"_s, true, false}};
    system_info_.build = nestedReport;
    // The pages keep the window's order, while the keys in each object are alphabetical. A page
    // outside any group still has "group", as an empty string.
    EXPECT_EQ(
        callNow(tool, args(uR"({"client_id":3,"action":"pages"})"_s)).text,
        uR"({"pages":[{"group":"","has_data":true,"name":"Summary","page":"summary",)"
        uR"("refreshing":false},{"group":"Hardware","has_data":true,"name":"Processor",)"
        uR"("page":"processor","refreshing":false},{"group":"Hardware","has_data":false,)"
        uR"("name":"Empty","page":"empty","refreshing":false},{"group":"Operating System",)"
        uR"("has_data":true,"name":"Event Logs","page":"event_logs","refreshing":false}]})"_s);

    // A read of a page waits for a poll tick, so unlike callNow() this helper expects no answer on
    // return and then runs the event loop until one comes.
    auto read = [&](const QString& arguments)
    {
        ToolAnswers answers;
        tool.call(args(arguments), answers.reply());
        EXPECT_TRUE(answers.list.isEmpty());  // Never before the first tick.
        EXPECT_TRUE(answers.wait(2000));
        return answers.list.isEmpty() ? ToolAnswers::Answer() : answers.list[0];
    };
    EXPECT_EQ(read(uR"({"client_id":3,"action":"read","page":"processor"})"_s).text,
              uR"({"name":"Processor","page":"processor","refreshing":false,"tables":[)"
              uR"({"columns":["level","Name","Value"],"rows":[[0,"CPU",""],[1,"Cores","8"],)"
              uR"([1,"Threads","16"],[0,"Memory","32 GB"],[2,"Slot","DIMM cpu0"]],"total_rows":5},)"
              uR"({"columns":["Key"],"rows":[["a"],["b"]],"title":"Flat","total_rows":2}]})"_s);
    // One read shows its page in the window once, and asking for the list of pages has shown none.
    EXPECT_EQ(system_info_.shown, QStringList{u"processor"_s});

    // A nested row matches by its own cells; offset and limit count matching rows per table.
    EXPECT_EQ(
        read(uR"({"client_id":3,"action":"read","page":"processor","filter":"CPU",)"
             uR"("offset":1,"limit":1})"_s)
            .text,
        uR"({"name":"Processor","page":"processor","refreshing":false,"tables":[)"
        uR"({"columns":["level","Name","Value"],"rows":[[2,"Slot","DIMM cpu0"]],)"
        uR"("total_rows":2},{"columns":["Key"],"rows":[],"title":"Flat","total_rows":0}]})"_s);
    // The offset equals the number of rows, which is accepted and still gives the full total. An
    // empty filter leaves all rows in.
    EXPECT_EQ(
        read(uR"({"client_id":3,"action":"read","page":"processor","offset":5,"filter":""})"_s)
            .json()[u"tables"_s][0][u"total_rows"_s],
        5);
    EXPECT_EQ(read(uR"({"client_id":3,"action":"read","page":"empty","limit":1000})"_s).text,
              uR"({"name":"Empty","page":"empty","refreshing":false,"tables":[]})"_s);

    // Again the order shows in calls with two errors: a log "x" together with a move "y" is
    // answered for the combination, before either value is judged. "Summary" is a page's name and
    // not its key, and a null filter is a wrong type, not a missing argument.
    const Refusal refusals[] = {
        {uR"({"client_id":3,"action":"read","page":"Summary"})"_s,
         u"The page must be a key from pages."_s},
        {uR"({"client_id":3,"action":"read","page":5})"_s, u"The page must be a key from pages."_s},
        {uR"({"client_id":3,"action":"read","page":"summary","filter":null})"_s,
         u"The filter must be a string."_s},
        {uR"({"client_id":3,"action":"read","page":"summary","offset":-1})"_s,
         u"The offset must be an integer from 0."_s},
        {uR"({"client_id":3,"action":"read","page":"summary","limit":0})"_s,
         u"The limit must be an integer from 1 to 1000."_s},
        {uR"({"client_id":3,"action":"read","page":"summary","limit":1001})"_s,
         u"The limit must be an integer from 1 to 1000."_s},
        {uR"({"client_id":3,"action":"read","page":"summary","limit":2.5})"_s,
         u"The limit must be an integer from 1 to 1000."_s},
        {uR"({"client_id":3,"action":"read","page":"summary","log":"system"})"_s,
         u"The log and the move work only with the page event_logs."_s},
        {uR"({"client_id":3,"action":"read","page":"event_logs","log":"x","move":"y"})"_s,
         u"Pass the log or the move, the page of a new log is loaded before it can be moved."_s},
        {uR"({"client_id":3,"action":"read","page":"event_logs","log":"System"})"_s,
         u"The log must be one of application, security, system."_s},
        {uR"({"client_id":3,"action":"read","page":"event_logs","move":5})"_s,
         u"The move must be one of newest, newer, older, oldest."_s},
        {uR"({"client_id":3,"action":"refresh","wait":61})"_s,
         u"The wait must be an integer from 0 to 60."_s},
        {uR"({"client_id":3,"action":"read","page":"event_logs","move":"newer"})"_s,
         u"The page of the log can not move to newer. It is loading or it is already at the end "
         "of the log."_s},
    };
    // Forgets the pages that the reads above showed, so that the list afterwards tells what the
    // refused calls did to the window.
    system_info_.shown.clear();
    for (const Refusal& refusal : refusals)
    {
        const ToolAnswers::Answer answer = callNow(tool, args(refusal.arguments));
        EXPECT_FALSE(answer.ok) << refusal.arguments.toStdString();
        EXPECT_EQ(answer.text, refusal.text) << refusal.arguments.toStdString();
    }
    // Only the refused move came after the page was shown.
    EXPECT_EQ(system_info_.shown, QStringList{u"event_logs"_s});
    EXPECT_EQ(system_info_.refreshes, 0);

    // Index 2 is client 3. The list of pages comes from the window and works without a connection,
    // while a refresh needs the host.
    window_.clients[2].state = ClientState::DISCONNECTED;
    EXPECT_TRUE(callNow(tool, args(uR"({"client_id":3,"action":"pages"})"_s)).ok);
    EXPECT_EQ(callNow(tool, args(uR"({"client_id":3,"action":"refresh"})"_s)).text,
              u"The client 3 is not connected to the host. Its state is in list_clients."_s);
}

TEST_F(McpWindowToolsTest, SystemInfoEventLogsAndWaits)
{
    SystemInfoClientTool tool;
    system_info_.pages = {{u"summary"_s, u"Summary"_s, QString(), true, false},
                          {u"event_logs"_s, u"Event Logs"_s, u"Operating System"_s, true, false}};
    ToolAnswers answers;
    tool.call(args(uR"({"client_id":3,"action":"read","page":"event_logs","log":"system"})"_s),
              answers.reply());
    ASSERT_TRUE(answers.wait(2000));
    EXPECT_EQ(answers.list[0].text,
              uR"({"log":"system","name":"Event Logs","newer":false,"older":true,)"
              uR"("page":"event_logs","refreshing":false,"tables":[]})"_s);

    // At the oldest end the older moves are refused, the newer ones go.
    system_info_.can_move[2] = system_info_.can_move[3] = false;
    system_info_.can_move[0] = system_info_.can_move[1] = true;
    EXPECT_EQ(callNow(tool, args(uR"({"client_id":3,"action":"read","page":"event_logs",)"
                                 uR"("move":"oldest"})"_s))
                  .text,
              u"The page of the log can not move to oldest. It is loading or it is already at the "
              "end of the log."_s);
    ToolAnswers moved;
    tool.call(args(uR"({"client_id":3,"action":"read","page":"event_logs","move":"newest"})"_s),
              moved.reply());
    ASSERT_TRUE(moved.wait(2000));
    // Index 0 is newest. The refused move to oldest must not appear, so it never reached the list
    // of moves.
    EXPECT_EQ(system_info_.moves, QList<int>{0});
    EXPECT_TRUE(moved.list[0].json()[u"newer"_s].toBool());
    // While the page loads, a new log cannot be chosen, and the agent is told to come back later
    // instead of being kept waiting.
    system_info_.loading = true;
    EXPECT_EQ(callNow(tool, args(uR"({"client_id":3,"action":"read","page":"event_logs",)"
                                 uR"("log":"security"})"_s))
                  .text,
              u"The window can not choose the log while the page is loading. Read the page again "
              "later."_s);

    // A category that never comes: the read answers at 30 s with what is shown, refreshing.
    system_info_.pages[0].refreshing = true;
    ToolAnswers never;
    tool.call(args(uR"({"client_id":3,"action":"read","page":"summary"})"_s), never.reply());
    now_ += 29s;
    ticks(2);
    EXPECT_TRUE(never.list.isEmpty());
    now_ += 1s;
    ASSERT_TRUE(never.wait());
    ASSERT_EQ(never.list.size(), 1);
    EXPECT_EQ(never.list[0].text,
              uR"({"name":"Summary","page":"summary","refreshing":true,"tables":[]})"_s);

    // Refresh: at once without a wait; with one, when no page refreshes any more.
    system_info_.pages[0].refreshing = false;
    // With a wait of 0 the answer describes the moment after the refresh was asked for, when the
    // second page is still refreshing.
    EXPECT_EQ(callNow(tool, args(uR"({"client_id":3,"action":"refresh","wait":0})"_s))
                  .json()[u"pages"_s][1][u"refreshing"_s],
              true);
    ToolAnswers refreshed;
    tool.call(args(uR"({"client_id":3,"action":"refresh","wait":5})"_s), refreshed.reply());
    // Two refresh calls have been made, and each asks the window once; the polling that follows
    // must not ask again.
    EXPECT_EQ(system_info_.refreshes, 2);
    ticks(2);
    EXPECT_TRUE(refreshed.list.isEmpty());
    // The test clock has not moved, so the 5 s cannot have run out. The cleared flags are what
    // ends the wait.
    for (SysInfoPage& page : system_info_.pages) page.refreshing = false;
    ASSERT_TRUE(refreshed.wait());
    ASSERT_EQ(refreshed.list.size(), 1);
    EXPECT_FALSE(refreshed.list[0].text.contains(u"\"refreshing\":true"_s));
}

// What the page leaves out of the host's reply is said in the answer, also when the answer's own
// budget cuts it, and the answer never passes its budget.
TEST_F(McpWindowToolsTest, SystemInfoReadOfACutPageCarriesItsNotice)
{
    SystemInfoClientTool tool;
    system_info_.pages = {{u"event_logs"_s, u"Event Logs"_s, u"Operating System"_s, true, false}};
    const QString notice =
        u"The host sent more events than the 1000 asked for; only the first 1000 are shown."_s;
    // A thousand rows of over 100 bytes each come to more than 100,000 bytes: far below the
    // default budget, far above the 8 KiB of the second case.
    system_info_.build = [&](SysInfoReport* report, const QString&)
    {
        SysInfoReport::Table table;
        table.columns = {u"Time"_s, u"Description"_s};
        for (int i = 0; i < 1000; ++i)
            table.rows.append({{QString::number(i), QString(100, u'd')}, 0});
        report->addTable(table);
        report->addNotice(notice);
    };
    struct Case
    {
        qsizetype budget;
        bool whole;
    };
    // A budget of 0 selects the default, where the whole page fits. With 8192 bytes the rows are
    // cut, but the host's notice must still be there.
    for (const Case c : {Case{0, true}, Case{8 * 1024, false}})
    {
        setAnswerBudgetForTesting(c.budget);
        ToolAnswers answers;
        tool.call(args(uR"({"client_id":3,"action":"read","page":"event_logs","limit":1000})"_s),
                  answers.reply());
        ASSERT_TRUE(answers.wait());
        const QJsonObject answer = answers.list[0].json();
        const QJsonArray warnings = answer[u"warnings"_s].toArray();
        ASSERT_FALSE(warnings.isEmpty()) << c.budget;
        // The page's notice comes first, and the warning about the budget, if there is one,
        // follows it. That is why the cut answer has two warnings and the whole one has one.
        EXPECT_EQ(warnings[0].toString(), notice);
        const QJsonObject table = answer[u"tables"_s][0].toObject();
        // The total counts the page's rows, so it stays 1000 even when fewer are sent.
        EXPECT_EQ(table[u"total_rows"_s], 1000);
        EXPECT_EQ(table[u"rows"_s].toArray().size() == 1000, c.whole) << c.budget;
        EXPECT_EQ(table.contains(u"rows_left_out"_s), !c.whole) << c.budget;
        EXPECT_EQ(warnings.size(), c.whole ? 1 : 2) << c.budget;
        // Compared for the small budget alone, since 0 is a marker for the default and not a size.
        if (c.budget > 0)
            EXPECT_LE(answers.list[0].text.toUtf8().size(), c.budget);
    }
    // The budget is a process-wide value and the fixture does not restore it; left at 8 KiB it
    // would cut the answers of later tests.
    setAnswerBudgetForTesting(0);
}

// A long page and one of wide cells: the answer holds what fits in its budget, says how many rows
// and tables it leaves out and which cells it cuts, and the agent reads on from there.
TEST_F(McpWindowToolsTest, SystemInfoLargePageAnswersWithinTheBudgetAndSaysWhatIsCut)
{
    SystemInfoClientTool tool;
    system_info_.pages = {{u"processes"_s, u"Processes"_s, u"Software"_s, true, false},
                          {u"wide"_s, u"Wide"_s, u"Software"_s, true, false}};
    // Wider than a cell may be, in characters of two and four bytes, so that a cut lands inside
    // one of them unless it keeps whole characters.
    const QString wide =
        QString(20000, u'\u00e9') + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(20000);
    // Exactly 65,536 bytes, so it tests that the limit itself is still allowed.
    const QString cell_64k(64 * 1024, u'c');
    system_info_.build = [&](SysInfoReport* report, const QString& page)
    {
        SysInfoReport::Table table;
        table.columns = {u"Name"_s, u"PID"_s};
        if (page == u"processes"_s)
        {
            for (int i = 0; i < 100000; ++i)
                table.rows.append({{u"process-%1"_s.arg(i), QString::number(i)}, 0});
            report->addTable(table);
            // A second table behind the long one. When the budget runs out in the first, this one
            // is dropped whole and has to be counted in the warning.
            SysInfoReport::Table after;
            after.title = u"After"_s;
            after.columns = {u"Key"_s};
            after.rows = {{{u"a"_s}, 0}};
            report->addTable(after);
        }
        else
        {
            table.rows = {{{wide, u"1"_s}, 0}, {{u"short"_s, u"2"_s}, 0}};
            // Each of these rows takes two cells of 64 KiB, or 128 KiB, so a thousand of them come
            // to 125 MiB. Fewer than 128 can fit in the 16 MiB of the default budget.
            for (int i = 0; i < 1000; ++i) table.rows.append({{cell_64k, cell_64k}, 0});
            report->addTable(table);
        }
    };
    auto read = [&](const QString& arguments)
    {
        ToolAnswers answers;
        tool.call(args(arguments), answers.reply());
        // The longer wait leaves room for building and writing pages of this size on a slow
        // machine.
        EXPECT_TRUE(answers.wait(60000));
        return answers.list.isEmpty() ? ToolAnswers::Answer() : answers.list[0];
    };

    constexpr qsizetype kBudget = 16 * 1024;
    setAnswerBudgetForTesting(kBudget);
    ToolAnswers::Answer answer =
        read(uR"({"client_id":3,"action":"read","page":"processes","limit":1000})"_s);
    EXPECT_LE(answer.text.toUtf8().size(), kBudget);
    QJsonObject json = answer.json();
    ASSERT_EQ(json[u"tables"_s].toArray().size(), 1);
    QJsonObject table = json[u"tables"_s][0].toObject();
    // How many rows fit depends on their length, so the test takes the number from the answer and
    // derives the other expectations from it.
    const qsizetype taken = table[u"rows"_s].toArray().size();
    EXPECT_GT(taken, 100);
    // Counted against the limit of 1000 rows asked for, not against the 100,000 that the page has.
    EXPECT_EQ(table[u"rows_left_out"_s].toInteger(), 1000 - taken);
    EXPECT_EQ(table[u"total_rows"_s], 100000);
    // Row i is named process-i, so finding taken - 1 in the last place shows that the rows are the
    // first ones in order.
    EXPECT_EQ(table[u"rows"_s][taken - 1][0], u"process-%1"_s.arg(taken - 1));
    // The number of rows in the warning is one higher than "rows_left_out", because it adds the
    // single row of the dropped table.
    EXPECT_EQ(
        json[u"warnings"_s].toArray(),
        QJsonArray{u"The answer stops at its limit of 16384 bytes: %1 more rows are left out, "
                   "and 1 of the page's tables after them. Read them with a larger offset, "
                   "a smaller limit or a filter."_s.arg(1000 - taken + 1)});
    // The next read goes on where this one stopped.
    json =
        read(uR"({"client_id":3,"action":"read","page":"processes","limit":10,"offset":%1})"_s.arg(
                 taken))
            .json();
    EXPECT_EQ(json[u"tables"_s][0][u"rows"_s][0][0], u"process-%1"_s.arg(taken));
    EXPECT_EQ(json[u"tables"_s][1][u"title"_s], u"After"_s);
    EXPECT_FALSE(json.contains(u"warnings"_s));

    // Wide cells: cut to whole characters with the mark, within the tools' own budget.
    setAnswerBudgetForTesting(0);
    answer = read(uR"({"client_id":3,"action":"read","page":"wide","limit":1000})"_s);
    EXPECT_LE(answer.text.toUtf8().size(), kMaxAnswerBytes);
    json = answer.json();
    table = json[u"tables"_s][0].toObject();
    const QJsonArray rows = table[u"rows"_s].toArray();
    // Stops the test here if there are too few rows, before the first two are looked at one by
    // one.
    ASSERT_GE(rows.size(), 2);
    const QString cut = rows[0][0].toString();
    // The mark takes three bytes, which leaves 65,533 for text: 40,000 bytes of the short
    // characters and 6383 of the long ones make 65,532. With the mark that is 65,535, inside both
    // bounds. The lower bound keeps the cut from dropping more than it has to.
    EXPECT_LE(cut.toUtf8().size(), 64 * 1024);
    EXPECT_GT(cut.toUtf8().size(), 64 * 1024 - 8);
    EXPECT_TRUE(cut.endsWith(u'\u2026'));
    // Without the mark, the rest must be a true beginning of the original. A character cut in half
    // would differ from it.
    EXPECT_TRUE(wide.startsWith(cut.chopped(1)));
    EXPECT_EQ(rows[1], (QJsonArray{u"short"_s, u"2"_s}));
    // Cells of exactly the bound are whole.
    EXPECT_EQ(rows[2][0].toString(), cell_64k);
    // Just the mixed cell was cut; the many cells of exactly 65,536 bytes do not count.
    EXPECT_EQ(table[u"cells_cut"_s], 1);
    EXPECT_EQ(table[u"total_rows"_s], 1002);
    // The page has two short entries before the thousand wide rows, 1002 in all, but the limit of
    // 1000 bounds what is sent and left out together.
    EXPECT_EQ(rows.size() + table[u"rows_left_out"_s].toInteger(), 1000);
    const QJsonArray warnings = json[u"warnings"_s].toArray();
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings[0].toString().startsWith(
        u"The answer stops at its limit of %1 bytes: "_s.arg(kMaxAnswerBytes)));
    EXPECT_EQ(warnings[1].toString(),
              u"1 cells longer than 65536 bytes are cut to their start, which ends with \u2026."_s);
}

// A window whose report stops at a change of the page, or that goes before the report is built.
TEST_F(McpWindowToolsTest, SystemInfoReadSaysWhenThePageChangedOrTheWindowWent)
{
    // Plays the two ways in which building a report can end early. A null report means that the
    // window went away; a report passed with false holds the rows gathered before the page
    // changed.
    struct SlicedWindow : FakeSystemInfo
    {
        void mcpBuildReportInSlices(ReportDone done) override
        {
            if (gone)
            {
                done(nullptr, false);
                return;
            }
            auto report = std::make_shared<SysInfoReport>();
            // Fills the report through the normal builder, so the rows are real and just the false
            // passed with them marks it as incomplete.
            mcpBuildReport(report.get());
            done(std::move(report), false);
        }
        bool gone = false;
    };
    SlicedWindow window;
    window.pages = {{u"processes"_s, u"Processes"_s, u"Software"_s, true, false}};
    window.build = [](SysInfoReport* report, const QString&)
    {
        SysInfoReport::Table table;
        table.columns = {u"Name"_s};
        table.rows = {{{u"init"_s}, 0}};
        report->addTable(table);
    };
    // Registered as client 4, next to the fixture's own client 3, so that the tool finds this
    // window by its id.
    window_.addClient(4, proto::peer::SESSION_TYPE_SYSTEM_INFO);
    window_.system_info_windows.insert(4, &window);
    SystemInfoClientTool tool;
    const QJsonObject read = args(uR"({"client_id":4,"action":"read","page":"processes"})"_s);

    ToolAnswers changed;
    tool.call(read, changed.reply());
    ASSERT_TRUE(changed.wait());
    // An incomplete report is not thrown away: its rows are listed, and the warning tells the
    // agent to read the page again.
    EXPECT_EQ(changed.list[0].text,
              uR"({"name":"Processes","page":"processes","refreshing":false,"tables":[)"
              uR"({"columns":["Name"],"rows":[["init"]],"total_rows":1}],"warnings":["The page )"
              uR"(changed while it was read: the tables hold the rows read before the change. )"
              uR"(Read the page again for the rest."]})"_s);

    // The window stays registered under its id, so the answer that the client was closed can come
    // from the null report alone.
    window.gone = true;
    ToolAnswers gone;
    tool.call(read, gone.reply());
    ASSERT_TRUE(gone.wait());
    EXPECT_FALSE(gone.list[0].ok);
    EXPECT_EQ(gone.list[0].text, u"The client 4 was closed."_s);
}

}  // namespace
