#include "client/ui/management/backup_commands.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "client/config/router_config.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"
#include "client/ui/file_dialog.h"
#include "client/ui/progress_runner.h"
#include "common/ui/credentials_dialog.h"
#include "common/ui/msg_box.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QThread>

namespace
{

// The largest count the progress texts can show: a backup file's size bounds its records to far
// fewer than this.
constexpr qint64 kLargestCount = 99999999;

std::function<void(Backup::Progress*)> g_service_start;

void checkThread()
{
    DCHECK(QThread::currentThread() == QCoreApplication::instance()->thread());
}

// The progress box's view of the service's own progress: a cancel is taken until the service
// begins to write, and what it writes then (the file, or the address book) is its change.
class ServiceSource final : public ProgressRunner::Source
{
public:
    explicit ServiceSource(Backup::Progress* progress) : progress_(progress) {}

    int stage() const override { return static_cast<int>(progress_->stage()); }
    qint64 done() const override { return progress_->done(); }
    qint64 total() const override { return progress_->total(); }
    bool cancelAllowed() const override { return !writing(); }
    bool hasChanges() const override { return writing(); }
    bool isCancelled() const override { return progress_->isCancelled(); }
    bool cancel(bool /*unchanged_only*/) override { return progress_->cancel(); }

private:
    bool writing() const { return progress_->stage() == Backup::Progress::Stage::WRITING; }

    Backup::Progress* const progress_;  // Not owned.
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
    lines.append(tr("Router hosts exported: %L1").arg(report.routerHosts));
    lines.append(tr("Local groups exported: %L1").arg(report.localGroups));
    lines.append(tr("Local hosts exported: %L1").arg(report.localHosts));
    lines.append(tr("Credentials exported: %L1").arg(report.credentials));
    lines.append(tr("Profiles exported: %L1").arg(report.profiles));
    return lines.join(QLatin1Char('\n'));
}

// static
QString BackupCommands::importReportText(const Backup::Report& report)
{
    QStringList lines{tr("Import completed successfully.")};
    if (report.router)
        lines.append(tr("Router imported"));
    lines.append(tr("Router hosts imported: %L1").arg(report.routerHosts));
    lines.append(tr("Local groups imported: %L1").arg(report.localGroups));
    lines.append(tr("Local hosts imported: %L1").arg(report.localHosts));
    lines.append(tr("Credentials imported: %L1").arg(report.credentials));
    lines.append(tr("Profiles imported: %L1").arg(report.profiles));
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
                                               ProgressText text, const Operation& operation,
                                               bool* quitting)
{
    checkThread();
    Backup::Progress progress;
    ServiceSource source(&progress);
    Backup::Result result = Backup::Result::DATABASE_ERROR;

    ProgressRunner runner(parent, title,
                          [text](int stage, qint64 done, qint64 total) {
                              return text(static_cast<Backup::Progress::Stage>(stage), done, total);
                          });
    runner.setSource(&source);
    runner.setStages({static_cast<int>(Backup::Progress::Stage::READING),
                      static_cast<int>(Backup::Progress::Stage::CHECKING),
                      static_cast<int>(Backup::Progress::Stage::WRITING)},
                     kLargestCount);
    runner.run(
        [&](Database& database, ProgressRunner::Progress*)
        {
            if (g_service_start)
                g_service_start(&progress);
            result = operation(database, &progress);
        });
    if (quitting)
        *quitting = runner.quitRequested();
    return result;
}

// static
void BackupCommands::setProgressDelayForTesting(std::chrono::milliseconds delay)
{
    ProgressRunner::setDelayForTesting(delay);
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
    bool quitting = false;
    const Backup::Result result = runWithProgress(
        parent, tr("Create Backup"), &exportProgressText,
        [&path, &report](Database& thread_database, Backup::Progress* progress)
        { return Backup::exportToFile(thread_database, path, &report, progress); },
        &quitting);
    if (result == Backup::Result::CANCELLED)
        return;
    if (quitting)
    {
        // The application quits now: a box would only hold it up.
        LOG(LS_INFO) << "Backup ended while quitting:" << static_cast<int>(result);
        return;
    }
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
    bool quitting = false;
    auto restore = [&](const SecureString& password)
    {
        return runWithProgress(
            parent, tr("Restore from Backup"), &importProgressText,
            [&](Database& thread_database, Backup::Progress* progress)
            { return Backup::importFromFile(thread_database, path, password, &report, progress); },
            &quitting);
    };
    Backup::Result result = restore(SecureString());

    if (result == Backup::Result::WRONG_KEY && !quitting)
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
    if (quitting)
    {
        // The application quits now, and the window with it: what a box would have said goes to
        // the log, and nothing is rebuilt.
        LOG(LS_INFO) << "Restore from backup ended while quitting:" << static_cast<int>(result);
        if (result == Backup::Result::OK)
            LOG(LS_INFO) << importReportText(report);
        return false;
    }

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
