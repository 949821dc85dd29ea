/*
 * Tests the MCP service and its bridge from the small parts up: cutting a byte stream into lines,
 * choosing a private folder, then a running worker spoken to over its local socket. The service
 * tests share a fixture that keeps the worker on its own thread and answers its tool signals on
 * the test thread, so a test must keep that thread's event loop turning while it waits for a tool.
 * Answers travel back as queued calls keyed by the worker's request id, and worker state is read
 * by running a call on the worker's thread. Limits are constructor arguments, so a test that needs
 * small ones replaces the worker before it connects. The bridge tests reuse the fixture with real
 * child processes at the other end.
 */
#include "client/mcp/mcp_worker.h"

#include "base/version_constants.h"
#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_test_agent.h"
#include "client/mcp/mcp_test_windows.h"
#include "client/mcp/mcp_tool.h"
#include "client/mcp/mcp_utils.h"
#include "tests/support/captured_log.h"
#include "tests/support/run_on_thread.h"
#include "tests/support/test_util.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace
{

// Decodes as UTF-8; the table row with ü and ï depends on it.
QString q(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(McpWorkerTest, CommandLineQuotesTheWholePath)
{
    // Quotes are expected even around a path without spaces, so the command has one shape whatever
    // the folder is called.
    const struct
    {
        const char* path;
        const char* command;
    } cases[] = {
        {"/usr/bin/fyrel-client", "\"/usr/bin/fyrel-client\" --mcp"},
        {"/opt/My Apps/fyrel client", "\"/opt/My Apps/fyrel client\" --mcp"},
        {"/home/ünï/bin/fyrel", "\"/home/ünï/bin/fyrel\" --mcp"},
        // A %1 in a folder name must not be taken for a placeholder.
        {"/tmp/%1/fyrel", "\"/tmp/%1/fyrel\" --mcp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(McpWorker::commandLine(q(c.path)), q(c.command)) << c.path;
}

// --- The line cutter -------------------------------------------------------------------------

TEST(McpLineCutterTest, CutsLinesAcrossPushesAndBoundsEveryLine)
{
    // The rows are built from the constant itself, so a new limit needs no edit here. They also
    // pin that a cutter made without an argument uses this limit.
    const qsizetype max = McpLineCutter::kMaxLine;
    const struct
    {
        const char* name;
        QList<QByteArray> pushes;
        QList<QByteArray> lines;
        bool fits;
        // Bytes the cutter still holds after the last push, waiting for their newline. In "split
        // line" the pushes "a", "b", "c\nd" give the line "abc" and leave "d", so 1. The value -1
        // skips the check and is used in the rows that abort.
        qsizetype pending;
    } cases[] = {
        {"two in one push", {"a\nbb\n"}, {"a", "bb"}, true, 0},
        {"split line", {"a", "b", "c\nd"}, {"abc"}, true, 1},
        {"empty lines are lines", {"\n\n"}, {"", ""}, true, 0},
        {"unfinished of the limit stays", {QByteArray(max, 'x')}, {}, true, max},
        {"one more aborts", {QByteArray(max, 'x'), "y"}, {}, false, -1},
        {"finished of the limit passes",
         {QByteArray(max, 'x') + '\n'},
         {QByteArray(max, 'x')},
         true,
         0},
        {"finished over the limit aborts",
         {"ok\n" + QByteArray(max + 1, 'x') + "\nlater\n"},
         {"ok"},
         false,
         -1},
        {"the limit counts per line",
         {QByteArray(max, 'x') + '\n' + QByteArray(max, 'y')},
         {QByteArray(max, 'x')},
         true,
         max},
    };
    for (const auto& c : cases)
    {
        McpLineCutter cutter;
        QList<QByteArray> lines;
        bool fits = true;
        for (const QByteArray& push : c.pushes)
        {
            // The callback gets a view that owns nothing, so the bytes are copied before the
            // cutter moves on. Lines ahead of an overlong one are still handed out: the row with
            // "ok" expects that line although the push as a whole fails.
            fits =
                cutter.push(push, [&](QByteArrayView line) { lines.append(line.toByteArray()); });
            // A cutter that has reported an overlong line is not fed again, just as the service
            // closes such a connection instead of looking for the next newline.
            if (!fits)
                break;
        }
        EXPECT_EQ(fits, c.fits) << c.name;
        EXPECT_EQ(lines, c.lines) << c.name;
        if (c.pending >= 0)
        {
            EXPECT_EQ(cutter.pending(), c.pending) << c.name;
        }
    }
}

TEST(McpLineCutterTest, HandsOutOneLineAtATimeAcrossAppends)
{
    // With a limit of 8 the newline is not counted: "12345678" passes as a full line. The second
    // append arrives while "cd" and the unfinished "ef" are still inside, so "cd" must come out
    // unchanged and "ef" must join the "g" to make "efg".
    McpLineCutter cutter(8);
    QByteArrayView line;
    cutter.append("ab\ncd\nef");
    ASSERT_EQ(cutter.next(&line), McpLineCutter::Next::LINE);
    EXPECT_EQ(line, "ab");
    // What was not taken yet survives an append.
    cutter.append("g\n12345678\n");
    ASSERT_EQ(cutter.next(&line), McpLineCutter::Next::LINE);
    EXPECT_EQ(line, "cd");
    ASSERT_EQ(cutter.next(&line), McpLineCutter::Next::LINE);
    EXPECT_EQ(line, "efg");
    ASSERT_EQ(cutter.next(&line), McpLineCutter::Next::LINE);
    EXPECT_EQ(line, "12345678");
    EXPECT_EQ(cutter.next(&line), McpLineCutter::Next::MORE);
    EXPECT_EQ(cutter.pending(), 0);
    // Eight bytes without a newline may still turn out to be a legal line, so the cutter asks for
    // more. The ninth byte settles it, and TOO_LONG comes without waiting for a newline that might
    // never arrive.
    cutter.append("12345678");
    EXPECT_EQ(cutter.next(&line), McpLineCutter::Next::MORE);
    cutter.append("9");
    EXPECT_EQ(cutter.next(&line), McpLineCutter::Next::TOO_LONG);
}

// --- The folder rule -------------------------------------------------------------------------

class McpChannelTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Makes dir_/|name| with exactly |mode|. The chmod is needed because mkpath applies the umask,
    // which could turn 0777 into 0755 and change what the test checks. An |owner| other than the
    // current user takes root, since chown to somebody else is refused otherwise; the same number
    // is used for the group.
    QString makeFolder(const QString& name, mode_t mode, uid_t owner = ::getuid())
    {
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        if (owner != ::getuid())
        {
            EXPECT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
        }
        return path;
    }

    QString uid() const { return QString::number(::getuid()); }

    QTemporaryDir dir_;
};

// Walks the order of choice: the runtime folder, then the user's folder below the run root, then a
// folder below temp. A candidate that breaks the rule is passed over without failing the search,
// so each row names the place where the search should end.
TEST_F(McpChannelTest, FolderIsTheFirstPrivateOneOrNone)
{
    const QString good_runtime = makeFolder(QStringLiteral("runtime"), 0700);
    const QString loose_runtime = makeFolder(QStringLiteral("loose"), 0755);
    const QString group_runtime = makeFolder(QStringLiteral("group"), 0770);
    // The link leads to the folder that the first row accepts, so when it is passed over, the
    // reason can only be that it is a link.
    QFile::link(good_runtime, dir_.filePath(QStringLiteral("link")));
    const QString link_runtime = dir_.filePath(QStringLiteral("link"));
    const QString run_user = makeFolder(QStringLiteral("run"), 0755);
    makeFolder(QStringLiteral("run/") + uid(), 0700);
    const QString no_run_user = dir_.filePath(QStringLiteral("none"));
    const QString temp = makeFolder(QStringLiteral("tmp"), 01777);
    // For uid 1000 this is tmp/fyrel_client-1000. It is deliberately not created here: the first
    // row that falls through to it makes folder() create it, and the later rows must then accept
    // the folder they find.
    const QString fallback = temp + QStringLiteral("/fyrel_client-") + uid();
    const bool root = ::getuid() == 0;

    // With uid 1000 the second and third rows expect run/1000. The rows that expect the fallback
    // use a run root that does not exist, as otherwise the search would end one step earlier.
    const struct
    {
        const char* name;
        QString runtime;
        QString run;
        QString expected;
    } cases[] = {
        {"private runtime folder", good_runtime, run_user, good_runtime},
        {"relative runtime folder", QStringLiteral("runtime"), run_user,
         run_user + QLatin1Char('/') + uid()},
        {"runtime folder open to others", loose_runtime, run_user,
         run_user + QLatin1Char('/') + uid()},
        {"runtime folder open to the group", group_runtime, no_run_user, fallback},
        {"runtime folder as a symlink", link_runtime, no_run_user, fallback},
        {"no runtime folder", QString(), no_run_user, fallback},
    };
    for (const auto& c : cases)
    {
        McpChannel::Roots roots{c.runtime, c.run, temp};
        QString error;
        EXPECT_EQ(McpChannel::folder(roots, &error), c.expected)
            << c.name << " " << error.toStdString();
    }

    // The fallback was made private on first use.
    struct stat info;
    // lstat looks at the entry itself, so a symlink left in this place could not pass on the mode
    // of its target.
    ASSERT_EQ(::lstat(QFile::encodeName(fallback).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    if (root)
    {
        // A folder of another user is never taken, whichever place it is in.
        const QString foreign = makeFolder(QStringLiteral("foreign"), 0700, 65534);
        EXPECT_EQ(McpChannel::folder({foreign, no_run_user, temp}, nullptr), fallback);
    }
}

// The earlier places are ruled out (no runtime folder, a run root that does not exist), so the
// fallback alone decides. Each variant breaks one property of it: the mode, being a real folder
// and not a link, being a folder at all and, as root, the owner. A bad entry must yield an empty
// path; it is not repaired, even where it belongs to the user, as the 0755 one does.
TEST_F(McpChannelTest, UnsafeFallbackIsRefused)
{
    const bool root = ::getuid() == 0;
    const QString none = dir_.filePath(QStringLiteral("none"));
    const QString name = QStringLiteral("fyrel_client-") + uid();

    const QString loose = makeFolder(QStringLiteral("loose"), 0777);
    makeFolder(QStringLiteral("loose/") + name, 0755);

    const QString linked = makeFolder(QStringLiteral("linked"), 0777);
    makeFolder(QStringLiteral("target"), 0700);
    // The target is a private folder of the same user, so nothing but the link itself speaks
    // against this one.
    QFile::link(dir_.filePath(QStringLiteral("target")), linked + QLatin1Char('/') + name);

    const QString file = makeFolder(QStringLiteral("file"), 0777);
    // The temporary QFile closes at the end of the statement and leaves an empty regular file
    // where the folder belongs.
    QFile(file + QLatin1Char('/') + name).open(QIODevice::WriteOnly);

    QStringList temps = {loose, linked, file};
    if (root)
    {
        const QString foreign = makeFolder(QStringLiteral("foreign"), 0777);
        makeFolder(QStringLiteral("foreign/") + name, 0700, 65534);
        temps.append(foreign);
    }
    for (const QString& temp : temps)
    {
        QString error;
        EXPECT_TRUE(McpChannel::folder({QString(), none, temp}, &error).isEmpty())
            << temp.toStdString();
        // The message has to name the entry in the way, so that a user can find and remove it.
        EXPECT_TRUE(error.contains(name)) << error.toStdString();
    }
}

// --- The service -----------------------------------------------------------------------------

QByteArray compact(const QJsonObject& object)
{
    // QJsonObject keeps its keys sorted, so equal objects give equal bytes and can be compared as
    // text.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The service on a worker thread with stand-in tools answered on this thread, as the
// controller would (see tests/peers/mcp_agent.py for what each tool does).
class McpServiceTest : public ::testing::Test
{
protected:
    // Leaves the worker running but turned off. A test calls enable() or restartWith() before an
    // agent can connect.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // The folder rule accepts the runtime folder only while nobody else has access to it, so
        // the mode is set here explicitly.
        QFile::setPermissions(
            dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The other two roots point to a path that does not exist, so the service settles in dir_,
        // which is where socketPath() looks.
        roots_ = {dir_.path(), dir_.filePath(QStringLiteral("none")),
                  dir_.filePath(QStringLiteral("none"))};
        worker_ = startWorker(&manager_);
    }

    // Puts a new worker under a new |manager|, which owns it; the returned pointer is good as long
    // as that manager lives. The signals are connected before start(), so none can be missed.
    // Their receiver is context_, which lives on the test thread, so the handlers run there, and
    // only while its event loop turns. A second worker started this way shares roots_, clients_
    // and the other lists with the first.
    McpWorker* startWorker(std::unique_ptr<WorkerManager>* manager,
                           const McpWorker::Limits& limits = McpWorker::Limits())
    {
        *manager = std::make_unique<WorkerManager>();
        auto owned = std::make_unique<McpWorker>(roots_, limits);
        McpWorker* worker = owned.get();
        (*manager)->add(std::move(owned));
        QObject::connect(
            worker, &McpWorker::sig_toolsListRequested, &context_,
            [this, worker](qint64 id)
            {
                // While this is set the request is only noted, so a test decides when it is
                // answered and can count how many the worker lets through at once.
                if (hold_lists_)
                {
                    held_lists_.append(id);
                    return;
                }
                const QJsonArray tools{
                    QJsonObject{{QStringLiteral("name"), QStringLiteral("echo")},
                                {QStringLiteral("description"), QStringLiteral("Echoes.")},
                                {QStringLiteral("inputSchema"),
                                 QJsonObject{{QStringLiteral("type"), QStringLiteral("object")}}}}};
                // The worker's slots have to run on its own thread, so the answer is queued there.
                // The lambda holds copies because it runs after this handler has returned.
                QMetaObject::invokeMethod(
                    worker, [worker, id, tools]() { worker->onToolsListed(id, tools); },
                    Qt::QueuedConnection);
            });
        QObject::connect(
            worker, &McpWorker::sig_toolCallRequested, &context_,
            [this, worker](qint64 id, const QString& name, const QJsonObject& args, qint64 budget)
            { answerTool(worker, id, name, args, budget); });
        // Each report is appended, not merged, so a test can check both the latest list and how
        // many reports came.
        QObject::connect(worker, &McpWorker::sig_clientsChanged, &context_,
                         [this](const QStringList& clients) { clients_.append(clients); });
        (*manager)->start();
        return worker;
    }

    // The stand-in tools. As the controller does, a call whose tool builds nothing from its
    // budget gives it back before the answer; "fill" answers with a text as long as its budget,
    // every fourth character a double quote, so its line grows by the escapes.
    void answerTool(McpWorker* worker, qint64 id, const QString& name, const QJsonObject& args,
                    qint64 budget)
    {
        // Captures by value and queues, since the answer is handled on the worker's thread after
        // answerTool() has ended. Calling it twice queues two answers for the same id.
        const auto finish = [worker, id](bool ok, const QString& text, const QByteArray& png)
        {
            QMetaObject::invokeMethod(
                worker, [=]() { worker->onToolFinished(id, ok, text, png); }, Qt::QueuedConnection);
        };
        // The entry is made before anything is answered, so the size of budgets_ tells how many
        // calls have reached a tool.
        budgets_.insert(id, budget);
        if (name == QLatin1String("fill"))
        {
            // A budget of 8 gives "xxx"xxx with quotes at 0 and 4: 8 characters, but 10 bytes once
            // both quotes are escaped. A text of 1 MiB takes 1.25 MiB on the line, so answers
            // overshoot their budget by a known share.
            QString text(budget, QLatin1Char('x'));
            for (qsizetype i = 0; i < text.size(); i += 4) text[i] = QLatin1Char('"');
            finish(true, text, QByteArray());
            return;
        }
        // Queued before any answer below. Events posted from one thread to one object are handled
        // in order, so the worker gets the budget back before it sees the call finished.
        QMetaObject::invokeMethod(
            worker, [worker, id]() { worker->onToolBudgetUnused(id); }, Qt::QueuedConnection);
        if (name == QLatin1String("echo"))
        {
            finish(true, QString::fromUtf8(compact(args)), QByteArray());
        }
        else if (name == QLatin1String("image"))
        {
            finish(true, QStringLiteral("picture"), QByteArray("\x89PNG-test"));
        }
        else if (name == QLatin1String("fail"))
        {
            finish(false, QStringLiteral("refused"), QByteArray());
        }
        else if (name == QLatin1String("twice"))
        {
            // Both answers carry the same id, and the second is handled when the first has already
            // settled the request.
            finish(true, QStringLiteral("first"), QByteArray());
            finish(true, QStringLiteral("second"), QByteArray());
        }
        else if (name == QLatin1String("silent"))
        {
            // Left unanswered: the request stays pending until the test answers this id or the
            // connection goes.
            silent_.append(id);
        }
        else
        {
            QMetaObject::invokeMethod(
                worker, [=]() { worker->onToolNotFound(id, name); }, Qt::QueuedConnection);
        }
    }

    // Turns |worker| on; the argument of sig_enableFailed, or -1 when it listens. The signal
    // is heard on the worker's own thread: a spy here would be written there and read here.
    int enable(McpWorker* worker)
    {
        // Returns 1 when another service holds the place, 0 when turning on failed for another
        // reason and -1 when no failure was signalled. The connection is made and dropped inside
        // this one call, so repeated calls do not pile up handlers. |context| is declared after
        // |failed| and so destroyed first, which ends the connection before the variable it writes
        // to.
        return test::runOn(worker,
                           [worker]()
                           {
                               int failed = -1;
                               QObject context;
                               QObject::connect(worker, &McpWorker::sig_enableFailed, &context,
                                                [&failed](bool busy) { failed = busy; });
                               worker->onEnable();
                               return failed;
                           });
    }

    // Requests that were passed to a tool or list handler and not answered yet. Like the readers
    // below it, this runs on the worker's thread, where the numbers change. The value is a
    // snapshot, so tests poll it or read it once the traffic has come to rest.
    qsizetype pendingOf(McpWorker* worker)
    {
        return test::runOn(worker, [worker]() { return worker->pendingCount(); });
    }

    qint64 unsentOf(McpWorker* worker)
    {
        return test::runOn(worker, [worker]() { return worker->unsentBytes(); });
    }

    // How many connections the worker has stopped reading for now. With a single agent, 1 means
    // that the rest of its requests is waiting outside.
    int heldOf(McpWorker* worker)
    {
        return test::runOn(worker, [worker]() { return worker->heldCount(); });
    }

    // Budget handed to calls that have neither answered nor given it back. It has to return to 0,
    // as whatever stays behind would shrink what later calls may get.
    qint64 reservedOf(McpWorker* worker)
    {
        return test::runOn(worker, [worker]() { return worker->reservedBytes(); });
    }

    // The highest amount of unsent answers so far. Polling unsentOf() could miss a short peak
    // between two reads.
    qint64 peakOf(McpWorker* worker)
    {
        return test::runOn(worker, [worker]() { return worker->peakUnsentBytes(); });
    }

    // The service again, with |limits|, turned on.
    void restartWith(const McpWorker::Limits& limits)
    {
        // The old worker is turned off and destroyed before the new one is enabled, since both use
        // the same socket and lock. Pointers taken from worker_ before this call are dead
        // afterwards; lists such as silent_ and budgets_ keep their content.
        disable(worker_);
        manager_.reset();
        worker_ = startWorker(&manager_, limits);
        ASSERT_EQ(enable(worker_), -1);
    }

    // Answers the held "tools/list" requests with an empty list, in the order they came.
    void answerHeldLists()
    {
        // The queued lambdas hold the worker and the id by value, so the list can be cleared at
        // once. hold_lists_ is left as it is: requests that these answers let through are
        // collected again as the next batch.
        McpWorker* worker = worker_;
        for (qint64 id : std::as_const(held_lists_))
        {
            QMetaObject::invokeMethod(
                worker, [worker, id]() { worker->onToolsListed(id, QJsonArray()); },
                Qt::QueuedConnection);
        }
        held_lists_.clear();
    }

    void disable(McpWorker* worker)
    {
        test::runOn(worker, [worker]() { worker->onDisable(); });
    }

    // Holds for a service whose folder is dir_, not for one that fell back to another root.
    QString socketPath() const { return McpChannel::socketPath(dir_.path()); }

    // Runs tests/peers/mcp_agent.py |command| against the service; its failure lines.
    QString runAgent(const QString& command)
    {
        // An empty result means success, so callers compare with an empty string and a failure
        // prints what the agent said. Merging the channels keeps a Python traceback in that text.
        // The environment is what leads the agent, and the bridge it starts, to the socket in
        // dir_.
        QProcess agent;
        agent.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
        agent.setProcessEnvironment(environment);
        agent.start(test::python3(),
                    {test::sourceDir() + QStringLiteral("/tests/peers/mcp_agent.py"), command,
                     QStringLiteral(FYREL_CLIENT_PATH), productVersionString()});
        // The stand-in tools answer from this thread's event loop while the agent runs.
        QEventLoop loop;
        // The loop ends when the process does or after four minutes. Waiting with
        // waitForFinished() would block this thread, the tools would stay silent and the agent
        // would wait for them in vain.
        QObject::connect(&agent, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(240000, &loop, &QEventLoop::quit);
        loop.exec();
        const QString output = QString::fromUtf8(agent.readAll());
        // The loop may have ended through either connection; the process state tells which. A
        // process that still runs is killed and reaped before its QProcess goes out of scope.
        if (agent.state() != QProcess::NotRunning)
        {
            agent.kill();
            agent.waitForFinished();
            return QStringLiteral("timed out: ") + output;
        }
        return agent.exitCode() == 0 ? QString() : output + QStringLiteral("(failed)");
    }

    QTemporaryDir dir_;
    // Read when a worker is constructed, so a change affects workers started later and not the
    // running one.
    McpChannel::Roots roots_;
    // Declared before manager_ and so destroyed after it: the receiver of the worker's signals is
    // still there while the worker is taken down.
    QObject context_;
    std::unique_ptr<WorkerManager> manager_;
    // Borrowed from manager_, and replaced together with it.
    McpWorker* worker_ = nullptr;
    // One entry per report, each the full list of client names at that moment. A client that has
    // connected without naming itself appears as an empty name.
    QList<QStringList> clients_;
    // Ids of the "silent" calls in the order they arrived. These are the worker's own ids, not
    // those the agent wrote in its lines.
    QList<qint64> silent_;
    // The budget each call was handed with, by request id.
    QHash<qint64, qint64> budgets_;
    bool hold_lists_ = false;
    QList<qint64> held_lists_;
};

// "tools/list" lines of the stateless form with the ids |first| to |last|.
QByteArray toolLists(int first, int last)
{
    // Each line brings its protocol version and client capabilities in "_meta", so it needs no
    // "initialize" before it. The line end is an ordinary literal because a raw string would keep
    // the backslash.
    QByteArray lines;
    for (int id = first; id <= last; ++id)
    {
        lines +=
            R"({"jsonrpc":"2.0","id":)" + QByteArray::number(id) +
            R"(,"method":"tools/list","params":{"_meta":{"io.modelcontextprotocol/)"
            R"(protocolVersion":"2026-07-28","io.modelcontextprotocol/clientCapabilities":{}}}})"
            "\n";
    }
    return lines;
}

// Whether |line| answers the request |id| (keys are sorted, so every answer begins with its id).
bool answers(QByteArrayView line, int id)
{
    // The comma keeps id 1 from matching an answer to 12. An error line does not match at all: its
    // sorted keys put "error" in front of "id".
    return line.startsWith(QByteArray(R"({"id":)") + QByteArray::number(id) + ',');
}

// Id 0 keeps this answer apart from the calls, which the tests number from 1.
const QByteArray kInitialize = "{\"id\":0,\"method\":\"initialize\"}\n";

// "tools/call" lines of the older form (after kInitialize) for |tool| with the ids |first| to
// |last|.
QByteArray toolCalls(const char* tool, int first, int last)
{
    // |tool| goes into the JSON as it is, so it must be a plain name without quotes or
    // backslashes.
    QByteArray lines;
    for (int id = first; id <= last; ++id)
    {
        lines += R"({"jsonrpc":"2.0","id":)" + QByteArray::number(id) +
                 R"(,"method":"tools/call","params":{"name":")" + tool + "\"}}\n";
    }
    return lines;
}

// The agent's id of an answer line; -1 when there is none.
int answerId(const QByteArray& line)
{
    // Text that is not JSON gives an empty object and a null id is not a number, so both end as
    // -1. That makes -1 also the result for refusals, whose id is null.
    const QJsonValue id = QJsonDocument::fromJson(line).object().value(QStringLiteral("id"));
    return id.isDouble() ? id.toInt() : -1;
}

// Reads what |agent| has, a little at a time, into |lines| until |count| lines came.
bool readLines(test::McpAgent* agent, int count, QList<QByteArray>* lines)
{
    // |count| is the total that |lines| should reach, not the number still to come, so one list
    // can be carried from call to call: 1, then 2, then 3. It may end up longer, because
    // everything that has arrived is taken. Gives up with false after 30 seconds.
    return test::waitFor(
        [&]()
        {
            while (agent->socket().canReadLine())
                lines->append(agent->socket().readLine().chopped(1));
            return lines->size() >= count;
        },
        std::chrono::seconds(30));
}

// One service per user folder: the second worker gets the same roots and so meets the lock of the
// first. It must report busy, and it must succeed as soon as the first is off.
TEST_F(McpServiceTest, SecondServiceOfTheUserIsBusyWhileTheFirstServes)
{
    // A socket file left by a crashed client does not stand in the way.
    QFile stale(socketPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    ASSERT_EQ(enable(worker_), -1);
    std::unique_ptr<WorkerManager> second_manager;
    McpWorker* second = startWorker(&second_manager);
    EXPECT_EQ(enable(second), 1);

    // The failed attempt of the second worker must not have touched the socket of the first, so an
    // agent still gets through and is answered.
    test::McpAgent agent;
    ASSERT_TRUE(agent.connectTo(socketPath()));
    agent.send("{\"id\":1,\"method\":\"initialize\"}\n");
    EXPECT_FALSE(agent.readLine().isEmpty());

    // Off, the lock is free for the other one.
    disable(worker_);
    EXPECT_EQ(enable(second), -1);
}

// A connection is listed from the moment it is accepted, with an empty name until "initialize"
// supplies one, and it leaves the list when it ends.
TEST_F(McpServiceTest, ClientListFollowsConnectionsAndInitialize)
{
    ASSERT_EQ(enable(worker_), -1);
    test::McpAgent first;
    ASSERT_TRUE(first.connectTo(socketPath()));
    QTRY_COMPARE(clients_.size(), 1);
    EXPECT_EQ(clients_.last(), QStringList{QString()});

    // The title wins over the name, an empty or absent title falls back to the name, and a
    // clientInfo that is no object gives an empty name without failing the request. All rows use
    // one connection, so a later "initialize" replaces the earlier name.
    const struct
    {
        const char* client_info;
        const char* name;
    } cases[] = {
        {R"({"name":"Editor","title":"The Editor"})", "The Editor"},
        {R"({"name":"Editor","title":""})", "Editor"},
        {R"({"name":"Editor"})", "Editor"},
        {R"("text")", ""},
    };
    for (const auto& c : cases)
    {
        first.send(QByteArray(R"({"id":1,"method":"initialize","params":{"clientInfo":)") +
                   c.client_info + "}}\n");
        ASSERT_FALSE(first.readLine().isEmpty());
        QTRY_COMPARE(clients_.last(), QStringList{q(c.name)});
    }

    // Never sends a line, and still counts as the second client.
    test::McpAgent second;
    ASSERT_TRUE(second.connectTo(socketPath()));
    QTRY_COMPARE(clients_.last().size(), 2);
    first.socket().disconnectFromServer();
    QTRY_COMPARE(clients_.last().size(), 1);

    // Turning off twice reports once.
    const qsizetype reports = clients_.size();
    disable(worker_);
    disable(worker_);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return clients_.size() > reports; }, 5000));
    // Gives a surplus second report time to arrive; without the pause the count could be checked
    // before it came.
    QTest::qWait(50);
    ASSERT_EQ(clients_.size(), reports + 1);
    EXPECT_TRUE(clients_.last().isEmpty());
}

// A request lives as long as its connection and the service that took it. Both ways of losing it
// are covered, followed by answers that arrive too late for either.
TEST_F(McpServiceTest, WaitingRequestsGoWithTheirConnectionOrTheService)
{
    ASSERT_EQ(enable(worker_), -1);
    const QByteArray init = "{\"id\":0,\"method\":\"initialize\"}\n";
    const QByteArray silent =
        "{\"id\":1,\"method\":\"tools/call\",\"params\":{\"name\":\"silent\"}}\n";

    test::McpAgent leaving;
    test::McpAgent staying;
    for (test::McpAgent* agent : {&leaving, &staying})
    {
        // The "initialize" is answered and the call behind it is not, so one line read shows the
        // connection works while its second request keeps waiting in the tool.
        ASSERT_TRUE(agent->connectTo(socketPath()));
        agent->send(init + silent);
        ASSERT_FALSE(agent->readLine().isEmpty());
    }
    QTRY_COMPARE(silent_.size(), 2);
    EXPECT_EQ(pendingOf(worker_), 2);

    leaving.socket().disconnectFromServer();
    QTRY_COMPARE(pendingOf(worker_), 1);

    // Off while a tool runs: the connection is cut without the closing line, and the tool's
    // late answer finds nothing to answer.
    const QString log = test::capturedLog([&]() { disable(worker_); });
    EXPECT_FALSE(log.contains(QStringLiteral("MCP connection closed"))) << log.toStdString();
    EXPECT_TRUE(staying.waitClosed());
    EXPECT_EQ(pendingOf(worker_), 0);
    // Covers both ids: the one whose connection left by itself and the one cut off by turning the
    // service off.
    for (qint64 id : silent_)
    {
        McpWorker* worker = worker_;
        QMetaObject::invokeMethod(
            worker, [=]() { worker->onToolFinished(id, true, QStringLiteral("late"), {}); },
            Qt::QueuedConnection);
    }
    EXPECT_EQ(pendingOf(worker_), 0);

    // Request ids keep counting after a restart.
    ASSERT_EQ(enable(worker_), -1);
    test::McpAgent again;
    ASSERT_TRUE(again.connectTo(socketPath()));
    again.send(init + silent);
    ASSERT_FALSE(again.readLine().isEmpty());
    QTRY_COMPARE(silent_.size(), 3);
    // The first two calls had ids 1 and 2, and "initialize" uses up none, so this one is 3. If the
    // count began again, a late answer to an old id 1 could be delivered to a new request with the
    // same number.
    EXPECT_EQ(silent_.last(), 3);
}

// An overlong line ends the connection, but not at the cost of the requests in front of it: their
// answers go out first, then the error, then the close.
TEST_F(McpServiceTest, OverlongLineIsAnsweredAfterTheRequestsBeforeItThenClosed)
{
    restartWith({.line = 1024});
    hold_lists_ = true;
    const QByteArray init = "{\"id\":1,\"method\":\"initialize\"}\n";
    const QByteArray list =
        R"({"id":2,"method":"tools/list","params":{"_meta":{"io.modelcontextprotocol/)"
        R"(protocolVersion":"2026-07-28","io.modelcontextprotocol/clientCapabilities":{}}}})"
        "\n";
    // The id is null because the overlong line is never parsed, so no request id is known. The
    // whole line is compared, which fixes the limit in "data" and in the message as well.
    const QByteArray error =
        R"({"error":{"code":-32600,"data":{"limit":1024},"message":"Request too large: a line )"
        R"(may hold at most 1024 bytes"},"id":null,"jsonrpc":"2.0"})";
    const struct
    {
        const char* name;
        // What follows the two good requests in the same write. 1025 spaces are one byte over the
        // limit. In the second row the newline and the request after it must change nothing: three
        // lines come back, none of them for that request.
        QByteArray after;
    } cases[] = {
        {"unfinished", QByteArray(1025, ' ')},
        {"finished, with a request behind it", QByteArray(1025, ' ') + '\n' + init},
        // The limit counts the line, not what came before it in the same read.
        {"long after short ones", "\n\n" + QByteArray(1025, ' ')},
    };
    for (const auto& c : cases)
    {
        test::McpAgent flooding;
        ASSERT_TRUE(flooding.connectTo(socketPath()));
        QString log;
        QList<QByteArray> lines;
        log = test::capturedLog(
            [&]()
            {
                // One write, so the service can meet the overlong line while the list request
                // before it is still unanswered.
                flooding.send(init + list + c.after);
                ASSERT_TRUE(test::waitFor([&]() { return held_lists_.size() == 1; })) << c.name;
                // The error waits for the request before it.
                answerHeldLists();
                for (QByteArray line; !(line = flooding.readLine()).isEmpty();) lines.append(line);
                EXPECT_TRUE(flooding.waitClosed()) << c.name;
            });
        ASSERT_EQ(lines.size(), 3) << c.name;
        EXPECT_TRUE(answers(lines[0], 1)) << c.name;
        EXPECT_TRUE(answers(lines[1], 2)) << c.name;
        EXPECT_EQ(lines[2], error) << c.name;
        EXPECT_TRUE(log.contains(QStringLiteral("MCP message is too large"))) << c.name;
    }

    // Others are served on.
    test::McpAgent other;
    // The limit costs the connection that broke it and not the service.
    ASSERT_TRUE(other.connectTo(socketPath()));
    other.send(init);
    EXPECT_TRUE(answers(other.readLine(), 1));
    EXPECT_EQ(pendingOf(worker_), 0);
}

// Forty requests with a cap of 4 pass in ten rounds: the worker takes four, reads no further and
// goes on once those are answered.
TEST_F(McpServiceTest, RequestsInFlightAreCappedPerConnection)
{
    restartWith({.in_flight = 4});
    hold_lists_ = true;
    test::McpAgent agent;
    test::McpAgent other;
    ASSERT_TRUE(agent.connectTo(socketPath()));
    ASSERT_TRUE(other.connectTo(socketPath()));
    agent.send(toolLists(1, 40));

    for (int round = 0; round < 10; ++round)
    {
        // Waits for at least four, so that an overshoot does not pass as a timeout; the exact
        // count is checked after the pause.
        ASSERT_TRUE(test::waitFor([&]() { return held_lists_.size() >= 4; })) << round;
        // More would have come by now.
        QTest::qWait(20);
        ASSERT_EQ(held_lists_.size(), 4) << round;
        EXPECT_EQ(pendingOf(worker_), 4) << round;
        // Once is enough. The extra request makes five held ids, and answerHeldLists() below
        // clears them all, so the following rounds count from zero again.
        if (round == 0)
        {
            // The cap holds this connection, not the others.
            other.send(toolLists(99, 99));
            ASSERT_TRUE(test::waitFor([&]() { return held_lists_.size() == 5; }));
        }
        answerHeldLists();
    }
    EXPECT_TRUE(answers(other.readLine(), 99));
    // Also checks the order. The held ids are answered as they came, so 1 to 40 must arrive in
    // sequence with none missing.
    for (int id = 1; id <= 40; ++id) ASSERT_TRUE(answers(agent.readLine(), id)) << id;
    EXPECT_EQ(pendingOf(worker_), 0);
}

// Sixteen calls whose tools each fill the budget they are given, from an agent that takes
// nothing: every call counts against the mark before its answer is built, so the connection
// holds about the mark however many are pipelined, and once the agent reads each is answered.
TEST_F(McpServiceTest, PipelinedLargeAnswersAreHeldNearTheMark)
{
    constexpr qint64 kMark = 1024 * 1024;
    restartWith({.unsent = kMark});
    test::McpAgent agent;
    ASSERT_TRUE(agent.connectTo(socketPath()));
    // With at most 4096 bytes buffered on this side, the socket stops taking data, the system's
    // buffers fill up and the answers pile up in the service, where they can be measured.
    agent.socket().setReadBufferSize(4096);
    agent.send(kInitialize + toolCalls("fill", 1, 16));

    // The point of rest: the connection is held, no call is inside a tool and at least one has
    // been through. Until then the numbers below would still be moving.
    ASSERT_TRUE(test::waitFor(
        [&]() { return heldOf(worker_) == 1 && pendingOf(worker_) == 0 && !budgets_.isEmpty(); }));
    EXPECT_LE(unsentOf(worker_), 2 * kMark);
    // Some calls must not have been started yet. If all sixteen had run, their answers would have
    // been built no matter how much was already waiting.
    EXPECT_LT(budgets_.size(), 16);
    EXPECT_EQ(reservedOf(worker_), 0);

    // The agent reads now.
    agent.socket().setReadBufferSize(0);
    QList<QByteArray> lines;
    // Seventeen lines are the answer to "initialize" and those to the sixteen calls.
    ASSERT_TRUE(readLines(&agent, 17, &lines));
    QSet<int> ids;
    for (const QByteArray& line : std::as_const(lines))
    {
        const QJsonObject result =
            QJsonDocument::fromJson(line).object().value(QStringLiteral("result")).toObject();
        ids.insert(answerId(line));
        if (answerId(line) == 0)
            continue;
        const QString text = result.value(QStringLiteral("content"))
                                 .toArray()
                                 .at(0)
                                 .toObject()
                                 .value(QStringLiteral("text"))
                                 .toString();
        // The text is as long as the budget its call got, so its size shows that budget. A call is
        // not started on less than the least share of the mark and never gets more than the whole
        // of it.
        EXPECT_GE(text.size(), kMark / McpWorker::kMinBudgetShare);
        EXPECT_LE(text.size(), kMark);
    }
    // Ids are collected in a set, so an answer given twice in place of another would leave fewer
    // than 17.
    EXPECT_EQ(ids.size(), 17);
    EXPECT_EQ(budgets_.size(), 16);
    // Every answer was written whole: the most the connection held is about one mark of
    // budget, grown by the escapes, behind less than a mark still unsent.
    EXPECT_GT(peakOf(worker_), kMark);
    // With the 1 MiB mark the peak lies between 1 and 2 MiB: escaping can take one full budget to
    // 1.25 MiB, and the unsent rest in front of it has to fit into what remains.
    EXPECT_LE(peakOf(worker_), 2 * kMark);
}

// Calls whose tools build nothing from their budget give it back at once, so sixteen of them
// run side by side; each is answered when its tool finishes, not in the order they came.
TEST_F(McpServiceTest, CallsThatLeaveTheirBudgetRunSideBySideAndAnswerAsTheyFinish)
{
    restartWith({.unsent = 1024 * 1024});
    test::McpAgent agent;
    ASSERT_TRUE(agent.connectTo(socketPath()));
    agent.send(kInitialize + toolCalls("silent", 1, 17));
    // Of seventeen calls sixteen get in and the last stays outside, although the budget is free
    // again. Here the number of requests in flight is what holds the connection, not the mark.
    ASSERT_TRUE(test::waitFor([&]() { return silent_.size() == 16 && heldOf(worker_) == 1; }));
    EXPECT_EQ(reservedOf(worker_), 0);

    McpWorker* worker = worker_;
    // Finishing from the last to the first makes the order of the answers differ from the order of
    // the requests; going forwards, the test could not tell the two apart.
    for (qsizetype i = silent_.size() - 1; i >= 0; --i)
    {
        const qint64 id = silent_[i];
        QMetaObject::invokeMethod(
            worker,
            [worker, id]() { worker->onToolFinished(id, true, QStringLiteral("done"), {}); },
            Qt::QueuedConnection);
    }
    // The seventeenth call gets in after others have finished. Its id is unknown before that, so
    // it is read from the list only now.
    ASSERT_TRUE(test::waitFor([&]() { return silent_.size() == 17; }));
    const qint64 last = silent_.last();
    QMetaObject::invokeMethod(
        worker,
        [worker, last]() { worker->onToolFinished(last, true, QStringLiteral("done"), {}); },
        Qt::QueuedConnection);

    QList<QByteArray> lines;
    ASSERT_TRUE(readLines(&agent, 18, &lines));
    QList<int> order;
    for (const QByteArray& line : std::as_const(lines)) order.append(answerId(line));
    // 0 for "initialize", then 16 down to 1 as the tools finished, then 17, which was started
    // last.
    QList<int> expected{0};
    for (int id = 16; id >= 1; --id) expected.append(id);
    expected.append(17);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(pendingOf(worker_), 0);
}

// Connections past the limit are told why and closed; those being served go on, and a place
// that comes free is taken again.
TEST_F(McpServiceTest, ConnectionPastTheLimitIsRefusedWhileOthersAreServed)
{
    restartWith({.connections = 2});
    const QByteArray init = "{\"id\":1,\"method\":\"initialize\"}\n";
    // Held by pointer so that it can be destroyed in the middle of the test, which closes its
    // connection and frees the place.
    auto first = std::make_unique<test::McpAgent>();
    test::McpAgent second;
    for (test::McpAgent* agent : {first.get(), &second})
    {
        ASSERT_TRUE(agent->connectTo(socketPath()));
        agent->send(init);
        ASSERT_TRUE(answers(agent->readLine(), 1));
    }

    test::McpAgent refused;
    QByteArray refusal;
    const QString log = test::capturedLog(
        [&]()
        {
            ASSERT_TRUE(refused.connectTo(socketPath()));
            // Sent although the connection is over the limit: the reply must be the refusal, and
            // the request itself must stay unanswered.
            refused.send(init);
            refusal = refused.readLine();
            EXPECT_TRUE(refused.waitClosed());
        });
    EXPECT_EQ(refusal, QByteArray(R"({"error":{"code":-32000,"data":{"limit":2},"message":)"
                                  R"("Too many MCP connections: at most 2 are served at once"},)"
                                  R"("id":null,"jsonrpc":"2.0"})"));
    // Nothing may follow the refusal, in particular no answer to the "initialize" sent above.
    EXPECT_TRUE(refused.readLine(100).isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("MCP connection refused: too many connections")));

    second.send(init);
    EXPECT_TRUE(answers(second.readLine(), 1));
    // The place comes free once the service has seen the end.
    first.reset();
    EXPECT_TRUE(test::waitFor(
        [&]()
        {
            test::McpAgent third;
            if (!third.connectTo(socketPath()))
                return false;
            third.send(init);
            // A try that comes too early gets the refusal, which answers() does not match, so the
            // wait goes round again with a new connection. |third| ends with each try.
            return answers(third.readLine(1000), 1);
        }));
}

// An agent that writes and never reads: the service stops reading it at the mark of unsent
// answers, so the answers it holds stay bounded and the rest waits in the agent; once the agent
// reads, every request is answered exactly once.
TEST_F(McpServiceTest, PeerThatDoesNotReadIsHeldAtTheMarkThenEveryRequestIsAnswered)
{
    const McpWorker::Limits limits{.in_flight = 16, .unsent = 64 * 1024};
    restartWith(limits);
    // A line is about 175 bytes, so this is some 3.5 MB of requests: far more than the 64 KiB mark
    // and the socket buffers can take in while nobody reads.
    const int count = 20000;
    const QByteArray data = toolLists(1, count);

    // A plain blocking socket, as writing and reading happen on two threads of their own, without
    // an event loop.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath());
    // Strictly less, so that the zeroed structure still has a terminating null behind the path.
    ASSERT_LT(size_t(path.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    std::atomic<bool> all_written = false;
    std::atomic<int> answered = 0;
    // Turns false when the reader ends for whatever reason. Whether it ended well is seen from
    // |answered|.
    std::atomic<bool> reading = true;
    // Declared before the guard below, so the guard runs first and joins them. A std::thread that
    // is destroyed while still joinable ends the whole process.
    std::thread writer;
    std::thread reader;
    // Unblocks and ends both sides whatever way the test leaves.
    const auto ending = qScopeGuard(
        [&]()
        {
            ::shutdown(fd, SHUT_RDWR);
            for (std::thread* thread : {&writer, &reader})
            {
                if (thread->joinable())
                    thread->join();
            }
            ::close(fd);
        });
    writer = std::thread(
        [fd, &data, &all_written]()
        {
            for (qsizetype offset = 0; offset < data.size();)
            {
                // Writes at most 4096 bytes at a time and moves on by what was really taken, since
                // a write may be partial. It blocks once the buffers are full; the shutdown in the
                // guard makes it fail, and the thread ends with all_written still false.
                const ssize_t written =
                    ::write(fd, data.constData() + offset,
                            size_t(std::min<qsizetype>(data.size() - offset, 4096)));
                if (written <= 0)
                    return;
                offset += written;
            }
            all_written = true;
        });

    // Reading stops once less than a call's least share is left under the mark.
    const qint64 held_at = limits.unsent - limits.unsent / McpWorker::kMinBudgetShare;
    ASSERT_TRUE(test::waitFor([&]()
                              { return heldOf(worker_) == 1 && unsentOf(worker_) >= held_at; },
                              std::chrono::seconds(10)));
    // Held there: at most the answers of what was in flight come on top.
    for (int i = 0; i < 10; ++i)
    {
        QTest::qWait(20);
        // The allowance is 64 + 32 = 96 KiB. Answers to requests already in flight may still be
        // added after reading has stopped, so the mark itself is not a strict bound.
        EXPECT_LE(unsentOf(worker_), limits.unsent + 32 * 1024);
        EXPECT_LE(pendingOf(worker_), limits.in_flight);
    }
    // The writer is stuck, so the rest of the requests really waits on the agent's side and has
    // not been swallowed by the service.
    EXPECT_FALSE(all_written);

    reader = std::thread(
        [fd, &answered, &reading]()
        {
            QByteArray pending;
            char buffer[1 << 16];
            // Indexed by request id. Ids start at 1, hence the extra entry and the unused zero.
            std::vector<bool> seen(count + 1, false);
            while (answered < count)
            {
                const ssize_t size = ::read(fd, buffer, sizeof(buffer));
                if (size <= 0)
                    break;
                pending.append(buffer, size);
                qsizetype start = 0;
                for (qsizetype end; (end = pending.indexOf('\n', start)) >= 0; start = end + 1)
                {
                    const int id = answerId(pending.sliced(start, end - start));
                    // A line without a usable id, an id never sent or a second answer to the same
                    // one stops the reader early. |answered| then stays below |count|, and the
                    // check after the loop fails.
                    if (id < 1 || id > count || seen[id])
                    {
                        reading = false;
                        return;
                    }
                    seen[id] = true;
                    ++answered;
                }
                // Complete lines are gone; what remains is the beginning of a line whose end comes
                // with a later read.
                pending.remove(0, start);
            }
            reading = false;
        });
    // QTest's waits sleep between passes; the stand-in tools must answer at the loop's pace.
    QEventLoop loop;
    // The reader thread only sets a flag, so a timer on this thread looks at it every 10 ms and
    // ends the loop. After 60 seconds the loop ends in any case.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop,
                     [&]()
                     {
                         if (!reading)
                             loop.quit();
                     });
    poll.start(10);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_EQ(answered, count);
    // Every request has been answered, so every one was written and the writer is finishing.
    // Joining first makes sure its last store to all_written is seen.
    writer.join();
    EXPECT_TRUE(all_written);
}

// Runs a small client under another uid. The service has to close the connection without a reply,
// and the peer must not remain in the client list.
TEST_F(McpServiceTest, PeerOfAnotherUserIsRefusedBeforeAnyByte)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to run a peer as another user";
    ASSERT_EQ(enable(worker_), -1);
    // The folder alone would keep the peer out; the capability lets it past, so that the
    // service's own check is what refuses it.
    QProcess peer;
    peer.setProcessChannelMode(QProcess::MergedChannels);
    // Both ways of being cut off must end in an empty answer: the send may already fail because
    // the service closed first, and the read may end or be reset. A timeout is not caught, so a
    // service that merely stays silent fails the comparison below.
    peer.start(
        QStringLiteral("setpriv"),
        {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
         QStringLiteral("--clear-groups"), QStringLiteral("--inh-caps=+dac_override"),
         QStringLiteral("--ambient-caps=+dac_override"), test::python3(), QStringLiteral("-c"),
         QStringLiteral("import socket, sys\n"
                        "s = socket.socket(socket.AF_UNIX)\n"
                        "s.settimeout(5)\n"
                        "s.connect(sys.argv[1])\n"
                        "try:\n"
                        "    s.sendall(b'{\"id\":1,\"method\":\"initialize\"}\\n')\n"
                        "except OSError:\n"
                        "    pass\n"
                        "try:\n"
                        "    answer = s.recv(100)\n"
                        "except ConnectionResetError:\n"
                        "    answer = b''\n"
                        "print('answer=%r' % answer)\n"),
         socketPath()});
    QEventLoop loop;
    QObject::connect(&peer, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(QString::fromUtf8(peer.readAll()).trimmed(), QStringLiteral("answer=b''"));
    // Either nothing was ever reported or the last report is empty.
    EXPECT_TRUE(clients_.isEmpty() || clients_.last().isEmpty());
}

// With no acceptable folder the service must stay off and leave nothing behind. The runtime folder
// is opened to others, the run root does not exist and the fallback is there but open to the
// group, so all three places are refused.
TEST_F(McpServiceTest, NoServiceWithoutAPrivateFolder)
{
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther);
    const QString fallback_root = dir_.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(fallback_root + QStringLiteral("/fyrel_client-") +
                              QString::number(::getuid())));
    QFile::setPermissions(
        fallback_root + QStringLiteral("/fyrel_client-") + QString::number(::getuid()),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    roots_.temp = fallback_root;
    std::unique_ptr<WorkerManager> manager;
    // Takes the roots as changed above. The worker from SetUp() still has the old ones and is
    // never turned on here.
    McpWorker* worker = startWorker(&manager);
    // 0, not 1: the reason is the folder and not another service.
    EXPECT_EQ(enable(worker), 0);
    EXPECT_FALSE(QFile::exists(socketPath()));
    EXPECT_FALSE(QFile::exists(McpChannel::lockPath(dir_.path())));
}

// --- The bridge, as the process an agent starts ------------------------------------------------

// A tool whose call the test gives.
class CallTool : public McpTool
{
public:
    using Call = std::function<void(Reply)>;

    // |call| receives the Reply as its own. It may answer at once, or keep it and answer after
    // call() has returned.
    CallTool(const QString& name, Call call) : name_(name), call_(std::move(call)) {}

    QString name() const override { return name_; }
    QJsonObject definition() const override
    {
        return makeDefinition(name_, name_, QJsonObject(), {});
    }
    void call(const QJsonObject&, Reply reply) override { call_(std::move(reply)); }

private:
    const QString name_;
    const Call call_;
};

// Through the real controller: a tool that asks for its budget gets what the connection's mark
// leaves (never more than the tools' own budget), and only while its call runs; a tool that does
// not ask gives the budget back, so that calls waiting in their tools do not hold the others.
TEST_F(McpServiceTest, ControllerGivesEachCallWhatTheMarkLeaves)
{
    constexpr qint64 kMark = 1024 * 1024;
    restartWith({.unsent = kMark});
    // The stand-ins of the fixture must not answer as well.
    QObject::disconnect(worker_, &McpWorker::sig_toolCallRequested, &context_, nullptr);
    // Tool calls and lists now belong to the controller alone; with both connected, a request
    // would be answered twice.
    QObject::disconnect(worker_, &McpWorker::sig_toolsListRequested, &context_, nullptr);
    // The controller is not given the worker as an argument, so the manager is made known before
    // the controller is built. The guard takes it back on every way out, as the manager itself
    // lives on in the fixture.
    WorkerManager::setApplicationWide(manager_.get());
    const auto unset = qScopeGuard([]() { WorkerManager::setApplicationWide(nullptr); });

    // This list and |waiting| are captured by reference in the tools, so they are declared first
    // and outlive the controller that owns the tools.
    QList<qsizetype> budgets;
    QList<McpTool::Reply> waiting;
    std::vector<std::unique_ptr<McpTool>> tools;
    tools.push_back(std::make_unique<CallTool>(QStringLiteral("fill"),
                                               [&](McpTool::Reply reply)
                                               {
                                                   budgets.append(answerBudget());
                                                   reply(true,
                                                         QString(budgets.last(), QLatin1Char('x')));
                                               }));
    tools.push_back(std::make_unique<CallTool>(
        QStringLiteral("wait"), [&](McpTool::Reply reply) { waiting.append(std::move(reply)); }));
    test::McpMainWindow window;
    auto controller = std::make_unique<McpController>(&window, nullptr, std::move(tools));

    test::McpAgent agent;
    ASSERT_TRUE(agent.connectTo(socketPath()));
    QList<QByteArray> lines;
    agent.send(kInitialize);
    ASSERT_TRUE(readLines(&agent, 1, &lines));
    // Nothing is unsent or held: the whole mark.
    agent.send(toolCalls("fill", 1, 1));
    ASSERT_TRUE(readLines(&agent, 2, &lines));
    // Now the tools' own budget is the smaller one. The mark would leave 1 MiB, the tools allow
    // 1000, and the call gets 1000.
    setAnswerBudgetForTesting(1000);
    // Resets the override even if an assertion leaves the test early; otherwise it would carry
    // over into other tests of this process.
    const auto restore = qScopeGuard([]() { setAnswerBudgetForTesting(0); });
    agent.send(toolCalls("fill", 2, 2));
    ASSERT_TRUE(readLines(&agent, 3, &lines));
    setAnswerBudgetForTesting(0);
    // 1048576 for the first call and 1000 for the second, read from inside the call. Outside a
    // call the value is the general maximum again, which the next check confirms.
    EXPECT_EQ(budgets, (QList<qsizetype>{kMark, 1000}));
    EXPECT_EQ(answerBudget(), kMaxAnswerBytes);

    agent.send(toolCalls("wait", 1, 16));
    // Sixteen calls wait in their tool at the same time. None asked for its budget, so none holds
    // a part of the mark.
    ASSERT_TRUE(test::waitFor([&]() { return waiting.size() == 16; }));
    EXPECT_EQ(reservedOf(worker_), 0);
    for (McpTool::Reply& reply : waiting) reply(true, QStringLiteral("done"));
    // The list already has three lines, so nineteen is the total to wait for.
    ASSERT_TRUE(readLines(&agent, 3 + 16, &lines));
    EXPECT_EQ(pendingOf(worker_), 0);
    controller.reset();
}

// Adds nothing to the fixture; the tests that start the real program get a suite name of their own
// to filter by.
class McpBridgeIntegrationTest : public McpServiceTest
{
};

TEST_F(McpBridgeIntegrationTest, GoldenTableOfRequestLines)
{
    ASSERT_EQ(enable(worker_), -1);
    // Comparing with an empty string makes a failure print the lines the agent wrote.
    EXPECT_EQ(runAgent(QStringLiteral("table")), QString());
}

TEST_F(McpBridgeIntegrationTest, LineAndNestingLimits)
{
    ASSERT_EQ(enable(worker_), -1);
    EXPECT_EQ(runAgent(QStringLiteral("limits")), QString());
}

TEST_F(McpBridgeIntegrationTest, AgentThatDoesNotReadIsHeldBack)
{
    // The default mark is replaced by 1 MiB before the agent starts, so it is reached with less
    // data.
    restartWith({.unsent = 1024 * 1024});
    EXPECT_EQ(runAgent(QStringLiteral("pressure")), QString());
}

TEST_F(McpBridgeIntegrationTest, RelaysChunksByteExactAndSurvivesAClosedOutput)
{
    ASSERT_EQ(enable(worker_), -1);
    EXPECT_EQ(runAgent(QStringLiteral("chunks")), QString());
    // Served by the same worker as the run before, which therefore has to be in working order
    // after that bridge has gone.
    EXPECT_EQ(runAgent(QStringLiteral("stdout")), QString());
}

// Runs the bridge with |environment| and no input; its exit code and standard error.
std::pair<int, QString> runBridge(const QProcessEnvironment& environment)
{
    // Waits by blocking, so the tools cannot answer meanwhile; it suits runs that end without
    // them. -1 stands for a process that did not start within 5 seconds, -2 for one that had to be
    // killed after 15.
    QProcess bridge;
    bridge.setProcessEnvironment(environment);
    bridge.start(QStringLiteral(FYREL_CLIENT_PATH), {QStringLiteral("--mcp")});
    if (!bridge.waitForStarted(5000))
        return {-1, QString()};
    if (!bridge.waitForFinished(15000))
    {
        bridge.kill();
        bridge.waitForFinished();
        return {-2, QString()};
    }
    return {bridge.exitCode(), QString::fromUtf8(bridge.readAllStandardError())};
}

// Goes through the ways a bridge can end: no service at all, a service turned off while connected
// and, as root, a socket that belongs to somebody else.
TEST_F(McpBridgeIntegrationTest, EndsWithTheServiceOrFailsWithoutIt)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    const QString not_running =
        QStringLiteral("Fyrel Client is not running or its MCP connector is turned off.\n");

    // The worker exists but is still off, so there is nothing to connect to in dir_.
    auto [code, err] = runBridge(environment);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(err.contains(not_running)) << err.toStdString();
    EXPECT_TRUE(err.contains(
        QStringLiteral("] Unable to connect to the client: no running client was found")))
        << err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("Invalid name"))) << err.toStdString();

    // Turning the connector off ends a connected bridge with 0, its input still open.
    ASSERT_EQ(enable(worker_), -1);
    QProcess bridge;
    bridge.setProcessEnvironment(environment);
    bridge.start(QStringLiteral(FYREL_CLIENT_PATH), {QStringLiteral("--mcp")});
    ASSERT_TRUE(bridge.waitForStarted(5000));
    // Waits until the service has seen the bridge. If it were turned off earlier, the bridge would
    // find no service and end with 1 instead of 0. The check for an empty list is needed because
    // last() must not be called on one.
    QTRY_COMPARE_WITH_TIMEOUT(clients_.isEmpty() ? 0 : clients_.last().size(), 1, 10000);
    disable(worker_);
    ASSERT_TRUE(bridge.waitForFinished(10000));
    EXPECT_EQ(bridge.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(bridge.exitCode(), 0);

    if (::getuid() == 0)
    {
        // A channel served by another user is refused before a byte is read from it.
        QProcess squatter;
        squatter.setProcessChannelMode(QProcess::MergedChannels);
        // The script takes over the socket path under another uid and offers a well-formed answer
        // at once, so a bridge that read first and checked later would have something to pass on.
        squatter.start(
            QStringLiteral("setpriv"),
            {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
             QStringLiteral("--clear-groups"), QStringLiteral("--inh-caps=+dac_override"),
             QStringLiteral("--ambient-caps=+dac_override"), test::python3(), QStringLiteral("-c"),
             QStringLiteral("import os, socket, sys\n"
                            "if os.path.exists(sys.argv[1]):\n"
                            "    os.unlink(sys.argv[1])\n"
                            "s = socket.socket(socket.AF_UNIX)\n"
                            "s.bind(sys.argv[1])\n"
                            "s.listen(1)\n"
                            "print('ready', flush=True)\n"
                            "c, _ = s.accept()\n"
                            "c.sendall(b'{\"jsonrpc\":\"2.0\",\"id\":1,\"result\":{}}\\n')\n"
                            "c.settimeout(5)\n"
                            "try:\n"
                            "    print('got=%r' % c.recv(100), flush=True)\n"
                            "except OSError:\n"
                            "    pass\n"),
             socketPath()});
        // "ready" is printed after listen(), so the bridge below finds a socket that accepts
        // connections.
        ASSERT_TRUE(squatter.waitForReadyRead(10000));
        QProcess refused;
        refused.setProcessEnvironment(environment);
        refused.start(QStringLiteral(FYREL_CLIENT_PATH), {QStringLiteral("--mcp")});
        ASSERT_TRUE(refused.waitForFinished(10000));
        EXPECT_EQ(refused.exitCode(), 1);
        // An empty standard output shows that the offered line was not relayed. To the user the
        // case looks the same as no client running.
        EXPECT_TRUE(refused.readAllStandardOutput().isEmpty());
        EXPECT_TRUE(QString::fromUtf8(refused.readAllStandardError()).contains(not_running));
        squatter.waitForFinished(10000);
    }
}

// The official SDK client, started as an AI application starts the bridge: with the SDK's bare
// default environment, so both sides meet in the folder found without XDG_RUNTIME_DIR.
TEST_F(McpBridgeIntegrationTest, OfficialSdkClientListsAndCallsTools)
{
    const QString sdk = test::sourceDir() + QStringLiteral("/tests/mcp_sdk");
    ASSERT_TRUE(QFile::exists(sdk + QStringLiteral("/node_modules/@modelcontextprotocol/sdk")))
        << "scripts/bootstrap installs the SDK";

    disable(worker_);
    manager_.reset();
    // The default roots replace dir_, because the node process below is not told about dir_
    // through its environment.
    roots_ = McpChannel::Roots();
    worker_ = startWorker(&manager_);
    // Another checkout's tests may hold the shared folder for a moment.
    int enabled = enable(worker_);
    // Only "busy" is worth another try; 0 ends the loop at once. 600 tries at 100 ms make about a
    // minute.
    for (int i = 0; enabled == 1 && i < 600; ++i)
    {
        QTest::qWait(100);
        enabled = enable(worker_);
    }
    ASSERT_EQ(enabled, -1);

    QProcess node;
    node.setWorkingDirectory(sdk);
    node.start(QStringLiteral("node"),
               {QStringLiteral("sdk_client.mjs"), QStringLiteral(FYREL_CLIENT_PATH)});
    // The tools answer on this thread while the script runs, so the wait has to be an event loop
    // here too. A script still running after 60 seconds fails the check below.
    QEventLoop loop;
    QObject::connect(&node, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_EQ(node.state(), QProcess::NotRunning);
    const QByteArray output = node.readAllStandardOutput();
    const QJsonObject report = QJsonDocument::fromJson(output).object();
    ASSERT_FALSE(report.isEmpty())
        << output.toStdString() << node.readAllStandardError().toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("error"))) << output.toStdString();

    EXPECT_EQ(compact(report.value(QStringLiteral("server")).toObject()),
              compact({{QStringLiteral("name"), QStringLiteral("fyrel")},
                       {QStringLiteral("version"), productVersionString()}}));
    EXPECT_EQ(report.value(QStringLiteral("tools")).toArray(), QJsonArray{QStringLiteral("echo")});
    // "echo" returns its arguments as text, so their JSON sits inside a JSON string and its quotes
    // are escaped. The emoji lies outside the basic plane and must come through as it was sent.
    EXPECT_EQ(compact(report.value(QStringLiteral("echo")).toObject()),
              QByteArray(R"({"content":[{"text":"{\"text\":\"hi ä 😀\"}","type":"text"}],)"
                         R"("isError":false})"));
    // A tool that gives both text and image yields two items, the text first and the image as
    // base64.
    EXPECT_EQ(compact(report.value(QStringLiteral("image")).toObject()),
              QByteArray(R"({"content":[{"text":"picture","type":"text"},{"data":")") +
                  QByteArray("\x89PNG-test").toBase64() +
                  R"(","mimeType":"image/png","type":"image"}],"isError":false})");
    // A tool that fails still gives a regular result, marked with isError. An unknown tool,
    // checked next, is an error of the protocol with a code and a message.
    EXPECT_EQ(report.value(QStringLiteral("failure"))
                  .toObject()
                  .value(QStringLiteral("isError"))
                  .toBool(),
              true);
    const QJsonObject missing = report.value(QStringLiteral("missing")).toObject();
    EXPECT_EQ(missing.value(QStringLiteral("code")).toInt(), -32602);
    EXPECT_TRUE(missing.value(QStringLiteral("message"))
                    .toString()
                    .contains(QStringLiteral("Unknown tool: missing")))
        << output.toStdString();
    // The SDK names itself; its title is what the user sees.
    EXPECT_TRUE(clients_.contains(QStringList{QStringLiteral("SDK Test")}));
}

}  // namespace
