#ifndef CLIENT_STORAGE_STORAGE_TEST_UTIL_H
#define CLIENT_STORAGE_STORAGE_TEST_UTIL_H

#include "base/crypto/secure_byte_array.h"
#include "client/storage/database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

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

#endif  // CLIENT_STORAGE_STORAGE_TEST_UTIL_H
