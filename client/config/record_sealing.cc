#include "client/config/record_sealing.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_memory.h"
#include "base/logging.h"
#include "base/serialization.h"

#include <google/protobuf/message_lite.h>

QByteArray routerHostAad(uint64_t host_id)
{
    return QByteArray(kRouterHostLabelPrefix) +
           QByteArray::number(static_cast<qulonglong>(host_id));
}

QByteArray credentialAad(const QString& guid)
{
    return QByteArray(kCredentialLabelPrefix) + guid.toUtf8();
}

SecureByteArray serializeToSecure(const google::protobuf::MessageLite& message)
{
    SecureByteArray plain(
        QByteArray(static_cast<qsizetype>(message.ByteSizeLong()), Qt::Uninitialized));
    if (!plain.isEmpty())
        message.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(plain.data()));
    return plain;
}

std::optional<QByteArray> sealRecordMessage(const google::protobuf::MessageLite& message,
                                            QByteArrayView aad)
{
    DataCryptor& cryptor = DataCryptor::instance();
    // A locked address book (or a damaged one that never got a key) must not end the program:
    // the record simply cannot be written.
    if (!cryptor.isValid())
    {
        LOG(LS_ERROR) << "No data key is installed, the record cannot be sealed";
        return std::nullopt;
    }

    const SecureByteArray plain = serializeToSecure(message);
    std::optional<QByteArray> sealed = cryptor.encrypt(plain.view(), aad);
    if (!sealed)
    {
        LOG(LS_ERROR) << "Unable to encrypt record data";
        return std::nullopt;
    }
    return sealed;
}

bool unsealRecordMessage(QByteArrayView sealed, QByteArrayView aad,
                         google::protobuf::MessageLite* message)
{
    DataCryptor& cryptor = DataCryptor::instance();
    if (!cryptor.isValid())
    {
        LOG(LS_ERROR) << "No data key is installed, the record cannot be opened";
        return false;
    }

    std::optional<QByteArray> opened = cryptor.decrypt(sealed, aad);
    if (!opened)
    {
        LOG(LS_ERROR) << "Unable to decrypt record data";
        return false;
    }

    // The plain form is wiped when it goes out of scope.
    const SecureByteArray plain(std::move(*opened));
    if (!parseFromBytes(plain.constData(), plain.size(), message))
    {
        LOG(LS_ERROR) << "Unable to parse record data";
        return false;
    }
    return true;
}

void wipeString(std::string* str)
{
    memZero(str);
}
