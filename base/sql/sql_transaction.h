#ifndef BASE_SQL_SQL_TRANSACTION_H
#define BASE_SQL_SQL_TRANSACTION_H

#include "base/sql/sql_database.h"
#include "base/threading/thread_checker.h"

// A transaction bound to a scope: what is begun and not committed is rolled back when the
// object goes away, and a failed COMMIT is rolled back at once. Used on the connection's thread;
// the connection must outlive it.
class SqlTransaction
{
public:
    explicit SqlTransaction(SqlDatabase& db);
    ~SqlTransaction();

    bool begin(SqlDatabase::TransactionMode mode = SqlDatabase::DEFERRED);
    bool commit();
    bool isActive() const { return active_; }

private:
    SqlDatabase& db_;
    bool active_ = false;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(SqlTransaction)
};

#endif  // BASE_SQL_SQL_TRANSACTION_H
