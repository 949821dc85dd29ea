#ifndef CLIENT_MCP_MCP_TEST_WINDOWS_H
#define CLIENT_MCP_MCP_TEST_WINDOWS_H

#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_utils.h"

#include <QImage>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <functional>

namespace test
{

// Session windows the tool tests play: what the tools read is set by the test, what they send
// is recorded. The times are on the tools' clock (mcpNow), which the tests may set.

class FakeTerminal : public McpController::TerminalWindow
{
public:
    McpController::SignInResult mcpSignIn() override { return sign_in; }
    bool mcpHasLoginPrompt() const override { return login_prompt; }
    void mcpSendText(const QString& text) override
    {
        last_input = mcpNow();
        texts.append(text);
    }
    void mcpSendKey(int key, Qt::KeyboardModifiers modifiers) override
    {
        last_input = mcpNow();
        keys.append({key, modifiers});
    }
    QSize mcpGridSize() const override { return QSize(80, static_cast<int>(screen.size())); }
    QPoint mcpCursorPosition() const override { return cursor; }
    QStringList mcpLines(int n) const override
    {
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

class FakeChat : public McpController::ChatWindow
{
public:
    QList<ChatListEntry> mcpMessages() const override { return messages; }
    QString mcpChatStatus() const override { return status; }
    bool mcpSendText(const QString& text) override
    {
        if (!field.isEmpty())
            return false;
        messages.append({ChatListEntry::OUTGOING, QStringLiteral("12:00:00"), QString(), text});
        return true;
    }

    QList<ChatListEntry> messages;
    QString status;
    QString field;
};

class FakeSystemInfo : public McpController::SystemInfoWindow
{
public:
    QList<SysInfoPage> mcpPages() const override { return pages; }
    bool mcpShowPage(const QString& key) override
    {
        shown.append(key);
        return true;
    }
    void mcpBuildReport(SysInfoReport* report) override
    {
        if (build)
            build(report, shown.isEmpty() ? QString() : shown.last());
    }
    void mcpRefresh() override
    {
        ++refreshes;
        for (SysInfoPage& page : pages) page.refreshing = true;
    }
    proto::system_info::EventLogs_Event_Type mcpCurrentEventLog() const override { return log; }
    bool mcpCanMoveEventLog(EventLogMove move) const override
    {
        return can_move[static_cast<int>(move)];
    }
    bool mcpSelectEventLog(proto::system_info::EventLogs_Event_Type type) override
    {
        if (loading)
            return false;
        log = type;
        return true;
    }
    bool mcpMoveEventLog(EventLogMove move) override
    {
        if (!mcpCanMoveEventLog(move))
            return false;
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
