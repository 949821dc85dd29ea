// The desktop window's screens, power actions, recording, clipboard counters and statistics
// against a host on loopback.

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/settings_store.h"

#include "client/ui/desktop/desktop_window.h"

#include "client/config/profile_config.h"
#include "client/router/router_controller.h"
#include "client/session/backlog_probe.h"
#include "client/session/session_state.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/desktop/desktop_tool_bar.h"
#include "client/ui/desktop/script_output_dialog.h"
#include "client/ui/desktop/statistics_dialog.h"
#include "client/ui/desktop/task_manager_window.h"
#include "client/ui/terminal/terminal_widget.h"
#include "common/ui/ui_test_util.h"
#include "messages/desktop_clipboard.pb.h"
#include "messages/desktop_power.pb.h"
#include "messages/desktop_screen.pb.h"
#include "messages/desktop_user.pb.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_desktop_host.h"
#include "tests/support/test_util.h"

#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;
using test::pumpUntil;

namespace
{

const QString kUser = QStringLiteral("operator");
const QString kPassword = QStringLiteral("session password");

template <typename Message>
std::vector<Message> parsedAll(const std::vector<QByteArray>& payloads)
{
    std::vector<Message> result;
    for (const QByteArray& payload : payloads)
    {
        Message message;
        EXPECT_TRUE(message.ParseFromArray(payload.constData(), int(payload.size())));
        result.push_back(message);
    }
    return result;
}

proto::control::Capabilities capabilities()
{
    proto::control::Capabilities result;
    for (const char* name : {"linux", "select_screen", "power_control", "task_manager"})
    {
        proto::control::Capabilities_Flag* flag = result.add_flag();
        flag->set_name(name);
        flag->set_value(true);
    }
    return result;
}

class DesktopWindowServicesTest : public ClientUiTest
{
protected:
    void SetUp() override
    {
        ClientUiTest::SetUp();
        controller_ = std::make_unique<RouterController>();
        FakeHost::Options options;
        options.accounts.push_back(
            {kUser, kPassword, QStringLiteral("4096"), proto::peer::SESSION_TYPE_DESKTOP, {}});
        host_ = std::make_unique<FakeDesktopHost>(options, capabilities(),
                                                  proto::control::SessionList());

        window_ = std::make_unique<DesktopWindow>(defaultDesktopConfig(), nullptr);
        window_->resize(800, 600);
        HostConfig target;
        target.address = QStringLiteral("127.0.0.1:%1").arg(host_->port());
        target.name = QStringLiteral("Office PC");
        target.username = kUser;
        target.password = SecureString(kPassword);
        ASSERT_TRUE(window_->connectToHost(target, ProfileConfig(), QString()));
        ASSERT_TRUE(pumpUntil(
            [&]()
            {
                for (const auto& message : host_->controlMessages())
                {
                    if (message.has_config())
                        return true;
                }
                return false;
            }));
    }

    void TearDown() override
    {
        window_->close();
        window_.reset();
        host_.reset();
        controller_.reset();
        ClientUiTest::TearDown();
    }

    std::unique_ptr<RouterController> controller_;
    std::unique_ptr<FakeDesktopHost> host_;
    std::unique_ptr<DesktopWindow> window_;
};

TEST_F(DesktopWindowServicesTest, ScreensPowerAndRecordingReachTheHost)
{
    // The host's screen list becomes tool bar entries and the MCP tools' list.
    EXPECT_EQ(window_->mcpScreenList().screen_size(), 0);
    proto::screen::HostToClient screens;
    for (int id : {4, 5}) screens.mutable_screen_list()->add_screen()->set_id(id);
    screens.mutable_screen_list()->set_current_screen(4);
    host_->host().send(2, QByteArray::fromStdString(screens.SerializeAsString()));
    ASSERT_TRUE(pumpUntil([&]() { return window_->mcpScreenList().screen_size() == 2; }));
    proto::screen::Screen chosen;
    chosen.set_id(5);
    Q_EMIT window_->toolBar()->sig_screenSelected(chosen);
    ASSERT_TRUE(pumpUntil([&]() { return !host_->host().payloads(2).empty(); }));
    EXPECT_EQ(parsedAll<proto::screen::ClientToHost>(host_->host().payloads(2))[0].screen().id(),
              5);

    // A reboot with waiting turns the automatic reconnection on; a shutdown leaves it.
    std::shared_ptr<SessionState> state = window_->sessionState();
    state->setAutoReconnect(false);
    Q_EMIT window_->toolBar()->sig_powerControl(proto::power::Control::ACTION_REBOOT, true);
    EXPECT_TRUE(state->isAutoReconnect());
    Q_EMIT window_->toolBar()->sig_powerControl(proto::power::Control::ACTION_SHUTDOWN, false);
    EXPECT_TRUE(state->isAutoReconnect());
    ASSERT_TRUE(pumpUntil([&]() { return host_->host().payloads(8).size() == 2; }));
    const auto power = parsedAll<proto::power::ClientToHost>(host_->host().payloads(8));
    EXPECT_EQ(power[0].power_control().action(), proto::power::Control::ACTION_REBOOT);
    EXPECT_EQ(power[1].power_control().action(), proto::power::Control::ACTION_SHUTDOWN);

    // Recording started and stopped from the tool bar: 1 then 2 on the user channel.
    window_->toolBar()->startRecording(true);
    window_->toolBar()->startRecording(false);
    ASSERT_TRUE(pumpUntil([&]() { return host_->host().payloads(9).size() == 2; }));
    const auto user = parsedAll<proto::user::ClientToHost>(host_->host().payloads(9));
    EXPECT_EQ(user[0].video_recording().action(), proto::user::VideoRecording::ACTION_STARTED);
    EXPECT_EQ(user[1].video_recording().action(), proto::user::VideoRecording::ACTION_STOPPED);
}

TEST_F(DesktopWindowServicesTest, StatisticsShowTheWindowsCountersAndCloseOnReset)
{
    // Clipboard events of the host are counted (the clipboard is on by default).
    proto::clipboard::HostToClient clipboard;
    proto::clipboard::Event_Format* format = clipboard.mutable_event()->add_format();
    format->set_mime_type("text/plain; charset=UTF-8");
    format->set_data("from the host");
    host_->host().send(6, QByteArray::fromStdString(clipboard.SerializeAsString()));

    Q_EMIT window_->toolBar()->sig_startStatistics();
    StatisticsDialog* dialog = window_->findChild<StatisticsDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Statistics - Office PC"));
    ASSERT_TRUE(pumpUntil([&]() { return dialog->value(19) == QStringLiteral("1 / 0"); }, 5s));
    EXPECT_EQ(dialog->value(16), QStringLiteral("0 / 0 (0 %)"));
    EXPECT_FALSE(dialog->value(0).isEmpty());

    // A second request refreshes the same dialog.
    Q_EMIT window_->toolBar()->sig_startStatistics();
    EXPECT_EQ(window_->findChildren<StatisticsDialog*>().size(), 1);

    // The session goes down: the dialog closes; the clipboard count survives.
    QPointer<StatisticsDialog> guard(dialog);
    host_.reset();
    ASSERT_TRUE(pumpUntil([&]() { return guard.isNull(); }, 10s));
    Q_EMIT window_->toolBar()->sig_startStatistics();
    StatisticsDialog* again = window_->findChild<StatisticsDialog*>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->value(19), QStringLiteral("1 / 0"));
}

// What `ls --color=always` prints into a pseudo terminal for a folder holding an executable
// file and a folder: real terminal output with colour sequences.
QByteArray recordedLsOutput(const QString& folder)
{
    const QString script = QStringLiteral(R"(
import os, pty, sys
pid, fd = pty.fork()
if pid == 0:
    os.environ['TERM'] = 'xterm-256color'
    os.environ['LS_COLORS'] = 'di=01;34:ex=01;32'
    os.execv('/bin/ls', ['ls', '--color=always', '-1', sys.argv[1]])
out = b''
while True:
    try:
        data = os.read(fd, 4096)
    except OSError:
        break
    if not data:
        break
    out += data
os.waitpid(pid, 0)
sys.stdout.buffer.write(out)
)");
    QProcess python;
    python.start(test::python3(), {QStringLiteral("-c"), script, folder});
    if (!python.waitForFinished(10000))
        return QByteArray();
    return python.readAllStandardOutput();
}

proto::task_manager::Process process(quint64 id, const char* name)
{
    proto::task_manager::Process result;
    result.set_process_id(id);
    result.set_process_name(name);
    result.set_user_name("alice");
    result.set_mem_private_working_set(4096 * 1024);
    return result;
}

TEST_F(DesktopWindowServicesTest, TaskManagerSpeaksToTheHostOnItsOwnChannel)
{
    proto::task_manager::ProcessList processes;
    *processes.add_process() = process(100, "editor");
    *processes.add_process() = process(200, "shell");
    host_->taskManager().setProcessList(processes);
    proto::task_manager::UserList users;
    proto::task_manager::User* user = users.add_user();
    user->set_session_id(3);
    user->set_user_name("alice");
    user->set_connect_state(proto::task_manager::User::CONNECT_STATE_ACTIVE);
    host_->taskManager().setUserList(users);

    Q_EMIT window_->toolBar()->sig_startTaskManager();
    QPointer<TaskManagerWindow> task_manager = window_->taskManagerWindow();
    ASSERT_FALSE(task_manager.isNull());
    EXPECT_TRUE(task_manager->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(task_manager->parentWidget(), nullptr);
    auto* tree = task_manager->findChild<QTreeWidget*>(QStringLiteral("tree_processes"));
    ASSERT_TRUE(pumpUntil([&]() { return tree->topLevelItemCount() == 2; }));
    EXPECT_EQ(task_manager->statusTexts()[0], QStringLiteral("Processes: 2"));

    // Asked again: the same window.
    Q_EMIT window_->toolBar()->sig_startTaskManager();
    EXPECT_EQ(window_->taskManagerWindow(), task_manager.data());

    // End "shell" with Yes; Update shows it gone.
    tree->setCurrentItem(tree->findItems(QStringLiteral("shell"), Qt::MatchExactly).value(0));
    const QStringList questions = test::answerMessageBoxes(
        [&]()
        { task_manager->findChild<QPushButton*>(QStringLiteral("button_end_task"))->click(); },
        {QMessageBox::Yes});
    EXPECT_EQ(questions,
              QStringList{QStringLiteral("Do you really want to end \"shell\" process?")});
    ASSERT_TRUE(pumpUntil(
        [&]()
        {
            for (const auto& request : host_->taskManager().requests())
            {
                if (request.has_end_process_request())
                    return request.end_process_request().process_id() == 200;
            }
            return false;
        }));
    task_manager->findChild<QAction*>(QStringLiteral("action_update"))->trigger();
    ASSERT_TRUE(pumpUntil([&]() { return tree->topLevelItemCount() == 1; }));

    // Log the session off: the next user list has no row.
    auto* users_tree = task_manager->findChild<QTreeWidget*>(QStringLiteral("tree_users"));
    ASSERT_TRUE(pumpUntil([&]() { return users_tree->topLevelItemCount() == 1; }));
    users_tree->setCurrentItem(users_tree->topLevelItem(0));
    test::answerMessageBoxes(
        [&]() { task_manager->findChild<QPushButton*>(QStringLiteral("button_logoff"))->click(); },
        {QMessageBox::Yes});
    task_manager->findChild<QAction*>(QStringLiteral("action_update"))->trigger();
    ASSERT_TRUE(pumpUntil([&]() { return users_tree->topLevelItemCount() == 0; }));

    // The session goes down: the task manager closes with it.
    host_.reset();
    ASSERT_TRUE(pumpUntil([&]() { return task_manager.isNull(); }, 10s));
}

TEST_F(DesktopWindowServicesTest, ClosingTheDesktopWindowClosesItsTaskManager)
{
    Q_EMIT window_->toolBar()->sig_startTaskManager();
    QPointer<TaskManagerWindow> task_manager = window_->taskManagerWindow();
    ASSERT_FALSE(task_manager.isNull());
    window_->close();
    ASSERT_TRUE(pumpUntil([&]() { return task_manager.isNull(); }));
}

TEST_F(DesktopWindowServicesTest, ScriptsRunWithTheirOutputInATerminalView)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile tool(folder.filePath(QStringLiteral("alpha.sh")));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    tool.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("beta")));
    const QByteArray listing = recordedLsOutput(folder.path());
    ASSERT_TRUE(listing.contains("alpha.sh")) << listing.toStdString();
    ASSERT_TRUE(listing.contains("\x1b[")) << listing.toStdString();

    proto::tools::HostToClient tools;
    proto::tools::Script* script = tools.mutable_tool_list()->add_script();
    script->set_id(7);
    script->set_name("Disk report");
    proto::tools::Tool* host_tool = tools.mutable_tool_list()->add_tool();
    host_tool->set_id(3);
    host_tool->set_name("Cleaner");
    host_->sendTools(tools);
    ASSERT_TRUE(pumpUntil([&]() { return window_->toolBar()->scriptName(7) == u"Disk report"; }));

    const auto sent = [&]()
    {
        return host_->toolsMessages();
    };
    const auto output = [&](int id, const QByteArray& data)
    {
        proto::tools::HostToClient message;
        message.mutable_script_output()->set_id(id);
        message.mutable_script_output()->set_data(data.toStdString());
        host_->sendTools(message);
    };
    const auto result = [&](int id, int status)
    {
        proto::tools::HostToClient message;
        message.mutable_script_result()->set_id(id);
        message.mutable_script_result()->set_status(proto::tools::ScriptResult_Status(status));
        host_->sendTools(message);
    };

    Q_EMIT window_->toolBar()->sig_executeTool(3);
    Q_EMIT window_->toolBar()->sig_executeScript(7);
    ASSERT_TRUE(pumpUntil([&]() { return sent().size() == 2; }));
    EXPECT_EQ(sent()[0].execute_tool().id(), 3);
    EXPECT_EQ(sent()[1].execute_script().id(), 7);
    EXPECT_EQ(sent()[1].execute_script().columns(), 120);
    EXPECT_EQ(sent()[1].execute_script().rows(), 30);

    // A message with a tool list and output as well: only the menus change.
    proto::tools::HostToClient both = tools;
    both.mutable_script_output()->set_id(7);
    both.mutable_script_output()->set_data("ignored");
    host_->sendTools(both);
    QTest::qWait(200);
    EXPECT_EQ(window_->currentScriptDialog(), nullptr);

    // The first output opens one window, titled with the script and the host.
    output(7, listing);
    ASSERT_TRUE(pumpUntil([&]() { return window_->currentScriptDialog() != nullptr; }));
    QPointer<ScriptOutputDialog> dialog = window_->currentScriptDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Disk report - Office PC"));
    EXPECT_EQ(dialog->statusText(), QStringLiteral("The script is running..."));
    TerminalWidget* terminal = dialog->output();
    QSignalSpy replies(terminal, &TerminalWidget::sig_input);
    ASSERT_TRUE(pumpUntil([&]() { return terminal->lines(0).join(u'\n').contains(u"alpha.sh"); }));
    const QStringList lines = terminal->lines(0);
    const int row = int(lines.indexOf(QStringLiteral("alpha.sh")));
    ASSERT_GE(row, 0) << lines.join(u'|').toStdString();
    VTermScreenCell cell;
    ASSERT_TRUE(terminal->cellAtLine(row, 0, &cell));
    EXPECT_TRUE(cell.attrs.bold);  // "01;32" from the listing.

    // A device-status query in the output, and output of a script never started: nothing goes
    // back, and the window stays the only one.
    output(7, QByteArray("\x1b[6n\x1b[c"));
    output(8, QByteArray("stray"));
    result(7, proto::tools::ScriptResult::STATUS_BUSY);  // Not requested any more: dropped.
    QTest::qWait(300);
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_EQ(replies.count(), 0);
    EXPECT_EQ(window_->findChildren<ScriptOutputDialog*>().size(), 1);

    // Closing it while the script runs stops the script; its later output and end show nothing.
    dialog->close();
    ASSERT_TRUE(pumpUntil([&]() { return sent().size() == 3; }));
    EXPECT_EQ(sent()[2].stop_script().id(), 7);
    EXPECT_EQ(window_->scriptRuns().stoppedId(), 7);
    output(7, QByteArray("late"));
    result(7, proto::tools::ScriptResult::STATUS_FINISHED);
    ASSERT_TRUE(pumpUntil([&]() { return window_->scriptRuns().stoppedId() == -1; }));
    EXPECT_TRUE(window_->findChildren<ScriptOutputDialog*>().isEmpty());

    // Refusals: a box each, no window.
    struct Refusal
    {
        int status;
        QString text;
    };
    const Refusal refusals[] = {
        {proto::tools::ScriptResult::STATUS_BUSY,
         QStringLiteral("Another script is running on the remote computer. Wait for it to finish "
                        "and try again.")},
        {proto::tools::ScriptResult::STATUS_NOT_STARTED,
         QStringLiteral("Unable to run the script on the remote computer.")},
    };
    for (const Refusal& refusal : refusals)
    {
        Q_EMIT window_->toolBar()->sig_executeScript(7);
        const QStringList boxes = test::answerMessageBoxes(
            [&]()
            {
                result(7, refusal.status);
                pumpUntil([&]() { return window_->scriptRuns().requestedIds().isEmpty(); });
            });
        EXPECT_EQ(boxes, QStringList{refusal.text});
        EXPECT_TRUE(window_->findChildren<ScriptOutputDialog*>().isEmpty());
    }

    // A script of no menu entry that ends without output: an empty finished window; closing it
    // stops nothing.
    const size_t before = sent().size();
    Q_EMIT window_->toolBar()->sig_executeScript(9);
    result(9, proto::tools::ScriptResult::STATUS_FINISHED);
    ASSERT_TRUE(pumpUntil([&]() { return window_->currentScriptDialog() != nullptr; }));
    dialog = window_->currentScriptDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Script - Office PC"));
    EXPECT_TRUE(dialog->isFinished());
    EXPECT_EQ(dialog->statusText(), QStringLiteral("The script has finished."));
    dialog->close();
    ASSERT_TRUE(pumpUntil([&]() { return dialog.isNull(); }));
    QTest::qWait(200);
    EXPECT_EQ(sent().size(), before + 1);  // The execute request only.

    // The session resets while a script runs: its window closes and the script is stopped.
    Q_EMIT window_->toolBar()->sig_executeScript(7);
    output(7, QByteArray("running"));
    ASSERT_TRUE(pumpUntil([&]() { return window_->currentScriptDialog() != nullptr; }));
    dialog = window_->currentScriptDialog();
    host_->host().closeConnections();
    ASSERT_TRUE(pumpUntil([&]() { return dialog.isNull(); }, 10s));
    EXPECT_EQ(window_->scriptRuns().stoppedId(), -1);
    EXPECT_TRUE(window_->scriptRuns().requestedIds().isEmpty());
}

// A host that floods a script's output window in small messages while the window takes none: the
// worker stops reading once the tools channel's backlog is full, and every line shows in order
// once the window handles them.
class DesktopWindowToolsFloodTest : public DesktopWindowServicesTest
{
protected:
    static constexpr qint64 kHighMark = 32 * 1024;
    static constexpr qint64 kLowMark = 16 * 1024;
    // Far more than any one message below takes on the wire.
    static constexpr qint64 kLargestPayload = 1024;

    // Made before the fixture connects, so that the window's backlog gets these marks.
    BacklogProbe probe_{12, kHighMark, kLowMark};
};

TEST_F(DesktopWindowToolsFloodTest, AFloodWaitsOnTheHostWhileTheWindowIsBusy)
{
    proto::tools::HostToClient tools;
    proto::tools::Script* script = tools.mutable_tool_list()->add_script();
    script->set_id(7);
    script->set_name("Disk report");
    host_->sendTools(tools);
    ASSERT_TRUE(pumpUntil([&]() { return window_->toolBar()->scriptName(7) == u"Disk report"; }));
    Q_EMIT window_->toolBar()->sig_executeScript(7);
    ASSERT_TRUE(pumpUntil([&]() { return host_->toolsMessages().size() == 1; }));

    // 1500 messages of three lines, about 330 KB: many times the high mark, and fewer lines
    // than the output keeps.
    constexpr int kMessages = 1500;
    QStringList lines;
    for (int i = 0; i < kMessages; ++i)
    {
        QByteArray data;
        for (int j = 0; j < 3; ++j)
        {
            const QString line =
                QStringLiteral("line %1 ").arg(i * 3 + j, 5, 10, QChar(u'0')) + QString(60, u'x');
            lines.append(line);
            data += line.toLatin1() + "\r\n";
        }
        proto::tools::HostToClient message;
        message.mutable_script_output()->set_id(7);
        message.mutable_script_output()->set_data(data.toStdString());
        host_->sendTools(message);
    }

    // This thread is busy: the backlog fills to its high mark and no further.
    ASSERT_TRUE(probe_.waitUntilFull(30s));
    std::this_thread::sleep_for(300ms);
    EXPECT_LE(probe_.bytes(), kHighMark + kLargestPayload);

    // Handling them lets the worker read on; the backlog stays bounded on the way.
    qint64 peak = 0;
    ASSERT_TRUE(pumpUntil(
        [&]()
        {
            peak = std::max(peak, probe_.bytes());
            ScriptOutputDialog* dialog = window_->currentScriptDialog();
            return dialog && !dialog->output()->hasPendingOutput() &&
                   dialog->output()->lines(TerminalWidget::kMaxScrollback).contains(lines.back());
        },
        120s));
    EXPECT_LE(peak, kHighMark + kLargestPayload);

    QStringList shown =
        window_->currentScriptDialog()->output()->lines(TerminalWidget::kMaxScrollback);
    while (!shown.isEmpty() && !shown.front().startsWith(u"line ")) shown.removeFirst();
    while (!shown.isEmpty() && !shown.back().startsWith(u"line ")) shown.removeLast();
    EXPECT_EQ(shown.size(), lines.size());
    EXPECT_TRUE(shown == lines);
}

// A script that prints faster than the output window's terminal takes it (its clock makes
// every slice of output look expensive, so each pass takes a few bytes only): the window hands
// the terminal a message only once it has taken the one before, and releases it only then, so
// the rest waits on the host. Once the terminal is fast again, every line shows, in order.
TEST_F(DesktopWindowToolsFloodTest, AFloodWaitsOnTheHostWhileTheTerminalIsBehind)
{
    proto::tools::HostToClient tools;
    proto::tools::Script* script = tools.mutable_tool_list()->add_script();
    script->set_id(7);
    script->set_name("Disk report");
    host_->sendTools(tools);
    ASSERT_TRUE(pumpUntil([&]() { return window_->toolBar()->scriptName(7) == u"Disk report"; }));
    Q_EMIT window_->toolBar()->sig_executeScript(7);
    ASSERT_TRUE(pumpUntil([&]() { return host_->toolsMessages().size() == 1; }));

    const auto output = [&](const QByteArray& data)
    {
        proto::tools::HostToClient message;
        message.mutable_script_output()->set_id(7);
        message.mutable_script_output()->set_data(data.toStdString());
        host_->sendTools(message);
    };
    output("\x1b[2Jstart\r\n");
    ASSERT_TRUE(pumpUntil([&]() { return window_->currentScriptDialog() != nullptr; }));
    QPointer<ScriptOutputDialog> dialog = window_->currentScriptDialog();
    TerminalWidget* terminal = dialog->output();
    ASSERT_TRUE(pumpUntil([&]() { return !terminal->hasPendingOutput(); }));

    // Every reading of the clock is 30 ms after the one before while the terminal is slow.
    auto slow = std::make_shared<bool>(true);
    auto now = std::make_shared<std::chrono::steady_clock::time_point>();
    terminal->setClockForTesting(
        [slow, now]()
        {
            *now += *slow ? 30ms : 1us;
            return *now;
        });

    // 20000 lines of 80 characters in messages of 10 lines: about 1.6 MB, many times the high
    // mark, and more than the terminal takes in the time this case looks at it while it is slow.
    constexpr int kMessages = 2000;
    QStringList lines;
    for (int i = 0; i < kMessages; ++i)
    {
        QByteArray data;
        for (int j = 0; j < 10; ++j)
        {
            const QString line =
                QStringLiteral("line %1 ").arg(i * 10 + j, 5, 10, QChar(u'0')) + QString(69, u'y');
            lines.append(line);
            data += line.toLatin1() + "\r\n";
        }
        output(data);
    }

    // The host is held while the terminal is behind: what came waits in the window, counted in
    // the backlog, and the terminal holds no more than a message of it.
    ASSERT_TRUE(pumpUntil([&]() { return probe_.backlog() && probe_.backlog()->isFull(); }, 30s));
    qint64 least_held = kHighMark;
    qsizetype most_in_terminal = 0;
    const auto slow_until = std::chrono::steady_clock::now() + 500ms;
    pumpUntil(
        [&]()
        {
            least_held = std::min(least_held, probe_.bytes());
            most_in_terminal = std::max(most_in_terminal, terminal->pendingOutputSize());
            return std::chrono::steady_clock::now() >= slow_until;
        });
    EXPECT_GE(least_held, kLowMark / 2);
    EXPECT_LE(most_in_terminal, kLargestPayload);
    EXPECT_GT(window_->pendingToolsMessages(), 0u);
    EXPECT_FALSE(terminal->lines(TerminalWidget::kMaxScrollback).contains(lines.back()));

    // A fast terminal takes the rest; the backlog never grows past its high mark and a message.
    *slow = false;
    qint64 peak = 0;
    ASSERT_TRUE(pumpUntil(
        [&]()
        {
            peak = std::max(peak, probe_.bytes());
            return probe_.bytes() == 0 && window_->pendingToolsMessages() == 0 &&
                   !terminal->hasPendingOutput() &&
                   terminal->lines(TerminalWidget::kMaxScrollback).contains(lines.back());
        },
        120s));
    EXPECT_LE(peak, kHighMark + kLargestPayload);

    // The newest lines, as many as the scrollback keeps, each in its place.
    QStringList shown = terminal->lines(TerminalWidget::kMaxScrollback);
    while (!shown.isEmpty() && !shown.front().startsWith(u"line ")) shown.removeFirst();
    while (!shown.isEmpty() && !shown.back().startsWith(u"line ")) shown.removeLast();
    ASSERT_GE(shown.size(), TerminalWidget::kMaxScrollback);
    EXPECT_TRUE(shown == lines.mid(lines.size() - shown.size()))
        << shown.front().toStdString() << " … " << shown.back().toStdString();
    EXPECT_EQ(dialog, window_->currentScriptDialog());
}

}  // namespace
