#include "client/mcp/system_info_client_tool.h"

#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_utils.h"

#include <QJsonArray>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

namespace
{

using Window = McpController::SystemInfoWindow;
using Move = Window::EventLogMove;

constexpr std::chrono::milliseconds kWaitInterval{100};
const QString kEventLogsPage = QStringLiteral("event_logs");
constexpr qint64 kDefaultLimit = 100;
constexpr qint64 kMaxLimit = 1000;
constexpr qint64 kMaxRefreshWait = 60;
constexpr std::chrono::seconds kReadWait{30};
// Kept from the answer's budget for the members around the tables and the notes of a cut.
constexpr qsizetype kClosingBytes = 4096;
// A cell holds at most as much as the window keeps of one text of the host; longer ones are made
// by a page out of many texts.
constexpr qsizetype kMaxCellBytes = SysInfoRequester::kMaxTextBytes;
// Reports this small are written inside the tick that reads them: some thousand rows of short
// cells take a few milliseconds.
constexpr qsizetype kInlineRows = 2000;
constexpr qsizetype kInlineUnits = 256 * 1024;

struct EventLogName
{
    const char* name;
    proto::system_info::EventLogs_Event_Type type;
};

constexpr EventLogName kEventLogs[] = {
    {"application", proto::system_info::EventLogs_Event_Type_TYPE_APPLICATION},
    {"security", proto::system_info::EventLogs_Event_Type_TYPE_SECURITY},
    {"system", proto::system_info::EventLogs_Event_Type_TYPE_SYSTEM},
};

struct MoveName
{
    const char* name;
    Move move;
};

// The event-log page's buttons: the newest end of the log is the page's first.
constexpr MoveName kMoves[] = {
    {"newest", Move::FIRST},
    {"newer", Move::PREVIOUS},
    {"older", Move::NEXT},
    {"oldest", Move::LAST},
};

struct ReadOptions
{
    QString page;
    QString filter;
    qint64 offset = 0;
    qint64 limit = kDefaultLimit;
    // The answer's budget, taken when the call is made: what the agent's connection holds for
    // this answer is known only then.
    qsizetype budget = kMaxAnswerBytes;
};

Window* findWindow(qint64 client_id)
{
    return McpController::instance()->systemInfoWindow(client_id);
}

std::optional<SysInfoPage> findPage(const Window* window, const QString& key)
{
    for (const SysInfoPage& page : window->mcpPages())
    {
        if (page.key == key)
            return page;
    }
    return std::nullopt;
}

QString pagesText(const Window* window)
{
    QJsonArray pages;
    for (const SysInfoPage& page : window->mcpPages())
    {
        pages.append(QJsonObject{{QStringLiteral("page"), page.key},
                                 {QStringLiteral("name"), page.name},
                                 {QStringLiteral("group"), page.group},
                                 {QStringLiteral("has_data"), page.has_data},
                                 {QStringLiteral("refreshing"), page.refreshing}});
    }
    return jsonText(QJsonObject{{QStringLiteral("pages"), pages}});
}

bool rowMatches(const SysInfoReport::Row& row, const QString& filter)
{
    if (filter.isEmpty())
        return true;
    for (const QString& cell : row.values)
    {
        if (cell.contains(filter, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// What a read answers besides the tables, taken from the window when the report is built.
struct ReadHead
{
    QString name;
    bool refreshing = false;
    bool event_logs = false;
    QString log;
    bool newer = false;
    bool older = false;
    // The page's rows changed while they were read: the tables stop at the change.
    bool changed = false;
};

// |text| as a JSON string of at most kMaxCellBytes of UTF-8 between its quotes before escaping:
// a longer one keeps its first whole characters and ends with the cut mark. Counts a cut into
// |cuts|.
QByteArray cellText(const QString& text, qint64* cuts)
{
    // A UTF-16 unit is at most three bytes of UTF-8.
    if (text.size() * 3 <= kMaxCellBytes)
        return jsonValueText(text);
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= kMaxCellBytes)
        return jsonValueText(text);
    static const QByteArray mark(SysInfoRequester::kCutMark);
    qsizetype end = kMaxCellBytes - mark.size();
    // Back to the first byte of a character.
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    utf8.truncate(end);
    utf8 += mark;
    ++*cuts;
    return jsonValueText(QString::fromUtf8(utf8));
}

// The read answer of |report|, as much of it as |budget| holds. The tables' rows go in while they
// fit; the first row that does not stops the answer there, and every row and table after it is
// left out and counted, so that the agent learns what to read next. The page's own notices of
// what it leaves out of the host's reply go first, so that a cut page never reads as whole.
// Runs on any one thread.
McpTool::Answer buildReadAnswer(const SysInfoReport& report, const ReadOptions& options,
                                const ReadHead& head, qsizetype budget,
                                const std::atomic<bool>& cancelled)
{
    qsizetype left = budget - kClosingBytes;
    JsonListText warnings(&left);
    for (const QString& notice : report.notices())
    {
        const QByteArray text = jsonValueText(notice);
        warnings.appendText(text, text.size());
    }

    JsonListText tables(&left);
    bool stopped = false;
    qint64 rows_left_out = 0;
    qint64 tables_left_out = 0;
    qint64 cells_cut = 0;
    for (const SysInfoReport::Table& table : report.tables())
    {
        if (cancelled)
            return {};
        bool nested = false;
        for (const SysInfoReport::Row& row : table.rows) nested = nested || row.level > 0;

        qint64 table_cells_cut = 0;
        QByteArray columns = "[";
        if (nested)
            columns += "\"level\"";
        for (const QString& column : table.columns)
        {
            if (columns.size() > 1)
                columns += ',';
            columns += cellText(column, &table_cells_cut);
        }
        columns += ']';
        const QByteArray title =
            table.title.isEmpty() ? QByteArray() : cellText(table.title, &table_cells_cut);
        // {"cells_cut":…,"columns":…,"rows":[…],"rows_left_out":…,"title":…,"total_rows":…}
        // around the rows, the numbers at their longest.
        const qsizetype frame = 160 + columns.size() + title.size();
        const qsizetype charge = frame + (tables.count() > 0 ? 1 : 0);
        const bool table_left_out = stopped || charge > left;
        if (table_left_out)
        {
            stopped = true;
            ++tables_left_out;
        }
        else
        {
            left -= charge;
        }

        JsonListText rows(&left);
        qint64 count = 0;
        qint64 table_rows_left_out = 0;
        for (qsizetype i = 0; i < table.rows.size(); ++i)
        {
            if ((i & 1023) == 0 && cancelled)
                return {};
            const SysInfoReport::Row& row = table.rows[i];
            if (!rowMatches(row, options.filter))
                continue;
            if (count >= options.offset && rows.count() + table_rows_left_out < options.limit)
            {
                bool taken = false;
                if (!stopped)
                {
                    qint64 row_cells_cut = 0;
                    QByteArray text = "[";
                    if (nested)
                        text += QByteArray::number(row.level);
                    for (const QString& cell : row.values)
                    {
                        if (text.size() > 1)
                            text += ',';
                        text += cellText(cell, &row_cells_cut);
                    }
                    text += ']';
                    taken = rows.appendText(text, text.size());
                    if (taken)
                        table_cells_cut += row_cells_cut;
                    else
                        stopped = true;
                }
                if (!taken)
                    ++table_rows_left_out;
            }
            ++count;
        }
        rows_left_out += table_rows_left_out;
        if (table_left_out)
            continue;
        cells_cut += table_cells_cut;

        QList<std::pair<const char*, QByteArray>> members;
        if (table_cells_cut > 0)
            members.append({"cells_cut", QByteArray::number(table_cells_cut)});
        members.append({"columns", columns});
        members.append({"rows", rows.text()});
        if (table_rows_left_out > 0)
            members.append({"rows_left_out", QByteArray::number(table_rows_left_out)});
        if (!title.isEmpty())
            members.append({"title", title});
        members.append({"total_rows", QByteArray::number(count)});
        // The frame's bytes were kept above; the rows took their own.
        left += charge;
        tables.appendText(jsonObjectText(members).toUtf8(), frame);
    }

    // The notes of what the answer leaves out, from the bytes kept for them.
    left += kClosingBytes;
    if (stopped)
    {
        QString text = QStringLiteral(
                           "The answer stops at its limit of %1 bytes: %2 more rows are "
                           "left out")
                           .arg(budget)
                           .arg(rows_left_out);
        if (tables_left_out > 0)
            text += QStringLiteral(", and %1 of the page's tables after them").arg(tables_left_out);
        text += QLatin1Char('.');
        text += QStringLiteral(" Read them with a larger offset, a smaller limit or a filter.");
        const QByteArray note = jsonValueText(text);
        warnings.appendText(note, note.size());
    }
    if (head.changed)
    {
        const QByteArray note = jsonValueText(
            QStringLiteral("The page changed while it was read: the tables hold the rows read "
                           "before the change. Read the page again for the rest."));
        warnings.appendText(note, note.size());
    }
    if (cells_cut > 0)
    {
        const QByteArray note = jsonValueText(
            QStringLiteral("%1 cells longer than %2 bytes are cut to their start, which ends "
                           "with \u2026.")
                .arg(cells_cut)
                .arg(kMaxCellBytes));
        warnings.appendText(note, note.size());
    }

    QList<std::pair<const char*, QByteArray>> members;
    if (head.event_logs)
        members.append({"log", jsonValueText(head.log)});
    members.append({"name", jsonValueText(head.name)});
    if (head.event_logs)
    {
        members.append({"newer", jsonValueText(head.newer)});
        members.append({"older", jsonValueText(head.older)});
    }
    members.append({"page", jsonValueText(options.page)});
    members.append({"refreshing", jsonValueText(head.refreshing)});
    members.append({"tables", tables.text()});
    if (warnings.count() > 0)
        members.append({"warnings", warnings.text()});
    return {true, jsonObjectText(members)};
}

// Whether |report| is small enough to be written at once, inside the tick that built it.
bool isSmall(const SysInfoReport& report)
{
    qsizetype rows = 0;
    qsizetype units = 0;
    for (const SysInfoReport::Table& table : report.tables())
    {
        rows += table.rows.size();
        if (rows > kInlineRows)
            return false;
        for (const SysInfoReport::Row& row : table.rows)
        {
            for (const QString& cell : row.values) units += cell.size();
        }
        if (units > kInlineUnits)
            return false;
    }
    return true;
}

QString closedText(qint64 client_id)
{
    return QStringLiteral("The client %1 was closed.").arg(client_id);
}

// Writes the answer from the page's report: at once for a small page, else away from the GUI
// thread, which a long page's filter and JSON would hold for seconds. The report's texts are
// shared with the page, not copied.
void answerFromReport(Window* window, const ReadOptions& options,
                      std::shared_ptr<const SysInfoReport> report, bool whole, McpTool::Reply reply)
{
    ReadHead head;
    head.changed = !whole;
    if (const std::optional<SysInfoPage> page = findPage(window, options.page))
    {
        head.name = page->name;
        head.refreshing = page->refreshing;
    }
    if (options.page == kEventLogsPage)
    {
        head.event_logs = true;
        head.log = QStringLiteral("unknown");
        for (const EventLogName& entry : kEventLogs)
        {
            if (entry.type == window->mcpCurrentEventLog())
                head.log = QString::fromLatin1(entry.name);
        }
        head.newer = window->mcpCanMoveEventLog(Move::PREVIOUS);
        head.older = window->mcpCanMoveEventLog(Move::NEXT);
    }

    const qsizetype budget = options.budget;
    if (isSmall(*report))
    {
        const std::atomic<bool> running{false};
        const McpTool::Answer answer = buildReadAnswer(*report, options, head, budget, running);
        reply(answer.ok, answer.text);
        return;
    }
    answerInBackground([report, options, head, budget](const std::atomic<bool>& cancelled)
                       { return buildReadAnswer(*report, options, head, budget, cancelled); },
                       std::move(reply));
}

// The page's report is read from its widgets on the GUI thread, a long list over several passes
// of the event loop; then the answer is written from it.
void answerRead(qint64 client_id, Window* window, const ReadOptions& options, McpTool::Reply reply)
{
    const QPointer<McpController> controller = McpController::instance();
    window->mcpBuildReportInSlices(
        [controller, client_id, options, reply](std::shared_ptr<SysInfoReport> report, bool whole)
        {
            // Without the controller the service is off and nobody waits for the answer.
            if (!controller)
                return;
            Window* current = report ? findWindow(client_id) : nullptr;
            if (!current)
            {
                reply(false, closedText(client_id));
                return;
            }
            answerFromReport(current, options, std::move(report), whole, reply);
        });
}

void doRefresh(qint64 client_id, Window* window, const QJsonObject& arguments, McpTool::Reply reply)
{
    const std::optional<qint64> wait = waitArgument(arguments, kMaxRefreshWait, reply);
    if (!wait)
        return;
    window->mcpRefresh();
    if (*wait == 0)
    {
        reply(true, pagesText(window));
        return;
    }
    const auto deadline = mcpNow() + std::chrono::seconds(*wait);
    pollEvery(kWaitInterval,
              [client_id, deadline, reply]()
              {
                  const Window* current = findWindow(client_id);
                  if (!current)
                  {
                      reply(false, closedText(client_id));
                      return true;
                  }
                  bool refreshing = false;
                  for (const SysInfoPage& page : current->mcpPages())
                      refreshing = refreshing || page.refreshing;
                  if (refreshing && mcpNow() < deadline)
                      return false;
                  reply(true, pagesText(current));
                  return true;
              });
}

void doRead(qint64 client_id, Window* window, const QJsonObject& arguments, McpTool::Reply reply)
{
    ReadOptions options;
    options.page = arguments.value(QStringLiteral("page")).toString();
    if (!findPage(window, options.page))
    {
        reply(false, QStringLiteral("The page must be a key from pages."));
        return;
    }
    const QJsonValue filter = arguments.value(QStringLiteral("filter"));
    if (!filter.isUndefined() && !filter.isString())
    {
        reply(false, QStringLiteral("The filter must be a string."));
        return;
    }
    options.filter = filter.toString();
    const std::optional<qint64> offset = integerArgument(
        arguments, QStringLiteral("offset"), {.minimum = 0, .fallback = options.offset},
        QStringLiteral("The offset must be an integer from 0."), reply);
    if (!offset)
        return;
    options.offset = *offset;
    const std::optional<qint64> limit = integerArgument(
        arguments, QStringLiteral("limit"),
        {.minimum = 1, .maximum = kMaxLimit, .fallback = options.limit},
        QStringLiteral("The limit must be an integer from 1 to %1.").arg(kMaxLimit), reply);
    if (!limit)
        return;
    options.limit = *limit;

    const bool has_log = arguments.contains(QStringLiteral("log"));
    const bool has_move = arguments.contains(QStringLiteral("move"));
    std::optional<proto::system_info::EventLogs_Event_Type> log;
    std::optional<Move> move;
    if (has_log || has_move)
    {
        if (options.page != kEventLogsPage)
        {
            reply(false,
                  QStringLiteral("The log and the move work only with the page event_logs."));
            return;
        }
        if (has_log && has_move)
        {
            reply(false, QStringLiteral("Pass the log or the move, the page of a new log is loaded "
                                        "before it can be moved."));
            return;
        }
        if (has_log)
        {
            const QString name = arguments.value(QStringLiteral("log")).toString();
            for (const EventLogName& entry : kEventLogs)
            {
                if (name == QLatin1String(entry.name))
                    log = entry.type;
            }
            if (!log)
            {
                reply(false,
                      QStringLiteral("The log must be one of application, security, system."));
                return;
            }
        }
        else
        {
            const QString name = arguments.value(QStringLiteral("move")).toString();
            for (const MoveName& entry : kMoves)
            {
                if (name == QLatin1String(entry.name))
                    move = entry.move;
            }
            if (!move)
            {
                reply(false,
                      QStringLiteral("The move must be one of newest, newer, older, oldest."));
                return;
            }
        }
    }

    window->mcpShowPage(options.page);
    if (log && !window->mcpSelectEventLog(*log))
    {
        reply(false, QStringLiteral("The window can not choose the log while the page is loading. "
                                    "Read the page again later."));
        return;
    }
    if (move && !window->mcpMoveEventLog(*move))
    {
        reply(false,
              QStringLiteral("The page of the log can not move to %1. It is loading or it is "
                             "already at the end of the log.")
                  .arg(arguments.value(QStringLiteral("move")).toString()));
        return;
    }

    options.budget = answerBudget();
    const auto deadline = mcpNow() + kReadWait;
    pollEvery(kWaitInterval,
              [client_id, options, deadline, reply]()
              {
                  Window* current = findWindow(client_id);
                  if (!current)
                  {
                      reply(false, closedText(client_id));
                      return true;
                  }
                  const std::optional<SysInfoPage> page = findPage(current, options.page);
                  if (page && page->refreshing && mcpNow() < deadline)
                      return false;
                  answerRead(client_id, current, options, reply);
                  return true;
              });
}

QJsonObject property(const char* type, const QString& description)
{
    return QJsonObject{{QStringLiteral("type"), QString::fromLatin1(type)},
                       {QStringLiteral("description"), description}};
}

}  // namespace

QString SystemInfoClientTool::name() const
{
    return QStringLiteral("system_info_client");
}

QJsonObject SystemInfoClientTool::definition() const
{
    QJsonObject action = property(
        "string",
        QStringLiteral("pages lists the pages of the window. read shows the page in the window as "
                       "the user does by choosing it, waits while the page is refreshing and "
                       "returns its tables. refresh asks the host for every page again, as the "
                       "button Refresh does, and returns the pages."));
    action.insert(
        QStringLiteral("enum"),
        QJsonArray{QStringLiteral("pages"), QStringLiteral("read"), QStringLiteral("refresh")});
    QJsonObject offset =
        property("integer",
                 QStringLiteral("Number of the rows of each table that read skips. 0 by default."));
    offset.insert(QStringLiteral("minimum"), 0);
    QJsonObject limit = property(
        "integer",
        QStringLiteral("Number of the rows of each table that read returns. %1 by default.")
            .arg(kDefaultLimit));
    limit.insert(QStringLiteral("minimum"), 1);
    limit.insert(QStringLiteral("maximum"), kMaxLimit);
    QJsonObject log = property(
        "string", QStringLiteral("Log that read of event_logs chooses in the window. The page then "
                                 "shows its newest events."));
    log.insert(QStringLiteral("enum"),
               QJsonArray{QStringLiteral("application"), QStringLiteral("security"),
                          QStringLiteral("system")});
    QJsonObject move =
        property("string",
                 QStringLiteral("Page of the log that read of event_logs moves to with the buttons "
                                "of the window. newer and older are in the result when they are "
                                "possible."));
    move.insert(QStringLiteral("enum"),
                QJsonArray{QStringLiteral("newest"), QStringLiteral("newer"),
                           QStringLiteral("older"), QStringLiteral("oldest")});
    QJsonObject wait = property(
        "integer", QStringLiteral("Seconds that refresh waits for the pages. 0 by default."));
    wait.insert(QStringLiteral("minimum"), 0);
    wait.insert(QStringLiteral("maximum"), kMaxRefreshWait);

    return makeDefinition(
        name(),
        QStringLiteral(
            "Works with a client window of Fyrel Client that shows the information about "
            "the system of a host, its hardware, software, network and operating system. "
            "The window must be opened before, for example by connect_local_host or "
            "connect_router_host with the system_info session_type, and its client_id "
            "comes from list_clients. The tables are the ones that the user sees and "
            "saves from the page, in the language of Fyrel Client. A table with nested "
            "rows has the column level first. A table has total_rows, so use filter, "
            "offset and limit to read a long one by parts. A page of the event log holds "
            "1000 events. The user sees every page that is read."),
        QJsonObject{
            {QStringLiteral("client_id"),
             property("integer",
                      QStringLiteral("Id of a system_info client window from list_clients."))},
            {QStringLiteral("action"), action},
            {QStringLiteral("page"),
             property("string", QStringLiteral("Key of the page of read from pages, for example "
                                               "summary, services or event_logs."))},
            {QStringLiteral("filter"),
             property("string", QStringLiteral(
                                    "Text that read looks for in the cells of the rows, ignoring "
                                    "case. Only the rows that have it are returned and counted."))},
            {QStringLiteral("offset"), offset},
            {QStringLiteral("limit"), limit},
            {QStringLiteral("log"), log},
            {QStringLiteral("move"), move},
            {QStringLiteral("wait"), wait}},
        {QStringLiteral("client_id"), QStringLiteral("action")});
}

void SystemInfoClientTool::call(const QJsonObject& arguments, Reply reply)
{
    const std::optional<qint64> client_id =
        windowClientId(arguments, proto::peer::SESSION_TYPE_SYSTEM_INFO, reply);
    if (!client_id)
        return;
    const QString action = arguments.value(QStringLiteral("action")).toString();
    if (action != QLatin1String("pages") && action != QLatin1String("read") &&
        action != QLatin1String("refresh"))
    {
        reply(false, QStringLiteral("The action must be one of pages, read, refresh."));
        return;
    }
    Window* window = findWindow(*client_id);
    if (!window)
    {
        reply(false, clientWindowError(*client_id, proto::peer::SESSION_TYPE_SYSTEM_INFO));
        return;
    }
    if (action == QLatin1String("pages"))
    {
        reply(true, pagesText(window));
        return;
    }
    if (!isClientConnected(*client_id))
    {
        reply(false, QStringLiteral("The client %1 is not connected to the host. Its state is in "
                                    "list_clients.")
                         .arg(*client_id));
        return;
    }
    if (action == QLatin1String("refresh"))
        doRefresh(*client_id, window, arguments, reply);
    else
        doRead(*client_id, window, arguments, reply);
}
