#ifndef CLIENT_APP_STARTUP_BACKUP_H
#define CLIENT_APP_STARTUP_BACKUP_H

#include "client/storage/backup.h"

#include <QString>

class Database;

// The backup the user asked to have made at every start, and the warning its failure shows; the
// start goes on either way. GUI thread; holds no state.
class StartupBackup
{
public:
    // Makes the backup when the database's settings ask for it; a failure is shown, not returned.
    static void run(Database& database);

    // The warning for |result| of a backup into |directory|; empty when there is none to show.
    static QString warningText(Backup::Result result, const QString& directory);

private:
    StartupBackup() = delete;
};

#endif  // CLIENT_APP_STARTUP_BACKUP_H
