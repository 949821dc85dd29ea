#include "client/storage/database_migration.h"

#include "base/base_paths.h"
#include "base/crypto/data_cryptor.h"
#include "base/crypto/secure_memory.h"
#include "base/logging.h"
#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "client/config/record_limits.h"
#include "client/config/record_sealing.h"
#include "client/config/router_host_config.h"
#include "client/storage/database.h"
#include "client/storage/database_store.h"
#include "client/storage/router_host_store.h"
#include "client/storage/router_store.h"
#include "client/settings/user_settings.h"
#include "messages/storage.pb.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>

namespace
{

constexpr std::chrono::milliseconds kBusyTimeout{5000};

const char kSettingsFilter[] =
    "\"name\" NOT IN ('router', 'migration_router_id', 'confirm_close', 'check_updates', "
    "'update_channel', 'mcp_enabled', 'mcp_auto_confirm', 'mcp_sign_in', 'mcp_session_types')";
const char kHostFilter[] = "\"router_id\" = 0 OR \"router_id\" = ?";

// The old file's label of a router host: the router-host prefix, the old router's id, a slash
// and the host ID.
QByteArray oldRouterHostAad(qint64 router_id, uint64_t host_id)
{
    return QByteArray(kRouterHostLabelPrefix) + QByteArray::number(router_id) + "/" +
           QByteArray::number(static_cast<qulonglong>(host_id));
}

bool readRouters(SqlDatabase& db, QList<DatabaseMigration::OldRouter>* routers)
{
    QStringList columns;
    if (!DatabaseMigration::tableColumns(db, "routers", &columns))
        return false;
    if (columns.isEmpty())
        return true;

    SqlQuery query(db, "SELECT id, guid FROM routers ORDER BY id");
    SqlQuery::StepResult step;
    while ((step = query.next()) == SqlQuery::ROW)
        routers->append({query.columnInt64(0), query.columnText(1)});
    if (step != SqlQuery::DONE)
    {
        LOG(LS_ERROR) << "Unable to read the routers:" << db.lastError();
        return false;
    }
    return true;
}

void copyUserSettings(SqlDatabase& db)
{
    SqlQuery query(db,
                   "SELECT name, value FROM settings WHERE name IN ('confirm_close', "
                   "'check_updates', 'update_channel', 'mcp_enabled', 'mcp_auto_confirm', "
                   "'mcp_sign_in', 'mcp_session_types')");
    UserSettings settings;
    SqlQuery::StepResult step;
    while ((step = query.next()) == SqlQuery::ROW)
    {
        const QString name = query.columnText(0);
        const QString value = query.columnText(1);
        if (name == QLatin1String("confirm_close"))
            settings.setConfirmCloseEnabled(value == QLatin1String("1"));
        else if (name == QLatin1String("check_updates"))
            settings.setCheckUpdatesEnabled(value.isEmpty() || value == QLatin1String("1"));
        else if (name == QLatin1String("update_channel"))
            settings.setUpdateChannel(value);
        else if (name == QLatin1String("mcp_enabled"))
            settings.setMcpEnabled(value == QLatin1String("1"));
        else if (name == QLatin1String("mcp_auto_confirm"))
            settings.setMcpAutoConfirmEnabled(value == QLatin1String("1"));
        else if (name == QLatin1String("mcp_sign_in"))
            settings.setMcpSignInEnabled(value != QLatin1String("0"));
        else if (name == QLatin1String("mcp_session_types"))
        {
            bool ok = false;
            const uint types = value.toUInt(&ok);
            if (ok)
                settings.setMcpSessionTypes(types);
        }
    }
    if (step != SqlQuery::DONE)
        LOG(LS_ERROR) << "Unable to read the settings of the user:" << db.lastError();
}

}  // namespace

// static
QString DatabaseMigration::oldFilePath()
{
    return BasePaths::appUserDataDir() + "/client.db3";
}

// static
DatabaseMigration::Result DatabaseMigration::migrate(const QString& old_file_path,
                                                     const QString& new_directory)
{
    return migrate(old_file_path, new_directory, std::chrono::milliseconds(kLockTimeoutMs));
}

// static
DatabaseMigration::Result DatabaseMigration::migrate(const QString& old_file_path,
                                                     const QString& new_directory,
                                                     std::chrono::milliseconds lock_timeout)
{
    if (QFileInfo::exists(new_directory) || !QFileInfo::exists(old_file_path))
        return Result::NOTHING_TO_MIGRATE;

    QLockFile lock(new_directory + ".lock");
    if (!lock.tryLock(static_cast<int>(lock_timeout.count())))
    {
        LOG(LS_ERROR) << "Unable to lock the migration:" << static_cast<int>(lock.error());
        return Result::FAILED;
    }

    if (QFileInfo::exists(new_directory))
        return Result::NOTHING_TO_MIGRATE;

    LOG(LS_INFO) << "Migrating" << old_file_path << "into" << new_directory;

    const QString temp_directory = new_directory + ".tmp";
    QDir temp(temp_directory);
    if ((temp.exists() && !temp.removeRecursively()) || !QDir().mkpath(temp_directory))
    {
        LOG(LS_ERROR) << "Unable to prepare the directory:" << temp_directory;
        return Result::FAILED;
    }
    // The new folder holds the address books: private to the user like the one Database makes.
    QFile::setPermissions(temp_directory,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    if (build(old_file_path, temp_directory) && QDir().rename(temp_directory, new_directory))
    {
        LOG(LS_INFO) << "Migration done";
        return Result::MIGRATED;
    }

    LOG(LS_ERROR) << "Unable to migrate" << old_file_path;
    QDir(temp_directory).removeRecursively();
    return Result::FAILED;
}

// static
bool DatabaseMigration::build(const QString& old_file_path, const QString& target_directory)
{
    SqlDatabase old_db;
    if (!old_db.open(old_file_path, SqlDatabase::READ_ONLY, kBusyTimeout))
    {
        LOG(LS_ERROR) << "Unable to open" << old_file_path;
        return false;
    }

    QList<OldRouter> routers;
    if (!readRouters(old_db, &routers))
        return false;

    copyUserSettings(old_db);

    if (routers.isEmpty())
    {
        const QString id = makeGuid();
        return buildDatabase(old_db, target_directory + "/" + id + ".db3", 0, "Database #1");
    }

    for (int i = 0; i < routers.size(); ++i)
    {
        const OldRouter& router = routers[i];
        const QString id = isCanonicalGuid(router.guid) ? router.guid : makeGuid();
        const QString name = QString("Database #%1").arg(i + 1);
        if (!buildDatabase(old_db, target_directory + "/" + id + ".db3", router.id, name))
            return false;
        if (i == 0)
            UserSettings().setLastDatabase(id);
    }
    return true;
}

// static
bool DatabaseMigration::buildDatabase(SqlDatabase& old_db, const QString& file_path,
                                      qint64 router_id, const QString& name)
{
    // Created private before SQLite makes it with the process umask.
    {
        QFile file(file_path);
        if (file.open(QIODevice::WriteOnly))
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    SqlDatabase db;
    if (!db.open(file_path, SqlDatabase::READ_WRITE, kBusyTimeout))
        return false;
    if (!Database::createTables(db))
        return false;

    SqlTransaction transaction(db);
    if (!transaction.begin(SqlDatabase::IMMEDIATE))
    {
        LOG(LS_ERROR) << "Unable to begin transaction";
        return false;
    }

    if (!copyRows(old_db, db, "settings", {{"name", ColumnType::TEXT}, {"value", ColumnType::TEXT}},
                  kSettingsFilter, std::nullopt))
    {
        return false;
    }

    struct Copy
    {
        const char* table;
        QList<Column> columns;
        const char* filter;
        bool bind_router;
        const char* mark;
        const char* error;
    };
    const Copy copies[] = {
        {"credentials",
         {{"id", ColumnType::INTEGER},
          {"type", ColumnType::INTEGER},
          {"name", ColumnType::TEXT},
          {"data", ColumnType::BLOB},
          {"guid", ColumnType::TEXT}},
         nullptr,
         false,
         "UPDATE credentials SET sync_dirty=1",
         "Unable to mark the credentials to be sent:"},
        {"local_groups",
         {{"id", ColumnType::INTEGER},
          {"parent_id", ColumnType::INTEGER},
          {"name", ColumnType::TEXT},
          {"comment", ColumnType::TEXT},
          {"guid", ColumnType::TEXT}},
         nullptr,
         false,
         "UPDATE local_groups SET sync_dirty=1",
         "Unable to mark the local groups to be sent:"},
        {"local_hosts",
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
         kHostFilter,
         true,
         "UPDATE local_hosts SET sync_dirty=1",
         "Unable to mark the local hosts to be sent:"},
    };

    for (const Copy& copy : copies)
    {
        if (!copyRows(old_db, db, copy.table, copy.columns, copy.filter,
                      copy.bind_router ? std::optional<qint64>(router_id) : std::nullopt))
        {
            return false;
        }
        if (!db.exec(copy.mark))
        {
            LOG(LS_ERROR) << copy.error << db.lastError();
            return false;
        }
    }

    if (!writeSetting(db, DatabaseStore::kSettingName, name))
        return false;
    if (router_id != 0 &&
        !writeSetting(db, DatabaseStore::kSettingRouterId, QString::number(router_id)))
    {
        return false;
    }

    return transaction.commit();
}

// static
bool DatabaseMigration::tableColumns(SqlDatabase& db, const char* table, QStringList* names)
{
    names->clear();
    const std::string sql = std::string("PRAGMA table_info(\"") + table + "\")";
    SqlQuery query(db, sql);
    SqlQuery::StepResult step;
    while ((step = query.next()) == SqlQuery::ROW) names->append(query.columnText(1));
    if (step != SqlQuery::DONE)
    {
        LOG(LS_ERROR) << "Unable to read the columns of" << table << ":" << db.lastError();
        return false;
    }
    return true;
}

// static
bool DatabaseMigration::copyRows(SqlDatabase& source, SqlDatabase& target, const char* table,
                                 const QList<Column>& columns, const char* filter,
                                 std::optional<qint64> value)
{
    QStringList existing;
    if (!tableColumns(source, table, &existing))
        return false;

    QList<Column> kept;
    for (const Column& column : columns)
    {
        if (existing.contains(QString::fromLatin1(column.name), Qt::CaseSensitive))
            kept.append(column);
    }
    if (kept.isEmpty())
        return true;

    QStringList quoted;
    QStringList marks;
    for (const Column& column : kept)
    {
        quoted << QString("\"%1\"").arg(QString::fromLatin1(column.name));
        marks << "?";
    }

    std::string select = QString("SELECT %1 FROM \"%2\"")
                             .arg(quoted.join(','), QString::fromLatin1(table))
                             .toStdString();
    if (filter)
        select += std::string(" WHERE ") + filter;
    const std::string insert =
        QString("INSERT INTO \"%1\" (%2) VALUES (%3)")
            .arg(QString::fromLatin1(table), quoted.join(','), marks.join(','))
            .toStdString();

    SqlQuery read(source, select);
    SqlQuery write(target, insert);
    if (value)
        read.addInt64(*value);

    SqlQuery::StepResult step;
    while ((step = read.next()) == SqlQuery::ROW)
    {
        write.reset();
        for (int i = 0; i < kept.size(); ++i)
        {
            if (read.columnIsNull(i))
            {
                write.addNull();
                continue;
            }
            switch (kept[i].type)
            {
                case ColumnType::INTEGER:
                    write.addInt64(read.columnInt64(i));
                    break;
                case ColumnType::TEXT:
                    write.addText(read.columnText(i));
                    break;
                case ColumnType::BLOB:
                    write.addBlob(read.columnBlob(i));
                    break;
            }
        }
        if (!write.exec())
        {
            LOG(LS_ERROR) << "Unable to write" << table << ":" << target.lastError();
            return false;
        }
    }
    if (step != SqlQuery::DONE)
    {
        LOG(LS_ERROR) << "Unable to read" << table << ":" << source.lastError();
        return false;
    }
    return true;
}

// static
bool DatabaseMigration::writeSetting(SqlDatabase& db, const QString& name, const QString& value)
{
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
    config.session_type = static_cast<RouterSessionType>(query.columnInt64(0));
    config.enabled = true;
    if (!opened || !config.isValid())
    {
        LOG(LS_ERROR) << "Router" << router_id << "does not open, it is not moved";
        return true;
    }
    *router = config;
    return true;
}

// static
bool DatabaseMigration::finish(Database& database, const QString& old_file_path)
{
    SqlDatabase& db = database.db();
    qint64 router_id = 0;
    {
        SqlQuery query(db, "SELECT value FROM settings WHERE name=?");
        query.addText(QString::fromLatin1(DatabaseStore::kSettingRouterId));
        switch (query.next())
        {
            case SqlQuery::ROW:
                router_id = query.columnText(0).toLongLong();
                break;
            case SqlQuery::DONE:
                return true;
            default:
                LOG(LS_ERROR) << "Unable to read the router the database waits for:"
                              << db.lastError();
                return false;
        }
    }

    SqlDatabase old_db;
    if (!old_db.open(old_file_path, SqlDatabase::READ_ONLY, kBusyTimeout))
    {
        LOG(LS_ERROR) << "Unable to open" << old_file_path;
        return false;
    }

    std::optional<RouterConfig> router;
    if (!readRouter(old_db, router_id, &router))
        return false;

    QList<RouterHostConfig> hosts;
    QStringList columns;
    if (!tableColumns(old_db, "router_hosts", &columns))
        return false;
    if (!columns.isEmpty())
    {
        SqlQuery query(old_db,
                       "SELECT host_id, data, IFNULL(credential_id, 0), "
                       "IFNULL(os_credential_id, 0) FROM router_hosts WHERE router_id=?");
        query.addInt64(router_id);
        SqlQuery::StepResult step;
        while ((step = query.next()) == SqlQuery::ROW)
        {
            RouterHostConfig host;
            host.host_id = query.columnUInt64(0);
            host.credential_id = query.columnInt64(2);
            host.os_credential_id = query.columnInt64(3);

            const QByteArray data = query.columnBlob(1);
            if (!data.isEmpty())
            {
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
                if (!blob.ParseFromArray(plain.constData(), static_cast<int>(plain.size())))
                {
                    LOG(LS_ERROR) << "Credentials of router host" << host.host_id
                                  << "do not parse, they are not moved";
                    continue;
                }
                host.username = QString::fromStdString(blob.username());
                host.password = SecureString::fromUtf8(SecureByteArray(
                    blob.password().data(), static_cast<qsizetype>(blob.password().size())));
                memZero(blob.mutable_username());
                memZero(blob.mutable_password());
            }

            if (!host.isValid())
            {
                LOG(LS_ERROR) << "Router host" << host.host_id << "is not valid, it is not moved";
                continue;
            }
            hosts.append(host);
        }
        if (step != SqlQuery::DONE)
        {
            LOG(LS_ERROR) << "Unable to read the router hosts:" << old_db.lastError();
            return false;
        }
    }

    SqlTransaction transaction(db);
    if (!transaction.begin(SqlDatabase::IMMEDIATE))
    {
        LOG(LS_ERROR) << "Unable to begin transaction";
        return false;
    }

    if (router)
    {
        RouterStore routers(database);
        RouterConfig current;
        if (routers.find(&current) == Database::FindResult::NOT_FOUND &&
            !routers.writeConfig(*router))
        {
            return false;
        }
    }

    RouterHostStore store(database);
    for (const RouterHostConfig& host : hosts)
    {
        RouterHostConfig existing;
        if (store.find(host.host_id, &existing) != Database::FindResult::NOT_FOUND)
            continue;
        if (!store.add(host))
            return false;
        SqlQuery query(db, "UPDATE router_hosts SET modify_time=0 WHERE host_id=?");
        query.addUInt64(host.host_id);
        if (!query.exec())
        {
            LOG(LS_ERROR) << "Unable to execute query:" << db.lastError();
            return false;
        }
    }

    {
        SqlQuery query(db, "DELETE FROM settings WHERE name=?");
        query.addText(QString::fromLatin1(DatabaseStore::kSettingRouterId));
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
