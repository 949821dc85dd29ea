// Hostile answers to the client's handshake: after a genuine ServerHello, any bytes as the SRP
// key exchange (raw, or with the group right and the fuzzer's salt, B and IV in it) and then
// any bytes as the session challenge. Each part but the last is a 16-bit big-endian length and
// that many bytes; the challenge is what is left. The client must end the handshake with a code or go on;
// it must never crash or report success for a challenge it has refused.
//
// With bit 1 of the first byte the rest is instead the router's connection offer, whose relay key
// and secret the relay peer turns into its preamble. With bit 2 as well the key's public key is
// replaced by that of a relay the target plays, which must then open the secret from the preamble.

#include "base/crypto/generic_hash.h"
#include "base/crypto/key_pair.h"
#include "base/crypto/secure_string.h"
#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"
#include "base/peer/client_authenticator.h"
#include "base/peer/relay_peer.h"
#include "base/peer/srp_math.h"
#include "base/serialization.h"
#include "messages/key_exchange.pb.h"
#include "messages/relay_peer.pb.h"
#include "messages/router_peer.pb.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{

// Splits off a part whose length is given by the next two bytes (big-endian): enough for every
// message up to one byte past the 16 KiB of a frame before authentication.
QByteArray take(const uint8_t*& data, size_t& size)
{
    if (!size)
        return QByteArray();
    size_t length = data[0];
    if (size >= 2)
        length = length << 8 | data[1];
    const size_t head = std::min<size_t>(size, 2);
    data += head;
    size -= head;
    length = std::min(length, size);
    QByteArray part(reinterpret_cast<const char*>(data), qsizetype(length));
    data += length;
    size -= length;
    return part;
}

void relayOffer(bool genuine_key, const uint8_t* data, size_t size)
{
    proto::router::ConnectionOffer offer;
    if (!parseFromBytes(data, size, &offer))
        return;
    static const KeyPair relay_key = KeyPair::create(KeyPair::Type::X25519);
    proto::router::RelayKey key = offer.relay().key();
    if (genuine_key)
        key.set_public_key(relay_key.publicKey().toStdString());
    const std::string& secret = offer.relay().secret();

    const RelayPeer peer(std::make_unique<ClientAuthenticator>());
    const QByteArray preamble = peer.authenticationMessage(key, secret);
    if (preamble.isEmpty())
        return;

    // What the relay reads: the key it named, a fresh public key and the secret sealed to both.
    proto::relay::PeerToRelay message;
    if (!parseFromBytes(preamble, &message) || message.key_id() != key.key_id() ||
        message.encryption() != proto::relay::ENCRYPTION_AES256_GCM ||
        message.public_key().size() != 32 ||
        static_cast<int64_t>(message.secret().size()) !=
            StreamEncryptor::encryptedDataSize(static_cast<int64_t>(secret.size())))
    {
        abort();
    }
    if (!genuine_key)
        return;

    const QByteArray peer_key = QByteArray::fromStdString(message.public_key());
    GenericHash hash(GenericHash::SHA256);
    hash.addData(relay_key.sessionKey(peer_key));
    hash.addData(relay_key.publicKey());
    hash.addData(peer_key);
    std::unique_ptr<StreamDecryptor> decryptor = StreamDecryptor::create(
        SecureByteArray(hash.result()), QByteArray::fromStdString(key.iv()));
    if (!decryptor)
        abort();
    std::string opened(static_cast<size_t>(StreamDecryptor::decryptedDataSize(
                           static_cast<int64_t>(message.secret().size()))),
                       '\0');
    if (!decryptor->decrypt(message.secret().data(), static_cast<int64_t>(message.secret().size()),
                            nullptr, 0, opened.data()) ||
        opened != secret)
    {
        abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool structured = data[0] & 1;
    if (data[0] & 2)
    {
        relayOffer(data[0] & 4, data + 1, size - 1);
        return 0;
    }
    ++data;
    --size;

    ClientAuthenticator authenticator;
    authenticator.setUserName(QStringLiteral("fuzz"));
    authenticator.setPassword(SecureString(QStringLiteral("password")));
    authenticator.setSessionType(1);

    std::vector<Authenticator::ErrorCode> results;
    QObject::connect(&authenticator, &Authenticator::sig_finished,
                     [&](Authenticator::ErrorCode code) { results.push_back(code); });
    authenticator.start();

    // A genuine ServerHello, so the fuzzer's bytes meet the SRP and challenge readers.
    const KeyPair host_key = KeyPair::create(KeyPair::Type::X25519);
    proto::key_exchange::ServerHello hello;
    hello.set_encryption(proto::key_exchange::ENCRYPTION_AES256_GCM);
    hello.set_iv(std::string(12, 'i'));
    hello.set_public_key(host_key.publicKey().toStdString());
    authenticator.onIncomingMessage(QByteArray::fromStdString(hello.SerializeAsString()));

    QByteArray exchange_bytes;
    if (structured)
    {
        proto::key_exchange::SrpServerKeyExchange exchange;
        exchange.set_number(std::string(SrpMath::kNgPair_4096.N));
        exchange.set_generator(std::string(SrpMath::kNgPair_4096.g));
        exchange.set_salt(take(data, size).toStdString());
        exchange.set_b(take(data, size).toStdString());
        exchange.set_iv(take(data, size).toStdString());
        exchange_bytes = QByteArray::fromStdString(exchange.SerializeAsString());
    }
    else
    {
        exchange_bytes = take(data, size);
    }
    authenticator.onIncomingMessage(exchange_bytes);

    const QByteArray challenge(reinterpret_cast<const char*>(data), qsizetype(size));
    authenticator.onIncomingMessage(challenge);

    if (results.size() > 1)
        abort();  // One handshake, one result.
    if (!results.empty() && results[0] == Authenticator::SUCCESS)
    {
        // Success needs a challenge that shares the requested type and valid peer facts.
        proto::key_exchange::SessionChallenge parsed;
        if (!parseFromBytes(challenge, &parsed) ||
            !(parsed.session_types() & 1) || authenticator.peerVersion().isNull())
        {
            abort();
        }
    }
    return 0;
}
