#include "client/sync/sync_payload.h"

#include "base/crypto/secure_memory.h"
#include "base/serialization.h"
#include "client/config/record_limits.h"
#include "client/config/record_sealing.h"
#include "client/sync/sync_crypto.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message_lite.h>
#include <google/protobuf/wire_format_lite.h>

using google::protobuf::internal::WireFormatLite;

SyncPayload::SecretStrings::~SecretStrings()
{
    for (std::string* text : strings_) memZero(text);
}

// static
QByteArray SyncPayload::unknownFields(QByteArrayView payload, int last_known)
{
    std::string unknown;
    {
        google::protobuf::io::CodedInputStream input(
            reinterpret_cast<const uint8_t*>(payload.data()), static_cast<int>(payload.size()));
        google::protobuf::io::StringOutputStream sink(&unknown);
        google::protobuf::io::CodedOutputStream output(&sink);

        for (;;)
        {
            const uint32_t tag = input.ReadTag();
            if (tag == 0)
                break;
            if (WireFormatLite::GetTagFieldNumber(tag) > last_known)
            {
                if (!WireFormatLite::SkipField(&input, tag, &output))
                    return QByteArray();
            }
            else if (!WireFormatLite::SkipField(&input, tag))
            {
                return QByteArray();
            }
        }
        if (!input.ConsumedEntireMessage())
            return QByteArray();
    }
    return QByteArray::fromStdString(unknown);
}

// static
bool SyncPayload::setUnknownFields(const QByteArray& unknown,
                                   google::protobuf::MessageLite* message)
{
    if (unknown.isEmpty())
        return true;
    return message->MergeFromString(unknown.toStdString());
}

// static
void SyncPayload::setSecret(const SecureString& secret, std::string* out)
{
    memZero(out);
    *out = secureToStdString(secret);
}

// static
SecureString SyncPayload::secretOf(const std::string& text)
{
    return secureFromStdString(text);
}

// static
std::optional<QByteArray> SyncPayload::seal(const SecureByteArray& key,
                                            proto::router::SyncDataType type, const QString& id,
                                            const QByteArray& unknown,
                                            google::protobuf::MessageLite* message)
{
    if (!setUnknownFields(unknown, message))
        return std::nullopt;
    const SecureByteArray plain = serializeToSecure(*message);
    return SyncCrypto::encryptRecord(key, type, id.toUtf8(), plain.view());
}

// static
bool SyncPayload::open(const SecureByteArray& key, proto::router::SyncDataType type,
                       const proto::router::SyncRecord& record,
                       google::protobuf::MessageLite* message, SecureByteArray* plain)
{
    std::optional<QByteArray> opened = SyncCrypto::decryptRecord(
        key, type, QByteArrayView(record.id()), QByteArrayView(record.data()));
    if (!opened)
        return false;
    *plain = SecureByteArray(std::move(*opened));
    return parseFromBytes(plain->constData(), plain->size(), message);
}
