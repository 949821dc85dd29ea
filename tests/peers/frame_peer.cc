/*
 * Plays the far end of a framed TCP connection: it reads an optional preamble, then loops over
 * header, payload and onFrame(). A HELLO/KEYS exchange in clear sets up keys, after which incoming
 * frames must be encrypted. Socket, keys and write queue belong to the peer's thread, and the
 * public send and close methods post their work there. What tests read back is kept apart under a
 * mutex. Each new connection replaces the last and gets a new serial, by which late completions of
 * the old one are recognised.
 */
#include "tests/peers/frame_peer.h"

#include "tests/peers/host_connection.h"
#include "tests/peers/loopback_server.h"

#include "base/crypto/secure_byte_array.h"
#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"

#include <QCryptographicHash>

#include <asio.hpp>

#include <condition_variable>
#include <deque>

namespace
{

// Byte 0 is the type, byte 1 the param, and bytes 4 to 7 the payload length, lowest byte first.
constexpr size_t kHeaderSize = 8;
// Checked before the payload buffer is resized, so a garbled length ends the connection instead of
// allocating gigabytes.
constexpr uint32_t kSanityLimit = 64 * 1024 * 1024;

QByteArray sha256(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

}  // namespace

// Holds two kinds of state: the snapshot fields, touched under mutex_, and the connection fields,
// touched without a lock on the peer's thread. Code that moves a field from one group to the other
// must change how it is accessed.
class FramePeer::Impl
{
public:
    explicit Impl(const Options& options)
        : options_(options),
          server_(options.also_ipv6_loopback ? std::vector<std::string>{options.bind_address, "::1"}
                                             : std::vector<std::string>{options.bind_address})
    {
        // Twelve bytes, 0x30 to 0x3b, the same length as the IV taken from HELLO. Filled before
        // the server starts, because a client may connect right after.
        for (int i = 0; i < 12; ++i) peer_iv_.append(static_cast<char>(0x30 + i));
        server_.start([this](asio::ip::tcp::socket socket) { startConnection(std::move(socket)); });
    }

    ~Impl()
    {
        server_.stop(
            [this]()
            {
                std::error_code ignored;
                if (socket_)
                    socket_->close(ignored);
            });
    }

    uint16_t port() const { return server_.port(); }

    // The function is queued, never run inline, so actions posted by one caller run in the order
    // they were posted.
    template <typename F>
    void post(F&& function)
    {
        asio::post(server_.context(), std::forward<F>(function));
    }

    // Blocks until the writes queued so far are done. It must not be called on the peer's thread,
    // which would then wait for work only it can run. The locals captured by reference stay valid
    // because this function does not return before the callback has run.
    void flush()
    {
        std::mutex mutex;
        std::condition_variable cv;
        bool done = false;
        post(
            [&]()
            {
                // Runs after every earlier action; the writes it queued have been started. Wait for
                // the queue to drain too.
                waitDrained(
                    [&]()
                    {
                        std::lock_guard lock(mutex);
                        done = true;
                        // Notified with the lock held: the waiter cannot return and destroy the
                        // condition variable until this callback lets go of the mutex.
                        cv.notify_all();
                    });
            });
        std::unique_lock lock(mutex);
        cv.wait(lock, [&]() { return done; });
    }

    // On the peer's thread.
    void sendFrame(uint8_t type, uint8_t param, const QByteArray& payload, bool encrypt)
    {
        if (!socket_)
            return;
        auto frame = std::make_shared<QByteArray>();
        // Before keys exist the frame goes out in clear even if encryption was asked for.
        if (encrypt && encryptor_)
        {
            const uint32_t length =
                static_cast<uint32_t>(StreamEncryptor::encryptedDataSize(payload.size()));
            frame->resize(static_cast<qsizetype>(kHeaderSize + length));
            uint8_t* out = reinterpret_cast<uint8_t*>(frame->data());
            // The header carries the encrypted size, not the plain one, and must be complete
            // before encrypt() is called, since it is passed in there too. onFrame() hands the
            // received header to decrypt() in the same way.
            HostConnection::writeFrameHeader(out, type, param, length);
            encryptor_->encrypt(payload.constData(), payload.size(), out, kHeaderSize,
                                out + kHeaderSize);
        }
        else
        {
            frame->resize(
                static_cast<qsizetype>(kHeaderSize + static_cast<size_t>(payload.size())));
            uint8_t* out = reinterpret_cast<uint8_t*>(frame->data());
            HostConnection::writeFrameHeader(out, type, param,
                                             static_cast<uint32_t>(payload.size()));
            memcpy(out + kHeaderSize, payload.constData(), static_cast<size_t>(payload.size()));
        }
        queueWrite(std::move(frame));
    }

    // The length need not match anything that follows, so a test can announce a payload and then
    // send part of it with sendRaw(), or none.
    void sendHeader(uint8_t type, uint8_t param, uint32_t length)
    {
        auto frame = std::make_shared<QByteArray>(static_cast<qsizetype>(kHeaderSize), '\0');
        HostConnection::writeFrameHeader(reinterpret_cast<uint8_t*>(frame->data()), type, param,
                                         length);
        queueWrite(std::move(frame));
    }

    void sendRaw(const QByteArray& bytes) { queueWrite(std::make_shared<QByteArray>(bytes)); }

    // The socket object stays in place, only closed. A read still pending then completes with an
    // error and sets closed_ through onClosed().
    void closeConnection()
    {
        if (!socket_)
            return;
        std::error_code ignored;
        socket_->shutdown(asio::socket_base::shutdown_both, ignored);
        socket_->close(ignored);
    }

    // Snapshot state, under the mutex.
    mutable std::mutex mutex_;
    // Frames, the first error and the byte count carry on over a reconnect; startConnection()
    // resets only the connection flags and the preamble.
    std::vector<Frame> frames_;
    QByteArray preamble_;
    bool has_connection_ = false;
    bool authenticated_ = false;
    bool closed_ = false;
    std::string error_;
    uint64_t user_data_bytes_ = 0;

private:
    void startConnection(asio::ip::tcp::socket socket)
    {
        if (socket_)
        {
            std::error_code ignored;
            socket_->close(ignored);
        }
        // Completions of the old socket may still arrive after it is closed. They compare their
        // captured serial and return before touching the header, payload and queue, which now
        // belong to the new connection.
        ++serial_;
        socket_ = std::make_shared<asio::ip::tcp::socket>(std::move(socket));
        socket_->set_option(asio::ip::tcp::no_delay(true));
        // With no decryptor the next authentication frame is read in clear again, and the first
        // keys derived count as generation 1.
        encryptor_.reset();
        decryptor_.reset();
        transcript_.clear();
        key_generation_ = 0;
        write_queue_.clear();
        {
            std::lock_guard lock(mutex_);
            has_connection_ = true;
            authenticated_ = false;
            closed_ = false;
            preamble_.clear();
        }

        if (options_.preamble_size)
            readPreamble();
        else
            readHeader();
    }

    // Only the first reason is kept, so later failures do not hide the cause.
    void fail(const std::string& why)
    {
        {
            std::lock_guard lock(mutex_);
            if (error_.empty())
                error_ = why;
        }
        closeConnection();
    }

    void onClosed()
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }

    // The preamble has no header, so it must be read before the first frame. A client that closes
    // before sending all of it counts as closed, and preamble_ stays empty.
    void readPreamble()
    {
        payload_.resize(static_cast<qsizetype>(options_.preamble_size));
        asio::async_read(*socket_, asio::buffer(payload_.data(), options_.preamble_size),
                         [this, serial = serial_](const std::error_code& error_code, size_t)
                         {
                             if (serial != serial_)
                                 return;
                             if (error_code)
                             {
                                 onClosed();
                                 return;
                             }
                             {
                                 std::lock_guard lock(mutex_);
                                 preamble_ = payload_;
                             }
                             readHeader();
                         });
    }

    void readHeader()
    {
        // Completes only with all 8 bytes or an error, so a header split over several packets
        // needs no handling here.
        asio::async_read(
            *socket_, asio::buffer(header_, kHeaderSize),
            [this, serial = serial_](const std::error_code& error_code, size_t)
            {
                if (serial != serial_)
                    return;
                if (error_code)
                {
                    onClosed();
                    return;
                }
                // A 17-byte HELLO arrives as 11 00 00 00. The bytes are widened to unsigned first,
                // so the shift by 24 cannot run into a sign bit.
                const uint32_t length = static_cast<uint32_t>(header_[4]) |
                                        (uint32_t(header_[5]) << 8) | (uint32_t(header_[6]) << 16) |
                                        (uint32_t(header_[7]) << 24);
                if (length == 0 || length > kSanityLimit)
                {
                    fail("bad frame length " + std::to_string(length));
                    return;
                }
                payload_.resize(static_cast<qsizetype>(length));
                asio::async_read(*socket_, asio::buffer(payload_.data(), length),
                                 [this, serial](const std::error_code& error_code, size_t)
                                 {
                                     if (serial != serial_)
                                         return;
                                     if (error_code)
                                     {
                                         onClosed();
                                         return;
                                     }
                                     onFrame();
                                     // onFrame() may have closed the socket through fail(). The
                                     // next read starts only now because header_ and payload_ are
                                     // reused for every frame.
                                     if (serial == serial_ && socket_->is_open())
                                         readHeader();
                                 });
            });
    }

    void onFrame()
    {
        Frame frame;
        frame.type = header_[0];
        frame.param = header_[1];

        // Only authentication frames may come in clear, and only until keys exist; after KEYS,
        // AUTH must be encrypted as well.
        const bool must_decrypt = frame.type != AUTHENTICATION || decryptor_;
        if (must_decrypt)
        {
            if (!decryptor_)
            {
                fail("encrypted frame before keys");
                return;
            }
            const int64_t plain_size = StreamDecryptor::decryptedDataSize(payload_.size());
            // A frame whose plain text would be empty is refused too, so a decrypted payload has
            // at least one byte.
            if (plain_size <= 0)
            {
                fail("short encrypted frame");
                return;
            }
            frame.payload.resize(plain_size);
            if (!decryptor_->decrypt(payload_.constData(), payload_.size(), header_, kHeaderSize,
                                     frame.payload.data()))
            {
                fail("frame does not decrypt");
                return;
            }
            frame.encrypted = true;
            frame.key_generation = key_generation_;
        }
        else
        {
            frame.payload = payload_;
        }

        {
            // Recorded before any reply is sent, so a client that has seen the answer can count on
            // the frame being listed. The lock ends before the switch because onHandshake() takes
            // the same mutex, which is not recursive. User data is counted even when its frames
            // are not kept.
            std::lock_guard lock(mutex_);
            if (options_.record_frames || frame.type != USER_DATA)
                frames_.push_back(frame);
            if (frame.type == USER_DATA)
                user_data_bytes_ += static_cast<uint64_t>(frame.payload.size());
        }

        switch (frame.type)
        {
            case AUTHENTICATION:
                onHandshake(frame.payload);
                break;
            case USER_DATA:
                if (options_.echo_user_data)
                    sendFrame(USER_DATA, frame.param, frame.payload, true);
                break;
            case SERVICE:
                // Bit 0 of the param asks for an answer. The answer has param 0, so it does not
                // ask for one in turn.
                if ((frame.param & 1) && options_.answer_keep_alive)
                {
                    QByteArray echo = frame.payload;
                    // XOR with a nonzero value changes the byte whatever it was: 0x00 becomes
                    // 0x5A.
                    if (options_.wrong_echo)
                        echo[0] = static_cast<char>(echo[0] ^ 0x5A);
                    sendFrame(SERVICE, 0, echo, true);
                }
                break;
            default:
                break;
        }
    }

    // Hashes the transcript, then hashes that digest with a label for each direction, giving two
    // separate 32-byte keys. The client has to add the same bytes in the same order, or the next
    // frame will not decrypt. Each direction uses its sender's IV: peer_iv_ for sending,
    // client_iv_ for receiving.
    void deriveKeys()
    {
        const QByteArray digest = sha256(transcript_);
        const QByteArray to_host = sha256(digest + QByteArrayLiteral("client->host"));
        const QByteArray to_client = sha256(digest + QByteArrayLiteral("host->client"));
        encryptor_ = StreamEncryptor::create(SecureByteArray(to_client), peer_iv_);
        decryptor_ = StreamDecryptor::create(SecureByteArray(to_host), client_iv_);
        ++key_generation_;
    }

    void onHandshake(const QByteArray& message)
    {
        // The message is already recorded by onFrame(); the client just gets no reply.
        if (!options_.answer_handshake)
            return;

        // Five letters and a 12-byte IV. A message that fits neither this nor AUTH is ignored.
        if (message.size() == 17 && message.startsWith("HELLO"))
        {
            client_iv_ = message.mid(5);
            const QByteArray keys = QByteArrayLiteral("KEYS") + peer_iv_;
            // Assigned, not appended: HELLO starts the transcript, which is now 17 + 16 = 33 bytes
            // long.
            transcript_ = message + keys;
            // Sent in clear, because the client needs the IV inside it before it can derive any
            // key.
            sendFrame(AUTHENTICATION, 0, keys, false);
            deriveKeys();
            return;
        }

        if (message.startsWith("AUTH"))
        {
            if (options_.rekey)
            {
                // REKEY must leave under the old keys, before deriveKeys() replaces them, or the
                // client could not read it. The transcript grows from 33 to 38 bytes, AUTH not
                // being part of it, and the result below goes out under generation 2.
                sendFrame(AUTHENTICATION, 0, QByteArrayLiteral("REKEY"), true);
                transcript_ += QByteArrayLiteral("REKEY");
                deriveKeys();
            }

            QByteArray result = QByteArrayLiteral("RESULT");
            result.append(static_cast<char>(options_.auth_result));

            if (options_.corrupt_result)
            {
                // Under a key the client cannot know: what wrong credentials look like.
                auto wrong =
                    StreamEncryptor::create(SecureByteArray(QByteArray(32, 'x')), peer_iv_);
                // sendFrame() encrypts at once with whatever encryptor_ holds, so the wrong one is
                // needed for this single call and can be swapped back right after. The early
                // return leaves authenticated_ false.
                std::swap(wrong, encryptor_);
                sendFrame(AUTHENTICATION, 0, result, true);
                std::swap(wrong, encryptor_);
                return;
            }

            sendFrame(AUTHENTICATION, 0, result, true);
            // Only result 0 counts as a login. The flag is set after the result was queued, so a
            // test that sees it knows the result is ahead of anything it sends next.
            if (options_.auth_result == 0)
            {
                std::lock_guard lock(mutex_);
                authenticated_ = true;
            }
        }
    }

    void queueWrite(std::shared_ptr<QByteArray> bytes)
    {
        if (!socket_)
            return;
        write_queue_.push_back(std::move(bytes));
        // A size of 1 means nothing was being written. The frame in progress stays at the front
        // until it is done, so two writes never overlap and mix their bytes.
        if (write_queue_.size() == 1)
            doWrite();
    }

    void doWrite()
    {
        const std::shared_ptr<QByteArray>& front = write_queue_.front();
        asio::async_write(
            *socket_, asio::buffer(front->constData(), static_cast<size_t>(front->size())),
            [this, serial = serial_, keep = front](const std::error_code& error_code, size_t)
            {
                if (serial != serial_)
                    return;
                write_queue_.pop_front();
                if (error_code)
                {
                    // The rest cannot be sent any more. The waiting callbacks still run, so
                    // flush() returns instead of blocking for good.
                    write_queue_.clear();
                    runDrained();
                    return;
                }
                if (!write_queue_.empty())
                    doWrite();
                else
                    runDrained();
            });
    }

    void waitDrained(std::function<void()> callback)
    {
        if (write_queue_.empty())
        {
            callback();
            return;
        }
        drained_callbacks_.push_back(std::move(callback));
    }

    void runDrained()
    {
        // Taken out before running, so each callback runs once and may register another without
        // disturbing the loop.
        auto callbacks = std::move(drained_callbacks_);
        drained_callbacks_.clear();
        for (auto& callback : callbacks) callback();
    }

    const Options options_;
    // Declared before socket_ and therefore destroyed after it; an asio socket must not outlive
    // its context.
    LoopbackServer server_;

    // Peer thread only.
    std::shared_ptr<asio::ip::tcp::socket> socket_;
    uint64_t serial_ = 0;
    uint8_t header_[kHeaderSize] = {};
    QByteArray payload_;
    QByteArray transcript_;
    QByteArray client_iv_;
    QByteArray peer_iv_;
    std::unique_ptr<StreamEncryptor> encryptor_;
    std::unique_ptr<StreamDecryptor> decryptor_;
    int key_generation_ = 0;
    std::deque<std::shared_ptr<QByteArray>> write_queue_;
    std::vector<std::function<void()>> drained_callbacks_;
};

FramePeer::FramePeer() : FramePeer(Options()) {}

FramePeer::FramePeer(Options options) : impl_(std::make_unique<Impl>(options))
{
    port_ = impl_->port();
}

// Defaulted here because std::unique_ptr can delete Impl only where the class is complete.
FramePeer::~FramePeer() = default;

// Returns a copy, so a test can walk through it while more frames arrive.
std::vector<FramePeer::Frame> FramePeer::frames() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->frames_;
}

size_t FramePeer::frameCount() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->frames_.size();
}

QByteArray FramePeer::preamble() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->preamble_;
}

bool FramePeer::hasConnection() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->has_connection_;
}

bool FramePeer::isAuthenticated() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->authenticated_;
}

bool FramePeer::isClosed() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->closed_;
}

std::string FramePeer::error() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->error_;
}

uint64_t FramePeer::userDataBytes() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->user_data_bytes_;
}

// Returns before anything is sent. The arguments are captured by value because the caller's may be
// gone by the time the peer's thread runs this.
void FramePeer::sendFrame(uint8_t type, uint8_t param, const QByteArray& payload, bool encrypt)
{
    impl_->post([impl = impl_.get(), type, param, payload, encrypt]()
                { impl->sendFrame(type, param, payload, encrypt); });
}

void FramePeer::sendHeader(uint8_t type, uint8_t param, uint32_t length)
{
    impl_->post([impl = impl_.get(), type, param, length]()
                { impl->sendHeader(type, param, length); });
}

void FramePeer::sendRaw(const QByteArray& bytes)
{
    impl_->post([impl = impl_.get(), bytes]() { impl->sendRaw(bytes); });
}

// Does not wait for queued writes; call flush() first when earlier frames must get out.
void FramePeer::closeConnection()
{
    impl_->post([impl = impl_.get()]() { impl->closeConnection(); });
}

void FramePeer::flush()
{
    impl_->flush();
}
