#ifndef CLIENT_STORAGE_AUTO_BACKUP_H
#define CLIENT_STORAGE_AUTO_BACKUP_H

#include "client/storage/backup.h"

#include <QDateTime>
#include <QString>

class Database;

// The backup written at start-up into a folder of the user's choice, named after the database
// and the time, with this database's older automatic backups pruned by age. Runs on the caller's
// thread with its connection.
class AutoBackup
{
public:
    enum class Retention
    {
        ONE_WEEK = 0,
        TWO_WEEKS = 1,
        ONE_MONTH = 2,
        SIX_MONTHS = 3,
        ONE_YEAR = 4
    };

    static constexpr char kFilePrefix[] = "client-";
    static constexpr char kTimeFormat[] = "yyyy-MM-dd-HHmmss";
    static constexpr char kFileSuffix[] = ".fyrel-backup";

    static Backup::Result run(Database& database, const QString& directory, Retention retention);
    // The same with the time of the run given (tests).
    static Backup::Result runAt(Database& database, const QString& directory, Retention retention,
                                const QDateTime& now);

    // The oldest time a backup of a run at |now| may have to be kept.
    static QDateTime limitOf(const QDateTime& now, Retention retention);

private:
    AutoBackup() = delete;
};

#endif  // CLIENT_STORAGE_AUTO_BACKUP_H
