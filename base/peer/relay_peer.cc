#include "base/peer/relay_peer.h"

#include "base/crypto/generic_hash.h"
#include "base/crypto/key_pair.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/stream_encryptor.h"
#include "base/logging.h"
#include "base/net/authenticator.h"
#include "base/net/net_utils.h"
#include "base/net/proxy_settings.h"
#include "base/net/tcp_channel_proxy.h"
#include "base/serialization.h"
#include "messages/relay_peer.pb.h"

#include <QtEndian>

namespace
{

constexpr std::chrono::seconds kConnectTimeout{30};

QByteArray makeLogPrefix()
{
    thread_local int count = 0;
    return QStringLiteral("[RelayPeer#%1]").arg(++count).toLatin1();
}

// The names the router's printers give these enums, with their text for unknown values.
QByteArray keyTypeName(proto::router::RelayKey_Type type)
{
    const std::string& name = proto::router::RelayKey_Type_Name(type);
    if (name.empty())
        return QByteArrayLiteral("proto::router::RelayKey_Type(UNKNOWN)");
    return QByteArray::fromStdString(name);
}

QByteArray encryptionName(proto::router::RelayKey_Encryption encryption)
{
    const std::string& name = proto::router::RelayKey_Encryption_Name(encryption);
    if (name.empty())
        return QByteArrayLiteral("proto::router::RelayKey_Encryption(UNKNOWN)");
    return QByteArray::fromStdString(name);
}

}  // namespace

RelayPeer::RelayPeer(std::unique_ptr<Authenticator> authenticator, QObject* parent)
    : QObject(parent), log_prefix_(makeLogPrefix()), authenticator_(std::move(authenticator))
{
    LOG(LS_INFO) << log_prefix_.constData() << "Ctor";
}

RelayPeer::~RelayPeer()
{
    LOG(LS_INFO) << log_prefix_.constData() << "Dtor";
    // A channel that was not taken goes with this object; so does an authenticator that was
    // never handed to one.
    if (channel_)
        channel_->disconnect(this);
}

void RelayPeer::start(const proto::router::ConnectionOffer& offer,
                      const ProxySettings& proxy_settings)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    offer_ = offer;
    const proto::router::RelayCredentials& relay = offer_.relay();
    const QString host = QString::fromStdString(relay.host());
    const uint32_t port = relay.port();

    const QByteArray message = authenticationMessage(relay.key(), relay.secret());
    if (message.isEmpty() || !NetUtils::isValidPort(port) || host.isEmpty())
    {
        LOG(LS_ERROR) << log_prefix_.constData() << "Invalid relay credentials for" << host << ":"
                      << port;
        // Never inside start: a caller that connects after start still hears of it.
        QMetaObject::invokeMethod(
            this, [this]() { onErrorOccurred(TcpChannel::ErrorCode::UNKNOWN); },
            Qt::QueuedConnection);
        return;
    }

    QByteArray preamble(4, Qt::Uninitialized);
    qToBigEndian<quint32>(static_cast<quint32>(message.size()), preamble.data());
    preamble.append(message);

    channel_ =
        TcpChannelProxy::create(TcpChannel::Type::RELAY, proxy_settings, std::move(authenticator_));
    channel_->setPreamble(std::move(preamble));

    connect(channel_.get(), &TcpChannel::sig_connected, this, &RelayPeer::onConnected);
    connect(channel_.get(), &TcpChannel::sig_authenticated, this, &RelayPeer::onAuthenticated);
    connect(channel_.get(), &TcpChannel::sig_errorOccurred, this, &RelayPeer::onErrorOccurred);

    LOG(LS_INFO) << log_prefix_.constData() << "Connecting to relay" << host << ":" << port
                 << (proxy_settings.enabled ? "through proxy" : "directly");

    channel_->connectTo(host, static_cast<quint16>(port), kConnectTimeout);
}

std::unique_ptr<TcpChannel> RelayPeer::takeChannel()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (channel_)
        channel_->disconnect(this);
    return std::move(channel_);
}

QByteArray RelayPeer::authenticationMessage(const proto::router::RelayKey& key,
                                            const std::string& secret) const
{
    const char* prefix = log_prefix_.constData();

    if (key.type() != proto::router::RelayKey::TYPE_X25519)
    {
        LOG(LS_ERROR) << prefix << "Unsupported key type:" << keyTypeName(key.type()).constData();
        return QByteArray();
    }

    if (key.encryption() != proto::router::RelayKey::ENCRYPTION_AES256_GCM)
    {
        LOG(LS_ERROR) << prefix << "Unsupported encryption type:"
                      << encryptionName(key.encryption()).constData();
        return QByteArray();
    }

    if (key.public_key().empty())
    {
        LOG(LS_ERROR) << prefix << "Empty public key";
        return QByteArray();
    }

    if (key.iv().empty())
    {
        LOG(LS_ERROR) << prefix << "Empty IV";
        return QByteArray();
    }

    if (secret.empty())
    {
        LOG(LS_ERROR) << prefix << "Empty secret";
        return QByteArray();
    }

    const KeyPair key_pair = KeyPair::create(KeyPair::Type::X25519);
    if (!key_pair.isValid())
    {
        LOG(LS_ERROR) << prefix << "KeyPair::create failed";
        return QByteArray();
    }

    const QByteArray relay_public_key = QByteArray::fromStdString(key.public_key());
    const SecureByteArray shared = key_pair.sessionKey(relay_public_key);
    if (shared.isEmpty())
    {
        LOG(LS_ERROR) << prefix << "Failed to create session key";
        return QByteArray();
    }

    const QByteArray public_key = key_pair.publicKey();

    GenericHash hash(GenericHash::SHA256);
    hash.addData(shared);
    hash.addData(relay_public_key);
    hash.addData(public_key);
    const SecureByteArray session_key(hash.result());

    std::unique_ptr<StreamEncryptor> encryptor =
        StreamEncryptor::create(session_key, QByteArray::fromStdString(key.iv()));
    if (!encryptor)
    {
        LOG(LS_ERROR) << prefix << "Failed to create encryptor";
        return QByteArray();
    }

    std::string sealed(static_cast<size_t>(
                           StreamEncryptor::encryptedDataSize(static_cast<int64_t>(secret.size()))),
                       '\0');
    if (!encryptor->encrypt(secret.data(), static_cast<int64_t>(secret.size()), sealed.data()))
    {
        LOG(LS_ERROR) << prefix << "encrypt failed";
        return QByteArray();
    }

    proto::relay::PeerToRelay message;
    message.set_key_id(key.key_id());
    message.set_public_key(public_key.toStdString());
    message.set_secret(std::move(sealed));
    message.set_encryption(proto::relay::ENCRYPTION_AES256_GCM);
    return serialize(message);
}

void RelayPeer::onConnected()
{
    LOG(LS_INFO) << log_prefix_.constData() << "Connected to relay, start authentication";
    relay_connected_ = true;
}

void RelayPeer::onAuthenticated()
{
    LOG(LS_INFO) << log_prefix_.constData() << "Authentication finished";
    if (channel_)
        channel_->disconnect(this);
    finished_ = true;
    Q_EMIT sig_connectionReady();
}

void RelayPeer::onErrorOccurred(TcpChannel::ErrorCode error_code)
{
    if (relay_connected_)
        LOG(LS_ERROR) << log_prefix_.constData() << "Authentication failed:" << error_code;
    else
        LOG(LS_ERROR) << log_prefix_.constData()
                      << "Failed to connect to relay server:" << error_code;

    if (channel_)
        channel_->disconnect(this);
    finished_ = true;
    Q_EMIT sig_connectionError(error_code, relay_connected_);
}
