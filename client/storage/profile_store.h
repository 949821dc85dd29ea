#ifndef CLIENT_STORAGE_PROFILE_STORE_H
#define CLIENT_STORAGE_PROFILE_STORE_H

#include "client/config/profile_config.h"
#include "client/storage/database.h"
#include "client/storage/sync_state.h"

#include <QList>

#include <functional>
#include <optional>

struct HostConfig;
class SyncTransaction;

// The operations on the profiles table, among them the default profile that every address book
// holds. A value object on the calling thread's Database; keeps no state between calls.
class ProfileStore
{
public:
    using Unsynced = ::Unsynced<ProfileConfig>;

    explicit ProfileStore(Database& database) : database_(database) {}

    bool add(ProfileConfig& profile);
    bool modify(ProfileConfig& profile);
    bool remove(qint64 id);
    Database::FindResult find(qint64 id, ProfileConfig* profile) const;
    Database::FindResult findByGuid(const QString& guid, ProfileConfig* profile) const;
    Database::ReadResult list(QList<ProfileConfig>* profiles) const;
    ProfileConfig defaultProfile() const;
    ProfileConfig hostProfile(const HostConfig& host) const;
    bool ensureDefaultProfile();

    Database::FindResult findRowIdByGuid(const QString& guid, qint64* id) const;
    Database::FindResult findGuidByRowId(qint64 id, QString* guid) const;
    bool addEmptyRow(const QString& guid, qint64* id);
    Database::ReadResult unsynced(QList<Unsynced>* profiles) const;
    // The same rows one at a time in row order (only those after |after_row| when given), until
    // |take| returns false.
    Database::ReadResult unsynced(const std::function<bool(Unsynced& row)>& take,
                                  std::optional<qint64> after_row = std::nullopt) const;
    bool storeReceived(SyncTransaction& transaction, const ProfileConfig& profile, qint64 revision);

private:
    Database& database_;
};

#endif  // CLIENT_STORAGE_PROFILE_STORE_H
