#ifndef CLIENT_MCP_MCP_CONTROLLER_H
#define CLIENT_MCP_MCP_CONTROLLER_H

#include "client/config/host_config.h"
#include "client/file_transfer/file_transfer.h"
#include "client/mcp/mcp_tool.h"
#include "common/file/file_task.h"
#include "common/chat/chat_list_entry.h"
#include "messages/desktop_input.pb.h"
#include "messages/desktop_screen.pb.h"
#include "messages/peer.pb.h"
// SystemInfoWindow
#include "common/sys_info/sys_info_page.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_requester.h"
#include "messages/system_info.pb.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class McpWorker;
class QThreadPool;

// The GUI-thread half of the MCP connector: owns the tools, answers the worker's tool requests,
// turns the service on and off for the main window, and is the tools' only way to the main
// window and the open session windows, through the interfaces nested below that the windows
// implement (so this folder never sees a widget).
//
// Lives on the GUI thread; made by the main window, which is both its MainWindow and its parent,
// only when the application has an McpWorker. At most one exists at a time. The worker is found
// through the application-wide WorkerManager and reached only by queued calls.
class McpController : public QObject
{
    Q_OBJECT

public:
    enum class ClientState
    {
        CONNECTING = 0,
        CONNECTED = 1,
        DISCONNECTED = 2,
        AUTHORIZATION = 3,
        DIALOG = 4,
    };
    Q_ENUM(ClientState)

    enum class SignInResult
    {
        STARTED = 0,
        NOT_REQUESTED = 1,
        NOT_SELECTED = 2,
    };
    Q_ENUM(SignInResult)

    // One open session window at the moment of the call.
    struct ClientInfo
    {
        qint64 client_id = 0;
        proto::peer::SessionType session_type = proto::peer::SESSION_TYPE_UNKNOWN;
        QString display_name;
        qint64 local_host_id = 0;
        QString host;
        bool quick_support = false;
        bool detached = false;
        bool current = false;
        ClientState state = ClientState::CONNECTING;
        QString message;
    };

    // The desktop window as the desktop tool drives it: the picture, input, screens and the
    // host's credential prompt.
    class DesktopWindow
    {
    public:
        virtual ~DesktopWindow() = default;

        // (-1, -1) while there is no picture.
        virtual QSize mcpFrameSize() const = 0;
        // A copy of the picture; null while there is none.
        virtual QImage mcpScreenshot() const = 0;
        // In frame pixels with the frame's size; sent as it is, without coalescing.
        virtual void mcpSendMouseEvent(const proto::input::MouseEvent& event) = 0;
        virtual void mcpSendKeyEvent(quint32 usb_keycode, bool pressed) = 0;
        virtual void mcpSendText(const QString& text) = 0;
        virtual proto::screen::ScreenList mcpScreenList() const = 0;
        virtual void mcpSelectScreen(const proto::screen::Screen& screen) = 0;
        virtual SignInResult mcpSignIn() = 0;
    };

    // What a file-transfer window is doing, as the file-transfer tool reports it.
    struct FileTaskState
    {
        // 0 no task, 1 a transfer, 2 a removal.
        int kind = 0;
        // Percent: a transfer's total or a removal's progress; 0 without a task.
        int progress = 0;
        // Percent of the item a transfer copies now; 0 otherwise.
        int current_progress = 0;
        // The text of the dialog waiting for an answer; empty when none is shown.
        QString dialog;
    };

    // A file-transfer window's two panels, LOCAL (this computer) and REMOTE (the host), and its
    // copy or removal task. Every call returns at once: what may open a message box (opening,
    // creating, renaming, the removal question) is queued and runs after the call has returned.
    // "Busy" is what mcpIsBusy says; the calls that change a panel refuse with false then.
    class FileTransferWindow
    {
    public:
        using TaskState = FileTaskState;

        virtual ~FileTransferWindow() = default;

        // Empty while the panel shows the drives.
        virtual QString mcpCurrentPath(FileTask::Target target) const = 0;
        // An empty path opens the drives.
        virtual bool mcpOpenPath(FileTask::Target target, const QString& path) = 0;
        virtual bool mcpIsCurrentPathListed(FileTask::Target target) const = 0;
        // The rows in view order; with the drives shown, each drive's path as a folder of size 0.
        virtual QList<FileTransfer::Item> mcpCurrentItems(FileTask::Target target) const = 0;
        // A transfer or a removal runs.
        virtual bool mcpIsBusy() const = 0;
        // The names the panel does not show; the selection changes only when none is left.
        virtual QStringList mcpSelectItems(FileTask::Target target, const QStringList& names) = 0;
        // Starts the copy into the other panel's folder before returning; false when Send is
        // disabled. |overwrite| replaces existing files of this copy without asking.
        virtual bool mcpSendSelection(FileTask::Target target, bool overwrite) = 0;
        // Confirmed: the removal starts before returning; else the user is asked later.
        virtual bool mcpRemoveSelection(FileTask::Target target, bool confirmed) = 0;
        virtual bool mcpCreateFolder(FileTask::Target target, const QString& name) = 0;
        virtual bool mcpRenameItem(FileTask::Target target, const QString& old_name,
                                   const QString& new_name) = 0;
        virtual FileTaskState mcpTaskState() const = 0;
        // Answers the task's error box (Skip when offered and not |abort|, else Abort), else
        // rejects the first shown message box; false when there is nothing to answer.
        virtual bool mcpCloseDialog(bool abort) = 0;
        // False without a task; a second stop request changes nothing but still gives true.
        virtual bool mcpCancelTask() = 0;
    };

    // What a terminal session window gives the tools.
    class TerminalWindow
    {
    public:
        virtual ~TerminalWindow() = default;

        virtual SignInResult mcpSignIn() = 0;
        virtual bool mcpHasLoginPrompt() const = 0;
        // Both go to the host only once signed in; they note the time either way.
        virtual void mcpSendText(const QString& text) = 0;
        virtual void mcpSendKey(int key, Qt::KeyboardModifiers modifiers) = 0;
        // Columns by rows.
        virtual QSize mcpGridSize() const = 0;
        // Column and row on the visible screen, from 0.
        virtual QPoint mcpCursorPosition() const = 0;
        // Up to |n| lines of scrollback, then every screen row.
        virtual QStringList mcpLines(int n) const = 0;
        virtual QImage mcpScreenshot() const = 0;
        // Of the last input through these tools, and of the last output from the host.
        virtual std::chrono::steady_clock::time_point mcpLastInputTime() const = 0;
        virtual std::chrono::steady_clock::time_point mcpLastOutputTime() const = 0;
    };

    // What a chat session window gives the tools.
    class ChatWindow
    {
    public:
        virtual ~ChatWindow() = default;

        // The index of a shown item in list order is the id the tools report. A read costs what
        // it returns, not the whole list: the tools take the count and the items from an id on.
        virtual qint64 mcpMessageCount() const = 0;
        // The items from id |first| to the last; none when |first| is the count or beyond.
        virtual QList<ChatListEntry> mcpMessagesFrom(qint64 first) const = 0;
        // Every shown item.
        QList<ChatListEntry> mcpMessages() const { return mcpMessagesFrom(0); }
        virtual QString mcpChatStatus() const = 0;
        // False when the chat refuses the text (disabled, or the user is typing).
        virtual bool mcpSendText(const QString& text) = 0;
    };

    // A system-information window: its page list, showing a page by key, the report of the page
    // on screen (read as tables), a refresh, and the event-log page's choice of log and moves.
    class SystemInfoWindow
    {
    public:
        // FIRST 0, PREVIOUS 1, NEXT 2, LAST 3: what the event-log page calls its moves.
        using EventLogMove = SysInfoRequester::EventLogMove;

        virtual ~SystemInfoWindow() = default;

        virtual QList<SysInfoPage> mcpPages() const = 0;
        virtual bool mcpShowPage(const QString& key) = 0;
        virtual void mcpBuildReport(SysInfoReport* report) = 0;
        // mcpBuildReport over as many event-loop passes as a long page needs: |done| gets the
        // report, with |whole| false when the page changed meanwhile, or null when the window
        // goes first. By default at once, inside the call.
        using ReportDone = std::function<void(std::shared_ptr<SysInfoReport> report, bool whole)>;
        virtual void mcpBuildReportInSlices(ReportDone done)
        {
            auto report = std::make_shared<SysInfoReport>();
            mcpBuildReport(report.get());
            done(std::move(report), true);
        }
        virtual void mcpRefresh() = 0;
        virtual proto::system_info::EventLogs_Event_Type mcpCurrentEventLog() const = 0;
        virtual bool mcpCanMoveEventLog(EventLogMove move) const = 0;
        virtual bool mcpSelectEventLog(proto::system_info::EventLogs_Event_Type log) = 0;
        virtual bool mcpMoveEventLog(EventLogMove move) = 0;
    };

    // What the main window gives the tools. A window pointer returned here is valid only until
    // control returns to the event loop.
    class MainWindow
    {
    public:
        virtual ~MainWindow() = default;

        virtual QList<ClientInfo> mcpClients() const = 0;
        virtual DesktopWindow* mcpDesktopWindow(qint64 client_id) const = 0;
        virtual FileTransferWindow* mcpFileTransferWindow(qint64 client_id) const = 0;
        virtual TerminalWindow* mcpTerminalWindow(qint64 client_id) const = 0;
        virtual SystemInfoWindow* mcpSystemInfoWindow(qint64 client_id) const = 0;
        virtual ChatWindow* mcpChatWindow(qint64 client_id) const = 0;
        virtual QString mcpClientDialog(qint64 client_id) const = 0;
        virtual void mcpCloseClient(qint64 client_id) = 0;
        virtual bool mcpShowClient(qint64 client_id) = 0;
        virtual bool mcpAsksCredentials() const = 0;
        virtual void mcpConnectLocalHost(qint64 local_host_id,
                                         proto::peer::SessionType session_type) = 0;
        virtual void mcpConnectRouterHost(const HostConfig& target,
                                          proto::peer::SessionType session_type) = 0;
    };

    // The registry of the product's tools, in the order of "tools/list".
    static std::vector<std::unique_ptr<McpTool>> defaultTools();

    McpController(MainWindow* main_window, QObject* parent);
    // With a registry of the caller's choice (tests).
    McpController(MainWindow* main_window, QObject* parent,
                  std::vector<std::unique_ptr<McpTool>> tools);
    ~McpController() override;

    // The controller; a failed check when there is none.
    static McpController* instance();

    // Turns the service on or off; without a worker, turning on fails at once.
    void setEnabled(bool enabled);

    // The main window's answers, forwarded unchanged. A window pointer is valid only until
    // control returns to the event loop: a tool that waits looks its window up again.
    QList<ClientInfo> clients() const;
    DesktopWindow* desktopWindow(qint64 client_id) const;
    FileTransferWindow* fileTransferWindow(qint64 client_id) const;
    TerminalWindow* terminalWindow(qint64 client_id) const;
    SystemInfoWindow* systemInfoWindow(qint64 client_id) const;
    ChatWindow* chatWindow(qint64 client_id) const;
    QString clientDialog(qint64 client_id) const;
    void closeClient(qint64 client_id);
    bool showClient(qint64 client_id);
    bool asksCredentials() const;

    // Open a session one event-loop pass later, so that a tool can first note which windows
    // exist (see replyAfterConnect).
    void connectLocalHost(qint64 local_host_id, proto::peer::SessionType session_type);
    void connectRouterHost(const HostConfig& target, proto::peer::SessionType session_type);

    // Works out a large answer on a thread of the controller's own and answers |reply| with it
    // from the GUI thread, so that reading and writing it holds neither the windows nor the
    // other agents' calls. |work| touches nothing of the GUI thread (it may read the address
    // book through that thread's own connection). When the controller ends, |cancelled| turns
    // true, the controller waits for |work| to return and its answer is dropped.
    using BackgroundWork = std::function<McpTool::Answer(const std::atomic<bool>& cancelled)>;
    void answerInBackground(BackgroundWork work, McpTool::Reply reply);
    // Background answers started and not yet handed to their reply (tests).
    int backgroundAnswersRunning() const { return background_running_; }
    // Threads of the background work that are running work now (tests).
    int backgroundThreadsActive() const;

Q_SIGNALS:
    // |busy|: another process of the user already serves the connector.
    void sig_enableFailed(bool busy);
    // The names of the connected AI applications, one per connection (empty when unnamed).
    void sig_clientsChanged(const QStringList& clients);

private Q_SLOTS:
    void onToolsListRequested(qint64 request_id);
    void onToolCallRequested(qint64 request_id, const QString& name, const QJsonObject& arguments,
                             qint64 budget);

private:
    struct BackgroundAnswer
    {
        McpTool::Answer answer;
        McpTool::Reply reply;
    };
    // Hands the oldest finished background answer to its reply; one call per answer.
    void takeBackgroundAnswer();
    // Calls |tool| with the answer |budget| its connection holds for it; a tool that does not
    // ask for it gives it back to the worker at once, so that the connection's other calls need
    // not wait for this one.
    void callWithBudget(McpTool* tool, qint64 request_id, qint64 budget,
                        const QJsonObject& arguments, McpTool::Reply reply);

    MainWindow* const main_window_;  // Not owned: the parent.
    QPointer<McpWorker> worker_;
    std::vector<std::unique_ptr<McpTool>> tools_;
    // What "tools/list" answers: the registry never changes, so it is built once.
    QJsonArray definitions_;
    // Its threads live as long as the controller and keep their address-book connections; each
    // work first makes sure its thread's connection is on the selected book.
    std::unique_ptr<QThreadPool> background_;
    std::atomic<bool> ending_{false};
    int background_running_ = 0;
    std::mutex background_answers_lock_;
    std::deque<BackgroundAnswer> background_answers_;  // Guarded by background_answers_lock_.

    Q_DISABLE_COPY_MOVE(McpController)
};

#endif  // CLIENT_MCP_MCP_CONTROLLER_H
