/*
 * Keeps a secret in a QByteArray that no other holder shares, although QByteArray shares its data
 * on copy. Copies therefore go through the pointer-and-size constructor, which duplicates the
 * bytes, and a buffer taken over from a QByteArray passes through makePrivate(). Assignment and
 * destruction both call clear(), which zeroes the bytes before the buffer is let go.
 */
#include "base/crypto/secure_byte_array.h"

#include "base/crypto/secure_memory.h"

#include <utility>

namespace
{

// Registered before main() so the type can travel in queued signals from the start.
const int kMetaTypeId = qRegisterMetaType<SecureByteArray>("SecureByteArray");

}  // namespace

SecureByteArray::SecureByteArray(QByteArray&& other) : buffer_(std::move(other))
{
    makePrivate();
}

SecureByteArray::SecureByteArray(const QByteArray& other) : buffer_(other.constData(), other.size())
{
}

SecureByteArray::SecureByteArray(const char* data, qsizetype size) : buffer_(data, size) {}

SecureByteArray::SecureByteArray(const SecureByteArray& other)
    : buffer_(other.buffer_.constData(), other.buffer_.size())
{
}

SecureByteArray::SecureByteArray(SecureByteArray&& other) noexcept
    : buffer_(std::exchange(other.buffer_, QByteArray()))
{
}

SecureByteArray& SecureByteArray::operator=(const SecureByteArray& other)
{
    // Without this check clear() would wipe the source before it is copied.
    if (this == &other)
        return *this;
    clear();
    buffer_ = QByteArray(other.buffer_.constData(), other.buffer_.size());
    return *this;
}

SecureByteArray& SecureByteArray::operator=(SecureByteArray&& other) noexcept
{
    if (this == &other)
        return *this;
    clear();
    // The exchange leaves the source null, so its destructor has nothing to wipe.
    buffer_ = std::exchange(other.buffer_, QByteArray());
    return *this;
}

SecureByteArray::~SecureByteArray()
{
    clear();
}

void SecureByteArray::clear()
{
    if (!buffer_.isEmpty())
    {
        memZero(&buffer_);
        notifyWipeObserver(buffer_.constData(), buffer_.size());
    }
    buffer_ = QByteArray();
}

bool SecureByteArray::operator==(const SecureByteArray& other) const
{
    // Null and empty arrays compare equal, as both have size 0.
    return buffer_.size() == other.buffer_.size() &&
           QByteArrayView(buffer_) == QByteArrayView(other.buffer_);
}

void SecureByteArray::makePrivate()
{
    if (!buffer_.isNull() && buffer_.isDetached())
        return;
    buffer_.detach();
}
