#include "client/ui/management/backup_commands.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "client/config/router_config.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"
#include "client/ui/file_dialog.h"
#include "common/ui/credentials_dialog.h"
#include "common/ui/msg_box.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

namespace
{

void checkThread()
{
    DCHECK(QThread::currentThread() == QCoreApplication::instance()->thread());
}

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
    const Backup::Result result = Backup::exportToFile(database, path, &report);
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
    Backup::Result result = Backup::importFromFile(database, path, SecureString(), &report);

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
        result = Backup::importFromFile(database, path, password, &report);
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
