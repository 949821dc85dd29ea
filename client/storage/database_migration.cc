/*
 * Splits the old single address-book file into new databases with SqlQuery and SqlTransaction,
 * passing any failure up as false. migrate() guards the work with a lock file and a temporary
 * folder, and build() reads the old routers and calls buildDatabase() for each, which creates the
 * tables and hands over to copyBook(). copyBook() moves whole tables through copyRows() without
 * opening sealed data, so that stage needs no key. It leaves the router's id as a settings row,
 * the one link between the stages. finish() looks for that row later, decrypts the router and its
 * hosts from the old file, and stores them and deletes the row in one transaction.
 */
#include "client/storage/database_migration.h"

#include "base/base_paths.h"
#include "base/crypto/data_cryptor.h"
#include "base/crypto/secure_memory.h"
#include "base/logging.h"
#include "base/serialization.h"
#include "base/sql/sql_database.h"
#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "client/config/record_limits.h"
#include "client/config/record_sealing.h"
#include "client/config/router_host_config.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/settings_row_store.h"
#include "client/storage/router_host_store.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_util.h"
#include "messages/storage.pb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const char kOldFileName[] = "client.db3";
// The number is the router's place in id order, counted from 1, not its id: routers 2, 5 and 9
// become "Database #1", "Database #2" and "Database #3".
const char kNameTemplate[] = "Database #%1";

// The user settings that moved out of the address book into the user's settings file. They are
// read from the old file for the user settings and kept out of every new database.
const char kUserSettingsQuery[] =
    "SELECT name, value FROM settings WHERE name IN ('confirm_close', 'check_updates', "
    "'update_channel', 'mcp_enabled', 'mcp_auto_confirm', 'mcp_sign_in', 'mcp_session_types')";
// A list of exclusions, so a settings row with any other name is carried over as it stands.
// Besides the user settings it drops 'router' and an old 'migration_router_id', which copyBook()
// writes afresh for the router at hand.
const char kSettingsFilter[] =
    "\"name\" NOT IN ('router', 'migration_router_id', 'confirm_close', 'check_updates', "
    "'update_channel', 'mcp_enabled', 'mcp_auto_confirm', 'mcp_sign_in', 'mcp_session_types')";
// The placeholder takes the |bound_value| of copyRows(). With 0 bound, both halves select the same
// rows, so a database without a router gets just the hosts that have none.
const char kHostFilter[] = "\"router_id\" = 0 OR \"router_id\" = ?";

// The view points into |sql| and copies nothing, so callers keep the array in a named local that
// lives as long as the query.
std::string_view sqlView(const QByteArray& sql)
{
    return std::string_view(sql.constData(), static_cast<size_t>(sql.size()));
}

// The address book is the user's own: its folder 0700 and its files 0600 from the start (SQLite
// gives its journal the mode of the main file). The temporary folder becomes the address-book
// folder when it is renamed.
bool makePrivateDirectory(const QString& path)
{
    // mkpath() also creates missing parents and succeeds on a folder that is already there. The
    // mode is then set explicitly, because the mode of a newly made folder depends on the umask;
    // parents keep theirs.
    if (!QDir().mkpath(path))
        return false;
    return ::chmod(QFile::encodeName(path).constData(), S_IRWXU) == 0;
}

void createPrivateFile(const QString& path)
{
    // O_EXCL means the call makes a new file or nothing, so the mode given here applies from the
    // moment the file exists. The umask can take bits away from 0600 but not add any.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::close(fd);
}

// The label the old file bound each router host's sealed data to: the router host prefix, the
// old router's id, "/" and the host ID.
QByteArray oldRouterHostAad(qint64 router_id, uint64_t host_id)
{
    // Decryption succeeds only with the same bytes that were used for sealing, so the format must
    // not change. For router 2 and host 100 the prefix is followed by "2/100".
    return QByteArray(kRouterHostLabelPrefix) + QByteArray::number(router_id) + '/' +
           QByteArray::number(host_id);
}

// A hand-made guid is used as a file name only in the one form that Database lists.
QString databaseIdFor(const QString& guid)
{
    // An empty guid, or one in another form such as upper case or with braces, gets a fresh id,
    // and the database name then has no relation to the old guid.
    if (!guid.isEmpty() && isCanonicalGuid(guid))
        return guid;
    return makeGuid();
}

}  // namespace

// static
QString DatabaseMigration::oldFilePath()
{
    return BasePaths::appUserDataDir() + QLatin1Char('/') + QLatin1String(kOldFileName);
}

// static
DatabaseMigration::Result DatabaseMigration::migrate(const QString& old_file,
                                                     const QString& new_folder,
                                                     std::chrono::milliseconds lock_timeout)
{
    // Tested before the lock is taken, so an ordinary start creates no lock file. An existing
    // folder counts as a finished migration even when it is empty, because the rename below puts a
    // folder there only after a complete build.
    if (QFileInfo::exists(new_folder) || !QFileInfo::exists(old_file))
        return Result::NOTHING_TO_MIGRATE;

    // The lock file stands beside the new folder, since the folder itself must not exist before
    // the rename. QLockFile releases and removes its own lock when it goes out of scope, which
    // covers each return below.
    QLockFile lock(new_folder + QLatin1String(".lock"));
    // A large old file can take longer than Qt's default of 30 s; the lock of a process that
    // still runs must never be taken for stale, only that of a process that died.
    lock.setStaleLockTime(0);
    // Waits up to the timeout, 30000 ms by default, for the other process to let go. On failure
    // nothing has been created or removed yet, so the caller can simply try again at the next
    // start.
    if (!lock.tryLock(static_cast<int>(lock_timeout.count())))
    {
        LOG(LS_ERROR) << "Unable to lock the migration:" << static_cast<int>(lock.error());
        return Result::FAILED;
    }

    // Another process may have finished the migration while this one waited.
    if (QFileInfo::exists(new_folder))
        return Result::NOTHING_TO_MIGRATE;

    LOG(LS_INFO) << "Migrating" << old_file << "into" << new_folder;

    // It has the same parent as the final folder, so the rename stays in one directory and shows
    // the finished folder in a single step.
    const QString temp_folder = new_folder + QLatin1String(".tmp");
    QDir temp_dir(temp_folder);
    // Remains of an interrupted attempt are cleared first, or they would be renamed into place
    // with the new databases. This must happen under the lock: without it the folder could belong
    // to a process that is still building.
    if ((temp_dir.exists() && !temp_dir.removeRecursively()) || !makePrivateDirectory(temp_folder))
    {
        LOG(LS_ERROR) << "Unable to prepare the directory:" << temp_folder;
        return Result::FAILED;
    }

    // The rename runs only when build() returned true. By then the database objects inside build()
    // have gone out of scope, so no connection of this process is open on the files being moved.
    if (build(old_file, temp_folder) && QDir().rename(temp_folder, new_folder))
    {
        LOG(LS_INFO) << "Migration done";
        return Result::MIGRATED;
    }

    LOG(LS_ERROR) << "Unable to migrate" << old_file;
    // Also reached when the rename fails. Removing the partial folder lets the next start begin
    // again from the old file, which was opened read-only.
    QDir(temp_folder).removeRecursively();
    return Result::FAILED;
}

// static
bool DatabaseMigration::build(const QString& old_file, const QString& target_folder)
{
    SqlDatabase old_db;
    // One read-only connection serves the router list, the user settings and each new database in
    // turn.
    if (!old_db.open(old_file, SqlDatabase::READ_ONLY, Database::kBusyTimeout))
    {
        LOG(LS_ERROR) << "Unable to open" << old_file;
        return false;
    }

    QList<OldRouter> routers;
    // False means the read failed. An old file with no routers gives true and an empty list, which
    // is handled below as a case of its own.
    if (!readRouters(old_db, &routers))
        return false;

    // Returns nothing on purpose of flow: when the settings cannot be read, for instance because
    // the old file has no such table, the error is logged and the databases are still built.
    copyUserSettings(old_db);

    if (routers.isEmpty())
    {
        // Router id 0 makes copyBook() take the hosts without a router and write no reminder. The
        // last database in the user settings is left as it was on this path.
        const QString id = makeGuid();
        return buildDatabase(old_db, target_folder + QLatin1Char('/') + id + QLatin1String(".db3"),
                             0, QString::fromLatin1(kNameTemplate).arg(1));
    }

    QString first_id;
    for (int i = 0; i < routers.size(); ++i)
    {
        const OldRouter& router = routers[i];
        const QString id = databaseIdFor(router.guid);
        const QString name = QString::fromLatin1(kNameTemplate).arg(i + 1);

        if (!buildDatabase(old_db, target_folder + QLatin1Char('/') + id + QLatin1String(".db3"),
                           router.id, name))
        {
            return false;
        }
        // The list is sorted by id, so this is the router with the lowest id: with routers 5, 2
        // and 9 it is router 2.
        if (i == 0)
            first_id = id;
    }

    // Remembered only once every database exists, so that a failed build (which removes them
    // all) never leaves the user settings naming a database that is not there.
    UserSettings().setLastDatabase(first_id);
    return true;
}

// static
bool DatabaseMigration::readRouters(SqlDatabase& old_db, QList<OldRouter>* routers)
{
    QStringList columns;
    if (!tableColumns(old_db, "routers", &columns))
        return false;
    // SQLite reports no columns for a table that does not exist, so a missing table ends here as
    // success with no routers.
    if (columns.isEmpty())
        return true;

    // The order decides both the number in each database's name and which database is opened first
    // after the migration.
    SqlQuery query(old_db, "SELECT id, guid FROM routers ORDER BY id");
    for (;;)
    {
        switch (query.next())
        {
            case SqlQuery::ROW:
                routers->append(OldRouter{query.columnInt64(0), query.columnText(1)});
                break;
            case SqlQuery::DONE:
                return true;
            default:
                LOG(LS_ERROR) << "Unable to read the routers:" << old_db.lastError();
                return false;
        }
    }
}

// static
void DatabaseMigration::copyUserSettings(SqlDatabase& old_db)
{
    UserSettings settings;
    SqlQuery query(old_db, kUserSettingsQuery);
    for (;;)
    {
        const SqlQuery::StepResult step = query.next();
        if (step == SqlQuery::DONE)
            return;
        // Settings already applied from earlier rows stay in place; the remaining ones keep
        // whatever the user settings hold.
        if (step != SqlQuery::ROW)
        {
            LOG(LS_ERROR) << "Unable to read the settings of the user:" << old_db.lastError();
            return;
        }

        const QString name = query.columnText(0);
        const QString value = query.columnText(1);
        // An exact match, so "yes" and "true" count as off for the settings that use it.
        const bool is_one = value == QLatin1String("1");

        if (name == QLatin1String("confirm_close"))
        {
            settings.setConfirmCloseEnabled(is_one);
        }
        else if (name == QLatin1String("check_updates"))
        {
            // An empty value means on here, unlike for the other switches that test |is_one|: ""
            // and "1" turn the check on, "0" turns it off.
            settings.setCheckUpdatesEnabled(value.isEmpty() || is_one);
        }
        else if (name == QLatin1String("update_channel"))
        {
            settings.setUpdateChannel(value);
        }
        else if (name == QLatin1String("mcp_enabled"))
        {
            settings.setMcpEnabled(is_one);
        }
        else if (name == QLatin1String("mcp_auto_confirm"))
        {
            settings.setMcpAutoConfirmEnabled(is_one);
        }
        else if (name == QLatin1String("mcp_sign_in"))
        {
            // The reverse test: just "0" turns it off, so an empty value or "x" leaves sign-in on.
            settings.setMcpSignInEnabled(value != QLatin1String("0"));
        }
        else if (name == QLatin1String("mcp_session_types"))
        {
            bool ok = false;
            // toUInt() refuses text such as "abc" and "-1", and the stored value is then left
            // alone. "12" gives 12.
            const uint32_t types = value.toUInt(&ok, 10);
            if (ok)
                settings.setMcpSessionTypes(types);
        }
    }
}

// static
bool DatabaseMigration::buildDatabase(SqlDatabase& old_db, const QString& file_path,
                                      qint64 router_id, const QString& name)
{
    // Has to come before open(), which then finds the file with its private mode already set.
    // SQLite accepts an empty file as a new database.
    createPrivateFile(file_path);

    SqlDatabase new_db;
    if (!new_db.open(file_path, SqlDatabase::READ_WRITE, Database::kBusyTimeout))
        return false;
    // copyRows() inserts into existing tables and relies on their column defaults wherever the old
    // file lacks a column.
    if (!Database::createTables(new_db))
        return false;

    return copyBook(old_db, new_db, router_id, name);
}

// static
bool DatabaseMigration::copyBook(SqlDatabase& old_db, SqlDatabase& new_db, qint64 router_id,
                                 const QString& name)
{
    // One transaction spans all the tables. A return before commit() leaves the copy uncommitted,
    // and build() then gives up on the whole folder.
    SqlTransaction transaction(new_db);
    if (!beginWriteTransaction(transaction))
        return false;

    if (!copyRows(old_db, new_db, "settings",
                  {{"name", ColumnType::TEXT}, {"value", ColumnType::TEXT}}, kSettingsFilter,
                  std::nullopt))
    {
        return false;
    }

    // Ids are copied as they are, so the credential and group ids held by the hosts below still
    // point to the right rows. The data column stays sealed and is moved byte for byte.
    if (!copyRows(old_db, new_db, "credentials",
                  {{"id", ColumnType::INTEGER},
                   {"type", ColumnType::INTEGER},
                   {"name", ColumnType::TEXT},
                   {"data", ColumnType::BLOB},
                   {"guid", ColumnType::TEXT}},
                  nullptr, std::nullopt))
    {
        return false;
    }
    // The flag is not among the copied columns. No WHERE is needed, because the table holds
    // nothing but the rows just copied.
    if (!new_db.exec("UPDATE credentials SET sync_dirty=1"))
    {
        LOG(LS_ERROR) << "Unable to mark the credentials to be sent:" << new_db.lastError();
        return false;
    }

    if (!copyRows(old_db, new_db, "local_groups",
                  {{"id", ColumnType::INTEGER},
                   {"parent_id", ColumnType::INTEGER},
                   {"name", ColumnType::TEXT},
                   {"comment", ColumnType::TEXT},
                   {"guid", ColumnType::TEXT}},
                  nullptr, std::nullopt))
    {
        return false;
    }
    if (!new_db.exec("UPDATE local_groups SET sync_dirty=1"))
    {
        LOG(LS_ERROR) << "Unable to mark the local groups to be sent:" << new_db.lastError();
        return false;
    }

    // router_id serves the filter alone and is not copied. A host without a router goes into each
    // new database: with three routers there are three copies, each marked to be sent.
    if (!copyRows(old_db, new_db, "local_hosts",
                  {{"id", ColumnType::INTEGER},
                   {"group_id", ColumnType::INTEGER},
                   {"name", ColumnType::TEXT},
                   {"comment", ColumnType::TEXT},
                   {"data", ColumnType::BLOB},
                   {"create_time", ColumnType::INTEGER},
                   {"modify_time", ColumnType::INTEGER},
                   {"connect_time", ColumnType::INTEGER},
                   {"guid", ColumnType::TEXT},
                   {"credential_id", ColumnType::INTEGER},
                   {"os_credential_id", ColumnType::INTEGER}},
                  kHostFilter, router_id))
    {
        return false;
    }
    if (!new_db.exec("UPDATE local_hosts SET sync_dirty=1"))
    {
        LOG(LS_ERROR) << "Unable to mark the local hosts to be sent:" << new_db.lastError();
        return false;
    }

    // Must follow the settings copy. An old database_name row passes the filter and is replaced
    // here; written first, the new row would collide with the plain INSERT of the old one.
    if (!writeSetting(new_db, QString::fromLatin1(SettingsRowStore::kSettingName), name))
        return false;
    // Without this row finish() returns true at once, which is what a database with no router
    // needs.
    if (router_id != 0 &&
        !writeSetting(new_db, QString::fromLatin1(SettingsRowStore::kSettingRouterId),
                      QString::number(router_id)))
    {
        return false;
    }

    return transaction.commit();
}

// static
bool DatabaseMigration::tableColumns(SqlDatabase& db, const char* table, QStringList* names)
{
    // Cleared first, so an empty list after success tells the caller that the table does not
    // exist.
    names->clear();

    // |table| is always one of this file's own constants.
    const QByteArray sql = QByteArray("PRAGMA table_info(\"") + table + "\")";
    SqlQuery query(db, sqlView(sql));
    for (;;)
    {
        switch (query.next())
        {
            case SqlQuery::ROW:
                // Column 1 of a table_info row is the column's name; column 0 is its position.
                names->append(query.columnText(1));
                break;
            case SqlQuery::DONE:
                return true;
            default:
                LOG(LS_ERROR) << "Unable to read the columns of" << table << ":" << db.lastError();
                return false;
        }
    }
}

// static
bool DatabaseMigration::copyRows(SqlDatabase& source, SqlDatabase& target, const char* table,
                                 const QList<Column>& columns, const char* filter,
                                 std::optional<qint64> bound_value)
{
    QStringList present;
    if (!tableColumns(source, table, &present))
        return false;

    // Only the requested columns that the old table really has; the rest keep their defaults.
    QList<Column> kept;
    for (const Column& column : columns)
    {
        if (present.contains(QString::fromLatin1(column.name), Qt::CaseSensitive))
            kept.append(column);
    }
    // Reached when the old file lacks the table or has none of the requested columns. There is
    // nothing to copy then, which counts as success and leaves the new table empty.
    if (kept.isEmpty())
        return true;

    QByteArray names;
    QByteArray placeholders;
    // Both lists grow together, so position i means the same column in the SELECT, in the INSERT
    // and in |kept|. For id and name they end as "id","name" and ?,?.
    for (const Column& column : kept)
    {
        if (!names.isEmpty())
        {
            names += ',';
            placeholders += ',';
        }
        names += '"' + QByteArray(column.name) + '"';
        placeholders += '?';
    }

    QByteArray select_sql = "SELECT " + names + " FROM \"" + table + '"';
    if (filter)
        select_sql += QByteArray(" WHERE ") + filter;
    const QByteArray insert_sql =
        "INSERT INTO \"" + QByteArray(table) + "\" (" + names + ") VALUES (" + placeholders + ")";

    SqlQuery select(source, sqlView(select_sql));
    SqlQuery insert(target, sqlView(insert_sql));
    // The value is given only along with a filter that holds a placeholder, as kHostFilter does;
    // the other filters are complete as they stand.
    if (bound_value)
        select.addInt64(*bound_value);

    for (;;)
    {
        const SqlQuery::StepResult step = select.next();
        if (step == SqlQuery::DONE)
            return true;
        if (step != SqlQuery::ROW)
        {
            LOG(LS_ERROR) << "Unable to read" << table << ":" << source.lastError();
            return false;
        }

        // The INSERT is prepared once and reused, so it is reset before the values of the next row
        // are added in column order.
        insert.reset();
        for (int i = 0; i < kept.size(); ++i)
        {
            // Tested before the typed reads, which would turn NULL into 0 or empty text: a group
            // with no parent would then appear to have parent 0.
            if (select.columnIsNull(i))
            {
                insert.addNull();
                continue;
            }
            switch (kept[i].type)
            {
                case ColumnType::INTEGER:
                    insert.addInt64(select.columnInt64(i));
                    break;
                case ColumnType::TEXT:
                    // The view refers to the current row of |select|, which does not step on until
                    // the insert below has run.
                    insert.addText(select.columnTextView(i));
                    break;
                case ColumnType::BLOB:
                    insert.addBlob(select.columnBlob(i));
                    break;
            }
        }
        // A single refused row, such as a NULL name in a column that forbids it, fails the table
        // and with it the whole migration.
        if (!insert.exec())
        {
            LOG(LS_ERROR) << "Unable to write" << table << ":" << target.lastError();
            return false;
        }
    }
}

// static
bool DatabaseMigration::writeSetting(SqlDatabase& db, const QString& name, const QString& value)
{
    // Replaces a row of the same name, so the caller need not know whether the settings copy
    // brought one along.
    SqlQuery query(db, "INSERT OR REPLACE INTO settings (name, value) VALUES (?, ?)");
    query.addText(name).addText(value);
    if (!query.exec())
    {
        LOG(LS_ERROR) << "Unable to write setting" << name << ":" << db.lastError();
        return false;
    }
    return true;
}

// static
bool DatabaseMigration::readRouter(SqlDatabase& db, qint64 router_id,
                                   std::optional<RouterConfig>* router)
{
    // False is kept for read errors. A router that is absent or cannot be opened gives true with
    // |router| empty, so finish() goes on with the hosts and still drops the reminder.
    router->reset();

    SqlQuery query(db, "SELECT session_type, data FROM routers WHERE id=?");
    query.addInt64(router_id);
    switch (query.next())
    {
        case SqlQuery::ROW:
            break;
        case SqlQuery::DONE:
            LOG(LS_ERROR) << "Router" << router_id << "is not in the old file";
            return true;
        default:
            LOG(LS_ERROR) << "Unable to read the router:" << db.lastError();
            return false;
    }

    RouterConfig config;
    const bool opened = config.setEncryptedData(query.columnBlob(1));
    // These two are set after the sealed data has been opened, so the column's session type and
    // the enabled state are the ones that stand, even for a router that was disabled.
    config.session_type = static_cast<proto::router::SessionType>(query.columnInt64(0));
    config.enabled = true;
    if (!opened || !config.isValid())
    {
        LOG(LS_ERROR) << "Router" << router_id << "does not open, it is not moved";
        return true;
    }

    *router = std::move(config);
    return true;
}

// static
bool DatabaseMigration::finish(Database& database, const QString& old_file)
{
    if (!database.isValid())
    {
        LOG(LS_ERROR) << "Database is not valid";
        return false;
    }
    SqlDatabase& db = database.db();

    qint64 router_id = 0;
    {
        SqlQuery query(db, "SELECT value FROM settings WHERE name=?");
        query.addText(QString::fromLatin1(SettingsRowStore::kSettingRouterId));
        switch (query.next())
        {
            case SqlQuery::ROW:
                router_id = query.columnText(0).toLongLong();
                break;
            case SqlQuery::DONE:
                // Leaves before the key and the old file are looked at, so a database that waits
                // for nothing succeeds even if the old file is gone.
                return true;
            default:
                LOG(LS_ERROR) << "Unable to read the router the database waits for:"
                              << db.lastError();
                return false;
        }
    }

    // Without the data key every router host would read as unreadable and be left out for good
    // once the reminder goes; a locked address book must keep its reminder instead.
    if (!DataCryptor::instance().isValid())
    {
        LOG(LS_ERROR) << "The address book is locked, the router of the old file waits";
        return false;
    }

    SqlDatabase old_db;
    if (!old_db.open(old_file, SqlDatabase::READ_ONLY, Database::kBusyTimeout))
    {
        LOG(LS_ERROR) << "Unable to open" << old_file;
        return false;
    }

    // The old file is read completely before the transaction on the new database begins, so a read
    // error returns with nothing written.
    std::optional<RouterConfig> router;
    if (!readRouter(old_db, router_id, &router))
        return false;

    // readRouterHosts
    QList<RouterHostConfig> hosts;
    {
        QStringList columns;
        if (!tableColumns(old_db, "router_hosts", &columns))
            return false;

        // Without the table the host list stays empty, and the router is still moved.
        if (!columns.isEmpty())
        {
            // IFNULL turns a missing credential reference into 0.
            SqlQuery query(old_db,
                           "SELECT host_id, data, IFNULL(credential_id, 0), "
                           "IFNULL(os_credential_id, 0) FROM router_hosts WHERE router_id=?");
            query.addInt64(router_id);
            for (;;)
            {
                const SqlQuery::StepResult step = query.next();
                if (step == SqlQuery::DONE)
                    break;
                if (step != SqlQuery::ROW)
                {
                    LOG(LS_ERROR) << "Unable to read the router hosts:" << old_db.lastError();
                    return false;
                }

                RouterHostConfig host;
                host.host_id = query.columnUInt64(0);
                host.credential_id = query.columnInt64(2);
                host.os_credential_id = query.columnInt64(3);

                const QByteArray data = query.columnBlob(1);
                // A host may have no sealed data of its own and rely on a referenced credential;
                // it skips decryption and goes straight to the validity check.
                if (!data.isEmpty())
                {
                    // The label names the router as well as the host, so data sealed for router 5
                    // does not open while router 2 is being moved. Such a host is skipped and the
                    // loop goes on.
                    std::optional<QByteArray> opened = DataCryptor::instance().decrypt(
                        data, oldRouterHostAad(router_id, host.host_id));
                    if (!opened)
                    {
                        LOG(LS_ERROR) << "Credentials of router host" << host.host_id
                                      << "do not open, they are not moved";
                        continue;
                    }
                    const SecureByteArray plain(std::move(*opened));

                    proto::storage::HostBlob blob;
                    if (!parseFromBytes(plain.constData(), plain.size(), &blob))
                    {
                        LOG(LS_ERROR) << "Credentials of router host" << host.host_id
                                      << "do not parse, they are not moved";
                        continue;
                    }
                    host.username = QString::fromStdString(blob.username());
                    host.password = secureFromStdString(blob.password());
                    // The parsed message holds its own plain copies of both strings, so they are
                    // wiped as soon as |host| has taken the values.
                    memZero(blob.mutable_username());
                    memZero(blob.mutable_password());
                }

                if (!host.isValid())
                {
                    LOG(LS_ERROR) << "Router host" << host.host_id
                                  << "is not valid, it is not moved";
                    continue;
                }
                hosts.append(std::move(host));
            }
        }
    }

    // The router, the hosts and the removal of the reminder are committed together. If any of them
    // fails, the reminder stays and the next call starts over.
    SqlTransaction transaction(db);
    if (!beginWriteTransaction(transaction))
        return false;

    if (router)
    {
        RouterStore router_store(database);
        RouterConfig stored;
        // A router already stored in the new database wins over the old one, which is written only
        // when none is found.
        if (router_store.find(&stored) == Database::FindResult::NOT_FOUND &&
            !router_store.writeConfig(*router))
        {
            return false;
        }
    }

    RouterHostStore host_store(database);
    for (const RouterHostConfig& host : hosts)
    {
        RouterHostConfig stored;
        // The same rule for each host: an entry the database already has is left untouched, its
        // modify_time included.
        if (host_store.find(host.host_id, &stored) != Database::FindResult::NOT_FOUND)
            continue;

        if (!host_store.add(host))
            return false;

        // Comes after add(), since the row must exist first. Hosts passed over above do not get
        // here.
        SqlQuery query(db, "UPDATE router_hosts SET modify_time=0 WHERE host_id=?");
        query.addUInt64(host.host_id);
        if (!query.exec())
        {
            LOG(LS_ERROR) << "Unable to execute query:" << db.lastError();
            return false;
        }
    }

    {
        // Being in the same transaction as the moved rows, the reminder disappears exactly when
        // they become permanent.
        SqlQuery query(db, "DELETE FROM settings WHERE name=?");
        query.addText(QString::fromLatin1(SettingsRowStore::kSettingRouterId));
        if (!query.exec())
        {
            LOG(LS_ERROR) << "Unable to execute query:" << db.lastError();
            return false;
        }
    }

    if (!transaction.commit())
        return false;

    LOG(LS_INFO) << "Router" << router_id << "of the old file is moved with" << hosts.size()
                 << "hosts";
    return true;
}
