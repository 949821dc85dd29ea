#include "client/sync/sync_local_group_traits.h"

#include "base/logging.h"
#include "client/storage/sync_transaction.h"
#include "client/sync/sync_links.h"
#include "client/sync/sync_payload.h"

namespace
{

constexpr int kLastKnownField = proto::router::SyncLocalGroup::kCommentFieldNumber;

}  // namespace

template <>
std::optional<QByteArray> SyncLocalGroupTraits::seal(Database& database, const SecureByteArray& key,
                                                     const Config& record)
{
    const std::optional<QString> parent = SyncLinks::groupGuid(database, record.parent_id);
    if (!parent)
    {
        LOG(LS_ERROR) << "Unable to read the parent of group" << record.id;
        return std::nullopt;
    }

    proto::router::SyncLocalGroup message;
    message.set_parent_guid(SyncPayload::toUtf8(*parent));
    message.set_name(SyncPayload::toUtf8(record.name));
    message.set_comment(SyncPayload::toUtf8(record.comment));
    return SyncPayload::seal(key, kType, recordId(record), record.extra_fields, &message);
}

template <>
SyncRecords::OpenResult SyncLocalGroupTraits::openReceived(Database& database,
                                                           const SecureByteArray& key,
                                                           const proto::router::SyncRecord& record,
                                                           Config* out)
{
    if (record.deleted())
        return SyncRecords::OpenResult::OPENED;

    proto::router::SyncLocalGroup message;
    SecureByteArray plain;
    if (!SyncPayload::open(key, kType, record, &message, &plain))
        return SyncRecords::OpenResult::UNREADABLE;

    out->guid = SyncPayload::fromUtf8(record.id());
    out->name = SyncPayload::fromUtf8(message.name());
    out->comment = SyncPayload::fromUtf8(message.comment());
    out->extra_fields = SyncPayload::unknownFields(plain.view(), kLastKnownField);

    // Checked before the parent is looked up, so an invalid group leaves no placeholder behind.
    if (!out->isValid())
        return SyncRecords::OpenResult::UNREADABLE;

    const std::optional<qint64> parent = SyncLinks::groupId(database, message.parent_guid());
    if (!parent)
    {
        LOG(LS_ERROR) << "Unable to read the parent of received group" << out->guid;
        return SyncRecords::OpenResult::UNREADABLE;
    }
    out->parent_id = *parent;
    return SyncRecords::OpenResult::OPENED;
}

template <>
bool SyncLocalGroupTraits::storeReceived(Database& database, SyncTransaction& transaction,
                                         Config record, qint64 revision)
{
    return LocalGroupStore(database).storeReceived(transaction, record, revision);
}

template <>
bool SyncLocalGroupTraits::eraseReceived(Database& database, SyncTransaction& transaction,
                                         const QString& id)
{
    // Unlike the other types, the group goes with everything below it.
    return LocalGroupStore(database).eraseReceived(transaction, id);
}
