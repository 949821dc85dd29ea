#ifndef BASE_CRYPTO_DATA_CRYPTOR_H
#define BASE_CRYPTO_DATA_CRYPTOR_H

#include "base/crypto/openssl_util.h"
#include "base/crypto/secure_byte_array.h"

#include <QByteArray>
#include <QByteArrayView>

#include <mutex>
#include <optional>

// Seals data at rest with AES-256-GCM under a 32-byte key: each blob is a fresh random IV (12
// bytes), the tag (16 bytes) and the ciphertext, and the caller's associated data (not stored)
// binds a blob to where it belongs. The process-wide instance holds the data key of the unlocked
// address book and is shared by the GUI thread and every worker, so every operation holds the
// cryptor's own mutex; other instances live on the stack with other keys.
class DataCryptor
{
public:
    static constexpr qsizetype kKeySize = 32;
    static constexpr qsizetype kIVSize = 12;
    static constexpr qsizetype kTagSize = 16;
    static constexpr qsizetype kHeaderSize = kIVSize + kTagSize;

    // A cryptor without a key; not valid.
    DataCryptor();
    explicit DataCryptor(const SecureByteArray& key);
    ~DataCryptor();

    // The process-wide cryptor, made on first use and destroyed (its key wiped) at exit.
    static DataCryptor& instance();

    // Replaces the key and rebuilds both contexts. An empty key leaves the cryptor without a
    // key; a key that is not 32 bytes is kept but leaves it not valid.
    void setKey(const SecureByteArray& key);
    SecureByteArray key() const;
    bool isValid() const;

    // The sealed blob, or no value on failure (logged). Empty associated data is the same as none.
    std::optional<QByteArray> encrypt(QByteArrayView plain, QByteArrayView ad = {});
    // The plaintext, or no value when the blob is too short, the key or associated data differ
    // or any byte was changed.
    std::optional<QByteArray> decrypt(QByteArrayView blob, QByteArrayView ad = {});

    // Sealing in pieces, for a plain text too large to be held whole: beginSeal starts |blob|
    // with room for the header, each sealPiece appends the sealed form of the next piece, and
    // finishSeal completes the header. The blob opens with decrypt like any other; with no piece,
    // or an empty one only, it is refused like an empty plain text. One such sealing at a time
    // per cryptor, its steps one after another on one thread.
    bool beginSeal(QByteArray* blob, QByteArrayView ad = {});
    bool sealPiece(QByteArrayView plain, QByteArray* blob);
    bool finishSeal(QByteArray* blob);

private:
    mutable std::mutex mutex_;
    SecureByteArray key_;
    EVP_CIPHER_CTX_ptr encrypt_ctx_;
    EVP_CIPHER_CTX_ptr decrypt_ctx_;

    Q_DISABLE_COPY_MOVE(DataCryptor)
};

#endif  // BASE_CRYPTO_DATA_CRYPTOR_H
