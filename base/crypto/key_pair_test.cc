/*
 * Checks key agreement between two local pairs and against an independent reference, then the
 * refusal of bad peer keys and the state of moved-from pairs. Refusals are seen as empty arrays,
 * since the class reports failure that way. The last test covers the cipher factory and its rule
 * on key length.
 */
#include "base/crypto/key_pair.h"

#include "base/crypto/openssl_util.h"
#include "tests/support/crypto_reference.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

TEST(KeyPairTest, TwoPairsAgreeOnTheSameSecret)
{
    KeyPair alice = KeyPair::create(KeyPair::Type::X25519);
    KeyPair bob = KeyPair::create(KeyPair::Type::X25519);
    ASSERT_TRUE(alice.isValid());
    ASSERT_TRUE(bob.isValid());
    EXPECT_EQ(alice.publicKey().size(), 32);
    EXPECT_NE(alice.publicKey(), bob.publicKey());

    // Each side uses its own private key and the other's public key; X25519 gives both the same 32
    // bytes.
    SecureByteArray a = alice.sessionKey(bob.publicKey());
    SecureByteArray b = bob.sessionKey(alice.publicKey());
    EXPECT_EQ(a.size(), 32);
    EXPECT_EQ(a, b);
}

TEST(KeyPairTest, AgreementMatchesPythonReference)
{
    KeyPair pair = KeyPair::create(KeyPair::Type::X25519);
    ASSERT_TRUE(pair.isValid());

    // The reference gets only our public key as hex and answers with its own public key and the
    // secret it computed, so a mistake made alike on both local sides would still show.
    QJsonObject answer = test::runCryptoReference(
        {{u"op"_s, u"x25519"_s},
         {u"peer_public"_s, QString::fromLatin1(pair.publicKey().toHex())}});
    const QByteArray their_public = QByteArray::fromHex(answer[u"public"_s].toString().toLatin1());
    const QByteArray their_shared = QByteArray::fromHex(answer[u"shared"_s].toString().toLatin1());
    // Checked before use: a missing answer decodes to an empty array, and two empty arrays would
    // compare equal below.
    ASSERT_EQ(their_public.size(), 32);
    ASSERT_EQ(their_shared.size(), 32);

    EXPECT_EQ(pair.sessionKey(their_public).toByteArray(), their_shared);
}

TEST(KeyPairTest, MalformedAndLowOrderPeerKeysAreRefused)
{
    KeyPair pair = KeyPair::create(KeyPair::Type::X25519);
    ASSERT_TRUE(pair.isValid());

    // Points of small order on Curve25519 (and their non-canonical twins): the secret they give
    // is all zeros, known to anyone.
    const QList<QByteArray> low_order = {
        QByteArray(32, '\0'),
        QByteArray::fromHex("0100000000000000000000000000000000000000000000000000000000000000"),
        QByteArray::fromHex("e0eb7a7c3b41b8ae1656e3faf19fc46ada098deb9c32b1fd866205165f49b800"),
        QByteArray::fromHex("5f9c95bca3508c24b1d0b1559c83ef5b04445cc4581c8e86d8224eddd09f1157"),
        QByteArray::fromHex("ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f"),
        QByteArray::fromHex("edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f"),
    };
    // These keys have the right length, so the refusal has to come from the derivation or the zero
    // check, not from parsing.
    for (const QByteArray& key : low_order)
        EXPECT_TRUE(pair.sessionKey(key).isEmpty()) << key.toHex().toStdString();

    // Size 0 stops at the empty check; 1, 31, 33 and 64 fail when OpenSSL parses the raw key.
    for (int size : {0, 1, 31, 33, 64})
        EXPECT_TRUE(pair.sessionKey(QByteArray(size, '\x09')).isEmpty()) << size;
}

TEST(KeyPairTest, MovedFromAndDefaultPairsAreInvalid)
{
    KeyPair invalid;
    EXPECT_FALSE(invalid.isValid());
    EXPECT_TRUE(invalid.publicKey().isEmpty());

    KeyPair source = KeyPair::create(KeyPair::Type::X25519);
    // Taken before the move, as the value that must follow the key through both moves.
    const QByteArray public_key = source.publicKey();
    KeyPair moved(std::move(source));
    // Reading |source| here is well defined: a moved-from unique_ptr is null, so the pair behaves
    // like a default one.
    EXPECT_FALSE(source.isValid());
    EXPECT_TRUE(source.publicKey().isEmpty());
    EXPECT_TRUE(source.sessionKey(public_key).isEmpty());
    EXPECT_EQ(moved.publicKey(), public_key);

    KeyPair assigned = KeyPair::create(KeyPair::Type::X25519);
    // |assigned| already holds a key, so this also covers replacing one.
    assigned = std::move(moved);
    EXPECT_EQ(assigned.publicKey(), public_key);
    KeyPair& self = assigned;
    // Self-assignment must keep the key.
    assigned = std::move(self);
    EXPECT_EQ(assigned.publicKey(), public_key);
}

TEST(CreateCipherTest, OnlyThirtyTwoByteKeys)
{
    // The 12 is the IV length in bytes; no IV is set yet, and a non-null context counts as true.
    EXPECT_TRUE(createCipher(CipherMode::ENCRYPT, SecureByteArray(QByteArray(32, 'k')), 12));
    EXPECT_TRUE(createCipher(CipherMode::DECRYPT, SecureByteArray(QByteArray(32, 'k')), 12));
    // 16 bytes would suit AES-128, but the cipher is fixed to AES-256.
    EXPECT_FALSE(createCipher(CipherMode::ENCRYPT, SecureByteArray(QByteArray(16, 'k')), 12));
    EXPECT_FALSE(createCipher(CipherMode::DECRYPT, SecureByteArray(), 12));
}

}  // namespace
