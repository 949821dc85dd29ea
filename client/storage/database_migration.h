#ifndef CLIENT_STORAGE_DATABASE_MIGRATION_H
#define CLIENT_STORAGE_DATABASE_MIGRATION_H

#include "client/config/router_config.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

class Database;
class SqlDatabase;

// Moves the address book of earlier releases, one file "client.db3" holding every router, into
// one database per router in the "client" folder, in two stages:
//  - migrate(), at start-up before any database is chosen, builds the whole new folder from the
//    old file (in a temporary folder renamed into place, under a lock file so that two starting
//    processes do not both build it). Each new database gets the settings, credentials, local
//    groups and the local hosts of no router or of its router, and a reminder of its router;
//  - finish(), once a database is chosen and unlocked, moves the remembered router record and
//    its router hosts (whose sealed data needs the unlocked key) and drops the reminder.
// The old file is only ever read. Runs on the GUI thread; holds no state.
class DatabaseMigration
{
public:
    enum class Result
    {
        NOTHING_TO_MIGRATE = 0,
        MIGRATED = 1,
        FAILED = 2
    };

    static constexpr std::chrono::milliseconds kLockTimeout{30000};

    // The old single file in the user data folder.
    static QString oldFilePath();

    // Builds |new_folder| from |old_file| when the folder does not exist yet and the file does.
    // |lock_timeout| is how long to wait for another process's migration.
    static Result migrate(const QString& old_file, const QString& new_folder,
                          std::chrono::milliseconds lock_timeout = kLockTimeout);

    // Builds every new database inside |target_folder|.
    static bool build(const QString& old_file, const QString& target_folder);

    // Builds one database at |file_path| from the open old file; |router_id| 0 for none.
    static bool buildDatabase(SqlDatabase& old_db, const QString& file_path, qint64 router_id,
                              const QString& name);

    // Moves the router |database| waits for, with its router hosts, from |old_file|. True also
    // when the database waits for nothing; false leaves the reminder for the next start.
    static bool finish(Database& database, const QString& old_file);

private:
    enum class ColumnType
    {
        INTEGER = 0,
        TEXT = 1,
        BLOB = 2
    };

    struct Column
    {
        const char* name;
        ColumnType type;
    };

    struct OldRouter
    {
        qint64 id = 0;
        QString guid;
    };

    static bool readRouters(SqlDatabase& old_db, QList<OldRouter>* routers);
    static void copyUserSettings(SqlDatabase& old_db);
    static bool copyBook(SqlDatabase& old_db, SqlDatabase& new_db, qint64 router_id,
                         const QString& name);
    static bool tableColumns(SqlDatabase& db, const char* table, QStringList* names);
    static bool copyRows(SqlDatabase& source, SqlDatabase& target, const char* table,
                         const QList<Column>& columns, const char* filter,
                         std::optional<qint64> bound_value);
    static bool writeSetting(SqlDatabase& db, const QString& name, const QString& value);
    static bool readRouter(SqlDatabase& db, qint64 router_id, std::optional<RouterConfig>* router);

    DatabaseMigration() = delete;
};

#endif  // CLIENT_STORAGE_DATABASE_MIGRATION_H
