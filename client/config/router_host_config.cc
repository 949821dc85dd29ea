#include "client/config/router_host_config.h"

#include "base/peer/host_id.h"
#include "client/config/record_limits.h"
#include "client/config/record_sealing.h"
#include "messages/storage.pb.h"

bool RouterHostConfig::isValid() const
{
    if (host_id == 0 || isTempHostId(host_id))
        return false;
    return username.isEmpty() == password.isEmpty();
}

std::optional<QByteArray> RouterHostConfig::encryptedData() const
{
    if (username.isEmpty() && password.isEmpty() && extra_fields.isEmpty())
        return QByteArray();

    proto::storage::HostBlob blob;
    blob.set_username(username.toStdString());
    blob.set_password(secureToStdString(password));
    blob.set_extra_fields(extra_fields.toStdString());

    std::optional<QByteArray> sealed = sealRecordMessage(blob, routerHostAad(host_id));

    wipeString(blob.mutable_username());
    wipeString(blob.mutable_password());
    return sealed;
}

bool RouterHostConfig::setEncryptedData(const QByteArray& data)
{
    username.clear();
    password.clear();
    extra_fields.clear();

    if (data.isEmpty())
        return true;

    proto::storage::HostBlob blob;
    const bool opened = unsealRecordMessage(data, routerHostAad(host_id), &blob);
    if (opened)
    {
        username = QString::fromStdString(blob.username());
        password = secureFromStdString(blob.password());
        extra_fields = QByteArray::fromStdString(blob.extra_fields());
    }

    wipeString(blob.mutable_address());
    wipeString(blob.mutable_username());
    wipeString(blob.mutable_password());
    return opened;
}
