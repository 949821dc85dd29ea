#include "base/crypto/data_cryptor.h"
#include "base/sql/sql_query.h"
#include "client/config/record_limits.h"
#include "client/storage/database_migration.h"
#include "client/storage/database_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/router_host_store.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "client/settings/user_settings.h"
#include "messages/storage.pb.h"

#include <QDir>
#include <QLockFile>
#include <QSettings>

#include <thread>

namespace
{

const char* const kOldSchema[] = {
    "CREATE TABLE routers (id INTEGER PRIMARY KEY, guid TEXT, session_type INTEGER, data BLOB)",
    "CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE credentials (id INTEGER PRIMARY KEY, type INTEGER, name TEXT, data BLOB, guid "
    "TEXT)",
    "CREATE TABLE local_groups (id INTEGER PRIMARY KEY, parent_id INTEGER, name TEXT, comment "
    "TEXT, guid TEXT)",
    "CREATE TABLE local_hosts (id INTEGER PRIMARY KEY, group_id INTEGER, name TEXT, comment TEXT, "
    "data BLOB, create_time INTEGER, modify_time INTEGER, connect_time INTEGER, guid TEXT, "
    "credential_id INTEGER, os_credential_id INTEGER, router_id INTEGER)",
    "CREATE TABLE router_hosts (host_id INTEGER, data BLOB, credential_id INTEGER, "
    "os_credential_id INTEGER, router_id INTEGER)",
};

class DatabaseMigrationTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        AddressBookTest::SetUp();
        Database::select(QString());
        ASSERT_TRUE(QDir(Database::directoryPath()).removeRecursively());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           data_dir_->filePath("config"));
        UserSettings::resetVersionCheckForTesting();
        old_path_ = DatabaseMigration::oldFilePath();
        lower_guid_ = makeGuid();
    }

    void createOldFile(bool with_routers = true)
    {
        SqlDatabase old;
        ASSERT_TRUE(old.open(old_path_, SqlDatabase::READ_WRITE, std::chrono::milliseconds(1000)));
        for (const char* statement : kOldSchema)
        {
            if (!with_routers && QByteArray(statement).contains("routers"))
                continue;
            ASSERT_TRUE(old.exec(statement));
        }

        auto router = [&](qint64 id, const QString& guid, const QString& user)
        {
            RouterConfig config;
            config.address = "router.local";
            config.username = user;
            config.password = SecureString(QString("secret"));
            SqlQuery query(old, "INSERT INTO routers VALUES (?, ?, 16, ?)");
            query.addInt64(id).addText(guid).addBlob(*config.encryptedData());
            ASSERT_TRUE(query.exec());
        };
        if (with_routers)
        {
            router(5, makeGuid().toUpper(), "five");
            router(2, lower_guid_, "two");
            router(9, "{" + makeGuid() + "}", "nine");
        }

        ASSERT_TRUE(
            old.exec("INSERT INTO settings VALUES ('database_name', 'Old'), ('router', 'junk'), "
                     "('confirm_close', '1'), ('check_updates', ''), ('mcp_sign_in', 'x'), "
                     "('mcp_session_types', 'many'), ('display_name', 'Operator')"));
        ASSERT_TRUE(old.exec("INSERT INTO credentials VALUES (3, 0, 'vault', X'01', 'c-guid')"));
        ASSERT_TRUE(old.exec("INSERT INTO local_groups VALUES (4, NULL, 'group', '', 'g-guid')"));
        ASSERT_TRUE(
            old.exec("INSERT INTO local_hosts VALUES "
                     "(10, 4, 'shared', '', X'02', 1, 2, 3, 'h0', 3, NULL, 0), "
                     "(11, NULL, 'of two', '', X'03', 1, 2, 3, 'h2', NULL, NULL, 2), "
                     "(12, NULL, 'of five', '', X'04', 1, 2, 3, 'h5', NULL, NULL, 5)"));

        // Router hosts of router 2: one with credentials sealed under the old label, one empty,
        // one that does not open.
        proto::storage::HostBlob blob;
        blob.set_username("host-user");
        blob.set_password("host-pass");
        const QByteArray plain = QByteArray::fromStdString(blob.SerializeAsString());
        const QByteArray sealed =
            *DataCryptor::instance().encrypt(plain, QByteArray("router-hosts/2/777"));
        SqlQuery insert(old, "INSERT INTO router_hosts VALUES (?, ?, ?, NULL, ?)");
        insert.addInt64(777).addBlob(sealed).addInt64(3).addInt64(2);
        ASSERT_TRUE(insert.exec());
        ASSERT_TRUE(old.exec("INSERT INTO router_hosts VALUES (778, X'', 3, NULL, 2)"));
        insert.reset();
        insert.addInt64(779).addBlob(sealed).addInt64(3).addInt64(2);  // sealed for host 777
        ASSERT_TRUE(insert.exec());
    }

    QString idOfName(const QString& name)
    {
        for (const QString& file : QDir(Database::directoryPath()).entryList({"*.db3"}))
        {
            SqlDatabase db;
            db.open(Database::directoryPath() + "/" + file, SqlDatabase::READ_ONLY,
                    std::chrono::milliseconds(1000));
            SqlQuery query(db, "SELECT value FROM settings WHERE name='database_name'");
            if (query.next() == SqlQuery::ROW && query.columnText(0) == name)
                return QFileInfo(file).completeBaseName();
        }
        return QString();
    }

    QString old_path_;
    QString lower_guid_;
};

TEST_F(DatabaseMigrationTest, OneDatabasePerRouterThenFinish)
{
    createOldFile();
    const QString dir = Database::directoryPath();
    ASSERT_EQ(DatabaseMigration::migrate(old_path_, dir), DatabaseMigration::Result::MIGRATED);
    EXPECT_FALSE(QFileInfo::exists(dir + ".tmp"));
    EXPECT_FALSE(QFileInfo::exists(dir + ".lock"));
    EXPECT_EQ(QDir(dir).entryList({"*.db3"}).size(), 3);

    // Routers 5, 2 and 9 in id order: 2, 5, 9.
    const QString first = idOfName("Database #1");
    const QString second = idOfName("Database #2");
    const QString third = idOfName("Database #3");
    EXPECT_EQ(first, lower_guid_);
    EXPECT_TRUE(isCanonicalGuid(second));
    EXPECT_TRUE(isCanonicalGuid(third));
    EXPECT_EQ(UserSettings().lastDatabase(), first);
    EXPECT_TRUE(UserSettings().isConfirmCloseEnabled());
    EXPECT_TRUE(UserSettings().isCheckUpdatesEnabled());
    EXPECT_TRUE(UserSettings().isMcpSignInEnabled());
    EXPECT_EQ(UserSettings().mcpSessionTypes(), 63u);

    Database::select(first);
    ASSERT_TRUE(db().isValid());
    EXPECT_EQ(queryText("SELECT value FROM settings WHERE name='migration_router_id'"), "2");
    EXPECT_EQ(
        queryText("SELECT group_concat(guid) FROM (SELECT guid FROM local_hosts ORDER BY guid)"),
        "h0,h2");
    EXPECT_EQ(queryInt("SELECT MIN(sync_dirty) FROM local_hosts"), 1);
    EXPECT_EQ(queryInt("SELECT credential_id FROM local_hosts WHERE guid='h0'"), 3);
    EXPECT_EQ(queryText("SELECT value FROM settings WHERE name='display_name'"), "Operator");
    EXPECT_EQ(queryInt("SELECT COUNT(*) FROM settings WHERE name IN ('router', 'confirm_close')"),
              0);
    EXPECT_EQ(queryInt("SELECT COUNT(*) FROM router_hosts"), 0);

    ASSERT_TRUE(DatabaseMigration::finish(db(), old_path_));
    RouterConfig router;
    ASSERT_EQ(RouterStore(db()).find(&router), Database::FindResult::FOUND);
    EXPECT_EQ(router.username, "two");
    EXPECT_EQ(router.session_type, RouterSessionType::MANAGER);
    EXPECT_EQ(queryInt("SELECT COUNT(*) FROM settings WHERE name='migration_router_id'"), 0);
    EXPECT_EQ(queryText("SELECT group_concat(host_id) FROM (SELECT host_id FROM router_hosts ORDER "
                        "BY host_id)"),
              "777,778");
    EXPECT_EQ(queryInt("SELECT MAX(modify_time) FROM router_hosts"), 0);
    RouterHostConfig host;
    ASSERT_EQ(RouterHostStore(db()).find(777, &host), Database::FindResult::FOUND);
    EXPECT_EQ(host.username, "host-user");
    EXPECT_EQ(host.credential_id, 3);

    // Idempotent.
    ASSERT_TRUE(DatabaseMigration::finish(db(), old_path_));
    EXPECT_EQ(queryInt("SELECT COUNT(*) FROM router_hosts"), 2);

    // A database that has a router of its own keeps it, and still gets the missing hosts.
    Database::select(second);
    RouterConfig own;
    own.address = "own.router";
    own.username = "own";
    own.password = SecureString(QString("p"));
    ASSERT_TRUE(RouterStore(db()).writeConfig(own));
    ASSERT_TRUE(DatabaseMigration::finish(db(), old_path_));
    ASSERT_EQ(RouterStore(db()).find(&router), Database::FindResult::FOUND);
    EXPECT_EQ(router.username, "own");

    // The folder exists now: nothing more to migrate.
    EXPECT_EQ(DatabaseMigration::migrate(old_path_, dir),
              DatabaseMigration::Result::NOTHING_TO_MIGRATE);
}

TEST_F(DatabaseMigrationTest, NothingOrNoRouters)
{
    const QString dir = Database::directoryPath();
    EXPECT_EQ(DatabaseMigration::migrate(old_path_, dir),
              DatabaseMigration::Result::NOTHING_TO_MIGRATE);
    EXPECT_FALSE(QFileInfo::exists(dir + ".lock"));
    EXPECT_FALSE(QFileInfo::exists(dir));

    createOldFile(false);
    UserSettings().setLastDatabase("kept");
    ASSERT_EQ(DatabaseMigration::migrate(old_path_, dir), DatabaseMigration::Result::MIGRATED);
    const QString only = idOfName("Database #1");
    ASSERT_FALSE(only.isEmpty());
    EXPECT_EQ(UserSettings().lastDatabase(), "kept");
    Database::select(only);
    EXPECT_EQ(queryInt("SELECT COUNT(*) FROM settings WHERE name='migration_router_id'"), 0);
    EXPECT_EQ(queryText("SELECT group_concat(guid) FROM local_hosts"), "h0");
    EXPECT_TRUE(DatabaseMigration::finish(db(), old_path_));
}

TEST_F(DatabaseMigrationTest, SecondProcessWaitsOnTheLock)
{
    createOldFile();
    const QString dir = Database::directoryPath();

    // Held by another process for good: this one gives up after its wait.
    {
        QLockFile other(dir + ".lock");
        ASSERT_TRUE(other.tryLock(0));
        EXPECT_EQ(DatabaseMigration::migrate(old_path_, dir, std::chrono::milliseconds(200)),
                  DatabaseMigration::Result::FAILED);
        EXPECT_FALSE(QFileInfo::exists(dir));
        EXPECT_FALSE(QFileInfo::exists(dir + ".tmp"));
    }

    // Held for a moment: this one waits, then migrates.
    QLockFile other(dir + ".lock");
    ASSERT_TRUE(other.tryLock(0));
    std::thread release(
        [&other]()
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            other.unlock();
        });
    EXPECT_EQ(DatabaseMigration::migrate(old_path_, dir, std::chrono::seconds(5)),
              DatabaseMigration::Result::MIGRATED);
    release.join();
}

TEST_F(DatabaseMigrationTest, FailureLeavesNoFolderBehind)
{
    createOldFile();
    {
        SqlDatabase old;
        ASSERT_TRUE(old.open(old_path_, SqlDatabase::READ_WRITE, std::chrono::milliseconds(1000)));
        // Two hosts with one guid: the second insert fails on the unique guid.
        ASSERT_TRUE(
            old.exec("INSERT INTO local_hosts VALUES (13, NULL, 'twin', '', X'05', 1, 2, 3, 'h0', "
                     "NULL, NULL, 0)"));
    }
    const QString dir = Database::directoryPath();
    EXPECT_EQ(DatabaseMigration::migrate(old_path_, dir), DatabaseMigration::Result::FAILED);
    EXPECT_FALSE(QFileInfo::exists(dir));
    EXPECT_FALSE(QFileInfo::exists(dir + ".tmp"));
    EXPECT_FALSE(QFileInfo::exists(dir + ".lock"));
}

}  // namespace
