// What an AI agent gives the MCP tools. The real controller with all its tools runs on this
// thread over a scratch address book and the test windows of the tool tests (a desktop, a file
// transfer, a terminal, a system-information and a chat window), behind a real MCP worker. The
// first byte picks the reader (byte % 20) and the windows' state and the user's MCP settings
// (byte / 20):
//   0-17  the tool of that place in the registry, called with the rest as its JSON arguments: a
//         "tools/call" line through the worker to McpController::onToolCallRequested and its
//         answer back through the worker;
//   18    the desktop tool's key names and text cutting (parseKeys, splitInputText) on the rest;
//   19    the rest as what an agent writes to the stdio bridge (McpBridge::run with its
//         standard input reader), relayed to the same service.
// Every answer must be one JSON-RPC object, every call must be answered, and nothing may crash.
// Waiting tools measure time on a clock the harness moves: between turns of the event loop it
// moves the clock past any wait and fires the tools' timers at once, so a wait costs no real time.

#include "base/crypto/data_cryptor.h"
#include "base/threading/worker.h"
#include "client/config/local_group_config.h"
#include "client/config/local_host_config.h"
#include "client/config/record_limits.h"
#include "client/config/router_config.h"
#include "client/mcp/desktop_client_input.h"
#include "client/mcp/file_transfer_client_tool.h"
#include "client/mcp/mcp_bridge.h"
#include "client/mcp/mcp_controller.h"
#include "client/mcp/mcp_line_cutter.h"
#include "client/mcp/mcp_test_file_transfer_window.h"
#include "client/mcp/mcp_test_windows.h"
#include "client/mcp/mcp_tool.h"
#include "client/mcp/mcp_utils.h"
#include "client/mcp/mcp_worker.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/router_store.h"
#include "common/keyboard/keycode_converter.h"
#include "fuzz/scratch_files.h"
#include "fuzz/worker_session.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

namespace
{

constexpr int kToolModes = 18;
constexpr int kKeysMode = 18;
constexpr int kBridgeMode = 19;
constexpr int kModes = 20;
// The state of first bytes 240 to 255, in which the user allows less.
constexpr int kRestrictedState = 255 / kModes;
// The bridge's standard input is a pipe the harness fills before the bridge reads it.
constexpr size_t kMaxBridgeInput = 60 * 1024;
// What a connection of the service takes as one line, less the request around the arguments.
constexpr size_t kMaxArguments = McpLineCutter::kMaxLine - 1024;
// A call that has no answer by then never gets one.
constexpr qint64 kAnswerLimitMs = 10000;

// The clock of the tools: the real one plus what the harness has moved it on.
std::atomic<qint64> g_clock_offset_s{0};

void abortWith(const char* what)
{
    std::fprintf(stderr, "mcp_tools_fuzzer: %s\n", what);
    abort();
}

// What the address book holds that must never reach an agent: the stored user names, passwords
// and comments (an answer may only repeat them when the agent itself sent them).
const char* const kSecrets[] = {"SECRET-USER-7Q", "SECRET-PASSWORD-7Q", "SECRET-COMMENT-7Q"};

void checkNoSecret(const QByteArray& answer, const QByteArray& request)
{
    for (const char* secret : kSecrets)
    {
        if (answer.contains(secret) && !request.contains(secret))
            abortWith("a secret of the address book in an answer");
    }
}

void checkAnswer(const QJsonObject& answer)
{
    const QByteArray text = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    if (text.contains('\n'))
        abortWith("an answer of several lines");
    const QJsonDocument again = QJsonDocument::fromJson(text);
    if (!again.isObject() || again.object() != answer)
        abortWith("an answer that does not read back");
    if (answer.value(QStringLiteral("jsonrpc")) != QJsonValue(QStringLiteral("2.0")) ||
        !answer.contains(QStringLiteral("id")) ||
        answer.contains(QStringLiteral("result")) == answer.contains(QStringLiteral("error")))
    {
        abortWith("not a JSON-RPC answer");
    }
}

// A tool's result: a text, then at most a PNG image.
void checkToolResult(const QJsonObject& answer)
{
    const QJsonObject result = answer.value(QStringLiteral("result")).toObject();
    const QJsonArray content = result.value(QStringLiteral("content")).toArray();
    if (!result.value(QStringLiteral("isError")).isBool() || content.isEmpty() ||
        content.size() > 2 ||
        content.at(0).toObject().value(QStringLiteral("type")) !=
            QJsonValue(QStringLiteral("text")))
    {
        abortWith("not a tool result");
    }
    if (content.size() == 2)
    {
        const QByteArray png = QByteArray::fromBase64(
            content.at(1).toObject().value(QStringLiteral("data")).toString().toLatin1());
        if (!png.startsWith("\x89PNG\r\n\x1a\n"))
            abortWith("an image that is not a PNG");
    }
}

// A file-transfer window whose host lists a folder at once when |lists|, and never otherwise.
class ListingFileTransferWindow : public test::McpFileTransferWindow
{
public:
    bool mcpIsCurrentPathListed(FileTask::Target side) const override
    {
        return lists || McpFileTransferWindow::mcpIsCurrentPathListed(side);
    }

    bool lists = false;
};

// The session windows of one input, with the state that byte / 20 of the first byte picks.
struct Windows
{
    explicit Windows(int state)
    {
        if (state & 1)
        {
            // A frame wider than the picture, so that screenshots and points are scaled.
            desktop.frame_size = (state & 2) ? QSize(1600, 40) : QSize(64, 48);
            desktop.image = QImage(desktop.frame_size, QImage::Format_RGB32);
            desktop.image.fill(Qt::darkCyan);
        }
        desktop.sign_in = (state & 4) ? McpController::SignInResult::STARTED
                                      : McpController::SignInResult::NOT_SELECTED;
        for (int i = 0; i < 2; ++i)
        {
            proto::screen::Screen* screen = desktop.screens.add_screen();
            screen->set_id(10 + i);
            screen->set_title(i ? "Second" : "Main");
            screen->mutable_position()->set_x(i * 64);
            screen->mutable_resolution()->set_width(64);
            screen->mutable_resolution()->set_height(48);
        }
        desktop.screens.set_primary_screen(10);
        desktop.screens.set_current_screen(11);

        for (FileTask::Target side : {FileTask::Target::LOCAL, FileTask::Target::REMOTE})
        {
            test::McpFileTransferWindow::Panel& panel = file_transfer.panel(side);
            panel.path = side == FileTask::Target::LOCAL ? QStringLiteral("/home/user")
                                                         : QStringLiteral("C:/Users");
            panel.items = {{QStringLiteral("docs"), true, 0},
                           {QStringLiteral("a.txt"), false, 12},
                           {QStringLiteral("b c"), false, 1 << 20}};
        }
        file_transfer.busy = state & 8;
        file_transfer.lists = state & 1;
        file_transfer.task.kind = state % 3;
        file_transfer.task.progress = 40;
        file_transfer.task.current_progress = 90;
        if (state & 4)
            file_transfer.task.dialog = QStringLiteral("Unable to open the file.");

        terminal.screen[0] = QStringLiteral("user@host:~$ ls");
        terminal.screen[1] = QStringLiteral("a.txt  docs");
        terminal.screen[2] = QStringLiteral("user@host:~$ ");
        terminal.cursor = QPoint(13, 2);
        terminal.scrollback = {QStringLiteral("older"), QString()};
        terminal.login_prompt = state & 2;
        terminal.sign_in = (state & 4) ? McpController::SignInResult::STARTED
                                       : McpController::SignInResult::NOT_REQUESTED;
        terminal.image = QImage(32, 16, QImage::Format_RGB32);
        terminal.image.fill(Qt::black);

        system_info.pages = {
            {QStringLiteral("summary"), QStringLiteral("Summary"), QString(), true, false},
            {QStringLiteral("processor"), QStringLiteral("Processor"), QStringLiteral("Hardware"),
             true, bool(state & 2)},
            {QStringLiteral("event_logs"), QStringLiteral("Event Logs"),
             QStringLiteral("Operating System"), true, false}};
        system_info.loading = state & 8;
        system_info.build = [](SysInfoReport* report, const QString& page)
        {
            SysInfoReport::Table table;
            table.title = page;
            table.columns = {QStringLiteral("Name"), QStringLiteral("Value")};
            table.rows = {{{QStringLiteral("CPU"), QString()}, 0},
                          {{QStringLiteral("Cores"), QStringLiteral("8")}, 1},
                          {{QStringLiteral("Slot"), QStringLiteral("DIMM cpu0")}, 2}};
            report->addTable(table);
            SysInfoReport::Table flat;
            flat.columns = {QStringLiteral("Key")};
            flat.rows = {{{QStringLiteral("a")}, 0}, {{QStringLiteral("b")}, 0}};
            report->addTable(flat);
        };

        chat.messages = {
            {ChatListEntry::INCOMING, QStringLiteral("12:00:00"), QStringLiteral("Host"),
             QStringLiteral("hello")},
            {ChatListEntry::STATUS, QString(), QString(), QStringLiteral("Host is typing")},
            {ChatListEntry::OUTGOING, QStringLiteral("12:00:01"), QString(), QStringLiteral("hi")}};
        chat.status = QStringLiteral("Connected");
        if (state & 8)
            chat.field = QStringLiteral("typing");
    }

    test::RecordingDesktopWindow desktop;
    ListingFileTransferWindow file_transfer;
    test::FakeTerminal terminal;
    test::FakeSystemInfo system_info;
    test::FakeChat chat;
};

// Client ids: one window of each kind, a desktop client that has no window yet (it asks for
// credentials) and a chat client that is still connecting.
enum ClientId : qint64
{
    kDesktop = 1,
    kFileTransfer = 2,
    kTerminal = 3,
    kSystemInfo = 4,
    kChat = 5,
    kSigningIn = 6,
    kConnecting = 7,
    kFirstOpened = 100
};

struct Service
{
    Service()
    {
        static int argc = 1;
        static char name[] = "mcp_tools_fuzzer";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QCoreApplication>(argc, argv);
        QFile::setPermissions(
            dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The channel of the service and the bridge, the address book and the user's settings.
        qputenv("XDG_RUNTIME_DIR", dir->path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", dir->filePath(QStringLiteral("data")).toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           dir->filePath(QStringLiteral("config")));
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope,
                           dir->filePath(QStringLiteral("system")));
        setMcpClockForTesting(
            []() {
                return std::chrono::steady_clock::now() +
                       std::chrono::seconds(g_clock_offset_s.load());
            });

        fillAddressBook();

        manager = std::make_unique<WorkerManager>();
        auto owned = std::make_unique<McpWorker>();
        worker = owned.get();
        manager->add(std::move(owned));
        WorkerManager::setApplicationWide(manager.get());
        manager->start();

        std::vector<std::unique_ptr<McpTool>> tools = McpController::defaultTools();
        for (std::unique_ptr<McpTool>& tool : tools)
        {
            // The same tool on the clock that the harness moves.
            if (tool->name() == QLatin1String("file_transfer_client"))
            {
                FileTransferClientTool::Timing timing;
                timing.now = []()
                {
                    return mcpNow();
                };
                tool = std::make_unique<FileTransferClientTool>(timing);
            }
            tool_names.append(tool->name());
        }
        if (tool_names.size() != kToolModes)
            abortWith("the registry does not hold 18 tools");
        controller = std::make_unique<McpController>(&main_window, nullptr, std::move(tools));
        controller->setEnabled(true);
        syncWorker();

        main_window.on_connect = [this](proto::peer::SessionType type)
        {
            // As the main window does when a session opens: a new client appears.
            main_window.addClient(next_client_id++, type, McpController::ClientState::CONNECTING);
        };
    }

    void fillAddressBook()
    {
        DataCryptor::instance().setKey(SecureByteArray(QByteArray(32, 'k')));
        Database::select(makeGuid());
        Database& database = Database::instance();
        if (!database.isValid())
            abortWith("no address book");
        LocalGroupConfig group;
        group.name = QStringLiteral("Office");
        group.comment = QString::fromLatin1(kSecrets[2]);
        if (!LocalGroupStore(database).add(group))
            abortWith("no group");
        LocalGroupConfig child;
        child.name = QStringLiteral("Servers");
        child.parent_id = group.id;
        LocalGroupStore(database).add(child);
        for (int i = 0; i < 3; ++i)
        {
            LocalHostConfig host;
            host.name = QStringLiteral("host %1").arg(i);
            // Nothing listens there: an online check ends at once.
            host.address = QStringLiteral("127.0.0.1:1");
            host.group_id = i == 0 ? 0 : (i == 1 ? group.id : child.id);
            host.comment = QString::fromLatin1(kSecrets[2]);
            host.username = QString::fromLatin1(kSecrets[0]);
            host.password = SecureString(QString::fromLatin1(kSecrets[1]));
            LocalHostStore(database).add(host);
        }
        RouterConfig router;
        router.address = QStringLiteral("router.example:8060");
        router.username = QString::fromLatin1(kSecrets[0]);
        router.password = SecureString(QString::fromLatin1(kSecrets[1]));
        RouterStore(database).save(router);
    }

    // Waits until the worker has run everything posted to it before.
    void syncWorker()
    {
        std::promise<void> done;
        worker->post([&done]() { done.set_value(); });
        done.get_future().wait();
    }

    // New windows for the input; the old ones are gone with every pointer to them.
    void resetWindows(int state)
    {
        main_window.clients.clear();
        main_window.desktop_windows.clear();
        main_window.file_transfer_windows.clear();
        main_window.terminal_windows.clear();
        main_window.system_info_windows.clear();
        main_window.chat_windows.clear();
        main_window.dialogs.clear();
        main_window.showable = {kDesktop, kChat};
        main_window.asks_credentials = state & 8;
        main_window.closed.clear();
        main_window.shown.clear();
        main_window.connects.clear();
        main_window.router_targets.clear();
        main_window.router_configs.clear();
        main_window.connect_types.clear();
        next_client_id = kFirstOpened;

        // The user's MCP settings: every kind of session and signing in, or (in the last state)
        // only desktops and file transfers and no signing in. Written only when they change.
        const bool restricted = state == kRestrictedState;
        if (restricted != settings_restricted)
        {
            UserSettings settings;
            settings.setMcpSessionTypes(restricted ? proto::peer::SESSION_TYPE_DESKTOP |
                                                         proto::peer::SESSION_TYPE_FILE_TRANSFER
                                                   : 63);
            settings.setMcpSignInEnabled(!restricted);
            settings_restricted = restricted;
        }

        windows = std::make_unique<Windows>(state);
        using State = McpController::ClientState;
        main_window.addClient(kDesktop, proto::peer::SESSION_TYPE_DESKTOP);
        main_window.desktop_windows.insert(kDesktop, &windows->desktop);
        main_window.addClient(kFileTransfer, proto::peer::SESSION_TYPE_FILE_TRANSFER,
                              (state & 2) ? State::DIALOG : State::CONNECTED);
        main_window.file_transfer_windows.insert(kFileTransfer, &windows->file_transfer);
        main_window.addClient(kTerminal, proto::peer::SESSION_TYPE_TERMINAL);
        main_window.terminal_windows.insert(kTerminal, &windows->terminal);
        main_window.addClient(kSystemInfo, proto::peer::SESSION_TYPE_SYSTEM_INFO);
        main_window.system_info_windows.insert(kSystemInfo, &windows->system_info);
        main_window.addClient(kChat, proto::peer::SESSION_TYPE_CHAT);
        main_window.chat_windows.insert(kChat, &windows->chat);
        main_window.addClient(kSigningIn, proto::peer::SESSION_TYPE_DESKTOP, State::AUTHORIZATION);
        main_window.addClient(kConnecting, proto::peer::SESSION_TYPE_CHAT, State::CONNECTING);
        main_window.dialogs.insert(kFileTransfer, QStringLiteral("Replace the file?"));
        main_window.clients[0].display_name = QStringLiteral("host 0");
        main_window.clients[0].host = QStringLiteral("127.0.0.1:1");
        main_window.clients[0].current = true;
    }

    // Lets the tools' waits end: the clock jumps past the longest wait and the timers that a
    // tool started (the waits' polls, a double click's second click) fire now.
    void fastForward()
    {
        g_clock_offset_s += 3600;
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        QObjectList objects;
        for (QObject* child : controller->children())
        {
            if (qobject_cast<QTimer*>(child))
                objects.append(child);
        }
        for (QObject* child : dispatcher->children())
        {
            if (qstrcmp(child->metaObject()->className(), "QSingleShotTimer") == 0)
                objects.append(child);
        }
        for (QObject* object : objects)
        {
            for (const QAbstractEventDispatcher::TimerInfo& timer :
                 dispatcher->registeredTimers(object))
            {
                QTimerEvent event(timer.timerId);
                QCoreApplication::sendEvent(object, &event);
            }
        }
    }

    // Turns of the event loop, the worker and the clock until |done| or the limit.
    bool settle(const std::function<bool()>& done)
    {
        QElapsedTimer elapsed;
        elapsed.start();
        for (int round = 0;; ++round)
        {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            syncWorker();
            if (done())
                return true;
            if (elapsed.elapsed() > kAnswerLimitMs)
                return false;
            fastForward();
            // What waits for a socket (the online check) needs real time.
            if (round > 4)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
    }

    void callTool(const QString& name, const QJsonObject& arguments)
    {
        const qint64 id = ++last_id;
        const QJsonObject meta{
            {QStringLiteral("io.modelcontextprotocol/protocolVersion"),
             QStringLiteral("2026-07-28")},
            {QStringLiteral("io.modelcontextprotocol/clientCapabilities"), QJsonObject()}};
        const QJsonObject request{
            {QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
            {QStringLiteral("id"), id},
            {QStringLiteral("method"), QStringLiteral("tools/call")},
            {QStringLiteral("params"), QJsonObject{{QStringLiteral("_meta"), meta},
                                                   {QStringLiteral("name"), name},
                                                   {QStringLiteral("arguments"), arguments}}}};
        const QByteArray line = QJsonDocument(request).toJson(QJsonDocument::Compact);

        auto answers = std::make_shared<std::atomic<int>>(0);
        const McpWorker::SendFunction send = [answers, id, line](const QJsonObject& answer)
        {
            checkAnswer(answer);
            checkNoSecret(QJsonDocument(answer).toJson(QJsonDocument::Compact), line);
            if (answer.value(QStringLiteral("id")).toInteger() != id)
                abortWith("an answer to another request");
            checkToolResult(answer);
            ++*answers;
        };
        McpWorker* target = worker;
        McpWorker::Connection* connection_of_tools = &connection;
        worker->post([target, line, connection_of_tools, send]()
                     { target->processMessage(line, connection_of_tools, send); });
        if (!settle([&answers]() { return answers->load() > 0; }))
            abortWith("a tool call that is never answered");
        if (answers->load() != 1)
            abortWith("a tool call answered twice");
    }

    std::unique_ptr<QCoreApplication> application;
    std::unique_ptr<QTemporaryDir> dir = memoryScratchDir("mcp_tools_fuzzer");
    std::unique_ptr<WorkerManager> manager;
    McpWorker* worker = nullptr;
    // Used on the worker's thread only, by the posted calls.
    McpWorker::Connection connection;
    test::McpMainWindow main_window;
    std::unique_ptr<McpController> controller;
    std::unique_ptr<Windows> windows;
    QStringList tool_names;
    qint64 last_id = 0;
    qint64 next_client_id = kFirstOpened;
    bool settings_restricted = false;
};

Service& service()
{
    static Service instance;
    return instance;
}

void keysAndText(QByteArrayView bytes)
{
    const QString text = QString::fromUtf8(bytes);
    if (const std::optional<QList<quint32>> codes = parseKeys(text))
    {
        if (codes->isEmpty())
            abortWith("keys without a key");
        for (qsizetype i = 0; i < codes->size(); ++i)
        {
            const quint32 code = codes->at(i);
            const bool modifier = code >= 0x700E0 && code <= 0x700E3;
            if (code == KeycodeConverter::invalidUsbKeycode() ||
                (i + 1 < codes->size() && !modifier))
            {
                abortWith("keys that are not one key with its modifiers");
            }
        }
    }
    const QStringList pieces = splitInputText(text);
    if (pieces.join(QString()) != text)
        abortWith("text pieces that are not the text");
    for (const QString& piece : pieces)
    {
        if (piece.isEmpty() || piece.size() > kMaxTextEventLength ||
            (piece.size() == kMaxTextEventLength && piece.back().isHighSurrogate()))
        {
            abortWith("a text piece out of bounds");
        }
    }
}

// The harness's last line to the bridge: once its answer is out, the service has read every line
// before it, and the bridge's input may end.
const char kLastLine[] =
    "\n{\"jsonrpc\":\"2.0\",\"id\":\"last\",\"method\":\"ping\",\"params\":{\"_meta\":{"
    "\"io.modelcontextprotocol/protocolVersion\":\"2026-07-28\","
    "\"io.modelcontextprotocol/clientCapabilities\":{}}}}\n";
const char kLastAnswer[] = "\"id\":\"last\"";

QByteArray readFrom(int fd)
{
    QByteArray bytes;
    char chunk[4096];
    for (off_t offset = 0;;)
    {
        const ssize_t size = ::pread(fd, chunk, sizeof(chunk), offset);
        if (size <= 0)
            return bytes;
        bytes.append(chunk, size);
        offset += size;
    }
}

// Runs the bridge with |bytes| as its standard input, as an agent that writes its lines and
// closes its end once the last one is answered, and checks what the bridge wrote to its output.
void bridge(Service& s, QByteArrayView bytes)
{
    if (static_cast<size_t>(bytes.size()) > kMaxBridgeInput)
        return;
    int input[2];
    if (::pipe2(input, O_CLOEXEC) != 0)
        abortWith("no pipe");
    const QByteArray written_in = bytes.toByteArray() + kLastLine;
    if (::write(input[1], written_in.constData(), static_cast<size_t>(written_in.size())) !=
        written_in.size())
    {
        abortWith("the pipe does not take the input");
    }
    // Stays the bridge's input, at its end, until the next bridge: the reader of the last one
    // may still be about to see that end.
    ::dup2(input[0], STDIN_FILENO);
    ::close(input[0]);

    const int output = ::memfd_create("bridge_output", MFD_CLOEXEC);
    const int saved_stdout = ::dup(STDOUT_FILENO);
    if (output < 0 || saved_stdout < 0)
        abortWith("no output file");
    std::fflush(stdout);
    ::dup2(output, STDOUT_FILENO);

    std::thread agent(
        [output, end = input[1]]()
        {
            QElapsedTimer elapsed;
            elapsed.start();
            while (!readFrom(output).contains(kLastAnswer) && elapsed.elapsed() < kAnswerLimitMs)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            ::close(end);
        });
    const int result = McpBridge::run();
    agent.join();
    ::dup2(saved_stdout, STDOUT_FILENO);
    ::close(saved_stdout);
    if (result != 0)
        abortWith("the bridge did not reach the service");

    const QByteArray written = readFrom(output);
    ::close(output);
    if (!written.contains(kLastAnswer))
        abortWith("the bridge lost a line");
    // The agent's lines as the service read them, escapes undone, for what an answer may repeat.
    QByteArray sent = written_in;
    for (const QByteArray& line : written_in.split('\n'))
        sent += QJsonDocument::fromJson(line).toJson(QJsonDocument::Compact);
    checkNoSecret(written, sent);
    for (const QByteArray& line : written.split('\n'))
    {
        if (line.isEmpty())
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (!document.isObject())
            abortWith("a bridge line that is not an answer");
        checkAnswer(document.object());
    }
    // The calls the service passed on before the bridge ended are answered to nobody; they run
    // now, with this input's windows.
    int rounds = 0;
    s.settle([&rounds]() { return ++rounds > 3; });
}

// What an input leaves behind goes before it ends: the online check deletes its checker later,
// whose probe threads stop then and close their address-book connections in their thread-local
// destructors, after the checker's destructor has stopped waiting for them; the bridge's reader
// thread ends once it has read its input's end. A leak check that libFuzzer makes meanwhile
// would see what only such a thread still points to as leaked.
void endInput(int threads)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    waitForThreadCount(threads);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Service& s = service();
    if (size == 0)
        return 0;
    const int threads = processThreadCount();
    const int mode = data[0] % kModes;
    const QByteArrayView rest(reinterpret_cast<const char*>(data) + 1,
                              static_cast<qsizetype>(size - 1));
    s.resetWindows(data[0] / kModes);

    if (mode < kToolModes)
    {
        if (static_cast<size_t>(rest.size()) > kMaxArguments)
            return 0;
        const QJsonDocument document = QJsonDocument::fromJson(rest.toByteArray());
        if (!document.isObject())
            return 0;
        s.callTool(s.tool_names.at(mode), document.object());
        endInput(threads);
    }
    else if (mode == kKeysMode)
    {
        keysAndText(rest);
    }
    else
    {
        static_assert(kBridgeMode == kModes - 1);
        bridge(s, rest);
        endInput(threads);
    }
    return 0;
}
