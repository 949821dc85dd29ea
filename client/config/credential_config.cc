#include "client/config/credential_config.h"

#include "client/config/record_limits.h"
#include "client/config/record_sealing.h"
#include "messages/storage.pb.h"

bool CredentialConfig::isValid() const
{
    if (name.isEmpty() || name.size() > kMaxNameLength)
        return false;
    return !username.isEmpty() && !password.isEmpty();
}

std::optional<QByteArray> CredentialConfig::encryptedData() const
{
    proto::storage::CredentialBlob blob;
    blob.set_username(username.toStdString());
    blob.set_password(secureToStdString(password));
    blob.set_extra_fields(extra_fields.toStdString());

    std::optional<QByteArray> sealed = sealRecordMessage(blob, credentialAad(guid));

    wipeString(blob.mutable_username());
    wipeString(blob.mutable_password());
    return sealed;
}

bool CredentialConfig::setEncryptedData(const QByteArray& data)
{
    username.clear();
    password.clear();
    extra_fields.clear();

    if (data.isEmpty())
        return true;

    proto::storage::CredentialBlob blob;
    const bool opened = unsealRecordMessage(data, credentialAad(guid), &blob);
    if (opened)
    {
        username = QString::fromStdString(blob.username());
        password = secureFromStdString(blob.password());
        extra_fields = QByteArray::fromStdString(blob.extra_fields());
    }

    wipeString(blob.mutable_username());
    wipeString(blob.mutable_password());
    return opened;
}
