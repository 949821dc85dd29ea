#include "base/sql/sql_transaction.h"

#include "base/sql/sql_query.h"
#include "base/sql/sql_test_util.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

using sql_test::capturedErrors;

class SqlTransactionTest : public sql_test::SqlFixture
{
protected:
    void SetUp() override
    {
        SqlFixture::SetUp();
        ASSERT_TRUE(db_.exec("CREATE TABLE t(a INTEGER)"));
    }

    int64_t rows() { return scalarInt("SELECT COUNT(*) FROM t"); }
};

TEST_F(SqlTransactionTest, RollsBackWhenTheScopeEnds)
{
    const QString errors = capturedErrors(
        [&]
        {
            SqlTransaction transaction(db_);
            ASSERT_TRUE(transaction.begin(SqlDatabase::DEFERRED));
            EXPECT_TRUE(db_.isTransactionActive());
            ASSERT_TRUE(db_.exec("INSERT INTO t VALUES (1)"));
            EXPECT_EQ(rows(), 1);
        });
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors);
    EXPECT_FALSE(db_.isTransactionActive());
    EXPECT_EQ(rows(), 0);
}

TEST_F(SqlTransactionTest, CommitKeepsAndRepeatsNothing)
{
    const QString errors = capturedErrors(
        [&]
        {
            SqlTransaction transaction(db_);
            EXPECT_FALSE(transaction.commit());  // Nothing begun.
            ASSERT_TRUE(transaction.begin(SqlDatabase::IMMEDIATE));
            // A second begin runs no second BEGIN (which would fail and log).
            EXPECT_FALSE(transaction.begin(SqlDatabase::IMMEDIATE));
            EXPECT_TRUE(transaction.isActive());
            ASSERT_TRUE(db_.exec("INSERT INTO t VALUES (1)"));
            EXPECT_TRUE(transaction.commit());
            EXPECT_FALSE(transaction.commit());
            EXPECT_FALSE(transaction.isActive());
        });
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors);
    EXPECT_FALSE(db_.isTransactionActive());
    EXPECT_EQ(rows(), 1);
}

TEST_F(SqlTransactionTest, FailedCommitRollsBackOnce)
{
    // A deferred foreign key is checked at COMMIT, which then fails with the transaction open.
    ASSERT_TRUE(
        db_.exec("PRAGMA foreign_keys = ON;"
                 "CREATE TABLE parent(id INTEGER PRIMARY KEY);"
                 "CREATE TABLE child(parent_id INTEGER REFERENCES parent(id) "
                 "DEFERRABLE INITIALLY DEFERRED)"));

    QString errors = capturedErrors(
        [&]
        {
            SqlTransaction transaction(db_);
            ASSERT_TRUE(transaction.begin(SqlDatabase::DEFERRED));
            ASSERT_TRUE(db_.exec("INSERT INTO t VALUES (1); INSERT INTO child VALUES (42)"));
            EXPECT_FALSE(transaction.commit());
            EXPECT_FALSE(transaction.isActive());
            EXPECT_FALSE(db_.isTransactionActive());
            EXPECT_EQ(rows(), 0);

            // Should the destructor roll back again, it would end this outer transaction.
            ASSERT_TRUE(db_.beginTransaction(SqlDatabase::DEFERRED));
        });
    EXPECT_TRUE(errors.contains(u"FOREIGN KEY constraint failed"_s)) << qPrintable(errors);
    EXPECT_TRUE(db_.isTransactionActive());
    EXPECT_TRUE(db_.rollbackTransaction());
}

TEST_F(SqlTransactionTest, ModesTakeTheWriteLockWhenTheySay)
{
    SqlDatabase other;
    ASSERT_TRUE(other.open(path(), SqlDatabase::READ_WRITE, std::chrono::milliseconds(0)));

    const struct
    {
        SqlDatabase::TransactionMode mode;
        bool other_can_write;
        bool other_can_read;
    } cases[] = {
        {SqlDatabase::DEFERRED, true, true},
        {SqlDatabase::IMMEDIATE, false, true},
        {SqlDatabase::EXCLUSIVE, false, false},
        {static_cast<SqlDatabase::TransactionMode>(7), true, true},  // Plain BEGIN.
    };
    for (const auto& c : cases)
    {
        SqlTransaction transaction(db_);
        ASSERT_TRUE(transaction.begin(c.mode));

        capturedErrors(
            [&]
            {
                const bool wrote = other.beginTransaction(SqlDatabase::IMMEDIATE);
                EXPECT_EQ(wrote, c.other_can_write) << c.mode;
                if (wrote)
                {
                    EXPECT_TRUE(other.rollbackTransaction());
                }
                SqlQuery read(other, "SELECT COUNT(*) FROM t");
                EXPECT_EQ(read.next() == SqlQuery::ROW, c.other_can_read) << c.mode;
            });
    }
}

}  // namespace
