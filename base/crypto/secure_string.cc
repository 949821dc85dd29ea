/*
 * Keeps a password in a QString whose buffer no other holder shares, by the same means as
 * SecureByteArray: copies duplicate the characters, taken-over buffers pass through makePrivate(),
 * and clear() wipes before it releases. The UTF-8 conversions hand their fresh result to the other
 * secure type by move.
 */
#include "base/crypto/secure_string.h"

#include "base/crypto/secure_memory.h"

#include <utility>

namespace
{

// Registered before main() so the type can travel in queued signals from the start.
const int kMetaTypeId = qRegisterMetaType<SecureString>("SecureString");

}  // namespace

SecureString::SecureString(QString&& other) : buffer_(std::move(other))
{
    makePrivate();
}

SecureString::SecureString(const QString& other) : buffer_(other.constData(), other.size()) {}

SecureString::SecureString(const SecureString& other)
    : buffer_(other.buffer_.constData(), other.buffer_.size())
{
}

SecureString::SecureString(SecureString&& other) noexcept
    : buffer_(std::exchange(other.buffer_, QString()))
{
}

SecureString& SecureString::operator=(const SecureString& other)
{
    if (this == &other)
        return *this;
    // The old password is wiped here, before the assignment drops the last pointer to it.
    clear();
    buffer_ = QString(other.buffer_.constData(), other.buffer_.size());
    return *this;
}

SecureString& SecureString::operator=(SecureString&& other) noexcept
{
    if (this == &other)
        return *this;
    clear();
    buffer_ = std::exchange(other.buffer_, QString());
    return *this;
}

SecureString::~SecureString()
{
    clear();
}

// static
SecureString SecureString::fromUtf8(const SecureByteArray& utf8)
{
    // The temporary QString binds to the rvalue constructor, which takes its buffer over; the
    // const reference one would copy it and leave the temporary's characters unwiped.
    return SecureString(QString::fromUtf8(utf8.constData(), utf8.size()));
}

void SecureString::clear()
{
    if (!buffer_.isEmpty())
    {
        memZero(&buffer_);
        // The observer expects bytes, not characters: 3 characters are reported as 6.
        notifyWipeObserver(buffer_.constData(), buffer_.size() * qsizetype(sizeof(QChar)));
    }
    buffer_ = QString();
}

SecureByteArray SecureString::toUtf8() const
{
    // toUtf8() returns a fresh, unshared array, which the secure array takes over.
    return SecureByteArray(buffer_.toUtf8());
}

bool SecureString::operator==(const SecureString& other) const
{
    return buffer_.size() == other.buffer_.size() &&
           QStringView(buffer_) == QStringView(other.buffer_);
}

void SecureString::makePrivate()
{
    if (!buffer_.isNull() && buffer_.isDetached())
        return;
    buffer_.detach();
}
