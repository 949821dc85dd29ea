/*
 * Carries the sealed records through memory, inside one transaction, while the data key changes.
 * begin() fills the member lists and moves its transaction into transaction_ as the last step of a
 * complete read, and commit() refuses to run unless that transaction is there and active. The
 * rewrite and the new master password fields go into that same transaction, so the file gets both
 * or neither.
 */
#include "client/storage/database_reencryption.h"

#include "client/storage/credential_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/router_host_store.h"
#include "client/storage/router_store.h"
#include "client/storage/settings_store.h"
#include "client/storage/storage_util.h"
#include "client/storage/unlock_store.h"

Database::Reencryption::Reencryption(Database& database) : database_(database) {}

Database::Reencryption::~Reencryption() = default;

Database::ReencryptResult Database::Reencryption::begin()
{
    CHECK_DATABASE_VALID(database_, Database::ReencryptResult::FAILED);

    // SQLite does not nest transactions on a connection, so one left from an earlier begin() must
    // end before a new one starts.
    transaction_.reset();
    auto transaction = std::make_unique<SqlTransaction>(database_.db());
    if (!transaction->begin(SqlDatabase::EXCLUSIVE))
    {
        LOG(LS_ERROR) << "Unable to begin transaction";
        return Database::ReencryptResult::FAILED;
    }

    const ReadResult hosts =
        LocalHostStore(database_).all(LocalHostStore::Scope::LIVE_AND_WAITING, &local_hosts_);
    const ReadResult router_hosts = RouterHostStore(database_).list(&router_hosts_);
    const ReadResult credentials = CredentialStore(database_).list(&credentials_);
    const ReadResult proxy = SettingsStore(database_).proxyConfig(&proxy_);
    RouterConfig router;
    const FindResult router_result = RouterStore(database_).find(&router);

    if (router_result == FindResult::FAILED)
    {
        LOG(LS_ERROR) << "Unable to read the router";
        return Database::ReencryptResult::FAILED;
    }

    const ReadResult results[] = {hosts, router_hosts, credentials, proxy};
    for (ReadResult result : results)
    {
        if (result == ReadResult::FAILED)
        {
            LOG(LS_ERROR) << "Unable to read the records";
            return Database::ReencryptResult::FAILED;
        }
    }
    // A separate pass lets FAILED win over INCOMPLETE: with hosts INCOMPLETE and proxy FAILED the
    // loop above has already returned FAILED.
    for (ReadResult result : results)
    {
        if (result == ReadResult::INCOMPLETE || router_result == FindResult::UNREADABLE)
        {
            LOG(LS_ERROR) << "Unable to read the records completely";
            return Database::ReencryptResult::UNREADABLE_RECORD;
        }
    }

    if (router_result == FindResult::FOUND)
        router_ = router;
    // Until here the transaction is a local, so each early return ends it and leaves transaction_
    // null.
    transaction_ = std::move(transaction);
    return Database::ReencryptResult::DONE;
}

bool Database::Reencryption::commit(const QByteArray& salt, const QByteArray& verifier,
                                    uint32_t version)
{
    if (!transaction_ || !transaction_->isActive())
    {
        LOG(LS_ERROR) << "The transaction is not active";
        return false;
    }

    if (!database_.rewriteEncryptedData(local_hosts_, router_, router_hosts_, credentials_, proxy_))
    {
        LOG(LS_ERROR) << "Unable to rewrite the encrypted data";
        return false;
    }

    if (!UnlockStore(database_).setMasterPassword(salt, verifier, version))
    {
        LOG(LS_ERROR) << "Unable to write the master password";
        return false;
    }

    // Out of the member before the commit: whatever the outcome, transaction_ is null afterwards
    // and a second commit() stops at the first check.
    std::unique_ptr<SqlTransaction> transaction = std::move(transaction_);
    if (!transaction->commit())
    {
        LOG(LS_ERROR) << "Unable to commit transaction";
        return false;
    }
    return true;
}
