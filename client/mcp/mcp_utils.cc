/*
 * Turns the raw JSON arguments of MCP tool calls into checked values, and turns results and
 * failures back into the text an agent gets. The argument readers that take a reply share one
 * contract: an empty result means the reply has been given, so the caller just returns. Session
 * types go through one table, so the schema, the parser and the names agree. Answer size is
 * bounded by a process-wide budget that can be narrowed for the call in progress, and JsonListText
 * spends it item by item. Waiting tools build on mcpNow() and pollEvery(), whose timers belong to
 * the McpController.
 */
#include "client/mcp/mcp_utils.h"

#include "client/config/router_config.h"
#include "base/logging.h"
#include "client/mcp/mcp_controller.h"
#include "client/router/router_controller.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

struct SessionTypeName
{
    proto::peer::SessionType type;
    const char* name;
};

// The order of the schema's "enum".
constexpr SessionTypeName kSessionTypes[] = {
    {proto::peer::SESSION_TYPE_DESKTOP, "desktop"},
    {proto::peer::SESSION_TYPE_FILE_TRANSFER, "file_transfer"},
    {proto::peer::SESSION_TYPE_SYSTEM_INFO, "system_info"},
    {proto::peer::SESSION_TYPE_CHAT, "chat"},
    {proto::peer::SESSION_TYPE_TERMINAL, "terminal"},
};

// Holds the replacement clock in a function-local static, so it exists from its first use on. The
// reference lets setMcpClockForTesting() assign it and mcpNow() read the same object; an empty
// function means the real steady clock.
std::function<std::chrono::steady_clock::time_point()>& testClock()
{
    static std::function<std::chrono::steady_clock::time_point()> clock;
    return clock;
}

}  // namespace

std::optional<proto::peer::SessionType> sessionTypeFromArgument(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    for (const SessionTypeName& entry : kSessionTypes)
    {
        // The match is exact and case-sensitive: "desktop" is found, "Desktop" falls through to
        // nullopt.
        if (text == QLatin1String(entry.name))
            return entry.type;
    }
    return std::nullopt;
}

QString sessionTypeName(proto::peer::SessionType type)
{
    for (const SessionTypeName& entry : kSessionTypes)
    {
        if (entry.type == type)
            return QString::fromLatin1(entry.name);
    }
    return QStringLiteral("unknown");
}

QJsonObject sessionTypeSchema()
{
    QJsonArray names;
    for (const SessionTypeName& entry : kSessionTypes)
        names.append(QString::fromLatin1(entry.name));
    return QJsonObject{
        {QStringLiteral("type"), QStringLiteral("string")},
        {QStringLiteral("enum"), names},
        {QStringLiteral("description"),
         QStringLiteral(
             "The session to open: desktop for the remote desktop, file_transfer for the "
             "file manager, system_info for the information about the system, chat for "
             "the text chat, terminal for the command line.")}};
}

std::optional<proto::peer::SessionType> sessionTypeToOpen(const QJsonObject& arguments,
                                                          const McpTool::Reply& reply)
{
    const std::optional<proto::peer::SessionType> type =
        sessionTypeFromArgument(arguments.value(QStringLiteral("session_type")));
    if (!type)
    {
        reply(false, QStringLiteral("The session_type must be one of desktop, file_transfer, "
                                    "system_info, chat, terminal."));
        return std::nullopt;
    }
    // This comes after the check for an unknown name, because *type may be read only once the
    // optional holds a value. A known type that the user has not allowed gets the text of
    // sessionTypeError() instead.
    if (const QString error = sessionTypeError(*type); !error.isEmpty())
    {
        reply(false, error);
        return std::nullopt;
    }
    return type;
}

QString clientWindowError(qint64 client_id, proto::peer::SessionType type)
{
    // Meant for use after a lookup of a window of this type has failed. An id that is still open
    // must then belong to a window of another kind; otherwise the agent is sent to list_clients.
    if (hasClient(client_id))
        return QStringLiteral("The client %1 is not a %2 client.")
            .arg(QString::number(client_id), sessionTypeName(type));
    return QStringLiteral("There is no client %1. Use list_clients to get the ids.").arg(client_id);
}

QString sessionTypeError(proto::peer::SessionType type)
{
    // The setting is a bit mask and each session type is a bit in it. With a mask of 63 & ~32 =
    // 31, a type whose value is 32 gives zero here and is refused.
    if (UserSettings().mcpSessionTypes() & static_cast<uint32_t>(type))
        return QString();
    return QStringLiteral(
               "The user does not allow MCP to work with %1 sessions. The types of "
               "sessions are chosen in the MCP settings of Fyrel Client.")
        .arg(sessionTypeName(type));
}

QString signInError()
{
    if (UserSettings().isMcpSignInEnabled())
        return QString();
    return QStringLiteral(
        "The user does not allow MCP to sign in with the saved credentials. It "
        "is changed in the MCP settings of Fyrel Client.");
}

std::optional<qint64> integerArgument(const QJsonValue& value)
{
    // Numbers in quotes are refused, not converted: "1" is a string and gives nothing. A missing
    // value and null end here too.
    if (!value.isDouble())
        return std::nullopt;
    // The JSON parser keeps a whole number that fits 64 bits as an integer: taken as it is, it
    // never goes through a double, which holds whole numbers exactly only up to 2^53.
    const QVariant exact = value.toVariant();
    if (exact.typeId() == QMetaType::LongLong)
        return exact.toLongLong();
    const double number = value.toDouble();
    // Converting a double outside the range is undefined, so the range is checked first; the
    // largest qint64 is not a double, 2^63 is and lies just outside.
    if (!std::isfinite(number) || number < -9223372036854775808.0 ||
        number >= 9223372036854775808.0)
    {
        return std::nullopt;
    }
    // The cast drops the fraction, and converting back shows whether there was one: 1.5 becomes 1,
    // and 1.0 differs from 1.5, so it is refused, while 3.0 comes back unchanged.
    const qint64 integer = static_cast<qint64>(number);
    if (static_cast<double>(integer) != number)
        return std::nullopt;
    return integer;
}

std::optional<qint64> integerArgument(const QJsonObject& arguments, const QString& name,
                                      const IntegerRule& rule, const QString& error,
                                      const McpTool::Reply& reply)
{
    const QJsonValue value = arguments.value(name);
    // The fallback stands in for a key that is absent. An explicit null is present, so it goes on
    // to the checks and is answered with the error. The fallback itself is not compared with the
    // range.
    if (value.isUndefined() && rule.fallback)
        return rule.fallback;
    const std::optional<qint64> integer = integerArgument(value);
    // The empty optional is tested first, since the range tests dereference it. Both bounds are
    // inclusive: with a maximum of 60, 60 passes and 61 is refused.
    if (!integer || *integer < rule.minimum || *integer > rule.maximum)
    {
        reply(false, error);
        return std::nullopt;
    }
    return integer;
}

std::optional<qint64> waitArgument(const QJsonObject& arguments, qint64 maximum,
                                   const McpTool::Reply& reply)
{
    return integerArgument(
        arguments, QStringLiteral("wait"), {.minimum = 0, .maximum = maximum, .fallback = 0},
        QStringLiteral("The wait must be an integer from 0 to %1.").arg(maximum), reply);
}

std::optional<qint64> windowClientId(const QJsonObject& arguments, proto::peer::SessionType type,
                                     const McpTool::Reply& reply)
{
    // The empty rule accepts the whole 64-bit range but has no fallback, so a missing client_id is
    // an error. Whether a window with that id exists is left to the caller.
    const std::optional<qint64> client_id =
        integerArgument(arguments, QStringLiteral("client_id"), {},
                        QStringLiteral("The client_id must be an integer."), reply);
    if (!client_id)
        return std::nullopt;
    // Checked after the id, so a call with a malformed id hears about the id first, even when the
    // session type is not allowed either.
    if (const QString error = sessionTypeError(type); !error.isEmpty())
    {
        reply(false, error);
        return std::nullopt;
    }
    return client_id;
}

bool hasClient(qint64 client_id)
{
    const QList<McpController::ClientInfo> clients = McpController::instance()->clients();
    for (const McpController::ClientInfo& client : clients)
    {
        if (client.client_id == client_id)
            return true;
    }
    return false;
}

bool isClientConnected(qint64 client_id)
{
    const QList<McpController::ClientInfo> clients = McpController::instance()->clients();
    for (const McpController::ClientInfo& client : clients)
    {
        if (client.client_id == client_id)
        {
            // Ids are taken as unique: the first match decides, and the rest of the list is not
            // looked at.
            return client.state == McpController::ClientState::CONNECTED ||
                   client.state == McpController::ClientState::DIALOG;
        }
    }
    return false;
}

RouterSession* routerSession(QString* error)
{
    if (RouterSession* session = RouterController::session())
        return session;

    // The stored settings are read just to explain the missing session. A stored router that is
    // enabled means the connection is down; one that is disabled means the user turned it off.
    RouterConfig router;
    switch (RouterStore(Database::instance()).find(&router))
    {
        case Database::FindResult::FOUND:
            *error = router.enabled ? QStringLiteral("The router is not connected.")
                                    : QStringLiteral("The router is turned off in Fyrel Client.");
            break;
        case Database::FindResult::NOT_FOUND:
            *error = QStringLiteral("No router is set in Fyrel Client.");
            break;
        case Database::FindResult::UNREADABLE:
        case Database::FindResult::FAILED:
            *error = QStringLiteral("Unable to read the database.");
            break;
    }
    return nullptr;
}

RouterSession* routerSession(const McpTool::Reply& reply)
{
    QString error;
    RouterSession* session = routerSession(&error);
    if (!session)
        reply(false, error);
    return session;
}

void replyAfterConnect(const QString& session_type_name, const QString& host, McpTool::Reply reply)
{
    // The ids are recorded now, before the deferred connect runs, and a window counts as new when
    // its id is not among them. With 1 and 2 recorded and 1, 2 and 3 open later, 3 is reported.
    // The caller must have asked for the connect already, because the queued call below relies on
    // being posted after it.
    McpController* controller = McpController::instance();
    QSet<qint64> known;
    for (const McpController::ClientInfo& client : controller->clients())
        known.insert(client.client_id);

    // Queued behind the controller's own deferred connect, so it runs once that has opened the
    // window or shown why not; inside the event loop of a dialog the connect opened, if any.
    QMetaObject::invokeMethod(
        controller,
        [controller, session_type_name, host, reply, known]()
        {
            // Asked before the search for a new window: while credentials are being entered no new
            // client may be listed yet, and the last reply would wrongly say that nothing opened.
            if (controller->asksCredentials())
            {
                reply(true, QStringLiteral("Fyrel Client asks the user to enter the credentials of "
                                           "\"%1\". Tell the user to enter them. The client "
                                           "appears in list_clients after that.")
                                .arg(host));
                return;
            }
            for (const McpController::ClientInfo& client : controller->clients())
            {
                if (known.contains(client.client_id))
                    continue;
                reply(true,
                      QStringLiteral("Fyrel Client opens the %1 session to \"%2\" on the screen "
                                     "of the user as the client %3. Its state is in list_clients.")
                          .arg(session_type_name, host, QString::number(client.client_id)));
                return;
            }
            reply(false, QStringLiteral("Fyrel Client did not open the %1 session to \"%2\". The "
                                        "user cancelled it or Fyrel Client shows the reason to "
                                        "the user.")
                             .arg(session_type_name, host));
        },
        Qt::QueuedConnection);
}

QString jsonText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

namespace
{

qsizetype g_answer_budget = 0;           // 0: kMaxAnswerBytes.
McpCallBudget* g_call_budget = nullptr;  // GUI thread, while a tool's call runs.

}  // namespace

// Gives the smaller of the process-wide budget and the current call's share. With the default of
// 16 MiB and a share of 4 MiB the result is 4 MiB. The call is marked as taken even when its share
// is not the smaller one.
qsizetype answerBudget()
{
    const qsizetype budget = g_answer_budget > 0 ? g_answer_budget : kMaxAnswerBytes;
    if (!g_call_budget)
        return budget;
    g_call_budget->taken = true;
    return std::min(budget, g_call_budget->bytes);
}

void setCurrentCallBudget(McpCallBudget* budget)
{
    // Keeps the bare pointer without owning it, so the caller must set null again before its
    // McpCallBudget goes out of scope; answerBudget() writes through it.
    g_call_budget = budget;
}

void setAnswerBudgetForTesting(qsizetype bytes)
{
    g_answer_budget = bytes;
}

bool JsonListText::append(const QJsonObject& item)
{
    const QByteArray text = QJsonDocument(item).toJson(QJsonDocument::Compact);
    return appendText(text, text.size());
}

// Charges one byte for the comma before every item but the first. With 10 bytes left and items of
// 4, the first costs 4, the second 5, and the third needs 5 of the remaining 1 and is refused. A
// refusal changes nothing, so a shorter item may still fit later. The charge can be less than the
// item's size when the caller has already taken part of it.
bool JsonListText::appendText(const QByteArray& item, qsizetype charge)
{
    const qsizetype cost = charge + (count_ > 0 ? 1 : 0);
    if (cost > *left_)
        return false;
    *left_ -= cost;
    if (count_ > 0)
        items_ += ',';
    items_ += item;
    ++count_;
    return true;
}

QByteArray JsonListText::text() const
{
    // The two brackets are added here and were not charged to what is left, so the caller has to
    // allow for them.
    QByteArray text;
    text.reserve(items_.size() + 2);
    text += '[';
    text += items_;
    text += ']';
    return text;
}

QByteArray jsonValueText(const QJsonValue& value)
{
    // The library writes only arrays and objects; the value is the array's one item.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Strips the brackets: ["a"] is 5 bytes, and the 3 bytes from index 1 are "a" with its quotes.
    return array.mid(1, array.size() - 2);
}

QString jsonObjectText(const QList<std::pair<const char*, QByteArray>>& members)
{
    // Two bytes for the braces and four per member for two quotes, a colon and a comma. The first
    // member has no comma, so the reserve is one byte too large for a list that is not empty.
    qsizetype size = 2;
    for (const auto& [key, value] : members) size += qstrlen(key) + value.size() + 4;
    QByteArray text;
    text.reserve(size);
    text += '{';
    for (qsizetype i = 0; i < members.size(); ++i)
    {
        // The order is strict by bytes, so a repeated key fails as well. Keys are copied without
        // escaping and must hold no quote, backslash or control character.
        DCHECK(i == 0 || qstrcmp(members[i - 1].first, members[i].first) < 0);
        if (i > 0)
            text += ',';
        text += '"';
        text += members[i].first;
        text += "\":";
        text += members[i].second;
    }
    text += '}';
    return QString::fromUtf8(text);
}

void answerInBackground(McpController::BackgroundWork work, McpTool::Reply reply)
{
    McpController::instance()->answerInBackground(std::move(work), std::move(reply));
}

std::chrono::steady_clock::time_point mcpNow()
{
    const auto& clock = testClock();
    return clock ? clock() : std::chrono::steady_clock::now();
}

void setMcpClockForTesting(std::function<std::chrono::steady_clock::time_point()> clock)
{
    testClock() = std::move(clock);
}

void pollEvery(std::chrono::milliseconds interval, std::function<bool()> tick)
{
    // The controller as parent bounds the timer's life: if it is destroyed first, the timer and
    // the tick it holds go with it.
    auto* timer = new QTimer(McpController::instance());
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, tick = std::move(tick)]()
                     {
                         // An inactive timer means the polling has already ended, so a tick that
                         // returned true is not called again while the deletion is pending.
                         if (!timer->isActive() || !tick())
                             return;
                         timer->stop();
                         // The running lambda belongs to this timer's connection. Deleting the
                         // timer directly would destroy the lambda and its captures while they are
                         // still executing.
                         timer->deleteLater();
                     });
    timer->start(interval);
}
