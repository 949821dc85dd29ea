#include "client/config/local_host_config.h"

#include "client/config/record_limits.h"
#include "client/config/record_sealing.h"
#include "messages/storage.pb.h"

bool LocalHostConfig::isValid() const
{
    if (name.isEmpty() || name.size() > kMaxNameLength)
        return false;
    if (comment.size() > kMaxCommentLength)
        return false;
    if (address.isEmpty() || group_id < 0)
        return false;
    return username.isEmpty() == password.isEmpty();
}

std::optional<QByteArray> LocalHostConfig::encryptedData() const
{
    proto::storage::HostBlob blob;
    blob.set_address(address.toStdString());
    blob.set_username(username.toStdString());
    blob.set_password(secureToStdString(password));
    blob.set_extra_fields(extra_fields.toStdString());

    std::optional<QByteArray> sealed = sealRecordMessage(blob, kLocalHostLabel);

    wipeString(blob.mutable_address());
    wipeString(blob.mutable_username());
    wipeString(blob.mutable_password());
    return sealed;
}

// static
std::optional<QString> LocalHostConfig::sealedAddress(QByteArrayView data)
{
    if (data.isEmpty())
        return QString();

    proto::storage::HostBlob blob;
    const bool opened = unsealRecordMessage(data, kLocalHostLabel, &blob);
    std::optional<QString> address;
    if (opened)
        address = QString::fromStdString(blob.address());
    wipeString(blob.mutable_address());
    wipeString(blob.mutable_username());
    wipeString(blob.mutable_password());
    return address;
}

bool LocalHostConfig::setEncryptedData(QByteArrayView data)
{
    address.clear();
    username.clear();
    password.clear();
    extra_fields.clear();

    if (data.isEmpty())
        return true;

    proto::storage::HostBlob blob;
    if (!unsealRecordMessage(data, kLocalHostLabel, &blob))
    {
        wipeString(blob.mutable_address());
        wipeString(blob.mutable_username());
        wipeString(blob.mutable_password());
        return false;
    }

    address = QString::fromStdString(blob.address());
    username = QString::fromStdString(blob.username());
    password = secureFromStdString(blob.password());
    extra_fields = QByteArray::fromStdString(blob.extra_fields());

    wipeString(blob.mutable_address());
    wipeString(blob.mutable_username());
    wipeString(blob.mutable_password());
    return true;
}
