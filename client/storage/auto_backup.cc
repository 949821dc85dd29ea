/*
 * Writes one backup into a folder under a name built from the database's guid and the time, then
 * deletes backups that have outlived the retention. The age comes from the time in the file name,
 * not from the file system, so the name written and the name parsed must keep the same format.
 */
#include "client/storage/auto_backup.h"

#include "base/logging.h"
#include "client/storage/database.h"

#include <QDir>

// static
Backup::Result AutoBackup::run(Database& database, const QString& directory, Retention retention)
{
    return runAt(database, directory, retention, QDateTime::currentDateTime());
}

// static
QDateTime AutoBackup::limitOf(const QDateTime& now, Retention retention)
{
    switch (retention)
    {
        case Retention::ONE_WEEK:
            return now.addDays(-7);
        case Retention::TWO_WEEKS:
            return now.addDays(-14);
        case Retention::SIX_MONTHS:
            return now.addMonths(-6);
        case Retention::ONE_YEAR:
            return now.addYears(-1);
        // Also the answer for a value outside the enum.
        case Retention::ONE_MONTH:
        default:
            return now.addMonths(-1);
    }
}

// static
Backup::Result AutoBackup::runAt(Database& database, const QString& directory, Retention retention,
                                 const QDateTime& now)
{
    if (QDir::isRelativePath(directory))
    {
        LOG(LS_ERROR) << "Backup directory is not an absolute path:" << directory;
        return Backup::Result::FILE_ERROR;
    }

    QDir dir(directory);
    if (!dir.mkpath(QStringLiteral(".")))
    {
        LOG(LS_ERROR) << "Unable to create backup directory" << directory;
        return Backup::Result::FILE_ERROR;
    }

    const QString prefix = QLatin1String(kFilePrefix) + database.guid().left(8) + QLatin1Char('-');
    const QString name =
        prefix + now.toString(QLatin1String(kTimeFormat)) + QLatin1String(kFileSuffix);
    const QString path = dir.filePath(name);

    // The new backup comes first: if it fails, no older one is deleted.
    const Backup::Result result = Backup::exportToFile(database, path, nullptr);
    if (result != Backup::Result::OK)
        return result;
    LOG(LS_INFO) << "Backup written:" << path;

    const QDateTime limit = limitOf(now, retention);
    const QString suffix = QLatin1String(kFileSuffix);
    dir.setNameFilters({prefix + QLatin1Char('*') + suffix});
    dir.setFilter(QDir::Files);
    const QStringList names = dir.entryList();
    for (const QString& file_name : names)
    {
        // With a guid starting 1a2b3c4d, client-1a2b3c4d-2025-03-01-090000.fyrel-backup leaves
        // 2025-03-01-090000. Anything else between prefix and suffix gives an invalid time, and
        // the file is kept, as is one dated exactly at the limit.
        const QString middle =
            file_name.mid(prefix.size(), file_name.size() - prefix.size() - suffix.size());
        const QDateTime time = QDateTime::fromString(middle, QLatin1String(kTimeFormat));
        if (!time.isValid() || time >= limit)
            continue;

        // A file that cannot be removed is only logged, since the new backup is already written.
        if (dir.remove(file_name))
            LOG(LS_INFO) << "Expired backup removed:" << file_name;
        else
            LOG(LS_ERROR) << "Unable to remove expired backup" << file_name;
    }
    return Backup::Result::OK;
}
