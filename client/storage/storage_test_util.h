#ifndef CLIENT_STORAGE_STORAGE_TEST_UTIL_H
#define CLIENT_STORAGE_STORAGE_TEST_UTIL_H

#include "base/crypto/secure_byte_array.h"
#include "client/storage/database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// A private user data directory with one selected, freshly created address book and a random data
// key installed, so that each test starts from an empty, unlocked address book.
class AddressBookTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    Database& db() { return Database::instance(); }
    // Runs one statement on the test thread's connection and gives the first column of the first
    // row as a 64-bit integer (-1 when there is no row).
    qint64 queryInt(const QString& sql);
    QString queryText(const QString& sql);
    bool exec(const QString& sql);

    static SecureByteArray randomKey();

    std::unique_ptr<QTemporaryDir> data_dir_;
    QString database_id_;
    QByteArray old_data_home_;
};

// Replaces the selected address book on a thread of its own, as a restore does, with one local
// host named |host_name|, and holds the replacement inside its transaction until release() or
// the end of the object. By then the old content is cleared and more pages are written than the
// connection's cache holds, so they have reached the file: the moment at which a reader of a book
// without a write-ahead log would have to wait for the writer.
class HeldImport
{
public:
    explicit HeldImport(const QString& host_name);
    ~HeldImport();

    // Waits until the replacement holds; false when it ended without getting there.
    bool waitUntilHeld();
    // Lets the replacement go on and waits for its end; true when it committed.
    bool release();

    // Whether AddressBookBusy told the replacement's own thread that the book is busy.
    bool busyOnItsOwnThread() const { return busy_on_own_thread_; }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    bool held_ = false;      // Guarded by lock_.
    bool released_ = false;  // Guarded by lock_.
    bool ended_ = false;     // Guarded by lock_.
    bool imported_ = false;  // Written by the thread before it ends.
    bool busy_on_own_thread_ = false;
    std::thread thread_;
};

#endif  // CLIENT_STORAGE_STORAGE_TEST_UTIL_H
