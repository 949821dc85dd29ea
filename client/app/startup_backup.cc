/*
 * Passes the database's backup directory and retention setting to the automatic backup and turns
 * the result into a modal warning. The result travels through warningText() as a plain string, and
 * an empty one means that no box is shown.
 */
#include "client/app/startup_backup.h"

#include "client/storage/auto_backup.h"
#include "client/storage/database.h"
#include "client/storage/settings_store.h"
#include "common/ui/msg_box.h"

#include <QCoreApplication>
#include <QDir>

// static
void StartupBackup::run(Database& database)
{
    SettingsStore settings(database);
    if (!settings.isBackupOnStartupEnabled())
        return;

    const QString directory = settings.backupPath();
    // The backup and the text take the same |directory|, so the warning names the place that was
    // tried.
    const QString text =
        warningText(AutoBackup::run(database, directory, settings.backupRetention()), directory);
    if (!text.isEmpty())
        MsgBox::warning(nullptr, text);
}

// static
QString StartupBackup::warningText(Backup::Result result, const QString& directory)
{
    switch (result)
    {
        case Backup::Result::OK:
            return QString();
        case Backup::Result::FILE_ERROR:
            return QCoreApplication::translate("Client",
                                               "Unable to create a backup in the directory \"%1\".")
                .arg(QDir::toNativeSeparators(directory));
        case Backup::Result::DAMAGED_RECORDS:
            return QCoreApplication::translate(
                "Client",
                "Unable to create a backup. Some records of the database are damaged. Fix or "
                "delete them.");
        // LOCKED, DATABASE_ERROR and NO_DATA end here with the general text, as would a result
        // added to the enum later.
        default:
            return QCoreApplication::translate("Client", "Unable to create a backup.");
    }
}
