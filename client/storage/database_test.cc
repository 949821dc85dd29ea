/*
 * Tests the address book file both from outside and through its stores: schema and migration, the
 * trigger, listing, removal, restore, damaged files and use by several threads at once. The usual
 * path is that Database::select() names a book, db() or Database::instance() gives the calling
 * thread a connection to it, and raw SQL through exec(), queryInt() and queryText() sets up or
 * inspects rows. The selection is shared by the threads while a connection belongs to one thread,
 * so work on another thread opens the book again.
 */
#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "client/config/credential_config.h"
#include "client/config/local_group_config.h"
#include "client/config/local_host_config.h"
#include "client/config/record_limits.h"
#include "client/config/router_host_config.h"
#include "client/storage/address_book_busy.h"
#include "client/storage/local_host_store.h"
#include "client/storage/profile_store.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "tests/support/captured_log.h"
#include "tests/support/trash_sandbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// The objects a new address book must hold, as sqlite_master keeps them.
const char* const kGoldenSchema[] =
    {
        R"(index|local_groups_parent_id|CREATE INDEX "local_groups_parent_id" ON "local_groups"("parent_id"))",
        R"(index|local_hosts_group_id|CREATE INDEX "local_hosts_group_id" ON "local_hosts"("group_id"))",
        R"(table|credentials|CREATE TABLE "credentials" ("id" INTEGER UNIQUE,"type" INTEGER NOT NULL DEFAULT 0,"name" TEXT NOT NULL DEFAULT '',"data" BLOB DEFAULT X'',"guid" TEXT NOT NULL UNIQUE,"modify_time" INTEGER NOT NULL DEFAULT 0,"sync_revision" INTEGER NOT NULL DEFAULT 0,"sync_dirty" INTEGER NOT NULL DEFAULT 0,"sync_state" INTEGER NOT NULL DEFAULT 0,PRIMARY KEY("id" AUTOINCREMENT)))",
        R"(table|local_groups|CREATE TABLE "local_groups" ("id" INTEGER UNIQUE,"parent_id" INTEGER REFERENCES "local_groups"("id") ON DELETE CASCADE,"name" TEXT NOT NULL DEFAULT '',"comment" TEXT NOT NULL DEFAULT '',"guid" TEXT NOT NULL UNIQUE,"modify_time" INTEGER NOT NULL DEFAULT 0,"sync_revision" INTEGER NOT NULL DEFAULT 0,"sync_dirty" INTEGER NOT NULL DEFAULT 0,"data" BLOB DEFAULT X'',"sync_state" INTEGER NOT NULL DEFAULT 0,PRIMARY KEY("id" AUTOINCREMENT)))",
        R"(table|local_hosts|CREATE TABLE "local_hosts" ("id" INTEGER UNIQUE,"group_id" INTEGER REFERENCES "local_groups"("id") ON DELETE SET NULL,"name" TEXT NOT NULL DEFAULT '',"comment" TEXT NOT NULL DEFAULT '',"data" BLOB DEFAULT X'',"create_time" INTEGER NOT NULL DEFAULT 0,"modify_time" INTEGER NOT NULL DEFAULT 0,"connect_time" INTEGER NOT NULL DEFAULT 0,"guid" TEXT NOT NULL UNIQUE,"credential_id" INTEGER REFERENCES "credentials"("id") ON DELETE SET NULL,"os_credential_id" INTEGER REFERENCES "credentials"("id") ON DELETE SET NULL,"profile_id" INTEGER REFERENCES "profiles"("id") ON DELETE SET NULL,"sync_revision" INTEGER NOT NULL DEFAULT 0,"sync_dirty" INTEGER NOT NULL DEFAULT 0,"sync_state" INTEGER NOT NULL DEFAULT 0,PRIMARY KEY("id" AUTOINCREMENT)))",
        R"(table|profiles|CREATE TABLE "profiles" ("id" INTEGER UNIQUE,"name" TEXT NOT NULL DEFAULT '',"data" BLOB DEFAULT X'',"guid" TEXT NOT NULL UNIQUE,"modify_time" INTEGER NOT NULL DEFAULT 0,"sync_revision" INTEGER NOT NULL DEFAULT 0,"sync_dirty" INTEGER NOT NULL DEFAULT 0,"sync_state" INTEGER NOT NULL DEFAULT 0,PRIMARY KEY("id" AUTOINCREMENT)))",
        R"(table|router_hosts|CREATE TABLE "router_hosts" ("host_id" INTEGER PRIMARY KEY,"check_time" INTEGER NOT NULL DEFAULT 0,"data" BLOB DEFAULT X'',"credential_id" INTEGER REFERENCES "credentials"("id") ON DELETE SET NULL,"os_credential_id" INTEGER REFERENCES "credentials"("id") ON DELETE SET NULL,"profile_id" INTEGER REFERENCES "profiles"("id") ON DELETE SET NULL,"modify_time" INTEGER NOT NULL DEFAULT 0,"sync_revision" INTEGER NOT NULL DEFAULT 0,"sync_dirty" INTEGER NOT NULL DEFAULT 0,"sync_state" INTEGER NOT NULL DEFAULT 0))",
        R"(table|settings|CREATE TABLE "settings" ("name" TEXT PRIMARY KEY NOT NULL,"value" TEXT NOT NULL))",
        R"(table|sqlite_sequence|CREATE TABLE sqlite_sequence(name,seq))",
        R"(table|sync_sent_records|CREATE TABLE "sync_sent_records" ("type" INTEGER NOT NULL,"id" TEXT NOT NULL,"data_hash" BLOB NOT NULL,"sync_dirty" INTEGER NOT NULL,PRIMARY KEY("type", "id", "data_hash")))",
        R"(trigger|router_hosts_drop_empty|CREATE TRIGGER "router_hosts_drop_empty" AFTER UPDATE ON "router_hosts" WHEN NEW."sync_state" = 0 AND NEW."data" = X'' AND NEW."credential_id" IS NULL AND NEW."os_credential_id" IS NULL AND NEW."profile_id" IS NULL BEGIN DELETE FROM "router_hosts" WHERE "host_id" = NEW."host_id" AND "sync_revision" = 0; UPDATE "router_hosts" SET "sync_state" = 1, "sync_dirty" = "sync_dirty" + 1, "modify_time" = CAST(strftime('%s', 'now') AS INTEGER) WHERE "host_id" = NEW."host_id"; END)",
};

// The schema of the older version: no sync_state anywhere, no data in local_groups, and an older
// trigger under the same name.
const char* const kVersion0Schema[] = {
    R"(CREATE TABLE "local_groups" ("id" INTEGER UNIQUE,"parent_id" INTEGER REFERENCES "local_groups"("id") ON DELETE CASCADE,"name" TEXT NOT NULL DEFAULT '',"comment" TEXT NOT NULL DEFAULT '',"guid" TEXT NOT NULL UNIQUE,"modify_time" INTEGER NOT NULL DEFAULT 0,"sync_revision" INTEGER NOT NULL DEFAULT 0,"sync_dirty" INTEGER NOT NULL DEFAULT 0,PRIMARY KEY("id" AUTOINCREMENT)))",
    R"(CREATE TABLE "local_hosts" ("id" INTEGER UNIQUE,"group_id" INTEGER REFERENCES "local_groups"("id") ON DELETE SET NULL,"name" TEXT NOT NULL DEFAULT '',"comment" TEXT NOT NULL DEFAULT '',"data" BLOB DEFAULT X'',"create_time" INTEGER NOT NULL DEFAULT 0,"modify_time" INTEGER NOT NULL DEFAULT 0,"connect_time" INTEGER NOT NULL DEFAULT 0,"guid" TEXT NOT NULL UNIQUE,"credential_id" INTEGER REFERENCES "credentials"("id") ON DELETE SET NULL,"os_credential_id" INTEGER REFERENCES "credentials"("id") ON DELETE SET NULL,"profile_id" INTEGER REFERENCES "profiles"("id") ON DELETE SET NULL,"sync_revision" INTEGER NOT NULL DEFAULT 0,"sync_dirty" INTEGER NOT NULL DEFAULT 0,PRIMARY KEY("id" AUTOINCREMENT)))",
    R"(CREATE TABLE "router_hosts" ("host_id" INTEGER PRIMARY KEY,"check_time" INTEGER NOT NULL DEFAULT 0,"data" BLOB DEFAULT X'',"credential_id" INTEGER REFERENCES "credentials"("id") ON DELETE SET NULL,"os_credential_id" INTEGER REFERENCES "credentials"("id") ON DELETE SET NULL,"profile_id" INTEGER REFERENCES "profiles"("id") ON DELETE SET NULL,"modify_time" INTEGER NOT NULL DEFAULT 0,"sync_revision" INTEGER NOT NULL DEFAULT 0,"sync_dirty" INTEGER NOT NULL DEFAULT 0))",
    R"(CREATE TABLE "credentials" ("id" INTEGER UNIQUE,"type" INTEGER NOT NULL DEFAULT 0,"name" TEXT NOT NULL DEFAULT '',"data" BLOB DEFAULT X'',"guid" TEXT NOT NULL UNIQUE,"modify_time" INTEGER NOT NULL DEFAULT 0,"sync_revision" INTEGER NOT NULL DEFAULT 0,"sync_dirty" INTEGER NOT NULL DEFAULT 0,PRIMARY KEY("id" AUTOINCREMENT)))",
    R"(CREATE TABLE "profiles" ("id" INTEGER UNIQUE,"name" TEXT NOT NULL DEFAULT '',"data" BLOB DEFAULT X'',"guid" TEXT NOT NULL UNIQUE,"modify_time" INTEGER NOT NULL DEFAULT 0,"sync_revision" INTEGER NOT NULL DEFAULT 0,"sync_dirty" INTEGER NOT NULL DEFAULT 0,PRIMARY KEY("id" AUTOINCREMENT)))",
    R"(CREATE TRIGGER "router_hosts_drop_empty" AFTER UPDATE ON "router_hosts" WHEN NEW."data" = X'' AND NEW."credential_id" IS NULL BEGIN DELETE FROM "router_hosts" WHERE "host_id" = NEW."host_id"; END)",
    R"(CREATE TABLE "sync_sent_records" ("type" INTEGER NOT NULL,"id" TEXT NOT NULL,"data_hash" BLOB NOT NULL,"sync_dirty" INTEGER NOT NULL,PRIMARY KEY("type", "id", "data_hash")))",
    R"(CREATE TABLE "settings" ("name" TEXT PRIMARY KEY NOT NULL,"value" TEXT NOT NULL))",
    "INSERT INTO credentials (id, name, guid, sync_dirty) VALUES (1, 'c', "
    "'a0000000-0000-0000-0000-000000000001', 0)",
    "INSERT INTO local_groups (id, name, guid) VALUES (1, 'g', "
    "'a0000000-0000-0000-0000-000000000002')",
    "INSERT INTO local_hosts (id, group_id, name, guid, credential_id) VALUES (1, 1, 'h', "
    "'a0000000-0000-0000-0000-000000000003', 1)",
    "INSERT INTO profiles (id, name, guid, sync_dirty) VALUES (1, 'p', "
    "'a0000000-0000-0000-0000-000000000004', 0)",
    "INSERT INTO router_hosts (host_id, data, sync_dirty) VALUES (5, X'01', 0)",
};

// Gives one "type|name|sql" line per object, in the format and order of kGoldenSchema. The indexes
// that SQLite makes by itself for UNIQUE and PRIMARY KEY have a null sql and are filtered out, so
// the golden list need not name them.
QStringList schemaOf(SqlDatabase& db)
{
    QStringList objects;
    SqlQuery query(db,
                   "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                   "ORDER BY type, name");
    while (query.next() == SqlQuery::ROW)
        objects << query.columnText(0) + u"|"_s + query.columnText(1) + u"|"_s +
                       query.columnText(2);
    return objects;
}

// Columns of every table as (table, name, type, not null, default, key) lines: the shape that a
// migrated file must share with a new one, whatever the text of its CREATE statements.
QStringList columnsOf(SqlDatabase& db)
{
    // The lists are compared in order, so a migrated table must also have its columns in the same
    // places as a new one. This is why data and sync_state stand last in local_groups: ALTER TABLE
    // can only append a column.
    QStringList columns;
    // The tables are named by hand, so a table added to the schema is compared after a migration
    // only once it is listed here.
    for (const char* table : {"local_groups", "local_hosts", "router_hosts", "credentials",
                              "profiles", "sync_sent_records", "settings"})
    {
        SqlQuery query(db,
                       "SELECT name, type, \"notnull\", IFNULL(dflt_value, ''), pk "
                       "FROM pragma_table_info(?)");
        query.addText(QString::fromLatin1(table));
        while (query.next() == SqlQuery::ROW)
        {
            // For example, the sync_dirty column of local_groups gives "local_groups.sync_dirty
            // INTEGER 1 0 0": not null, default 0, not part of the key.
            columns << u"%1.%2 %3 %4 %5 %6"_s
                           .arg(QLatin1String(table), query.columnText(0), query.columnText(1))
                           .arg(query.columnInt64(2))
                           .arg(query.columnText(3))
                           .arg(query.columnInt64(4));
        }
    }
    return columns;
}

// Unlike the tables, the trigger is compared by its full text, since its behaviour lies in its
// statement. Without a trigger the result is an empty string; with several it would be whichever
// row comes first, so it relies on the schema having one.
QString triggerOf(SqlDatabase& db)
{
    SqlQuery query(db, "SELECT sql FROM sqlite_master WHERE type='trigger'");
    return query.next() == SqlQuery::ROW ? query.columnText(0) : QString();
}

class DatabaseTest : public AddressBookTest
{
protected:
    QString directory() const { return Database::directoryPath(); }

    // Writes past the Database class, so a test can plant names and contents that no address book
    // would have. The ASSERT leaves only this helper: the failure is recorded, but the calling
    // test goes on.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(directory() + u"/"_s + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

// Pins the schema to the letter. A deliberate change to a CREATE statement has to be made in
// kGoldenSchema as well, with its lines kept sorted by type and then name, because schemaOf()
// sorts that way.
TEST_F(DatabaseTest, NewFileHoldsExactlyTheSchemaAndTheDefaultProfile)
{
    QStringList golden;
    for (const char* line : kGoldenSchema) golden << QString::fromUtf8(line);
    EXPECT_EQ(schemaOf(db().db()), golden);
    EXPECT_EQ(queryInt(u"PRAGMA user_version"_s), 1);
    // SQLite keeps this setting per connection and not in the file, so it has to be turned on at
    // each opening. The ON DELETE clauses of the schema do nothing without it.
    EXPECT_EQ(queryInt(u"PRAGMA foreign_keys"_s), 1);

    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM profiles"_s), 1);
    EXPECT_EQ(queryText(u"SELECT guid FROM profiles"_s),
              QLatin1String(ProfileConfig::kDefaultGuid));
    EXPECT_EQ(queryText(u"SELECT name FROM profiles"_s), u""_s);
    // One sum stands for four checks: as none of these columns is expected to be negative, zero
    // means that all of them are zero. The default profile thus starts with nothing marked for
    // sending.
    EXPECT_EQ(
        queryInt(u"SELECT modify_time + sync_dirty + sync_revision + sync_state FROM profiles"_s),
        0);

    ProfileStore store(db());
    const ProfileConfig profile = store.defaultProfile();
    EXPECT_EQ(profile.udp_methods, ProfileConfig::kUdpAll);
    EXPECT_TRUE(profile.desktop.audio());
    EXPECT_TRUE(profile.desktop.clipboard());

    // Private to the user.
    EXPECT_EQ(QFileInfo(directory()).permissions() & 0x0077, 0);
    // Qt's flags above give one hex digit to each class of user, with group and other in the
    // lowest two. stat() then pins the whole mode, the owner's own bits included.
    struct stat dir_stat;
    ASSERT_EQ(::stat(QFile::encodeName(directory()).constData(), &dir_stat), 0);
    EXPECT_EQ(dir_stat.st_mode & 0777, 0700u);
    struct stat file_stat;
    ASSERT_EQ(::stat(QFile::encodeName(Database::filePath()).constData(), &file_stat), 0);
    EXPECT_EQ(file_stat.st_mode & 0777, 0600u);

    // Opening again changes nothing.
    Database::select(database_id_);
    // db() after a new select() opens the existing file through a new connection, so a second
    // creation or a second default profile would show in the checks below.
    ASSERT_TRUE(db().isValid());
    EXPECT_EQ(schemaOf(db().db()), golden);
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM profiles"_s), 1);
    EXPECT_EQ(db().guid(), database_id_);
}

TEST_F(DatabaseTest, Version0FileMigratesToTheCurrentSchema)
{
    // The expected shape comes from the new book that the fixture has opened. It must be read
    // before the other book is selected, because db() follows the selection.
    const QStringList current_columns = columnsOf(db().db());
    const QString current_trigger = triggerOf(db().db());

    const QString old_id = makeGuid();
    {
        // Builds the file by hand and leaves user_version at 0, the value SQLite gives a new file.
        // The block closes this connection before the book is selected, so the migration does not
        // meet another user of the file.
        SqlDatabase old;
        ASSERT_TRUE(old.open(Database::filePathOf(old_id), SqlDatabase::READ_WRITE,
                             std::chrono::milliseconds(1000)));
        for (const char* statement : kVersion0Schema) ASSERT_TRUE(old.exec(statement)) << statement;
    }

    Database::select(old_id);
    ASSERT_TRUE(db().isValid());
    EXPECT_EQ(queryInt(u"PRAGMA user_version"_s), 1);
    // The columns are compared and not the CREATE texts, because SQLite edits the stored text of a
    // table when a column is added to it.
    EXPECT_EQ(columnsOf(db().db()), current_columns);
    EXPECT_EQ(triggerOf(db().db()), current_trigger);

    // Records to send: credentials, hosts and groups; profiles and router hosts keep theirs.
    EXPECT_EQ(queryInt(u"SELECT sync_dirty FROM credentials"_s), 1);
    // Both this row and the group were inserted without sync_dirty, so they started from the
    // column default 0, and the credential from an explicit 0. A value of 1 therefore comes from
    // the migration alone.
    EXPECT_EQ(queryInt(u"SELECT sync_dirty FROM local_hosts"_s), 1);
    EXPECT_EQ(queryInt(u"SELECT sync_dirty FROM local_groups"_s), 1);
    // The id is needed here: the migrated book has two profiles, the old 'p' with id 1 and the
    // default profile that was added to it, as the count below confirms.
    EXPECT_EQ(queryInt(u"SELECT sync_dirty FROM profiles WHERE id=1"_s), 0);
    EXPECT_EQ(queryInt(u"SELECT sync_dirty FROM router_hosts"_s), 0);
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM profiles"_s), 2);
    // The group row was written before these two columns existed, so the values show that the
    // added columns fill old rows with their defaults and do not leave them NULL.
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM local_groups WHERE data=X'' AND sync_state=0"_s), 1);

    // The new trigger works on migrated rows: emptying a never-synced row deletes it.
    EXPECT_TRUE(exec(u"UPDATE router_hosts SET data=X'' WHERE host_id=5"_s));
    // Row 5 has no credentials or profile, and its sync_revision is the default 0. Emptying its
    // data meets the trigger's WHEN clause, and its DELETE takes the row away.
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM router_hosts"_s), 0);
}

// Opening must migrate upwards only. The version 7 is above the current 1, so the book has to open
// with its number untouched; writing 1 back would make a later opening migrate or misread it.
TEST_F(DatabaseTest, HigherVersionIsLeftAlone)
{
    EXPECT_TRUE(exec(u"PRAGMA user_version = 7"_s));
    Database::select(database_id_);
    ASSERT_TRUE(db().isValid());
    EXPECT_EQ(queryInt(u"PRAGMA user_version"_s), 7);
}

// Covers what the schema does by itself, with no store involved: the trigger on router_hosts
// first, then the ON DELETE rules of groups and hosts.
TEST_F(DatabaseTest, TriggerRemovesEmptiedRouterHosts)
{
    // Host 1 has never been synced (revision 0), while hosts 2 and 3 have revision 4. The trigger
    // deletes the first kind outright and keeps the second kind as a marked row.
    ASSERT_TRUE(
        exec(u"INSERT INTO router_hosts (host_id, data, sync_revision) VALUES "_s
             u"(1, X'01', 0), (2, X'01', 4), (3, X'01', 4)"_s));
    // Foreign keys are enforced, so the credential must exist before a router host can refer to
    // it.
    ASSERT_TRUE(exec(u"INSERT INTO credentials (id, name, guid) VALUES (1, 'c', 'g1')"_s));
    // For host 1 the trigger's DELETE matches and its UPDATE then finds no row. For host 2 the
    // DELETE is held back by the revision 4, and the UPDATE sets sync_state to 1, raises
    // sync_dirty from 0 to 1 and stamps modify_time with the current time.
    ASSERT_TRUE(exec(u"UPDATE router_hosts SET data=X''"_s));
    // Host 3 already has sync_state 1 from the statement before, so the WHEN clause, which asks
    // for 0, does not let the trigger run again for this update.
    ASSERT_TRUE(exec(u"UPDATE router_hosts SET credential_id=1 WHERE host_id=3"_s));
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM router_hosts WHERE host_id=1"_s), 0);
    EXPECT_EQ(queryInt(u"SELECT sync_state FROM router_hosts WHERE host_id=2"_s), 1);
    EXPECT_EQ(queryInt(u"SELECT sync_dirty FROM router_hosts WHERE host_id=2"_s), 1);
    EXPECT_GT(queryInt(u"SELECT modify_time FROM router_hosts WHERE host_id=2"_s), 0);

    // Deleting a group deletes its subtree and leaves its hosts at the top level.
    ASSERT_TRUE(exec(
        u"INSERT INTO local_groups (id, parent_id, guid) VALUES (1, NULL, 'a'), (2, 1, 'b')"_s));
    // The host is put into the inner group 2, not into group 1, so deleting group 1 has to work
    // through two rules: CASCADE removes group 2, and removing group 2 sets the host's group_id to
    // NULL.
    ASSERT_TRUE(exec(u"INSERT INTO local_hosts (id, group_id, guid) VALUES (1, 2, 'h')"_s));
    ASSERT_TRUE(exec(u"DELETE FROM local_groups WHERE id=1"_s));
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM local_groups"_s), 0);
    // IFNULL turns the NULL of a host without a group into 0, which is no group's id in this test.
    EXPECT_EQ(queryInt(u"SELECT IFNULL(group_id, 0) FROM local_hosts"_s), 0);
}

// Listing goes by the file name alone: a lower-case GUID without braces and the .db3 suffix. The
// contents only decide what is reported about a book, not whether it appears.
TEST_F(DatabaseTest, ListKeepsOnlyCanonicalNames)
{
    const QString other = makeGuid();
    const QString nil = u"00000000-0000-0000-0000-000000000000"_s;
    {
        // An address book with a name and a master password, one without, and files that are not
        // listed or cannot be read.
        Database::select(other);
        ASSERT_TRUE(db().isValid());
        // Both settings are present but empty, and the list must report them as not set. A check
        // for the mere existence of the rows would give true for both.
        ASSERT_TRUE(
            exec(u"INSERT INTO settings VALUES ('database_name', 'Work'), "_s
                 "('master_password_verifier', ''), ('auto_unlock', '')"));
        Database::select(database_id_);
        ASSERT_TRUE(
            exec(u"INSERT INTO settings VALUES ('database_name', 'Home'), "_s
                 u"('master_password_verifier', 'abc'), ('auto_unlock', 'key')"_s));
    }
    // Of the five files written here, four break the naming rule: upper case, braces, no GUID at
    // all, and a wrong suffix. The nil GUID is a well-formed name, so that file is listed although
    // it cannot be read as a database.
    writeFile(makeGuid().toUpper() + u".db3"_s, "x");
    writeFile(u"{"_s + makeGuid() + u"}.db3"_s, "x");
    writeFile(u"notes.db3"_s, "x");
    writeFile(nil + u".db3"_s, "this is not a database");
    writeFile(makeGuid() + u".txt"_s, "x");

    const QList<Database::Info> infos = Database::list();
    QStringList expected_ids = {database_id_, other, nil};
    // Sorting the expected ids makes the comparison one of order too: list() has to give the books
    // sorted by id, not in the order of their creation or of the folder.
    expected_ids.sort();
    QStringList ids;
    for (const Database::Info& info : infos) ids << info.id;
    EXPECT_EQ(ids, expected_ids);

    for (const Database::Info& info : infos)
    {
        if (info.id == database_id_)
        {
            EXPECT_EQ(info.name, u"Home"_s);
            EXPECT_TRUE(info.autoUnlock);
            EXPECT_TRUE(info.hasMasterPassword);
        }
        else if (info.id == other)
        {
            EXPECT_EQ(info.name, u"Work"_s);
            EXPECT_FALSE(info.autoUnlock);
            EXPECT_FALSE(info.hasMasterPassword);
        }
        else
        {
            // The nil book. Its settings cannot be read, so it has no name and no automatic
            // unlock, yet it is reported as having a master password: the unknown case counts as
            // locked, not as open.
            EXPECT_TRUE(info.name.isEmpty());
            EXPECT_FALSE(info.autoUnlock);
            EXPECT_TRUE(info.hasMasterPassword);
        }
    }
}

TEST_F(DatabaseTest, ListOfMissingFolderIsEmpty)
{
    // Drops the selection first, which closes this thread's connection, so the folder goes while
    // the test holds no book open in it.
    Database::select(QString());
    ASSERT_TRUE(QDir(directory()).removeRecursively());
    EXPECT_TRUE(Database::list().isEmpty());
}

// Without a selection there is still an instance to call. It is invalid, and a store built on it
// answers FAILED, which callers can tell from an empty list read with OK.
TEST_F(DatabaseTest, NoSelectionStaysClosed)
{
    Database::select(QString());
    EXPECT_FALSE(Database::instance().isValid());
    EXPECT_TRUE(Database::instance().guid().isEmpty());
    ProfileStore store(Database::instance());
    QList<ProfileConfig> profiles;
    EXPECT_EQ(store.list(&profiles), Database::ReadResult::FAILED);
}

// Removing the selected book must clear the selection together with the file. If the id stayed
// selected, the next use of the instance would open that path again and could create a new, empty
// book there.
TEST_F(DatabaseTest, RemoveOfSelectedLeavesNoSelection)
{
    EXPECT_TRUE(Database::remove(database_id_));
    EXPECT_TRUE(Database::selectedId().isEmpty());
    EXPECT_FALSE(Database::instance().isValid());
    EXPECT_FALSE(QFile::exists(Database::filePathOf(database_id_)));
}

// With no trash to be had (a file stands where its folder belongs) the move fails and the file
// stays where it was: nothing lands in the working directory instead.
TEST_F(DatabaseTest, MoveToTrashWithoutATrashKeepsTheFile)
{
    {
        // The block closes the file before the sandbox is set up. An ordinary file under this name
        // cannot serve as a folder, so the trash cannot be created.
        QFile trash(data_dir_->filePath(QStringLiteral("Trash")));
        ASSERT_TRUE(trash.open(QIODevice::WriteOnly));
    }
    const test::TrashSandbox sandbox;
    // Asserted before the move: if the sandbox does not cover this path, the test ends here and
    // nothing has been moved.
    ASSERT_TRUE(sandbox.covers(Database::filePathOf(database_id_)));

    EXPECT_FALSE(Database::moveToTrash(database_id_));
    EXPECT_TRUE(QFile::exists(Database::filePathOf(database_id_)));
    EXPECT_TRUE(QDir(sandbox.workingDir()).isEmpty())
        << QDir(sandbox.workingDir()).entryList().join(u' ').toStdString();
}

// Restoring a backup replaces the router record. Synchronisation stays on only when it was on and
// the restored content has a router, and then begins with a reset of the router's storage from
// the restored content; no storage stays attached, and the account's user guid survives only for
// the same account.
TEST_F(DatabaseTest, ImportKeepsSynchronisationOnlyWithARouterAndRestartsIt)
{
    // The start of the line that import() logs. It must match that message to the letter, so a
    // change to the message has to be made here too.
    const QString kept_line =
        u"Import into a database with the synchronization turned on, synchronization kept: "_s;
    // Plays the router record inside the backup. It arrives with synchronisation on and with a
    // storage id and key of its own, so the checks below can tell whether any of these were taken
    // over when they should not be.
    auto router = [](const QString& user, const QString& address, const QString& guid)
    {
        RouterConfig config;
        config.address = address;
        config.username = user;
        config.password = SecureString(u"secret"_s);
        config.user_guid = guid;
        config.sync_enabled = true;
        config.sync_reset_pending = false;
        config.sync_storage_id = "storage-of-the-backup";
        config.sync_storage_key = SecureByteArray(QByteArray(32, 'b'));
        return config;
    };
    // The first case differs from the stored router in the letter case of the user and in the port
    // written out, and still counts as the same account, so the stored guid is kept. In the last
    // case the input has synchronisation on but the current record does not, and the current one
    // decides.
    const struct
    {
        const char* what;
        bool current_sync;
        std::optional<RouterConfig> input;
        QString log;  // Empty: no line at all.
        bool synced;
        QString user_guid;
    } cases[] = {
        {"sync on, same account", true, router(u"OPERATOR"_s, u"router.local:8062"_s, QString()),
         kept_line + u"true"_s, true, u"current-guid"_s},
        {"sync on, other account", true, router(u"other"_s, u"router.local"_s, u"backup-guid"_s),
         kept_line + u"true"_s, true, u"backup-guid"_s},
        {"sync on, no router", true, std::nullopt, kept_line + u"false"_s, false, QString()},
        {"sync off, same account", false, router(u"operator"_s, u"router.local"_s, QString()),
         QString(), false, u"current-guid"_s},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each round writes its own current router first, so it does not depend on what the import
        // of the round before has left, such as no router at all after the third case.
        RouterConfig current = router(u"operator"_s, u"router.local"_s, u"current-guid"_s);
        current.sync_enabled = c.current_sync;
        current.sync_storage_id = "storage-now";
        current.sync_storage_key = SecureByteArray(QByteArray(32, 'n'));
        ASSERT_TRUE(RouterStore(db()).writeConfig(current));

        bool imported = false;
        // The log is caught only while import() runs, and its result comes out through the
        // captured variable, because the return value of capturedLog() is the text.
        const QString log =
            test::capturedLog([&] { imported = db().import(c.input, {}, {}, {}, {}, {}); });
        ASSERT_TRUE(imported);
        const qsizetype at = log.indexOf(kept_line);
        if (c.log.isEmpty())
        {
            EXPECT_EQ(at, -1) << log.toStdString();
        }
        else
        {
            ASSERT_NE(at, -1) << log.toStdString();
            // The captured text may hold other lines, so only the part from the known start up to
            // the end of that line is compared. It ends in "true" or "false", which is the answer
            // under test.
            EXPECT_EQ(log.mid(at, log.indexOf(u'\n', at) - at).trimmed().toStdString(),
                      c.log.toStdString());
        }

        RouterConfig stored;
        const Database::FindResult found = RouterStore(db()).find(&stored);
        if (!c.input)
        {
            // An input without a router does not keep the old record: the restore removes it, and
            // nothing is left to compare for this case.
            EXPECT_EQ(found, Database::FindResult::NOT_FOUND);
            continue;
        }
        ASSERT_EQ(found, Database::FindResult::FOUND);
        EXPECT_EQ(stored.username, c.input->username);
        EXPECT_EQ(stored.sync_enabled, c.synced);
        // The pending reset goes hand in hand with synchronisation: set to true where it stays on,
        // although the input had false, and left false where it is off.
        EXPECT_EQ(stored.sync_reset_pending, c.synced);
        // Neither the current "storage-now" nor the "storage-of-the-backup" may survive, in the
        // cases with synchronisation on as well as off.
        EXPECT_TRUE(stored.sync_storage_id.isEmpty());
        EXPECT_TRUE(stored.sync_storage_key.isEmpty());
        EXPECT_EQ(stored.user_guid, c.user_guid);
    }
}

// A plain file takes the place of the address book folder, so the folder cannot be made. Selecting
// a book must then fail quietly, and the last check shows that the file was not replaced to make
// room.
TEST_F(DatabaseTest, FileWhereTheFolderShouldBe)
{
    Database::select(QString());
    ASSERT_TRUE(QDir(directory()).removeRecursively());
    {
        QFile file(directory());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Database::select(makeGuid());
    EXPECT_FALSE(Database::instance().isValid());
    EXPECT_TRUE(QFileInfo(directory()).isFile());
}

// Feeds the opening code with files that are not whole databases. Each must leave an invalid
// instance whose stores answer FAILED.
TEST_F(DatabaseTest, DamagedFilesAreRefusedWithoutACrash)
{
    // The book's pages are in its log until they are written into the file.
    ASSERT_TRUE(db().checkpoint());
    QFile source(Database::filePath());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray good = source.readAll();
    // A book of more than 4096 bytes ensures that the cuts below really lose content: the 100-byte
    // cut and the cut at half its size both end well before the last page.
    ASSERT_GT(good.size(), 4096);

    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    // The third case is the hardest of the three to refuse: the first 100 bytes are SQLite's file
    // header, so the file starts like a real database but has no complete page behind it.
    const Case cases[] = {
        {"garbage", QByteArray(8192, '\xA5')},
        {"text", QByteArray("just some notes\n").repeated(100)},
        {"header only", good.left(100)},
    };

    for (const Case& c : cases)
    {
        const QString id = makeGuid();
        writeFile(id + u".db3"_s, c.bytes);
        Database::select(id);
        EXPECT_FALSE(Database::instance().isValid()) << c.what;

        ProfileStore store(Database::instance());
        QList<ProfileConfig> profiles;
        EXPECT_EQ(store.list(&profiles), Database::ReadResult::FAILED) << c.what;
    }

    // A file cut in the middle of its pages: it may open or not, but reads never crash and
    // whatever a read gives is an answer, not a fault.
    const QString id = makeGuid();
    writeFile(id + u".db3"_s, good.left(good.size() / 2));
    Database::select(id);
    ProfileStore store(Database::instance());
    QList<ProfileConfig> profiles;
    const Database::ReadResult result = store.list(&profiles);
    EXPECT_TRUE(result == Database::ReadResult::FAILED || result == Database::ReadResult::OK ||
                result == Database::ReadResult::INCOMPLETE);
}

// Each thread works through its own connection and its own ProfileStore on one file, so writers
// have to wait for each other's locks. A lock error that reached a caller would show up as a
// counted failure.
TEST_F(DatabaseTest, SixteenThreadsReadAndWriteConcurrently)
{
    constexpr int kThreads = 16;
    constexpr int kRounds = 6;
    std::atomic<int> failures{0};
    std::atomic<int> opened{0};

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        // The counter t is copied, since the loop goes on changing it while the thread runs. The
        // atomics are shared by reference, which is sound because the threads are joined before
        // they go out of scope.
        threads.emplace_back(
            [&, t]()
            {
                Database& database = Database::instance();
                if (!database.isValid())
                {
                    // A thread that could not open the book skips its rounds, so it counts as one
                    // failure and is also missing from opened.
                    ++failures;
                    return;
                }
                ++opened;
                ProfileStore store(database);
                for (int i = 0; i < kRounds; ++i)
                {
                    ProfileConfig profile;
                    // The thread and round numbers make each name distinct, from "p0-0" to
                    // "p15-5".
                    profile.name = u"p%1-%2"_s.arg(t).arg(i);
                    if (!store.add(profile))
                        ++failures;
                    profile.udp_methods = 3;
                    if (!store.modify(profile))
                        ++failures;
                    QList<ProfileConfig> profiles;
                    if (store.list(&profiles) != Database::ReadResult::OK)
                        ++failures;
                }
            });
    }
    for (std::thread& thread : threads) thread.join();

    EXPECT_EQ(opened.load(), kThreads);
    EXPECT_EQ(failures.load(), 0);
    // The default profile and one per round of each thread: 1 + 16 * 6 = 97. modify() must change
    // a row and not add one, or the count would be higher.
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM profiles"_s), 1 + kThreads * kRounds);
}

// Opening a book that is already up to date must not need the write lock. If it wrote anything,
// the other thread would wait for this transaction, which cannot end before the join, and would
// run into the busy timeout.
TEST_F(DatabaseTest, OpeningDoesNotWaitForAnotherThreadsWriteLock)
{
    SqlTransaction transaction(db().db());
    ASSERT_TRUE(transaction.begin(SqlDatabase::IMMEDIATE));
    // Makes the transaction hold a real uncommitted change. It is never committed, so the row goes
    // when the transaction is rolled back at the end of the test.
    ASSERT_TRUE(exec(u"INSERT INTO settings VALUES ('held', '1')"_s));

    bool valid = false;
    std::thread([&valid]() { valid = Database::instance().isValid(); }).join();
    EXPECT_TRUE(valid);
}

TEST_F(DatabaseTest, TwoThreadsCreateOneNewFile)
{
    // This thread has an open connection, so selecting only closes it: the worker threads below
    // find no file and all open it at once.
    const QString id = makeGuid();
    Database::select(id);
    ASSERT_FALSE(QFile::exists(Database::filePathOf(id)));

    std::atomic<int> valid{0};
    std::vector<std::thread> threads;
    // All eight may find no file and start to create it, but one has to win while the others wait
    // and then take the finished book as it is.
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&valid]() { valid += Database::instance().isValid() ? 1 : 0; });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(valid.load(), 8);

    ASSERT_TRUE(db().isValid());
    // Two creators would leave two default profiles, or a file with a schema and no version. One
    // profile and version 1 show that creation happened once and as a whole.
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM profiles"_s), 1);
    EXPECT_EQ(queryInt(u"PRAGMA user_version"_s), 1);
}

// A restore writes on a thread of its own for as long as a large book takes. Meanwhile every
// other connection reads the book as it was, whether it was open before or opens now, and only
// the writers of other threads are told that the book is busy.
TEST_F(DatabaseTest, ReadersGoOnWhileAReplacementWrites)
{
    LocalHostConfig before;
    before.name = u"before"_s;
    before.address = u"10.0.0.1"_s;
    ASSERT_TRUE(LocalHostStore(db()).add(before));
    // Reads through Database::instance(), so the connection is that of whichever thread calls it.
    // A failed read comes back as a name of its own, so a comparison fails with a visible reason
    // and not with an empty list.
    auto names = []()
    {
        QStringList result;
        QList<LocalHostConfig> hosts;
        if (LocalHostStore(Database::instance()).all(LocalHostStore::Scope::LIVE, &hosts) !=
            Database::ReadResult::OK)
        {
            return QStringList{u"(failed)"_s};
        }
        for (const LocalHostConfig& host : hosts) result.append(host.name);
        return result;
    };

    HeldImport import(u"after"_s);
    // Nothing is checked before the import has reached its held state; otherwise the reads below
    // could run before it had written anything and prove nothing.
    ASSERT_TRUE(import.waitUntilHeld());
    EXPECT_TRUE(AddressBookBusy::isBusy());
    // The book is busy for other threads only. The importing thread must not see its own mark, or
    // its own writes would be turned away.
    EXPECT_FALSE(import.busyOnItsOwnThread());

    LocalHostConfig read;
    // This connection was open before the import began, while the thread below opens a new one in
    // the middle of it. Both must see the old content.
    EXPECT_EQ(LocalHostStore(db()).find(before.id, &read), Database::FindResult::FOUND);
    EXPECT_EQ(read.address, u"10.0.0.1"_s);
    QStringList other_thread;
    std::thread([&]() { other_thread = names(); }).join();
    EXPECT_EQ(other_thread, QStringList{u"before"_s});

    // Lets the import finish. The book then holds "after" alone, since a restore replaces the
    // hosts and does not add to them.
    ASSERT_TRUE(import.release());
    EXPECT_FALSE(AddressBookBusy::isBusy());
    EXPECT_EQ(names(), QStringList{u"after"_s});
}

// The book keeps a log beside it while connections are open. The log and its index are as private
// as the book, are read by the unlock dialog's list, and go with the book when it is deleted or
// moved to the trash; the trash gets the whole book, the log's part written into it first.
TEST_F(DatabaseTest, LogFilesArePrivateAndGoWithTheBook)
{
    const QString path = Database::filePath();
    // A write, so that the log and its index exist by the time their modes are read.
    ASSERT_TRUE(exec(u"INSERT INTO settings VALUES ('database_name', 'Mine')"_s));
    for (const char* suffix : {"-wal", "-shm"})
    {
        struct stat info;
        ASSERT_EQ(::stat(QFile::encodeName(path + QLatin1String(suffix)).constData(), &info), 0)
            << suffix;
        EXPECT_EQ(info.st_mode & 0777, 0600) << suffix;
    }
    auto listedName = [](const QString& id)
    {
        for (const Database::Info& info : Database::list())
        {
            if (info.id == id)
                return info.name;
        }
        return u"(not listed)"_s;
    };
    // The name was just written and may still be in the log alone, so a listing that looked only
    // at the main file could miss it.
    EXPECT_EQ(listedName(database_id_), u"Mine"_s);

    // The trailing star matches the book itself as well as its "-wal" and "-shm" files, so an
    // empty result means that nothing of the book is left in the folder.
    auto sideFiles = [this](const QString& id)
    {
        return QDir(directory()).entryList({id + u".db3*"_s}, QDir::Files | QDir::Hidden);
    };

    // Another connection keeps the log in use, so only the move itself can write it into the
    // file.
    SqlDatabase keeper;
    // SQLite writes the log into the file when the last connection closes. With this one open,
    // closing the book's own connection is not enough to do that.
    ASSERT_TRUE(keeper.open(path, SqlDatabase::READ_WRITE, Database::kBusyTimeout));
    ASSERT_TRUE(exec(u"INSERT INTO settings VALUES ('kept', 'in the log')"_s));
    {
        const test::TrashSandbox sandbox;
        ASSERT_TRUE(Database::moveToTrash(database_id_));
        EXPECT_TRUE(sideFiles(database_id_).isEmpty())
            << sideFiles(database_id_).join(u' ').toStdString();
    }
    keeper.close();
    QString trashed;
    // Searches the whole data folder, so the test need not know how the trash is laid out. The
    // original is already shown to be gone, so a match is the trashed copy.
    QDirIterator it(data_dir_->path(), {database_id_ + u".db3"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    if (it.hasNext())
        trashed = it.next();
    ASSERT_FALSE(trashed.isEmpty());
    {
        SqlDatabase copy;
        // The copy is read from the trash, under a new path, so the row is found only if it was
        // written into the file before the move.
        ASSERT_TRUE(copy.open(trashed, SqlDatabase::READ_ONLY, Database::kBusyTimeout));
        SqlQuery query(copy, "SELECT value FROM settings WHERE name='kept'");
        ASSERT_EQ(query.next(), SqlQuery::ROW);
        EXPECT_EQ(query.columnText(0), u"in the log"_s);
    }

    const QString other = makeGuid();
    Database::select(other);
    ASSERT_TRUE(db().isValid());
    // The same situation again for remove(): a second connection keeps the side files in use while
    // the book is deleted.
    ASSERT_TRUE(keeper.open(Database::filePath(), SqlDatabase::READ_WRITE, Database::kBusyTimeout));
    ASSERT_TRUE(exec(u"INSERT INTO settings VALUES ('database_name', 'Other')"_s));
    EXPECT_EQ(listedName(other), u"Other"_s);
    // The book, its log and its index. Without this check, the emptiness after the removal could
    // hold because there were no side files to begin with.
    ASSERT_EQ(sideFiles(other).size(), 3) << sideFiles(other).join(u' ').toStdString();
    EXPECT_TRUE(Database::remove(other));
    EXPECT_TRUE(sideFiles(other).isEmpty()) << sideFiles(other).join(u' ').toStdString();
    keeper.close();
    // Checked again because closing the last connection is the moment when SQLite tidies up its
    // log, and this must not bring a file back.
    EXPECT_TRUE(sideFiles(other).isEmpty()) << sideFiles(other).join(u' ').toStdString();
}

// The check reads the whole file, so it runs when the book is opened for use: by the first
// connection after the book was selected, not again by other threads' connections, and again
// after the book is selected anew. A damaged book is still reported at its opening.
TEST_F(DatabaseTest, IntegrityIsCheckedOncePerOpeningOfTheBook)
{
    {
        SqlTransaction transaction(db().db());
        ASSERT_TRUE(transaction.begin(SqlDatabase::IMMEDIATE));
        // 400 comments of 200 characters are 80000 characters, so the hosts fill many pages and
        // the damage below can hit one of them without touching the first page, where the schema
        // is.
        for (int i = 0; i < 400; ++i)
        {
            ASSERT_TRUE(
                exec(u"INSERT INTO local_hosts (name, comment, guid) VALUES "
                     u"('host %1', '%2', '%3')"_s.arg(i)
                         .arg(QString(200, u'c'), makeGuid())));
        }
        ASSERT_TRUE(transaction.commit());
    }
    // Both numbers must be read while the book is still open, as the damage is done to the closed
    // file.
    const qint64 pages = queryInt(u"PRAGMA page_count"_s);
    const qint64 page_size = queryInt(u"PRAGMA page_size"_s);
    Database::select(QString());
    {
        // The last page holds hosts: its header made nonsense.
        QFile file(Database::filePathOf(database_id_));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Pages count from 1, so the last one starts at (pages - 1) * page_size: with 30 pages of
        // 4096 bytes that is offset 118784.
        ASSERT_TRUE(file.seek((pages - 1) * page_size));
        ASSERT_EQ(file.write(QByteArray(16, '\xEE')), 16);
    }

    const QString failed = u"Database integrity check failed:"_s;
    // Expects a valid instance even though the file is damaged: a failed check is logged, but the
    // book still opens.
    auto openOnNewThread = []()
    {
        std::thread([]() { EXPECT_TRUE(Database::instance().isValid()); }).join();
    };
    EXPECT_TRUE(test::capturedLog(
                    [this]()
                    {
                        // Selecting alone does not run the check; the db() call after it opens the
                        // first connection, and that is what logs the failure.
                        Database::select(database_id_);
                        db();
                    })
                    .contains(failed));
    // Asked twice, with a new thread and so a new connection each time. The damage is still there,
    // so a missing message means that the check was not run.
    EXPECT_FALSE(test::capturedLog(openOnNewThread).contains(failed));
    EXPECT_FALSE(test::capturedLog(openOnNewThread).contains(failed));

    // Selected anew (as the unlock dialog does): a thread that opens it first checks it.
    EXPECT_TRUE(test::capturedLog(
                    [&]()
                    {
                        Database::select(database_id_);
                        openOnNewThread();
                    })
                    .contains(failed));
    // This thread now comes second, so its new connection opens without a check. The check belongs
    // to the opening of the book, not to a particular thread.
    EXPECT_FALSE(test::capturedLog([this]() { EXPECT_TRUE(db().isValid()); }).contains(failed));
}

}  // namespace
