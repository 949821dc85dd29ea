// The test replaces OpenSSL's generator through its older interface, which 3.0 marks deprecated.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "base/crypto/data_cryptor.h"

#include "base/crypto/random.h"
#include "tests/support/captured_log.h"
#include "tests/support/crypto_reference.h"

#include <openssl/rand.h>

#include <QJsonArray>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// Decodes 64 hex digits into the 32 bytes a valid cryptor needs. Each call builds a new array, so
// KeyLifecycle compares keys by value.
SecureByteArray testKey()
{
    return SecureByteArray(
        QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"));
}

// The reference takes its input as JSON, which cannot carry raw bytes, so keys, labels and blobs
// all travel as lower-case hex.
QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// OpenSSL takes 1 as success from a generator, so 0 reports failure; the buffer is left as it was.
int failingBytes(unsigned char*, int)
{
    return 0;
}

// A status of 0 tells OpenSSL that the generator is not seeded.
int failingStatus()
{
    return 0;
}

// A random source that fails, as OpenSSL's does when it cannot be seeded: sealing stops with the
// generator's log line, whole or in pieces, and hands out nothing.
TEST(DataCryptorTest, FailedRandomSourceSealsNothing)
{
    // Built while the normal generator is still in place, so only the sealing calls meet the
    // failing one.
    DataCryptor cryptor(testKey());
    ASSERT_TRUE(cryptor.isValid());
    // Static because OpenSSL keeps the pointer and does not copy the table. The entries go by
    // position: seed, bytes, cleanup, add, pseudorand, status; both byte-producing entries fail.
    static const RAND_METHOD failing = {nullptr, failingBytes, nullptr,
                                        nullptr, failingBytes, failingStatus};
    // The replacement applies to the whole process, so the previous method is kept and put back
    // below; otherwise later tests would have no random bytes either.
    const RAND_METHOD* previous = RAND_get_rand_method();
    ASSERT_EQ(RAND_set_rand_method(&failing), 1);
    // Both results start out as the opposite of what is expected, so the checks below pass only if
    // the thread really ran and both calls failed.
    std::optional<QByteArray> sealed = QByteArray("unset");
    bool began = true;
    // A fresh thread: its pool of random bytes is still empty. The log is set up on this one,
    // which also gives its thread the crash handler's signal stack.
    const QString log = test::capturedLog(
        [&]
        {
            std::thread(
                [&]
                {
                    sealed = cryptor.encrypt("plain");
                    QByteArray blob;
                    began = cryptor.beginSeal(&blob);
                })
                .join();
        });
    // Put back before the expectations, since the last of them has to seal successfully.
    RAND_set_rand_method(previous);

    EXPECT_EQ(sealed, std::nullopt);
    EXPECT_FALSE(began);
    // One line comes from encrypt and one from beginSeal, hence two.
    EXPECT_EQ(log.count(QStringLiteral("] Random::fillBuffer failed")), 2) << log.toStdString();
    // The failure does not stick to the cryptor: the same object seals again once random bytes are
    // available.
    EXPECT_TRUE(cryptor.encrypt("plain").has_value());
}

TEST(DataCryptorTest, BlobsInterchangeWithIndependentAesGcm)
{
    const QByteArray ad("addressbook/computer/42/password");
    // The lengths 1, 17 and 5000 cover less than one 16-byte AES block, one byte more than a
    // block, and many blocks with a partial one at the end.
    const QList<QByteArray> plains = {QByteArray("x"), QByteArray("a secret password"),
                                      Random::byteArray(5000)};
    DataCryptor cryptor(testKey());
    ASSERT_TRUE(cryptor.isValid());

    // Sealed here, opened by the reference.
    QJsonArray ours;
    for (const QByteArray& plain : plains)
    {
        std::optional<QByteArray> blob = cryptor.encrypt(plain, ad);
        ASSERT_TRUE(blob);
        // The 28 extra bytes are the 12-byte IV and the 16-byte tag, so the 17-byte password
        // becomes a blob of 45 bytes. The associated data adds nothing to the size.
        EXPECT_EQ(blob->size(), plain.size() + 28);
        ours.append(hex(*blob));
    }
    QJsonArray opened = test::runCryptoReference({{u"op"_s, u"blob_open"_s},
                                                  {u"key"_s, hex(testKey().toByteArray())},
                                                  {u"ad"_s, hex(ad)},
                                                  {u"blobs"_s, ours}})[u"plains"_s]
                            .toArray();
    // Stops here on a short or missing answer, so the loop below cannot pass by comparing fewer
    // entries.
    ASSERT_EQ(opened.size(), plains.size());
    for (int i = 0; i < plains.size(); ++i)
        EXPECT_EQ(opened[i].toString().toLatin1(), plains[i].toHex()) << i;

    // Sealed by the reference, opened here.
    QJsonArray list;
    for (const QByteArray& plain : plains) list.append(hex(plain));
    QJsonArray theirs = test::runCryptoReference({{u"op"_s, u"blob_seal"_s},
                                                  {u"key"_s, hex(testKey().toByteArray())},
                                                  {u"ad"_s, hex(ad)},
                                                  {u"plains"_s, list}})[u"blobs"_s]
                            .toArray();
    ASSERT_EQ(theirs.size(), plains.size());
    for (int i = 0; i < plains.size(); ++i)
    {
        const QByteArray blob = QByteArray::fromHex(theirs[i].toString().toLatin1());
        EXPECT_EQ(cryptor.decrypt(blob, ad), plains[i]) << i;
        // Key and blob are right here, so only the different associated data can cause the
        // refusal.
        EXPECT_FALSE(cryptor.decrypt(blob, "other")) << i;
    }

    // Without associated data on both sides.
    QJsonArray no_ad =
        test::runCryptoReference({{u"op"_s, u"blob_seal"_s},
                                  {u"key"_s, hex(testKey().toByteArray())},
                                  {u"ad"_s, u""_s},
                                  {u"plains"_s, QJsonArray{hex("plain")}}})[u"blobs"_s]
            .toArray();
    ASSERT_EQ(no_ad.size(), 1);
    // Leaving out the second argument has to match the empty associated data given to the
    // reference.
    EXPECT_EQ(cryptor.decrypt(QByteArray::fromHex(no_ad[0].toString().toLatin1())),
              QByteArray("plain"));
}

// Sealing in pieces gives a blob the reference opens to the pieces one after another; nothing
// sealed is refused as an empty plain text is.
TEST(DataCryptorTest, PiecesSealIntoOneBlob)
{
    const QByteArray ad("backup");
    // The 4-byte first piece ends inside an AES block, so the next one must carry on in mid-block.
    // The empty piece must change nothing, and the last is a single byte.
    const QList<QByteArray> pieces = {QByteArray("head"), QByteArray(), Random::byteArray(70000),
                                      QByteArray("t")};
    DataCryptor cryptor(testKey());
    QByteArray blob;
    ASSERT_TRUE(cryptor.beginSeal(&blob, ad));
    QByteArray whole;
    for (const QByteArray& piece : pieces)
    {
        ASSERT_TRUE(cryptor.sealPiece(piece, &blob));
        whole += piece;
    }
    ASSERT_TRUE(cryptor.finishSeal(&blob));
    // One header serves all the pieces: 4 + 0 + 70000 + 1 is 70005 bytes of plain text, which
    // gives a blob of 70033.
    EXPECT_EQ(blob.size(), whole.size() + 28);
    EXPECT_EQ(cryptor.decrypt(blob, ad), whole);
    EXPECT_FALSE(cryptor.decrypt(blob, "other"));

    const QJsonArray opened =
        test::runCryptoReference({{u"op"_s, u"blob_open"_s},
                                  {u"key"_s, hex(testKey().toByteArray())},
                                  {u"ad"_s, hex(ad)},
                                  {u"blobs"_s, QJsonArray{hex(blob)}}})[u"plains"_s]
            .toArray();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString().toLatin1(), whole.toHex());

    // A cryptor used for whole blobs in between starts the next piece-wise blob afresh.
    ASSERT_TRUE(cryptor.encrypt("between"));
    // An empty piece is accepted by sealPiece; the refusal comes only from finishSeal, when the
    // total is known to be zero.
    QByteArray empty;
    ASSERT_TRUE(cryptor.beginSeal(&empty));
    ASSERT_TRUE(cryptor.sealPiece(QByteArray(), &empty));
    EXPECT_FALSE(cryptor.finishSeal(&empty));
    // No beginSeal has followed the last finishSeal, so a piece has no sealing to belong to and is
    // refused. A cryptor without a key already refuses at beginSeal.
    QByteArray never_begun;
    EXPECT_FALSE(cryptor.sealPiece("x", &never_begun));
    EXPECT_FALSE(DataCryptor().beginSeal(&never_begun));
}

TEST(DataCryptorTest, AnyChangeKeyOrAssociatedDataRefusesTheBlob)
{
    DataCryptor cryptor(testKey());
    const QByteArray ad("label");
    std::optional<QByteArray> blob = cryptor.encrypt("z", ad);
    ASSERT_TRUE(blob);
    // 12 bytes of IV, 16 of tag and 1 of ciphertext.
    ASSERT_EQ(blob->size(), 29);
    EXPECT_EQ(cryptor.decrypt(*blob, ad), QByteArray("z"));
    EXPECT_NE(cryptor.encrypt("z", ad), blob) << "every sealing takes a new IV";

    for (int i = 0; i < blob->size(); ++i)
    {
        QByteArray changed = *blob;
        // Flips the lowest bit of one byte per round. The 29 rounds cover the IV (0 to 11), the
        // tag (12 to 27) and the ciphertext (28), so no part of the blob can be altered unnoticed.
        changed[i] = char(changed[i] ^ 0x01);
        EXPECT_FALSE(cryptor.decrypt(changed, ad)) << "byte " << i;
    }
    // The label ends in the digit one instead of the letter l: same length, one character
    // different.
    EXPECT_FALSE(cryptor.decrypt(*blob, "labe1"));
    EXPECT_FALSE(cryptor.decrypt(*blob));
    // This key has the right size, so the cryptor is valid and the refusal comes from
    // authentication, not from a missing key.
    EXPECT_FALSE(DataCryptor(SecureByteArray(QByteArray(32, 'k'))).decrypt(*blob, ad));

    // Too short to hold IV, tag and a byte of ciphertext.
    for (int size : {0, 1, 12, 27, 28}) EXPECT_FALSE(cryptor.decrypt(blob->left(size), ad)) << size;
    // The sealing side of the same rule: an empty plain text would give a blob of exactly 28
    // bytes, which decrypt refuses.
    EXPECT_FALSE(cryptor.encrypt(QByteArray(), ad));
}

TEST(DataCryptorTest, KeyLifecycle)
{
    DataCryptor cryptor;
    EXPECT_FALSE(cryptor.isValid());
    EXPECT_FALSE(cryptor.encrypt("data"));
    // 40 bytes is more than the 28-byte header, so the blob is not refused merely for being short.
    EXPECT_FALSE(cryptor.decrypt(QByteArray(40, 'b')));

    cryptor.setKey(SecureByteArray(QByteArray(16, 'k')));
    EXPECT_FALSE(cryptor.isValid());
    EXPECT_EQ(cryptor.key().size(), 16) << "the wrong-size key is still stored";

    cryptor.setKey(testKey());
    EXPECT_TRUE(cryptor.isValid());
    EXPECT_EQ(cryptor.key(), testKey());
    std::optional<QByteArray> blob = cryptor.encrypt("data");
    ASSERT_TRUE(blob);

    // Clearing the key must also retire the old decryption context; if that stayed usable, the
    // blob sealed above would still open.
    cryptor.setKey(SecureByteArray());
    EXPECT_FALSE(cryptor.isValid());
    EXPECT_FALSE(cryptor.decrypt(*blob));
}

TEST(DataCryptorTest, SharedInstanceServesManyThreads)
{
    DataCryptor& shared = DataCryptor::instance();
    EXPECT_EQ(&shared, &DataCryptor::instance());
    shared.setKey(testKey());

    // The workers only count mismatches; the one expectation runs on the test's thread after all
    // of them have been joined.
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [&, t]()
            {
                for (int i = 0; i < 200; ++i)
                {
                    // Each text is unique, such as "2:17" for round 17 of thread 2, so a result
                    // mixed up between threads shows as a mismatch.
                    const QByteArray plain = QByteArray::number(t) + ':' + QByteArray::number(i);
                    std::optional<QByteArray> blob = DataCryptor::instance().encrypt(plain, "ad");
                    if (!blob || DataCryptor::instance().decrypt(*blob, "ad") != plain)
                        ++failures;
                }
            });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);

    // The shared instance outlives this test, so it is left without a key for whatever runs next.
    shared.setKey(SecureByteArray());
}

}  // namespace
