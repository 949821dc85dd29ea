/*
 * Keeps the master-password state as text in settings rows, byte values as Base64 and the version
 * as a decimal number, with empty text standing for a value that is not set.
 */
#include "client/storage/unlock_store.h"

#include "base/sql/sql_transaction.h"
#include "client/storage/storage_util.h"

bool UnlockStore::isMasterPasswordSet() const
{
    SqlDatabase& db = database().db();
    // A read transaction that is never committed: both rows come from one snapshot and the
    // destructor rolls it back.
    SqlTransaction transaction(db);
    // A deferred begin takes no lock by itself; the first read below opens the snapshot.
    if (!transaction.begin(SqlDatabase::DEFERRED))
    {
        LOG(LS_ERROR) << "Unable to start transaction:" << db.lastError();
        return false;
    }
    if (readSetting(kSettingSalt).isEmpty())
        return false;
    return !readSetting(kSettingVerifier).isEmpty();
}

QByteArray UnlockStore::masterPasswordSalt() const
{
    return QByteArray::fromBase64(readSetting(kSettingSalt).toLatin1());
}

QByteArray UnlockStore::masterPasswordVerifier() const
{
    return QByteArray::fromBase64(readSetting(kSettingVerifier).toLatin1());
}

// Empty text, or text that is not an unsigned number, reads as version 0.
uint32_t UnlockStore::masterPasswordVersion() const
{
    bool ok = false;
    const uint value = readSetting(kSettingVersion).toUInt(&ok);
    return ok ? value : 0;
}

QByteArray UnlockStore::autoUnlockBlob() const
{
    return QByteArray::fromBase64(readSetting(kSettingAutoUnlock).toLatin1());
}

// An empty blob is stored as empty text and reads back as an empty array.
bool UnlockStore::setAutoUnlockBlob(const QByteArray& blob)
{
    return writeSetting(kSettingAutoUnlock, QString::fromLatin1(blob.toBase64()));
}

bool UnlockStore::setMasterPassword(const QByteArray& salt, const QByteArray& verifier,
                                    uint32_t version)
{
    // The && stops at the first row that fails, so a caller that needs all three rows or none must
    // roll back its own transaction on false.
    return writeSetting(kSettingSalt, QString::fromLatin1(salt.toBase64())) &&
           writeSetting(kSettingVerifier, QString::fromLatin1(verifier.toBase64())) &&
           writeSetting(kSettingVersion, QString::number(version));
}
