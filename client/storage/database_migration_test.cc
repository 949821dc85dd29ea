/*
 * Tests the migration end to end on real SQLite files in a temporary home directory. The base
 * fixture writes an old book with raw SQL and sealed records, runs migrate() and then reads the
 * new files directly, so the checks do not lean on the stores alone. Later tests select one of the
 * new databases and call finish() with the same data key that sealed the old rows. A derived
 * fixture adds a second process that holds the lock file, to test waiting and timing out.
 */
#include "client/storage/database_migration.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "base/serialization.h"
#include "base/sql/sql_database.h"
#include "base/sql/sql_query.h"
#include "client/config/credential_config.h"
#include "client/config/local_host_config.h"
#include "client/config/record_sealing.h"
#include "client/config/router_host_config.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/router_host_store.h"
#include "client/storage/router_store.h"
#include "messages/storage.pb.h"
#include "tests/support/test_util.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

#include <sys/stat.h>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Lower case and without braces, the form that is kept as a database id, so tests can name this
// database's file directly.
const QString kGuidOfRouter2 = QStringLiteral("3b241101-e2bb-4255-8caf-4136c566a962");
// Fixed, because the sealed credential is opened again later by a new CredentialConfig that is
// given this same guid first.
const QString kCredentialGuid = QStringLiteral("5e1a7c2b-8f3d-4a6e-b9c0-1d2e3f4a5b6c");

// Looser than the new tables in one way the failure test needs: local_hosts.name may be NULL here.
// There is no sync_dirty column, so the flags seen later come from the migration.
const char kOldSchema[] =
    "CREATE TABLE routers (id INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT, "
    "session_type INTEGER, data BLOB);"
    "CREATE TABLE settings (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
    "CREATE TABLE credentials (id INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER NOT NULL "
    "DEFAULT 0, name TEXT NOT NULL DEFAULT '', data BLOB, guid TEXT NOT NULL UNIQUE, "
    "modify_time INTEGER);"
    "CREATE TABLE local_groups (id INTEGER PRIMARY KEY AUTOINCREMENT, parent_id INTEGER, "
    "name TEXT, comment TEXT, guid TEXT NOT NULL UNIQUE);"
    "CREATE TABLE local_hosts (id INTEGER PRIMARY KEY AUTOINCREMENT, group_id INTEGER, "
    "router_id INTEGER NOT NULL DEFAULT 0, name TEXT, comment TEXT, data BLOB, create_time "
    "INTEGER, modify_time INTEGER, connect_time INTEGER, guid TEXT NOT NULL UNIQUE, "
    "credential_id INTEGER, os_credential_id INTEGER);"
    "CREATE TABLE router_hosts (host_id INTEGER, router_id INTEGER, data BLOB, credential_id "
    "INTEGER, os_credential_id INTEGER, PRIMARY KEY(host_id, router_id));";

// Keeps the permission and special bits and drops the file type. A failed stat() gives -1, which
// equals no expected mode, so a missing file fails the comparison.
int modeOf(const QString& path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return info.st_mode & 07777;
}

// |label_router_id| seals the data under a different router's label. Left at -1 it follows
// |router_id|; with router 2, host 102 and label 5 the label ends in "5/102" and will not open for
// router 2.
QByteArray oldRouterHostData(qint64 router_id, uint64_t host_id, const QString& user,
                             const QString& password, qint64 label_router_id = -1)
{
    proto::storage::HostBlob blob;
    // finish() takes just the username and the password from the blob, so the address has no
    // effect on the moved host.
    blob.set_address("ignored.example");
    blob.set_username(user.toStdString());
    blob.set_password(password.toStdString());
    // Must build the same bytes as oldRouterHostAad() in the migration, or no host would open.
    const QByteArray aad = QByteArray(kRouterHostLabelPrefix) +
                           QByteArray::number(label_router_id < 0 ? router_id : label_router_id) +
                           '/' + QByteArray::number(host_id);
    return DataCryptor::instance().encrypt(serialize(blob), aad).value();
}

// A private user data folder and settings folder, a data key, and helpers that write an old
// single-file address book and read the new databases.
class DatabaseMigrationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        old_data_home_ = qgetenv("XDG_DATA_HOME");
        // Set before any path is asked for, since both the old file and the new folder are looked
        // for below this directory.
        qputenv("XDG_DATA_HOME", dir_.filePath(u"data"_s).toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.filePath(u"config"_s));
        // The system scope is redirected as well, so settings installed on the machine cannot
        // supply values that a test expects to be unset.
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope,
                           dir_.filePath(u"system"_s));
        UserSettings::resetVersionCheckForTesting();
        // SQLite creates a missing file but not a missing directory, so the folder has to exist
        // before execOld() runs.
        ASSERT_TRUE(QDir().mkpath(dir_.filePath(u"data/fyrel"_s)));
        // A fresh key for each test. The cryptor is a shared instance, so the helpers that seal
        // the old rows and the code that opens them use the same key.
        DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
    }

    void TearDown() override
    {
        // The selected database and the key live in shared instances that outlast the fixture, so
        // both are reset before the next test.
        Database::select(QString());
        DataCryptor::instance().setKey(SecureByteArray());
        qputenv("XDG_DATA_HOME", old_data_home_);
    }

    // Both paths come from the code under test and depend on the environment set in SetUp(), so
    // they are asked for on each use.
    QString oldFile() const { return DatabaseMigration::oldFilePath(); }
    QString newFolder() const { return Database::directoryPath(); }

    // Runs |sql| (several statements) on the old file, creating it.
    void execOld(const char* sql)
    {
        // The connection closes at the end of each call, so the old file is not held open by the
        // test when migrate() reads it.
        SqlDatabase db;
        ASSERT_TRUE(db.open(oldFile(), SqlDatabase::READ_WRITE, std::chrono::milliseconds(1000)));
        ASSERT_TRUE(db.exec(sql));
    }

    void insertOld(const char* sql, const QList<QVariant>& values)
    {
        SqlDatabase db;
        ASSERT_TRUE(db.open(oldFile(), SqlDatabase::READ_WRITE, std::chrono::milliseconds(1000)));
        SqlQuery query(db, sql);
        for (const QVariant& value : values)
        {
            // NULL is tested first, because an empty QVariant would otherwise fall through to the
            // integer branch and be stored as 0.
            if (value.isNull())
                query.addNull();
            else if (value.typeId() == QMetaType::QByteArray)
                query.addBlob(value.toByteArray());
            else if (value.typeId() == QMetaType::QString)
                query.addText(value.toString());
            else
                query.addInt64(value.toLongLong());
        }
        ASSERT_TRUE(query.exec()) << db.lastError().toStdString();
    }

    void addOldRouter(qint64 id, const QString& guid, const QString& address)
    {
        RouterConfig router;
        router.address = address;
        router.username = u"operator"_s;
        router.password = SecureString(u"router-pass"_s);
        // Deliberately off, so that the test of finish() can see the moved router being switched
        // on. The session type goes into its own column as 16.
        router.enabled = false;
        insertOld("INSERT INTO routers (id, guid, session_type, data) VALUES (?, ?, 16, ?)",
                  {id, guid, router.encryptedData().value()});
    }

    void addOldHost(qint64 id, qint64 router_id, const QString& name)
    {
        LocalHostConfig host;
        // The id, padded to twelve digits, becomes the last group of the guid: id 7 gives
        // "00000000-0000-4000-8000-000000000007". Different ids thus satisfy the UNIQUE
        // constraint.
        host.guid = u"00000000-0000-4000-8000-%1"_s.arg(id, 12, 10, QChar(u'0'));
        host.address = name + u".example"_s;
        host.username = u"u"_s;
        host.password = SecureString(u"p"_s);
        // Host 1 alone gets group 2 and credential 1; the others get NULL in both columns, so one
        // data set covers kept references and kept NULLs. The times 11, 22 and 33 are checked
        // later by their sum.
        insertOld(
            "INSERT INTO local_hosts (id, group_id, router_id, name, comment, data, create_time, "
            "modify_time, connect_time, guid, credential_id, os_credential_id) "
            "VALUES (?, ?, ?, ?, '', ?, 11, 22, 33, ?, ?, NULL)",
            {id, id == 1 ? QVariant(2) : QVariant(), router_id, name, host.encryptedData().value(),
             host.guid, id == 1 ? QVariant(1) : QVariant()});
    }

    // Three routers (ids 5, 2 and 9), hosts of each and of none, groups, a credential, settings
    // and router hosts.
    void writeOldBook()
    {
        execOld(kOldSchema);
        // Inserted out of id order, so the numbering has to come from sorting. The three guids are
        // upper case, canonical and braced, of which just the second may be used as a file name.
        addOldRouter(5, u"A1B2C3D4-0000-4000-8000-000000000005"_s, u"five.example"_s);
        addOldRouter(2, kGuidOfRouter2, u"two.example"_s);
        addOldRouter(9, u"{9d4e1e23-bd5b-4c0e-9f3b-0f7e2a1c0a09}"_s, u"nine.example"_s);

        // The settings mix rows to be kept, rows to be filtered and user settings with odd values.
        // The old 'migration_router_id' of 77 must not survive, and 'database_name' must be
        // replaced by the new name.
        execOld(
            "INSERT INTO local_groups VALUES (1, NULL, 'Group', '', "
            "'10000000-0000-4000-8000-000000000001');"
            "INSERT INTO local_groups VALUES (2, 1, 'Child', 'note', "
            "'10000000-0000-4000-8000-000000000002');"
            "INSERT INTO settings VALUES ('master_password_salt', 'c2FsdA==');"
            "INSERT INTO settings VALUES ('display_name', 'Old book');"
            "INSERT INTO settings VALUES ('database_name', 'Old name');"
            "INSERT INTO settings VALUES ('router', 'sealed router');"
            "INSERT INTO settings VALUES ('migration_router_id', '77');"
            "INSERT INTO settings VALUES ('confirm_close', '1');"
            "INSERT INTO settings VALUES ('check_updates', '');"
            "INSERT INTO settings VALUES ('update_channel', 'beta');"
            "INSERT INTO settings VALUES ('mcp_enabled', 'yes');"
            "INSERT INTO settings VALUES ('mcp_auto_confirm', '1');"
            "INSERT INTO settings VALUES ('mcp_sign_in', 'x');"
            "INSERT INTO settings VALUES ('mcp_session_types', 'abc');");

        // The guid is set before sealing, and the test that opens the copied data sets it in the
        // same order.
        CredentialConfig credential;
        credential.guid = kCredentialGuid;
        credential.name = u"vault"_s;
        credential.username = u"vault-user"_s;
        credential.password = SecureString(u"vault-pass"_s);
        insertOld("INSERT INTO credentials (id, type, name, data, guid) VALUES (1, 1, ?, ?, ?)",
                  {credential.name, credential.encryptedData().value(), credential.guid});

        addOldHost(1, 0, u"shared"_s);
        addOldHost(2, 2, u"two"_s);
        addOldHost(3, 5, u"five"_s);
        addOldHost(4, 9, u"nine"_s);
        // Router 3 is not in the routers table, so no new database selects this host.
        addOldHost(7, 3, u"orphan"_s);

        const char insert_host[] =
            "INSERT INTO router_hosts (host_id, router_id, data, credential_id, "
            "os_credential_id) VALUES (?, ?, ?, ?, ?)";
        // The full case: sealed login data that opens, no credential reference and an
        // os_credential_id of 1.
        insertOld(insert_host,
                  {100, 2, oldRouterHostData(2, 100, u"ru"_s, u"rp"_s), QVariant(), 1});
        // No sealed data at all; the host is carried by its reference to credential 1.
        insertOld(insert_host, {101, 2, QByteArray(), 1, QVariant()});
        // Sealed for another router: does not open under this one's label.
        insertOld(insert_host,
                  {102, 2, oldRouterHostData(2, 102, u"x"_s, u"y"_s, 5), QVariant(), QVariant()});
        // A temporary host ID is not a host of the router.
        insertOld(insert_host, {950000000, 2, QByteArray(), 1, QVariant()});
        // Opens, but is not a host blob.
        insertOld(
            insert_host,
            {103, 2, DataCryptor::instance().encrypt("\xff\xff", "router-hosts/2/103").value(),
             QVariant(), QVariant()});
        // Belongs to router 5, so it must stay out of router 2's database. It is also the host
        // that the test of existing entries stores beforehand.
        insertOld(insert_host, {200, 5, oldRouterHostData(5, 200, u"five-user"_s, u"five-pass"_s),
                                QVariant(), QVariant()});
    }

    QStringList databaseFiles() const
    {
        // Sorted by file name, which is a guid, so the order says nothing about the database
        // numbers; databaseNamed() is used to find a particular one.
        return QDir(newFolder()).entryList({u"*.db3"_s}, QDir::Files, QDir::Name);
    }

    // The database whose "database_name" is |name|, read straight from its file.
    QString databaseNamed(const QString& name) const
    {
        for (const QString& file : databaseFiles())
        {
            // Opens each file in turn and returns its base name, which is the database id. An
            // empty result means that no file carries the name.
            if (readText(newFolder() + u"/"_s + file,
                         "SELECT value FROM settings WHERE name='database_name'") == name)
                return QFileInfo(file).completeBaseName();
        }
        return QString();
    }

    // Failures come back as text in parentheses, so a comparison fails with a message that shows
    // whether the file or the row was missing.
    static QString readText(const QString& path, const char* sql)
    {
        SqlDatabase db;
        if (!db.open(path, SqlDatabase::READ_ONLY, std::chrono::milliseconds(1000)))
            return u"(unopenable)"_s;
        SqlQuery query(db, sql);
        if (query.next() != SqlQuery::ROW)
            return u"(no row)"_s;
        return query.columnText(0);
    }

    static QStringList readColumn(const QString& path, const char* sql)
    {
        QStringList values;
        SqlDatabase db;
        if (!db.open(path, SqlDatabase::READ_ONLY, std::chrono::milliseconds(1000)))
            return {u"(unopenable)"_s};
        SqlQuery query(db, sql);
        // NULL is written out as a word, which lets a list comparison tell it from an empty
        // string.
        while (query.next() == SqlQuery::ROW)
            values.append(query.columnIsNull(0) ? u"NULL"_s : query.columnText(0));
        return values;
    }

    QString databaseFile(const QString& id) const { return newFolder() + u"/"_s + id + u".db3"_s; }

    // Deletes the directory when the fixture is destroyed, after TearDown() has run.
    QTemporaryDir dir_;
    QByteArray old_data_home_;
};

TEST_F(DatabaseMigrationTest, NothingToDoWithoutTheOldFileOrWithTheNewFolder)
{
    EXPECT_EQ(DatabaseMigration::migrate(oldFile(), newFolder()),
              DatabaseMigration::Result::NOTHING_TO_MIGRATE);
    // An empty listing shows that the early return came before the lock file and the temporary
    // folder were made.
    EXPECT_EQ(
        QDir(dir_.filePath(u"data/fyrel"_s)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList());

    writeOldBook();
    // An empty folder is enough to count as migrated, even though a full old book is waiting.
    ASSERT_TRUE(QDir().mkpath(newFolder()));
    EXPECT_EQ(DatabaseMigration::migrate(oldFile(), newFolder()),
              DatabaseMigration::Result::NOTHING_TO_MIGRATE);
    EXPECT_TRUE(databaseFiles().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(newFolder() + u".lock"_s));
}

TEST_F(DatabaseMigrationTest, OneDatabasePerRouterInIdOrder)
{
    writeOldBook();
    ASSERT_EQ(DatabaseMigration::migrate(oldFile(), newFolder()),
              DatabaseMigration::Result::MIGRATED);

    // The temporary folder has become the final one by renaming, and the lock file went away with
    // the lock object inside migrate().
    EXPECT_FALSE(QFileInfo::exists(newFolder() + u".tmp"_s));
    EXPECT_FALSE(QFileInfo::exists(newFolder() + u".lock"_s));
    EXPECT_EQ(modeOf(newFolder()), 0700);
    ASSERT_EQ(databaseFiles().size(), 3);
    for (const QString& file : databaseFiles())
        EXPECT_EQ(modeOf(newFolder() + u"/"_s + file), 0600) << file.toStdString();

    // Router 2 keeps its canonical guid as the database id; the upper-case and the braced guid
    // give fresh ones.
    struct Expected
    {
        const char* name;
        qint64 router_id;
        const char* own_host;
    };
    // Ids 5, 2 and 9 sort to 2, 5 and 9, which gives the numbers 1, 2 and 3. Each entry also names
    // the one host that belongs to that router.
    const Expected expected[] = {
        {"Database #1", 2, "two"}, {"Database #2", 5, "five"}, {"Database #3", 9, "nine"}};
    EXPECT_EQ(databaseNamed(u"Database #1"_s), kGuidOfRouter2);

    for (const Expected& e : expected)
    {
        SCOPED_TRACE(e.name);
        const QString id = databaseNamed(QString::fromUtf8(e.name));
        ASSERT_FALSE(id.isEmpty());
        // Parsing and printing the id again changes it unless it is already lower case and without
        // braces, so equality proves the canonical form.
        EXPECT_EQ(id, QUuid::fromString(id).toString(QUuid::WithoutBraces));
        const QString path = databaseFile(id);

        // The reminder holds the id of the database's own router, not the 77 that the old file had
        // under the same name.
        EXPECT_EQ(readText(path, "SELECT value FROM settings WHERE name='migration_router_id'"),
                  QString::number(e.router_id));
        // The other settings rows come along; the router, the user's settings and the old name
        // do not.
        EXPECT_EQ(readColumn(path, "SELECT name FROM settings ORDER BY name"),
                  QStringList({u"database_name"_s, u"display_name"_s, u"master_password_salt"_s,
                               u"migration_router_id"_s}));
        // The shared host has id 1 and so comes first. The orphan of router 3 would show up as an
        // extra entry.
        EXPECT_EQ(readColumn(path, "SELECT name FROM local_hosts ORDER BY id"),
                  QStringList({u"shared"_s, QString::fromUtf8(e.own_host)}));
        // Router hosts wait for finish(), because opening them takes the data key.
        EXPECT_EQ(readColumn(path, "SELECT COUNT(*) FROM router_hosts"), QStringList({u"0"_s}));

        // Rows keep their ids and references, copy NULL as NULL and are marked to be sent.
        EXPECT_EQ(readColumn(path,
                             "SELECT IFNULL(parent_id, 'NULL') || ' ' || name || ' ' || "
                             "comment || ' ' || sync_dirty FROM local_groups ORDER BY id"),
                  QStringList({u"NULL Group  1"_s, u"1 Child note 1"_s}));
        EXPECT_EQ(readColumn(path, "SELECT group_id FROM local_hosts WHERE id=1"),
                  QStringList({u"2"_s}));
        EXPECT_EQ(readColumn(path, "SELECT group_id FROM local_hosts WHERE id!=1"),
                  QStringList({u"NULL"_s}));
        // 11 + 22 + 33 = 66 shows that the three times were copied; the ones after it are the
        // credential id and the flag.
        EXPECT_EQ(readColumn(path,
                             "SELECT (create_time + modify_time + connect_time) || ' ' || "
                             "credential_id || ' ' || sync_dirty FROM local_hosts WHERE id=1"),
                  QStringList({u"66 1 1"_s}));
        EXPECT_EQ(readColumn(path,
                             "SELECT type || ' ' || guid || ' ' || sync_dirty FROM "
                             "credentials"),
                  QStringList({u"1 "_s + kCredentialGuid + u" 1"_s}));
    }

    // The sealed columns were copied byte for byte and open under the same key.
    {
        // Reads the stored bytes directly and opens them with a config that has nothing but the
        // guid, so a change made to the blob while copying would show.
        SqlDatabase db;
        ASSERT_TRUE(db.open(databaseFile(kGuidOfRouter2), SqlDatabase::READ_ONLY,
                            std::chrono::milliseconds(1000)));
        SqlQuery query(db, "SELECT data FROM credentials");
        ASSERT_EQ(query.next(), SqlQuery::ROW);
        CredentialConfig credential;
        credential.guid = kCredentialGuid;
        ASSERT_TRUE(credential.setEncryptedData(query.columnBlob(0)));
        EXPECT_EQ(credential.password.toString(), u"vault-pass"_s);
    }

    UserSettings settings;
    // The lowest router id decides, so it is router 2's database although router 5 was inserted
    // first.
    EXPECT_EQ(settings.lastDatabase(), kGuidOfRouter2);
    EXPECT_TRUE(settings.isConfirmCloseEnabled());
    EXPECT_TRUE(settings.isCheckUpdatesEnabled());  // empty value
    EXPECT_EQ(settings.updateChannel(), u"beta"_s);
    EXPECT_FALSE(settings.isMcpEnabled());  // only "1" is on
    EXPECT_TRUE(settings.isMcpAutoConfirmEnabled());
    EXPECT_TRUE(settings.isMcpSignInEnabled());  // anything but "0"
    // The test stores no session types of its own, so 63 is what UserSettings returns when nothing
    // has been set.
    EXPECT_EQ(settings.mcpSessionTypes(), 63u);  // "abc" is skipped

    // The old file is neither changed nor removed, and a second run does nothing.
    EXPECT_TRUE(QFileInfo::exists(oldFile()));
    EXPECT_EQ(DatabaseMigration::migrate(oldFile(), newFolder()),
              DatabaseMigration::Result::NOTHING_TO_MIGRATE);
}

TEST_F(DatabaseMigrationTest, UserSettingConversions)
{
    // One old settings row per case and a getter for the user setting it should end up in,
    // compared as a QVariant.
    struct Case
    {
        const char* name;
        const char* value;
        std::function<QVariant(const UserSettings&)> get;
        QVariant expected;
    };
    const Case cases[] = {
        {"confirm_close", "true",
         [](const UserSettings& s) { return QVariant(s.isConfirmCloseEnabled()); }, false},
        {"check_updates", "0",
         [](const UserSettings& s) { return QVariant(s.isCheckUpdatesEnabled()); }, false},
        {"check_updates", "1",
         [](const UserSettings& s) { return QVariant(s.isCheckUpdatesEnabled()); }, true},
        {"mcp_sign_in", "0", [](const UserSettings& s) { return QVariant(s.isMcpSignInEnabled()); },
         false},
        {"mcp_sign_in", "", [](const UserSettings& s) { return QVariant(s.isMcpSignInEnabled()); },
         true},
        {"mcp_session_types", "12",
         [](const UserSettings& s) { return QVariant(s.mcpSessionTypes()); }, 12u},
        {"mcp_session_types", "-1",
         [](const UserSettings& s) { return QVariant(s.mcpSessionTypes()); }, 5u},
        {"mcp_enabled", "1", [](const UserSettings& s) { return QVariant(s.isMcpEnabled()); },
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        // Each case needs a missing new folder and a new old file; otherwise migrate() would
        // report that there is nothing to do.
        QDir(newFolder()).removeRecursively();
        QFile::remove(oldFile());
        {
            UserSettings settings;
            // A known value is stored beforehand, so the "-1" case can show that a refused number
            // leaves 5 in place, while "12" replaces it.
            settings.setMcpSessionTypes(5);
        }
        // The settings table is the whole old file. The missing tables are skipped, and with no
        // routers a single database is built.
        execOld("CREATE TABLE settings (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
        insertOld("INSERT INTO settings VALUES (?, ?)",
                  {QString::fromUtf8(c.name), QString::fromUtf8(c.value)});
        // Asserted, because the comparison below means nothing unless the migration actually ran.
        ASSERT_EQ(DatabaseMigration::migrate(oldFile(), newFolder()),
                  DatabaseMigration::Result::MIGRATED);
        UserSettings settings;
        EXPECT_EQ(c.get(settings), c.expected);
    }
}

TEST_F(DatabaseMigrationTest, WithoutRoutersOneDatabaseAndNoReminder)
{
    // No routers table, no credentials table, and local groups without a comment column.
    execOld(
        "CREATE TABLE local_groups (id INTEGER PRIMARY KEY, parent_id INTEGER, name TEXT, "
        "guid TEXT);"
        "INSERT INTO local_groups VALUES (4, NULL, 'Only', "
        "'10000000-0000-4000-8000-000000000004');"
        "CREATE TABLE local_hosts (id INTEGER PRIMARY KEY, router_id INTEGER, name TEXT, "
        "guid TEXT);"
        "INSERT INTO local_hosts VALUES (1, 0, 'mine', '20000000-0000-4000-8000-000000000001');"
        "INSERT INTO local_hosts VALUES (2, 8, 'router''s', "
        "'20000000-0000-4000-8000-000000000002');");
    {
        UserSettings settings;
        // A marker that must still be there afterwards: without routers, build() does not change
        // the last database.
        settings.setLastDatabase(u"kept"_s);
    }
    // A temporary folder left by a crashed attempt is replaced.
    ASSERT_TRUE(QDir().mkpath(newFolder() + u".tmp/junk"_s));

    ASSERT_EQ(DatabaseMigration::migrate(oldFile(), newFolder()),
              DatabaseMigration::Result::MIGRATED);

    ASSERT_EQ(databaseFiles().size(), 1);
    const QString path = newFolder() + u"/"_s + databaseFiles()[0];
    EXPECT_EQ(readColumn(path, "SELECT name || '=' || value FROM settings"),
              QStringList({u"database_name=Database #1"_s}));
    // The old table had no comment column, so the brackets show the new table's default, an empty
    // text.
    EXPECT_EQ(readColumn(path, "SELECT name || ' [' || comment || ']' FROM local_groups"),
              QStringList({u"Only []"_s}));
    // The host of router 8 is left behind, because with router id 0 the filter matches just the
    // hosts without a router.
    EXPECT_EQ(readColumn(path, "SELECT name FROM local_hosts"), QStringList({u"mine"_s}));
    EXPECT_EQ(readColumn(path, "SELECT COUNT(*) FROM credentials"), QStringList({u"0"_s}));
    // The leftover was removed before building; otherwise it would have been renamed into place
    // along with the database.
    EXPECT_FALSE(QFileInfo::exists(newFolder() + u"/junk"_s));
    EXPECT_FALSE(QFileInfo::exists(newFolder() + u".tmp"_s));
    EXPECT_EQ(UserSettings().lastDatabase(), u"kept"_s);

    // finish has nothing to do in a database without the reminder.
    Database::select(QFileInfo(path).completeBaseName());
    ASSERT_TRUE(Database::instance().isValid());
    // With the old file gone, finish() can return true only by stopping at the missing reminder.
    QFile::remove(oldFile());
    EXPECT_TRUE(DatabaseMigration::finish(Database::instance(), oldFile()));
}

TEST_F(DatabaseMigrationTest, FailureLeavesNoFolderBehind)
{
    writeOldBook();
    // A row the new table refuses (its name may not be NULL) fails the third database.
    insertOld("INSERT INTO local_hosts (id, router_id, name, guid) VALUES (50, 9, NULL, ?)",
              {u"30000000-0000-4000-8000-000000000050"_s});

    // Router 9 is last in id order, so two databases are already built when the bad row is met.
    // The checks below show that those are removed too.
    EXPECT_EQ(DatabaseMigration::migrate(oldFile(), newFolder()),
              DatabaseMigration::Result::FAILED);
    EXPECT_FALSE(QFileInfo::exists(newFolder()));
    EXPECT_FALSE(QFileInfo::exists(newFolder() + u".tmp"_s));
    EXPECT_FALSE(QFileInfo::exists(newFolder() + u".lock"_s));
    // No database is remembered that does not exist.
    EXPECT_TRUE(UserSettings().lastDatabase().isEmpty());

    // The next start tries again from the beginning.
    ASSERT_TRUE(
        SqlDatabase().open(oldFile(), SqlDatabase::READ_WRITE, std::chrono::milliseconds(100)));
    // With the refused row deleted, the same old file migrates in full, which shows that the
    // failed attempt left nothing in the way.
    execOld("DELETE FROM local_hosts WHERE id=50");
    EXPECT_EQ(DatabaseMigration::migrate(oldFile(), newFolder()),
              DatabaseMigration::Result::MIGRATED);
    EXPECT_EQ(databaseFiles().size(), 3);
}

// Another process holds the lock (a separate python process, with the lock file in the format
// and with the advisory lock that QLockFile uses), finishes the migration and lets go.
class DatabaseMigrationIntegrationTest : public DatabaseMigrationTest
{
protected:
    void startHolder(int hold_ms)
    {
        // The script makes the folder before it removes the lock file, so a process that waited
        // for the lock finds the migration finished. The hold time is given in milliseconds and
        // divided by 1000 for sleep().
        const char script[] = R"(
import fcntl, os, socket, sys, time
lock, folder, hold = sys.argv[1], sys.argv[2], int(sys.argv[3])
fd = os.open(lock, os.O_CREAT | os.O_EXCL | os.O_WRONLY, 0o644)
fcntl.flock(fd, fcntl.LOCK_EX)
app = os.path.basename(os.readlink("/proc/self/exe"))
os.write(fd, f"{os.getpid()}\n{app}\n{socket.gethostname()}\n".encode())
print("locked", flush=True)
time.sleep(hold / 1000)
os.mkdir(folder)
os.unlink(lock)
)";
        // With -c, Python puts the arguments after the script at sys.argv[1] onwards: the lock
        // file, the folder and the time to hold.
        holder_.start(test::python3(),
                      {u"-c"_s, QString::fromUtf8(script), newFolder() + u".lock"_s, newFolder(),
                       QString::number(hold_ms)});
        // Waits for the "locked" line, so the caller starts migrate() only when the lock is really
        // held.
        ASSERT_TRUE(
            test::waitFor([this] { return holder_.canReadLine(); }, std::chrono::seconds(10)));
        ASSERT_EQ(holder_.readLine(), QByteArray("locked\n"));
    }

    void TearDown() override
    {
        // The script still works inside the temporary directory, so it gets up to ten seconds to
        // end before the fixture goes away.
        holder_.waitForFinished(10000);
        DatabaseMigrationTest::TearDown();
    }

    QProcess holder_;
};

TEST_F(DatabaseMigrationIntegrationTest, SecondProcessWaitsForTheLock)
{
    writeOldBook();
    startHolder(400);

    QElapsedTimer timer;
    timer.start();
    // The holder lets go after 400 ms, well within the 10 s limit. migrate() then gets the lock
    // and meets the folder in its second check.
    EXPECT_EQ(DatabaseMigration::migrate(oldFile(), newFolder(), std::chrono::seconds(10)),
              DatabaseMigration::Result::NOTHING_TO_MIGRATE);
    // The limit is below 400 because the timer starts after the holder has reported its lock, when
    // part of the hold time has already passed.
    EXPECT_GE(timer.elapsed(), 300);
    // The holder built the folder; this process added nothing to it.
    EXPECT_TRUE(databaseFiles().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(newFolder() + u".tmp"_s));
}

TEST_F(DatabaseMigrationIntegrationTest, LockNotTakenInTimeFails)
{
    writeOldBook();
    // The hold of 1500 ms far exceeds the 200 ms that migrate() waits, so the holder still has the
    // lock when the checks below run.
    startHolder(1500);

    EXPECT_EQ(DatabaseMigration::migrate(oldFile(), newFolder(), std::chrono::milliseconds(200)),
              DatabaseMigration::Result::FAILED);
    // The temporary folder is made after the lock is taken, so a timed-out call must not have
    // touched it.
    EXPECT_FALSE(QFileInfo::exists(newFolder() + u".tmp"_s));
    // The holder's lock file is still its own.
    EXPECT_TRUE(QFileInfo::exists(newFolder() + u".lock"_s));
}

TEST_F(DatabaseMigrationTest, FinishMovesTheRouterAndItsHostsOnce)
{
    writeOldBook();
    ASSERT_EQ(DatabaseMigration::migrate(oldFile(), newFolder()),
              DatabaseMigration::Result::MIGRATED);

    // migrate() only builds files. finish() works on a Database object, so one is selected here by
    // its id, as after a real start.
    Database::select(kGuidOfRouter2);
    Database& db = Database::instance();
    ASSERT_TRUE(db.isValid());
    ASSERT_TRUE(DatabaseMigration::finish(db, oldFile()));

    RouterConfig router;
    ASSERT_EQ(RouterStore(db).find(&router), Database::FindResult::FOUND);
    EXPECT_EQ(router.address, u"two.example"_s);
    EXPECT_EQ(router.password.toString(), u"router-pass"_s);
    // The column held 16, which is the manager session type. The router is enabled below although
    // it was stored as disabled.
    EXPECT_EQ(router.session_type, proto::router::SESSION_TYPE_MANAGER);
    EXPECT_TRUE(router.enabled);

    RouterHostStore hosts(db);
    RouterHostConfig host;
    ASSERT_EQ(hosts.find(100, &host), Database::FindResult::FOUND);
    EXPECT_EQ(host.username, u"ru"_s);
    EXPECT_EQ(host.password.toString(), u"rp"_s);
    // A reference to a credential row, still valid because the credentials kept their ids when
    // they were copied.
    EXPECT_EQ(host.os_credential_id, 1);
    // The second host had no sealed data, so its username is empty and its credential reference is
    // what makes it worth moving.
    ASSERT_EQ(hosts.find(101, &host), Database::FindResult::FOUND);
    EXPECT_TRUE(host.username.isEmpty());
    EXPECT_EQ(host.credential_id, 1);
    // Unopenable, unparsable and invalid hosts are left out.
    for (uint64_t id : {102ull, 103ull, 950000000ull, 200ull})
        EXPECT_EQ(hosts.find(id, &host), Database::FindResult::NOT_FOUND) << id;

    const QString path = databaseFile(kGuidOfRouter2);
    // Two of the five old hosts of router 2 remain, both with modify_time 0, the value finish()
    // sets after adding them.
    EXPECT_EQ(readColumn(path,
                         "SELECT host_id || ' ' || modify_time FROM router_hosts "
                         "ORDER BY host_id"),
              QStringList({u"100 0"_s, u"101 0"_s}));
    EXPECT_EQ(readColumn(path, "SELECT COUNT(*) FROM settings WHERE name='migration_router_id'"),
              QStringList({u"0"_s}));

    // Done once: without the reminder nothing is read or written again, not even the old file.
    QFile::remove(oldFile());
    // The old file was just removed, so success here depends on the reminder being gone.
    EXPECT_TRUE(DatabaseMigration::finish(db, oldFile()));
    EXPECT_EQ(readColumn(path, "SELECT COUNT(*) FROM router_hosts"), QStringList({u"2"_s}));
}

TEST_F(DatabaseMigrationTest, FinishKeepsWhatTheDatabaseAlreadyHas)
{
    writeOldBook();
    ASSERT_EQ(DatabaseMigration::migrate(oldFile(), newFolder()),
              DatabaseMigration::Result::MIGRATED);
    // Its guid was in upper case, so the id is freshly made and has to be looked up by name.
    const QString id = databaseNamed(u"Database #2"_s);  // router 5
    Database::select(id);
    Database& db = Database::instance();
    ASSERT_TRUE(db.isValid());

    RouterConfig own;
    own.address = u"own.example"_s;
    own.username = u"own"_s;
    own.password = SecureString(u"own-pass"_s);
    // Stored before finish() runs. The router has a different address and host 200 a different
    // username than in the old file, so the final checks can tell which version was kept.
    ASSERT_TRUE(RouterStore(db).writeConfig(own));
    RouterHostConfig own_host;
    own_host.host_id = 200;
    own_host.username = u"mine"_s;
    own_host.password = SecureString(u"mine-pass"_s);
    ASSERT_TRUE(RouterHostStore(db).add(own_host));

    // Locked: the reminder waits for the key.
    const SecureByteArray key = DataCryptor::instance().key();
    DataCryptor::instance().setKey(SecureByteArray());
    // The key is checked before the old file is opened, so this failure comes from the lock and
    // leaves the reminder alone.
    EXPECT_FALSE(DatabaseMigration::finish(db, oldFile()));
    DataCryptor::instance().setKey(key);

    // An old file that is gone fails and keeps the reminder.
    ASSERT_TRUE(QFile::rename(oldFile(), oldFile() + u".away"_s));
    EXPECT_FALSE(DatabaseMigration::finish(db, oldFile()));
    ASSERT_TRUE(QFile::rename(oldFile() + u".away"_s, oldFile()));
    // Read straight from the file after both failures: the reminder still names router 5, so the
    // next call can try again.
    EXPECT_EQ(
        readColumn(databaseFile(id), "SELECT value FROM settings WHERE name='migration_router_id'"),
        QStringList({u"5"_s}));

    // Finding its router and host already present is no error, so the call succeeds and leaves
    // both as they are.
    ASSERT_TRUE(DatabaseMigration::finish(db, oldFile()));
    RouterConfig router;
    ASSERT_EQ(RouterStore(db).find(&router), Database::FindResult::FOUND);
    EXPECT_EQ(router.address, u"own.example"_s);
    RouterHostConfig host;
    ASSERT_EQ(RouterHostStore(db).find(200, &host), Database::FindResult::FOUND);
    EXPECT_EQ(host.username, u"mine"_s);
    // The reset to 0 applies to hosts that finish() adds itself, so this entry still has the time
    // it got when it was stored.
    EXPECT_NE(host.modify_time, 0);
}

}  // namespace
