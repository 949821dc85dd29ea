/*
 * Compares each supported algorithm with two independent implementations, Python's hashlib through
 * the reference helper and the openssl command line tool, then checks the streaming behaviour
 * against one-shot hashes. One table of algorithms drives these loops, so a new algorithm needs a
 * row there to be covered. The openssl program must be found on the path for the second test.
 */
#include "base/crypto/generic_hash.h"

#include "base/crypto/secure_byte_array.h"
#include "tests/support/crypto_reference.h"

#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// One algorithm under the names each side uses, with its digest length in bytes.
struct Algorithm
{
    GenericHash::Type type;
    const char* name;     // as the Python reference knows it
    const char* openssl;  // as `openssl dgst` knows it
    int size;
};

const Algorithm kAlgorithms[] = {
    {GenericHash::SHA1, "SHA1", "sha1", 20},
    {GenericHash::BLAKE2b512, "BLAKE2b512", "blake2b512", 64},
    {GenericHash::BLAKE2s256, "BLAKE2s256", "blake2s256", 32},
    {GenericHash::SHA224, "SHA224", "sha224", 28},
    {GenericHash::SHA256, "SHA256", "sha256", 32},
    {GenericHash::SHA384, "SHA384", "sha384", 48},
    {GenericHash::SHA512, "SHA512", "sha512", 64},
};

// Covers the empty input, short texts, a single zero byte, which would be lost if data were
// treated as a C string, and 100000 bytes that span many hash blocks. The large one must stay
// last, because the openssl test picks it with last().
QList<QByteArray> sampleInputs()
{
    QByteArray large(100000, Qt::Uninitialized);
    // The shifted term keeps the pattern from repeating every 256 bytes: index 0 gives 0, while
    // index 256 gives 1792 + 1, whose low byte is 1.
    for (int i = 0; i < large.size(); ++i) large[i] = char(i * 7 + (i >> 8));
    return {QByteArray(), QByteArray("abc"), QByteArray(1, '\0'),
            QByteArray("The quick brown fox jumps over the lazy dog"), large};
}

TEST(GenericHashTest, EveryAlgorithmMatchesPythonHashlib)
{
    const QList<QByteArray> inputs = sampleInputs();
    for (const Algorithm& algorithm : kAlgorithms)
    {
        QJsonArray data;
        for (const QByteArray& input : inputs) data.append(QString::fromLatin1(input.toHex()));
        QJsonObject answer =
            test::runCryptoReference({{u"op"_s, u"hash"_s},
                                      {u"algorithm"_s, QLatin1String(algorithm.name)},
                                      {u"data"_s, data}});
        QJsonArray digests = answer[u"digests"_s].toArray();
        // Stops on an incomplete answer before the digests are read by index.
        ASSERT_EQ(digests.size(), inputs.size()) << algorithm.name;

        for (int i = 0; i < inputs.size(); ++i)
        {
            const QByteArray digest = GenericHash::hash(algorithm.type, inputs[i]);
            EXPECT_EQ(digest.size(), algorithm.size) << algorithm.name;
            EXPECT_EQ(digest.toHex(), digests[i].toString().toLatin1())
                << algorithm.name << " input " << i;
        }
    }
}

TEST(GenericHashTest, EveryAlgorithmMatchesOpensslDgst)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray input = sampleInputs().last();
    const QString path = dir.filePath(u"input.bin"_s);
    {
        // The inner scope closes the file, which flushes it, before openssl reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(input);
    }

    for (const Algorithm& algorithm : kAlgorithms)
    {
        QProcess openssl;
        openssl.start(u"openssl"_s,
                      {u"dgst"_s, u"-"_s + QLatin1String(algorithm.openssl), u"-r"_s, path});
        ASSERT_TRUE(openssl.waitForFinished(10000));
        ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
        // With -r the tool prints the digest first, then a space and the file name, so the part
        // before the first space is the hex digest.
        const QByteArray expected = openssl.readAllStandardOutput().split(' ').value(0);
        EXPECT_EQ(GenericHash::hash(algorithm.type, input).toHex(), expected) << algorithm.name;
    }
}

TEST(GenericHashTest, StreamingResultResetAndOverloads)
{
    for (const Algorithm& algorithm : kAlgorithms)
    {
        const QByteArray one_shot = GenericHash::hash(algorithm.type, QByteArray("abc"));

        GenericHash hash(algorithm.type);
        // Splitting "abc" over two overloads with an empty buffer between them must give the
        // one-shot digest.
        hash.addData(QByteArray("ab"));
        hash.addData(QByteArray());
        hash.addData(SecureByteArray(QByteArray("c")));
        EXPECT_EQ(hash.result(), one_shot) << algorithm.name;
        EXPECT_EQ(hash.result(), one_shot) << "result() must not consume the state";

        // More data after a result continues the same digest.
        hash.addData("def", 3);
        EXPECT_EQ(hash.result(), GenericHash::hash(algorithm.type, std::string_view("abcdef")));

        hash.reset();
        // After reset the digest is that of no data at all, here also reached through a null
        // pointer with size 0.
        EXPECT_EQ(hash.result(), GenericHash::hash(algorithm.type, nullptr, 0));
    }

    // The well-known SHA-256 digest of empty input, a fixed value that needs neither outside tool.
    EXPECT_EQ(GenericHash::hash(GenericHash::SHA256, QByteArray()).toHex(),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(GenericHashDeathTest, UnknownTypeIsFatal)
{
    // Eight is one past the last enumerator. The enum has int as its underlying type, so the cast
    // is well defined and the value reaches the fatal log line after the switch.
    EXPECT_DEATH(GenericHash(static_cast<GenericHash::Type>(8)), "Unknown hashing algorithm");
}

}  // namespace
