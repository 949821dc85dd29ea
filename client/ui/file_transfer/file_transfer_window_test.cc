#include "client/ui/file_transfer/file_transfer_window.h"

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/settings_store.h"

#include "client/config/profile_config.h"
#include "client/mcp/file_transfer_client_tool.h"
#include "client/mcp/mcp_test_main_window.h"
#include "client/settings/user_settings.h"
#include "client/router/router_controller.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/file_transfer/file_list.h"
#include "client/ui/file_transfer/file_list_model.h"
#include "client/ui/file_transfer/file_panel.h"
#include "client/ui/file_transfer/file_remove_widget.h"
#include "client/ui/file_transfer/file_transfer_widget.h"
#include "client/session/session_state.h"
#include "client/ui/main_window/session_window_factory.h"
#include "client/ui/session/status_overlay.h"
#include "client/ui/theme_pictures_test_util.h"
#include "common/ui/msg_box.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_file_host.h"
#include "tests/peers/fake_host.h"
#include "tests/support/captured_log.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>

using namespace std::chrono_literals;
using test::pumpFor;
using test::pumpUntil;

namespace
{

constexpr auto LOCAL = FileTask::Target::LOCAL;
constexpr auto REMOTE = FileTask::Target::REMOTE;

const QString kUser = QStringLiteral("operator");
const QString kPassword = QStringLiteral("session password");

bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList names(const QList<FileTransfer::Item>& items)
{
    QStringList result;
    for (const FileTransfer::Item& item : items) result.append(item.name);
    return result;
}

// A file-transfer window connected to the fake host, whose file side serves a folder of its own
// as its one drive; this computer's side shows another folder as a drive. Each side starts with
// the folder "docs" holding "a.txt", and the file "top.txt".
class FileTransferWindowTest : public ClientUiTest
{
protected:
    void SetUp() override
    {
        ClientUiTest::SetUp();
        ASSERT_TRUE(local_dir_.isValid() && remote_dir_.isValid());
        local_root_ = local_dir_.path() + QLatin1Char('/');
        remote_root_ = remote_dir_.path() + QLatin1Char('/');
        for (const QString& root : {local_root_, remote_root_})
        {
            ASSERT_TRUE(writeFile(root + QStringLiteral("docs/a.txt"), "a of " + root.toUtf8()));
            ASSERT_TRUE(writeFile(root + QStringLiteral("top.txt"), "top of " + root.toUtf8()));
        }

        files_.setDrive(remote_root_.toStdString());
        files_.setHook(
            [this](const proto::file_transfer::Request& request)
                -> std::optional<proto::file_transfer::Reply>
            {
                proto::file_transfer::ErrorCode code = refusal_.load();
                const bool refuse = (code != proto::file_transfer::ERROR_CODE_SUCCESS) &&
                                    (request.has_remove_request() || refuse_any_.load());
                if (!refuse)
                    return std::nullopt;
                proto::file_transfer::Reply reply;
                reply.set_error_code(code);
                reply.set_request_id(request.request_id());
                return reply;
            });

        FakeHost::Options options;
        options.accounts.push_back({kUser,
                                    kPassword,
                                    QStringLiteral("4096"),
                                    proto::peer::SESSION_TYPE_FILE_TRANSFER,
                                    {}});
        options.echo_user_data = false;
        options.responder = [this](uint8_t channel_id, const QByteArray& payload)
        {
            return files_.answer(channel_id, payload);
        };
        host_ = std::make_unique<FakeHost>(options);

        controller_ = std::make_unique<RouterController>();
        const QString local_drive = local_dir_.path();
        window_ = std::make_unique<FileTransferWindow>(
            nullptr,
            [local_drive]() {
                return QList<FileRequestHandler::Volume>{{local_drive, "ext4", true, true}};
            });
        window_->resize(1009, 709);

        HostConfig config;
        config.address = QStringLiteral("127.0.0.1:%1").arg(host_->port());
        config.username = kUser;
        config.password = SecureString(QString(kPassword));
        ASSERT_TRUE(window_->connectToHost(config, ProfileConfig(), QStringLiteral("Operator")));
        ASSERT_TRUE(pumpUntil(
            [&]
            {
                return window_->isVisible() && window_->mcpIsCurrentPathListed(LOCAL) &&
                       window_->mcpIsCurrentPathListed(REMOTE) &&
                       !window_->mcpCurrentItems(REMOTE).isEmpty();
            },
            15s));
    }

    void TearDown() override
    {
        window_.reset();
        controller_.reset();
        host_.reset();
        ClientUiTest::TearDown();
    }

    // Opens |path| as the MCP tool does and waits for its listing.
    void open(FileTask::Target target, const QString& path)
    {
        ASSERT_TRUE(window_->mcpOpenPath(target, path));
        ASSERT_TRUE(pumpUntil(
            [&]
            {
                const QString expected = path.isEmpty() || path.endsWith(QLatin1Char('/'))
                                             ? path
                                             : path + QLatin1Char('/');
                return window_->mcpCurrentPath(target) == expected &&
                       window_->mcpIsCurrentPathListed(target);
            }))
            << path.toStdString();
    }

    void select(FileTask::Target target, const QStringList& items)
    {
        ASSERT_TRUE(window_->mcpSelectItems(target, items).isEmpty());
    }

    bool waitIdle()
    {
        return pumpUntil(
            [&]
            {
                return !window_->mcpIsBusy() && window_->mcpIsCurrentPathListed(LOCAL) &&
                       window_->mcpIsCurrentPathListed(REMOTE);
            },
            15s);
    }

    QString waitDialog()
    {
        QString dialog;
        pumpUntil(
            [&]
            {
                dialog = window_->mcpTaskState().dialog;
                return !dialog.isEmpty();
            });
        return dialog;
    }

    // Calls |answer| with the dialog's text from inside the event loop that a modal box runs,
    // as the MCP tool's calls arrive; gives whether it was called.
    bool answerDialogFromTheLoop(const std::function<void(const QString&)>& answer,
                                 const std::function<void()>& start)
    {
        bool answered = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout,
                         [&]()
                         {
                             const QString dialog = window_->mcpTaskState().dialog;
                             if (answered || dialog.isEmpty())
                                 return;
                             answered = true;
                             poll.stop();
                             answer(dialog);
                         });
        poll.start();
        start();
        pumpUntil([&] { return answered; });
        return answered;
    }

    FileTransferWidget* transferWidget() const
    {
        return window_->findChild<FileTransferWidget*>(QStringLiteral("transfer_widget"));
    }

    FileRemoveWidget* removeWidget() const
    {
        return window_->findChild<FileRemoveWidget*>(QStringLiteral("remove_widget"));
    }

    QString taskLabel(QWidget* widget) const
    {
        return widget->findChild<QLabel*>(QStringLiteral("label_task"))->text();
    }

    QTemporaryDir local_dir_;
    QTemporaryDir remote_dir_;
    QString local_root_;
    QString remote_root_;
    FakeFileHost files_;
    // A refusal the host gives to removals, or to every request while |refuse_any_| is set.
    std::atomic<proto::file_transfer::ErrorCode> refusal_{proto::file_transfer::ERROR_CODE_SUCCESS};
    std::atomic<bool> refuse_any_{false};
    std::unique_ptr<FakeHost> host_;
    std::unique_ptr<RouterController> controller_;
    std::unique_ptr<FileTransferWindow> window_;
};

}  // namespace

TEST_F(FileTransferWindowTest, PanelsStartAtTheDrivesAndSendNeedsAFolderOpposite)
{
    for (FileTask::Target target : {LOCAL, REMOTE})
    {
        EXPECT_EQ(window_->mcpCurrentPath(target), QString());
        const QList<FileTransfer::Item> drives = window_->mcpCurrentItems(target);
        const QString root = target == LOCAL ? local_root_ : remote_root_;
        ASSERT_TRUE(names(drives).contains(root)) << names(drives).join(u',').toStdString();
        for (const FileTransfer::Item& drive : drives)
        {
            EXPECT_TRUE(drive.is_directory);
            EXPECT_EQ(drive.size, 0);
        }
        // Nothing to select among the drives.
        EXPECT_EQ(window_->mcpSelectItems(target, {root}), QStringList{root});
    }

    open(LOCAL, local_root_);
    EXPECT_EQ(names(window_->mcpCurrentItems(LOCAL)),
              (QStringList{QStringLiteral("docs"), QStringLiteral("top.txt")}));
    EXPECT_EQ(window_->mcpSendSelection(LOCAL, false), false) << "nothing selected";
    select(LOCAL, {QStringLiteral("top.txt")});
    EXPECT_EQ(window_->mcpSendSelection(LOCAL, false), false) << "the host shows its drives";
    EXPECT_FALSE(window_->mcpIsBusy());

    open(REMOTE, remote_root_ + QStringLiteral("docs"));
    // Opening the other side cleared nothing here.
    EXPECT_TRUE(window_->mcpSendSelection(LOCAL, false));
    EXPECT_TRUE(window_->mcpIsBusy()) << "busy before the call returns";
    EXPECT_EQ(window_->mcpTaskState().kind, 1);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(readFile(remote_root_ + QStringLiteral("docs/top.txt")),
              readFile(local_root_ + QStringLiteral("top.txt")));
    // Both sides were listed anew.
    EXPECT_TRUE(names(window_->mcpCurrentItems(REMOTE)).contains(QStringLiteral("top.txt")));
    EXPECT_EQ(window_->mcpTaskState().kind, 0);
    EXPECT_TRUE(window_->filePanel(LOCAL)->isEnabled());
    EXPECT_TRUE(window_->filePanel(REMOTE)->isEnabled());

    // Up to the drive, then the empty path back to the drives.
    open(REMOTE, QString());
    EXPECT_EQ(window_->mcpCurrentPath(REMOTE), QString());
    EXPECT_FALSE(window_->mcpSendSelection(LOCAL, false));
}

TEST_F(FileTransferWindowTest, DownloadsAFolderTreeIntoTheLocalFolder)
{
    ASSERT_TRUE(
        writeFile(remote_root_ + QStringLiteral("docs/deep/b.bin"), QByteArray(300000, 'b')));
    open(LOCAL, local_root_ + QStringLiteral("docs"));
    open(REMOTE, remote_root_);
    select(REMOTE, {QStringLiteral("docs")});
    ASSERT_TRUE(window_->mcpSendSelection(REMOTE, false));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(window_->mcpTaskState().dialog, QString());
    EXPECT_EQ(readFile(local_root_ + QStringLiteral("docs/docs/deep/b.bin")),
              QByteArray(300000, 'b'));
    EXPECT_EQ(readFile(local_root_ + QStringLiteral("docs/docs/a.txt")),
              readFile(remote_root_ + QStringLiteral("docs/a.txt")));
    EXPECT_TRUE(names(window_->mcpCurrentItems(LOCAL)).contains(QStringLiteral("docs")));
}

// Both sides are listed again after every copy; the host's list stays where the user was in it.
TEST_F(FileTransferWindowTest, CopyLeavesTheHostsListWhereItWas)
{
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(
            writeFile(remote_root_ + QStringLiteral("f%1.txt").arg(i, 3, 10, QChar(u'0')), "f"));
    ASSERT_TRUE(writeFile(local_root_ + QStringLiteral("new.txt"), "new"));
    open(LOCAL, local_root_);
    open(REMOTE, remote_root_);
    FileList* list = window_->filePanel(REMOTE)->fileList();
    const QString current = QStringLiteral("f150.txt");
    list->selectionModel()->setCurrentIndex(list->fileListModel()->indexOf(current),
                                            QItemSelectionModel::NoUpdate);
    QScrollBar* bar = list->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const int place = bar->value();
    ASSERT_GT(place, 0);

    select(LOCAL, {QStringLiteral("new.txt")});
    ASSERT_TRUE(window_->mcpSendSelection(LOCAL, false));
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(names(window_->mcpCurrentItems(REMOTE)).contains(QStringLiteral("new.txt")));
    EXPECT_EQ(bar->value(), place);
    EXPECT_EQ(list->fileListModel()->nameAt(list->currentIndex()), current);
}

TEST_F(FileTransferWindowTest, ExistingFileAsksUnlessTheSendOverwrites)
{
    const QString target = remote_root_ + QStringLiteral("top.txt");
    const QByteArray before = readFile(target);
    const QByteArray source = readFile(local_root_ + QStringLiteral("top.txt"));
    open(LOCAL, local_root_);
    open(REMOTE, remote_root_);

    // Skip leaves the file.
    select(LOCAL, {QStringLiteral("top.txt")});
    ASSERT_TRUE(window_->mcpSendSelection(LOCAL, false));
    const QString dialog = waitDialog();
    EXPECT_TRUE(dialog.startsWith(QStringLiteral("Failed to create file \"%1\": ").arg(target)))
        << dialog.toStdString();
    EXPECT_TRUE(window_->mcpIsBusy());
    EXPECT_EQ(window_->mcpTaskState().kind, 1);
    ASSERT_TRUE(window_->mcpCloseDialog(false));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(readFile(target), before);

    // The MCP overwrite replaces it without asking.
    select(LOCAL, {QStringLiteral("top.txt")});
    ASSERT_TRUE(window_->mcpSendSelection(LOCAL, true));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(readFile(target), source);

    // ... for that copy only: the next one asks again, and Abort ends it.
    ASSERT_TRUE(writeFile(target, before));
    select(LOCAL, {QStringLiteral("top.txt")});
    ASSERT_TRUE(window_->mcpSendSelection(LOCAL, false));
    EXPECT_FALSE(waitDialog().isEmpty());
    ASSERT_TRUE(window_->mcpCloseDialog(true));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(readFile(target), before);
    EXPECT_FALSE(window_->mcpCloseDialog(false)) << "nothing left to answer";
}

TEST_F(FileTransferWindowTest, RemovalQuestionRejectedRemovesNothingAndConfirmedRemovalRuns)
{
    open(REMOTE, remote_root_);
    select(REMOTE, {QStringLiteral("docs"), QStringLiteral("top.txt")});

    bool returned = false;
    EXPECT_TRUE(answerDialogFromTheLoop(
        [&](const QString& dialog)
        {
            EXPECT_TRUE(returned) << "the question opens after the call has returned";
            EXPECT_EQ(dialog,
                      QStringLiteral("Are you sure you want to delete the selected items?"));
            const McpController::FileTaskState state = window_->mcpTaskState();
            EXPECT_EQ(state.kind, 0);
            EXPECT_FALSE(window_->mcpIsBusy());
            EXPECT_TRUE(window_->mcpCloseDialog(false));
        },
        [&]
        {
            EXPECT_TRUE(window_->mcpRemoveSelection(REMOTE, false));
            returned = true;
        }));
    pumpFor(200ms);
    EXPECT_FALSE(window_->mcpIsBusy());
    EXPECT_TRUE(QFileInfo::exists(remote_root_ + QStringLiteral("docs/a.txt")));
    EXPECT_TRUE(QFileInfo::exists(remote_root_ + QStringLiteral("top.txt")));

    EXPECT_TRUE(window_->mcpRemoveSelection(REMOTE, true));
    EXPECT_TRUE(window_->mcpIsBusy()) << "the removal starts before the call returns";
    EXPECT_EQ(window_->mcpTaskState().kind, 2);
    ASSERT_TRUE(waitIdle());
    EXPECT_FALSE(QFileInfo::exists(remote_root_ + QStringLiteral("docs")));
    EXPECT_FALSE(QFileInfo::exists(remote_root_ + QStringLiteral("top.txt")));
    EXPECT_TRUE(window_->mcpCurrentItems(REMOTE).isEmpty());
}

TEST_F(FileTransferWindowTest, BusyWindowRefusesPanelChangesAndStopsItsTaskOnce)
{
    open(LOCAL, local_root_);
    open(REMOTE, remote_root_);

    struct Operation
    {
        const char* name;
        std::function<bool()> call;
    };
    const std::vector<Operation> operations = {
        {"open",
         [&]
         {
             return window_->mcpOpenPath(REMOTE, remote_root_);
         }},
        {"remove",
         [&]
         {
             return window_->mcpRemoveSelection(LOCAL, true);
         }},
        {"create",
         [&]
         {
             return window_->mcpCreateFolder(REMOTE, QStringLiteral("new"));
         }},
        {"rename",
         [&]
         {
             return window_->mcpRenameItem(REMOTE, QStringLiteral("x"), QStringLiteral("y"));
         }},
    };

    // A copy that waits on its error box stays busy.
    select(LOCAL, {QStringLiteral("top.txt")});
    ASSERT_TRUE(window_->mcpSendSelection(LOCAL, false));
    ASSERT_FALSE(waitDialog().isEmpty());
    for (const Operation& operation : operations) EXPECT_FALSE(operation.call()) << operation.name;
    EXPECT_TRUE(QFileInfo::exists(local_root_ + QStringLiteral("top.txt")));

    QSignalSpy stops(transferWidget(), &FileTransferWidget::sig_stop);
    EXPECT_TRUE(window_->mcpCancelTask());
    EXPECT_TRUE(window_->mcpCancelTask());
    EXPECT_EQ(stops.count(), 1);
    EXPECT_EQ(taskLabel(transferWidget()), QStringLiteral("Cancel transfer of files."));
    EXPECT_FALSE(
        transferWidget()->findChild<QPushButton*>(QStringLiteral("button_cancel"))->isEnabled());
    // The engine waits for the box's answer before it looks at the stop.
    ASSERT_TRUE(window_->mcpCloseDialog(false));
    ASSERT_TRUE(waitIdle());

    EXPECT_FALSE(window_->mcpCancelTask()) << "idle";
    EXPECT_FALSE(window_->mcpCloseDialog(true)) << "idle";
    for (const Operation& operation : operations) EXPECT_TRUE(operation.call()) << operation.name;
}

TEST_F(FileTransferWindowTest, RemovalErrorBoxAnswersSkipOrAbort)
{
    open(REMOTE, remote_root_);
    refusal_ = proto::file_transfer::ERROR_CODE_ACCESS_DENIED;
    select(REMOTE, {QStringLiteral("docs"), QStringLiteral("top.txt")});
    ASSERT_TRUE(window_->mcpRemoveSelection(REMOTE, true));
    const QString first = waitDialog();
    EXPECT_EQ(first, QStringLiteral("Failed to delete \"%1\": Access denied.")
                         .arg(remote_root_ + QStringLiteral("docs/a.txt")));
    EXPECT_EQ(window_->mcpTaskState().kind, 2);
    ASSERT_TRUE(window_->mcpCloseDialog(false));  // Skip
    // The next item is refused in turn.
    ASSERT_TRUE(pumpUntil(
        [&]
        {
            const QString dialog = window_->mcpTaskState().dialog;
            return !dialog.isEmpty() && dialog != first;
        }));
    EXPECT_EQ(window_->mcpTaskState().dialog.toStdString(),
              QStringLiteral("Failed to delete \"%1\": Access denied.")
                  .arg(remote_root_ + QStringLiteral("top.txt"))
                  .toStdString());
    ASSERT_TRUE(window_->mcpCloseDialog(true));  // Abort
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(QFileInfo::exists(remote_root_ + QStringLiteral("top.txt")));
}

TEST_F(FileTransferWindowTest, FailedCopyQueueBoxClosedWithoutAnswerEndsTheCopy)
{
    open(LOCAL, local_root_);
    open(REMOTE, remote_root_);
    window_->sendItems(window_->filePanel(LOCAL), {{QStringLiteral("gone"), true, 0}});
    EXPECT_EQ(waitDialog(),
              QStringLiteral("An error occurred while building the file queue for copying"));
    EXPECT_EQ(window_->mcpTaskState().kind, 1);
    // The box has no Skip or Abort of the widget's own: it is closed without an answer, which
    // answers Abort.
    ASSERT_TRUE(window_->mcpCloseDialog(false));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(window_->mcpTaskState().dialog, QString());
}

TEST_F(FileTransferWindowTest, HostNestingFoldersWithoutEndIsStoppedWithTheBoundNamed)
{
    // Below "deep" the host answers every listing with one more folder of 255 characters.
    const std::string deep = (remote_root_ + QStringLiteral("deep")).toStdString();
    QDir().mkpath(remote_root_ + QStringLiteral("deep"));
    files_.setHook(
        [deep](const proto::file_transfer::Request& request)
            -> std::optional<proto::file_transfer::Reply>
        {
            if (!request.has_file_list_request() ||
                !request.file_list_request().path().starts_with(deep))
                return std::nullopt;
            proto::file_transfer::Reply reply;
            reply.set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
            auto* folder = reply.mutable_file_list()->add_item();
            folder->set_name(std::string(255, 'n'));
            folder->set_is_directory(true);
            return reply;
        });
    open(LOCAL, local_root_);
    open(REMOTE, remote_root_);
    const QString bound =
        QStringLiteral("A path in the chosen folders is longer than %1 characters.")
            .arg(QLocale().toString(FileWalk::kMaxPathLength));

    window_->sendItems(window_->filePanel(REMOTE), {{QStringLiteral("deep"), true, 0}});
    EXPECT_EQ(
        waitDialog(),
        QStringLiteral("An error occurred while building the file queue for copying\n") + bound);
    ASSERT_TRUE(window_->mcpCloseDialog(false));
    ASSERT_TRUE(waitIdle());
    EXPECT_FALSE(QFileInfo::exists(local_root_ + QStringLiteral("deep")));

    FileRemover::TaskList tasks;
    tasks.enqueue(FileRemover::Task(remote_root_ + QStringLiteral("deep"), true));
    window_->removeItems(window_->filePanel(REMOTE), tasks);
    EXPECT_EQ(waitDialog(),
              QStringLiteral("An error occurred while retrieving the list of files: ") + bound);
    ASSERT_TRUE(window_->mcpCloseDialog(true));
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(QFileInfo(remote_root_ + QStringLiteral("deep")).isDir());
}

TEST_F(FileTransferWindowTest, CreateAndRenameRunLaterAndRefreshThePanel)
{
    open(REMOTE, remote_root_);
    ASSERT_TRUE(window_->mcpCreateFolder(REMOTE, QStringLiteral("made")));
    ASSERT_TRUE(
        pumpUntil([&] { return names(window_->mcpCurrentItems(REMOTE)).contains(u"made"); }));
    EXPECT_TRUE(QFileInfo(remote_root_ + QStringLiteral("made")).isDir());

    ASSERT_TRUE(window_->mcpRenameItem(REMOTE, QStringLiteral("top.txt"), QStringLiteral("b.txt")));
    ASSERT_TRUE(
        pumpUntil([&] { return names(window_->mcpCurrentItems(REMOTE)).contains(u"b.txt"); }));
    EXPECT_FALSE(QFileInfo::exists(remote_root_ + QStringLiteral("top.txt")));

    // Refusals are the panel's message boxes, shown after the call has returned.
    struct Case
    {
        std::function<bool()> call;
        QString dialog;
    };
    const Case cases[] = {
        {[&] { return window_->mcpCreateFolder(REMOTE, QStringLiteral("a/b")); },
         QStringLiteral("Name contains invalid characters.")},
        {[&] { return window_->mcpCreateFolder(REMOTE, QString()); },
         QStringLiteral("Folder name can not be empty.")},
        {[&] { return window_->mcpCreateFolder(REMOTE, QStringLiteral("made")); },
         QStringLiteral("Failed to create directory: Path already exists")},
        {[&] {
             return window_->mcpRenameItem(REMOTE, QStringLiteral("nothing"),
                                           QStringLiteral("else"));
         },
         QStringLiteral("Failed to rename item: Path not found")},
    };
    for (const Case& test_case : cases)
    {
        SCOPED_TRACE(test_case.dialog.toStdString());
        QString seen;
        EXPECT_TRUE(answerDialogFromTheLoop(
            [&](const QString& dialog)
            {
                seen = dialog;
                EXPECT_TRUE(window_->mcpCloseDialog(false));
            },
            [&] { EXPECT_TRUE(test_case.call()); }));
        EXPECT_EQ(seen, test_case.dialog);
        ASSERT_TRUE(waitIdle());
    }
}

TEST_F(FileTransferWindowTest, DropFromTheHostOntoALocalFolderRowDownloadsIntoIt)
{
    open(LOCAL, local_root_);
    open(REMOTE, remote_root_);

    FileList* source = window_->filePanel(REMOTE)->fileList();
    const int top_row =
        static_cast<int>(names(window_->mcpCurrentItems(REMOTE)).indexOf(u"top.txt"));
    std::unique_ptr<QMimeData> data(
        source->fileListModel()->mimeData({source->fileListModel()->index(top_row, 0)}));
    ASSERT_NE(data, nullptr);

    FileList* target = window_->filePanel(LOCAL)->fileList();
    const int docs_row = static_cast<int>(names(window_->mcpCurrentItems(LOCAL)).indexOf(u"docs"));
    const QPoint point = target->visualRect(target->model()->index(docs_row, 0)).center();
    QDragEnterEvent enter(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &enter);
    QDragMoveEvent move(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &move);
    QDropEvent drop(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &drop);

    EXPECT_TRUE(window_->mcpIsBusy());
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(readFile(local_root_ + QStringLiteral("docs/top.txt")),
              readFile(remote_root_ + QStringLiteral("top.txt")));
}

TEST_F(FileTransferWindowTest, ClosingDuringACopyCancelsItAndCloses)
{
    open(LOCAL, local_root_);
    open(REMOTE, remote_root_);
    select(LOCAL, {QStringLiteral("top.txt")});
    ASSERT_TRUE(window_->mcpSendSelection(LOCAL, false));
    ASSERT_FALSE(waitDialog().isEmpty());

    QSignalSpy stops(transferWidget(), &FileTransferWidget::sig_stop);
    const QString log = test::capturedLog([&] { window_->close(); });
    EXPECT_TRUE(log.contains(QStringLiteral("Stopping transfer widget"))) << log.toStdString();
    EXPECT_EQ(stops.count(), 1);
    EXPECT_EQ(taskLabel(transferWidget()), QStringLiteral("Cancel transfer of files."));
    EXPECT_FALSE(window_->isVisible());
}

TEST_F(FileTransferWindowTest, TaskWhoseWorkerWentWithTheConnectionEndsOnReconnection)
{
    window_->setReconnectTimings(100ms, 20s);
    window_->sessionState()->setAutoReconnect(true);
    open(LOCAL, local_root_);
    open(REMOTE, remote_root_);
    select(LOCAL, {QStringLiteral("top.txt")});
    ASSERT_TRUE(window_->mcpSendSelection(LOCAL, false));
    ASSERT_FALSE(waitDialog().isEmpty());

    host_->stop();
    ASSERT_TRUE(pumpUntil([&] { return window_->statusOverlay()->isVisible(); }));
    host_->start();
    ASSERT_TRUE(pumpUntil([&] { return !window_->mcpIsBusy(); }, 15s));
    EXPECT_EQ(window_->mcpTaskState().dialog, QString());
    // Usable again once the new session has listed both sides.
    ASSERT_TRUE(pumpUntil(
        [&]
        {
            return window_->filePanel(LOCAL)->isEnabled() &&
                   window_->filePanel(REMOTE)->isEnabled() && waitIdle();
        },
        15s));
    EXPECT_EQ(window_->mcpCurrentPath(REMOTE), remote_root_);

    // The new worker runs the next copy.
    select(LOCAL, {QStringLiteral("top.txt")});
    ASSERT_TRUE(window_->mcpSendSelection(LOCAL, true));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(readFile(remote_root_ + QStringLiteral("top.txt")),
              readFile(local_root_ + QStringLiteral("top.txt")));
}

TEST_F(FileTransferWindowTest, NoLoggedOnUserIsASessionErrorThatClosesTheWindow)
{
    refusal_ = proto::file_transfer::ERROR_CODE_NO_LOGGED_ON_USER;
    refuse_any_ = true;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    test::withModal(
        [&]
        {
            window_->mcpOpenPath(REMOTE, remote_root_);
            pumpUntil([&] { return !window_->isVisible(); }, 10s);
            return 0;
        },
        [&](QWidget* modal)
        {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            text = box->text();
            format = box->textFormat();
            box->button(QMessageBox::Ok)->click();
        });
    EXPECT_EQ(text, QStringLiteral("Session error: No logged in user"));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_FALSE(window_->isVisible());
}

TEST_F(FileTransferWindowTest, Pictures)
{
    open(LOCAL, local_root_);
    open(REMOTE, remote_root_ + QStringLiteral("docs"));
    select(LOCAL, {QStringLiteral("top.txt")});
    test::takeThemePictures(window_.get(), QStringLiteral("file_transfer_window"));

    // A copy that asks about an existing file.
    open(REMOTE, remote_root_);
    select(LOCAL, {QStringLiteral("top.txt")});
    ASSERT_TRUE(window_->mcpSendSelection(LOCAL, false));
    ASSERT_FALSE(waitDialog().isEmpty());
    test::takeThemePictures(window_.get(), QStringLiteral("file_transfer_window-copy"));
    test::takeThemePictures(window_->shownMessageBox(),
                            QStringLiteral("file_transfer_window-copy-error"));
    ASSERT_TRUE(window_->mcpCloseDialog(true));
    ASSERT_TRUE(waitIdle());

    // A removal stopped by a refusal.
    refusal_ = proto::file_transfer::ERROR_CODE_ACCESS_DENIED;
    select(REMOTE, {QStringLiteral("top.txt")});
    ASSERT_TRUE(window_->mcpRemoveSelection(REMOTE, true));
    ASSERT_FALSE(waitDialog().isEmpty());
    test::takeThemePictures(window_.get(), QStringLiteral("file_transfer_window-removal"));
    ASSERT_TRUE(window_->mcpCloseDialog(true));
    ASSERT_TRUE(waitIdle());
}

// Without a session there is no worker to run a task on.
TEST(FileTransferWindowAloneTest, TaskWithoutAFileWorkerIsRefusedAndThePanelsStayEnabled)
{
    FileTransferWindow window;
    FilePanel* local = window.filePanel(LOCAL);
    FilePanel* remote = window.filePanel(REMOTE);
    local->setEnabled(true);
    remote->setEnabled(true);

    const QString log = test::capturedLog(
        [&]
        {
            window.sendItems(local, {{QStringLiteral("a.txt"), false, 1}});
            FileRemover::TaskList tasks;
            tasks.append(FileRemover::Task(QStringLiteral("/b.txt"), false));
            window.removeItems(remote, tasks);
        });
    EXPECT_EQ(log.count(QStringLiteral("No file worker")), 2) << log.toStdString();
    EXPECT_FALSE(window.mcpIsBusy());
    EXPECT_TRUE(local->isEnabled());
    EXPECT_TRUE(remote->isEnabled());
}

TEST(FileTransferWindowAloneTest, StateKeepsTheSplitterAndTheFactoryMakesTheWindow)
{
    FileTransferWindow window;
    window.resize(1009, 709);
    auto* splitter = window.findChild<QSplitter*>(QStringLiteral("splitter"));
    ASSERT_NE(splitter, nullptr);
    splitter->setSizes({300, 700});
    const QVariantMap state = window.saveState();
    EXPECT_EQ(state.keys(),
              (QStringList{QStringLiteral("geometry"), QStringLiteral("local_panel"),
                           QStringLiteral("remote_panel"), QStringLiteral("splitter")}));

    FileTransferWindow restored;
    restored.resize(1009, 709);
    auto* restored_splitter = restored.findChild<QSplitter*>(QStringLiteral("splitter"));
    restored.restoreState(state);
    EXPECT_EQ(restored_splitter->sizes(), splitter->sizes());
    // Missing keys change nothing.
    restored.restoreState(QVariantMap());
    EXPECT_EQ(restored_splitter->sizes(), splitter->sizes());

    std::unique_ptr<ClientWindow> made(SessionWindowFactory::create(
        proto::peer::SESSION_TYPE_FILE_TRANSFER, proto::control::Config()));
    ASSERT_NE(dynamic_cast<FileTransferWindow*>(made.get()), nullptr);
    EXPECT_EQ(made->sessionType(), proto::peer::SESSION_TYPE_FILE_TRANSFER);
}

// ---- The file-transfer tool driving this window, as an agent would ----

namespace
{

// The sha256sum of every file below |root|, by path relative to it.
std::map<QString, QString> treeDigests(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files.append(it.next());
    std::map<QString, QString> digests;
    if (files.isEmpty())
        return digests;
    QProcess sha;
    sha.start(QStringLiteral("sha256sum"), files);
    if (!sha.waitForFinished(30000))
        return digests;
    for (const QString& line : QString::fromUtf8(sha.readAllStandardOutput()).split(u'\n'))
    {
        const qsizetype gap = line.indexOf(QStringLiteral("  "));
        if (gap > 0)
            digests[QDir(root).relativeFilePath(line.mid(gap + 2))] = line.left(gap);
    }
    return digests;
}

class FileTransferClientToolWindowTest : public FileTransferWindowTest
{
protected:
    void SetUp() override
    {
        FileTransferWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        mcp_ = std::make_unique<McpController>(&main_window_, nullptr,
                                               std::vector<std::unique_ptr<McpTool>>());
        main_window_.clients = {test::mcpClient(window_->clientId(),
                                                McpController::ClientState::CONNECTED,
                                                proto::peer::SESSION_TYPE_FILE_TRANSFER)};
        main_window_.file_transfer_windows.insert(window_->clientId(), window_.get());
    }

    void TearDown() override
    {
        mcp_.reset();
        FileTransferWindowTest::TearDown();
    }

    static FileTransferClientTool::Timing timing()
    {
        FileTransferClientTool::Timing timing;
        timing.list_interval = 10ms;
        timing.wait_interval = 20ms;
        return timing;
    }

    // Starts a call with |arguments| and the window's id; the answer lands in |answers|.
    void start(QJsonObject arguments, test::McpAnswers* answers)
    {
        arguments.insert(QStringLiteral("client_id"), window_->clientId());
        tool_.call(arguments, answers->reply());
    }

    test::McpAnswers::Answer call(const QJsonObject& arguments)
    {
        test::McpAnswers answers;
        start(arguments, &answers);
        EXPECT_TRUE(pumpUntil([&] { return !answers.list.isEmpty(); }, 20s));
        return answers.list.value(0);
    }

    // Runs an action that answers with a list and gives the list's names.
    QStringList listed(const QJsonObject& arguments)
    {
        const test::McpAnswers::Answer answer = call(arguments);
        EXPECT_TRUE(answer.ok) << answer.text.toStdString();
        QStringList result;
        for (const QJsonValue& item : QJsonDocument::fromJson(answer.text.toUtf8())
                                          .object()
                                          .value(QStringLiteral("items"))
                                          .toArray())
            result.append(item.toObject().value(QStringLiteral("name")).toString());
        return result;
    }

    // Follows the task with status until it has ended.
    void waitForTheTask()
    {
        for (int i = 0; i < 20; ++i)
        {
            const QJsonObject status =
                QJsonDocument::fromJson(call({{QStringLiteral("action"), QStringLiteral("status")},
                                              {QStringLiteral("wait"), 10}})
                                            .text.toUtf8())
                    .object();
            if (status.value(QStringLiteral("task")) == QStringLiteral("none"))
                break;
            ASSERT_FALSE(status.value(QStringLiteral("dialog_shown")).toBool())
                << status.value(QStringLiteral("dialog")).toString().toStdString();
        }
        ASSERT_TRUE(waitIdle());
    }

    static QJsonObject act(const char* action, const char* side)
    {
        return {{QStringLiteral("action"), QString::fromLatin1(action)},
                {QStringLiteral("side"), QString::fromLatin1(side)}};
    }

    test::McpMainWindow main_window_;
    std::unique_ptr<McpController> mcp_;
    FileTransferClientTool tool_{timing()};
};

}  // namespace

TEST_F(FileTransferClientToolWindowTest, TreesMoveBothWaysAndArriveWhole)
{
    // A tree with empty, nested and larger files up here, another one on the host.
    ASSERT_TRUE(writeFile(local_root_ + QStringLiteral("up/empty.txt"), QByteArray()));
    ASSERT_TRUE(writeFile(local_root_ + QStringLiteral("up/one/two/big.bin"),
                          QByteArray(700000, 'u') + QByteArray("end")));
    ASSERT_TRUE(writeFile(local_root_ + QStringLiteral("up/one/note.txt"), "note"));
    ASSERT_TRUE(writeFile(remote_root_ + QStringLiteral("down/x/y.bin"), QByteArray(250000, 'd')));
    ASSERT_TRUE(writeFile(remote_root_ + QStringLiteral("down/z.txt"), "z"));
    ASSERT_TRUE(QDir().mkpath(local_root_ + QStringLiteral("target")));

    QJsonObject open_local = act("open", "local");
    open_local.insert(QStringLiteral("path"), local_root_);
    EXPECT_EQ(listed(open_local), (QStringList{QStringLiteral("docs"), QStringLiteral("target"),
                                               QStringLiteral("up"), QStringLiteral("top.txt")}));
    QJsonObject open_remote = act("open", "remote");
    open_remote.insert(QStringLiteral("path"), remote_root_);
    EXPECT_TRUE(listed(open_remote).contains(QStringLiteral("down")));

    // Up: the local tree into the host's folder.
    QJsonObject select = act("select", "local");
    select.insert(QStringLiteral("names"), QJsonArray{QStringLiteral("up")});
    EXPECT_TRUE(call(select).ok);
    const test::McpAnswers::Answer sent = call(act("send", "local"));
    EXPECT_TRUE(sent.ok);
    EXPECT_EQ(sent.text, QStringLiteral("The client %1 sends the selected items to %2. Use status "
                                        "to follow the transfer.")
                             .arg(window_->clientId())
                             .arg(remote_root_));
    waitForTheTask();
    const std::map<QString, QString> up = treeDigests(local_root_ + QStringLiteral("up"));
    EXPECT_EQ(up.size(), 3u);
    EXPECT_EQ(treeDigests(remote_root_ + QStringLiteral("up")), up);
    EXPECT_TRUE(listed(act("list", "remote")).contains(QStringLiteral("up")));

    // Down: the host's tree into a local folder.
    open_local.insert(QStringLiteral("path"), local_root_ + QStringLiteral("target"));
    EXPECT_TRUE(listed(open_local).isEmpty());
    select = act("select", "remote");
    select.insert(QStringLiteral("names"), QJsonArray{QStringLiteral("down")});
    EXPECT_TRUE(call(select).ok);
    EXPECT_TRUE(call(act("send", "remote")).ok);
    waitForTheTask();
    const std::map<QString, QString> down = treeDigests(remote_root_ + QStringLiteral("down"));
    EXPECT_EQ(down.size(), 2u);
    EXPECT_EQ(treeDigests(local_root_ + QStringLiteral("target/down")), down);
}

TEST_F(FileTransferClientToolWindowTest, ChangesWithTheAutomaticConfirmationOn)
{
    UserSettings().setMcpAutoConfirmEnabled(true);
    QJsonObject open = act("open", "remote");
    open.insert(QStringLiteral("path"), remote_root_);
    listed(open);

    QJsonObject mkdir = act("mkdir", "remote");
    mkdir.insert(QStringLiteral("name"), QStringLiteral("made"));
    EXPECT_TRUE(listed(mkdir).contains(QStringLiteral("made")));
    EXPECT_TRUE(QFileInfo(remote_root_ + QStringLiteral("made")).isDir());

    QJsonObject rename = act("rename", "remote");
    rename.insert(QStringLiteral("name"), QStringLiteral("top.txt"));
    rename.insert(QStringLiteral("new_name"), QStringLiteral("renamed.txt"));
    const QStringList after = listed(rename);
    EXPECT_TRUE(after.contains(QStringLiteral("renamed.txt")));
    EXPECT_FALSE(after.contains(QStringLiteral("top.txt")));

    // An existing file is replaced without a question.
    QJsonObject open_local = act("open", "local");
    open_local.insert(QStringLiteral("path"), local_root_);
    listed(open_local);
    QJsonObject select = act("select", "local");
    select.insert(QStringLiteral("names"), QJsonArray{QStringLiteral("docs")});
    EXPECT_TRUE(call(select).ok);
    EXPECT_TRUE(call(act("send", "local")).ok);
    waitForTheTask();
    EXPECT_EQ(readFile(remote_root_ + QStringLiteral("docs/a.txt")),
              readFile(local_root_ + QStringLiteral("docs/a.txt")));

    QJsonObject remove = act("remove", "remote");
    remove.insert(QStringLiteral("names"),
                  QJsonArray{QStringLiteral("made"), QStringLiteral("renamed.txt")});
    EXPECT_EQ(call(remove).text, QStringLiteral("The client %1 removes the items. Use status to "
                                                "follow it, and list to see the result.")
                                     .arg(window_->clientId()));
    waitForTheTask();
    EXPECT_FALSE(QFileInfo::exists(remote_root_ + QStringLiteral("made")));
    EXPECT_FALSE(QFileInfo::exists(remote_root_ + QStringLiteral("renamed.txt")));
    EXPECT_TRUE(QFileInfo::exists(remote_root_ + QStringLiteral("docs/a.txt")));
}

TEST_F(FileTransferClientToolWindowTest, WithoutAutomaticConfirmationTheUserAnswers)
{
    QJsonObject open = act("open", "remote");
    open.insert(QStringLiteral("path"), remote_root_);
    listed(open);
    QJsonObject remove = act("remove", "remote");
    remove.insert(QStringLiteral("names"), QJsonArray{QStringLiteral("top.txt")});

    // The question opens after the answer; while it is open the agent sees it and may not
    // answer it; the user says No.
    QString status;
    QString close_answer;
    EXPECT_TRUE(answerDialogFromTheLoop(
        [&](const QString&)
        {
            status = call({{QStringLiteral("action"), QStringLiteral("status")}}).text;
            close_answer = call({{QStringLiteral("action"), QStringLiteral("close_dialog")}}).text;
            for (QMessageBox* box : window_->findChildren<QMessageBox*>())
            {
                if (box->isVisible())
                    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
            }
        },
        [&]
        {
            EXPECT_EQ(call(remove).text,
                      QStringLiteral("The client %1 asks the user to confirm the removal. Use "
                                     "status to follow it, and list to see the result.")
                          .arg(window_->clientId()));
        }));
    EXPECT_EQ(status, QStringLiteral(R"({"dialog":"Are you sure you want to delete the selected )"
                                     R"(items?","dialog_shown":true,"task":"none"})"));
    EXPECT_EQ(close_answer, QStringLiteral("The user answers the dialogs, because the automatic "
                                           "confirmation is turned off in Fyrel Client."));
    pumpFor(200ms);
    EXPECT_TRUE(QFileInfo::exists(remote_root_ + QStringLiteral("top.txt")));

    // An existing file raises the transfer's error box instead of being replaced.
    const QByteArray before = readFile(remote_root_ + QStringLiteral("top.txt"));
    QJsonObject open_local = act("open", "local");
    open_local.insert(QStringLiteral("path"), local_root_);
    listed(open_local);
    QJsonObject select = act("select", "local");
    select.insert(QStringLiteral("names"), QJsonArray{QStringLiteral("top.txt")});
    EXPECT_TRUE(call(select).ok);
    EXPECT_TRUE(call(act("send", "local")).ok);
    const QJsonObject waited =
        QJsonDocument::fromJson(call({{QStringLiteral("action"), QStringLiteral("status")},
                                      {QStringLiteral("wait"), 10}})
                                    .text.toUtf8())
            .object();
    EXPECT_EQ(waited.value(QStringLiteral("task")), QStringLiteral("transfer"));
    EXPECT_TRUE(waited.value(QStringLiteral("dialog_shown")).toBool());
    EXPECT_TRUE(waited.value(QStringLiteral("dialog"))
                    .toString()
                    .startsWith(QStringLiteral("Failed to create file")));
    EXPECT_FALSE(call({{QStringLiteral("action"), QStringLiteral("close_dialog")}}).ok);
    // The window is busy and shows the box: the box is told first.
    EXPECT_TRUE(call(open).text.startsWith(
        QStringLiteral("The client %1 shows the dialog \"Failed to create file")
            .arg(window_->clientId())));
    ASSERT_TRUE(window_->mcpCloseDialog(true));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(readFile(remote_root_ + QStringLiteral("top.txt")), before);
}

TEST_F(FileTransferClientToolWindowTest, AnUnlistableFolderAnswersTheBoxWhileItIsOpen)
{
    QJsonObject open = act("open", "remote");
    open.insert(QStringLiteral("path"), remote_root_);
    listed(open);
    open.insert(QStringLiteral("path"), remote_root_ + QStringLiteral("missing"));

    // The box's nested loop keeps the wait ticking; the test closes the box once answered.
    test::McpAnswers answers;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout,
                     [&]()
                     {
                         if (!answers.list.isEmpty() && window_->mcpCloseDialog(false))
                             closer.stop();
                     });
    closer.start();
    start(open, &answers);
    ASSERT_TRUE(pumpUntil([&] { return !answers.list.isEmpty() && !closer.isActive(); }, 20s));
    ASSERT_EQ(answers.list.size(), 1);
    EXPECT_FALSE(answers.list[0].ok);
    EXPECT_TRUE(answers.list[0].text.startsWith(
        QStringLiteral("The client %1 shows the dialog \"Failed to get list of files: ")
            .arg(window_->clientId())))
        << answers.list[0].text.toStdString();
    // Back at the folder before.
    ASSERT_TRUE(pumpUntil([&] { return window_->mcpCurrentPath(REMOTE) == remote_root_; }));

    // The window closes while a wait runs.
    test::McpAnswers closed;
    start({{QStringLiteral("action"), QStringLiteral("list")},
           {QStringLiteral("side"), QStringLiteral("remote")}},
          &closed);
    main_window_.file_transfer_windows.clear();
    window_->close();
    ASSERT_TRUE(pumpUntil([&] { return !closed.list.isEmpty(); }));
    EXPECT_EQ(closed.list[0].text,
              QStringLiteral("The client %1 was closed.").arg(window_->clientId()));
}
