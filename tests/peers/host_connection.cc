/*
 * Plays the host end of the channel on one TCP socket: it reads length-prefixed frames, runs an
 * X25519 and then an SRP handshake, and passes user data on. Reading is a loop of async handlers,
 * readHeader to onHeader to onFrame and back, while replies go through sendFrame into a queue
 * written one buffer at a time. expect_ fixes the order of handshake messages, and transcript_
 * gathers the bytes from which deriveKeys makes the keys, twice. Counters and results go to the
 * journal under its mutex; the connection's own members have no lock, so its handlers and sends
 * must not run concurrently.
 */
#include "tests/peers/host_connection.h"

#include <QCryptographicHash>

#include <algorithm>

#include <openssl/evp.h>
#include <openssl/rand.h>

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

// The size is passed explicitly because keys, IVs and numbers are binary and may contain zero
// bytes, which would cut a C-string conversion short.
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

using Bn = HostConnection::Bn;

struct CtxFree
{
    void operator()(BN_CTX* ctx) const { BN_CTX_free(ctx); }
};

Bn bnFrom(const QByteArray& bytes)
{
    return Bn(BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes.constData()),
                        static_cast<int>(bytes.size()), nullptr));
}

// With pad 0 the result is the minimal big-endian form, and zero gives an empty array; otherwise
// zeros are added on the left. The number 258 gives 01 02 without padding and 00 00 01 02 with pad
// 4. The two forms hash differently, so each hash in the handshake must keep the form it uses now.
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

// Owns both numbers; onIdentify moves them into N_ and g_, because the client's next message is
// computed with the same modulus.
struct Group
{
    Bn N;
    Bn g;
};

// The name in the account table picks the modulus and its generator together: 5 for the two
// smaller groups, 19 for the largest. Any other name gives nullopt, which onIdentify turns into a
// failed connection. The null argument makes OpenSSL allocate a new number, which the Group then
// owns.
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

}  // namespace

// static
void HostConnection::writeFrameHeader(uint8_t* out, uint8_t type, uint8_t param, uint32_t length)
{
    out[0] = type;
    out[1] = param;
    out[2] = 0;
    out[3] = 0;
    // The length is little-endian and counts only what follows the header: 300 is 0x12C and is
    // written as 2C 01 00 00. onHeader reads it back in the same order.
    out[4] = static_cast<uint8_t>(length);
    out[5] = static_cast<uint8_t>(length >> 8);
    out[6] = static_cast<uint8_t>(length >> 16);
    out[7] = static_cast<uint8_t>(length >> 24);
}

// Options and journal are borrowed pointers and must outlive the connection. Nothing is read or
// counted yet: the handlers need shared_from_this(), which works only once a shared_ptr owns the
// object, so that work waits for start().
HostConnection::HostConnection(const Options* options, Journal* journal,
                               asio::ip::tcp::socket socket)
    : options_(options), journal_(journal), socket_(std::move(socket))
{
    std::error_code ignored;
    // Sends small frames at once instead of letting TCP hold them back to merge them. Failure is
    // ignored because it affects only timing.
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
}

HostConnection::~HostConnection()
{
    close();
}

void HostConnection::start()
{
    {
        std::lock_guard lock(journal_->mutex);
        ++journal_->connections;
        ++journal_->open_connections;
        journal_->peak_open_connections =
            std::max(journal_->peak_open_connections, journal_->open_connections);
        // Remembers that this connection is in the open count, so that close() takes it out
        // exactly once, and not at all if start() never ran.
        counted_open_ = true;
    }
    readHeader();
}

// May be called repeatedly: after a failure, from a read handler and again from the destructor.
// Only the first call after start() lowers the count; socket errors on later calls are ignored.
// Closing also makes pending reads and writes complete with an error, which releases the
// references their handlers hold.
void HostConnection::close()
{
    if (counted_open_)
    {
        std::lock_guard lock(journal_->mutex);
        --journal_->open_connections;
        counted_open_ = false;
    }
    std::error_code ignored;
    socket_.shutdown(asio::socket_base::shutdown_both, ignored);
    socket_.close(ignored);
}

void HostConnection::sendUserData(uint8_t channel_id, const QByteArray& payload)
{
    sendFrame(kUserDataFrame, channel_id, payload);
}

void HostConnection::sendRaw(const QByteArray& bytes)
{
    queueWrite(std::make_shared<QByteArray>(bytes));
}

void HostConnection::fail(const std::string& why)
{
    {
        // The lock ends with this block because close() takes the same mutex itself.
        std::lock_guard lock(journal_->mutex);
        journal_->error = why;
    }
    close();
}

void HostConnection::readHeader()
{
    asio::async_read(socket_, asio::buffer(header_, kHeaderSize),
                     [self = shared_from_this()](const std::error_code& error_code, size_t)
                     {
                         // A client that went away: close our end too, as a host does.
                         if (error_code)
                             self->close();
                         else
                             self->onHeader();
                     });
}

void HostConnection::onHeader()
{
    const uint32_t length = uint32_t(header_[4]) | (uint32_t(header_[5]) << 8) |
                            (uint32_t(header_[6]) << 16) | (uint32_t(header_[7]) << 24);
    // Checked before the resize, so a bogus length cannot cause a huge allocation. An empty frame
    // is refused as well; exactly 16777216 bytes still passes.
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
                         {
                             self->close();
                             return;
                         }
                         // The next header is read only after this frame is fully handled, so
                         // header_, payload_ and plain_ can be reused without copies. The socket
                         // check stops the loop when handling the frame closed the connection.
                         if (self->onFrame() && self->socket_.is_open())
                             self->readHeader();
                     });
}

bool HostConnection::onFrame()
{
    // A decryptor exists from the first deriveKeys on, and from then on every incoming frame must
    // be encrypted, service frames included.
    if (decryptor_)
    {
        const int64_t plain_size = StreamDecryptor::decryptedDataSize(payload_.size());
        if (plain_size < 0)
        {
            fail("short encrypted frame");
            return false;
        }
        plain_.resize(plain_size);
        // The header goes in beside the ciphertext, so header_ must still hold this frame's own
        // eight bytes here.
        if (!decryptor_->decrypt(payload_.constData(), payload_.size(), header_, kHeaderSize,
                                 plain_.data()))
        {
            // What a host sees of a client that got the password wrong.
            fail("frame does not decrypt");
            return false;
        }
    }
    const QByteArray& payload = decryptor_ ? plain_ : payload_;

    switch (header_[0])
    {
        case kAuthenticationFrame:
            return onHandshake(payload);
        case kUserDataFrame:
            // DONE means only that the handshake messages are complete. It is reached even when
            // onResponse leaves authenticated_ false, so code that grants something must look at
            // that flag too.
            if (expect_ != Expect::DONE)
            {
                fail("user data before authentication");
                return false;
            }
            {
                std::lock_guard lock(journal_->mutex);
                journal_->user_data_bytes += static_cast<uint64_t>(payload.size());
            }
            onUserData(header_[1], payload);
            return socket_.is_open();
        case kServiceFrame:
            // Bit 0 of the parameter marks a request. The echo carries the same payload with
            // parameter 0, so an echo that arrives here is not answered in turn and two ends
            // cannot bounce one frame forever.
            if (header_[1] & 1)
                sendFrame(kServiceFrame, 0, payload);
            return true;
        default:
            fail("unknown frame type");
            return false;
    }
}

bool HostConnection::onHandshake(const QByteArray& message)
{
    // Returning true keeps the connection open and reading, but expect_ never moves on, so the
    // client waits for an answer that does not come.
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

bool HostConnection::onClientHello(const QByteArray& message)
{
    proto::key_exchange::ClientHello hello;
    if (!hello.ParseFromArray(message.constData(), static_cast<int>(message.size())))
    {
        fail("ClientHello does not parse");
        return false;
    }
    {
        std::lock_guard lock(journal_->mutex);
        // Recorded before the checks below, so a hello that is refused can still be inspected in
        // the journal.
        journal_->client_hello = hello;
    }
    // The key length has to be exact because the raw key is handed to OpenSSL below with a fixed
    // size of 32. The 12 bytes are the usual AES-GCM nonce length.
    if (!(hello.encryption() & proto::key_exchange::ENCRYPTION_AES256_GCM) ||
        hello.identify() != proto::key_exchange::IDENTIFY_SRP || hello.public_key().size() != 32 ||
        hello.iv().size() != 12)
    {
        fail("ClientHello refused");
        return false;
    }
    // The bytes are added as received, not serialized again, since both ends must hash identical
    // input. The order counts as well: this message, the X25519 secret, ServerHello, the two
    // identify and key exchange messages, the client's reply and last the SRP key.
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
        EVP_PKEY_X25519, nullptr, reinterpret_cast<const unsigned char*>(hello.public_key().data()),
        32);
    EVP_PKEY_CTX* derive = EVP_PKEY_CTX_new(key, nullptr);
    unsigned char secret[32];
    size_t secret_size = sizeof(secret);
    // The calls stop at the first failure. OpenSSL also reports one when the shared secret comes
    // out as all zeros, which certain public keys force.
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
    // This hook changes the message before it is serialized, while rewrite below changes the
    // finished bytes. Both run before the transcript is extended, so the transcript holds what is
    // really sent. The keys take their IV from server_hello, so an edited IV counts but a
    // rewritten one does not.
    if (options().edit_server_hello)
        options().edit_server_hello(&server_hello);

    QByteArray bytes = QByteArray::fromStdString(server_hello.SerializeAsString());
    if (options().rewrite)
        options().rewrite(Step::SERVER_HELLO, &bytes);
    transcript_ += bytes;
    // Has to come before deriveKeys: sendFrame encrypts as soon as an encryptor exists, and the
    // client needs this message in clear to compute the keys. Encryption happens at the call, not
    // at the write, so a frame already queued is unaffected by a later key change.
    sendFrame(kAuthenticationFrame, 0, bytes);

    // From here on both directions are sealed.
    deriveKeys(fromStd(server_hello.iv()), client_iv_);
    expect_ = Expect::IDENTIFY;
    return true;
}

// Returning false sends onIdentify down the path that computes the verifier from the account's
// password.
bool HostConnection::storedVerifier(const Account& /*account*/, QByteArray* /*salt*/,
                                    QByteArray* /*verifier*/) const
{
    return false;
}

// Returns a copy, so the result does not depend on the options' list. Names match without regard
// to case and the last match wins: with "Admin" followed by "admin", a login as "ADMIN" gets the
// second.
std::optional<HostConnection::Account> HostConnection::findAccount(const QString& name) const
{
    std::optional<Account> found;
    for (const Account& candidate : options().accounts)
    {
        if (candidate.name.compare(name, Qt::CaseInsensitive) == 0)
            found = candidate;
    }
    return found;
}

// Gives an empty string once the socket is closed or disconnected, so a caller that needs the
// address must ask earlier.
std::string HostConnection::remoteAddress() const
{
    std::error_code error;
    const asio::ip::tcp::endpoint endpoint = socket_.remote_endpoint(error);
    return error ? std::string() : endpoint.address().to_string();
}

bool HostConnection::onIdentify(const QByteArray& message)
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
        std::lock_guard lock(journal_->mutex);
        journal_->user_name = identify.username();
    }

    found_account_ = findAccount(user_name_);
    // Points into found_account_, a member, so it stays valid for the later handshake steps. Null
    // marks an unknown user from here on.
    account_ = found_account_ ? &*found_account_ : nullptr;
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
    // A fresh salt for each handshake works because the verifier is then computed from the
    // password with that same salt. A stored verifier fits only the salt it was made with, which
    // is why storedVerifier can replace the salt too.
    QByteArray salt = account.salt.isEmpty() ? randomBytes(64) : account.salt;
    QByteArray stored_verifier;
    if (account_ && !storedVerifier(*account_, &salt, &stored_verifier))
        stored_verifier.clear();

    // x = H(s | H(lower(I) | ":" | p)), s in its minimal form.
    if (!stored_verifier.isEmpty())
    {
        v_ = bnFrom(stored_verifier);
    }
    else
    {
        // Going through a number drops leading zero bytes. A 64-byte salt that starts with 00 is
        // hashed as 63 bytes, although the message below carries all 64.
        const Bn s = bnFrom(salt);
        const QByteArray inner =
            blake2b(account.name.toLower().toUtf8() + ':' + account.password.toUtf8());
        const Bn x = bnFrom(blake2b(bytesOf(s.get()) + inner));
        v_.reset(BN_new());
        BN_mod_exp(v_.get(), g_.get(), x.get(), N_.get(), ctx.get());
    }

    // B = k*v + g^b.
    const Bn k = bnFrom(blake2b(bytesOf(N_.get()) + bytesOf(g_.get(), length)));
    // The secret exponent b, 1024 random bits. It is kept in a member because onClientKeyExchange
    // raises to it, and B_ is kept because it goes into u.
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
    // Read back after the hook, so an edited IV is the one the second deriveKeys uses. An edited
    // number, generator or B is not read back; the later computation goes on with N_, g_ and B_.
    host_iv_ = fromStd(exchange.iv());

    QByteArray bytes = QByteArray::fromStdString(exchange.SerializeAsString());
    if (options().rewrite)
        options().rewrite(Step::SERVER_KEY_EXCHANGE, &bytes);
    transcript_ += bytes;
    // Still encrypted under the first keys; the second set can be made only after the client has
    // sent its A.
    sendFrame(kAuthenticationFrame, 0, bytes);
    expect_ = Expect::CLIENT_KEY_EXCHANGE;
    return true;
}

bool HostConnection::onClientKeyExchange(const QByteArray& message)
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
    // If A is a multiple of N, such as 0, N or 2N, then S is 0 whatever the password, so anyone
    // could compute the key. The check is made on the remainder for that reason. A leading zero
    // byte is refused too, which leaves one accepted encoding for each value.
    BN_nnmod(check.get(), A.get(), N_.get(), ctx.get());
    if (BN_is_zero(check.get()) || exchange.a().empty() || exchange.a()[0] == 0 ||
        exchange.iv().size() != 12)
    {
        fail("SrpClientKeyExchange refused");
        return false;
    }

    // S = (A * v^u)^b.
    const int length = BN_num_bytes(N_.get());
    // Both numbers are padded to the length of N, 512 bytes each in the 4096-bit group, so the
    // boundary between them in the hash input is fixed.
    const Bn u = bnFrom(blake2b(bytesOf(A.get(), length) + bytesOf(B_.get(), length)));
    Bn vu(BN_new());
    Bn base(BN_new());
    Bn S(BN_new());
    BN_mod_exp(vu.get(), v_.get(), u.get(), N_.get(), ctx.get());
    BN_mod_mul(base.get(), A.get(), vu.get(), N_.get(), ctx.get());
    BN_mod_exp(S.get(), base.get(), b_.get(), N_.get(), ctx.get());

    // The minimal form: if S starts with a zero byte, the key is shorter than N. The client must
    // add the same form to its transcript or the keys differ.
    const QByteArray key = bytesOf(S.get());
    {
        std::lock_guard lock(journal_->mutex);
        journal_->server_key = key;
    }
    transcript_ += key;
    // No step compares passwords. A client with the wrong one reaches a different S and so
    // different keys, and its next frame fails to decrypt in onFrame. The challenge below is the
    // first frame sent under the new keys.
    deriveKeys(host_iv_, fromStd(exchange.iv()));

    proto::key_exchange::SessionChallenge challenge;
    proto::peer::Version* version = challenge.mutable_version();
    version->set_major(options().version_major);
    version->set_minor(options().version_minor);
    version->set_patch(options().version_patch);
    version->set_revision(1234);
    // An unknown user is offered no session types, and onResponse refuses a null account_ as well.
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

bool HostConnection::onResponse(const QByteArray& message)
{
    proto::key_exchange::SessionResponse response;
    if (!response.ParseFromArray(message.constData(), static_cast<int>(message.size())))
    {
        fail("SessionResponse does not parse");
        return false;
    }
    session_type_ = response.session_type();
    // Needs a known account and at least one shared bit. With allowed types 0101, a response of
    // 0100 passes and 0010 does not. The test uses the account's own mask, so changing the
    // challenge through edit_challenge does not widen it.
    authenticated_ = account_ && (response.session_type() & account_->session_types);
    {
        std::lock_guard lock(journal_->mutex);
        journal_->response = response;
        if (authenticated_)
            ++journal_->authenticated;
    }
    expect_ = Expect::DONE;
    // Called last, when the session type, the flag and expect_ are all set. It may close the
    // connection, hence the check on the next line.
    onHandshakeDone();
    return socket_.is_open();
}

// Hashes the whole transcript so far, then hashes that digest with a direction label, giving two
// different 32-byte keys. It replaces both directions at once, so it must be called exactly where
// the client switches: after the last frame under the old keys has been handled and before the
// first under the new ones is sent.
void HostConnection::deriveKeys(const QByteArray& host_iv, const QByteArray& client_iv)
{
    const QByteArray digest = sha256(transcript_);
    encryptor_ = StreamEncryptor::create(SecureByteArray(sha256(digest + kHostToClient)), host_iv);
    decryptor_ =
        StreamDecryptor::create(SecureByteArray(sha256(digest + kClientToHost)), client_iv);
}

void HostConnection::sendFrame(uint8_t type, uint8_t param, const QByteArray& payload)
{
    std::shared_ptr<QByteArray> frame;
    if (!spare_frames_.empty())
    {
        frame = std::move(spare_frames_.back());
        spare_frames_.pop_back();
    }
    else
    {
        frame = std::make_shared<QByteArray>();
    }
    if (encryptor_)
    {
        // The header carries the encrypted size, which is what the receiver must read from the
        // socket. It is written before encrypt() because the encryptor takes the header as input.
        const uint32_t length =
            static_cast<uint32_t>(StreamEncryptor::encryptedDataSize(payload.size()));
        frame->resize(static_cast<qsizetype>(kHeaderSize + length));
        uint8_t* out = reinterpret_cast<uint8_t*>(frame->data());
        writeFrameHeader(out, type, param, length);
        encryptor_->encrypt(payload.constData(), payload.size(), out, kHeaderSize,
                            out + kHeaderSize);
    }
    else
    {
        frame->resize(static_cast<qsizetype>(kHeaderSize) + payload.size());
        uint8_t* out = reinterpret_cast<uint8_t*>(frame->data());
        writeFrameHeader(out, type, param, static_cast<uint32_t>(payload.size()));
        memcpy(out + kHeaderSize, payload.constData(), static_cast<size_t>(payload.size()));
    }

    if (type == kUserDataFrame)
    {
        std::lock_guard lock(journal_->mutex);
        // Counts the whole frame, header and encryption overhead included, whereas user_data_bytes
        // in onFrame counts only decrypted payload. The two are not directly comparable.
        journal_->user_data_bytes_sent += static_cast<uint64_t>(frame->size());
    }
    queueWrite(std::move(frame));
}

void HostConnection::queueWrite(std::shared_ptr<QByteArray> bytes)
{
    {
        std::lock_guard lock(journal_->mutex);
        journal_->unwritten_bytes += static_cast<uint64_t>(bytes->size());
    }
    write_queue_.push_back(std::move(bytes));
    // The buffer being written stays at the front of the queue, so a size of 1 after the push
    // means no write is running. Otherwise the completion handler picks the new buffer up. Two
    // async_write calls at once could mix their bytes on the stream.
    if (write_queue_.size() == 1)
        doWrite();
}

void HostConnection::doWrite()
{
    const std::shared_ptr<QByteArray> front = write_queue_.front();
    asio::async_write(socket_, asio::buffer(front->constData(), static_cast<size_t>(front->size())),
                      [self = shared_from_this(), front](const std::error_code& error_code, size_t)
                      {
                          self->write_queue_.erase(self->write_queue_.begin());
                          {
                              std::lock_guard lock(self->journal_->mutex);
                              self->journal_->unwritten_bytes -=
                                  static_cast<uint64_t>(front->size());
                          }
                          // Kept for a later frame once only this handler holds it; bytes
                          // shared with a sender's array are never written over (the array
                          // detaches first).
                          constexpr size_t kMaxSpareFrames = 4;
                          if (front.use_count() == 1 &&
                              self->spare_frames_.size() < kMaxSpareFrames)
                              self->spare_frames_.push_back(front);
                          // The front buffer was already subtracted above; this takes off the
                          // rest, so unwritten_bytes does not keep counting frames that will never
                          // go out. onWritten is not called on this path.
                          if (error_code)
                          {
                              std::lock_guard lock(self->journal_->mutex);
                              for (const std::shared_ptr<QByteArray>& frame : self->write_queue_)
                                  self->journal_->unwritten_bytes -=
                                      static_cast<uint64_t>(frame->size());
                              self->write_queue_.clear();
                              return;
                          }
                          // The next write must start before onWritten runs. If onWritten came
                          // first and queued a frame on an empty queue, queueWrite would start
                          // writing it, and this check would then start a second write of the same
                          // buffer.
                          if (!self->write_queue_.empty())
                              self->doWrite();
                          self->onWritten();
                      });
}
