#ifndef TESTS_PEERS_TOTP_H
#define TESTS_PEERS_TOTP_H

#include <QByteArray>
#include <QString>

#include <cstdint>

// Time-based one-time passwords as authenticator apps make them (HMAC-SHA-1, 30 s steps, 6
// digits), and the base32 text of a secret as otpauth URIs carry it. Written from the published
// algorithm with the crypto library's HMAC; the tests check it against oathtool and pyotp.
class Totp
{
public:
    static constexpr int64_t kStep = 30;
    static constexpr int kDigits = 6;

    static QString code(const QByteArray& secret, int64_t unix_time);
    // Upper-case RFC 4648 alphabet without padding.
    static QString base32(const QByteArray& bytes);
    // Accepts lower case, blanks and padding; null on a character outside the alphabet.
    static QByteArray fromBase32(const QString& text);

private:
    Totp() = delete;
};

#endif  // TESTS_PEERS_TOTP_H
