#include "base/net/authenticator.h"

#include "base/logging.h"

#include <openssl/evp.h>

namespace
{

QByteArray makeLogPrefix()
{
    thread_local int count = 0;
    return QStringLiteral("[Authenticator#%1]").arg(++count).toLatin1();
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
    if (state_ != State::STOPPED)
    {
        LOG(LS_ERROR) << logPrefix() << "Trying to start an already running authenticator";
        return;
    }

    state_ = State::PENDING;
    timer_.start(timeout_);

    if (onStarted())
        LOG(LS_TRACE) << logPrefix() << "Authentication started";
    else
        LOG(LS_ERROR) << logPrefix() << "Unable to start authentication";
}

const QByteArray& Authenticator::iv(Direction direction) const
{
    return direction == ENCRYPT ? own_iv_ : peer_iv_;
}

SecureByteArray Authenticator::sessionKey(Direction direction) const
{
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

    QByteArray key(32, '\0');
    unsigned int key_size = 0;
    CHECK(EVP_DigestFinal_ex(key_hash.get(), reinterpret_cast<unsigned char*>(key.data()),
                             &key_size) == 1);
    OPENSSL_cleanse(digest, sizeof(digest));
    return SecureByteArray(std::move(key));
}

void Authenticator::onIncomingMessage(const QByteArray& data)
{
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
    emit sig_finished(error_code);
}

void Authenticator::appendTranscript(const QByteArray& data)
{
    CHECK(EVP_DigestUpdate(transcript_.get(), data.constData(), static_cast<size_t>(data.size())) ==
          1);
}

void Authenticator::setSessionKeyReady()
{
    key_ready_ = true;
    emit sig_keyChanged();
}
