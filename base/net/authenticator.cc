/*
 * Drives the message-independent part of a handshake and derives the session keys from it. start()
 * opens the PENDING state, in which incoming data is passed to the subclass, and finish() closes
 * it with a result, on time-out too. Meanwhile the subclass feeds a running SHA-256 transcript and
 * calls setSessionKeyReady(), after which sessionKey() can derive a key for each direction. What
 * the peer reports about itself passes through the setters, which store a value only after
 * checking it.
 */
#include "base/net/authenticator.h"

#include "base/logging.h"
#include "base/strings/string_util.h"
#include "messages/message_parse.h"
#include "messages/peer.pb.h"

#include <QStringDecoder>

#include <optional>

#include <openssl/evp.h>

namespace
{

QByteArray makeLogPrefix()
{
    // The counter belongs to the thread, so authenticators on two threads can carry the same
    // number in the log.
    thread_local int count = 0;
    return QStringLiteral("[Authenticator#%1]").arg(++count).toLatin1();
}

constexpr uint32_t kMaxVersionPart = 999;
// The OS and computer name limits count UTF-8 bytes, not letters: 33 Cyrillic letters take 66
// bytes and are refused.
constexpr size_t kMaxNameSize = 64;
constexpr size_t kMaxArchSize = 32;
constexpr size_t kMaxDisplayNameLength = 64;

// Decodes strict UTF-8 into code points; nothing when the text is not valid UTF-8. A byte-order
// mark is kept as a character so that it is judged like any other.
std::optional<QList<uint>> codePoints(std::string_view text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString decoded =
        decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (decoder.hasError())
        return std::nullopt;
    return decoded.toUcs4();
}

// Valid UTF-8 of printable characters only; the empty text passes.
bool isAcceptableText(std::string_view text)
{
    const std::optional<QList<uint>> points = codePoints(text);
    if (!points)
        return false;
    for (const uint point : *points)
    {
        // Control and format characters fail here, so a line break or a leading byte-order mark
        // refuses the whole text, while a space passes.
        if (!QChar::isPrint(static_cast<char32_t>(point)))
            return false;
    }
    return true;
}

// ASCII is held to a fixed list, so "/" fails; beyond ASCII a letter or number of any script
// passes, but a separate combining accent does not.
bool isComputerNameChar(uint point)
{
    if (point < 128)
    {
        const char ch = static_cast<char>(point);
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
               ch == ' ' || ch == '(' || ch == ')' || ch == '+' || ch == '-' || ch == '.' ||
               ch == '_';
    }
    return QChar::isLetterOrNumber(static_cast<char32_t>(point));
}

bool isArchChar(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
           ch == '_' || ch == '-' || ch == '.';
}

}  // namespace

void Authenticator::HashDeleter::operator()(evp_md_ctx_st* ctx) const
{
    EVP_MD_CTX_free(ctx);
}

Authenticator::Authenticator(QObject* parent)
    : QObject(parent), log_prefix_(makeLogPrefix()), transcript_(EVP_MD_CTX_new())
{
    CHECK(transcript_);
    CHECK(EVP_DigestInit_ex(transcript_.get(), EVP_sha256(), nullptr) == 1);

    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this]() { finish(FROM_HERE, UNKNOWN_ERROR); });

    LOG(LS_TRACE) << logPrefix() << "Ctor";
}

Authenticator::~Authenticator()
{
    LOG(LS_TRACE) << logPrefix() << "Dtor";
}

void Authenticator::start()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (state_ != State::STOPPED)
    {
        LOG(LS_ERROR) << logPrefix() << "Trying to start an already running authenticator";
        return;
    }

    // State and timer are set before onStarted(), so that a finish() called inside it stops a
    // running timer and its final state is not overwritten.
    state_ = State::PENDING;
    timer_.start(timeout_);

    if (onStarted())
        LOG(LS_TRACE) << logPrefix() << "Authentication started";
    else
        LOG(LS_ERROR) << logPrefix() << "Unable to start authentication";
}

const QByteArray& Authenticator::iv(Direction direction) const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return direction == ENCRYPT ? own_iv_ : peer_iv_;
}

// The key is SHA-256(SHA-256(transcript) + label). Both directions share the inner hash, so their
// keys differ only if keyLabel() returns different labels.
SecureByteArray Authenticator::sessionKey(Direction direction) const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!key_ready_)
        return SecureByteArray();

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digest_size = 0;

    // Finalise a copy: the running transcript goes on after the key was taken.
    std::unique_ptr<evp_md_ctx_st, HashDeleter> copy(EVP_MD_CTX_new());
    CHECK(copy);
    CHECK(EVP_MD_CTX_copy_ex(copy.get(), transcript_.get()) == 1);
    CHECK(EVP_DigestFinal_ex(copy.get(), digest, &digest_size) == 1);

    const QByteArray label = keyLabel(direction);
    std::unique_ptr<evp_md_ctx_st, HashDeleter> key_hash(EVP_MD_CTX_new());
    CHECK(key_hash);
    CHECK(EVP_DigestInit_ex(key_hash.get(), EVP_sha256(), nullptr) == 1);
    CHECK(EVP_DigestUpdate(key_hash.get(), digest, digest_size) == 1);
    CHECK(EVP_DigestUpdate(key_hash.get(), label.constData(), static_cast<size_t>(label.size())) ==
          1);

    // 32 bytes is the full SHA-256 output; EVP_DigestFinal_ex() writes straight into this buffer,
    // so it must not be smaller.
    QByteArray key(32, '\0');
    unsigned int key_size = 0;
    CHECK(EVP_DigestFinal_ex(key_hash.get(), reinterpret_cast<unsigned char*>(key.data()),
                             &key_size) == 1);
    // The inner hash and a label are enough to compute a key, so it is wiped from the stack.
    // OPENSSL_cleanse() is used because a plain memset() before return may be optimised away.
    OPENSSL_cleanse(digest, sizeof(digest));
    return SecureByteArray(std::move(key));
}

void Authenticator::onIncomingMessage(const QByteArray& data)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // Data that arrives before start() or after finish() is dropped without an error.
    if (state_ != State::PENDING)
        return;
    onReceived(data);
}

void Authenticator::finish(const Location& location, ErrorCode error_code)
{
    timer_.stop();
    state_ = error_code == SUCCESS ? State::SUCCESS : State::FAILED;
    LOG(LS_TRACE) << logPrefix() << "Authenticator finished:" << error_code << "(" << location
                  << ")";
    // Emitted last, so a directly connected slot already sees the final state and a stopped timer.
    Q_EMIT sig_finished(error_code);
}

// Bytes are hashed in call order, so both ends must append the same data in the same order to
// reach equal keys. Anything appended later changes what the next sessionKey() returns.
void Authenticator::appendTranscript(const QByteArray& data)
{
    CHECK(EVP_DigestUpdate(transcript_.get(), data.constData(), static_cast<size_t>(data.size())) ==
          1);
}

void Authenticator::appendTranscript(const SecureByteArray& data)
{
    CHECK(EVP_DigestUpdate(transcript_.get(), data.constData(), static_cast<size_t>(data.size())) ==
          1);
}

bool Authenticator::setPeerVersion(const proto::peer::Version& version)
{
    // Each part is checked by itself: 3.0.999 passes, 3.0.1000 is refused.
    if (version.major() > kMaxVersionPart || version.minor() > kMaxVersionPart ||
        version.patch() > kMaxVersionPart)
    {
        LOG(LS_ERROR) << logPrefix() << "Invalid peer version:" << version.major()
                      << version.minor() << version.patch();
        return false;
    }

    const QVersionNumber parsed = parse(version);
    if (parsed.majorVersion() == 0 && parsed.minorVersion() == 0 && parsed.microVersion() == 0)
    {
        LOG(LS_ERROR) << logPrefix() << "Empty peer version";
        return false;
    }

    LOG(LS_TRACE) << logPrefix() << "Version changed from" << peer_facts_.version << "to" << parsed;
    peer_facts_.version = parsed;
    return true;
}

bool Authenticator::setPeerOsName(std::string_view name)
{
    // Trimming serves only to refuse a name made of blanks; the name is stored as received. The
    // log gets the size and not the refused text.
    if (strTrimmed(name).empty() || name.size() > kMaxNameSize || !isAcceptableText(name))
    {
        LOG(LS_ERROR) << logPrefix() << "Invalid peer OS name (size:" << name.size() << ")";
        return false;
    }
    peer_facts_.os_name = std::string(name);
    return true;
}

bool Authenticator::setPeerComputerName(std::string_view name)
{
    bool valid = !strTrimmed(name).empty() && name.size() <= kMaxNameSize;
    if (valid)
    {
        const std::optional<QList<uint>> points = codePoints(name);
        valid = points.has_value();
        // Testing valid first keeps points from being dereferenced when decoding failed, and ends
        // the loop at the first bad character.
        for (qsizetype i = 0; valid && i < points->size(); ++i)
            valid = isComputerNameChar(points->at(i));
    }

    if (!valid)
    {
        LOG(LS_ERROR) << logPrefix() << "Invalid peer computer name (size:" << name.size() << ")";
        return false;
    }
    peer_facts_.computer_name = std::string(name);
    return true;
}

bool Authenticator::setPeerArch(std::string_view arch)
{
    bool valid = !arch.empty() && arch.size() <= kMaxArchSize;
    // No decoding is needed: the accepted set is ASCII, so any byte of a multi-byte character
    // fails.
    for (size_t i = 0; valid && i < arch.size(); ++i) valid = isArchChar(arch[i]);

    if (!valid)
    {
        LOG(LS_ERROR) << logPrefix() << "Invalid peer architecture (size:" << arch.size() << ")";
        return false;
    }
    peer_facts_.arch = std::string(arch);
    return true;
}

bool Authenticator::setPeerDisplayName(std::string_view name)
{
    // Unlike the other names, an empty display name is accepted, and the limit is on strLength()
    // rather than on the byte size.
    if (!isAcceptableText(name) || strLength(name) > kMaxDisplayNameLength)
    {
        LOG(LS_ERROR) << logPrefix() << "Invalid peer display name (size:" << name.size() << ")";
        return false;
    }
    peer_facts_.display_name = std::string(name);
    return true;
}

void Authenticator::setSessionKeyReady()
{
    // Set before the signal, so a slot that asks for sessionKey() at once gets a key. The flag is
    // not cleared again; a further call announces a key over the longer transcript.
    key_ready_ = true;
    Q_EMIT sig_keyChanged();
}
