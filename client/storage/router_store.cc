/*
 * Keeps the router account as one encrypted, base64-encoded settings value and decides what a
 * change of account or storage means for the records already synchronised. find() and
 * writeConfig() are the plain read and write; the methods that modify the record open a write
 * transaction, call find(), adjust the stored copy and write it back. SyncStore changes made on
 * the way belong to the same transaction, so returning before the commit undoes them together with
 * the record.
 */
#include "client/storage/router_store.h"

#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "client/storage/storage_util.h"
#include "client/storage/sync_store.h"

namespace
{

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

}  // namespace

// Clears the output before anything can fail, so old values don't survive a miss. An absent row, a
// database error and a record that can't be opened come back as different results, and save()
// relies on that difference.
Database::FindResult RouterStore::find(RouterConfig* router) const
{
    CHECK(router);
    *router = RouterConfig();
    CHECK_DATABASE_VALID(database(), Database::FindResult::FAILED);

    SqlDatabase& db = database().db();
    SqlQuery query(db, "SELECT value FROM settings WHERE name=?");
    query.addText(QString::fromLatin1(kSettingRouter));

    const Database::FindResult found = stepToRow(db, query);
    if (found != Database::FindResult::FOUND)
        return found;

    // Set before decryption, so the guid is present on an UNREADABLE result too.
    router->database_guid = database().guid();
    // fromBase64() skips invalid characters instead of failing, so damaged text is noticed only
    // when setEncryptedData() rejects the bytes.
    const QByteArray data = QByteArray::fromBase64(query.columnText(0).toLatin1());
    if (!router->setEncryptedData(data))
    {
        LOG(LS_ERROR) << "Unable to read encrypted data of router";
        LOG(LS_ERROR) << "Unable to read the data of router";
        return Database::FindResult::UNREADABLE;
    }
    return Database::FindResult::FOUND;
}

// Writes the record exactly as given, without merging in stored values and without opening a
// transaction. Callers that read first must already hold one.
bool RouterStore::writeConfig(const RouterConfig& router)
{
    if (!router.isValid())
    {
        LOG(LS_ERROR) << "Invalid parameters";
        return false;
    }

    std::optional<QByteArray> data = router.encryptedData();
    if (!data)
        return false;

    return writeSetting(kSettingRouter, QString::fromLatin1(data->toBase64()));
}

// Removes just the settings row; the sync state of the records is left as it is.
bool RouterStore::clearConfig()
{
    CHECK_DATABASE_VALID(database(), false);

    SqlDatabase& db = database().db();
    SqlQuery query(db, "DELETE FROM settings WHERE name=?");
    query.addText(QString::fromLatin1(kSettingRouter));
    return execOrLog(db, query);
}

// Merges the caller's account data with the stored attachment. The storage ID, key and pending
// flag in the argument are ignored: they come from the stored record while synchronisation is on
// and are cleared when it is off.
bool RouterStore::save(const RouterConfig& router)
{
    SqlTransaction transaction(database().db());
    if (!beginWriteTransaction(transaction))
        return false;

    RouterConfig stored;
    const Database::FindResult found = find(&stored);
    // A failed read says nothing about what is stored, so going on could overwrite a good record
    // with one that has lost its guid and attachment.
    if (found == Database::FindResult::FAILED)
        return false;
    // A missing or unreadable record counts as none: no user guid, synchronisation off, no
    // storage.
    if (found != Database::FindResult::FOUND)
        stored = RouterConfig();

    RouterConfig updated = router;

    if (updated.user_guid.isEmpty())
    {
        // If the stored account "operator" has synchronisation off and "someone-else" is saved
        // with it on, confirmation is needed and the accounts differ, so the old guid is not
        // carried over. If synchronisation was already on, no confirmation is needed and the guid
        // stays.
        const bool moving_to_other_account =
            stored.isSyncConfirmationNeeded(updated) && !stored.hasSameAccount(updated);
        if (!moving_to_other_account)
            updated.user_guid = stored.user_guid;
    }

    if (updated.sync_enabled)
    {
        updated.sync_storage_id = stored.sync_storage_id;
        updated.sync_storage_key = stored.sync_storage_key;
        updated.sync_reset_pending = stored.sync_reset_pending;
    }
    else
    {
        updated.sync_storage_id.clear();
        updated.sync_storage_key.clear();
        updated.sync_reset_pending = false;

        // A stored ID means the records may carry revisions of that storage. Without one there is
        // nothing to detach from and the reset is skipped.
        if (!stored.sync_storage_id.isEmpty())
        {
            LOG(LS_INFO) << "The device is detached from the storage"
                         << stored.sync_storage_id.toHex();
            // Has to run in the same transaction as writeConfig() below; otherwise a failed write
            // would leave reset records beside a record that still names the storage.
            if (!SyncStore(database()).reset())
            {
                LOG(LS_ERROR) << "Unable to detach the records from the storage";
                return false;
            }
        }
    }

    if (!writeConfig(updated))
        return false;
    return transaction.commit();
}

// Needs a readable record for the same account with synchronisation on. A flag that is already set
// counts as success and the row is not rewritten.
bool RouterStore::setSyncStorageResetPending(const RouterConfig& router)
{
    SqlTransaction transaction(database().db());
    if (!beginWriteTransaction(transaction))
        return false;

    RouterConfig stored;
    if (find(&stored) != Database::FindResult::FOUND)
    {
        LOG(LS_ERROR) << "Unable to read the router";
        return false;
    }

    if (!stored.hasSameAccount(router))
    {
        LOG(LS_WARNING) << "The router is saved for another account";
        return false;
    }

    if (!stored.sync_enabled)
    {
        LOG(LS_WARNING) << "The synchronization is turned off";
        return false;
    }

    if (!stored.sync_reset_pending)
    {
        stored.sync_reset_pending = true;
        if (!writeConfig(stored))
        {
            LOG(LS_ERROR) << "Unable to write the router";
            return false;
        }
        LOG(LS_INFO) << "The reset of the storage is set pending";
    }

    return transaction.commit();
}

// Points the address book at storage_id. DETACHED means the saved record no longer fits the
// caller's router (absent, another account or synchronisation off), while FAILED is a read, write
// or preparation error.
Database::SyncResult RouterStore::setSyncStorage(const RouterConfig& router,
                                                 const QByteArray& storage_id,
                                                 const SecureByteArray& key, bool reset)
{
    SqlTransaction transaction(database().db());
    if (!beginWriteTransaction(transaction))
        return Database::SyncResult::FAILED;

    RouterConfig stored;
    switch (find(&stored))
    {
        case Database::FindResult::FOUND:
            break;
        case Database::FindResult::NOT_FOUND:
            LOG(LS_WARNING) << "The router is not saved";
            return Database::SyncResult::DETACHED;
        default:
            LOG(LS_ERROR) << "Unable to read the router";
            return Database::SyncResult::FAILED;
    }

    if (!stored.hasSameAccount(router))
    {
        LOG(LS_WARNING) << "The router is saved for another account";
        return Database::SyncResult::DETACHED;
    }
    if (!stored.sync_enabled)
    {
        LOG(LS_WARNING) << "The synchronization is turned off";
        return Database::SyncResult::DETACHED;
    }

    // The flag is dropped only if the caller also knew of it. With the stored flag set and the
    // caller's unset, it survives the change of storage.
    const bool clear_pending = router.sync_reset_pending && stored.sync_reset_pending;
    bool write = false;

    // Same storage: the records keep their revisions, |reset| plays no part, and the row is
    // written only if the key or the flag changes.
    if (stored.sync_storage_id == storage_id)
    {
        if (!(stored.sync_storage_key == key))
        {
            stored.sync_storage_id = storage_id;
            stored.sync_storage_key = key;
            write = true;
        }
        if (clear_pending)
        {
            stored.sync_reset_pending = false;
            write = true;
        }
    }
    else
    {
        // Discard applies when the storage this device was attached to has been reset and the
        // reset was not its own pending one. A to B with |reset| and nothing pending discards; the
        // same move with the flag stored calls reset(), so the local records go to B. An empty old
        // ID is a first attachment, where local records must be kept as well.
        const bool discard = reset && !stored.sync_storage_id.isEmpty() && !storage_id.isEmpty() &&
                             !stored.sync_reset_pending;

        LOG(LS_INFO) << "Storage" << stored.sync_storage_id.toHex() << "is replaced with"
                     << storage_id.toHex() << "reset:" << boolText(reset)
                     << "reset pending:" << boolText(stored.sync_reset_pending)
                     << "discard:" << boolText(discard);

        SyncStore sync(database());
        // The records are prepared before the new ID is stored, and a failure here leaves both as
        // they were.
        if (!(discard ? sync.discard() : sync.reset()))
        {
            LOG(LS_ERROR) << "Unable to prepare the records for another storage";
            return Database::SyncResult::FAILED;
        }

        stored.sync_storage_id = storage_id;
        stored.sync_storage_key = key;
        if (clear_pending)
            stored.sync_reset_pending = false;
        write = true;
    }

    if (write && !writeConfig(stored))
    {
        LOG(LS_ERROR) << "Unable to write the router";
        return Database::SyncResult::FAILED;
    }

    if (!commitTransaction(transaction))
        return Database::SyncResult::FAILED;
    return Database::SyncResult::DONE;
}
