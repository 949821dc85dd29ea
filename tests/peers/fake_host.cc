#include "tests/peers/fake_host.h"

#include "tests/peers/loopback_server.h"

#include "base/crypto/secure_byte_array.h"
#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"

#include <QCryptographicHash>

#include <asio.hpp>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <map>
#include <mutex>
#include <thread>

namespace
{

constexpr size_t kHeaderSize = 8;
constexpr uint32_t kSanityLimit = 16 * 1024 * 1024;
constexpr uint8_t kServiceFrame = 1;
constexpr uint8_t kAuthenticationFrame = 2;
constexpr uint8_t kUserDataFrame = 3;

// The direction labels both ends mix into their keys.
const QByteArray kClientToHost = QByteArrayLiteral("client->host");
const QByteArray kHostToClient = QByteArrayLiteral("host->client");

QByteArray sha256(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

QByteArray fromStd(const std::string& bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), size);
    return bytes;
}

// Plain OpenSSL numbers for the host's side of SRP; nothing of the client's arithmetic is used.
struct BnFree
{
    void operator()(BIGNUM* bn) const { BN_clear_free(bn); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;

struct CtxFree
{
    void operator()(BN_CTX* ctx) const { BN_CTX_free(ctx); }
};

Bn bnFrom(const QByteArray& bytes)
{
    return Bn(BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes.constData()),
                        static_cast<int>(bytes.size()), nullptr));
}

QByteArray bytesOf(const BIGNUM* bn, int pad = 0)
{
    const int size = pad ? pad : BN_num_bytes(bn);
    QByteArray bytes(size, '\0');
    if (pad)
        BN_bn2binpad(bn, reinterpret_cast<unsigned char*>(bytes.data()), pad);
    else
        BN_bn2bin(bn, reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes;
}

QByteArray blake2b(const QByteArray& data)
{
    unsigned char digest[64];
    unsigned int size = 0;
    EVP_Digest(data.constData(), static_cast<size_t>(data.size()), digest, &size, EVP_blake2b512(),
               nullptr);
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<qsizetype>(size));
}

struct Group
{
    Bn N;
    Bn g;
};

std::optional<Group> groupByName(const QString& name)
{
    Group group;
    if (name == QLatin1String("4096"))
    {
        group.N.reset(BN_get_rfc3526_prime_4096(nullptr));
        group.g.reset(BN_new());
        BN_set_word(group.g.get(), 5);
    }
    else if (name == QLatin1String("6144"))
    {
        group.N.reset(BN_get_rfc3526_prime_6144(nullptr));
        group.g.reset(BN_new());
        BN_set_word(group.g.get(), 5);
    }
    else if (name == QLatin1String("8192"))
    {
        group.N.reset(BN_get_rfc3526_prime_8192(nullptr));
        group.g.reset(BN_new());
        BN_set_word(group.g.get(), 19);
    }
    else
    {
        return std::nullopt;
    }
    return group;
}

void writeHeader(uint8_t* out, uint8_t type, uint8_t param, uint32_t length)
{
    out[0] = type;
    out[1] = param;
    out[2] = 0;
    out[3] = 0;
    out[4] = static_cast<uint8_t>(length);
    out[5] = static_cast<uint8_t>(length >> 8);
    out[6] = static_cast<uint8_t>(length >> 16);
    out[7] = static_cast<uint8_t>(length >> 24);
}

}  // namespace

class FakeHost::Impl
{
public:
    explicit Impl(Options options) : options_(std::move(options))
    {
        server_ = std::make_unique<LoopbackServer>();
        port_ = server_->port();
        server_->start([this](asio::ip::tcp::socket socket) { onAccepted(std::move(socket)); });
    }

    ~Impl() { stop(); }

    uint16_t port() const { return port_; }

    void stop();
    void start();
    // Runs |function| on the peer's thread with every authenticated connection, and with every
    // connection still in its handshake once it has finished it.
    void forEachAuthenticated(std::function<void(Session&)> function);

    const Options options_;

    mutable std::mutex mutex_;
    int connections_ = 0;
    int authenticated_ = 0;
    std::optional<proto::key_exchange::ClientHello> client_hello_;
    std::string user_name_;
    std::optional<proto::key_exchange::SessionResponse> response_;
    QByteArray server_key_;
    std::string error_;
    uint64_t user_data_bytes_ = 0;
    uint64_t user_data_bytes_sent_ = 0;
    std::map<uint8_t, std::vector<QByteArray>> payloads_;
    std::vector<uint8_t> channel_order_;
    std::vector<ProbeAck> probe_acks_;
    std::vector<proto::peer::ReceiveRate> receive_rates_;
    int udp_switches_ = 0;
    int bad_control_ = 0;

private:
    void onAccepted(asio::ip::tcp::socket socket);

    uint16_t port_ = 0;
    // Touched by the test thread in stop and start only, while the peer thread is not running.
    std::unique_ptr<LoopbackServer> server_;
    // The peer thread's.
    std::vector<std::shared_ptr<Session>> sessions_;
};

class FakeHost::Session : public std::enable_shared_from_this<FakeHost::Session>
{
public:
    Session(Impl* host, asio::ip::tcp::socket socket) : host_(host), socket_(std::move(socket))
    {
        std::error_code ignored;
        socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    }

    ~Session() { close(); }

    void start()
    {
        {
            std::lock_guard lock(host_->mutex_);
            ++host_->connections_;
        }
        readHeader();
    }

    bool isAuthenticated() const { return expect_ == Expect::DONE && socket_.is_open(); }
    bool isAuthenticating() const { return expect_ != Expect::DONE && socket_.is_open(); }
    void defer(std::function<void(Session&)> function) { deferred_.push_back(std::move(function)); }

    void sendUserData(uint8_t channel_id, const QByteArray& payload)
    {
        sendFrame(kUserDataFrame, channel_id, payload);
    }

    void sendRepeated(uint8_t channel_id, const QByteArray& payload, int64_t count)
    {
        repeat_channel_ = channel_id;
        repeat_payload_ = payload;
        repeat_left_ = count;
        fillRepeated();
    }

    void close()
    {
        std::error_code ignored;
        socket_.shutdown(asio::socket_base::shutdown_both, ignored);
        socket_.close(ignored);
    }

private:
    enum class Expect
    {
        HELLO,
        IDENTIFY,
        CLIENT_KEY_EXCHANGE,
        RESPONSE,
        DONE
    };

    const Options& options() const { return host_->options_; }

    void fail(const std::string& why)
    {
        {
            std::lock_guard lock(host_->mutex_);
            host_->error_ = why;
        }
        close();
    }

    void readHeader()
    {
        asio::async_read(socket_, asio::buffer(header_, kHeaderSize),
                         [self = shared_from_this()](const std::error_code& error_code, size_t)
                         {
                             if (!error_code)
                                 self->onHeader();
                         });
    }

    void onHeader()
    {
        const uint32_t length = uint32_t(header_[4]) | (uint32_t(header_[5]) << 8) |
                                (uint32_t(header_[6]) << 16) | (uint32_t(header_[7]) << 24);
        if (length == 0 || length > kSanityLimit)
        {
            fail("bad frame length");
            return;
        }
        payload_.resize(static_cast<qsizetype>(length));
        asio::async_read(socket_, asio::buffer(payload_.data(), length),
                         [self = shared_from_this()](const std::error_code& error_code, size_t)
                         {
                             if (error_code)
                                 return;
                             if (self->onFrame() && self->socket_.is_open())
                                 self->readHeader();
                         });
    }

    bool onFrame()
    {
        QByteArray payload = payload_;
        if (decryptor_)
        {
            const int64_t plain_size = StreamDecryptor::decryptedDataSize(payload_.size());
            if (plain_size < 0)
            {
                fail("short encrypted frame");
                return false;
            }
            payload.resize(plain_size);
            if (!decryptor_->decrypt(payload_.constData(), payload_.size(), header_, kHeaderSize,
                                     payload.data()))
            {
                // What a host sees of a client that got the password wrong.
                fail("frame does not decrypt");
                return false;
            }
        }

        switch (header_[0])
        {
            case kAuthenticationFrame:
                return onHandshake(payload);
            case kUserDataFrame:
                if (expect_ != Expect::DONE)
                {
                    fail("user data before authentication");
                    return false;
                }
                onUserData(header_[1], payload);
                return true;
            case kServiceFrame:
                if (header_[1] & 1)
                    sendFrame(kServiceFrame, 0, payload);
                return true;
            default:
                fail("unknown frame type");
                return false;
        }
    }

    void onUserData(uint8_t channel_id, const QByteArray& payload)
    {
        const bool control = channel_id == proto::peer::CHANNEL_ID_PROBE ||
                             channel_id == proto::peer::CHANNEL_ID_CONTROL;
        proto::peer::ClientToHost message;
        const bool parsed = control && message.ParseFromArray(payload.constData(),
                                                              static_cast<int>(payload.size()));
        {
            std::lock_guard lock(host_->mutex_);
            host_->user_data_bytes_ += static_cast<uint64_t>(payload.size());
            if (options().record_payloads)
            {
                host_->payloads_[channel_id].push_back(payload);
                host_->channel_order_.push_back(channel_id);
            }
            if (control && !parsed)
                ++host_->bad_control_;
            if (parsed && message.has_bandwidth_probe_ack())
                host_->probe_acks_.push_back(
                    {channel_id, message.bandwidth_probe_ack().train_id()});
            if (parsed && message.has_receive_rate())
                host_->receive_rates_.push_back(message.receive_rate());
            if (parsed && message.has_udp_switch())
                ++host_->udp_switches_;
        }
        if (options().echo_user_data && channel_id < proto::peer::CHANNEL_ID_PROBE)
            sendFrame(kUserDataFrame, channel_id, payload);
    }

    bool onHandshake(const QByteArray& message)
    {
        if (options().silent)
            return true;

        switch (expect_)
        {
            case Expect::HELLO:
                return onClientHello(message);
            case Expect::IDENTIFY:
                return onIdentify(message);
            case Expect::CLIENT_KEY_EXCHANGE:
                return onClientKeyExchange(message);
            case Expect::RESPONSE:
                return onResponse(message);
            case Expect::DONE:
                fail("handshake message after authentication");
                return false;
        }
        return false;
    }

    bool onClientHello(const QByteArray& message)
    {
        proto::key_exchange::ClientHello hello;
        if (!hello.ParseFromArray(message.constData(), static_cast<int>(message.size())))
        {
            fail("ClientHello does not parse");
            return false;
        }
        {
            std::lock_guard lock(host_->mutex_);
            host_->client_hello_ = hello;
        }
        if (!(hello.encryption() & proto::key_exchange::ENCRYPTION_AES256_GCM) ||
            hello.identify() != proto::key_exchange::IDENTIFY_SRP ||
            hello.public_key().size() != 32 || hello.iv().size() != 12)
        {
            fail("ClientHello refused");
            return false;
        }
        transcript_ += message;
        client_iv_ = fromStd(hello.iv());

        // X25519 with the library directly.
        EVP_PKEY* key = nullptr;
        EVP_PKEY_CTX* key_ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_X25519, nullptr);
        EVP_PKEY_keygen_init(key_ctx);
        EVP_PKEY_keygen(key_ctx, &key);
        EVP_PKEY_CTX_free(key_ctx);

        unsigned char public_key[32];
        size_t public_size = sizeof(public_key);
        EVP_PKEY_get_raw_public_key(key, public_key, &public_size);

        EVP_PKEY* peer = EVP_PKEY_new_raw_public_key(
            EVP_PKEY_X25519, nullptr,
            reinterpret_cast<const unsigned char*>(hello.public_key().data()), 32);
        EVP_PKEY_CTX* derive = EVP_PKEY_CTX_new(key, nullptr);
        unsigned char secret[32];
        size_t secret_size = sizeof(secret);
        const bool agreed = EVP_PKEY_derive_init(derive) == 1 &&
                            EVP_PKEY_derive_set_peer(derive, peer) == 1 &&
                            EVP_PKEY_derive(derive, secret, &secret_size) == 1;
        EVP_PKEY_CTX_free(derive);
        EVP_PKEY_free(peer);
        EVP_PKEY_free(key);
        if (!agreed)
        {
            fail("X25519 failed");
            return false;
        }
        transcript_ += QByteArray(reinterpret_cast<const char*>(secret), 32);

        host_iv_ = randomBytes(12);
        proto::key_exchange::ServerHello server_hello;
        server_hello.set_encryption(proto::key_exchange::ENCRYPTION_AES256_GCM);
        server_hello.set_iv(host_iv_.toStdString());
        server_hello.set_public_key(std::string(reinterpret_cast<const char*>(public_key), 32));
        if (options().edit_server_hello)
            options().edit_server_hello(&server_hello);

        QByteArray bytes = QByteArray::fromStdString(server_hello.SerializeAsString());
        if (options().rewrite)
            options().rewrite(Step::SERVER_HELLO, &bytes);
        transcript_ += bytes;
        sendFrame(kAuthenticationFrame, 0, bytes);

        // From here on both directions are sealed.
        deriveKeys(fromStd(server_hello.iv()), client_iv_);
        expect_ = Expect::IDENTIFY;
        return true;
    }

    bool onIdentify(const QByteArray& message)
    {
        proto::key_exchange::SrpIdentify identify;
        if (!identify.ParseFromArray(message.constData(), static_cast<int>(message.size())))
        {
            fail("SrpIdentify does not parse");
            return false;
        }
        transcript_ += message;
        user_name_ = QString::fromStdString(identify.username());
        {
            std::lock_guard lock(host_->mutex_);
            host_->user_name_ = identify.username();
        }

        for (const Account& candidate : options().accounts)
        {
            if (candidate.name.compare(user_name_, Qt::CaseInsensitive) == 0)
                account_ = &candidate;
        }
        if (!account_ && options().close_on_unknown_user)
        {
            fail("unknown user");
            return false;
        }

        // An unknown user still gets a key exchange (with a made-up verifier) when the host is
        // told not to close, so the client cannot tell names apart.
        Account fallback;
        fallback.name = user_name_;
        fallback.password = QStringLiteral("\x01unknown");
        const Account& account = account_ ? *account_ : fallback;

        std::optional<Group> group = groupByName(account.group);
        if (!group)
        {
            fail("unknown group in the account table");
            return false;
        }
        N_ = std::move(group->N);
        g_ = std::move(group->g);
        const int length = BN_num_bytes(N_.get());

        std::unique_ptr<BN_CTX, CtxFree> ctx(BN_CTX_new());
        const QByteArray salt = account.salt.isEmpty() ? randomBytes(64) : account.salt;

        // x = H(s | H(lower(I) | ":" | p)), s in its minimal form.
        const Bn s = bnFrom(salt);
        const QByteArray inner =
            blake2b(account.name.toLower().toUtf8() + ':' + account.password.toUtf8());
        const Bn x = bnFrom(blake2b(bytesOf(s.get()) + inner));
        v_.reset(BN_new());
        BN_mod_exp(v_.get(), g_.get(), x.get(), N_.get(), ctx.get());

        // B = k*v + g^b.
        const Bn k = bnFrom(blake2b(bytesOf(N_.get()) + bytesOf(g_.get(), length)));
        b_ = bnFrom(randomBytes(128));
        Bn gb(BN_new());
        Bn kv(BN_new());
        B_.reset(BN_new());
        BN_mod_exp(gb.get(), g_.get(), b_.get(), N_.get(), ctx.get());
        BN_mod_mul(kv.get(), k.get(), v_.get(), N_.get(), ctx.get());
        BN_mod_add(B_.get(), kv.get(), gb.get(), N_.get(), ctx.get());

        host_iv_ = randomBytes(12);
        proto::key_exchange::SrpServerKeyExchange exchange;
        exchange.set_number(bytesOf(N_.get()).toStdString());
        exchange.set_generator(bytesOf(g_.get()).toStdString());
        exchange.set_salt(salt.toStdString());
        exchange.set_b(bytesOf(B_.get()).toStdString());
        exchange.set_iv(host_iv_.toStdString());
        if (options().edit_key_exchange)
            options().edit_key_exchange(&exchange, {bytesOf(N_.get()), bytesOf(g_.get())});
        host_iv_ = fromStd(exchange.iv());

        QByteArray bytes = QByteArray::fromStdString(exchange.SerializeAsString());
        if (options().rewrite)
            options().rewrite(Step::SERVER_KEY_EXCHANGE, &bytes);
        transcript_ += bytes;
        sendFrame(kAuthenticationFrame, 0, bytes);
        expect_ = Expect::CLIENT_KEY_EXCHANGE;
        return true;
    }

    bool onClientKeyExchange(const QByteArray& message)
    {
        proto::key_exchange::SrpClientKeyExchange exchange;
        if (!exchange.ParseFromArray(message.constData(), static_cast<int>(message.size())))
        {
            fail("SrpClientKeyExchange does not parse");
            return false;
        }
        transcript_ += message;

        std::unique_ptr<BN_CTX, CtxFree> ctx(BN_CTX_new());
        const Bn A = bnFrom(fromStd(exchange.a()));
        Bn check(BN_new());
        BN_nnmod(check.get(), A.get(), N_.get(), ctx.get());
        if (BN_is_zero(check.get()) || exchange.a().empty() || exchange.a()[0] == 0 ||
            exchange.iv().size() != 12)
        {
            fail("SrpClientKeyExchange refused");
            return false;
        }

        // S = (A * v^u)^b.
        const int length = BN_num_bytes(N_.get());
        const Bn u = bnFrom(blake2b(bytesOf(A.get(), length) + bytesOf(B_.get(), length)));
        Bn vu(BN_new());
        Bn base(BN_new());
        Bn S(BN_new());
        BN_mod_exp(vu.get(), v_.get(), u.get(), N_.get(), ctx.get());
        BN_mod_mul(base.get(), A.get(), vu.get(), N_.get(), ctx.get());
        BN_mod_exp(S.get(), base.get(), b_.get(), N_.get(), ctx.get());

        const QByteArray key = bytesOf(S.get());
        {
            std::lock_guard lock(host_->mutex_);
            host_->server_key_ = key;
        }
        transcript_ += key;
        deriveKeys(host_iv_, fromStd(exchange.iv()));

        proto::key_exchange::SessionChallenge challenge;
        proto::peer::Version* version = challenge.mutable_version();
        version->set_major(options().version_major);
        version->set_minor(options().version_minor);
        version->set_patch(options().version_patch);
        version->set_revision(1234);
        challenge.set_session_types(account_ ? account_->session_types : 0);
        challenge.set_cpu_cores(options().cpu_cores);
        challenge.set_os_name(options().os_name);
        challenge.set_computer_name(options().computer_name);
        challenge.set_arch(options().arch);
        challenge.set_display_name(options().display_name);
        if (options().edit_challenge)
            options().edit_challenge(&challenge);

        QByteArray bytes = QByteArray::fromStdString(challenge.SerializeAsString());
        if (options().rewrite)
            options().rewrite(Step::SESSION_CHALLENGE, &bytes);
        sendFrame(kAuthenticationFrame, 0, bytes);
        expect_ = Expect::RESPONSE;
        return true;
    }

    bool onResponse(const QByteArray& message)
    {
        proto::key_exchange::SessionResponse response;
        if (!response.ParseFromArray(message.constData(), static_cast<int>(message.size())))
        {
            fail("SessionResponse does not parse");
            return false;
        }
        {
            std::lock_guard lock(host_->mutex_);
            host_->response_ = response;
            if (account_ && (response.session_type() & account_->session_types))
                ++host_->authenticated_;
        }
        expect_ = Expect::DONE;

        // What the test asked for while this connection was finishing its handshake: the client
        // may already count itself connected when the host has not read its response yet.
        std::vector<std::function<void(Session&)>> deferred;
        deferred.swap(deferred_);
        for (const auto& function : deferred) function(*this);
        return true;
    }

    void deriveKeys(const QByteArray& host_iv, const QByteArray& client_iv)
    {
        const QByteArray digest = sha256(transcript_);
        encryptor_ =
            StreamEncryptor::create(SecureByteArray(sha256(digest + kHostToClient)), host_iv);
        decryptor_ =
            StreamDecryptor::create(SecureByteArray(sha256(digest + kClientToHost)), client_iv);
    }

    void sendFrame(uint8_t type, uint8_t param, const QByteArray& payload)
    {
        auto frame = std::make_shared<QByteArray>();
        if (encryptor_)
        {
            const uint32_t length =
                static_cast<uint32_t>(StreamEncryptor::encryptedDataSize(payload.size()));
            frame->resize(static_cast<qsizetype>(kHeaderSize + length));
            uint8_t* out = reinterpret_cast<uint8_t*>(frame->data());
            writeHeader(out, type, param, length);
            encryptor_->encrypt(payload.constData(), payload.size(), out, kHeaderSize,
                                out + kHeaderSize);
        }
        else
        {
            frame->resize(static_cast<qsizetype>(kHeaderSize) + payload.size());
            uint8_t* out = reinterpret_cast<uint8_t*>(frame->data());
            writeHeader(out, type, param, static_cast<uint32_t>(payload.size()));
            memcpy(out + kHeaderSize, payload.constData(), static_cast<size_t>(payload.size()));
        }

        if (type == kUserDataFrame)
        {
            std::lock_guard lock(host_->mutex_);
            host_->user_data_bytes_sent_ += static_cast<uint64_t>(frame->size());
        }
        write_queue_.push_back(std::move(frame));
        if (write_queue_.size() == 1)
            doWrite();
    }

    // Keeps a few repeated frames queued; each finished write asks for more.
    void fillRepeated()
    {
        constexpr size_t kInFlight = 4;
        while (repeat_left_ > 0 && write_queue_.size() < kInFlight && socket_.is_open())
        {
            --repeat_left_;
            sendFrame(kUserDataFrame, repeat_channel_, repeat_payload_);
        }
    }

    void doWrite()
    {
        const std::shared_ptr<QByteArray> front = write_queue_.front();
        asio::async_write(
            socket_, asio::buffer(front->constData(), static_cast<size_t>(front->size())),
            [self = shared_from_this(), front](const std::error_code& error_code, size_t)
            {
                self->write_queue_.erase(self->write_queue_.begin());
                if (error_code)
                {
                    self->write_queue_.clear();
                    return;
                }
                if (!self->write_queue_.empty())
                    self->doWrite();
                self->fillRepeated();
            });
    }

    Impl* const host_;
    asio::ip::tcp::socket socket_;
    uint8_t header_[kHeaderSize] = {};
    QByteArray payload_;
    Expect expect_ = Expect::HELLO;

    QByteArray transcript_;
    QByteArray client_iv_;
    QByteArray host_iv_;
    std::unique_ptr<StreamEncryptor> encryptor_;
    std::unique_ptr<StreamDecryptor> decryptor_;
    std::vector<std::shared_ptr<QByteArray>> write_queue_;
    std::vector<std::function<void(Session&)>> deferred_;
    uint8_t repeat_channel_ = 0;
    QByteArray repeat_payload_;
    int64_t repeat_left_ = 0;

    QString user_name_;
    const Account* account_ = nullptr;
    Bn N_;
    Bn g_;
    Bn v_;
    Bn b_;
    Bn B_;
};

void FakeHost::Impl::onAccepted(asio::ip::tcp::socket socket)
{
    auto session = std::make_shared<Session>(this, std::move(socket));
    sessions_.push_back(session);
    session->start();
}

void FakeHost::Impl::stop()
{
    if (!server_)
        return;
    server_->stop(
        [this]()
        {
            for (const auto& session : sessions_) session->close();
            sessions_.clear();
        });
    server_.reset();
}

void FakeHost::Impl::start()
{
    if (server_)
        return;
    server_ = std::make_unique<LoopbackServer>(std::vector<std::string>{"127.0.0.1"}, port_);
    server_->start([this](asio::ip::tcp::socket socket) { onAccepted(std::move(socket)); });
}

void FakeHost::Impl::forEachAuthenticated(std::function<void(Session&)> function)
{
    if (!server_)
        return;
    asio::post(server_->context(),
               [this, function = std::move(function)]()
               {
                   for (const auto& session : sessions_)
                   {
                       if (session->isAuthenticated())
                           function(*session);
                       else if (session->isAuthenticating())
                           session->defer(function);
                   }
               });
}

FakeHost::FakeHost(Options options) : impl_(std::make_unique<Impl>(std::move(options)))
{
    port_ = impl_->port();
}

FakeHost::~FakeHost() = default;

void FakeHost::stop()
{
    impl_->stop();
}

void FakeHost::start()
{
    impl_->start();
}

void FakeHost::closeConnections()
{
    impl_->forEachAuthenticated([](Session& session) { session.close(); });
}

void FakeHost::send(uint8_t channel_id, const QByteArray& payload)
{
    impl_->forEachAuthenticated([channel_id, payload](Session& session)
                                { session.sendUserData(channel_id, payload); });
}

void FakeHost::sendControl(uint8_t channel_id, const proto::peer::HostToClient& message)
{
    send(channel_id, QByteArray::fromStdString(message.SerializeAsString()));
}

void FakeHost::sendProbeTrain(uint8_t channel_id, uint32_t train_id, uint32_t count,
                              int payload_size)
{
    for (uint32_t index = 0; index < count; ++index)
    {
        proto::peer::HostToClient message;
        proto::peer::BandwidthProbe* probe = message.mutable_bandwidth_probe();
        probe->set_train_id(train_id);
        probe->set_index(index);
        probe->set_count(count);
        probe->set_payload(std::string(static_cast<size_t>(payload_size), 'p'));
        sendControl(channel_id, message);
    }
}

void FakeHost::sendMetrics(uint64_t bandwidth, uint8_t channel_id)
{
    proto::peer::HostToClient message;
    message.mutable_metrics()->set_bandwidth(bandwidth);
    sendControl(channel_id, message);
}

void FakeHost::sendRepeated(uint8_t channel_id, const QByteArray& payload, int64_t count)
{
    impl_->forEachAuthenticated([channel_id, payload, count](Session& session)
                                { session.sendRepeated(channel_id, payload, count); });
}

std::vector<QByteArray> FakeHost::payloads(uint8_t channel_id) const
{
    std::lock_guard lock(impl_->mutex_);
    auto it = impl_->payloads_.find(channel_id);
    return it == impl_->payloads_.end() ? std::vector<QByteArray>() : it->second;
}

std::vector<uint8_t> FakeHost::channelOrder() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->channel_order_;
}

std::vector<FakeHost::ProbeAck> FakeHost::probeAcks() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->probe_acks_;
}

std::vector<proto::peer::ReceiveRate> FakeHost::receiveRates() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->receive_rates_;
}

int FakeHost::udpSwitchCount() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->udp_switches_;
}

int FakeHost::badControlCount() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->bad_control_;
}

uint64_t FakeHost::userDataBytesSent() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->user_data_bytes_sent_;
}

int FakeHost::connectionCount() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->connections_;
}

int FakeHost::authenticatedCount() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->authenticated_;
}

std::optional<proto::key_exchange::ClientHello> FakeHost::lastClientHello() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->client_hello_;
}

std::string FakeHost::lastUserName() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->user_name_;
}

std::optional<proto::key_exchange::SessionResponse> FakeHost::lastResponse() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->response_;
}

QByteArray FakeHost::lastServerKey() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->server_key_;
}

std::string FakeHost::lastError() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->error_;
}

uint64_t FakeHost::userDataBytes() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->user_data_bytes_;
}
