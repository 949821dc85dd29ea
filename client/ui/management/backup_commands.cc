#include "client/ui/management/backup_commands.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "client/config/router_config.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"
#include "client/ui/file_dialog.h"
#include "common/ui/credentials_dialog.h"
#include "common/ui/msg_box.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace
{

// How often the GUI thread looks at the service's progress and whether it has ended.
constexpr std::chrono::milliseconds kPollInterval{50};
// The bar's range: a share of the stage's records, whatever their number.
constexpr int kBarRange = 1000;

std::chrono::milliseconds g_progress_delay = BackupCommands::kProgressDelay;
std::function<void(Backup::Progress*)> g_service_start;

void checkThread()
{
    DCHECK(QThread::currentThread() == QCoreApplication::instance()->thread());
}

// A progress dialog that stays until the service has ended: Cancel, Escape and closing the
// window only ask the service to stop, and it is the service that says when it has.
class ServiceProgressDialog : public QProgressDialog
{
public:
    ServiceProgressDialog(QWidget* parent, std::function<void()> on_cancel)
        : QProgressDialog(parent), on_cancel_(std::move(on_cancel))
    {
        // Qt's own answer to a cancel hides the dialog at once; this drops it (whichever way
        // Qt made the connection) before the dialog's own answer is made.
        disconnect(this, &QProgressDialog::canceled, this, nullptr);
        connect(this, &QProgressDialog::canceled, this, [this]() { on_cancel_(); });
    }

protected:
    void reject() override { on_cancel_(); }
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        on_cancel_();
    }

private:
    const std::function<void()> on_cancel_;
};

// While installed on the application, drops the user's clicks, keys and wheel turns: the moment
// before the progress dialog shows, in which nothing of the window may start.
class InputBlocker : public QObject
{
public:
    InputBlocker() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputBlocker() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type())
        {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::ContextMenu:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
                return true;
            default:
                return QObject::eventFilter(watched, event);
        }
    }
};

}  // namespace

// static
QString BackupCommands::fileFilter()
{
    return tr("Fyrel Backup (*.fyrel-backup);;All files (*)");
}

// static
QString BackupCommands::exportReportText(const Backup::Report& report)
{
    QStringList lines{tr("Export completed successfully.")};
    if (report.router)
        lines.append(tr("Router exported"));
    lines.append(tr("Router hosts exported: %1").arg(report.routerHosts));
    lines.append(tr("Local groups exported: %1").arg(report.localGroups));
    lines.append(tr("Local hosts exported: %1").arg(report.localHosts));
    lines.append(tr("Credentials exported: %1").arg(report.credentials));
    lines.append(tr("Profiles exported: %1").arg(report.profiles));
    return lines.join(QLatin1Char('\n'));
}

// static
QString BackupCommands::importReportText(const Backup::Report& report)
{
    QStringList lines{tr("Import completed successfully.")};
    if (report.router)
        lines.append(tr("Router imported"));
    lines.append(tr("Router hosts imported: %1").arg(report.routerHosts));
    lines.append(tr("Local groups imported: %1").arg(report.localGroups));
    lines.append(tr("Local hosts imported: %1").arg(report.localHosts));
    lines.append(tr("Credentials imported: %1").arg(report.credentials));
    lines.append(tr("Profiles imported: %1").arg(report.profiles));
    return lines.join(QLatin1Char('\n'));
}

// static
QString BackupCommands::exportErrorText(Backup::Result result)
{
    switch (result)
    {
        case Backup::Result::FILE_ERROR:
            return tr("Unable to write the file.");
        case Backup::Result::DAMAGED_RECORDS:
            return tr(
                "Some records of the database are damaged. Fix or delete them and try again.");
        default:
            return tr("Failed to create the backup.");
    }
}

// static
QString BackupCommands::importErrorText(Backup::Result result, bool* information)
{
    *information = false;
    switch (result)
    {
        case Backup::Result::FILE_ERROR:
            return tr("Unable to read the file.");
        case Backup::Result::INVALID_FILE:
            return tr("The file is not a valid backup.");
        case Backup::Result::UNSUPPORTED_VERSION:
            return tr("Unsupported file format version.");
        case Backup::Result::WRONG_KEY:
            return tr("Unable to decrypt the file with the specified password.");
        case Backup::Result::NO_DATA:
            *information = true;
            return tr("The backup carries no data, so nothing was changed.");
        default:
            return tr("Failed to restore from the backup.");
    }
}

// static
QString BackupCommands::restoreQuestion(bool router_syncs)
{
    if (router_syncs)
    {
        return tr(
            "Everything stored now is deleted and replaced with what the backup holds. The "
            "synchronized data on the router and on the other devices of the account saved "
            "in the backup will be replaced as well. Continue?");
    }
    return tr(
        "Everything stored now is deleted and replaced with what the backup holds. "
        "Continue?");
}

// static
QString BackupCommands::exportProgressText(Backup::Progress::Stage stage, qint64 done, qint64 total)
{
    const QLocale locale;
    switch (stage)
    {
        case Backup::Progress::Stage::WRITING:
            return tr("Writing the file...");
        default:
            if (total <= 0)
                return tr("Reading the address book...");
            return tr("Reading the address book: %1 of %2 records")
                .arg(locale.toString(done), locale.toString(total));
    }
}

// static
QString BackupCommands::importProgressText(Backup::Progress::Stage stage, qint64 done, qint64 total)
{
    const QLocale locale;
    switch (stage)
    {
        case Backup::Progress::Stage::READING:
            return tr("Reading the file...");
        case Backup::Progress::Stage::CHECKING:
            return tr("Checking the backup: %1 of %2 records")
                .arg(locale.toString(done), locale.toString(total));
        case Backup::Progress::Stage::WRITING:
            break;
    }
    return tr("Writing the address book...");
}

// static
Backup::Result BackupCommands::runWithProgress(QWidget* parent, const QString& title,
                                               ProgressText text, const Operation& operation)
{
    checkThread();
    Backup::Progress progress;
    Backup::Result result = Backup::Result::DATABASE_ERROR;
    std::atomic_bool finished = false;

    // The thread's own connection to the address book opens on first use and closes when the
    // thread ends. Whatever the thread hands back is written before |finished| is set and read
    // after it was seen set.
    const std::unique_ptr<QThread> thread(QThread::create(
        [&progress, &result, &finished, &operation, start = g_service_start]()
        {
            if (start)
                start(&progress);
            result = operation(Database::instance(), &progress);
            finished.store(true, std::memory_order_release);
        }));
    thread->start();

    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    AutoQPointer<ServiceProgressDialog> dialog;
    QPushButton* cancel_button = nullptr;  // Owned by the dialog.

    auto update = [&]()
    {
        const Backup::Progress::Stage stage = progress.stage();
        const qint64 total = progress.total();
        if (progress.isCancelled())
            dialog->setLabelText(tr("Cancelling..."));
        else
            dialog->setLabelText(text(stage, progress.done(), total));
        cancel_button->setEnabled(!progress.isCancelled() &&
                                  stage != Backup::Progress::Stage::WRITING);
        if (total <= 0)
        {
            dialog->setRange(0, 0);
            return;
        }
        dialog->setRange(0, kBarRange);
        dialog->setValue(static_cast<int>(std::min(progress.done(), total) * kBarRange / total));
    };

    bool shown = false;
    QTimer poll;
    poll.setInterval(kPollInterval);
    QObject::connect(&poll, &QTimer::timeout, &loop,
                     [&]()
                     {
                         if (finished.load(std::memory_order_acquire))
                             loop.quit();
                         else if (shown && dialog)
                             update();
                         else if (!shown && clock.elapsed() >= g_progress_delay.count())
                             loop.quit();  // Time for the dialog.
                     });
    poll.start();

    // Until the dialog shows, the window paints and serves its sockets and timers, but takes no
    // clicks or keys: nothing of the window may start while the service runs.
    if (g_progress_delay.count() > 0)
    {
        const InputBlocker blocker;
        loop.exec();
    }
    if (!finished.load(std::memory_order_acquire))
    {
        dialog.reset(new ServiceProgressDialog(parent,
                                               [&]()
                                               {
                                                   if (progress.cancel())
                                                   {
                                                       LOG(LS_INFO) << "[ACTION] Cancelled by user";
                                                       update();
                                                   }
                                               }));
        cancel_button = new QPushButton(tr("Cancel"), dialog.get());
        dialog->setCancelButton(cancel_button);
        dialog->setWindowTitle(title);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        dialog->setMinimumDuration(0);
        update();
        dialog->show();
        shown = true;
        loop.exec();
    }
    if (!finished.load(std::memory_order_acquire))
    {
        // The event loop was ended from outside (the application quits): stop where possible.
        progress.cancel();
    }
    // Past the flag the thread only ends: its connection closes and its memory goes back to the
    // system, which for a large book takes longer than a pass of the window may, and is not
    // waited for (a QThread runs detached).
    thread->wait();
    return result;
}

// static
void BackupCommands::setProgressDelayForTesting(std::chrono::milliseconds delay)
{
    g_progress_delay = delay;
}

// static
void BackupCommands::setServiceStartForTesting(std::function<void(Backup::Progress*)> start)
{
    g_service_start = std::move(start);
}

// static
void BackupCommands::exportBook(QWidget* parent)
{
    checkThread();
    LOG(LS_INFO) << "[ACTION] Create backup";

    Database& database = Database::instance();
    if (!database.isValid())
    {
        MsgBox::warning(parent, tr("The database is not available."));
        return;
    }

    const QString path = FileDialog::getSaveFileName(parent, tr("Create Backup"), fileFilter());
    if (path.isEmpty())
    {
        LOG(LS_INFO) << "[ACTION] Cancelled by user";
        return;
    }

    Backup::Report report;
    const Backup::Result result =
        runWithProgress(parent, tr("Create Backup"), &exportProgressText,
                        [&path, &report](Database& thread_database, Backup::Progress* progress)
                        { return Backup::exportToFile(thread_database, path, &report, progress); });
    if (result == Backup::Result::CANCELLED)
        return;
    if (result == Backup::Result::OK)
        MsgBox::information(parent, exportReportText(report));
    else
        MsgBox::warning(parent, exportErrorText(result));
}

// static
bool BackupCommands::importBook(QWidget* parent, QString* report_text)
{
    checkThread();
    LOG(LS_INFO) << "[ACTION] Restore from backup";

    Database& database = Database::instance();
    if (!database.isValid())
    {
        MsgBox::warning(parent, tr("The database is not available."));
        return false;
    }

    const QString path =
        FileDialog::getOpenFileName(parent, tr("Restore from Backup"), fileFilter());
    if (path.isEmpty())
    {
        LOG(LS_INFO) << "[ACTION] Cancelled by user";
        return false;
    }

    RouterConfig router;
    const bool router_syncs =
        RouterStore(database).find(&router) == Database::FindResult::FOUND && router.sync_enabled;

    // Everything is replaced: only an explicit Yes goes on (closing the box is no consent).
    if (MsgBox::question(parent, restoreQuestion(router_syncs)) != MsgBox::Yes)
    {
        LOG(LS_INFO) << "[ACTION] Cancelled by user";
        return false;
    }

    Backup::Report report;
    auto restore = [&](const SecureString& password)
    {
        return runWithProgress(
            parent, tr("Restore from Backup"), &importProgressText,
            [&](Database& thread_database, Backup::Progress* progress)
            { return Backup::importFromFile(thread_database, path, password, &report, progress); });
    };
    Backup::Result result = restore(SecureString());

    if (result == Backup::Result::WRONG_KEY)
    {
        // Sealed with another installation's key: its master password opens it, once.
        AutoQPointer<CredentialsDialog> dialog(
            new CredentialsDialog(CredentialsDialog::ENTER_PASSWORD, parent));
        dialog->setWindowTitle(tr("Restore from Backup"));
        dialog->setHeaderIcon(QStringLiteral(":/img/lock.svg"));
        dialog->setHeaderText(
            tr("The backup was made on another installation. Enter the master password used "
               "there."));
        dialog->setShowPasswordButtonVisible(true);
        if (dialog->exec() != QDialog::Accepted || !dialog)
            return false;

        const SecureString password = dialog->password();
        report = Backup::Report();
        result = restore(password);
    }

    // The user stopped it: nothing changed, nothing to say.
    if (result == Backup::Result::CANCELLED)
        return false;

    if (result == Backup::Result::OK)
    {
        *report_text = importReportText(report);
        return true;
    }

    bool information = false;
    const QString text = importErrorText(result, &information);
    if (information)
        MsgBox::information(parent, text);
    else
        MsgBox::warning(parent, text);
    return false;
}
