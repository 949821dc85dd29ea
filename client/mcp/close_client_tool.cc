#include "client/mcp/close_client_tool.h"

#include "client/mcp/mcp_controller.h"
#include "client/mcp/show_client_tool.h"

QString CloseClientTool::name() const
{
    return QStringLiteral("close_client");
}

QJsonObject CloseClientTool::definition() const
{
    return makeDefinition(
        name(),
        QStringLiteral(
            "Closes a client window of Fyrel Client as the user does with its button Close, and "
            "the connection to the host ends. It works with every session_type, including the "
            "windows that the user opened. A client that shows a dialog is closed only after the "
            "dialog is answered. A file_transfer client that transfers or removes files is closed "
            "only after the task ends or is stopped by the action cancel of "
            "file_transfer_client."),
        ShowClientTool::clientIdProperties(), {QStringLiteral("client_id")});
}

void CloseClientTool::call(const QJsonObject& arguments, Reply reply)
{
    const std::optional<McpController::ClientInfo> client =
        ShowClientTool::findClient(arguments, reply);
    if (!client)
        return;
    McpController* controller = McpController::instance();
    const QString id = QString::number(client->client_id);
    // Closing under an open dialog would pull the window out from under the user's answer.
    if (const QString dialog = controller->clientDialog(client->client_id); !dialog.isEmpty())
    {
        reply(false, QStringLiteral("The client %1 shows the dialog \"%2\". Close the client after "
                                    "the dialog is answered.")
                         .arg(id, dialog));
        return;
    }
    if (McpController::FileTransferWindow* window =
            controller->fileTransferWindow(client->client_id);
        window && window->mcpIsBusy())
    {
        reply(false, QStringLiteral("The client %1 transfers or removes files. Stop it with the "
                                    "action cancel of file_transfer_client or wait for the end, "
                                    "then close the client.")
                         .arg(id));
        return;
    }
    controller->closeClient(client->client_id);
    reply(true, QStringLiteral("The client %1 is closed.").arg(id));
}
