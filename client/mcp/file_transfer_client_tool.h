#ifndef CLIENT_MCP_FILE_TRANSFER_CLIENT_TOOL_H
#define CLIENT_MCP_FILE_TRANSFER_CLIENT_TOOL_H

#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_tool.h"

#include <chrono>
#include <functional>

// "file_transfer_client": works the two panels of a file-transfer session window as the user
// does (open, list, select, send, mkdir, rename, remove), reports and cancels its task and, when
// the user allows it, answers its dialogs. The actions that change a panel answer once the panel
// shows its new list, or with the text of the dialog that appeared instead.
//
// GUI thread; owned by the McpController's registry. A wait is a repeating timer that is a
// child of the controller, so it ends unanswered when the controller goes.
class FileTransferClientTool : public McpTool
{
public:
    // The waits' rhythm and limits, and their clock.
    struct Timing
    {
        std::chrono::milliseconds list_interval{50};
        std::chrono::milliseconds list_limit{30000};
        std::chrono::milliseconds wait_interval{100};
        std::function<std::chrono::steady_clock::time_point()> now =
            &std::chrono::steady_clock::now;
    };
    // The largest "wait" of status, in seconds.
    static constexpr int kMaxWait = 60;

    FileTransferClientTool();
    explicit FileTransferClientTool(Timing timing);

    QString name() const override;
    QJsonObject definition() const override;
    void call(const QJsonObject& arguments, Reply reply) override;

    // The answers that carry the window's state.
    static QString listText(McpController::FileTransferWindow* window, FileTask::Target side);
    static QString taskText(McpController::FileTransferWindow* window);
    static QString dialogMessage(qint64 client_id, const QString& dialog);

private:
    // Answers with the side's list once it is listed, the dialog that appeared instead, or the
    // end of the limit.
    void waitPanelList(qint64 client_id, FileTask::Target side, Reply reply) const;
    // Answers with the task state when the task ends, a dialog appears or |seconds| pass.
    void waitTask(qint64 client_id, int seconds, Reply reply) const;

    // Not state: how the waits are timed, fixed at construction.
    const Timing timing_;
};

#endif  // CLIENT_MCP_FILE_TRANSFER_CLIENT_TOOL_H
