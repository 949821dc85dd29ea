/*
 * Turns a router host row into an encrypted sync record and back, and applies received records to
 * the local rows. On the way out, seal() replaces the row ids of the links with guids, since a row
 * id has meaning on one device alone, and encrypts the message under the id made by recordId(). On
 * the way in, openReceived() checks the id, decrypts the payload and looks the guids up again,
 * filling the config that storeReceived() takes; a deletion needs just the id and eraseReceived().
 * Fields the message does not know travel in extra_fields, so that a later seal() sends them on.
 */
#include "client/sync/sync_router_host_traits.h"

#include "base/logging.h"
#include "base/peer/host_id.h"
#include "client/storage/sync_transaction.h"
#include "client/sync/sync_crypto.h"
#include "client/sync/sync_links.h"
#include "client/sync/sync_payload.h"

namespace
{

// Bound given to unknownFields() in openReceived(). It has to stay the highest field number this
// code reads and writes, or a known field would also be kept in extra_fields.
constexpr int kLastKnownField = proto::router::SyncRouterHost::kProfileGuidFieldNumber;

}  // namespace

template <>
QString SyncRouterHostTraits::recordId(const Config& record)
{
    return QString::number(record.host_id, 10);
}

template <>
std::optional<QByteArray> SyncRouterHostTraits::seal(Database& database, const SecureByteArray& key,
                                                     const Config& record)
{
    // An empty optional is a failed lookup, not an empty guid. Sealing the record anyway would
    // tell the other devices that the link had been removed.
    const std::optional<QString> credential =
        SyncLinks::credentialGuid(database, record.credential_id);
    const std::optional<QString> os_credential =
        SyncLinks::credentialGuid(database, record.os_credential_id);
    const std::optional<QString> profile = SyncLinks::profileGuid(database, record.profile_id);
    if (!credential || !os_credential || !profile)
    {
        LOG(LS_ERROR) << "Unable to read the links of router host" << record.host_id;
        return std::nullopt;
    }

    proto::router::SyncRouterHost message;
    // Declared after the message and so destroyed before it: the strings it holds pointers to
    // still exist at that point.
    SyncPayload::SecretStrings secrets{message.mutable_username(), message.mutable_password()};

    message.set_username(SyncPayload::toUtf8(record.username));
    SyncPayload::setSecret(record.password, message.mutable_password());
    message.set_credential_guid(SyncPayload::toUtf8(*credential));
    message.set_os_credential_guid(SyncPayload::toUtf8(*os_credential));
    message.set_profile_guid(SyncPayload::toUtf8(*profile));
    if (record.extra_fields.isEmpty() && message.ByteSizeLong() == 0)
    {
        // A row that adds nothing would serialise to no bytes at all, which cannot be sealed: the
        // password is written out, empty, and reads back as the same empty record.
        static const char kEmptyPassword[] = {0x12, 0x00};
        return SyncCrypto::encryptRecord(key, kType, recordId(record).toUtf8(),
                                         QByteArrayView(kEmptyPassword, sizeof(kEmptyPassword)));
    }
    return SyncPayload::seal(key, kType, recordId(record), record.extra_fields, &message);
}

template <>
SyncRecords::OpenResult SyncRouterHostTraits::openReceived(Database& database,
                                                           const SecureByteArray& key,
                                                           const proto::router::SyncRecord& record,
                                                           Config* out)
{
    // Checked before the deletion test: a deletion with a bad id cannot name a row either.
    const QString id_text = SyncPayload::fromUtf8(record.id());
    // Text that is no host id becomes kInvalidHostId, so the test below covers malformed text and
    // the invalid id alike.
    const HostId host_id = isHostId(id_text) ? stringToHostId(id_text) : kInvalidHostId;
    if (host_id == kInvalidHostId || isTempHostId(host_id))
    {
        LOG(LS_ERROR) << "Invalid id of a router host record:" << id_text;
        return SyncRecords::OpenResult::UNREADABLE;
    }

    // A deletion leaves *out untouched; OPENED then says no more than that the id is good.
    if (record.deleted())
        return SyncRecords::OpenResult::OPENED;

    proto::router::SyncRouterHost message;
    SyncPayload::SecretStrings secrets{message.mutable_username(), message.mutable_password()};
    SecureByteArray plain;
    if (!SyncPayload::open(key, kType, record, &message, &plain))
        return SyncRecords::OpenResult::UNREADABLE;

    out->host_id = host_id;
    out->username = SyncPayload::fromUtf8(message.username());
    out->password = SyncPayload::secretOf(message.password());
    out->extra_fields = SyncPayload::unknownFields(plain.view(), kLastKnownField);

    const std::optional<qint64> credential =
        SyncLinks::credentialId(database, message.credential_guid());
    const std::optional<qint64> os_credential =
        SyncLinks::credentialId(database, message.os_credential_guid());
    const std::optional<qint64> profile = SyncLinks::profileId(database, message.profile_guid());
    // A lookup that succeeds may itself answer 0, for no link. The zeros put in for failed lookups
    // must not be stored: the check below returns UNREADABLE, with *out already partly filled.
    out->credential_id = credential.value_or(0);
    out->os_credential_id = os_credential.value_or(0);
    out->profile_id = profile.value_or(0);
    if (!credential || !os_credential || !profile)
    {
        LOG(LS_ERROR) << "Unable to read the links of received router host" << host_id;
        return SyncRecords::OpenResult::UNREADABLE;
    }

    if (!out->isValid())
        return SyncRecords::OpenResult::UNREADABLE;
    return SyncRecords::OpenResult::OPENED;
}

template <>
bool SyncRouterHostTraits::storeReceived(Database& database, SyncTransaction& transaction,
                                         Config record, qint64 revision)
{
    // The row only keeps what this device adds to a directory host; with nothing to add it goes.
    if (record.username.isEmpty() && record.extra_fields.isEmpty() && record.credential_id == 0 &&
        record.os_credential_id == 0 && record.profile_id == 0)
    {
        LOG(LS_INFO) << "Received router host" << record.host_id
                     << "holds nothing known to the device";
        return transaction.eraseRecord(kType, recordId(record));
    }
    return RouterHostStore(database).storeReceived(transaction, record, revision);
}

template <>
bool SyncRouterHostTraits::eraseReceived(Database& /* database */, SyncTransaction& transaction,
                                         const QString& id)
{
    // Same type and id text as the erasure of an empty record in storeReceived(), so both paths
    // remove the row in the same way.
    return transaction.eraseRecord(kType, id);
}
