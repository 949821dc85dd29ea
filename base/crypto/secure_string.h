#ifndef BASE_CRYPTO_SECURE_STRING_H
#define BASE_CRYPTO_SECURE_STRING_H

#include "base/crypto/secure_byte_array.h"

#include <QDebug>
#include <QMetaType>
#include <QString>
#include <QStringView>

#include <iosfwd>

class QDataStream;

// A string that carries a password and overwrites its UTF-16 characters with zeros on clear, on
// every assignment and on destruction. Like SecureByteArray it never shares its buffer and
// offers no ordering, debug output or stream serialisation. A plain value type: one thread at
// a time.
class SecureString
{
public:
    SecureString() = default;
    // Takes the buffer; a null or shared one is made private at once.
    SecureString(QString&& other);
    // A plain string copy would share the buffer; this copies the characters.
    SecureString(const QString& other);

    SecureString(const SecureString& other);
    SecureString(SecureString&& other) noexcept;
    SecureString& operator=(const SecureString& other);
    SecureString& operator=(SecureString&& other) noexcept;
    ~SecureString();

    // Decodes UTF-8 (malformed sequences become replacement characters) straight into the
    // result, so no unwiped intermediate string remains.
    static SecureString fromUtf8(const SecureByteArray& utf8);

    void clear();

    qsizetype length() const { return buffer_.size(); }
    qsizetype size() const { return buffer_.size(); }
    bool isEmpty() const { return buffer_.isEmpty(); }
    bool isNull() const { return buffer_.isNull(); }

    const QChar* constData() const { return buffer_.constData(); }
    QStringView view() const { return QStringView(buffer_); }
    // The held string for reading (for example to show it in a password field). A copy the
    // caller makes of it is an ordinary value that this object does not wipe.
    const QString& toString() const { return buffer_; }
    SecureByteArray toUtf8() const;

    bool operator==(const SecureString& other) const;

private:
    void makePrivate();

    QString buffer_;
};

QDebug operator<<(QDebug, const SecureString&) = delete;
QDataStream& operator<<(QDataStream&, const SecureString&) = delete;
QDataStream& operator>>(QDataStream&, SecureString&) = delete;
std::ostream& operator<<(std::ostream&, const SecureString&) = delete;

Q_DECLARE_METATYPE(SecureString)

#endif  // BASE_CRYPTO_SECURE_STRING_H
