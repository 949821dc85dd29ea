#ifndef TESTS_PEERS_TEST_SIGNING_KEY_H
#define TESTS_PEERS_TEST_SIGNING_KEY_H

#include <QByteArray>
#include <QString>

#include <memory>

// An Ed25519 key of the test's own, made and used through the openssl command-line tool, so
// that the signatures the client checks come from an implementation other than its own.
class TestSigningKey
{
public:
    // A new key whose files live in |dir|, named after |name|; null when openssl fails.
    static std::unique_ptr<TestSigningKey> create(const QString& dir, const QString& name);

    // The raw 32-byte public key.
    const QByteArray& publicKey() const { return public_key_; }
    // The 64-byte signature of |data| ("openssl pkeyutl -sign -rawin"); empty on failure.
    QByteArray sign(const QByteArray& data) const;
    // A signature file's content: "1:" and the Base64 of sign(data).
    QByteArray signatureFile(const QByteArray& data) const;

private:
    TestSigningKey() = default;

    QString key_path_;
    QByteArray public_key_;
};

#endif  // TESTS_PEERS_TEST_SIGNING_KEY_H
