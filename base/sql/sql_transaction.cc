#include "base/sql/sql_transaction.h"

SqlTransaction::SqlTransaction(SqlDatabase& db) : db_(db) {}

SqlTransaction::~SqlTransaction()
{
    if (active_)
        db_.rollbackTransaction();
}

bool SqlTransaction::begin(SqlDatabase::TransactionMode mode)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (active_)
        return false;
    active_ = db_.beginTransaction(mode);
    return active_;
}

bool SqlTransaction::commit()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!active_)
        return false;

    active_ = false;
    if (!db_.commitTransaction())
    {
        // A failed COMMIT can leave the transaction open (a deferred constraint, a busy lock);
        // it must not linger and swallow the connection's later writes.
        db_.rollbackTransaction();
        return false;
    }
    return true;
}
