// list_clients, show_client and close_client over a main window whose answers the test sets.

#include "client/mcp/close_client_tool.h"
#include "client/mcp/list_clients_tool.h"
#include "client/mcp/show_client_tool.h"

#include "client/mcp/mcp_test_file_transfer_window.h"
#include "client/mcp/mcp_test_main_window.h"
#include "client/settings/user_settings.h"

#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using ClientInfo = McpController::ClientInfo;
using ClientState = McpController::ClientState;

class ClientWindowToolsTest : public test::McpToolTest
{
protected:
    test::McpAnswers::Answer call(McpTool& tool, const char* json)
    {
        test::McpAnswers answers;
        tool.call(QJsonDocument::fromJson(json).object(), answers.reply());
        EXPECT_EQ(answers.list.size(), 1) << json;
        EXPECT_TRUE(answers.list.value(0).image.isEmpty());
        return answers.list.value(0);
    }

    static ClientInfo info(qint64 id, proto::peer::SessionType type, const char* name,
                           qint64 local_id, const char* host, bool quick_support, bool detached,
                           bool current, int state, const char* message)
    {
        ClientInfo client;
        client.client_id = id;
        client.session_type = type;
        client.display_name = QString::fromUtf8(name);
        client.local_host_id = local_id;
        client.host = QString::fromUtf8(host);
        client.quick_support = quick_support;
        client.detached = detached;
        client.current = current;
        client.state = static_cast<ClientState>(state);
        client.message = QString::fromUtf8(message);
        return client;
    }

    ListClientsTool list_;
    ShowClientTool show_;
    CloseClientTool close_;
};

TEST_F(ClientWindowToolsTest, ListNamesEachClientByWhatItIs)
{
    EXPECT_EQ(call(list_, "{}").text, QStringLiteral(R"({"clients":[]})"));

    main_window_.clients = {
        // From the address book.
        info(1, proto::peer::SESSION_TYPE_DESKTOP, "Office", 7, "10.0.0.1:8050", false, false, true,
             1, ""),
        // A router host opened from the address book's router page, detached.
        info(3, proto::peer::SESSION_TYPE_FILE_TRANSFER, "Lab", 0, "123456789", false, true, true,
             0, "Connecting..."),
        // A Quick Support host with a local id too, asking for credentials.
        info(4, proto::peer::SESSION_TYPE_CHAT, "", 9, "900000123", true, false, false, 3,
             "Sign in to \"visitor\""),
        // Typed into the quick connection by address: no name of its own.
        info(6, proto::peer::SESSION_TYPE_TERMINAL, "", 0, "[::1]:8050", false, false, false, 2,
             "Host is offline"),
        // A message box over a session; a type and a state no tool knows.
        info(8, proto::peer::SessionType(3), "Odd", 0, "host.example", false, false, false, 9, ""),
        info(9, proto::peer::SESSION_TYPE_SYSTEM_INFO, "Box", 0, "0", false, false, false, 4,
             "Disk full"),
    };
    EXPECT_EQ(call(list_, R"({"ignored":true})").text,
              QStringLiteral(
                  R"({"clients":[)"
                  R"({"client_id":1,"current":true,"detached":false,"id":7,"name":"Office",)"
                  R"("session_type":"desktop","state":"connected"},)"
                  R"({"client_id":3,"current":true,"detached":true,"host_id":123456789,)"
                  R"("message":"Connecting...","name":"Lab","quick_support":false,)"
                  R"("session_type":"file_transfer","state":"connecting"},)"
                  R"({"client_id":4,"current":false,"detached":false,"host_id":900000123,"id":9,)"
                  R"("message":"Sign in to \"visitor\"","name":"900000123","quick_support":true,)"
                  R"("session_type":"chat","state":"authorization"},)"
                  R"({"address":"[::1]:8050","client_id":6,"current":false,"detached":false,)"
                  R"("message":"Host is offline","name":"[::1]:8050","session_type":"terminal",)"
                  R"("state":"disconnected"},)"
                  R"({"address":"host.example","client_id":8,"current":false,"detached":false,)"
                  R"("name":"Odd","session_type":"unknown","state":"connecting"},)"
                  R"({"address":"0","client_id":9,"current":false,"detached":false,)"
                  R"("message":"Disk full","name":"Box","session_type":"system_info",)"
                  R"("state":"dialog"}]})"));
}

TEST_F(ClientWindowToolsTest, ShowChecksTheIdTheClientAndItsType)
{
    main_window_.clients = {
        test::mcpClient(2, ClientState::CONNECTED),
        test::mcpClient(5, ClientState::DIALOG, proto::peer::SESSION_TYPE_CHAT)};
    main_window_.showable = {2};

    const struct
    {
        const char* json;
        bool ok;
        const char* text;
    } cases[] = {
        {R"({"client_id":"2"})", false, "The client_id must be an integer."},
        {R"({"client_id":2.5})", false, "The client_id must be an integer."},
        {R"({})", false, "The client_id must be an integer."},
        {R"({"client_id":7})", false, "There is no client 7. Use list_clients to get the ids."},
        {R"({"client_id":2.0})", true, "The client 2 is shown."},
        {R"({"client_id":5})", false, "The client 5 can not be shown now."},
    };
    for (const auto& c : cases)
    {
        const test::McpAnswers::Answer answer = call(show_, c.json);
        EXPECT_EQ(answer.ok, c.ok) << c.json;
        EXPECT_EQ(answer.text, QString::fromUtf8(c.text)) << c.json;
    }
    EXPECT_EQ(main_window_.shown, (QList<qint64>{2, 5}));

    // Chat excluded: the chat client is refused before it is shown.
    UserSettings().setMcpSessionTypes(1);
    EXPECT_EQ(call(show_, R"({"client_id":5})").text,
              QStringLiteral("The user does not allow MCP to work with chat sessions. The types "
                             "of sessions are chosen in the MCP settings of Fyrel Client."));
    EXPECT_EQ(main_window_.shown.size(), 2);
}

TEST_F(ClientWindowToolsTest, CloseWaitsForDialogsAndTransfers)
{
    main_window_.clients = {
        test::mcpClient(2, ClientState::DIALOG),
        test::mcpClient(5, ClientState::CONNECTED, proto::peer::SESSION_TYPE_FILE_TRANSFER),
        test::mcpClient(6, ClientState::CONNECTED, proto::peer::SESSION_TYPE_TERMINAL)};
    test::McpFileTransferWindow files;
    main_window_.file_transfer_windows.insert(5, &files);
    main_window_.dialogs.insert(2, QStringLiteral("Reboot %1 now?"));
    files.busy = true;

    const struct
    {
        const char* json;
        bool ok;
        const char* text;
    } cases[] = {
        {R"({"client_id":null})", false, "The client_id must be an integer."},
        {R"({"client_id":4})", false, "There is no client 4. Use list_clients to get the ids."},
        // The dialog's own "%1" stays as it is.
        {R"({"client_id":2})", false,
         "The client 2 shows the dialog \"Reboot %1 now?\". Close the client after the dialog is "
         "answered."},
        {R"({"client_id":5})", false,
         "The client 5 transfers or removes files. Stop it with the action cancel of "
         "file_transfer_client or wait for the end, then close the client."},
        {R"({"client_id":6})", true, "The client 6 is closed."},
    };
    for (const auto& c : cases)
    {
        const test::McpAnswers::Answer answer = call(close_, c.json);
        EXPECT_EQ(answer.ok, c.ok) << c.json;
        EXPECT_EQ(answer.text, QString::fromUtf8(c.text)) << c.json;
    }
    EXPECT_EQ(main_window_.closed, QList<qint64>{6});

    // A dialog over a transfer is told first; once both are over the windows close.
    main_window_.dialogs.insert(5, QStringLiteral("Replace?"));
    EXPECT_EQ(call(close_, R"({"client_id":5})").text,
              QStringLiteral("The client 5 shows the dialog \"Replace?\". Close the client after "
                             "the dialog is answered."));
    main_window_.dialogs.clear();
    files.busy = false;
    EXPECT_TRUE(call(close_, R"({"client_id":2})").ok);
    EXPECT_TRUE(call(close_, R"({"client_id":5})").ok);
    EXPECT_EQ(main_window_.closed, (QList<qint64>{6, 2, 5}));

    UserSettings().setMcpSessionTypes(1 | 4);
    EXPECT_EQ(call(close_, R"({"client_id":6})").text,
              QStringLiteral("The user does not allow MCP to work with terminal sessions. The "
                             "types of sessions are chosen in the MCP settings of Fyrel Client."));
    EXPECT_EQ(main_window_.closed.size(), 3);
}

}  // namespace
