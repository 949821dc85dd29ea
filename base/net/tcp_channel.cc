/*
 * Turns a byte stream into messages and back. Outgoing payloads are framed and queued by
 * addWriteTask() and written in batches by doWrite(), with onWriteCompleted() starting the next
 * batch. Incoming bytes loop through doRead(), onReadCompleted() and doProcessReceived(), which
 * hands whole frames to onFrameReceived(). A transport calls setConnected() and then
 * doAuthentication(); the authenticator's signals install the ciphers and end the handshake, after
 * which the owner must unpause to receive data. Failures meet in onErrorOccurred(), which closes
 * the transport and clears the shared active flag.
 */
#include "base/net/tcp_channel.h"

#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"
#include "base/logging.h"
#include "base/net/authenticator.h"

#include <asio/error.hpp>

#include <algorithm>
#include <climits>

namespace
{

constexpr int kMaxSpareBuffers = 32;
constexpr int kWriteQueueReserve = 128;
constexpr size_t kKeepAliveCounterSize = 4;

// The counter is per thread, so channels made on different threads can carry the same number in
// the log.
QByteArray makeLogPrefix()
{
    thread_local int count = 0;
    return QStringLiteral("[TcpChannel#%1]").arg(++count).toLatin1();
}

// asio completes a pending operation with this code when its socket is closed or the operation is
// cancelled, so the completion handlers take it for a deliberate stop and report nothing.
bool isOperationAborted(const std::error_code& error_code)
{
    return error_code == std::error_code(asio::error::operation_aborted);
}

}  // namespace

TcpChannel::TcpChannel(Type type, std::unique_ptr<Authenticator> authenticator, QObject* parent)
    : QObject(parent),
      type_(type),
      log_prefix_(makeLogPrefix()),
      authenticator_(authenticator.release()),
      keep_alive_counter_(kKeepAliveCounterSize, '\0'),
      io_state_(SharedPointer<IoState>::make())
{
    CHECK(authenticator_);

    spare_buffers_.reserve(kMaxSpareBuffers);
    io_state_->write_queue.reserve(kWriteQueueReserve);

    connect(authenticator_.get(), &Authenticator::sig_outgoingMessage, this,
            &TcpChannel::onAuthenticatorOutgoing);
    connect(authenticator_.get(), &Authenticator::sig_keyChanged, this,
            &TcpChannel::onAuthenticatorKeyChanged);
    connect(authenticator_.get(), &Authenticator::sig_finished, this,
            [this](Authenticator::ErrorCode error_code) { onAuthenticatorFinished(error_code); });
}

TcpChannel::~TcpChannel()
{
    // Late completions of the transport must find the shared state inactive.
    io_state_->active = false;

    // The channel may be destroyed from inside one of the authenticator's signals, so its
    // deletion is left to the event loop.
    if (authenticator_)
        disconnect(authenticator_.get(), nullptr, this, nullptr);
}

// unique_ptr never calls this with null. Deferred deletion matters on success, where the
// authenticator is dropped while its own onIncomingMessage() may still be on the stack.
void TcpChannel::AuthenticatorDeleter::operator()(Authenticator* authenticator) const
{
    authenticator->deleteLater();
}

// Works while the channel is paused too, since pausing does not hold back writes. An inactive
// channel drops the message silently; a call before authentication is logged and dropped without
// ending the connection.
void TcpChannel::send(quint8 channel_id, const QByteArray& buffer)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!io_state_->active)
        return;

    if (!authenticated_)
    {
        LOG(LS_ERROR) << logPrefix() << "Sending message before authentication completed";
        return;
    }

    addWriteTask(USER_DATA_FRAME, channel_id, buffer, true);
}

// Pausing stops the parse loop and the keep-alive, but a read already with the transport still
// completes into the buffer. The channel starts out paused, so the first read of a connection
// comes from the resume in doAuthentication().
void TcpChannel::setPaused(bool enable)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!connected_ || paused_ == enable)
        return;

    paused_ = enable;

    if (enable)
    {
        stopKeepAlive();
        return;
    }

    // The interval starts afresh, so time spent paused does not count towards a timeout. During
    // the handshake no keep-alive runs, as service frames are refused until it is done.
    if (authenticated_)
        startKeepAliveInterval(std::chrono::steady_clock::now());

    // A read in flight carries on from its completion; so does a pass over the buffer that the
    // owner paused and resumed from inside a signal.
    if (read_in_flight_ || processing_)
        return;
    doProcessReceived();
}

void TcpChannel::setPreamble(QByteArray preamble)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    preamble_ = std::move(preamble);
}

void TcpChannel::setKeepAliveTimeouts(std::chrono::milliseconds interval,
                                      std::chrono::milliseconds echo_timeout)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    keep_alive_interval_ = interval;
    keep_alive_echo_timeout_ = echo_timeout;
}

// With the default 30 s for both durations, a quiet link gets an echo request at the first tick 30
// s after the interval began, and fails with SOCKET_TIMEOUT at the first tick 30 s after that
// unless the echo arrives.
void TcpChannel::tick(TimePoint now)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (keep_alive_state_ == KeepAliveState::OFF || now < keep_alive_deadline_)
        return;

    if (keep_alive_state_ == KeepAliveState::INTERVAL)
    {
        // Activity means a frame that was decrypted after the handshake. A non-empty queue counts
        // too: an echo request would only wait behind the frames ahead of it.
        if (activity_ || !io_state_->write_queue.isEmpty())
        {
            // The connection has shown life by itself; no need to ask.
            startKeepAliveInterval(now);
            return;
        }

        keep_alive_state_ = KeepAliveState::WAIT_ECHO;
        keep_alive_deadline_ = now + keep_alive_echo_timeout_;
        addWriteTask(SERVICE_FRAME, kEchoRequestFlag, keep_alive_counter_, true);
        return;
    }

    onErrorOccurred(FROM_HERE, ErrorCode::SOCKET_TIMEOUT);
}

int TcpChannel::speedRx()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return updateSpeed(&rx_speed_);
}

int TcpChannel::speedTx()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return updateSpeed(&tx_speed_);
}

// static
int TcpChannel::updateSpeed(SpeedCounter* counter)
{
    const TimePoint now = std::chrono::steady_clock::now();
    const auto elapsed_ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - counter->start).count();

    if (elapsed_ms >= 1)
        counter->speed =
            calculateSpeed(counter->speed, counter->bytes, std::chrono::milliseconds(elapsed_ms));

    counter->start = now;
    counter->bytes = 0;
    return counter->speed;
}

// static
int TcpChannel::calculateSpeed(int previous, quint64 bytes, std::chrono::milliseconds elapsed)
{
    if (elapsed.count() < 1)
        return previous;

    // In floating point: 1000 / elapsed in integers is 0 for any tick longer than a second.
    const double speed =
        1000.0 / static_cast<double>(elapsed.count()) * static_cast<double>(bytes) * 0.1 +
        static_cast<double>(previous) * 0.9;
    // Worked example: previous 1000 and 5000 bytes in 500 ms give a rate of 10000, so 10000 * 0.1
    // + 1000 * 0.9 = 1900. Converting a double beyond the range of int is undefined, hence the
    // clamp before the cast.
    if (speed >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(speed);
}

// static
QString TcpChannel::errorToString(ErrorCode error_code)
{
    switch (error_code)
    {
        case ErrorCode::UNKNOWN:
            break;
        case ErrorCode::INVALID_PROTOCOL:
            return tr("Violation of the communication protocol.");
        case ErrorCode::ACCESS_DENIED:
            return tr("Wrong user name or password.");
        case ErrorCode::CRYPTO_ERROR:
            return tr("Cryptography error (message encryption or decryption failed).");
        case ErrorCode::SESSION_DENIED:
            return tr("Specified session type is not allowed for the user.");
        case ErrorCode::VERSION_ERROR:
            return tr(
                "Version of the application you are connecting to is less than the minimum "
                "supported version.");
        case ErrorCode::NETWORK_ERROR:
            return tr(
                "An error occurred with the network (e.g., the network cable was "
                "accidentally plugged out).");
        case ErrorCode::CONNECTION_REFUSED:
            return tr("Connection was refused by the peer (or timed out).");
        case ErrorCode::REMOTE_HOST_CLOSED:
            return tr("Remote host closed the connection.");
        case ErrorCode::SPECIFIED_HOST_NOT_FOUND:
            return tr("Host address was not found.");
        case ErrorCode::SOCKET_TIMEOUT:
            return tr("Socket operation timed out.");
        case ErrorCode::ADDRESS_IN_USE:
            return tr("Address specified is already in use and was set to be exclusive.");
        case ErrorCode::ADDRESS_NOT_AVAILABLE:
            return tr("Address specified does not belong to the host.");
        case ErrorCode::PROXY_AUTH_REQUIRED:
            return tr("Proxy server requires authentication or the credentials are wrong.");
        case ErrorCode::PROXY_ERROR:
            return tr("Proxy server refused the connection or sent an invalid response.");
        case ErrorCode::PROXY_DESTINATION_UNREACHABLE:
            return tr("Proxy server could not connect to the destination host.");
        // SUCCESS has no text of its own, so it lands here together with values outside the enum.
        default:
            LOG(LS_ERROR) << "Unknown error code:" << static_cast<int>(error_code);
            break;
    }
    return tr("An unknown error occurred.");
}

// static
TcpChannel::ErrorCode TcpChannel::errorCodeFromSystemError(const std::error_code& error_code)
{
    // A value has meaning only within its category, so the category is tested first: the same
    // number can be a resolver failure in one and a socket error in another. What matches nothing
    // becomes UNKNOWN.
    const std::error_category& category = error_code.category();
    const int value = error_code.value();

    if (category == asio::error::get_netdb_category())
    {
        if (value == asio::error::host_not_found)
            return ErrorCode::SPECIFIED_HOST_NOT_FOUND;
        return ErrorCode::UNKNOWN;
    }

    if (category == asio::error::get_misc_category())
    {
        if (value == asio::error::eof)
            return ErrorCode::REMOTE_HOST_CLOSED;
        return ErrorCode::UNKNOWN;
    }

    if (category == asio::error::get_system_category() || category == std::system_category())
    {
        switch (value)
        {
            case ECONNREFUSED:
                return ErrorCode::CONNECTION_REFUSED;
            case EADDRINUSE:
                return ErrorCode::ADDRESS_IN_USE;
            case ETIMEDOUT:
                return ErrorCode::SOCKET_TIMEOUT;
            case EHOSTUNREACH:
                return ErrorCode::ADDRESS_NOT_AVAILABLE;
            case ECONNRESET:
                return ErrorCode::REMOTE_HOST_CLOSED;
            case ENETDOWN:
                return ErrorCode::NETWORK_ERROR;
            default:
                break;
        }
    }
    return ErrorCode::UNKNOWN;
}

// Has to run before doAuthentication(): while connected_ is false, setPaused() returns early and
// no read would start.
void TcpChannel::setConnected(const std::string& peer_address)
{
    connected_ = true;
    peer_address_ = peer_address;
}

void TcpChannel::doAuthentication()
{
    if (!authenticator_)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::UNKNOWN);
        return;
    }

    if (!preamble_.isEmpty())
    {
        LOG(LS_INFO) << logPrefix() << "Sending preamble of" << preamble_.size() << "bytes";

        // The preamble goes out raw, with no header and no encryption, ahead of the first
        // handshake frame. It shares the queue, so it counts towards the batch limits and the sent
        // total like a frame.
        io_state_->write_queue.append(std::move(preamble_));
        preamble_ = QByteArray();
        if (io_state_->writing == 0)
            doWrite();
    }

    LOG(LS_INFO) << logPrefix() << "Start authentication";

    // Signals raised during start() may end or even destroy the channel. The local reference keeps
    // the state readable either way; no member may be touched once active is false.
    const SharedPointer<IoState> state = io_state_;
    authenticator_->start();
    if (!state->active)
        return;

    setPaused(false);
}

void TcpChannel::onAuthenticatorOutgoing(const QByteArray& data, bool encrypted)
{
    addWriteTask(AUTHENTICATION_FRAME, 0, data, encrypted);
}

// Both directions switch at once: from here outgoing handshake frames can be encrypted, and
// incoming ones must decrypt. Frames queued earlier stay as they were built.
void TcpChannel::onAuthenticatorKeyChanged()
{
    if (!authenticator_)
        return;

    encryptor_ = StreamEncryptor::create(authenticator_->sessionKey(Authenticator::ENCRYPT),
                                         authenticator_->iv(Authenticator::ENCRYPT));
    decryptor_ = StreamDecryptor::create(authenticator_->sessionKey(Authenticator::DECRYPT),
                                         authenticator_->iv(Authenticator::DECRYPT));

    if (!encryptor_ || !decryptor_)
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
}

void TcpChannel::onAuthenticatorFinished(int error_code)
{
    // Stops the parse loop that may be running further up the stack, so data frames that arrived
    // right behind the handshake wait in the buffer until the owner resumes.
    setPaused(true);

    switch (error_code)
    {
        case Authenticator::SUCCESS:
        {
            if (!authenticator_)
                return;

            peer_facts_ = authenticator_->peerFacts();

            // Deletion is deferred, so without this the old object could still signal the channel.
            disconnect(authenticator_.get(), nullptr, this, nullptr);
            authenticated_ = true;

            // Forgotten before the signal: the owner may do anything in its slot.
            authenticator_.reset();

            Q_EMIT sig_authenticated();
            return;
        }

        case Authenticator::PROTOCOL_ERROR:
            onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
            return;

        case Authenticator::VERSION_ERROR:
            onErrorOccurred(FROM_HERE, ErrorCode::VERSION_ERROR);
            return;

        case Authenticator::ACCESS_DENIED:
            onErrorOccurred(FROM_HERE, ErrorCode::ACCESS_DENIED);
            return;

        case Authenticator::SESSION_DENIED:
            onErrorOccurred(FROM_HERE, ErrorCode::SESSION_DENIED);
            return;

        default:
            onErrorOccurred(FROM_HERE, ErrorCode::UNKNOWN);
            return;
    }
}

// Before authentication a frame takes at most 16384 + 8 bytes, which fits the 256 KiB the read
// buffer starts with, so only an authenticated peer can make that buffer grow.
size_t TcpChannel::frameLimit() const
{
    return authenticated_ ? kMaxFrameSize : kMaxFrameSizeBeforeAuth;
}

// Every refusal other than that of an inactive channel ends the connection, so a caller must be
// ready for sig_errorOccurred from inside this call.
void TcpChannel::addWriteTask(uint8_t type, uint8_t param, const QByteArray& payload, bool encrypt)
{
    if (!io_state_->active)
        return;

    if (payload.isEmpty())
    {
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    if (type != AUTHENTICATION_FRAME && !authenticated_)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    qint64 payload_size = payload.size();
    if (encrypt)
    {
        if (!encryptor_)
        {
            onErrorOccurred(FROM_HERE, ErrorCode::CRYPTO_ERROR);
            return;
        }
        // The header carries the size after encryption, which is what the receiver has to collect
        // before it can decrypt.
        payload_size = encryptor_->encryptedDataSize(payload_size);
    }

    const size_t limit = frameLimit();
    const size_t frame_size = static_cast<size_t>(payload_size) + kHeaderSize;
    if (frame_size > limit)
    {
        LOG(LS_ERROR) << logPrefix() << "Too big outgoing message:" << frame_size
                      << "(limit:" << limit << ")";
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    QByteArray buffer;
    if (!spare_buffers_.isEmpty())
        buffer = spare_buffers_.takeLast();
    buffer.resize(static_cast<qsizetype>(frame_size));

    uint8_t* out = reinterpret_cast<uint8_t*>(buffer.data());
    const quint32 length = static_cast<quint32>(payload_size);
    // Header layout: type, parameter, two zero bytes, then the payload size as four bytes, lowest
    // first. A payload of 300 bytes (0x12C) is stored as 2C 01 00 00.
    out[0] = type;
    out[1] = param;
    out[2] = 0;
    out[3] = 0;
    out[4] = static_cast<uint8_t>(length & 0xFF);
    out[5] = static_cast<uint8_t>((length >> 8) & 0xFF);
    out[6] = static_cast<uint8_t>((length >> 16) & 0xFF);
    out[7] = static_cast<uint8_t>((length >> 24) & 0xFF);

    if (encrypt)
    {
        // The header is passed along as associated data, so it must be complete before this call;
        // decryption on the other side fails if its bytes differ.
        if (!encryptor_->encrypt(payload.constData(), payload.size(), out, kHeaderSize,
                                 out + kHeaderSize))
        {
            onErrorOccurred(FROM_HERE, ErrorCode::CRYPTO_ERROR);
            return;
        }
    }
    else
    {
        memcpy(out + kHeaderSize, payload.constData(), static_cast<size_t>(payload.size()));
    }

    io_state_->write_queue.append(std::move(buffer));
    // With a write in flight the frame just waits; onWriteCompleted() picks it up.
    if (io_state_->writing == 0)
        doWrite();
}

void TcpChannel::doWrite()
{
    // Everything queued goes in one gathered write, up to the batch limits; frames queued while
    // it is in flight wait for the next one.
    const QList<QByteArray>& queue = io_state_->write_queue;
    qsizetype count = 0;
    qsizetype bytes = 0;
    while (count < queue.size() && count < kMaxWriteBatchFrames)
    {
        const qsizetype size = queue[count].size();
        // The first frame is taken whatever its size, so one larger than 1 MiB cannot block the
        // queue. Frames of 700 KiB and 400 KiB go in two writes, because together they pass 1 MiB.
        if (count > 0 && bytes + size > kMaxWriteBatchBytes)
            break;
        bytes += size;
        ++count;
    }

    // Set before the call, so that a frame queued from within it does not start a second write.
    io_state_->writing = count;
    writeTransport(queue.constData(), count);
}

void TcpChannel::onWriteCompleted(const std::error_code& error_code, size_t bytes_transferred)
{
    // The count in writing is left as it is, so no later frame can start a write on the failed
    // connection.
    if (error_code)
    {
        if (!isOperationAborted(error_code))
            onErrorOccurred(FROM_HERE, error_code);
        return;
    }

    total_tx_ += bytes_transferred;
    tx_speed_.bytes += bytes_transferred;

    QList<QByteArray>& queue = io_state_->write_queue;
    // The frames leave the queue only now because the transport has been reading from them. Their
    // buffers go to the spare list until it holds 32; the rest are freed.
    const qsizetype written = std::min(io_state_->writing, queue.size());
    io_state_->writing = 0;
    for (qsizetype i = 0; i < written && spare_buffers_.size() < kMaxSpareBuffers; ++i)
        spare_buffers_.append(std::move(queue[i]));
    queue.remove(0, written);

    if (!queue.isEmpty())
        doWrite();
}

void TcpChannel::onReadCompleted(const std::error_code& error_code, size_t bytes_transferred)
{
    total_rx_ += bytes_transferred;
    rx_speed_.bytes += bytes_transferred;
    // If the channel was paused meanwhile, the parse below returns at once, and the cleared flag
    // lets a later resume restart it.
    read_in_flight_ = false;

    if (error_code)
    {
        if (!isOperationAborted(error_code))
            onErrorOccurred(FROM_HERE, error_code);
        return;
    }

    read_end_ += static_cast<qsizetype>(bytes_transferred);
    doProcessReceived();
}

namespace
{

// Inverse of the header writing in addWriteTask(): bytes 2C 01 00 00 give 300. Each byte is
// widened before the shift, so a large top byte does not overflow an int.
size_t frameLength(const uint8_t* header)
{
    return static_cast<size_t>(header[4]) | (static_cast<size_t>(header[5]) << 8) |
           (static_cast<size_t>(header[6]) << 16) | (static_cast<size_t>(header[7]) << 24);
}

}  // namespace

void TcpChannel::doProcessReceived()
{
    // A frame handed on can lead a slot to destroy the channel. Only this local reference is valid
    // then, which is why the check after onFrameReceived() reads it and returns without resetting
    // processing_.
    const SharedPointer<IoState> state = io_state_;
    processing_ = true;

    while (!paused_)
    {
        const qsizetype available = read_end_ - read_begin_;
        if (!authenticated_ && available > 0 &&
            static_cast<uint8_t>(state->read_buffer.at(read_begin_)) != AUTHENTICATION_FRAME)
        {
            // Only handshake frames may come before the handshake is done, so the first byte of
            // each tells a peer that speaks another protocol (a web server's answer, a banner) at
            // once, without waiting for a header or a payload that may never come. Such a peer
            // is a wrong address rather than a fault of ours: not worth an error line.
            const qsizetype shown = std::min(available, static_cast<qsizetype>(kHeaderSize));
            LOG(LS_INFO) << logPrefix() << "Not a frame of this protocol:"
                         << state->read_buffer.mid(read_begin_, shown).toHex(' ').constData();
            processing_ = false;
            onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
            return;
        }
        if (available < static_cast<qsizetype>(kHeaderSize))
            break;

        const uint8_t* header =
            reinterpret_cast<const uint8_t*>(state->read_buffer.constData()) + read_begin_;
        const size_t length = frameLength(header);
        const size_t limit = frameLimit();
        // Tested as soon as the header is in, before waiting for the payload, so a bad length
        // neither grows the buffer nor overflows the sum below.
        if (length > limit)
        {
            LOG(LS_ERROR) << logPrefix() << "Too big incoming message:" << length
                          << "(limit:" << limit << ")";
            processing_ = false;
            onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
            return;
        }

        const qsizetype frame_size = static_cast<qsizetype>(kHeaderSize + length);
        if (available < frame_size)
            break;

        // Taken off before it is handed on: the owner may resume from inside a signal.
        read_begin_ += frame_size;
        // An empty frame is skipped without reaching the decryptor and does not count as activity
        // for the keep-alive.
        if (length == 0)
            continue;

        onFrameReceived(header, header + kHeaderSize, length);
        if (!state->active)
            return;
    }

    processing_ = false;
    // Whole frames wait in the buffer while paused; nothing more is read until the owner resumes.
    if (paused_ || !state->active)
        return;
    doRead();
}

void TcpChannel::doRead()
{
    QByteArray& buffer = io_state_->read_buffer;
    const qsizetype available = read_end_ - read_begin_;
    if (available == 0)
        read_begin_ = read_end_ = 0;

    // What the next frame needs in one piece: its header, or the whole frame once the header
    // is known (its length was checked against the limit already).
    qsizetype needed = static_cast<qsizetype>(kHeaderSize);
    if (available >= needed)
    {
        needed += static_cast<qsizetype>(
            frameLength(reinterpret_cast<const uint8_t*>(buffer.constData()) + read_begin_));
    }

    const qsizetype capacity = buffer.size();
    // The first read finds the buffer empty and comes here, which sets it to 256 KiB. A later
    // payload of 1 MiB makes it 1048584 bytes, header included.
    if (needed > capacity)
    {
        // Grow without keeping the bytes already parsed; the buffer never shrinks afterwards.
        QByteArray larger(std::max(needed, kReadBufferSize), Qt::Uninitialized);
        if (available > 0)
            memcpy(larger.data(), buffer.constData() + read_begin_, static_cast<size_t>(available));
        buffer = std::move(larger);
        read_begin_ = 0;
        read_end_ = available;
    }
    else if (read_begin_ > 0 &&
             (read_begin_ + needed > capacity || capacity - read_end_ < capacity / 4))
    {
        // The tail of a frame moves to the front, so that the next read gets room.
        memmove(buffer.data(), buffer.constData() + read_begin_, static_cast<size_t>(available));
        // Example with a capacity of 262144: a tail at 200000 to 210000 leaves 52144 bytes free,
        // less than the quarter of 65536, so its 10000 bytes move to the front.
        read_begin_ = 0;
        read_end_ = available;
    }

    // Above zero, as doProcessReceived() takes complete frames off first, and no larger than the
    // free room, so the mark can be reached. With 40000 bytes here of a 100008-byte frame the mark
    // is 60008; with 95000 only 5008 are missing, fewer than 16384, so it is 1.
    const qsizetype missing = needed - available;
    setReadLowWater(missing >= kMinReadLowWater ? static_cast<size_t>(missing) : 1);

    // Until onReadCompleted() the transport writes into this buffer, so nothing may move or resize
    // it; the flag keeps a resume from starting a second read.
    read_in_flight_ = true;
    readTransport(buffer.data() + read_end_, static_cast<size_t>(buffer.size() - read_end_));
}

void TcpChannel::onFrameReceived(const uint8_t* header, const uint8_t* payload, size_t size)
{
    const uint8_t type = header[0];

    if (type == AUTHENTICATION_FRAME)
    {
        if (!authenticator_ || authenticated_)
        {
            onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
            return;
        }

        // No keys are set yet, so the opening handshake messages are taken as plain bytes.
        if (!decryptor_)
        {
            authenticator_->onIncomingMessage(
                QByteArray(reinterpret_cast<const char*>(payload), static_cast<qsizetype>(size)));
            return;
        }

        // Undecryptable handshake frames are how wrong credentials show.
        if (!decryptPayload(payload, size, header))
        {
            onErrorOccurred(FROM_HERE, ErrorCode::ACCESS_DENIED);
            return;
        }

        authenticator_->onIncomingMessage(decrypt_buffer_);
        return;
    }

    if (!authenticated_)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    if (!decryptor_)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::CRYPTO_ERROR);
        return;
    }

    if (!decryptPayload(payload, size, header))
    {
        onErrorOccurred(FROM_HERE, ErrorCode::CRYPTO_ERROR);
        return;
    }

    activity_ = true;

    switch (type)
    {
        case USER_DATA_FRAME:
            // The slot gets a reference to decrypt_buffer_, which the next frame overwrites; one
            // that needs the bytes later must keep its own QByteArray.
            Q_EMIT sig_messageReceived(header[1], decrypt_buffer_);
            return;

        case SERVICE_FRAME:
            onServiceFrame(header[1], decrypt_buffer_);
            return;

        default:
            // Unknown frame types are left for newer peers.
            return;
    }
}

bool TcpChannel::decryptPayload(const uint8_t* payload, size_t size, const uint8_t* header)
{
    // An empty result counts as failure, which also means that an echo reply built from the
    // payload is not empty, something addWriteTask() refuses.
    const qint64 plain_size = decryptor_->decryptedDataSize(static_cast<qint64>(size));
    if (plain_size <= 0)
        return false;

    // Opened straight from the read buffer into the message handed to the owner.
    decrypt_buffer_.resize(plain_size);
    return decryptor_->decrypt(payload, static_cast<int64_t>(size), header, kHeaderSize,
                               decrypt_buffer_.data());
}

void TcpChannel::onServiceFrame(uint8_t flags, const QByteArray& payload)
{
    // The reply returns the peer's bytes as they came, with the flag cleared so that it is not
    // answered in turn.
    if (flags & kEchoRequestFlag)
    {
        addWriteTask(SERVICE_FRAME, 0, payload, true);
        return;
    }

    if (payload.size() != keep_alive_counter_.size() || payload != keep_alive_counter_)
    {
        LOG(LS_ERROR) << logPrefix() << "Keep-alive echo does not match the request";
        onErrorOccurred(FROM_HERE, ErrorCode::INVALID_PROTOCOL);
        return;
    }

    // The counter is a 4-byte big-endian number that wraps to zero.
    for (qsizetype i = keep_alive_counter_.size() - 1; i >= 0; --i)
    {
        char& byte = keep_alive_counter_[i];
        // 00 00 00 FF becomes 00 00 01 00: the last byte wraps to zero and carries into the next,
        // which does not wrap and ends the loop.
        byte = static_cast<char>(static_cast<uint8_t>(byte) + 1);
        if (byte != 0)
            break;
    }

    startKeepAliveInterval(std::chrono::steady_clock::now());
}

// Clearing activity_ makes the next check count only traffic that comes after this point.
void TcpChannel::startKeepAliveInterval(TimePoint now)
{
    activity_ = false;
    keep_alive_state_ = KeepAliveState::INTERVAL;
    keep_alive_deadline_ = now + keep_alive_interval_;
}

void TcpChannel::stopKeepAlive()
{
    keep_alive_state_ = KeepAliveState::OFF;
}

void TcpChannel::disconnectFromHost()
{
    connected_ = false;
    stopKeepAlive();
    closeTransport();
}

void TcpChannel::onErrorOccurred(const Location& location, ErrorCode error_code)
{
    LOG(LS_INFO) << logPrefix() << "Connection finished:" << error_code << "from" << location
                 << "(received" << total_rx_ << "bytes, sent" << total_tx_ << "bytes)";

    // Several steps of one call chain can fail in turn; the owner hears of the first error only,
    // while the log shows them all.
    if (!io_state_->active)
        return;

    disconnectFromHost();
    // Cleared before the signal, so a send() from the slot does nothing. The signal comes last
    // because the slot may delete the channel.
    io_state_->active = false;

    Q_EMIT sig_errorOccurred(error_code);
}

void TcpChannel::onErrorOccurred(const Location& location, const std::error_code& error_code)
{
    LOG(LS_INFO) << logPrefix() << "Asio error:" << error_code;
    onErrorOccurred(location, errorCodeFromSystemError(error_code));
}
