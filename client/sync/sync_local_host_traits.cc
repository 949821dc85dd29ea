#include "client/sync/sync_local_host_traits.h"

#include "base/logging.h"
#include "client/storage/sync_transaction.h"
#include "client/sync/sync_links.h"
#include "client/sync/sync_payload.h"

namespace
{

constexpr int kLastKnownField = proto::router::SyncLocalHost::kCreateTimeFieldNumber;

}  // namespace

template <>
std::optional<QByteArray> SyncLocalHostTraits::seal(Database& database, const SecureByteArray& key,
                                                    const Config& record)
{
    const std::optional<QString> group = SyncLinks::groupGuid(database, record.group_id);
    const std::optional<QString> credential =
        SyncLinks::credentialGuid(database, record.credential_id);
    const std::optional<QString> os_credential =
        SyncLinks::credentialGuid(database, record.os_credential_id);
    const std::optional<QString> profile = SyncLinks::profileGuid(database, record.profile_id);
    if (!group || !credential || !os_credential || !profile)
    {
        LOG(LS_ERROR) << "Unable to read the links of host" << record.id;
        return std::nullopt;
    }

    proto::router::SyncLocalHost message;
    SyncPayload::SecretStrings secrets{message.mutable_address(), message.mutable_username(),
                                       message.mutable_password()};

    message.set_group_guid(SyncPayload::toUtf8(*group));
    message.set_name(SyncPayload::toUtf8(record.name));
    message.set_comment(SyncPayload::toUtf8(record.comment));
    message.set_address(SyncPayload::toUtf8(record.address));
    message.set_username(SyncPayload::toUtf8(record.username));
    SyncPayload::setSecret(record.password, message.mutable_password());
    message.set_credential_guid(SyncPayload::toUtf8(*credential));
    message.set_os_credential_guid(SyncPayload::toUtf8(*os_credential));
    message.set_profile_guid(SyncPayload::toUtf8(*profile));
    message.set_create_time(record.create_time);
    return SyncPayload::seal(key, kType, recordId(record), record.extra_fields, &message);
}

template <>
SyncRecords::OpenResult SyncLocalHostTraits::openReceived(Database& database,
                                                          const SecureByteArray& key,
                                                          const proto::router::SyncRecord& record,
                                                          Config* out)
{
    if (record.deleted())
        return SyncRecords::OpenResult::OPENED;

    proto::router::SyncLocalHost message;
    SyncPayload::SecretStrings secrets{message.mutable_address(), message.mutable_username(),
                                       message.mutable_password()};
    SecureByteArray plain;
    if (!SyncPayload::open(key, kType, record, &message, &plain))
        return SyncRecords::OpenResult::UNREADABLE;

    out->guid = SyncPayload::fromUtf8(record.id());
    out->name = SyncPayload::fromUtf8(message.name());
    out->comment = SyncPayload::fromUtf8(message.comment());
    out->address = SyncPayload::fromUtf8(message.address());
    out->username = SyncPayload::fromUtf8(message.username());
    out->password = SyncPayload::secretOf(message.password());
    out->create_time = message.create_time();
    out->extra_fields = SyncPayload::unknownFields(plain.view(), kLastKnownField);

    // Checked on the caller's zero links first, so an invalid host leaves no placeholders behind.
    if (!out->isValid())
        return SyncRecords::OpenResult::UNREADABLE;

    const std::optional<qint64> group = SyncLinks::groupId(database, message.group_guid());
    const std::optional<qint64> credential =
        SyncLinks::credentialId(database, message.credential_guid());
    const std::optional<qint64> os_credential =
        SyncLinks::credentialId(database, message.os_credential_guid());
    const std::optional<qint64> profile = SyncLinks::profileId(database, message.profile_guid());
    if (!group || !credential || !os_credential || !profile)
    {
        LOG(LS_ERROR) << "Unable to read the links of received host" << out->guid;
        return SyncRecords::OpenResult::UNREADABLE;
    }
    out->group_id = *group;
    out->credential_id = *credential;
    out->os_credential_id = *os_credential;
    out->profile_id = *profile;
    return SyncRecords::OpenResult::OPENED;
}

template <>
bool SyncLocalHostTraits::storeReceived(Database& database, SyncTransaction& transaction,
                                        Config record, qint64 revision)
{
    return LocalHostStore(database).storeReceived(transaction, record, revision);
}

template <>
bool SyncLocalHostTraits::eraseReceived(Database& /* database */, SyncTransaction& transaction,
                                        const QString& id)
{
    return transaction.eraseRecord(kType, id);
}
