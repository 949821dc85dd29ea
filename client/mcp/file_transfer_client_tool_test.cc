/*
 * Runs the tool against a fake file-transfer window and checks the exact texts of its answers and
 * the calls that reach the window. The fixture registers the window under client 2, and start() or
 * call() sends JSON through the tool and collects the replies. The polling runs on real timers
 * with short intervals, while deadlines follow a fake clock that moves only when a test advances
 * it. A test can therefore show that a wait stays silent and then end it at a chosen moment by
 * changing the window, the clock or the registration. Because whole JSON texts are compared, a
 * changed key or wording in the tool breaks these tests.
 */
#include "client/mcp/file_transfer_client_tool.h"

#include "client/mcp/mcp_test_file_transfer_window.h"
#include "client/mcp/mcp_test_main_window.h"
#include "client/settings/user_settings.h"

#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{

using ClientState = McpController::ClientState;

FileTransfer::Item item(const char* name, bool directory, qint64 size = 0)
{
    return FileTransfer::Item{QString::fromUtf8(name), directory, size};
}

// Members are created in the order of their declaration, so the window and the clock exist before
// the tool that is built with timing().
class FileTransferClientToolTest : public test::McpToolTest
{
protected:
    void SetUp() override
    {
        McpToolTest::SetUp();
        // Client 2 is a file-transfer client with a window. Client 3 is connected with another
        // type of session and serves the refusal of a wrong client.
        main_window_.clients = {
            test::mcpClient(2, ClientState::CONNECTED, proto::peer::SESSION_TYPE_FILE_TRANSFER),
            test::mcpClient(3, ClientState::CONNECTED)};
        main_window_.file_transfer_windows.insert(2, &window_);
        // Each panel gets its path, whether it is listed, its items and its selection. Both start
        // listed with nothing selected, so a plain list is answered without a change from the
        // test.
        window_.local = {
            QStringLiteral("/home/me"), true, {item("docs", true), item("a.txt", false, 1200)}, {}};
        window_.remote = {QStringLiteral("C:/Users"), true, {item("b.txt", false, 5)}, {}};
    }

    FileTransferClientTool::Timing timing()
    {
        FileTransferClientTool::Timing timing;
        // The intervals are real time and kept at 10 ms so that waits react quickly. The limit of
        // 2 s is measured on the fake clock and doesn't pass by itself, however slowly the test
        // runs.
        timing.list_interval = 10ms;
        timing.wait_interval = 10ms;
        timing.list_limit = 2s;
        // Captures the fixture and not the value, so a later change of now_ is seen by waits that
        // are already running.
        timing.now = [this]()
        {
            return now_;
        };
        return timing;
    }

    // Starts a call; the answer may come later.
    test::McpAnswers* start(const char* json)
    {
        // Each collector is allocated on its own, so the returned pointer stays valid when a later
        // call makes the vector grow, and a reply that comes late still finds its target.
        answers_.push_back(std::make_unique<test::McpAnswers>());
        tool_.call(QJsonDocument::fromJson(json).object(), answers_.back()->reply());
        return answers_.back().get();
    }

    // The one answer of a call, waiting for it when it comes later.
    test::McpAnswers::Answer call(const char* json)
    {
        // Spins the event loop until the first answer, then for 20 ms more, about two polling
        // ticks, so that a wrong second answer would be caught by the count.
        test::McpAnswers* answers = start(json);
        EXPECT_TRUE(QTest::qWaitFor([&]() { return !answers->list.isEmpty(); }, 3000)) << json;
        QTest::qWait(20);
        EXPECT_EQ(answers->list.size(), 1) << json;
        EXPECT_TRUE(answers->list.value(0).image.isEmpty());
        // value(0) gives an empty answer when the wait timed out, so the test fails by its
        // expectations and not by reading past the end of the list.
        return answers->list.value(0);
    }

    QString failure(const char* json)
    {
        const test::McpAnswers::Answer answer = call(json);
        EXPECT_FALSE(answer.ok) << json;
        return answer.text;
    }

    QString success(const char* json)
    {
        const test::McpAnswers::Answer answer = call(json);
        EXPECT_TRUE(answer.ok) << json << ": " << answer.text.toStdString();
        return answer.text;
    }

    test::McpFileTransferWindow window_;
    // The start value doesn't matter, since the tool only compares differences from it.
    std::chrono::steady_clock::time_point now_ = std::chrono::steady_clock::now();
    FileTransferClientTool tool_{timing()};
    std::vector<std::unique_ptr<test::McpAnswers>> answers_;
};

// The cases follow the order of the checks in call(): the id, the action, the client and its type,
// then the side. Each one is right up to the check that it is meant to fail.
TEST_F(FileTransferClientToolTest, ChecksBeforeTheWindow)
{
    const QString actions = QStringLiteral(
        "The action must be one of open, list, select, send, "
        "mkdir, rename, remove, status, close_dialog, cancel.");
    const QString side = QStringLiteral("The side must be one of local, remote.");
    // The id "7" is refused because a string is no integer, while 2.0 in the last case passes as 2
    // and gets as far as the side. The side 1 is no string and is handled like a missing one.
    const struct
    {
        const char* json;
        QString text;
    } cases[] = {
        {R"({"client_id":"7","action":"list"})",
         QStringLiteral("The client_id must be an integer.")},
        {R"({"action":"list"})", QStringLiteral("The client_id must be an integer.")},
        {R"({"client_id":2,"action":"Open"})", actions},
        {R"({"client_id":2,"action":"LIST"})", actions},
        {R"({"client_id":2})", actions},
        {R"({"client_id":9,"action":"list"})",
         QStringLiteral("There is no client 9. Use list_clients to get the ids.")},
        {R"({"client_id":3,"action":"list"})",
         QStringLiteral("The client 3 is not a file_transfer client.")},
        {R"({"client_id":2,"action":"list"})", side},
        {R"({"client_id":2,"action":"open","side":"Local"})", side},
        {R"({"client_id":2.0,"action":"select","side":1})", side},
    };
    for (const auto& c : cases) EXPECT_EQ(failure(c.json), c.text) << c.json;

    // With this setting file_transfer isn't among the allowed types. The action in the call is
    // invalid too, so the answer shows that the permission is checked before the action.
    UserSettings().setMcpSessionTypes(1);
    EXPECT_EQ(failure(R"({"client_id":2,"action":"nothing"})"),
              QStringLiteral("The user does not allow MCP to work with file_transfer sessions. The "
                             "types of sessions are chosen in the MCP settings of Fyrel Client."));
    // None of the refusals may have touched the window.
    EXPECT_TRUE(window_.calls.isEmpty());
}

TEST_F(FileTransferClientToolTest, StatusNowAndAfterAWait)
{
    const QString wait = QStringLiteral("The wait must be an integer from 0 to 60.");
    // One value on each side of the allowed range, a fraction, a string and null. An explicit null
    // isn't treated like a missing wait, which would mean 0.
    for (const char* json : {R"({"client_id":2,"action":"status","wait":61})",
                             R"({"client_id":2,"action":"status","wait":-1})",
                             R"({"client_id":2,"action":"status","wait":2.5})",
                             R"({"client_id":2,"action":"status","wait":"5"})",
                             R"({"client_id":2,"action":"status","wait":null})"})
    {
        EXPECT_EQ(failure(json), wait) << json;
    }
    // No side needed, and one given is ignored.
    EXPECT_EQ(success(R"({"client_id":2,"action":"status","side":"x"})"),
              QStringLiteral(R"({"dialog_shown":false,"task":"none"})"));
    // The fake clock stands still and call() gives up after 3 s, so an answer here proves that an
    // idle window ends the wait at once, long before the 60 s.
    EXPECT_EQ(success(R"({"client_id":2,"action":"status","wait":60})"),
              QStringLiteral(R"({"dialog_shown":false,"task":"none"})"));

    // The values are kind, progress, current progress and dialog. Kind 1 maps 12 to total_progress
    // and 40 to current_progress, and QJsonObject writes its keys in sorted order, which is why
    // current_progress comes first.
    window_.task = {1, 12, 40, QString()};
    EXPECT_EQ(
        success(R"({"client_id":2,"action":"status","wait":0})"),
        QStringLiteral(
            R"({"current_progress":40,"dialog_shown":false,"task":"transfer","total_progress":12})"));
    // Kind 2 is a removal, whose answer holds only progress. The quotes in the dialog check that
    // the text is escaped in the JSON.
    window_.task = {2, 70, 0, QStringLiteral("Access denied \"x\"")};
    EXPECT_EQ(
        success(R"({"client_id":2,"action":"status"})"),
        QStringLiteral(
            R"({"dialog":"Access denied \"x\"","dialog_shown":true,"progress":70,"task":"removal"})"));

    // A transfer runs: the wait answers once its error box shows.
    window_.task = {1, 5, 50, QString()};
    test::McpAnswers* waiting = start(R"({"client_id":2,"action":"status","wait":10})");
    // About six ticks pass with a running task and no dialog. Silence over that time shows that
    // the wait keeps polling and doesn't answer early.
    QTest::qWait(60);
    EXPECT_TRUE(waiting->list.isEmpty());
    window_.task.dialog = QStringLiteral("The file already exists.");
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !waiting->list.isEmpty(); }, 2000));
    EXPECT_EQ(waiting->list[0].text,
              QStringLiteral(R"({"current_progress":50,"dialog":"The file already exists.",)"
                             R"("dialog_shown":true,"task":"transfer","total_progress":5})"));

    // ... or when its time is up, with the task still running.
    window_.task.dialog.clear();
    waiting = start(R"({"client_id":2,"action":"status","wait":3})");
    QTest::qWait(60);
    EXPECT_TRUE(waiting->list.isEmpty());
    // Moves the clock exactly onto the deadline, which is the start plus 3 s. The wait goes on
    // only while the time is below the deadline, so equality is enough to end it.
    now_ += 3s;
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !waiting->list.isEmpty(); }, 2000));
    // Time running out still counts as success, as the task is simply not finished yet.
    EXPECT_TRUE(waiting->list[0].ok);

    // ... or the window goes.
    waiting = start(R"({"client_id":2,"action":"status","wait":3})");
    // Takes the window away from the controller's lookup while the wait runs, as closing it would.
    // The next tick finds no window and answers with a failure.
    main_window_.file_transfer_windows.clear();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !waiting->list.isEmpty(); }, 2000));
    EXPECT_FALSE(waiting->list[0].ok);
    EXPECT_EQ(waiting->list[0].text, QStringLiteral("The client 2 was closed."));
}

TEST_F(FileTransferClientToolTest, ListWaitsForTheListing)
{
    EXPECT_EQ(
        success(R"({"client_id":2,"action":"list","side":"local"})"),
        QStringLiteral(R"({"items":[{"directory":true,"name":"docs"},)"
                       R"({"directory":false,"name":"a.txt","size":1200}],"path":"/home/me"})"));

    // The drives: an empty path, and every drive a folder without a size.
    window_.remote = {QString(), true, {item("C:", true), item("D:", true)}, {}};
    EXPECT_EQ(success(R"({"client_id":2,"action":"list","side":"remote"})"),
              QStringLiteral(R"({"items":[{"directory":true,"name":"C:"},)"
                             R"({"directory":true,"name":"D:"}],"path":""})"));

    // A listing in progress is waited for; a busy window is listed like any other.
    window_.busy = true;
    // The busy flag stays set through the rest of this test, so the later listings also show that
    // list isn't held up by a running task.
    window_.local.listed = false;
    test::McpAnswers* waiting = start(R"({"client_id":2,"action":"list","side":"local"})");
    QTest::qWait(60);
    EXPECT_TRUE(waiting->list.isEmpty());
    window_.local.listed = true;
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !waiting->list.isEmpty(); }, 2000));
    EXPECT_TRUE(waiting->list[0].ok);

    // A dialog ends the wait, also over a complete listing.
    window_.task.dialog = QStringLiteral("Failed to get list of files: %1 denied");
    EXPECT_EQ(failure(R"({"client_id":2,"action":"list","side":"local"})"),
              QStringLiteral("The client 2 shows the dialog \"Failed to get list of files: %1 "
                             "denied\". Close it with close_dialog or let the user answer, then "
                             "use list."));
    window_.task.dialog.clear();

    // No listing within the limit.
    window_.local.listed = false;
    waiting = start(R"({"client_id":2,"action":"list","side":"local"})");
    QTest::qWait(60);
    EXPECT_TRUE(waiting->list.isEmpty());
    // Exactly the list limit set in timing(), which also gives the 2 in the message.
    now_ += 2s;
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !waiting->list.isEmpty(); }, 2000));
    EXPECT_EQ(waiting->list[0].text, QStringLiteral("The panel shows no list after 2 seconds. The "
                                                    "user may see an error in the window."));

    // The window goes while the wait runs; the controller goes: no answer at all.
    waiting = start(R"({"client_id":2,"action":"list","side":"local"})");
    main_window_.file_transfer_windows.clear();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !waiting->list.isEmpty(); }, 2000));
    EXPECT_EQ(waiting->list[0].text, QStringLiteral("The client 2 was closed."));
    // Registered again, because otherwise the next call would be refused at once and no wait would
    // be running when the controller goes. The panel is still unlisted, so the wait has nothing to
    // answer with.
    main_window_.file_transfer_windows.insert(2, &window_);
    waiting = start(R"({"client_id":2,"action":"list","side":"local"})");
    controller_.reset();
    // Some ten ticks of time in which a timer that had outlived the controller would have shown
    // itself by an answer.
    QTest::qWait(100);
    EXPECT_TRUE(waiting->list.isEmpty());
}

TEST_F(FileTransferClientToolTest, DialogComesBeforeBusyAndBusyBeforeThePanels)
{
    window_.busy = true;
    // A transfer that stopped at a dialog is both busy and waiting for the user, so each action
    // below meets both refusals.
    window_.task = {1, 0, 0, QStringLiteral("Skip?")};
    const QString dialog = QStringLiteral(
        "The client 2 shows the dialog \"Skip?\". Close it with "
        "close_dialog or let the user answer, then use list.");
    const QString busy =
        QStringLiteral("The panels of the client 2 are busy with a transfer or a removal.");
    // list is left out since a busy window doesn't stop it. The calls carry no path or names, so
    // the expected texts also show that both checks come before those arguments are looked at.
    for (const char* action : {"open", "select", "send", "mkdir", "rename", "remove"})
    {
        const QByteArray json =
            QByteArray(R"({"client_id":2,"side":"local","action":")") + action + "\"}";
        EXPECT_EQ(failure(json.constData()), dialog) << action;
        // With the dialog gone and the busy flag still set, the same call has to fall through to
        // the second refusal. The dialog is put back below for the next action.
        window_.task.dialog.clear();
        EXPECT_EQ(failure(json.constData()), busy) << action;
        window_.task.dialog = QStringLiteral("Skip?");
    }
    EXPECT_TRUE(window_.calls.isEmpty());
}

TEST_F(FileTransferClientToolTest, OpenMkdirAndRenameAnswerWithTheNewList)
{
    // The panel lists the new folder some ticks later.
    QTimer::singleShot(50, [this]() { window_.local.listed = true; });
    EXPECT_EQ(
        success(R"({"client_id":2,"action":"open","side":"local","path":"/home/me"})"),
        QStringLiteral(R"({"items":[{"directory":true,"name":"docs"},)"
                       R"({"directory":false,"name":"a.txt","size":1200}],"path":"/home/me"})"));
    // Without a path the window receives an empty one, which the recorded "open 1 " with its
    // trailing space confirms further down.
    QTimer::singleShot(50, [this]() { window_.remote.listed = true; });
    success(R"({"client_id":2,"action":"open","side":"remote"})");

    const struct
    {
        const char* json;
        QString text;
    } refusals[] = {
        {R"({"client_id":2,"action":"mkdir","side":"local"})",
         QStringLiteral("The name of mkdir must be a non-empty string.")},
        {R"({"client_id":2,"action":"rename","side":"local","name":""})",
         QStringLiteral("The name of rename must be a non-empty string.")},
        {R"({"client_id":2,"action":"rename","side":"local","name":"A.txt","new_name":"b"})",
         QStringLiteral("The folder has no item \"A.txt\".")},
        {R"({"client_id":2,"action":"rename","side":"local","name":"a.txt"})",
         QStringLiteral("The new_name of rename must be a non-empty string.")},
    };
    for (const auto& c : refusals) EXPECT_EQ(failure(c.json), c.text) << c.json;

    QTimer::singleShot(50, [this]() { window_.local.listed = true; });
    success(R"({"client_id":2,"action":"mkdir","side":"local","name":"new"})");
    QTimer::singleShot(50, [this]() { window_.local.listed = true; });
    success(R"({"client_id":2,"action":"rename","side":"local","name":"a.txt","new_name":"c"})");
    // The full list is compared, so it also proves that the refused calls above never reached the
    // window. The digit is the side, 0 for local and 1 for remote.
    EXPECT_EQ(window_.calls,
              (QStringList{QStringLiteral("open 0 /home/me"), QStringLiteral("open 1 "),
                           QStringLiteral("mkdir 0 new"), QStringLiteral("rename 0 a.txt c")}));

    // The drives: nothing to create or rename in.
    window_.local.path.clear();
    EXPECT_EQ(failure(R"({"client_id":2,"action":"mkdir","side":"local","name":"x"})"),
              QStringLiteral("The panel shows the drives. Open a folder first."));
}

TEST_F(FileTransferClientToolTest, SelectRemoveAndSend)
{
    const struct
    {
        const char* json;
        QString text;
    } refusals[] = {
        {R"({"client_id":2,"action":"select","side":"local","names":["docs",5]})",
         QStringLiteral("The names must be non-empty strings.")},
        {R"({"client_id":2,"action":"select","side":"local","names":["docs",""]})",
         QStringLiteral("The names must be non-empty strings.")},
        {R"({"client_id":2,"action":"select","side":"local","names":[]})",
         QStringLiteral("The names must be a non-empty array.")},
        {R"({"client_id":2,"action":"remove","side":"local","names":"docs"})",
         QStringLiteral("The names must be a non-empty array.")},
        {R"({"client_id":2,"action":"select","side":"local","names":["a.txt","b","a.txt","c"]})",
         QStringLiteral("The folder has no items \"b\", \"a.txt\", \"c\", nothing is selected.")},
        {R"({"client_id":2,"action":"send","side":"local"})",
         QStringLiteral("Nothing is selected in the panel. Use select first.")},
    };
    for (const auto& c : refusals) EXPECT_EQ(failure(c.json), c.text) << c.json;

    EXPECT_EQ(success(R"({"client_id":2,"action":"select","side":"local","names":["docs"]})"),
              QStringLiteral("The items are selected in the panel."));
    EXPECT_EQ(success(R"({"client_id":2,"action":"send","side":"local"})"),
              QStringLiteral("The client 2 sends the selected items to C:/Users. Use status to "
                             "follow the transfer."));
    // The user asks first unless the automatic confirmation is on, which also replaces files.
    EXPECT_EQ(success(R"({"client_id":2,"action":"remove","side":"remote","names":["b.txt"]})"),
              QStringLiteral("The client 2 asks the user to confirm the removal. Use status to "
                             "follow it, and list to see the result."));
    UserSettings().setMcpAutoConfirmEnabled(true);
    // The same item can be named again because the fake window keeps its items after a removal.
    EXPECT_EQ(success(R"({"client_id":2,"action":"remove","side":"remote","names":["b.txt"]})"),
              QStringLiteral("The client 2 removes the items. Use status to follow it, and list "
                             "to see the result."));
    // Needs no new select: the local panel still has "docs" selected from above, as the removals
    // worked on the remote one.
    success(R"({"client_id":2,"action":"send","side":"local"})");
    // The first digit is the side and the second the automatic confirmation, so each action has to
    // appear once with it off and once with it on.
    EXPECT_TRUE(window_.calls.contains(QStringLiteral("send 0 0")));
    EXPECT_TRUE(window_.calls.contains(QStringLiteral("send 0 1")));
    EXPECT_TRUE(window_.calls.contains(QStringLiteral("remove 1 0")));
    EXPECT_TRUE(window_.calls.contains(QStringLiteral("remove 1 1")));

    // The other panel shows the drives: refused before the selection is looked at.
    window_.remote.path.clear();
    window_.local.selected.clear();
    EXPECT_EQ(failure(R"({"client_id":2,"action":"send","side":"local"})"),
              QStringLiteral("The other panel shows the drives. Open the target folder in it "
                             "first."));
    // The names are invalid too, but the drives are noticed before the names are read.
    EXPECT_EQ(failure(R"({"client_id":2,"action":"select","side":"remote","names":[1]})"),
              QStringLiteral("The panel shows the drives. Open a folder first."));
}

TEST_F(FileTransferClientToolTest, DialogsAndCancel)
{
    // No dialog is open here, yet the answer speaks of the setting, which is looked at before the
    // window.
    EXPECT_EQ(failure(R"({"client_id":2,"action":"close_dialog"})"),
              QStringLiteral("The user answers the dialogs, because the automatic confirmation is "
                             "turned off in Fyrel Client."));
    EXPECT_EQ(failure(R"({"client_id":2,"action":"cancel"})"),
              QStringLiteral("The client 2 has no transfer or removal."));
    UserSettings().setMcpAutoConfirmEnabled(true);
    EXPECT_EQ(failure(R"({"client_id":2,"action":"close_dialog"})"),
              QStringLiteral("The client 2 shows no dialog."));

    // Set once for all three calls below: the fake window keeps its dialog after a close, so each
    // of them finds one to close.
    window_.task = {1, 0, 0, QStringLiteral("Exists")};
    // Only the JSON value true may abort. The string "true" and the number 1 have to be passed on
    // as false.
    for (const char* json : {R"({"client_id":2,"action":"close_dialog","abort":true})",
                             R"({"client_id":2,"action":"close_dialog","abort":"true"})",
                             R"({"client_id":2,"action":"close_dialog","abort":1})"})
    {
        EXPECT_EQ(success(json), QStringLiteral("The dialog of the client 2 is closed. Use status "
                                                "to follow the task."));
    }
    EXPECT_EQ(success(R"({"client_id":2,"action":"cancel"})"),
              QStringLiteral("The client 2 stops the task. Use status to follow it."));
    // Refused attempts are recorded too. In order these are the cancel without a task, the close
    // without a dialog, the closes for true, "true" and 1, and the cancel that worked. The very
    // first close_dialog is absent, because the setting stopped it before the window.
    EXPECT_EQ(window_.calls, (QStringList{QStringLiteral("cancel"), QStringLiteral("close 0"),
                                          QStringLiteral("close 1"), QStringLiteral("close 0"),
                                          QStringLiteral("close 0"), QStringLiteral("cancel")}));
}

}  // namespace
