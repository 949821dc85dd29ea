#include "client/config/proxy_config.h"

#include "base/logging.h"
#include "client/config/record_limits.h"
#include "client/config/record_sealing.h"
#include "messages/storage.pb.h"

namespace
{

constexpr uint32_t kMaxProxyType = 5;
constexpr uint32_t kMaxPort = 65535;

}  // namespace

std::optional<QByteArray> ProxyConfig::encryptedData() const
{
    if (!enabled && static_cast<int>(type) == 0 && address.isEmpty() && port == 0 &&
        user_name.isEmpty() && password.isEmpty())
    {
        return QByteArray();
    }

    proto::storage::ProxyBlob blob;
    blob.set_enabled(enabled);
    blob.set_type(static_cast<uint32_t>(type));
    blob.set_address(address.toStdString());
    blob.set_port(port);
    blob.set_username(user_name.toStdString());
    blob.set_password(secureToStdString(password));

    std::optional<QByteArray> sealed = sealRecordMessage(blob, kProxyLabel);

    wipeString(blob.mutable_address());
    wipeString(blob.mutable_username());
    wipeString(blob.mutable_password());
    return sealed;
}

bool ProxyConfig::setEncryptedData(const QByteArray& data)
{
    static_cast<ProxySettings&>(*this) = ProxySettings();

    if (data.isEmpty())
        return true;

    proto::storage::ProxyBlob blob;
    bool opened = unsealRecordMessage(data, kProxyLabel, &blob);
    if (opened && (blob.type() > kMaxProxyType || blob.port() > kMaxPort))
    {
        LOG(LS_ERROR) << "Invalid proxy data";
        opened = false;
    }

    if (opened)
    {
        enabled = blob.enabled();
        type = static_cast<ProxySettings::Type>(blob.type());
        address = QString::fromStdString(blob.address());
        port = static_cast<uint16_t>(blob.port());
        user_name = QString::fromStdString(blob.username());
        password = secureFromStdString(blob.password());
    }

    wipeString(blob.mutable_address());
    wipeString(blob.mutable_username());
    wipeString(blob.mutable_password());
    return opened;
}
