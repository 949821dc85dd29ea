/*
 * Converts credentials to and from sealed sync payloads and applies what was received to the
 * vault. Sealing copies the fields into a protobuf message and hands it to SyncPayload with the
 * preserved extra fields; opening reverses that into a Config. Storing and erasing then work
 * inside the transaction the caller passes in.
 */
#include "client/sync/sync_credential_traits.h"

#include "client/storage/sync_transaction.h"
#include "client/sync/sync_payload.h"

namespace
{

// Bound given to unknownFields() on opening; what that returns stays in extra_fields and goes back
// into the payload at the next seal().
constexpr int kLastKnownField = proto::router::SyncCredential::kPasswordFieldNumber;

}  // namespace

template <>
std::optional<QByteArray> SyncCredentialTraits::seal(Database& /* database */,
                                                     const SecureByteArray& key,
                                                     const Config& credential)
{
    proto::router::SyncCredential message;
    // Declared after the message, so it is destroyed first, while the strings it points to still
    // exist.
    SyncPayload::SecretStrings secrets{message.mutable_username(), message.mutable_password()};

    message.set_type(static_cast<uint32_t>(credential.type));
    message.set_display_name(SyncPayload::toUtf8(credential.name));
    message.set_username(SyncPayload::toUtf8(credential.username));
    SyncPayload::setSecret(credential.password, message.mutable_password());
    return SyncPayload::seal(key, kType, recordId(credential), credential.extra_fields, &message);
}

template <>
SyncRecords::OpenResult SyncCredentialTraits::openReceived(Database& /* database */,
                                                           const SecureByteArray& key,
                                                           const proto::router::SyncRecord& record,
                                                           Config* out)
{
    // A deletion counts as opened but leaves |out| untouched, so the caller has to look at
    // deleted() before using it.
    if (record.deleted())
        return SyncRecords::OpenResult::OPENED;

    proto::router::SyncCredential message;
    SyncPayload::SecretStrings secrets{message.mutable_username(), message.mutable_password()};
    SecureByteArray plain;
    if (!SyncPayload::open(key, kType, record, &message, &plain))
        return SyncRecords::OpenResult::UNREADABLE;

    out->guid = SyncPayload::fromUtf8(record.id());
    out->type = static_cast<CredentialConfig::Type>(message.type());
    out->name = SyncPayload::fromUtf8(message.display_name());
    out->username = SyncPayload::fromUtf8(message.username());
    out->password = SyncPayload::secretOf(message.password());
    out->extra_fields = SyncPayload::unknownFields(plain.view(), kLastKnownField);

    // The range check uses the raw number from the message, so a type above OS is refused whatever
    // the cast made of it. |out| is already filled here, so its content counts only with OPENED.
    if (message.type() > static_cast<uint32_t>(CredentialConfig::Type::OS) || !out->isValid())
        return SyncRecords::OpenResult::UNREADABLE;
    return SyncRecords::OpenResult::OPENED;
}

template <>
bool SyncCredentialTraits::storeReceived(Database& database, SyncTransaction& transaction,
                                         Config credential, qint64 revision)
{
    return CredentialStore(database).storeReceived(transaction, credential, revision);
}

template <>
bool SyncCredentialTraits::eraseReceived(Database& /* database */, SyncTransaction& transaction,
                                         const QString& id)
{
    return transaction.eraseRecord(kType, id);
}
