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

// The move from the older single-file address book to one database per router. migrate() builds
// the whole new folder at start-up (through a temporary folder, under a lock file) without the
// routers; finish() moves the awaited router and its router hosts into a database once it is
// selected and unlocked. The old file is only ever read.
class DatabaseMigration
{
public:
    enum class Result
    {
        NOTHING_TO_MIGRATE = 0,
        MIGRATED = 1,
        FAILED = 2
    };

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

    static constexpr int kLockTimeoutMs = 30000;

    static QString oldFilePath();
    static Result migrate(const QString& old_file_path, const QString& new_directory);
    // The same with the time to wait for another process's lock given (tests).
    static Result migrate(const QString& old_file_path, const QString& new_directory,
                          std::chrono::milliseconds lock_timeout);
    static bool build(const QString& old_file_path, const QString& target_directory);
    static bool buildDatabase(SqlDatabase& old_db, const QString& file_path, qint64 router_id,
                              const QString& name);
    static bool finish(Database& database, const QString& old_file_path);

    static bool tableColumns(SqlDatabase& db, const char* table, QStringList* names);
    static bool copyRows(SqlDatabase& source, SqlDatabase& target, const char* table,
                         const QList<Column>& columns, const char* filter,
                         std::optional<qint64> value);
    static bool writeSetting(SqlDatabase& db, const QString& name, const QString& value);
    static bool readRouter(SqlDatabase& db, qint64 router_id, std::optional<RouterConfig>* router);

private:
    DatabaseMigration() = delete;
};

#endif  // CLIENT_STORAGE_DATABASE_MIGRATION_H
