#include "base/peer/client_authenticator.h"

#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/logging.h"
#include "base/peer/srp_math.h"
#include "base/serialization.h"
#include "base/sys_info.h"
#include "base/version_constants.h"
#include "messages/key_exchange.h"

#include <QSysInfo>

namespace
{

constexpr qsizetype kIVSize = 12;
constexpr qsizetype kPrivateKeySize = 128;

QByteArray fromStdString(const std::string& bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

// static
const QByteArray ClientAuthenticator::kClientToPeerLabel = QByteArrayLiteral("client->host");
// static
const QByteArray ClientAuthenticator::kPeerToClientLabel = QByteArrayLiteral("host->client");

ClientAuthenticator::ClientAuthenticator(QObject* parent) : Authenticator(parent)
{
    LOG(LS_TRACE) << logPrefix() << "Ctor";
}

ClientAuthenticator::~ClientAuthenticator()
{
    LOG(LS_TRACE) << logPrefix() << "Dtor";
}

void ClientAuthenticator::setIdentify(proto::key_exchange::Identify identify)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    identify_ = identify;
    LOG(LS_TRACE) << logPrefix() << "Identify assigned:" << identify;
}

void ClientAuthenticator::setUserName(const QString& user_name)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    user_name_ = user_name;
    LOG(LS_TRACE) << logPrefix() << "User name assigned";
}

void ClientAuthenticator::setPassword(const SecureString& password)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    password_ = password;
    LOG(LS_TRACE) << logPrefix() << "Password assigned";
}

void ClientAuthenticator::setSessionType(quint32 session_type)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    peer_facts_.session_type = session_type;
    LOG(LS_TRACE) << logPrefix() << "Session type assigned:" << session_type;
}

void ClientAuthenticator::setDisplayName(const QString& display_name)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    display_name_ = display_name;
    LOG(LS_TRACE) << logPrefix() << "Display name assigned:" << display_name;
}

void ClientAuthenticator::setProbe(bool probe)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    probe_ = probe;
    LOG(LS_TRACE) << logPrefix() << "Probe flag assigned:" << (probe ? "true" : "false");
}

bool ClientAuthenticator::onStarted()
{
    return doSendClientHello();
}

void ClientAuthenticator::onReceived(const QByteArray& data)
{
    switch (step_)
    {
        case Step::SERVER_HELLO:
            onServerHello(data);
            break;
        case Step::SERVER_KEY_EXCHANGE:
            onServerKeyExchange(data);
            break;
        case Step::SESSION_CHALLENGE:
            onSessionChallenge(data);
            break;
    }
}

QByteArray ClientAuthenticator::keyLabel(Direction direction) const
{
    return direction == ENCRYPT ? kClientToPeerLabel : kPeerToClientLabel;
}

bool ClientAuthenticator::doSendClientHello()
{
    // Anonymous identification needs the peer's public key in advance, which this client never
    // has.
    if (identify_ != proto::key_exchange::IDENTIFY_SRP)
    {
        LOG(LS_ERROR) << logPrefix() << "Unsupported identify method:" << identify_;
        finish(FROM_HERE, UNKNOWN_ERROR);
        return false;
    }

    proto::key_exchange::ClientHello client_hello;
    client_hello.set_encryption(proto::key_exchange::ENCRYPTION_AES256_GCM);
    client_hello.set_identify(identify_);

    own_iv_ = Random::byteArray(kIVSize);
    if (own_iv_.isEmpty())
    {
        LOG(LS_ERROR) << logPrefix() << "Empty IV";
        finish(FROM_HERE, UNKNOWN_ERROR);
        return false;
    }
    client_hello.set_iv(own_iv_.toStdString());

    key_pair_ = KeyPair::create(KeyPair::Type::X25519);
    if (!key_pair_.isValid())
    {
        LOG(LS_ERROR) << logPrefix() << "Invalid key pair";
        finish(FROM_HERE, UNKNOWN_ERROR);
        return false;
    }

    const QByteArray public_key = key_pair_.publicKey();
    if (public_key.isEmpty())
    {
        LOG(LS_ERROR) << logPrefix() << "Empty public key";
        finish(FROM_HERE, UNKNOWN_ERROR);
        return false;
    }
    client_hello.set_public_key(public_key.toStdString());

    const QByteArray message = serialize(client_hello);
    if (message.isEmpty())
    {
        LOG(LS_ERROR) << logPrefix() << "Unable to serialize ClientHello";
        finish(FROM_HERE, UNKNOWN_ERROR);
        return false;
    }

    appendTranscript(message);
    LOG(LS_TRACE) << logPrefix() << "Sending: ClientHello (" << message.size() << ")";
    step_ = Step::SERVER_HELLO;
    Q_EMIT sig_outgoingMessage(message, false);
    return true;
}

void ClientAuthenticator::onServerHello(const QByteArray& data)
{
    LOG(LS_TRACE) << logPrefix() << "Received: ServerHello (" << data.size() << ")";

    if (data.isEmpty())
    {
        finish(FROM_HERE, UNKNOWN_ERROR);
        return;
    }

    proto::key_exchange::ServerHello server_hello;
    if (!parseFromBytes(data, &server_hello))
    {
        LOG(LS_ERROR) << logPrefix() << "Unable to parse ServerHello";
        finish(FROM_HERE, PROTOCOL_ERROR);
        return;
    }

    LOG(LS_TRACE) << logPrefix() << "Encryption:" << server_hello.encryption();
    encryption_ = server_hello.encryption();
    if (encryption_ != proto::key_exchange::ENCRYPTION_AES256_GCM)
    {
        LOG(LS_ERROR) << logPrefix() << "Unsupported encryption:" << encryption_;
        finish(FROM_HERE, PROTOCOL_ERROR);
        return;
    }

    peer_iv_ = fromStdString(server_hello.iv());
    if (peer_iv_.isEmpty())
    {
        LOG(LS_ERROR) << logPrefix() << "Empty IV";
        finish(FROM_HERE, PROTOCOL_ERROR);
        return;
    }

    if (server_hello.public_key().empty())
    {
        LOG(LS_ERROR) << logPrefix() << "Empty public key";
        finish(FROM_HERE, PROTOCOL_ERROR);
        return;
    }

    if (!key_pair_.isValid())
    {
        LOG(LS_ERROR) << logPrefix() << "Invalid key pair";
        finish(FROM_HERE, UNKNOWN_ERROR);
        return;
    }

    SecureByteArray shared_secret = key_pair_.sessionKey(fromStdString(server_hello.public_key()));
    if (shared_secret.isEmpty())
    {
        LOG(LS_ERROR) << logPrefix() << "Unable to agree on a shared secret";
        finish(FROM_HERE, UNKNOWN_ERROR);
        return;
    }

    appendTranscript(shared_secret);
    shared_secret.clear();
    key_pair_ = KeyPair();

    appendTranscript(data);
    LOG(LS_TRACE) << logPrefix() << "Session key is ready";
    setSessionKeyReady();

    if (state() != State::PENDING)
        return;

    if (!doSendIdentify())
        return;

    step_ = Step::SERVER_KEY_EXCHANGE;
}

bool ClientAuthenticator::doSendIdentify()
{
    if (user_name_.isEmpty())
    {
        LOG(LS_ERROR) << logPrefix() << "Empty user name";
        finish(FROM_HERE, UNKNOWN_ERROR);
        return false;
    }

    proto::key_exchange::SrpIdentify identify;
    identify.set_username(user_name_.toStdString());

    const QByteArray message = serialize(identify);
    if (message.isEmpty())
    {
        LOG(LS_ERROR) << logPrefix() << "Unable to serialize SrpIdentify";
        finish(FROM_HERE, UNKNOWN_ERROR);
        return false;
    }

    LOG(LS_TRACE) << logPrefix() << "Sending: Identify (" << message.size() << ")";
    appendTranscript(message);
    Q_EMIT sig_outgoingMessage(message, true);
    return state() == State::PENDING;
}

void ClientAuthenticator::onServerKeyExchange(const QByteArray& data)
{
    LOG(LS_TRACE) << logPrefix() << "Received: ServerKeyExchange (" << data.size() << ")";

    if (data.isEmpty())
    {
        finish(FROM_HERE, UNKNOWN_ERROR);
        return;
    }

    appendTranscript(data);

    proto::key_exchange::SrpServerKeyExchange server_key_exchange;
    if (!parseFromBytes(data, &server_key_exchange))
    {
        LOG(LS_ERROR) << logPrefix() << "Unable to parse SrpServerKeyExchange";
        finish(FROM_HERE, PROTOCOL_ERROR);
        return;
    }

    if (server_key_exchange.salt().empty() || server_key_exchange.b().empty())
    {
        LOG(LS_ERROR) << logPrefix() << "Salt size:" << server_key_exchange.salt().size();
        LOG(LS_ERROR) << logPrefix() << "B size:" << server_key_exchange.b().size();
        finish(FROM_HERE, PROTOCOL_ERROR);
        return;
    }

    const SrpMath::NgPair* pair = nullptr;
    switch (server_key_exchange.number().size())
    {
        case 512:
            pair = &SrpMath::kNgPair_4096;
            break;
        case 768:
            pair = &SrpMath::kNgPair_6144;
            break;
        case 1024:
            pair = &SrpMath::kNgPair_8192;
            break;
        default:
            break;
    }

    if (!pair || server_key_exchange.number() != pair->N ||
        server_key_exchange.generator() != pair->g)
    {
        LOG(LS_ERROR) << logPrefix()
                      << "Unknown group (N size:" << server_key_exchange.number().size()
                      << "g size:" << server_key_exchange.generator().size() << ")";
        finish(FROM_HERE, PROTOCOL_ERROR);
        return;
    }

    N_ = BigNum::fromStdString(server_key_exchange.number());
    g_ = BigNum::fromStdString(server_key_exchange.generator());
    s_ = BigNum::fromStdString(server_key_exchange.salt());
    B_ = BigNum::fromStdString(server_key_exchange.b());
    if (!N_.isValid() || !g_.isValid() || !s_.isValid() || !B_.isValid())
    {
        LOG(LS_ERROR) << logPrefix() << "Unable to read the SRP numbers";
        finish(FROM_HERE, UNKNOWN_ERROR);
        return;
    }

    peer_iv_ = fromStdString(server_key_exchange.iv());
    if (peer_iv_.isEmpty())
    {
        LOG(LS_ERROR) << logPrefix() << "Empty IV";
        finish(FROM_HERE, PROTOCOL_ERROR);
        return;
    }

    a_ = BigNum::fromByteArray(Random::byteArray(kPrivateKeySize));
    A_ = SrpMath::calc_A(a_, N_, g_);
    if (!a_.isValid() || !A_.isValid())
    {
        LOG(LS_ERROR) << logPrefix() << "Unable to make the SRP public value";
        finish(FROM_HERE, UNKNOWN_ERROR);
        return;
    }

    own_iv_ = Random::byteArray(kIVSize);
    if (own_iv_.isEmpty())
    {
        LOG(LS_ERROR) << logPrefix() << "Empty IV";
        finish(FROM_HERE, UNKNOWN_ERROR);
        return;
    }

    if (!SrpMath::verify_B_mod_N(B_, N_))
    {
        LOG(LS_ERROR) << logPrefix() << "Invalid B";
        finish(FROM_HERE, PROTOCOL_ERROR);
        return;
    }

    if (!doSendClientKeyExchange())
        return;

    step_ = Step::SESSION_CHALLENGE;
}

bool ClientAuthenticator::doSendClientKeyExchange()
{
    if (own_iv_.isEmpty() || !A_.isValid() || !B_.isValid() || !N_.isValid() || !g_.isValid() ||
        !a_.isValid())
    {
        LOG(LS_ERROR) << logPrefix() << "Missing SRP values";
        finish(FROM_HERE, UNKNOWN_ERROR);
        return false;
    }

    const BigNum u = SrpMath::calc_u(A_, B_, N_);
    if (!u.isValid())
    {
        LOG(LS_ERROR) << logPrefix() << "Unable to compute u";
        finish(FROM_HERE, PROTOCOL_ERROR);
        return false;
    }

    const BigNum x = SrpMath::calc_x(s_, user_name_, password_);
    if (!x.isValid())
    {
        LOG(LS_ERROR) << logPrefix() << "Unable to compute x";
        finish(FROM_HERE, PROTOCOL_ERROR);
        return false;
    }

    const BigNum S = SrpMath::calcClientKey(N_, B_, g_, x, a_, u);
    if (!S.isValid())
    {
        LOG(LS_ERROR) << logPrefix() << "Unable to compute the client key";
        finish(FROM_HERE, PROTOCOL_ERROR);
        return false;
    }

    proto::key_exchange::SrpClientKeyExchange client_key_exchange;
    client_key_exchange.set_a(A_.toStdString());
    client_key_exchange.set_iv(own_iv_.toStdString());

    const QByteArray message = serialize(client_key_exchange);
    if (message.isEmpty())
    {
        LOG(LS_ERROR) << logPrefix() << "Unable to serialize SrpClientKeyExchange";
        finish(FROM_HERE, UNKNOWN_ERROR);
        return false;
    }

    LOG(LS_TRACE) << logPrefix() << "Sending: ClientKeyExchange (" << message.size() << ")";
    appendTranscript(message);
    Q_EMIT sig_outgoingMessage(message, true);
    if (state() != State::PENDING)
        return false;

    SecureByteArray key(S.toByteArray());
    if (key.isEmpty())
    {
        LOG(LS_ERROR) << logPrefix() << "Empty client key";
        finish(FROM_HERE, UNKNOWN_ERROR);
        return false;
    }

    appendTranscript(key);
    key.clear();

    // The private exponent has done its work.
    a_ = BigNum();

    LOG(LS_TRACE) << logPrefix() << "Session key is ready";
    setSessionKeyReady();
    return state() == State::PENDING;
}

void ClientAuthenticator::onSessionChallenge(const QByteArray& data)
{
    LOG(LS_TRACE) << logPrefix() << "Received: SessionChallenge (" << data.size() << ")";

    if (data.isEmpty())
    {
        finish(FROM_HERE, UNKNOWN_ERROR);
        return;
    }

    proto::key_exchange::SessionChallenge challenge;
    if (!parseFromBytes(data, &challenge))
    {
        LOG(LS_ERROR) << logPrefix() << "Unable to parse SessionChallenge";
        finish(FROM_HERE, PROTOCOL_ERROR);
        return;
    }

    if (!(challenge.session_types() & peer_facts_.session_type))
    {
        LOG(LS_ERROR) << logPrefix() << "Requested session type" << peer_facts_.session_type
                      << "is not allowed by the peer (allowed:" << challenge.session_types() << ")";
        finish(FROM_HERE, SESSION_DENIED);
        return;
    }

    if (!setPeerOsName(challenge.os_name()) || !setPeerComputerName(challenge.computer_name()) ||
        !setPeerArch(challenge.arch()) || !setPeerDisplayName(challenge.display_name()) ||
        !setPeerVersion(challenge.version()))
    {
        finish(FROM_HERE, PROTOCOL_ERROR);
        return;
    }

    LOG(LS_TRACE) << logPrefix() << "Server (version:" << peerVersion()
                  << "name:" << peerComputerName().c_str() << "os:" << peerOsName().c_str()
                  << "cores:" << challenge.cpu_cores() << "arch:" << peerArch().c_str()
                  << "display_name:" << peerDisplayName().c_str() << ")";

    if (peerVersion() < kMinimumSupportedVersion)
    {
        LOG(LS_ERROR) << logPrefix()
                      << "Peer version is below the minimum supported:" << peerVersion();
        finish(FROM_HERE, VERSION_ERROR);
        return;
    }

    doSendSessionResponse();
}

void ClientAuthenticator::doSendSessionResponse()
{
    proto::key_exchange::SessionResponse response;

    proto::peer::Version* version = response.mutable_version();
    version->set_major(static_cast<uint32_t>(kCurrentVersion.majorVersion()));
    version->set_minor(static_cast<uint32_t>(kCurrentVersion.minorVersion()));
    version->set_patch(static_cast<uint32_t>(kCurrentVersion.microVersion()));
    version->set_revision(static_cast<uint32_t>(buildNumber()));

    response.set_session_type(peer_facts_.session_type);
    response.set_os_name(SysInfo::operatingSystemName().toStdString());
    response.set_computer_name(SysInfo::computerName().toStdString());
    response.set_cpu_cores(static_cast<uint32_t>(SysInfo::processorThreads()));
    response.set_display_name(display_name_.toStdString());
    response.set_arch(QSysInfo::buildCpuArchitecture().toStdString());
    response.set_probe(probe_);

    const QByteArray message = serialize(response);
    if (message.isEmpty())
    {
        LOG(LS_ERROR) << logPrefix() << "Unable to serialize SessionResponse";
        finish(FROM_HERE, UNKNOWN_ERROR);
        return;
    }

    LOG(LS_TRACE) << logPrefix() << "Sending: SessionResponse (" << message.size() << ")";
    Q_EMIT sig_outgoingMessage(message, true);
    if (state() != State::PENDING)
        return;

    finish(FROM_HERE, SUCCESS);
}
