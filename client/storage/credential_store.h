#ifndef CLIENT_STORAGE_CREDENTIAL_STORE_H
#define CLIENT_STORAGE_CREDENTIAL_STORE_H

#include "client/config/credential_config.h"
#include "client/storage/database.h"
#include "client/storage/sync_state.h"

#include <QList>

#include <functional>

#include <optional>

class SyncTransaction;

// The credentials vault: the operations on the credentials table. A value object on the calling
// thread's Database; keeps no state between calls.
class CredentialStore
{
public:
    using Unsynced = ::Unsynced<CredentialConfig>;

    explicit CredentialStore(Database& database) : database_(database) {}

    Database::ReadResult list(QList<CredentialConfig>* credentials,
                              std::optional<CredentialConfig::Type> type = std::nullopt) const;
    Database::FindResult find(qint64 id, CredentialConfig* credential) const;
    Database::FindResult findByGuid(const QString& guid, CredentialConfig* credential) const;
    bool add(CredentialConfig& credential);
    // Inside a transaction of the caller's, the write joins it.
    bool modify(const CredentialConfig& credential);

    enum class ImportEnd
    {
        DONE = 0,
        FAILED = 1,
        CANCELLED = 2
    };
    struct ImportCounts
    {
        qsizetype added = 0;
        qsizetype replaced = 0;
    };
    // Imports the entries of |credentials| at |indexes|, in that order, matched to the vault by
    // guid: an entry whose guid no live entry has is added under that guid (a removed entry of
    // it comes back); a live entry of that guid, readable or not, has its name, user name and
    // password replaced and keeps its id and its stored type (a file must not turn one kind of
    // credentials into the other). Written in few transactions, each entry in a savepoint of its
    // own: an entry that fails takes back only its own writes and ends the import, and the
    // entries before it stay. |next|, called before each entry with the number written so far,
    // says whether to go on (false ends it as CANCELLED, keeping what was written). |counts|
    // holds what is in the vault when it returns; on FAILED |failed| is the index of the entry
    // that could not be written.
    ImportEnd importEntries(const QList<CredentialConfig>& credentials, const QList<int>& indexes,
                            const std::function<bool(qsizetype written)>& next,
                            ImportCounts* counts, int* failed);

    bool remove(qint64 id);
    Database::ReadResult unsynced(QList<Unsynced>* credentials) const;
    // The same rows one at a time in row order (only those after |after_row| when given), until
    // |take| returns false.
    Database::ReadResult unsynced(const std::function<bool(Unsynced& row)>& take,
                                  std::optional<qint64> after_row = std::nullopt) const;
    bool storeReceived(SyncTransaction& transaction, const CredentialConfig& credential,
                       qint64 revision);
    bool addEmptyRow(const QString& guid, qint64* id);
    Database::FindResult findRowIdByGuid(const QString& guid, qint64* id) const;
    Database::FindResult findGuidByRowId(qint64 id, QString* guid) const;

private:
    // One entry of an import; |added| tells which way it went.
    bool importEntry(const CredentialConfig& entry, bool* added);

    Database& database_;
};

#endif  // CLIENT_STORAGE_CREDENTIAL_STORE_H
