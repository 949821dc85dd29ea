#include "client/storage/database.h"

#include "base/base_paths.h"
#include "base/logging.h"
#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "client/storage/profile_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace
{

constexpr char kCreateLocalGroups[] =
    R"(CREATE TABLE IF NOT EXISTS "local_groups" ("id" INTEGER UNIQUE,"parent_id" INTEGER REFERENCES "local_groups"("id") ON DELETE CASCADE,"name" TEXT NOT NULL DEFAULT '',"comment" TEXT NOT NULL DEFAULT '',"guid" TEXT NOT NULL UNIQUE,"modify_time" INTEGER NOT NULL DEFAULT 0,"sync_revision" INTEGER NOT NULL DEFAULT 0,"sync_dirty" INTEGER NOT NULL DEFAULT 0,"data" BLOB DEFAULT X'',"sync_state" INTEGER NOT NULL DEFAULT 0,PRIMARY KEY("id" AUTOINCREMENT)))";

constexpr char kCreateLocalHosts[] =
    R"(CREATE TABLE IF NOT EXISTS "local_hosts" ("id" INTEGER UNIQUE,"group_id" INTEGER REFERENCES "local_groups"("id") ON DELETE SET NULL,"name" TEXT NOT NULL DEFAULT '',"comment" TEXT NOT NULL DEFAULT '',"data" BLOB DEFAULT X'',"create_time" INTEGER NOT NULL DEFAULT 0,"modify_time" INTEGER NOT NULL DEFAULT 0,"connect_time" INTEGER NOT NULL DEFAULT 0,"guid" TEXT NOT NULL UNIQUE,"credential_id" INTEGER REFERENCES "credentials"("id") ON DELETE SET NULL,"os_credential_id" INTEGER REFERENCES "credentials"("id") ON DELETE SET NULL,"profile_id" INTEGER REFERENCES "profiles"("id") ON DELETE SET NULL,"sync_revision" INTEGER NOT NULL DEFAULT 0,"sync_dirty" INTEGER NOT NULL DEFAULT 0,"sync_state" INTEGER NOT NULL DEFAULT 0,PRIMARY KEY("id" AUTOINCREMENT)))";

constexpr char kCreateRouterHosts[] =
    R"(CREATE TABLE IF NOT EXISTS "router_hosts" ("host_id" INTEGER PRIMARY KEY,"check_time" INTEGER NOT NULL DEFAULT 0,"data" BLOB DEFAULT X'',"credential_id" INTEGER REFERENCES "credentials"("id") ON DELETE SET NULL,"os_credential_id" INTEGER REFERENCES "credentials"("id") ON DELETE SET NULL,"profile_id" INTEGER REFERENCES "profiles"("id") ON DELETE SET NULL,"modify_time" INTEGER NOT NULL DEFAULT 0,"sync_revision" INTEGER NOT NULL DEFAULT 0,"sync_dirty" INTEGER NOT NULL DEFAULT 0,"sync_state" INTEGER NOT NULL DEFAULT 0))";

constexpr char kCreateCredentials[] =
    R"(CREATE TABLE IF NOT EXISTS "credentials" ("id" INTEGER UNIQUE,"type" INTEGER NOT NULL DEFAULT 0,"name" TEXT NOT NULL DEFAULT '',"data" BLOB DEFAULT X'',"guid" TEXT NOT NULL UNIQUE,"modify_time" INTEGER NOT NULL DEFAULT 0,"sync_revision" INTEGER NOT NULL DEFAULT 0,"sync_dirty" INTEGER NOT NULL DEFAULT 0,"sync_state" INTEGER NOT NULL DEFAULT 0,PRIMARY KEY("id" AUTOINCREMENT)))";

constexpr char kCreateProfiles[] =
    R"(CREATE TABLE IF NOT EXISTS "profiles" ("id" INTEGER UNIQUE,"name" TEXT NOT NULL DEFAULT '',"data" BLOB DEFAULT X'',"guid" TEXT NOT NULL UNIQUE,"modify_time" INTEGER NOT NULL DEFAULT 0,"sync_revision" INTEGER NOT NULL DEFAULT 0,"sync_dirty" INTEGER NOT NULL DEFAULT 0,"sync_state" INTEGER NOT NULL DEFAULT 0,PRIMARY KEY("id" AUTOINCREMENT)))";

#define FYREL_ROUTER_HOSTS_TRIGGER_BODY \
    R"("router_hosts_drop_empty" AFTER UPDATE ON "router_hosts" WHEN NEW."sync_state" = 0 AND NEW."data" = X'' AND NEW."credential_id" IS NULL AND NEW."os_credential_id" IS NULL AND NEW."profile_id" IS NULL BEGIN DELETE FROM "router_hosts" WHERE "host_id" = NEW."host_id" AND "sync_revision" = 0; UPDATE "router_hosts" SET "sync_state" = 1, "sync_dirty" = "sync_dirty" + 1, "modify_time" = CAST(strftime('%s', 'now') AS INTEGER) WHERE "host_id" = NEW."host_id"; END)"

constexpr char kCreateTrigger[] = "CREATE TRIGGER IF NOT EXISTS " FYREL_ROUTER_HOSTS_TRIGGER_BODY;
constexpr char kRecreateTrigger[] = "CREATE TRIGGER " FYREL_ROUTER_HOSTS_TRIGGER_BODY;
constexpr char kDropTrigger[] = R"(DROP TRIGGER IF EXISTS "router_hosts_drop_empty")";

constexpr char kCreateSentRecords[] =
    R"(CREATE TABLE IF NOT EXISTS "sync_sent_records" ("type" INTEGER NOT NULL,"id" TEXT NOT NULL,"data_hash" BLOB NOT NULL,"sync_dirty" INTEGER NOT NULL,PRIMARY KEY("type", "id", "data_hash")))";

constexpr char kCreateSettings[] =
    R"(CREATE TABLE IF NOT EXISTS "settings" ("name" TEXT PRIMARY KEY NOT NULL,"value" TEXT NOT NULL))";

// Indexes on the columns that tree walks and subtree removals look rows up by; they change no
// table and no result, only the cost of removing a large subtree (and of the foreign-key actions
// when its groups go).
constexpr char kCreateGroupParentIndex[] =
    R"(CREATE INDEX IF NOT EXISTS "local_groups_parent_id" ON "local_groups"("parent_id"))";
constexpr char kCreateHostGroupIndex[] =
    R"(CREATE INDEX IF NOT EXISTS "local_hosts_group_id" ON "local_hosts"("group_id"))";

struct SchemaStatement
{
    const char* sql;
    const char* error;
};

constexpr SchemaStatement kSchema[] = {
    {kCreateLocalGroups, "Unable to create local_groups table:"},
    {kCreateLocalHosts, "Unable to create local_hosts table:"},
    {kCreateRouterHosts, "Unable to create router_hosts table:"},
    {kCreateCredentials, "Unable to create credentials table:"},
    {kCreateProfiles, "Unable to create profiles table:"},
    {kCreateTrigger, "Unable to create router_hosts_drop_empty trigger:"},
    {kCreateSentRecords, "Unable to create sync_sent_records table:"},
    {kCreateSettings, "Unable to create settings table:"},
    {kCreateGroupParentIndex, "Unable to create local_groups_parent_id index:"},
    {kCreateHostGroupIndex, "Unable to create local_hosts_group_id index:"},
};

struct ColumnToAdd
{
    const char* table;
    const char* column;
    const char* type;
};

constexpr ColumnToAdd kVersion1Columns[] = {
    {"credentials", "sync_state", "INTEGER NOT NULL DEFAULT 0"},
    {"profiles", "sync_state", "INTEGER NOT NULL DEFAULT 0"},
    {"router_hosts", "sync_state", "INTEGER NOT NULL DEFAULT 0"},
    {"local_hosts", "sync_state", "INTEGER NOT NULL DEFAULT 0"},
    {"local_groups", "data", "BLOB DEFAULT X''"},
    {"local_groups", "sync_state", "INTEGER NOT NULL DEFAULT 0"},
};

struct MarkStatement
{
    const char* sql;
    const char* error;
};

constexpr MarkStatement kVersion1Marks[] = {
    {"UPDATE credentials SET sync_dirty=1", "Unable to mark credentials for sending:"},
    {"UPDATE local_hosts SET sync_dirty=1", "Unable to mark local hosts for sending:"},
    {"UPDATE local_groups SET sync_dirty=1", "Unable to mark local groups for sending:"},
};

// The selected id is one value for the whole process. It is written only at start-up and by the
// unlock dialog, but every thread reads it when it opens its connection.
QMutex g_selected_mutex;
QString g_selected_id;

thread_local std::unique_ptr<Database> t_database;

// The files whose integrity was checked since they were last selected: the check reads the whole
// file, which for a large book takes a good part of a second, so it runs when the book is opened
// for use and not again for every connection that threads and pools open on it later.
QMutex g_checked_mutex;
QSet<QString> g_checked_paths;

// True for the first caller since |path| was last selected, which then runs the check.
bool claimIntegrityCheck(const QString& path)
{
    QMutexLocker lock(&g_checked_mutex);
    if (g_checked_paths.contains(path))
        return false;
    g_checked_paths.insert(path);
    return true;
}

void forgetIntegrityCheck(const QString& path)
{
    QMutexLocker lock(&g_checked_mutex);
    g_checked_paths.remove(path);
}

// The files SQLite keeps beside a book: the write-ahead log with its index, and the rollback
// journal that a book left by an older release may still have.
constexpr const char* kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};

// Removes what SQLite left beside a book that is gone; a journal left behind would be taken for
// part of a new file of the same name.
void removeSideFiles(const QString& path)
{
    for (const char* suffix : kSideFileSuffixes)
    {
        const QString side = path + QLatin1String(suffix);
        if (QFileInfo::exists(side) && !QFile::remove(side))
            LOG(LS_ERROR) << "Unable to remove" << side;
    }
}

// Writes what the write-ahead log of the book at |path| holds into the file itself, so that the
// file alone is the whole book. False when the log keeps something (another connection holds it).
bool checkpointFile(const QString& path)
{
    const QString wal = path + QLatin1String("-wal");
    if (!QFileInfo::exists(path) || !QFileInfo::exists(wal))
        return true;
    SqlDatabase db;
    if (!db.open(path, SqlDatabase::READ_WRITE, Database::kBusyTimeout))
        return false;
    if (!db.exec("PRAGMA wal_checkpoint(TRUNCATE)"))
        LOG(LS_WARNING) << "Unable to write the log into the database:" << db.lastError();
    // The last connection to close takes the log away.
    db.close();
    return QFileInfo(wal).size() == 0;
}

// Reads "PRAGMA user_version"; no value when it cannot be read.
std::optional<qint64> readSchemaVersion(SqlDatabase& db)
{
    SqlQuery query(db, "PRAGMA user_version");
    if (query.next() != SqlQuery::ROW)
        return std::nullopt;
    return query.columnInt64(0);
}

// Makes the folder private to the user.
bool makePrivateDirectory(const QString& path)
{
    if (!QDir().mkpath(path))
        return false;
    return ::chmod(QFile::encodeName(path).constData(), S_IRWXU) == 0;
}

// SQLite creates a missing file with the process umask; the address book must be private, and
// SQLite gives its journal the permissions of the main file.
void createPrivateFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd =
        ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::close(fd);
}

}  // namespace

Database::Database() = default;

Database::~Database() = default;

// static
Database& Database::instance()
{
    if (!t_database)
        t_database.reset(new Database());

    if (!t_database->isValid())
        t_database->openDatabase();

    return *t_database;
}

bool Database::isValid() const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return db_.isOpen();
}

QString Database::guid() const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!db_.isOpen())
        return QString();
    return QFileInfo(db_.filePath()).completeBaseName();
}

// static
void Database::select(const QString& id)
{
    {
        QMutexLocker lock(&g_selected_mutex);
        g_selected_id = id;
    }
    // A new opening of the book: its first connection checks it again.
    if (!id.isEmpty())
        forgetIntegrityCheck(filePathOf(id));
    // Only a connection this thread already has: making one here would open the new file for
    // nothing, and at exit (a static's destructor) would bring back a connection already gone.
    if (t_database)
        t_database->db_.close();
}

// static
void Database::followSelection()
{
    if (t_database && t_database->db_.isOpen() && t_database->guid() != selectedId())
        t_database->db_.close();
}

// static
QString Database::selectedId()
{
    QMutexLocker lock(&g_selected_mutex);
    return g_selected_id;
}

// static
QString Database::directoryPath()
{
    const QString data_dir = BasePaths::appUserDataDir();
    if (data_dir.isEmpty())
        return QString();
    return data_dir + QLatin1Char('/') + QLatin1String(kDirectoryName);
}

// static
QString Database::filePath()
{
    return filePathOf(selectedId());
}

// static
QString Database::filePathOf(const QString& id)
{
    const QString dir = directoryPath();
    if (dir.isEmpty() || id.isEmpty())
        return QString();
    return dir + QLatin1Char('/') + id + QStringLiteral(".db3");
}

// static
QList<Database::Info> Database::list()
{
    QList<Info> result;

    const QString dir_path = directoryPath();
    if (dir_path.isEmpty())
        return result;

    QDir dir(dir_path);
    const QFileInfoList files =
        dir.entryInfoList(QStringList() << QStringLiteral("*.db3"), QDir::Files, QDir::Name);

    for (const QFileInfo& file : files)
    {
        const QString base_name = file.completeBaseName();
        if (QUuid::fromString(base_name).toString(QUuid::WithoutBraces) != base_name)
            continue;

        Info info;
        info.id = base_name;

        SqlDatabase db;
        if (db.open(file.filePath(), SqlDatabase::READ_ONLY, kBusyTimeout))
        {
            SqlQuery query(db, "SELECT name, value FROM settings WHERE name IN (?, ?, ?)");
            query.addText(QStringLiteral("database_name"))
                .addText(QStringLiteral("auto_unlock"))
                .addText(QStringLiteral("master_password_verifier"));

            bool has_verifier = false;
            SqlQuery::StepResult step;
            while ((step = query.next()) == SqlQuery::ROW)
            {
                const QString name = query.columnText(0);
                const QString value = query.columnText(1);
                if (name == QLatin1String("database_name"))
                    info.name = value;
                else if (name == QLatin1String("auto_unlock"))
                    info.autoUnlock = !value.isEmpty();
                else
                    has_verifier = !value.isEmpty();
            }

            if (step == SqlQuery::DONE)
                info.hasMasterPassword = has_verifier;
            else
                LOG(LS_ERROR) << "Unable to read" << file.filePath() << ":" << db.lastError();

            db.close();
        }

        result.append(info);
    }

    return result;
}

// static
bool Database::moveToTrash(const QString& id)
{
    if (id == selectedId())
        select(QString());
    const QString path = filePathOf(id);
    if (path.isEmpty())
        return false;

    // Only the file goes to the trash: what its log still holds must be in it first.
    if (!checkpointFile(path))
    {
        LOG(LS_ERROR) << "Unable to write the log of the database into it:" << path;
        return false;
    }

    QString path_in_trash;
    if (!QFile::moveToTrash(path, &path_in_trash))
        return false;
    if (!QFileInfo(path_in_trash).isRelative())
    {
        removeSideFiles(path);
        return true;
    }

    // When the trash folder cannot be made, Qt reports success after moving the file into
    // "files" under the working directory (with its note in "info"). That is no trash: put the
    // file back and say so, so that the user is asked what to do instead.
    LOG(LS_ERROR) << "No usable trash for" << path;
    const QString moved = QFileInfo(path_in_trash).absoluteFilePath();
    if (!QFile::rename(moved, path))
    {
        LOG(LS_ERROR) << "Unable to take the database back from" << moved;
        return false;
    }
    const QDir stray_files = QFileInfo(moved).absoluteDir();
    QDir stray_info(stray_files.absoluteFilePath(QStringLiteral("../info")));
    QFile::remove(
        stray_info.absoluteFilePath(QFileInfo(moved).fileName() + QStringLiteral(".trashinfo")));
    // Only when nothing else is in them.
    QDir().rmdir(stray_info.absolutePath());
    QDir().rmdir(stray_files.absolutePath());
    return false;
}

// static
bool Database::remove(const QString& id)
{
    if (id == selectedId())
        select(QString());
    const QString path = filePathOf(id);
    if (path.isEmpty())
        return false;
    if (!QFile::remove(path))
        return false;
    removeSideFiles(path);
    return true;
}

bool Database::checkpoint()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!db_.isOpen())
        return false;
    SqlQuery query(db_, "PRAGMA wal_checkpoint(TRUNCATE)");
    // One row: whether the checkpoint was kept from finishing, the log's frames, those written.
    if (query.next() != SqlQuery::ROW)
    {
        LOG(LS_WARNING) << "Unable to write the log into the database:" << db_.lastError();
        return false;
    }
    return query.columnInt64(0) == 0 && query.columnInt64(1) == query.columnInt64(2);
}

// static
bool Database::createTables(SqlDatabase& db)
{
    for (const SchemaStatement& statement : kSchema)
    {
        if (!db.exec(statement.sql))
        {
            LOG(LS_ERROR) << statement.error << db.lastError();
            return false;
        }
    }
    return true;
}

bool Database::openDatabase()
{
    const QString path = filePath();
    if (path.isEmpty())
    {
        LOG(LS_ERROR) << "Invalid file path";
        return false;
    }

    const QString dir_path = QFileInfo(path).absolutePath();
    const QFileInfo dir_info(dir_path);
    if (dir_info.exists())
    {
        if (!dir_info.isDir())
        {
            LOG(LS_ERROR) << "Unable to create directory for database. Need to delete file:"
                          << dir_path;
            return false;
        }
    }
    else if (!makePrivateDirectory(dir_path))
    {
        LOG(LS_ERROR) << "Unable to create directory for database";
        return false;
    }

    return open(path);
}

bool Database::open(const QString& path)
{
    const bool exists = QFileInfo::exists(path);
    LOG(LS_INFO) << (exists ? "Opening" : "Creating") << "database:" << path;

    if (!exists)
        createPrivateFile(path);

    if (!db_.open(path, SqlDatabase::READ_WRITE, kBusyTimeout))
        return false;

    if (!db_.exec("PRAGMA secure_delete = ON"))
        LOG(LS_WARNING) << "Unable to enable secure_delete:" << db_.lastError();

    // Readers of other threads go on while one connection writes, and a writer does not wait
    // for them: a restore on a thread of its own holds the write lock for seconds, and the
    // window's reads must not wait for it. The mode stays with the file; a book in the older
    // mode is turned over at its first opening here.
    {
        SqlQuery query(db_, "PRAGMA journal_mode = WAL");
        if (query.next() != SqlQuery::ROW || query.columnText(0) != QLatin1String("wal"))
            LOG(LS_WARNING) << "Unable to enable the write-ahead log:" << db_.lastError();
    }
    // After a transaction as large as a restore, the log shrinks back to this once it starts
    // over, so that it does not keep the size of the whole book on disk.
    if (!db_.exec("PRAGMA journal_size_limit = 16777216"))
        LOG(LS_WARNING) << "Unable to limit the size of the log:" << db_.lastError();

    if (claimIntegrityCheck(path))
    {
        SqlQuery query(db_, "PRAGMA quick_check");
        if (query.next() != SqlQuery::ROW)
        {
            LOG(LS_WARNING) << "Unable to run quick_check:" << db_.lastError();
        }
        else
        {
            const QString answer = query.columnText(0);
            if (answer != QLatin1String("ok"))
                LOG(LS_ERROR) << "Database integrity check failed:" << answer;
        }
    }

    if (!createTables(db_))
    {
        db_.close();
        return false;
    }

    // The schema is current in nearly every opening: reading the version first keeps this
    // connection from asking for the write lock, which another thread may hold for a while.
    const std::optional<qint64> version = readSchemaVersion(db_);
    if ((!version || *version < kSchemaVersion) && !migrateTables())
    {
        db_.close();
        return false;
    }

    ProfileStore profiles(*this);
    if (!profiles.ensureDefaultProfile())
    {
        db_.close();
        return false;
    }

    if (!db_.exec("PRAGMA foreign_keys = ON"))
    {
        LOG(LS_ERROR) << "Unable to enable foreign keys:" << db_.lastError();
        db_.close();
        return false;
    }

    return true;
}

namespace
{

constexpr qint64 kMaxPageCacheKib = 64 * 1024;

// |size| as "PRAGMA cache_size" takes it: pages when positive, KiB when negative.
bool setPageCacheSize(SqlDatabase& db, qint64 size)
{
    const QByteArray sql = "PRAGMA cache_size = " + QByteArray::number(size);
    if (db.exec(sql.constData()))
        return true;
    LOG(LS_WARNING) << "Unable to size the page cache:" << db.lastError();
    return false;
}

}  // namespace

Database::ScopedPageCache::ScopedPageCache(Database& database) : database_(database)
{
    SqlDatabase& db = database_.db();
    auto pragma = [&db](const char* sql) -> qint64
    {
        SqlQuery query(db, sql, SqlQuery::CACHED);
        return query.next() == SqlQuery::ROW ? query.columnInt64(0) : 0;
    };
    const qint64 page_size = pragma("PRAGMA page_size");
    const qint64 file_kib = pragma("PRAGMA page_count") * page_size / 1024;
    const qint64 kib = std::min(file_kib + file_kib / 4, kMaxPageCacheKib);
    previous_size_ = pragma("PRAGMA cache_size");
    const qint64 previous_kib =
        previous_size_ < 0 ? -previous_size_ : previous_size_ * page_size / 1024;
    if (kib > previous_kib)
        grown_ = setPageCacheSize(db, -kib);
}

Database::ScopedPageCache::~ScopedPageCache()
{
    if (grown_)
        setPageCacheSize(database_.db(), previous_size_);
}

bool Database::migrateTables()
{
    SqlTransaction transaction(db_);
    if (!transaction.begin(SqlDatabase::IMMEDIATE))
    {
        LOG(LS_ERROR) << "Unable to begin transaction:" << db_.lastError();
        return false;
    }

    const std::optional<qint64> version = readSchemaVersion(db_);
    if (!version)
    {
        LOG(LS_ERROR) << "Unable to read the version of the schema:" << db_.lastError();
        return false;
    }

    if (*version <= 0)
    {
        for (const ColumnToAdd& column : kVersion1Columns)
        {
            if (!db_.addColumn(column.table, column.column, column.type))
                return false;
        }

        if (!db_.exec(kDropTrigger))
        {
            LOG(LS_ERROR) << "Unable to drop router_hosts_drop_empty trigger:" << db_.lastError();
            return false;
        }
        if (!db_.exec(kRecreateTrigger))
        {
            LOG(LS_ERROR) << "Unable to create router_hosts_drop_empty trigger:" << db_.lastError();
            return false;
        }

        for (const MarkStatement& mark : kVersion1Marks)
        {
            if (!db_.exec(mark.sql))
            {
                LOG(LS_ERROR) << mark.error << db_.lastError();
                return false;
            }
        }

        if (!db_.exec("PRAGMA user_version = 1"))
        {
            LOG(LS_ERROR) << "Unable to set the schema version to 1:" << db_.lastError();
            return false;
        }
    }

    if (!transaction.commit())
    {
        LOG(LS_ERROR) << "Unable to commit transaction:" << db_.lastError();
        return false;
    }
    return true;
}
