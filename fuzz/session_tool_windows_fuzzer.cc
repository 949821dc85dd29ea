// Hostile channel-0 bytes through the session tool windows, each made afresh per input with
// offscreen Qt. The first byte picks the window (byte % 3) and a few choices (byte / 3); the rest
// is a run of frames (framed_input.h), each a header byte and up to one TCP frame of bytes:
//   0: chat: every frame is a channel message to ChatWindow::onChannelMessage, which hands it to
//      the real chat widget; with header bit 0 the event loop runs first, as it does between
//      messages that arrive apart. With choice bit 0 the widget keeps a history file, which is
//      then loaded back as a new session would.
//   1: terminal: the header says what the frame is: 0 shell output, a pattern repeated as often as
//      the frame says (zstd_pattern.h), which goes out as the host sends it (a Data message of one
//      real zstd frame, which may expand a thousandfold), 1 a channel message as it is,
//      2 a user name signed in with (so the emulator's answers flow), 3 a reconnection (a fresh
//      output stream). Afterwards the screen and the scrollback are read as the MCP tools read
//      them and painted as a screenshot is, scrolled back by the choices.
//   2: files: a real file worker on its own thread, asked for the host's drives, a listing, a
//      new folder, a rename and the removal of a folder and a file; each frame is the host's next
//      reply on channel 0 (what does not parse, or says nobody is logged on, leaves the request
//      waiting, and the host goes quiet when it runs out). The replies of the browsing reach a
//      real file panel (address bar, file list and its model) on the GUI thread; the remover's
//      questions are answered by the choices; what is left over arrives when nothing awaits it.
// Message boxes answer themselves without being shown.

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/settings_store.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/secure_string.h"
#include "base/serialization.h"
#include "base/threading/worker.h"
#include "client/file_transfer/file_remover.h"
#include "client/file_transfer/file_worker.h"
#include "client/router/router_controller.h"
#include "client/storage/database.h"
#include "client/ui/chat/chat_window.h"
#include "client/ui/file_transfer/file_list.h"
#include "client/ui/file_transfer/file_list_model.h"
#include "client/ui/file_transfer/file_mime_data.h"
#include "client/ui/file_transfer/file_panel.h"
#include "client/ui/terminal/terminal_widget.h"
#include "client/ui/terminal/terminal_window.h"
#include "common/ui/chat_widget.h"
#include "common/ui/msg_box.h"
#include "fuzz/framed_input.h"
#include "fuzz/zstd_pattern.h"
#include "messages/chat.pb.h"
#include "messages/file_transfer.pb.h"
#include "messages/terminal.pb.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace
{

namespace ft = proto::file_transfer;

// Far more than any seed needs, and bounded so that one input stays quick.
constexpr size_t kMaxInputSize = 256 * 1024;
// What one output frame may expand to: one byte past what the window takes of one message.
constexpr size_t kMaxShellOutput = static_cast<size_t>(TerminalWindow::kMaxOutputSize) + 1;
// And all of one input's, room for one output at that limit and one past it: compressing is the
// harness's own work, and hundreds of frames of megabytes would make an input slow without
// reaching anything new.
constexpr size_t kMaxShellOutputs = 2 * kMaxShellOutput;
// A valid history id: 32 lower-case hexadecimal digits.
const char kHistoryId[] = "0123456789abcdef0123456789abcdef";

struct Frame
{
    uint8_t header;
    QByteArray bytes;
};
using Frames = std::deque<Frame>;

// Runs what the windows queued for later (zero-delay timers, deferred deletes).
void settle()
{
    for (int i = 0; i < 3; ++i)
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Chat ------------------------------------------------------------------------------------------

void fuzzChat(unsigned choices, const Frames& frames)
{
    auto window = std::make_unique<ChatWindow>();
    ChatWidget* chat = window->findChild<ChatWidget*>();
    if (!chat)
        abort();
    const bool history = choices & 1;
    if (history)
        chat->setHistoryId(QString::fromLatin1(kHistoryId));
    window->resize(450, 500);

    for (const Frame& frame : frames)
    {
        if (frame.header & 1)
            settle();
        window->onChannelMessage(frame.bytes);
    }
    settle();
    window->mcpMessages();
    window->mcpChatStatus();

    if (history)
    {
        // What the file keeps comes back as the next session with this host shows it.
        chat->setHistoryId(QString::fromLatin1(kHistoryId));
        if (chat->messages().size() > ChatHistory::kMaxEntries)
            abort();
        // And the next input starts without it.
        chat->tabActions().at(1)->trigger();
    }
}

// Terminal --------------------------------------------------------------------------------------

// Exposes the hook the session base calls for every connection attempt.
class BareTerminalWindow : public TerminalWindow
{
public:
    using TerminalWindow::onRegisterWorkers;
};

void fuzzTerminal(unsigned choices, const Frames& frames)
{
    auto window = std::make_unique<BareTerminalWindow>();
    window->resize(700, 500);
    window->onRegisterWorkers();
    TerminalWidget* terminal = window->terminal();
    size_t outputs_left = kMaxShellOutputs;

    for (const Frame& frame : frames)
    {
        switch (frame.header % 4)
        {
            case 0:
            {
                proto::terminal::HostToClient message;
                size_t size = 0;
                message.mutable_data()->set_data(zstdPatternFrame(
                    std::string_view(frame.bytes.constData(), size_t(frame.bytes.size())),
                    std::max(std::min(kMaxShellOutput, outputs_left), size_t(frame.bytes.size())),
                    &size));
                outputs_left -= std::min(outputs_left, size);
                window->onChannelMessage(QByteArray::fromStdString(message.SerializeAsString()));
                break;
            }
            case 1:
                window->onChannelMessage(frame.bytes);
                break;
            case 2:
                terminal->login(QString::fromUtf8(frame.bytes),
                                SecureString(QStringLiteral("password")));
                break;
            default:
                window->onRegisterWorkers();
                break;
        }
    }
    settle();

    // What the MCP tools read, and a picture of the screen scrolled back by the choices.
    window->mcpLines(TerminalWidget::kMaxScrollback);
    window->mcpCursorPosition();
    terminal->selectAll();
    terminal->selectedText();
    terminal->setScrollOffset(static_cast<int>(choices * 7));
    window->mcpScreenshot();
}

// Files -----------------------------------------------------------------------------------------

// The host of a file session, on the worker's thread: it answers the request on the wire with the
// next chunks, as many as it takes to complete it, and says when the session has nothing more to
// do (the removal is over and no request waits) or the host has nothing more to say.
class FileHost
{
public:
    FileHost(std::deque<QByteArray> chunks, unsigned choices, QEventLoop* loop)
        : chunks_(std::move(chunks)), choices_(choices), loop_(loop)
    {
    }

    // Before the worker starts.
    void setWorker(FileWorker* worker) { worker_ = worker; }

    void onSent()
    {
        ++waiting_;
        queueAnswer();
    }

    void onRemoverFinished()
    {
        // Emitted inside the worker's handling of a reply: the host's next words come later,
        // as the network's do.
        removal_over_ = true;
        QMetaObject::invokeMethod(
            worker_, [this] { finishWhenIdle(); }, Qt::QueuedConnection);
    }

    void onRemoverError(FileRemover* remover, unsigned available)
    {
        // The user's answer to the box, by the choices when it offers them.
        FileRemover::Action action = FileRemover::ACTION_ABORT;
        const unsigned wanted = (choices_ & 1) ? FileRemover::ACTION_SKIP
                                               : ((choices_ & 2) ? FileRemover::ACTION_SKIP_ALL
                                                                 : FileRemover::ACTION_ABORT);
        if (available & wanted)
            action = static_cast<FileRemover::Action>(wanted);
        QMetaObject::invokeMethod(
            remover, [remover, action] { remover->setAction(action); }, Qt::QueuedConnection);
    }

private:
    void queueAnswer()
    {
        QMetaObject::invokeMethod(
            worker_, [this] { answer(); }, Qt::QueuedConnection);
    }

    void answer()
    {
        if (finished_ || waiting_ == 0)
            return;
        if (chunks_.empty())
        {
            finish();  // the host went quiet
            return;
        }
        const QByteArray chunk = std::move(chunks_.front());
        chunks_.pop_front();
        ft::Reply reply;
        const bool completes =
            parseFromBytes(chunk, &reply) && reply.error_code() != ft::ERROR_CODE_NO_LOGGED_ON_USER;
        if (completes)
            --waiting_;
        worker_->onChannelMessage(chunk);
        if (!completes)
            queueAnswer();
        finishWhenIdle();
    }

    void finishWhenIdle()
    {
        if (removal_over_ && waiting_ == 0)
            finish();
    }

    void finish()
    {
        if (finished_)
            return;
        finished_ = true;
        // Whatever the host still sends arrives with no request waiting for it.
        while (!chunks_.empty())
        {
            worker_->onChannelMessage(chunks_.front());
            chunks_.pop_front();
        }
        QMetaObject::invokeMethod(loop_, &QEventLoop::quit, Qt::QueuedConnection);
    }

    FileWorker* worker_ = nullptr;  // Not owned: the manager owns it.
    std::deque<QByteArray> chunks_;
    const unsigned choices_;
    QEventLoop* const loop_;
    int waiting_ = 0;
    bool removal_over_ = false;
    bool finished_ = false;
};

void fuzzFiles(unsigned choices, const Frames& frames)
{
    constexpr FileTask::Target kRemote = FileTask::Target::REMOTE;
    auto panel = std::make_unique<FilePanel>();
    panel->setMirrored(true);
    panel->setMimeType(FileMimeData::createMimeType());
    panel->resize(450, 500);

    QEventLoop loop;
    {
        // The host outlives the worker's thread, which may still hold its queued answers.
        std::deque<QByteArray> replies;
        for (const Frame& frame : frames) replies.push_back(frame.bytes);
        FileHost host(std::move(replies), choices, &loop);
        WorkerManager manager;
        auto owned =
            std::make_unique<FileWorker>([] { return QList<FileRequestHandler::Volume>{}; });
        FileWorker* worker = owned.get();
        manager.add(std::move(owned));
        host.setWorker(worker);

        // As the window connects them: the replies come to the panel of their side, queued.
        FilePanel* side = panel.get();
        QObject::connect(worker, &FileWorker::sig_driveListReply, side,
                         [side](FileTask::Target, ft::ErrorCode code, const ft::DriveList& list)
                         { side->onDriveList(code, list); });
        QObject::connect(worker, &FileWorker::sig_fileListReply, side,
                         [side](FileTask::Target, ft::ErrorCode code, const SharedFileList& list)
                         { side->onFileList(code, list); });
        QObject::connect(worker, &FileWorker::sig_createDirectoryReply, side,
                         [side](FileTask::Target, ft::ErrorCode code)
                         { side->onCreateDirectory(code); });
        QObject::connect(worker, &FileWorker::sig_renameReply, side,
                         [side](FileTask::Target, ft::ErrorCode code) { side->onRename(code); });
        QObject::connect(
            worker, &FileWorker::sig_sendMessage, worker,
            [&host](quint8, const QByteArray&) { host.onSent(); }, Qt::DirectConnection);
        manager.start();

        FileRemover::TaskList items;
        items.append(FileRemover::Task(QStringLiteral("/r/d"), true));
        items.append(FileRemover::Task(QStringLiteral("/r/f"), false));
        auto* remover = new FileRemover(kRemote, items);
        QObject::connect(
            remover, &FileRemover::sig_errorOccurred, remover,
            [&host, remover](const QString&, ft::ErrorCode, unsigned available)
            { host.onRemoverError(remover, available); },
            Qt::DirectConnection);
        QObject::connect(
            remover, &FileRemover::sig_finished, remover, [&host] { host.onRemoverFinished(); },
            Qt::DirectConnection);
        remover->moveToThread(worker->thread());

        worker->post(
            [worker, remover]
            {
                worker->onDriveListRequest(kRemote);
                worker->onFileListRequest(kRemote, QStringLiteral("/r/"));
                worker->onCreateDirectoryRequest(kRemote, QStringLiteral("/r/new"));
                worker->onRenameRequest(kRemote, QStringLiteral("/r/a"), QStringLiteral("/r/b"));
                worker->onRemoveRequest(remover);
            });
        loop.exec();
        settle();
    }
    settle();

    // What the file-transfer tool and the view read of the listing.
    panel->items();
    FileListModel* model = panel->fileList()->fileListModel();
    for (int column = 0; column < FileListModel::COLUMN_COUNT; ++column)
    {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
        {
            model->sort(column, order);
            for (int row = 0; row < model->rowCount(); ++row)
            {
                const QModelIndex index = model->index(row, column);
                for (int role : {Qt::DisplayRole, Qt::DecorationRole, Qt::EditRole})
                    model->data(index, role);
            }
        }
    }
    QModelIndexList all;
    for (int row = 0; row < model->rowCount(); ++row) all.append(model->index(row, 0));
    std::unique_ptr<QMimeData> drag(model->mimeData(all));
}

struct Scratch
{
    Scratch()
    {
        // The chat history is written after every message.
        qputenv("XDG_DATA_HOME", dir->filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir->filePath(QStringLiteral("config")).toLocal8Bit());
        DataCryptor::instance().setKey(SecureByteArray(QByteArray(32, 'k')));
        Database::select(QUuid::createUuid().toString(QUuid::WithoutBraces));
        // What the file-transfer window registers before its replies cross threads.
        qRegisterMetaType<FileTask::Target>("FileTask::Target");
        qRegisterMetaType<ft::ErrorCode>("proto::file_transfer::ErrorCode");
        qRegisterMetaType<ft::DriveList>("proto::file_transfer::DriveList");
        qRegisterMetaType<ft::List>("proto::file_transfer::List");
        // The boxes of a session window answer at once instead of waiting for a user.
        MsgBox::setAnswerForTesting([](MsgBox*) { return MsgBox::Ok; });
        router_controller = std::make_unique<RouterController>();
    }

    const std::unique_ptr<QTemporaryDir> dir = memoryScratchDir("session_tool_windows_fuzzer");
    // The credential panel of the terminal window lists through it.
    std::unique_ptr<RouterController> router_controller;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /* argc */, char*** /* argv */)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "session_tool_windows_fuzzer";
    static char* argv[] = {name, nullptr};
    // Never destroyed: its fonts would be torn down after Qt's per-thread caches are gone.
    static QApplication* const application = new QApplication(argc, argv);
    static Scratch scratch;
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > kMaxInputSize)
        return 0;
    const unsigned choices = data[0] / 3;
    Frames frames;
    forEachFrame(data + 1, size - 1, TcpChannel::kMaxFrameSize,
                 [&frames](uint8_t header, const QByteArray& bytes) {
                     frames.push_back(Frame{header, bytes});
                 });
    switch (data[0] % 3)
    {
        case 0:
            fuzzChat(choices, frames);
            break;
        case 1:
            fuzzTerminal(choices, frames);
            break;
        default:
            fuzzFiles(choices, frames);
            break;
    }
    return 0;
}
