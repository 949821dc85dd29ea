#ifndef CLIENT_MCP_MCP_UTILS_H
#define CLIENT_MCP_MCP_UTILS_H

#include "client/config/local_group_config.h"
#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_tool.h"
#include "messages/peer.pb.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

class RouterSession;

// What the MCP tools share: reading and checking arguments, the user's MCP settings, client
// lookups, the router session and the answer after a session was asked for. The texts reach the
// AI agent unchanged, so they are not translated. Group paths are GroupPaths'.
//
// GUI thread only, except for the writers of an answer's JSON (JsonListText, jsonValueText,
// jsonObjectText), which also serve a tool's work off the GUI thread.

// The session type named exactly by a JSON string: "desktop", "file_transfer", "system_info",
// "chat" or "terminal".
std::optional<proto::peer::SessionType> sessionTypeFromArgument(const QJsonValue& value);
// The name of one of those five types; "unknown" for anything else.
QString sessionTypeName(proto::peer::SessionType type);
// The schema of a "session_type" argument.
QJsonObject sessionTypeSchema();
// The session type that a tool opening a session reads from "session_type", once the user allows
// it; else answers why not through |reply| and gives nothing.
std::optional<proto::peer::SessionType> sessionTypeToOpen(const QJsonObject& arguments,
                                                          const McpTool::Reply& reply);
// Why a window tool found no window of |type| for |client_id|: another kind, or none.
QString clientWindowError(qint64 client_id, proto::peer::SessionType type);
// Empty when the user lets MCP work with |type|, else what to tell the agent.
QString sessionTypeError(proto::peer::SessionType type);
// Empty when the user lets MCP sign in with saved credentials, else what to tell the agent.
QString signInError();
// A JSON number that is exactly a signed 64-bit integer.
std::optional<qint64> integerArgument(const QJsonValue& value);
// What an integer argument may be: a number within [minimum, maximum] and, when the call may
// leave it out, the value it then has.
struct IntegerRule
{
    qint64 minimum = std::numeric_limits<qint64>::min();
    qint64 maximum = std::numeric_limits<qint64>::max();
    std::optional<qint64> fallback{};
};
// The integer argument |name| as |rule| allows it; anything else (no integer, out of range, or
// left out without a fallback) answers |error| through |reply| and gives nothing.
std::optional<qint64> integerArgument(const QJsonObject& arguments, const QString& name,
                                      const IntegerRule& rule, const QString& error,
                                      const McpTool::Reply& reply);
// The seconds of the "wait" argument, from 0 to |maximum| and 0 when left out; else answers so
// through |reply| and gives nothing.
std::optional<qint64> waitArgument(const QJsonObject& arguments, qint64 maximum,
                                   const McpTool::Reply& reply);
// The "client_id" of a tool that works with client windows of |type|, once the user lets MCP
// work with that type; else answers why not through |reply| and gives nothing.
std::optional<qint64> windowClientId(const QJsonObject& arguments, proto::peer::SessionType type,
                                     const McpTool::Reply& reply);
// Whether a client window with that id is open, and whether it is connected (a dialog over a
// running session counts as connected).
bool hasClient(qint64 client_id);
bool isClientConnected(qint64 client_id);
// The signed-in router session, or null with |error| saying why there is none.
RouterSession* routerSession(QString* error);
// The same, answering why there is none through |reply|.
RouterSession* routerSession(const McpTool::Reply& reply);
// Answers |reply| one event-loop pass after a tool asked the controller to open a session:
// which window opened, that the user is asked to sign in, or that nothing opened.
void replyAfterConnect(const QString& session_type_name, const QString& host, McpTool::Reply reply);

// |object| as one compact line of JSON; the library keeps every object's members in key order.
QString jsonText(const QJsonObject& object);

// What one answer's text may take, in bytes of UTF-8: a list that would pass it stops there, and
// the answer says what was left out. An agent cannot use more, and a peer's or the address
// book's size must not decide what the client builds. Tests set a smaller one (0: the default).
inline constexpr qsizetype kMaxAnswerBytes = 16 * 1024 * 1024;
qsizetype answerBudget();
void setAnswerBudgetForTesting(qsizetype bytes);
// What the call being made may take at most: the share of its connection's mark that the
// service holds for its answer. The controller sets it around a tool's call (null after);
// answerBudget() gives no more than |bytes| and notes in |taken| that it was asked.
struct McpCallBudget
{
    qsizetype bytes = 0;
    bool taken = false;
};
void setCurrentCallBudget(McpCallBudget* budget);

// The items of one list of an answer, written as compact JSON one at a time while they fit in
// what is left of the answer's budget, so that a long list is never held as JSON objects. The
// text is what the library writes for the same array.
//
// Not thread-safe; any one thread.
class JsonListText
{
public:
    // |left|: the bytes the answer has left, shared by its lists; not owned.
    explicit JsonListText(qsizetype* left) : left_(left) {}

    // Adds |item| when it fits, taking its bytes from what is left; false, adding nothing,
    // otherwise.
    bool append(const QJsonObject& item);
    // The same for an item written already, of which |charge| bytes are not yet taken.
    bool appendText(const QByteArray& item, qsizetype charge);

    qsizetype count() const { return count_; }
    // The array.
    QByteArray text() const;

private:
    qsizetype* const left_;
    QByteArray items_;
    qsizetype count_ = 0;
};

// |value| as compact JSON: a string with its quotes and escapes, a number, an array.
QByteArray jsonValueText(const QJsonValue& value);
// One object of |members|: each key and its value as compact JSON, given in the order of the
// keys, as the library would write them.
QString jsonObjectText(const QList<std::pair<const char*, QByteArray>>& members);
// Runs |work| away from the GUI thread and answers |reply| with what it gives (see
// McpController::answerInBackground).
void answerInBackground(McpController::BackgroundWork work, McpTool::Reply reply);
// The steady clock the waiting tools measure their deadlines and quiet times on; tests put a
// clock of their own in its place (an empty function restores the real one).
std::chrono::steady_clock::time_point mcpNow();
void setMcpClockForTesting(std::function<std::chrono::steady_clock::time_point()> clock);
// Calls |tick| from a repeating timer of the controller every |interval|, first one interval from
// now, until it returns true; then the timer stops and goes with the next turn of the loop,
// taking |tick| and what it holds along. The controller's end ends the polling unanswered.
void pollEvery(std::chrono::milliseconds interval, std::function<bool()> tick);

#endif  // CLIENT_MCP_MCP_UTILS_H
