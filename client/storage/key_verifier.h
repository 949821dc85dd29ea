#ifndef CLIENT_STORAGE_KEY_VERIFIER_H
#define CLIENT_STORAGE_KEY_VERIFIER_H

#include "base/crypto/secure_byte_array.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The check of a key before anything is opened with it: random bytes sealed under the key. The
// bytes mean nothing; that they open proves the key. The master password, backups and
// credentials files keep one beside what they seal. Stateless; any thread.
class KeyVerifier
{
public:
    static constexpr qsizetype kPlainSize = 32;

    // A fresh verifier sealed under |key|; no value when the key does not seal.
    static std::optional<QByteArray> make(const SecureByteArray& key);
    // Whether |verifier| opens under |key|.
    static bool opens(const SecureByteArray& key, QByteArrayView verifier);

private:
    KeyVerifier() = delete;
};

#endif  // CLIENT_STORAGE_KEY_VERIFIER_H
