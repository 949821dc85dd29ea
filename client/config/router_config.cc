#include "client/config/router_config.h"

#include "base/net/address.h"
#include "client/config/record_limits.h"
#include "client/config/record_sealing.h"
#include "messages/storage.pb.h"

bool RouterConfig::isValid() const
{
    return !address.isEmpty() && !username.isEmpty() && !password.isEmpty();
}

bool RouterConfig::hasSameAccount(const RouterConfig& other) const
{
    if (username.compare(other.username, Qt::CaseInsensitive) != 0)
        return false;

    const Address mine = Address::fromString(address, kDefaultPort);
    const Address theirs = Address::fromString(other.address, kDefaultPort);
    if (mine.isValid() && theirs.isValid())
    {
        return mine.port() == theirs.port() &&
               mine.host().compare(theirs.host(), Qt::CaseInsensitive) == 0;
    }
    return address == other.address;
}

bool RouterConfig::isSyncConfirmationNeeded(const RouterConfig& other) const
{
    if (!other.sync_enabled)
        return false;
    if (!sync_enabled)
        return true;
    if (hasSameAccount(other))
        return false;
    return user_guid.isEmpty();
}

std::optional<QByteArray> RouterConfig::encryptedData() const
{
    proto::storage::RouterBlob blob;
    blob.set_address(address.toStdString());
    blob.set_username(username.toStdString());
    blob.set_password(secureToStdString(password));
    blob.set_device_token(device_token.toStdString());
    blob.set_session_type(static_cast<uint32_t>(session_type));
    blob.set_enabled(enabled);
    blob.set_user_guid(user_guid.toStdString());

    proto::storage::RouterBlob_Sync* sync = blob.mutable_sync();
    sync->set_enabled(sync_enabled);
    sync->set_storage_id(sync_storage_id.toStdString());
    sync->set_storage_key(
        std::string(sync_storage_key.constData(), static_cast<size_t>(sync_storage_key.size())));
    sync->set_reset_pending(sync_reset_pending);

    std::optional<QByteArray> sealed = sealRecordMessage(blob, kRouterRecordLabel);

    wipeString(blob.mutable_address());
    wipeString(blob.mutable_username());
    wipeString(blob.mutable_password());
    wipeString(sync->mutable_storage_key());
    return sealed;
}

bool RouterConfig::setEncryptedData(const QByteArray& data)
{
    session_type = proto::router::SESSION_TYPE_OPERATOR;
    enabled = true;
    address.clear();
    username.clear();
    password.clear();
    device_token.clear();
    user_guid.clear();
    sync_storage_id.clear();
    sync_storage_key.clear();
    sync_enabled = false;
    sync_reset_pending = false;

    if (data.isEmpty())
        return true;

    proto::storage::RouterBlob blob;
    const bool opened = unsealRecordMessage(data, kRouterRecordLabel, &blob);
    if (opened)
    {
        address = QString::fromStdString(blob.address());
        username = QString::fromStdString(blob.username());
        password = secureFromStdString(blob.password());
        device_token = QByteArray::fromStdString(blob.device_token());
        session_type = static_cast<proto::router::SessionType>(blob.session_type());
        enabled = blob.enabled();
        user_guid = QString::fromStdString(blob.user_guid());
        sync_enabled = blob.sync().enabled();
        sync_storage_id = QByteArray::fromStdString(blob.sync().storage_id());
        sync_storage_key =
            SecureByteArray(blob.sync().storage_key().data(),
                            static_cast<qsizetype>(blob.sync().storage_key().size()));
        sync_reset_pending = blob.sync().reset_pending();
    }

    wipeString(blob.mutable_address());
    wipeString(blob.mutable_username());
    wipeString(blob.mutable_password());
    if (blob.has_sync())
        wipeString(blob.mutable_sync()->mutable_storage_key());
    return opened;
}
