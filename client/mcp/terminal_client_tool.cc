#include "client/mcp/terminal_client_tool.h"

#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_utils.h"

#include <QBuffer>
#include <QJsonArray>
#include <QRegularExpression>

#include <chrono>
#include <limits>

namespace
{

constexpr std::chrono::milliseconds kWaitInterval{100};
constexpr qint64 kMaxWait = 60;
constexpr int kMaxPicture = 1280;
// The host counts as silent once more than this has passed since its last output.
constexpr std::chrono::nanoseconds kQuietTime{999'999'999};

struct NamedKey
{
    const char* name;
    Qt::Key key;
};

constexpr NamedKey kKeys[] = {
    {"escape", Qt::Key_Escape}, {"tab", Qt::Key_Tab},           {"backspace", Qt::Key_Backspace},
    {"enter", Qt::Key_Return},  {"insert", Qt::Key_Insert},     {"delete", Qt::Key_Delete},
    {"home", Qt::Key_Home},     {"end", Qt::Key_End},           {"left", Qt::Key_Left},
    {"up", Qt::Key_Up},         {"right", Qt::Key_Right},       {"down", Qt::Key_Down},
    {"pageup", Qt::Key_PageUp}, {"pagedown", Qt::Key_PageDown}, {"space", Qt::Key_Space},
};

McpController::TerminalWindow* findWindow(qint64 client_id)
{
    return McpController::instance()->terminalWindow(client_id);
}

// Whether the cursor's line matches, counting only output that came after the tool's last
// input: the prompt still on screen from before a command does not count.
bool untilMatched(const McpController::TerminalWindow* window, const QRegularExpression& until)
{
    if (window->mcpLastOutputTime() <= window->mcpLastInputTime())
        return false;
    const QStringList rows = window->mcpLines(0);
    const int row = window->mcpCursorPosition().y();
    if (row < 0 || row >= rows.size())
        return false;
    return until.match(rows.at(row)).hasMatch();
}

QString screenText(const McpController::TerminalWindow* window, int history,
                   const std::optional<QRegularExpression>& until)
{
    QStringList lines = window->mcpLines(history);
    const QSize grid = window->mcpGridSize();
    const QPoint cursor = window->mcpCursorPosition();
    const qint64 cursor_line = lines.size() - grid.height() + cursor.y();
    while (lines.size() > cursor_line + 1 && lines.last().isEmpty()) lines.removeLast();

    QJsonObject screen{{QStringLiteral("columns"), grid.width()},
                       {QStringLiteral("rows"), grid.height()},
                       {QStringLiteral("login_prompt"), window->mcpHasLoginPrompt()},
                       {QStringLiteral("cursor_line"), cursor_line},
                       {QStringLiteral("cursor_column"), cursor.x()},
                       {QStringLiteral("lines"), QJsonArray::fromStringList(lines)}};
    if (until)
        screen.insert(QStringLiteral("matched"), untilMatched(window, *until));
    return jsonText(screen);
}

QJsonObject property(const char* type, const QString& description)
{
    return QJsonObject{{QStringLiteral("type"), QString::fromLatin1(type)},
                       {QStringLiteral("description"), description}};
}

void doRead(qint64 client_id, const QJsonObject& arguments, McpTool::Reply reply)
{
    const std::optional<qint64> history =
        integerArgument(arguments, QStringLiteral("history"), {.minimum = 0, .fallback = 0},
                        QStringLiteral("The history must be a non-negative integer."), reply);
    if (!history)
        return;
    const std::optional<qint64> wait = waitArgument(arguments, kMaxWait, reply);
    if (!wait)
        return;
    std::optional<QRegularExpression> until;
    if (arguments.contains(QStringLiteral("until")))
    {
        const QString pattern = arguments.value(QStringLiteral("until")).toString();
        if (pattern.isEmpty())
        {
            reply(false, QStringLiteral("The until must be a non-empty regular expression."));
            return;
        }
        until = QRegularExpression(pattern);
        if (!until->isValid())
        {
            reply(false, QStringLiteral("The until is not a valid regular expression. %1")
                             .arg(until->errorString()));
            return;
        }
    }
    const int lines = static_cast<int>(std::min<qint64>(*history, std::numeric_limits<int>::max()));

    if (*wait == 0)
    {
        reply(true, screenText(findWindow(client_id), lines, until));
        return;
    }
    const auto start = mcpNow();
    const auto deadline = start + std::chrono::seconds(*wait);
    pollEvery(
        kWaitInterval,
        [client_id, lines, until, start, deadline, reply]()
        {
            const McpController::TerminalWindow* window = findWindow(client_id);
            if (!window)
            {
                reply(false,
                      QStringLiteral("The client %1 was closed while read waited.").arg(client_id));
                return true;
            }
            const auto now = mcpNow();
            if (now < deadline)
            {
                const bool done =
                    until ? untilMatched(window, *until)
                          : now - std::max(window->mcpLastOutputTime(), start) > kQuietTime;
                if (!done)
                    return false;
            }
            reply(true, screenText(window, lines, until));
            return true;
        });
}

}  // namespace

QString TerminalClientTool::name() const
{
    return QStringLiteral("terminal_client");
}

QJsonObject TerminalClientTool::definition() const
{
    QJsonObject action = property(
        "string",
        QStringLiteral("sign_in signs in to the host with the saved credentials that are chosen "
                       "for it in Fyrel Client, the credentials are not shown to you. read returns "
                       "the text of the terminal. screenshot returns the picture of the terminal "
                       "that the user sees in the window, with the colors that full-screen "
                       "programs like Far or mc use to show the selection. type enters text, key "
                       "presses a key."));
    action.insert(
        QStringLiteral("enum"),
        QJsonArray{QStringLiteral("sign_in"), QStringLiteral("read"), QStringLiteral("screenshot"),
                   QStringLiteral("type"), QStringLiteral("key")});
    QJsonObject history =
        property("integer",
                 QStringLiteral(
                     "Number of the lines above the screen that read returns too. 0 by default."));
    history.insert(QStringLiteral("minimum"), 0);
    QJsonObject wait = property(
        "integer",
        QStringLiteral("Seconds that read waits for the output of the host. Without until read "
                       "returns once the host sends nothing for a second or the time is over. 0 "
                       "by default."));
    wait.insert(QStringLiteral("minimum"), 0);
    wait.insert(QStringLiteral("maximum"), kMaxWait);

    return makeDefinition(
        name(),
        QStringLiteral("Works with a client window of Fyrel Client that is connected to the "
                       "terminal of a host. The window must be opened before, for example by "
                       "connect_local_host or connect_router_host with the terminal session_type, "
                       "and its client_id comes from list_clients. The window asks for the user "
                       "name and password of the host first, and type and key work only after "
                       "sign_in or after the user signed in. read returns the lines of the "
                       "terminal with the position of the cursor, login_prompt is true while the "
                       "window asks for credentials. sign_in, type and key return no text, so read "
                       "or take a screenshot to see the result. The user sees every action in the "
                       "window."),
        QJsonObject{
            {QStringLiteral("client_id"),
             property("integer",
                      QStringLiteral("Id of a terminal client window from list_clients."))},
            {QStringLiteral("action"), action},
            {QStringLiteral("history"), history},
            {QStringLiteral("wait"), wait},
            {QStringLiteral("until"),
             property("string",
                      QStringLiteral(
                          "Regular expression that read waits for on the line of the cursor, "
                          "usually the prompt of the shell that is seen in an earlier read, for "
                          "example ^PS .*>$ or \\$$. The trailing spaces of a line are not part of "
                          "it. With until read does not return at a second of silence, and matched "
                          "in the result says whether the line matched after the output for the "
                          "last type or key, so a command that still runs gives false."))},
            {QStringLiteral("text"),
             property("string", QStringLiteral("Text of type. A new line is sent as Enter, so end "
                                               "a command with a new line to run it."))},
            {QStringLiteral("keys"),
             property("string",
                      QStringLiteral(
                          "Key of key with its modifiers joined by +, for example enter, ctrl+c, "
                          "ctrl+d, shift+tab, alt+x, escape, up or f10. The modifiers are ctrl, "
                          "shift and alt. The keys are a character, f1 to f24, escape, tab, "
                          "backspace, enter, insert, delete, home, end, left, up, right, down, "
                          "pageup, pagedown and space."))}},
        {QStringLiteral("client_id"), QStringLiteral("action")});
}

// static
std::optional<QKeyCombination> TerminalClientTool::keysArgument(const QJsonValue& value)
{
    const QStringList parts = value.toString().toLower().split(QLatin1Char('+'));
    Qt::KeyboardModifiers modifiers;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
    {
        const QString part = parts.at(i).trimmed();
        if (part == QLatin1String("ctrl"))
            modifiers |= Qt::ControlModifier;
        else if (part == QLatin1String("shift"))
            modifiers |= Qt::ShiftModifier;
        else if (part == QLatin1String("alt"))
            modifiers |= Qt::AltModifier;
        else
            return std::nullopt;
    }
    const QString last = parts.last().trimmed();
    if (last.size() == 1)
        return QKeyCombination(modifiers, static_cast<Qt::Key>(last.at(0).unicode()));
    if (last.startsWith(QLatin1Char('f')))
    {
        bool ok = false;
        const int number = last.mid(1).toInt(&ok, 10);
        if (ok && number >= 1 && number <= 24)
            return QKeyCombination(modifiers, static_cast<Qt::Key>(Qt::Key_F1 + number - 1));
    }
    for (const NamedKey& key : kKeys)
    {
        if (last == QLatin1String(key.name))
            return QKeyCombination(modifiers, key.key);
    }
    return std::nullopt;
}

void TerminalClientTool::call(const QJsonObject& arguments, Reply reply)
{
    const std::optional<qint64> client_id =
        windowClientId(arguments, proto::peer::SESSION_TYPE_TERMINAL, reply);
    if (!client_id)
        return;
    const QString action = arguments.value(QStringLiteral("action")).toString();
    if (action != QLatin1String("sign_in") && action != QLatin1String("read") &&
        action != QLatin1String("screenshot") && action != QLatin1String("type") &&
        action != QLatin1String("key"))
    {
        reply(false,
              QStringLiteral("The action must be one of sign_in, read, screenshot, type, key."));
        return;
    }
    McpController::TerminalWindow* window = findWindow(*client_id);
    if (!window)
    {
        reply(false, clientWindowError(*client_id, proto::peer::SESSION_TYPE_TERMINAL));
        return;
    }

    if (action == QLatin1String("sign_in"))
    {
        const QString error = signInError();
        if (!error.isEmpty())
        {
            reply(false, error);
            return;
        }
        switch (window->mcpSignIn())
        {
            case McpController::SignInResult::STARTED:
                reply(true, QStringLiteral("The client %1 signs in to the host with the saved "
                                           "credentials. Read the terminal to see the result.")
                                .arg(*client_id));
                return;
            case McpController::SignInResult::NOT_REQUESTED:
                reply(false, QStringLiteral("The client %1 does not ask for credentials now.")
                                 .arg(*client_id));
                return;
            case McpController::SignInResult::NOT_SELECTED:
                reply(false, QStringLiteral("No saved credentials are chosen for the host of the "
                                            "client %1, the user signs in.")
                                 .arg(*client_id));
                return;
        }
        return;
    }
    if (action == QLatin1String("read"))
    {
        doRead(*client_id, arguments, reply);
        return;
    }
    if (action == QLatin1String("screenshot"))
    {
        QImage image = window->mcpScreenshot();
        if (image.isNull())
        {
            reply(false,
                  QStringLiteral("Unable to take the picture of the client %1.").arg(*client_id));
            return;
        }
        if (image.width() > kMaxPicture || image.height() > kMaxPicture)
            image = image.scaled(kMaxPicture, kMaxPicture, Qt::KeepAspectRatio,
                                 Qt::SmoothTransformation);
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        {
            reply(false, QStringLiteral("Unable to encode the picture."));
            return;
        }
        reply(true,
              QStringLiteral("The picture of the terminal of the client %1 is %2x%3 pixels.")
                  .arg(*client_id)
                  .arg(image.width())
                  .arg(image.height()),
              png);
        return;
    }

    // type and key
    if (window->mcpHasLoginPrompt())
    {
        reply(false, QStringLiteral("The client %1 asks for credentials. Use sign_in, or the user "
                                    "signs in.")
                         .arg(*client_id));
        return;
    }
    if (action == QLatin1String("type"))
    {
        const QString text = arguments.value(QStringLiteral("text")).toString();
        if (text.isEmpty())
        {
            reply(false, QStringLiteral("The text of type must be a non-empty string."));
            return;
        }
        window->mcpSendText(text);
    }
    else
    {
        const std::optional<QKeyCombination> keys =
            keysArgument(arguments.value(QStringLiteral("keys")));
        if (!keys)
        {
            reply(false, QStringLiteral("The keys must be one key with its modifiers, for example "
                                        "ctrl+c. The description of keys lists the names."));
            return;
        }
        window->mcpSendKey(static_cast<int>(keys->toCombined() & 0x01FFFFFF),
                           keys->keyboardModifiers() & Qt::KeyboardModifierMask);
    }
    reply(true, QStringLiteral("The client %1 got %2. Read the terminal to see the result.")
                    .arg(*client_id)
                    .arg(action));
}
