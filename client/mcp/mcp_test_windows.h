/*
 * Replaces the controller's window interfaces with plain objects: a test fills public members, and
 * the overrides hand those back or append their arguments to lists that the test reads afterwards.
 * McpMainWindow is the entry point, where client records and the maps from client id to window are
 * filled separately, so a record does not bring a window with it. The maps hold bare pointers: the
 * test owns the windows and must keep them alive while they are looked up. Nothing here locks, so
 * the test and the callers must not touch these objects at the same time.
 */
#ifndef CLIENT_MCP_MCP_TEST_WINDOWS_H
#define CLIENT_MCP_MCP_TEST_WINDOWS_H

#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_utils.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <functional>

namespace test
{

// The windows the tool tests play: what the tools read is set by the test, what they send
// is recorded. The times are on the tools' clock (mcpNow), which the tests may set.

// The main window as the tools see it, with answers the test sets: the client records, the
// window of each kind by client id, the dialog each client shows, and what was asked of it.
class McpMainWindow : public McpController::MainWindow
{
public:
    QList<McpController::ClientInfo> mcpClients() const override { return clients; }
    McpController::DesktopWindow* mcpDesktopWindow(qint64 id) const override
    {
        // An id without an entry gives a null pointer, as QHash::value() returns a default value
        // then; the other window lookups below work the same way, and a client without a dialog
        // gives an empty string.
        return desktop_windows.value(id);
    }
    McpController::FileTransferWindow* mcpFileTransferWindow(qint64 id) const override
    {
        return file_transfer_windows.value(id);
    }
    McpController::TerminalWindow* mcpTerminalWindow(qint64 id) const override
    {
        return terminal_windows.value(id);
    }
    McpController::SystemInfoWindow* mcpSystemInfoWindow(qint64 id) const override
    {
        return system_info_windows.value(id);
    }
    McpController::ChatWindow* mcpChatWindow(qint64 id) const override
    {
        return chat_windows.value(id);
    }
    QString mcpClientDialog(qint64 id) const override { return dialogs.value(id); }
    // Only recorded: the client stays listed until the test calls removeClient().
    void mcpCloseClient(qint64 id) override { closed.append(id); }
    bool mcpShowClient(qint64 id) override
    {
        // Recorded before the answer, so a refused request counts too; showable alone decides the
        // result and is not tied to clients.
        shown.append(id);
        return showable.contains(id);
    }
    bool mcpAsksCredentials() const override { return asks_credentials; }
    void mcpConnectLocalHost(qint64 id, proto::peer::SessionType type) override
    {
        connects.append(id);
        connect_types.append(type);
        // Called last, when the lists already hold this request, so a hook that reads them sees
        // it. Without a hook no client appears by itself.
        if (on_connect)
            on_connect(type);
    }
    void mcpConnectRouterHost(const HostConfig& target, proto::peer::SessionType type) override
    {
        // connects gets nothing here, so connect_types can grow longer than connects once both
        // kinds of host are used.
        router_targets.append(target.address);
        router_configs.append(target);
        connect_types.append(type);
        if (on_connect)
            on_connect(type);
    }

    // Lists a client of |type| in |state|; forgets one with its windows.
    void addClient(qint64 id, proto::peer::SessionType type,
                   McpController::ClientState state = McpController::ClientState::CONNECTED)
    {
        // Ids are not checked: adding one twice lists two records, which removeClient() drops
        // together.
        McpController::ClientInfo info;
        info.client_id = id;
        info.session_type = type;
        info.state = state;
        clients.append(info);
    }
    void removeClient(qint64 id)
    {
        // Drops the records and the map entries, but deletes no window object; dialogs and
        // showable keep what they hold for the id.
        clients.removeIf([id](const McpController::ClientInfo& info)
                         { return info.client_id == id; });
        desktop_windows.remove(id);
        file_transfer_windows.remove(id);
        terminal_windows.remove(id);
        system_info_windows.remove(id);
        chat_windows.remove(id);
    }

    QList<McpController::ClientInfo> clients;
    QHash<qint64, McpController::DesktopWindow*> desktop_windows;
    QHash<qint64, McpController::FileTransferWindow*> file_transfer_windows;
    QHash<qint64, McpController::TerminalWindow*> terminal_windows;
    QHash<qint64, McpController::SystemInfoWindow*> system_info_windows;
    QHash<qint64, McpController::ChatWindow*> chat_windows;
    QHash<qint64, QString> dialogs;
    QList<qint64> showable;
    bool asks_credentials = false;

    QList<qint64> closed;
    QList<qint64> shown;
    QList<qint64> connects;
    QStringList router_targets;
    QList<HostConfig> router_configs;
    QList<proto::peer::SessionType> connect_types;
    std::function<void(proto::peer::SessionType)> on_connect;
};

// Builds a record without listing it anywhere; the type comes last, so a desktop client needs just
// an id and a state.
inline McpController::ClientInfo mcpClient(
    qint64 id, McpController::ClientState state,
    proto::peer::SessionType type = proto::peer::SESSION_TYPE_DESKTOP)
{
    McpController::ClientInfo info;
    info.client_id = id;
    info.state = state;
    info.session_type = type;
    return info;
}

// A desktop window that records what the tool sends it.
class RecordingDesktopWindow : public McpController::DesktopWindow
{
public:
    struct Mouse
    {
        quint32 mask;
        int x;
        int y;
        int width;
        int height;
        bool operator==(const Mouse&) const = default;
    };

    QSize mcpFrameSize() const override { return frame_size; }
    QImage mcpScreenshot() const override { return image; }
    void mcpSendMouseEvent(const proto::input::MouseEvent& event) override
    {
        mouse.append({event.mask(), event.x(), event.y(), event.width(), event.height()});
    }
    void mcpSendKeyEvent(quint32 code, bool pressed) override { keys.append({code, pressed}); }
    void mcpSendText(const QString& text) override { texts.append(text); }
    proto::screen::ScreenList mcpScreenList() const override { return screens; }
    void mcpSelectScreen(const proto::screen::Screen& screen) override
    {
        selected.append(screen.id());
    }
    McpController::SignInResult mcpSignIn() override
    {
        ++sign_ins;
        return sign_in;
    }

    // Looks at input and screen choices only; sign-in requests are counted apart, in sign_ins.
    bool sentNothing() const
    {
        return mouse.isEmpty() && keys.isEmpty() && texts.isEmpty() && selected.isEmpty();
    }

    // QSize counts a negative side as invalid, so there is no usable frame size until the test
    // sets one.
    QSize frame_size{-1, -1};
    QImage image;
    proto::screen::ScreenList screens;
    McpController::SignInResult sign_in = McpController::SignInResult::NOT_REQUESTED;

    QList<Mouse> mouse;
    QList<std::pair<quint32, bool>> keys;
    QStringList texts;
    QList<qint64> selected;
    int sign_ins = 0;
};

// A terminal made of two lists of lines. Input is recorded but not echoed, so neither the lines
// nor last_output change unless the test changes them.
class FakeTerminal : public McpController::TerminalWindow
{
public:
    McpController::SignInResult mcpSignIn() override { return sign_in; }
    bool mcpHasLoginPrompt() const override { return login_prompt; }
    void mcpSendText(const QString& text) override
    {
        // Stamped from mcpNow(), so it can be compared with a last_output that the test sets on
        // the same clock.
        last_input = mcpNow();
        texts.append(text);
    }
    void mcpSendKey(int key, Qt::KeyboardModifiers modifiers) override
    {
        last_input = mcpNow();
        keys.append({key, modifiers});
    }
    // The height follows the number of lines in screen, so a test that replaces the list changes
    // the grid too; the width is fixed.
    QSize mcpGridSize() const override { return QSize(80, static_cast<int>(screen.size())); }
    QPoint mcpCursorPosition() const override { return cursor; }
    QStringList mcpLines(int n) const override
    {
        // Keeps the start index inside the list. With 5 scrollback lines, n = 2 takes mid(3), the
        // newest two, and puts them before the screen; n = 9 becomes 5 and takes them all; n = -1
        // becomes 0 and gives the screen alone.
        n = std::clamp<int>(n, 0, static_cast<int>(scrollback.size()));
        return scrollback.mid(scrollback.size() - n) + screen;
    }
    QImage mcpScreenshot() const override { return image; }
    std::chrono::steady_clock::time_point mcpLastInputTime() const override { return last_input; }
    std::chrono::steady_clock::time_point mcpLastOutputTime() const override { return last_output; }

    McpController::SignInResult sign_in = McpController::SignInResult::STARTED;
    bool login_prompt = false;
    QStringList screen = QStringList(24, QString());
    QStringList scrollback;
    QPoint cursor;
    QImage image;
    std::chrono::steady_clock::time_point last_input;
    std::chrono::steady_clock::time_point last_output;
    QStringList texts;
    QList<std::pair<int, Qt::KeyboardModifiers>> keys;
};

// A chat held in one list, with new messages at its end; reads are counted, so a test can check
// how much a tool fetched.
class FakeChat : public McpController::ChatWindow
{
public:
    qint64 mcpMessageCount() const override { return messages.size(); }
    QList<ChatListEntry> mcpMessagesFrom(qint64 first) const override
    {
        ++reads;
        // Counts what is handed out: with 10 messages, first = 8 adds 2 items, while first = 12
        // adds 0 and gives an empty list. Without the lower bound a start past the end would
        // reduce the sum.
        read_items += std::max<qint64>(0, messages.size() - first);
        return first < messages.size() ? messages.mid(first) : QList<ChatListEntry>();
    }
    QString mcpChatStatus() const override { return status; }
    bool mcpSendText(const QString& text) override
    {
        // Text in field refuses the message and leaves the list alone. Otherwise the entry gets a
        // fixed time, so that answers can be compared exactly.
        if (!field.isEmpty())
            return false;
        messages.append({ChatListEntry::OUTGOING, QStringLiteral("12:00:00"), QString(), text});
        return true;
    }

    QList<ChatListEntry> messages;
    QString status;
    QString field;
    // What the tool has read through mcpMessagesFrom, in calls and in items.
    mutable int reads = 0;
    mutable qint64 read_items = 0;
};

// System information without a host behind it: the test sets the pages, the event log and the
// allowed moves, and may fill reports through build.
class FakeSystemInfo : public McpController::SystemInfoWindow
{
public:
    QList<SysInfoPage> mcpPages() const override { return pages; }
    bool mcpShowPage(const QString& key) override
    {
        // Any key is accepted, even one that is not in pages; the last one is what
        // mcpBuildReport() passes on.
        shown.append(key);
        return true;
    }
    void mcpBuildReport(SysInfoReport* report) override
    {
        // The key is empty as long as no page was shown. Without build the report is left as it
        // came.
        if (build)
            build(report, shown.isEmpty() ? QString() : shown.last());
    }
    void mcpRefresh() override
    {
        ++refreshes;
        // The marks stay until the test clears them, which plays the arrival of the new data.
        for (SysInfoPage& page : pages) page.refreshing = true;
    }
    proto::system_info::EventLogs_Event_Type mcpCurrentEventLog() const override { return log; }
    bool mcpCanMoveEventLog(EventLogMove move) const override
    {
        // Indexed by the enum's number, so can_move must follow the order of the EventLogMove
        // values and have an entry for each.
        return can_move[static_cast<int>(move)];
    }
    bool mcpSelectEventLog(proto::system_info::EventLogs_Event_Type type) override
    {
        // Only selecting looks at loading; mcpMoveEventLog() goes by can_move alone. A refused
        // choice leaves log as it was.
        if (loading)
            return false;
        log = type;
        return true;
    }
    bool mcpMoveEventLog(EventLogMove move) override
    {
        if (!mcpCanMoveEventLog(move))
            return false;
        // Neither log nor can_move changes with a move, so the test sets what is possible next.
        moves.append(static_cast<int>(move));
        return true;
    }

    QList<SysInfoPage> pages;
    QStringList shown;
    std::function<void(SysInfoReport*, const QString&)> build;
    int refreshes = 0;
    proto::system_info::EventLogs_Event_Type log =
        proto::system_info::EventLogs_Event_Type_TYPE_APPLICATION;
    bool can_move[4] = {false, false, true, true};
    bool loading = false;
    QList<int> moves;
};

}  // namespace test

#endif  // CLIENT_MCP_MCP_TEST_WINDOWS_H
