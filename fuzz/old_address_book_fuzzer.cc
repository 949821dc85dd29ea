// An address book of an earlier release, one file "client.db3" in the user data folder, migrated
// into the folder of databases and then finished in each database built from it. The first byte
// picks how the old file is made from the rest:
//   0  row by row (the reader below): which tables of the old schema exist, in their full form or
//      a narrow one without the columns later releases added, then rows of values, where a sealed
//      value is sealed with the master key for the column that opens it;
//   1  the rest as the raw bytes of the file.
// A migration may fail, but must leave the old file as it was and no new folder behind; what it
// builds is then finished (the router and its hosts moved) and the old file still stays as it was.

#include "base/crypto/data_cryptor.h"
#include "base/sql/sql_database.h"
#include "base/sql/sql_query.h"
#include "client/config/record_sealing.h"
#include "client/storage/database.h"
#include "client/storage/database_migration.h"
#include "fuzz/scratch_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace
{

// Far more than any seed needs; a migration's cost grows with the rows, not with a hostile value.
constexpr size_t kMaxFileSize = 64 * 1024;
// Each router of the old file becomes a database of its own.
constexpr int kMaxOldRouters = 2;

// Takes the bytes of the input in order; past the end, every read gives zeros.
class Reader
{
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool atEnd() const { return offset_ >= size_; }

    uint8_t byte() { return atEnd() ? 0 : data_[offset_++]; }

    uint64_t u64()
    {
        uint64_t value = 0;
        for (int i = 0; i < 8; ++i) value = (value << 8) | byte();
        return value;
    }

    // A length byte, then that many bytes (fewer at the end).
    QByteArray bytes()
    {
        const size_t length = std::min<size_t>(byte(), size_ - std::min(offset_, size_));
        const QByteArray result(reinterpret_cast<const char*>(data_ + offset_),
                                static_cast<qsizetype>(length));
        offset_ += length;
        return result;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
};

// The old schema, as the migration tests write it; a table may also come in a narrow form
// without the columns that later releases added.
struct OldTable
{
    const char* name;
    const char* full;
    const char* narrow;
    // The columns a row gives a value for, in the full form; the narrow form takes the first
    // |narrow_columns| of them.
    const char* columns[12];
    int column_count;
    int narrow_columns;
};

const OldTable kOldTables[] = {
    {"routers",
     "CREATE TABLE routers (id INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT, session_type "
     "INTEGER, data BLOB)",
     "CREATE TABLE routers (id INTEGER PRIMARY KEY, data BLOB)",
     {"id", "guid", "session_type", "data"},
     4,
     1},
    {"settings",
     "CREATE TABLE settings (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
     "CREATE TABLE settings (name TEXT)",
     {"name", "value"},
     2,
     1},
    {"credentials",
     "CREATE TABLE credentials (id INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER NOT NULL "
     "DEFAULT 0, name TEXT NOT NULL DEFAULT '', data BLOB, guid TEXT NOT NULL UNIQUE, "
     "modify_time INTEGER)",
     "CREATE TABLE credentials (id INTEGER PRIMARY KEY, type INTEGER)",
     {"id", "type", "name", "data", "guid", "modify_time"},
     6,
     2},
    {"local_groups",
     "CREATE TABLE local_groups (id INTEGER PRIMARY KEY AUTOINCREMENT, parent_id INTEGER, name "
     "TEXT, comment TEXT, guid TEXT NOT NULL UNIQUE)",
     "CREATE TABLE local_groups (id INTEGER PRIMARY KEY, parent_id INTEGER, name TEXT)",
     {"id", "parent_id", "name", "comment", "guid"},
     5,
     3},
    {"local_hosts",
     "CREATE TABLE local_hosts (id INTEGER PRIMARY KEY AUTOINCREMENT, group_id INTEGER, "
     "router_id INTEGER NOT NULL DEFAULT 0, name TEXT, comment TEXT, data BLOB, create_time "
     "INTEGER, modify_time INTEGER, connect_time INTEGER, guid TEXT NOT NULL UNIQUE, "
     "credential_id INTEGER, os_credential_id INTEGER)",
     "CREATE TABLE local_hosts (id INTEGER PRIMARY KEY, group_id INTEGER, name TEXT)",
     {"id", "group_id", "router_id", "name", "comment", "data", "create_time", "modify_time",
      "connect_time", "guid", "credential_id", "os_credential_id"},
     12,
     0},
    {"router_hosts",
     "CREATE TABLE router_hosts (host_id INTEGER, router_id INTEGER, data BLOB, credential_id "
     "INTEGER, os_credential_id INTEGER, PRIMARY KEY(host_id, router_id))",
     "CREATE TABLE router_hosts (host_id INTEGER, data BLOB)",
     {"host_id", "router_id", "data", "credential_id", "os_credential_id"},
     5,
     0},
};
constexpr int kRoutersTable = 0;
constexpr int kRouterHostsTable = 5;

// Texts the readers of the old file look for.
const char* const kWords[] = {
    "confirm_close",
    "check_updates",
    "update_channel",
    "mcp_enabled",
    "mcp_auto_confirm",
    "mcp_sign_in",
    "mcp_session_types",
    "router",
    "migration_router_id",
    "database_name",
    "display_name",
    "master_password_salt",
    "1",
    "0",
    "",
    "63",
    "4294967296",
    "3b241101-e2bb-4255-8caf-4136c566a962",
    "A1B2C3D4-0000-4000-8000-000000000005",
    "{9d4e1e23-bd5b-4c0e-9f3b-0f7e2a1c0a09}",
};

// One value of a row. The sealed kind seals the bytes that follow with the master key under the
// associated data its column is opened with, so the record parsers behind the seal are reached.
struct Value
{
    enum Kind
    {
        NONE,
        INTEGER,
        TEXT,
        BLOB,
        SEALED
    } kind = NONE;
    qint64 integer = 0;
    QByteArray bytes;
};

Value readValue(Reader* in)
{
    Value value;
    switch (in->byte() % 7)
    {
        case 0:
            break;
        case 1:
            value.kind = Value::INTEGER;
            value.integer = static_cast<int8_t>(in->byte());
            break;
        case 2:
            value.kind = Value::INTEGER;
            value.integer = static_cast<qint64>(in->u64());
            break;
        case 3:
            value.kind = Value::TEXT;
            value.bytes = in->bytes();
            break;
        case 4:
            value.kind = Value::TEXT;
            value.bytes = kWords[in->byte() % std::size(kWords)];
            break;
        case 5:
            value.kind = Value::BLOB;
            value.bytes = in->bytes();
            break;
        case 6:
            value.kind = Value::SEALED;
            value.bytes = in->bytes();
            break;
    }
    return value;
}

QByteArray oldRouterHostAad(const QList<Value>& row)
{
    // The old file bound a router host's data to its router's id and its host ID.
    const qint64 host_id = row.value(0).kind == Value::INTEGER ? row.value(0).integer : 0;
    const qint64 router_id = row.value(1).kind == Value::INTEGER ? row.value(1).integer : 0;
    return QByteArray(kRouterHostLabelPrefix) + QByteArray::number(router_id) + '/' +
           QByteArray::number(static_cast<quint64>(host_id));
}

// Writes the old file that |in| describes: a byte of which tables exist, a byte of which of
// them are narrow, then rows (a table byte, then a value per column) to the end.
void writeOldBook(const QString& path, Reader* in)
{
    SqlDatabase db;
    if (!db.open(path, SqlDatabase::READ_WRITE, std::chrono::milliseconds(1000)))
        abort();
    const uint8_t present = in->byte();
    const uint8_t narrow = in->byte();
    for (int t = 0; t < static_cast<int>(std::size(kOldTables)); ++t)
    {
        if (present & (1 << t))
            db.exec((narrow & (1 << t)) ? kOldTables[t].narrow : kOldTables[t].full);
    }

    int routers = 0;
    while (!in->atEnd())
    {
        const int t = in->byte() % static_cast<int>(std::size(kOldTables));
        const OldTable& table = kOldTables[t];
        const int columns = (narrow & (1 << t)) ? table.narrow_columns : table.column_count;
        QList<Value> row;
        for (int c = 0; c < columns; ++c) row.append(readValue(in));
        if (!(present & (1 << t)) || (t == kRoutersTable && ++routers > kMaxOldRouters))
            continue;

        QByteArray sql = QByteArray("INSERT OR IGNORE INTO ") + table.name + " (";
        QByteArray marks;
        for (int c = 0; c < columns; ++c)
        {
            sql += QByteArray(c ? "," : "") + table.columns[c];
            marks += c ? ",?" : "?";
        }
        sql += ") VALUES (" + marks + ")";
        if (columns == 0)
            sql = QByteArray("INSERT INTO ") + table.name + " DEFAULT VALUES";

        SqlQuery query(db, std::string_view(sql.constData(), static_cast<size_t>(sql.size())));
        for (const Value& value : row)
        {
            switch (value.kind)
            {
                case Value::NONE:
                    query.addNull();
                    break;
                case Value::INTEGER:
                    query.addInt64(value.integer);
                    break;
                case Value::TEXT:
                    query.addText(std::string_view(value.bytes.constData(),
                                                   static_cast<size_t>(value.bytes.size())));
                    break;
                case Value::BLOB:
                    query.addBlob(value.bytes);
                    break;
                case Value::SEALED:
                {
                    const QByteArray aad = t == kRouterHostsTable ? oldRouterHostAad(row)
                                                                  : QByteArray(kRouterRecordLabel);
                    query.addBlob(
                        DataCryptor::instance().encrypt(value.bytes, aad).value_or(QByteArray()));
                    break;
                }
            }
        }
        query.exec();
    }
}

// The user data folder that the old file and the migrated folder live in, emptied before each
// input, and the user's settings that the migration writes.
struct Scratch
{
    Scratch()
    {
        qputenv("XDG_DATA_HOME", dir->filePath(QStringLiteral("data")).toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           dir->filePath(QStringLiteral("config")));
        DataCryptor::instance().setKey(SecureByteArray(QByteArray(32, 'k')));
        if (!QDir().mkpath(QFileInfo(DatabaseMigration::oldFilePath()).path()))
            abort();
    }

    // What the last input left.
    void clear()
    {
        QDir(Database::directoryPath()).removeRecursively();
        QFile::remove(DatabaseMigration::oldFilePath());
    }

    std::unique_ptr<QTemporaryDir> dir = memoryScratchDir("old_address_book_fuzzer");
};

Scratch& scratch()
{
    static int argc = 1;
    static char name[] = "old_address_book_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Scratch instance;
    return instance;
}

// Migrates the old file now at its place, then finishes every database built from it.
void migrate()
{
    const QString old_file = DatabaseMigration::oldFilePath();
    const QString new_folder = Database::directoryPath();
    const QByteArray before = readScratchFile(old_file);

    const DatabaseMigration::Result result =
        DatabaseMigration::migrate(old_file, new_folder, std::chrono::milliseconds(0));
    if (readScratchFile(old_file) != before ||
        QFileInfo::exists(new_folder + QStringLiteral(".tmp")) ||
        QFileInfo::exists(new_folder + QStringLiteral(".lock")))
    {
        abort();
    }
    switch (result)
    {
        case DatabaseMigration::Result::NOTHING_TO_MIGRATE:
            abort();
        case DatabaseMigration::Result::FAILED:
            if (QFileInfo::exists(new_folder))
                abort();
            return;
        case DatabaseMigration::Result::MIGRATED:
            break;
    }

    for (const Database::Info& info : Database::list())
    {
        Database::select(info.id);
        Database& database = Database::instance();
        if (!database.isValid())
            continue;
        DatabaseMigration::finish(database, old_file);
        if (readScratchFile(old_file) != before)
            abort();
    }
    Database::select(QString());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Scratch& s = scratch();
    if (size == 0 || size > kMaxFileSize)
        return 0;
    s.clear();
    if (data[0] % 2 == 0)
    {
        Reader in(data + 1, size - 1);
        writeOldBook(DatabaseMigration::oldFilePath(), &in);
    }
    else
    {
        writeScratchFile(DatabaseMigration::oldFilePath(),
                         QByteArrayView(reinterpret_cast<const char*>(data) + 1,
                                        static_cast<qsizetype>(size - 1)));
    }
    migrate();
    return 0;
}
