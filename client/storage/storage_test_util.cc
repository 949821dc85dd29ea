/*
 * Gives storage tests a private address book and a way to stop an import in the middle of its
 * transaction. SetUp redirects the data directory, installs a key and selects a new database in
 * that order, and TearDown lets go of them before the directory is deleted. HeldImport imports on
 * a second thread, where a hook blocks until the test releases it. The two threads meet through
 * flags guarded by one mutex and one condition variable.
 */
#include "client/storage/storage_test_util.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "base/sql/sql_query.h"
#include "client/config/local_host_config.h"
#include "client/config/profile_config.h"
#include "client/config/record_limits.h"
#include "client/config/router_host_config.h"
#include "client/config/credential_config.h"
#include "client/config/local_group_config.h"
#include "client/config/router_config.h"
#include "client/storage/address_book_busy.h"

void AddressBookTest::SetUp()
{
    data_dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(data_dir_->isValid());
    old_data_home_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data_dir_->path().toLocal8Bit());

    DataCryptor::instance().setKey(randomKey());

    database_id_ = makeGuid();
    Database::select(database_id_);
    ASSERT_TRUE(Database::instance().isValid());
}

void AddressBookTest::TearDown()
{
    Database::select(QString());
    DataCryptor::instance().setKey(SecureByteArray());
    qputenv("XDG_DATA_HOME", old_data_home_);
    data_dir_.reset();
}

qint64 AddressBookTest::queryInt(const QString& sql)
{
    const QByteArray utf8 = sql.toUtf8();
    // The query gets a view, so the bytes stay in a local that outlives it.
    SqlQuery query(db().db(), std::string_view(utf8.constData(), utf8.size()));
    if (query.next() != SqlQuery::ROW)
        return -1;
    return query.columnInt64(0);
}

QString AddressBookTest::queryText(const QString& sql)
{
    const QByteArray utf8 = sql.toUtf8();
    SqlQuery query(db().db(), std::string_view(utf8.constData(), utf8.size()));
    if (query.next() != SqlQuery::ROW)
        return QString();
    return query.columnText(0);
}

bool AddressBookTest::exec(const QString& sql)
{
    return db().db().exec(sql.toUtf8().constData());
}

// static
SecureByteArray AddressBookTest::randomKey()
{
    return SecureByteArray(Random::byteArray(32));
}

HeldImport::HeldImport(const QString& host_name)
{
    Database::setImportHoldForTesting(
        [this](Database& database)
        {
            SqlDatabase& db = database.db();
            // Written and taken back again: 16 MB leave the connection's cache for the file.
            db.exec("SAVEPOINT held");
            db.exec("INSERT INTO settings (name, value) VALUES ('held', zeroblob(16000000))");
            // Written before held_ is set under the lock, so a test can read it once
            // waitUntilHeld() has returned.
            busy_on_own_thread_ = AddressBookBusy::isBusy();
            std::unique_lock lock(lock_);
            held_ = true;
            changed_.notify_all();
            // Waiting gives up the lock, so release() can get in; if it was called earlier, the
            // predicate is already true.
            changed_.wait(lock, [this] { return released_; });
            lock.unlock();
            // ROLLBACK TO undoes the insert but leaves the savepoint open, so RELEASE has to
            // follow.
            db.exec("ROLLBACK TO held");
            db.exec("RELEASE held");
        });
    thread_ = std::thread(
        [this, host_name]()
        {
            LocalHostConfig host;
            host.name = host_name;
            host.address = QStringLiteral("10.1.1.1");
            host.guid = makeGuid();
            const bool imported = Database::instance().import(std::nullopt, {}, {host}, {}, {}, {});
            // Setting ended_ also wakes waitUntilHeld() when the import finished without reaching
            // the hook.
            std::lock_guard lock(lock_);
            imported_ = imported;
            ended_ = true;
            changed_.notify_all();
        });
}

HeldImport::~HeldImport()
{
    // The hook uses this object, so its thread is joined before the hook is removed.
    release();
    Database::setImportHoldForTesting({});
}

bool HeldImport::waitUntilHeld()
{
    std::unique_lock lock(lock_);
    changed_.wait(lock, [this] { return held_ || ended_; });
    return held_;
}

bool HeldImport::release()
{
    {
        // The lock is dropped before the join: the thread needs it to leave its wait and to store
        // the result.
        std::lock_guard lock(lock_);
        released_ = true;
        changed_.notify_all();
    }
    // On a second call, such as the destructor's, there is nothing left to join.
    if (thread_.joinable())
        thread_.join();
    std::lock_guard lock(lock_);
    return imported_;
}
