#include "client/mcp/chat_client_tool.h"

#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_utils.h"

#include <QJsonArray>

#include <algorithm>
#include <chrono>

namespace
{

constexpr std::chrono::milliseconds kWaitInterval{100};
constexpr qint64 kMaxWait = 60;
// The chat widget's own limit of a message.
constexpr qsizetype kMaxText = 2048;

McpController::ChatWindow* findWindow(qint64 client_id)
{
    return McpController::instance()->chatWindow(client_id);
}

QString directionName(ChatListEntry::Type type)
{
    switch (type)
    {
        case ChatListEntry::INCOMING:
            return QStringLiteral("incoming");
        case ChatListEntry::OUTGOING:
            return QStringLiteral("outgoing");
        default:
            return QStringLiteral("status");
    }
}

// Reads only what it lists: a host may have filled the chat with a long history.
QString messagesText(const McpController::ChatWindow* window, qint64 after)
{
    const qint64 count = window->mcpMessageCount();
    const qint64 start = after > count ? 0 : after;
    const QList<ChatListEntry> messages = window->mcpMessagesFrom(start);
    QJsonArray list;
    for (qsizetype i = 0; i < messages.size(); ++i)
    {
        const ChatListEntry& message = messages.at(i);
        const qint64 id = start + i;
        QJsonObject object{{QStringLiteral("id"), id},
                           {QStringLiteral("direction"), directionName(message.type)},
                           {QStringLiteral("text"), message.text}};
        if (!message.time.isEmpty())
            object.insert(QStringLiteral("time"), message.time);
        if (!message.source.isEmpty())
            object.insert(QStringLiteral("source"), message.source);
        list.append(object);
    }
    QJsonObject answer{{QStringLiteral("count"), count}, {QStringLiteral("messages"), list}};
    const QString status = window->mcpChatStatus();
    if (!status.isEmpty())
        answer.insert(QStringLiteral("status"), status);
    return jsonText(answer);
}

// Whether an incoming or status message has an id from |after| on.
bool hasAnswer(const McpController::ChatWindow* window, qint64 after)
{
    if (after >= window->mcpMessageCount())
        return false;
    const QList<ChatListEntry> messages = window->mcpMessagesFrom(after);
    return std::any_of(messages.begin(), messages.end(),
                       [](const ChatListEntry& message)
                       { return message.type != ChatListEntry::OUTGOING; });
}

void doSend(qint64 client_id, McpController::ChatWindow* window, const QJsonObject& arguments,
            McpTool::Reply reply)
{
    const QJsonValue text = arguments.value(QStringLiteral("text"));
    if (!text.isString() || text.toString().isEmpty() || text.toString().size() > kMaxText)
    {
        reply(false,
              QStringLiteral("The text must be a string of 1 to %1 characters.").arg(kMaxText));
        return;
    }
    if (!isClientConnected(client_id))
    {
        reply(false, QStringLiteral("The client %1 is not connected to the host. Its state is in "
                                    "list_clients.")
                         .arg(client_id));
        return;
    }
    if (!window->mcpSendText(text.toString()))
    {
        reply(false, QStringLiteral("The client %1 can not send now. Its message field is turned "
                                    "off or holds the text that the user types.")
                         .arg(client_id));
        return;
    }
    reply(true, QStringLiteral("The message is sent. Use read with after %1 and wait to get the "
                               "answer.")
                    .arg(window->mcpMessageCount()));
}

void doRead(qint64 client_id, const McpController::ChatWindow* window, const QJsonObject& arguments,
            McpTool::Reply reply)
{
    const std::optional<qint64> after =
        integerArgument(arguments, QStringLiteral("after"), {.minimum = 0, .fallback = 0},
                        QStringLiteral("The after must be an integer from 0."), reply);
    if (!after)
        return;
    const std::optional<qint64> wait = waitArgument(arguments, kMaxWait, reply);
    if (!wait)
        return;
    if (*wait == 0)
    {
        reply(true, messagesText(window, *after));
        return;
    }
    const auto deadline = mcpNow() + std::chrono::seconds(*wait);
    pollEvery(kWaitInterval,
              [client_id, after = *after, deadline, reply]()
              {
                  const McpController::ChatWindow* current = findWindow(client_id);
                  if (!current)
                  {
                      reply(false, QStringLiteral("The client %1 was closed.").arg(client_id));
                      return true;
                  }
                  if (!hasAnswer(current, after) && mcpNow() < deadline)
                      return false;
                  reply(true, messagesText(current, after));
                  return true;
              });
}

}  // namespace

QString ChatClientTool::name() const
{
    return QStringLiteral("chat_client");
}

QJsonObject ChatClientTool::definition() const
{
    return makeDefinition(
        name(),
        QStringLiteral("Works with a client window of Fyrel Client that has the text chat with a "
                       "host. The window must be opened before, for example by connect_local_host "
                       "or connect_router_host with the chat session_type, and its client_id comes "
                       "from list_clients. The messages have ids in the order of the window. "
                       "incoming messages come from the people at the host, outgoing ones are sent "
                       "from this window, and status messages say that someone joined or left the "
                       "chat, in the language of Fyrel Client. The status of the result says that "
                       "the other side is typing. The user sees every message that is sent."),
        QJsonObject{
            {QStringLiteral("client_id"),
             QJsonObject{{QStringLiteral("type"), QStringLiteral("integer")},
                         {QStringLiteral("description"),
                          QStringLiteral("Id of a chat client window from list_clients.")}}},
            {QStringLiteral("action"),
             QJsonObject{{QStringLiteral("type"), QStringLiteral("string")},
                         {QStringLiteral("enum"),
                          QJsonArray{QStringLiteral("read"), QStringLiteral("send")}},
                         {QStringLiteral("description"),
                          QStringLiteral("read returns the messages that the window shows. send "
                                         "enters text in the message field of the window and sends "
                                         "it as the user does.")}}},
            {QStringLiteral("text"),
             QJsonObject{{QStringLiteral("type"), QStringLiteral("string")},
                         {QStringLiteral("description"),
                          QStringLiteral("Text of send, at most %1 characters.").arg(kMaxText)}}},
            {QStringLiteral("after"),
             QJsonObject{{QStringLiteral("type"), QStringLiteral("integer")},
                         {QStringLiteral("minimum"), 0},
                         {QStringLiteral("description"),
                          QStringLiteral("Id from which read returns the messages, usually the "
                                         "count of an earlier read or send. 0 by default.")}}},
            {QStringLiteral("wait"),
             QJsonObject{{QStringLiteral("type"), QStringLiteral("integer")},
                         {QStringLiteral("minimum"), 0},
                         {QStringLiteral("maximum"), kMaxWait},
                         {QStringLiteral("description"),
                          QStringLiteral("Seconds that read waits for an incoming or status "
                                         "message with the id after or later. 0 by default.")}}}},
        {QStringLiteral("client_id"), QStringLiteral("action")});
}

void ChatClientTool::call(const QJsonObject& arguments, Reply reply)
{
    const std::optional<qint64> client_id =
        windowClientId(arguments, proto::peer::SESSION_TYPE_CHAT, reply);
    if (!client_id)
        return;
    const QString action = arguments.value(QStringLiteral("action")).toString();
    if (action != QLatin1String("read") && action != QLatin1String("send"))
    {
        reply(false, QStringLiteral("The action must be one of read, send."));
        return;
    }
    McpController::ChatWindow* window = findWindow(*client_id);
    if (!window)
    {
        reply(false, clientWindowError(*client_id, proto::peer::SESSION_TYPE_CHAT));
        return;
    }
    if (action == QLatin1String("send"))
        doSend(*client_id, window, arguments, reply);
    else
        doRead(*client_id, window, arguments, reply);
}
