/*
 * Computes time-based one-time codes and converts secrets between raw bytes and base32 text. The
 * functions share no state; code() takes the raw secret, so a secret held as text goes through
 * fromBase32() first.
 */
#include "tests/peers/totp.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstring>

namespace
{

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

}  // namespace

QString Totp::code(const QByteArray& secret, int64_t unix_time)
{
    // Times 30 to 59 all give counter 1. The loop stores it big-endian, here seven zero bytes and
    // then 1.
    uint64_t counter = static_cast<uint64_t>(unix_time / kStep);
    unsigned char message[8];
    for (int i = 7; i >= 0; --i)
    {
        message[i] = static_cast<unsigned char>(counter & 0xff);
        counter >>= 8;
    }

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digest_size = 0;
    HMAC(EVP_sha1(), secret.constData(), static_cast<int>(secret.size()), message, sizeof(message),
         digest, &digest_size);

    // Dynamic truncation.
    const int offset = digest[digest_size - 1] & 0x0f;
    // The offset is at most 15 and a SHA-1 digest has 20 bytes, so offset + 3 stays inside it.
    // Masking with 0x7f leaves a 31-bit number.
    const uint32_t binary = (uint32_t(digest[offset] & 0x7f) << 24) |
                            (uint32_t(digest[offset + 1]) << 16) |
                            (uint32_t(digest[offset + 2]) << 8) | uint32_t(digest[offset + 3]);
    // Leading zeros are kept: 1234 becomes "001234".
    return QStringLiteral("%1").arg(binary % 1000000, kDigits, 10, QLatin1Char('0'));
}

QString Totp::base32(const QByteArray& bytes)
{
    QString text;
    uint32_t buffer = 0;
    int bits = 0;
    for (const char byte : bytes)
    {
        // Old bits may run off the top, as only the lowest |bits| count. Byte 0x66 gives 01100
        // ("M"); the remaining 110 is padded to 11000 ("Y").
        buffer = (buffer << 8) | static_cast<uint8_t>(byte);
        bits += 8;
        while (bits >= 5)
        {
            text.append(QLatin1Char(kAlphabet[(buffer >> (bits - 5)) & 0x1f]));
            bits -= 5;
        }
    }
    if (bits > 0)
        text.append(QLatin1Char(kAlphabet[(buffer << (5 - bits)) & 0x1f]));
    return text;
}

QByteArray Totp::fromBase32(const QString& text)
{
    QByteArray bytes("");
    uint32_t buffer = 0;
    int bits = 0;
    for (const QChar c : text)
    {
        if (c == QLatin1Char(' ') || c == QLatin1Char('='))
            continue;
        const char* found = c.unicode() < 128 ? strchr(kAlphabet, c.toUpper().toLatin1()) : nullptr;
        // strchr() also matches the terminator, so a NUL character in the text would otherwise
        // count as index 32.
        if (!found || *found == '\0')
            return QByteArray();
        buffer = (buffer << 5) | static_cast<uint32_t>(found - kAlphabet);
        bits += 5;
        if (bits >= 8)
        {
            // Fewer than 8 left-over bits are dropped: "MY" holds 10 bits and yields the one byte
            // 0x66.
            bytes.append(static_cast<char>((buffer >> (bits - 8)) & 0xff));
            bits -= 8;
        }
    }
    return bytes;
}
