// An agent's read of one new chat message through the MCP chat tool, on a chat session window
// whose list holds a host's long history (20,000 and 200,000 messages): a message arrives, then
// the tool reads from its id ("after" = the count before it). The call runs whole on the GUI
// thread, so its time is that thread's pass. Printed: the read's time (manual time, target far
// below 100 ms and flat in the history's size), the answer's size, and the heap the history
// holds per message.

#include "bench/gui_process.h"
#include "bench/run_benchmarks.h"
#include "client/mcp/chat_client_tool.h"
#include "client/mcp/mcp_controller.h"
#include "client/ui/chat/chat_window.h"
#include "common/ui/chat_widget.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace
{

constexpr qint64 kClientId = 1;

qint64 heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// The main window as the controller sees it: one connected chat client.
class ChatOnlyMainWindow : public McpController::MainWindow
{
public:
    explicit ChatOnlyMainWindow(ChatWindow* chat) : chat_(chat) {}

    QList<McpController::ClientInfo> mcpClients() const override
    {
        McpController::ClientInfo info;
        info.client_id = kClientId;
        info.session_type = proto::peer::SESSION_TYPE_CHAT;
        info.state = McpController::ClientState::CONNECTED;
        return {info};
    }
    McpController::DesktopWindow* mcpDesktopWindow(qint64) const override { return nullptr; }
    McpController::FileTransferWindow* mcpFileTransferWindow(qint64) const override
    {
        return nullptr;
    }
    McpController::TerminalWindow* mcpTerminalWindow(qint64) const override { return nullptr; }
    McpController::SystemInfoWindow* mcpSystemInfoWindow(qint64) const override { return nullptr; }
    McpController::ChatWindow* mcpChatWindow(qint64 client_id) const override
    {
        return client_id == kClientId ? chat_ : nullptr;
    }
    QString mcpClientDialog(qint64) const override { return QString(); }
    void mcpCloseClient(qint64) override {}
    bool mcpShowClient(qint64) override { return false; }
    bool mcpAsksCredentials() const override { return false; }
    void mcpConnectLocalHost(qint64, proto::peer::SessionType) override {}
    void mcpConnectRouterHost(const HostConfig&, proto::peer::SessionType) override {}

private:
    ChatWindow* const chat_;
};

proto::chat::Message hostMessage(int i)
{
    proto::chat::Message message;
    message.set_timestamp(1700000000 + i);
    message.set_source("Host user");
    message.set_text("message number " + std::to_string(i));
    return message;
}

void BM_ChatReadOfOneNewMessage(benchmark::State& state)
{
    const int history = int(state.range(0));
    const qint64 heap_before = heapBytes();
    auto window = std::make_unique<ChatWindow>();
    ChatWidget* chat = window->findChild<ChatWidget*>();
    for (int i = 0; i < history; ++i) chat->readMessage(hostMessage(i));
    const qint64 heap_history = heapBytes() - heap_before;

    ChatOnlyMainWindow main_window(window.get());
    McpController controller(&main_window, nullptr, {});
    ChatClientTool tool;

    int next = history;
    qint64 answer_bytes = 0;
    bool listed_one = true;
    for (auto _ : state)
    {
        chat->readMessage(hostMessage(next));
        const QJsonObject arguments{{QStringLiteral("client_id"), kClientId},
                                    {QStringLiteral("action"), QStringLiteral("read")},
                                    {QStringLiteral("after"), next}};
        ++next;
        QString answer;
        QElapsedTimer timer;
        timer.start();
        tool.call(arguments, McpTool::Reply([&answer](bool, const QString& text, const QByteArray&)
                                            { answer = text; }));
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        answer_bytes = answer.toUtf8().size();
        const QJsonObject parsed = QJsonDocument::fromJson(answer.toUtf8()).object();
        listed_one = listed_one && parsed.value(QStringLiteral("messages")).toArray().size() == 1 &&
                     parsed.value(QStringLiteral("count")).toInteger() == next;
    }
    if (!listed_one)
        state.SkipWithError("a read did not list exactly the new message");
    state.counters["history"] = history;
    state.counters["answer_bytes"] = double(answer_bytes);
    state.counters["history_heap_per_message"] = double(heap_history) / history;
}

BENCHMARK(BM_ChatReadOfOneNewMessage)
    ->Arg(20000)
    ->Arg(200000)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Settings and data files of the run stay out of the user's folders.
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchDataHome);
    return bench::runBenchmarks(argc, argv);
}
