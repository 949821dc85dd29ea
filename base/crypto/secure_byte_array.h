#ifndef BASE_CRYPTO_SECURE_BYTE_ARRAY_H
#define BASE_CRYPTO_SECURE_BYTE_ARRAY_H

#include <QByteArray>
#include <QByteArrayView>
#include <QDebug>
#include <QMetaType>

#include <iosfwd>

class QDataStream;

// A byte array that carries a secret (a key, key material, a decrypted secret) and overwrites it
// with zeros on clear, on every assignment and on destruction. Its buffer is never shared with
// another holder: every constructor takes a private copy when handed a shared or borrowed
// buffer, so the wipe reaches the only copy it knows of. It is deliberately not a byte array
// and has no ordering, debug output or stream serialisation, so a secret cannot slip into a
// log line through a generic operator. A plain value type: one thread at a time.
class SecureByteArray
{
public:
    SecureByteArray() = default;
    // Takes the buffer; a null, shared or borrowed one is made private at once.
    SecureByteArray(QByteArray&& other);
    // Copies the bytes into a private buffer.
    explicit SecureByteArray(const QByteArray& other);
    SecureByteArray(const char* data, qsizetype size);

    SecureByteArray(const SecureByteArray& other);
    SecureByteArray(SecureByteArray&& other) noexcept;
    SecureByteArray& operator=(const SecureByteArray& other);
    SecureByteArray& operator=(SecureByteArray&& other) noexcept;
    ~SecureByteArray();

    // Wipes the bytes and releases the buffer; the object is null afterwards.
    void clear();

    qsizetype size() const { return buffer_.size(); }
    bool isEmpty() const { return buffer_.isEmpty(); }
    bool isNull() const { return buffer_.isNull(); }

    const char* constData() const { return buffer_.constData(); }
    const char* data() const { return buffer_.constData(); }
    // Writable access to the private buffer (it is never shared, so nothing is copied).
    char* data() { return buffer_.data(); }
    QByteArrayView view() const { return QByteArrayView(buffer_); }

    // The held array for reading. A copy the caller makes of it is an ordinary value that this
    // object does not wipe.
    const QByteArray& toByteArray() const { return buffer_; }

    bool operator==(const SecureByteArray& other) const;

private:
    void makePrivate();

    QByteArray buffer_;
};

// No way to print or serialise a secret: these are spelled out so the mistake fails to build.
QDebug operator<<(QDebug, const SecureByteArray&) = delete;
QDataStream& operator<<(QDataStream&, const SecureByteArray&) = delete;
QDataStream& operator>>(QDataStream&, SecureByteArray&) = delete;
std::ostream& operator<<(std::ostream&, const SecureByteArray&) = delete;

Q_DECLARE_METATYPE(SecureByteArray)

#endif  // BASE_CRYPTO_SECURE_BYTE_ARRAY_H
