#ifndef CLIENT_STORAGE_UNLOCK_STORE_H
#define CLIENT_STORAGE_UNLOCK_STORE_H

#include "client/storage/settings_row_store.h"

#include <QByteArray>

// The settings rows that hold an address book's master-password state: the salt, the verifier,
// the version of the scheme and the machine-bound remembered key. The file keeps no key.
class UnlockStore : public SettingsRowStore
{
public:
    explicit UnlockStore(Database& database) : SettingsRowStore(database) {}

    // Salt and verifier read from one snapshot; both must be set.
    bool isMasterPasswordSet() const;

    QByteArray masterPasswordSalt() const;
    QByteArray masterPasswordVerifier() const;
    uint32_t masterPasswordVersion() const;
    QByteArray autoUnlockBlob() const;

    bool setAutoUnlockBlob(const QByteArray& blob);
    // Writes the three rows in order; runs inside the caller's transaction when there is one.
    bool setMasterPassword(const QByteArray& salt, const QByteArray& verifier, uint32_t version);
};

#endif  // CLIENT_STORAGE_UNLOCK_STORE_H
