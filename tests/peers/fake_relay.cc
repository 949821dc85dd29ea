#include "tests/peers/fake_relay.h"

#include "tests/peers/loopback_server.h"

#include "messages/relay_peer.pb.h"

#include <asio.hpp>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <optional>
#include <mutex>
#include <thread>

namespace
{

constexpr uint32_t kMaxPreambleSize = 64 * 1024;
constexpr size_t kTagSize = 16;

QByteArray sha256(const QByteArray& data)
{
    unsigned char digest[32];
    unsigned int size = 0;
    EVP_Digest(data.constData(), static_cast<size_t>(data.size()), digest, &size, EVP_sha256(),
               nullptr);
    return QByteArray(reinterpret_cast<const char*>(digest), 32);
}

// AES-256-GCM open of tag || ciphertext, no associated data; empty on failure.
std::optional<QByteArray> open(const QByteArray& key, const QByteArray& iv,
                               const QByteArray& sealed)
{
    if (sealed.size() < static_cast<qsizetype>(kTagSize) || key.size() != 32 || iv.size() != 12)
        return std::nullopt;

    const qsizetype size = sealed.size() - static_cast<qsizetype>(kTagSize);
    QByteArray plain(size, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int length = 0;
    bool ok =
        EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, 12, nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx, nullptr, nullptr,
                           reinterpret_cast<const unsigned char*>(key.constData()),
                           reinterpret_cast<const unsigned char*>(iv.constData())) == 1 &&
        EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(plain.data()), &length,
                          reinterpret_cast<const unsigned char*>(sealed.constData()) + kTagSize,
                          static_cast<int>(size)) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagSize,
                            const_cast<char*>(sealed.constData())) == 1 &&
        EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(plain.data()) + length,
                            &length) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok)
        return std::nullopt;
    return plain;
}

// Forwards bytes from |from| to |to| until either side closes.
class Pipe : public std::enable_shared_from_this<Pipe>
{
public:
    Pipe(std::shared_ptr<asio::ip::tcp::socket> from, std::shared_ptr<asio::ip::tcp::socket> to)
        : from_(std::move(from)), to_(std::move(to))
    {
    }

    void start() { read(); }

private:
    void read()
    {
        from_->async_read_some(
            asio::buffer(buffer_),
            [self = shared_from_this()](const std::error_code& error_code, size_t size)
            {
                if (error_code)
                {
                    self->closeBoth();
                    return;
                }
                asio::async_write(*self->to_, asio::buffer(self->buffer_, size),
                                  [self](const std::error_code& error_code, size_t)
                                  {
                                      if (error_code)
                                          self->closeBoth();
                                      else
                                          self->read();
                                  });
            });
    }

    void closeBoth()
    {
        std::error_code ignored;
        from_->shutdown(asio::socket_base::shutdown_both, ignored);
        to_->shutdown(asio::socket_base::shutdown_both, ignored);
        from_->close(ignored);
        to_->close(ignored);
    }

    std::shared_ptr<asio::ip::tcp::socket> from_;
    std::shared_ptr<asio::ip::tcp::socket> to_;
    std::array<char, 16384> buffer_;
};

}  // namespace

class FakeRelay::Impl
{
public:
    explicit Impl(Options options) : options_(std::move(options))
    {
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_X25519, nullptr);
        EVP_PKEY_keygen_init(ctx);
        EVP_PKEY_keygen(ctx, &key_);
        EVP_PKEY_CTX_free(ctx);

        public_key_.resize(32);
        size_t size = 32;
        EVP_PKEY_get_raw_public_key(key_, reinterpret_cast<unsigned char*>(public_key_.data()),
                                    &size);
        iv_.resize(12);
        RAND_bytes(reinterpret_cast<unsigned char*>(iv_.data()), 12);

        server_.start([this](asio::ip::tcp::socket socket) { onAccepted(std::move(socket)); });
    }

    ~Impl()
    {
        server_.stop(
            [this]()
            {
                std::error_code ignored;
                for (auto& socket : sockets_) socket->close(ignored);
            });
        EVP_PKEY_free(key_);
    }

    uint16_t port() const { return server_.port(); }

    const Options options_;
    QByteArray public_key_;
    QByteArray iv_;

    mutable std::mutex mutex_;
    int preambles_ = 0;
    QByteArray last_preamble_;
    QByteArray last_secret_;
    int spliced_ = 0;
    std::string error_;

private:
    using Socket = std::shared_ptr<asio::ip::tcp::socket>;

    void fail(const Socket& socket, const std::string& why)
    {
        {
            std::lock_guard lock(mutex_);
            error_ = why;
        }
        std::error_code ignored;
        socket->shutdown(asio::socket_base::shutdown_both, ignored);
        socket->close(ignored);
    }

    void onAccepted(asio::ip::tcp::socket accepted)
    {
        auto socket = std::make_shared<asio::ip::tcp::socket>(std::move(accepted));
        sockets_.push_back(socket);
        readLength(socket);
    }

    void readLength(const Socket& socket)
    {
        auto length = std::make_shared<std::array<uint8_t, 4>>();
        asio::async_read(*socket, asio::buffer(*length),
                         [this, socket, length](const std::error_code& error_code, size_t)
                         {
                             if (error_code)
                                 return;
                             const uint32_t size = (uint32_t((*length)[0]) << 24) |
                                                   (uint32_t((*length)[1]) << 16) |
                                                   (uint32_t((*length)[2]) << 8) | (*length)[3];
                             if (size == 0 || size > kMaxPreambleSize)
                             {
                                 fail(socket, "bad preamble length");
                                 return;
                             }
                             readMessage(socket, *length, size);
                         });
    }

    void readMessage(const Socket& socket, std::array<uint8_t, 4> length, uint32_t size)
    {
        auto message = std::make_shared<QByteArray>(static_cast<qsizetype>(size), '\0');
        asio::async_read(*socket, asio::buffer(message->data(), size),
                         [this, socket, length, message](const std::error_code& error_code, size_t)
                         {
                             if (error_code)
                                 return;
                             {
                                 std::lock_guard lock(mutex_);
                                 ++preambles_;
                                 last_preamble_ =
                                     QByteArray(reinterpret_cast<const char*>(length.data()), 4) +
                                     *message;
                             }
                             onPreamble(socket, *message);
                         });
    }

    void onPreamble(const Socket& socket, const QByteArray& bytes)
    {
        if (options_.refuse)
        {
            fail(socket, "refused");
            return;
        }

        proto::relay::PeerToRelay message;
        if (!message.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())))
        {
            fail(socket, "preamble does not parse");
            return;
        }
        if (message.key_id() != options_.key_id || message.encryption() != 2 ||
            message.public_key().size() != 32)
        {
            fail(socket, "preamble refused");
            return;
        }

        // The same key the client derived: SHA-256(shared | relay key | client key).
        const QByteArray client_key = QByteArray::fromStdString(message.public_key());
        EVP_PKEY* peer = EVP_PKEY_new_raw_public_key(
            EVP_PKEY_X25519, nullptr,
            reinterpret_cast<const unsigned char*>(client_key.constData()), 32);
        EVP_PKEY_CTX* derive = EVP_PKEY_CTX_new(key_, nullptr);
        unsigned char shared[32];
        size_t shared_size = sizeof(shared);
        const bool agreed = peer && EVP_PKEY_derive_init(derive) == 1 &&
                            EVP_PKEY_derive_set_peer(derive, peer) == 1 &&
                            EVP_PKEY_derive(derive, shared, &shared_size) == 1;
        EVP_PKEY_CTX_free(derive);
        EVP_PKEY_free(peer);
        if (!agreed)
        {
            fail(socket, "key agreement failed");
            return;
        }

        const QByteArray key = sha256(QByteArray(reinterpret_cast<const char*>(shared), 32) +
                                      public_key_ + client_key);
        const std::optional<QByteArray> secret =
            open(key, iv_, QByteArray::fromStdString(message.secret()));
        if (!secret)
        {
            fail(socket, "secret does not open");
            return;
        }
        {
            std::lock_guard lock(mutex_);
            last_secret_ = *secret;
        }
        if (*secret != options_.secret)
        {
            fail(socket, "wrong secret");
            return;
        }

        auto host = std::make_shared<asio::ip::tcp::socket>(server_.context());
        sockets_.push_back(host);
        host->async_connect(
            asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), options_.host_port),
            [this, socket, host](const std::error_code& error_code)
            {
                if (error_code)
                {
                    fail(socket, "host unreachable");
                    return;
                }
                {
                    std::lock_guard lock(mutex_);
                    ++spliced_;
                }
                std::make_shared<Pipe>(socket, host)->start();
                std::make_shared<Pipe>(host, socket)->start();
            });
    }

    LoopbackServer server_;
    EVP_PKEY* key_ = nullptr;
    std::vector<Socket> sockets_;
};

FakeRelay::FakeRelay(Options options) : impl_(std::make_unique<Impl>(std::move(options)))
{
    port_ = impl_->port();
}

FakeRelay::~FakeRelay() = default;

QByteArray FakeRelay::publicKey() const
{
    return impl_->public_key_;
}

QByteArray FakeRelay::iv() const
{
    return impl_->iv_;
}

proto::router::ConnectionOffer FakeRelay::offer() const
{
    proto::router::ConnectionOffer offer;
    offer.set_error_code("ok");
    proto::router::RelayCredentials* credentials = offer.mutable_relay();
    credentials->set_host("127.0.0.1");
    credentials->set_port(port_);
    credentials->set_secret(impl_->options_.secret.toStdString());
    proto::router::RelayKey* key = credentials->mutable_key();
    key->set_key_id(impl_->options_.key_id);
    key->set_type(proto::router::RelayKey::TYPE_X25519);
    key->set_encryption(proto::router::RelayKey::ENCRYPTION_AES256_GCM);
    key->set_public_key(impl_->public_key_.toStdString());
    key->set_iv(impl_->iv_.toStdString());
    return offer;
}

int FakeRelay::preambleCount() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->preambles_;
}

QByteArray FakeRelay::lastPreamble() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->last_preamble_;
}

QByteArray FakeRelay::lastOpenedSecret() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->last_secret_;
}

int FakeRelay::splicedCount() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->spliced_;
}

std::string FakeRelay::lastError() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->error_;
}
