#include "client/sync/sync_profile_traits.h"

#include "base/logging.h"
#include "client/storage/sync_transaction.h"
#include "client/sync/sync_payload.h"

namespace
{

constexpr int kLastKnownField = proto::router::SyncProfile::kDesktopFieldNumber;

}  // namespace

template <>
std::optional<QByteArray> SyncProfileTraits::seal(Database& /* database */,
                                                  const SecureByteArray& key, const Config& record)
{
    proto::router::SyncProfile message;
    message.set_name(SyncPayload::toUtf8(record.name));
    message.set_udp_methods(record.udp_methods);
    // Always written, even empty: it keeps the payload of a blank default profile from being
    // zero bytes, which cannot be sealed.
    *message.mutable_desktop() = record.desktop;
    // Where sessions are recorded is a path on this device only.
    message.mutable_desktop()->clear_recording_path();
    return SyncPayload::seal(key, kType, recordId(record), record.extra_fields, &message);
}

template <>
SyncRecords::OpenResult SyncProfileTraits::openReceived(Database& /* database */,
                                                        const SecureByteArray& key,
                                                        const proto::router::SyncRecord& record,
                                                        Config* out)
{
    if (record.deleted())
    {
        if (record.id() == ProfileConfig::kDefaultGuid)
        {
            LOG(LS_ERROR) << "The storage holds the default profile as removed";
            return SyncRecords::OpenResult::UNREADABLE;
        }
        return SyncRecords::OpenResult::OPENED;
    }

    proto::router::SyncProfile message;
    SecureByteArray plain;
    if (!SyncPayload::open(key, kType, record, &message, &plain))
        return SyncRecords::OpenResult::UNREADABLE;

    out->guid = SyncPayload::fromUtf8(record.id());
    out->name = SyncPayload::fromUtf8(message.name());
    out->udp_methods = message.udp_methods();
    // Without a desktop the profile gets an empty configuration (message.desktop() is the
    // default instance then).
    out->desktop = message.desktop();
    out->extra_fields = SyncPayload::unknownFields(plain.view(), kLastKnownField);

    if (!out->isValid())
        return SyncRecords::OpenResult::UNREADABLE;
    return SyncRecords::OpenResult::OPENED;
}

template <>
bool SyncProfileTraits::storeReceived(Database& database, SyncTransaction& transaction,
                                      Config record, qint64 revision)
{
    ProfileStore store(database);
    ProfileConfig local;
    switch (store.findByGuid(record.guid, &local))
    {
        case Database::FindResult::FAILED:
            LOG(LS_ERROR) << "Unable to read profile" << record.guid;
            return false;
        case Database::FindResult::FOUND:
            // Each device keeps its own place for recordings.
            record.desktop.set_recording_path(local.desktop.recording_path());
            break;
        default:
            record.desktop.clear_recording_path();
            break;
    }
    return store.storeReceived(transaction, record, revision);
}

template <>
bool SyncProfileTraits::eraseReceived(Database& /* database */, SyncTransaction& transaction,
                                      const QString& id)
{
    return transaction.eraseRecord(kType, id);
}
