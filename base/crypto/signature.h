#ifndef BASE_CRYPTO_SIGNATURE_H
#define BASE_CRYPTO_SIGNATURE_H

#include <QByteArray>
#include <QByteArrayView>

// Checks detached Ed25519 signatures of downloaded files. A signature file is text: a version
// tag ("1"), a colon and the Base64 of the 64-byte signature of the whole file. No state; any
// thread.
class Signature
{
public:
    static constexpr qsizetype kPublicKeySize = 32;
    static constexpr qsizetype kSignatureSize = 64;

    // The raw signature bytes of a signature file's content, or empty when its version is
    // missing or not "1". The decoded length is verify()'s to check.
    static QByteArray untagged(QByteArrayView content);

    // True only when |signature| is a valid pure Ed25519 signature of |message| under
    // |public_key|.
    static bool verify(QByteArrayView public_key, QByteArrayView message, QByteArrayView signature);

private:
    Signature() = delete;
};

#endif  // BASE_CRYPTO_SIGNATURE_H
