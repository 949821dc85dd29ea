// Arbitrary bytes through the TCP channel's frame reader: header checks, size limits, the
// handshake hand-off, decryption, keep-alive echoes and unknown frame types. The first byte
// picks the stage: 0 before authentication (frames reach the handshake), 1 after it with the
// bytes as they come (nearly everything fails to decrypt), 2 after it with each record sealed
// under the right key so that the decrypted paths are reached too.

#include "base/crypto/secure_byte_array.h"
#include "base/crypto/stream_encryptor.h"
#include "base/net/authenticator.h"
#include "base/net/tcp_channel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <deque>

namespace
{

const QByteArray kKeyIn(32, 'k');
const QByteArray kKeyOut(32, 'o');
const QByteArray kIv(12, 'i');

// Lets the test switch the channel to the authenticated state with known keys.
class FuzzAuthenticator final : public Authenticator
{
public:
    explicit FuzzAuthenticator(bool succeed) : succeed_(succeed) {}

protected:
    bool onStarted() override
    {
        own_iv_ = kIv;
        peer_iv_ = kIv;
        if (succeed_)
        {
            setSessionKeyReady();
            finish(FROM_HERE, SUCCESS);
        }
        return true;
    }
    void onReceived(const QByteArray& data) override
    {
        if (!data.isEmpty() && data[0] == 'K')
            setSessionKeyReady();
    }
    QByteArray keyLabel(Direction direction) const override
    {
        return direction == ENCRYPT ? QByteArrayLiteral("out") : QByteArrayLiteral("in");
    }

private:
    const bool succeed_;
};

// A transport over a byte string: reads take from it, writes vanish.
class MemoryChannel final : public TcpChannel
{
public:
    MemoryChannel(bool authenticated, QByteArray input)
        : TcpChannel(Type::DIRECT, std::make_unique<FuzzAuthenticator>(authenticated), nullptr),
          input_(std::move(input))
    {
    }

    void run()
    {
        setConnected("fuzz");
        doAuthentication();
        setPaused(false);

        // Serve the reads one by one; each completion may start the next.
        int guard = 0;
        while (pending_read_ && ioState()->active && ++guard < 100000)
        {
            void* data = pending_read_;
            const size_t size = pending_size_;
            pending_read_ = nullptr;

            const qsizetype left = input_.size() - offset_;
            if (left == 0)
            {
                onReadCompleted(std::make_error_code(std::errc::connection_reset), 0);
                break;
            }
            // Uneven pieces, so that frames arrive split and several to a read.
            const size_t piece =
                std::min({size, static_cast<size_t>(left), static_cast<size_t>(1 + guard % 97)});
            memcpy(data, input_.constData() + offset_, piece);
            offset_ += static_cast<qsizetype>(piece);
            onReadCompleted(std::error_code(), piece);

            while (!writes_.empty() && ioState()->active)
            {
                const size_t written = writes_.front();
                writes_.pop_front();
                onWriteCompleted(std::error_code(), written);
            }
            tick(std::chrono::steady_clock::now() + std::chrono::seconds(31));
        }
    }

    void connectTo(const QString&, quint16, std::chrono::seconds) override {}
    bool setReadBufferSize(int) override { return false; }
    bool setWriteBufferSize(int) override { return false; }

protected:
    void readTransport(void* data, size_t size) override
    {
        pending_read_ = data;
        pending_size_ = size;
    }
    void writeTransport(const QByteArray* frames, qsizetype count) override
    {
        size_t size = 0;
        for (qsizetype i = 0; i < count; ++i) size += static_cast<size_t>(frames[i].size());
        writes_.push_back(size);
    }
    void closeTransport() override { pending_read_ = nullptr; }

private:
    QByteArray input_;
    qsizetype offset_ = 0;
    void* pending_read_ = nullptr;
    size_t pending_size_ = 0;
    std::deque<size_t> writes_;
};

// Turns records [type, param, length (1 byte), bytes...] into frames sealed with the key the
// channel decrypts with.
QByteArray sealRecords(const uint8_t* data, size_t size, const Authenticator& reference)
{
    QByteArray out;
    auto encryptor = StreamEncryptor::create(reference.sessionKey(Authenticator::DECRYPT), kIv);
    if (!encryptor)
        return out;

    size_t pos = 0;
    while (pos + 3 <= size)
    {
        const uint8_t type = data[pos];
        const uint8_t param = data[pos + 1];
        size_t length = data[pos + 2];
        pos += 3;
        length = std::min(length, size - pos);

        const uint32_t sealed = static_cast<uint32_t>(length + 16);
        uint8_t header[8] = {
            type, param, 0, 0, static_cast<uint8_t>(sealed), static_cast<uint8_t>(sealed >> 8),
            0,    0};
        QByteArray frame(static_cast<qsizetype>(8 + sealed), '\0');
        memcpy(frame.data(), header, 8);
        encryptor->encrypt(data + pos, static_cast<int64_t>(length), header, 8,
                           reinterpret_cast<uint8_t*>(frame.data()) + 8);
        out += frame;
        pos += length;
    }
    return out;
}

// The keys the channel ends up with: same transcript (none) and labels.
class KeyReference final : public Authenticator
{
public:
    KeyReference()
    {
        own_iv_ = kIv;
        peer_iv_ = kIv;
        setSessionKeyReady();
    }

protected:
    bool onStarted() override { return true; }
    void onReceived(const QByteArray&) override {}
    QByteArray keyLabel(Direction direction) const override
    {
        return direction == ENCRYPT ? QByteArrayLiteral("out") : QByteArrayLiteral("in");
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;

    const uint8_t stage = data[0] % 3;
    QByteArray input;
    if (stage == 2)
    {
        KeyReference reference;
        input = sealRecords(data + 1, size - 1, reference);
    }
    else
    {
        input =
            QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    }

    {
        MemoryChannel channel(stage != 0, input);
        channel.run();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
