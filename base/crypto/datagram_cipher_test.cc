/*
 * Checks datagram sealing and opening against an independent reference, then against altered
 * input, wrong sizes and forged or replayed datagrams. The helpers seal and open wrap the
 * raw-pointer calls: they size the output buffer, turn failure into an empty array or no value,
 * and open also checks that a refused datagram leaves only zeros behind. Both ends are created
 * from the same key and IV, and the counter is handed to each call, so datagrams can be processed
 * in any order. The last test adds AntiReplayWindow around open.
 */
#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/datagram_encryptor.h"

#include "base/crypto/anti_replay_window.h"
#include "tests/support/crypto_reference.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace
{

SecureByteArray testKey()
{
    return SecureByteArray(
        QByteArray::fromHex("8899aabbccddeeff00112233445566778899aabbccddeeff0011223344556677"));
}

// Twelve bytes, the only IV size create accepts.
QByteArray testIV()
{
    return QByteArray::fromHex("a1a2a3a4b1b2b3b4c1c2c3c4");
}

// The datagram header the UDP channel authenticates: here just a 10-byte stand-in carrying the
// counter, as associated data.
QByteArray header(uint64_t counter)
{
    // Byte 0 is a fixed value, byte 1 stays zero and bytes 2 to 9 hold the counter, highest byte
    // first. Counter 256 gives 01 00 in the last two bytes.
    QByteArray result(10, '\0');
    result[0] = 0x01;
    for (int i = 0; i < 8; ++i) result[2 + i] = char(counter >> (56 - 8 * i));
    return result;
}

// Returns the tag followed by the ciphertext. Even an empty payload yields 16 bytes, so an empty
// result can only mean failure.
QByteArray seal(DatagramEncryptor* encryptor, uint64_t counter, const QByteArray& plain,
                const QByteArray& ad)
{
    QByteArray out(DatagramEncryptor::encryptedDataSize(plain.size()), Qt::Uninitialized);
    if (!encryptor->encrypt(counter, plain.constData(), plain.size(), ad.constData(), ad.size(),
                            out.data()))
    {
        return QByteArray();
    }
    return out;
}

std::optional<QByteArray> open(DatagramDecryptor* decryptor, uint64_t counter,
                               const QByteArray& sealed, const QByteArray& ad)
{
    // Input shorter than the tag gives a negative size (15 bytes give -1), which is raised to 0.
    // The 'Z' filling makes it visible whether a failed decrypt really zeroed the buffer.
    QByteArray out(qMax<qsizetype>(0, DatagramDecryptor::decryptedDataSize(sealed.size())), 'Z');
    if (!decryptor->decrypt(counter, sealed.constData(), sealed.size(), ad.constData(), ad.size(),
                            out.data()))
    {
        EXPECT_EQ(out, QByteArray(out.size(), '\0')) << "unauthenticated bytes left behind";
        return std::nullopt;
    }
    return out;
}

TEST(DatagramCipherTest, NonceRuleMatchesIndependentReference)
{
    const uint64_t kMax = std::numeric_limits<uint64_t>::max();
    // 255 and 256 cross a byte boundary, 0x0102030405060708 has eight different bytes and so
    // exposes a wrong byte order, and the last two set the top bit, where signed arithmetic would
    // go wrong.
    const QList<uint64_t> counters = {1, 2, 3, 255, 256, 0x0102030405060708ull, 1ull << 63, kMax};

    auto encryptor = DatagramEncryptor::create(testKey(), testIV());
    auto decryptor = DatagramDecryptor::create(testKey(), testIV());
    ASSERT_TRUE(encryptor);
    ASSERT_TRUE(decryptor);

    QJsonArray list;
    QList<QByteArray> plains;
    for (int i = 0; i < counters.size(); ++i)
    {
        // Lengths grow from 17 to 136 bytes in steps of 17, so both whole and partial AES blocks
        // occur.
        QByteArray plain = QByteArray("datagram payload ").repeated(i + 1);
        plains.append(plain);
        // The counter goes as decimal text because a JSON number cannot hold the largest 64-bit
        // values exactly.
        list.append(QJsonObject{{u"counter"_s, QString::number(counters[i])},
                                {u"ad"_s, QString::fromLatin1(header(counters[i]).toHex())},
                                {u"plain"_s, QString::fromLatin1(plain.toHex())}});
    }
    QJsonObject answer =
        test::runCryptoReference({{u"op"_s, u"datagram"_s},
                                  {u"key"_s, QString::fromLatin1(testKey().toByteArray().toHex())},
                                  {u"iv"_s, QString::fromLatin1(testIV().toHex())},
                                  {u"messages"_s, list}});
    QJsonArray expected = answer[u"sealed"_s].toArray();
    ASSERT_EQ(expected.size(), counters.size());

    // Sealed in any order, since nothing carries over from one datagram to the next.
    for (int i = counters.size() - 1; i >= 0; --i)
    {
        const QByteArray reference = QByteArray::fromHex(expected[i].toString().toLatin1());
        // Comparing whole outputs is possible because sealing uses no random bytes: key, IV,
        // counter, payload and header fix the result.
        EXPECT_EQ(seal(encryptor.get(), counters[i], plains[i], header(counters[i])), reference)
            << "counter " << counters[i];
        EXPECT_EQ(open(decryptor.get(), counters[i], reference, header(counters[i])), plains[i]);
    }
}

TEST(DatagramCipherTest, CounterHeaderAndTagAreAllBound)
{
    auto encryptor = DatagramEncryptor::create(testKey(), testIV());
    auto decryptor = DatagramDecryptor::create(testKey(), testIV());
    const QByteArray plain("same payload");

    const QByteArray one = seal(encryptor.get(), 1, plain, header(1));
    const QByteArray two = seal(encryptor.get(), 2, plain, header(2));
    // The first 16 bytes are the tag, the rest the ciphertext. In GCM the associated data does not
    // affect the ciphertext, so its change shows that the counter reached the nonce.
    EXPECT_NE(one.left(16), two.left(16));
    EXPECT_NE(one.mid(16), two.mid(16));

    QByteArray changed_header = header(1);
    changed_header[0] = 0x02;
    QByteArray changed_tag = one;
    // Offset 15 is the last byte of the tag, and offset 16, changed below, is the first byte of
    // the ciphertext.
    changed_tag[15] = char(changed_tag[15] ^ 0x40);
    QByteArray changed_text = one;
    changed_text[16] = char(changed_text[16] ^ 1);

    // The header matches the one sealed, so this refusal comes from the nonce alone.
    EXPECT_FALSE(open(decryptor.get(), 2, one, header(1)));
    EXPECT_FALSE(open(decryptor.get(), 1, one, changed_header));
    EXPECT_FALSE(open(decryptor.get(), 1, one, QByteArray()));
    EXPECT_FALSE(open(decryptor.get(), 1, changed_tag, header(1)));
    EXPECT_FALSE(open(decryptor.get(), 1, changed_text, header(1)));
    EXPECT_FALSE(open(decryptor.get(), 1, one.left(15), header(1)));
    // Opened last on purpose: the refusals before it must leave the decryptor able to open a
    // genuine datagram.
    EXPECT_EQ(open(decryptor.get(), 1, one, header(1)), plain);

    auto other_key = DatagramDecryptor::create(SecureByteArray(QByteArray(32, 'x')), testIV());
    EXPECT_FALSE(open(other_key.get(), 1, one, header(1)));

    // Unlike DataCryptor, an empty payload is allowed here and gives a bare tag, which still
    // authenticates the header.
    const QByteArray empty = seal(encryptor.get(), 7, QByteArray(), header(7));
    EXPECT_EQ(empty.size(), 16);
    EXPECT_EQ(open(decryptor.get(), 7, empty, header(7)), QByteArray());
}

TEST(DatagramCipherTest, CreateRefusesWrongSizes)
{
    EXPECT_FALSE(DatagramEncryptor::create(SecureByteArray(QByteArray(16, 'k')), testIV()));
    EXPECT_FALSE(DatagramDecryptor::create(SecureByteArray(QByteArray(16, 'k')), testIV()));
    // The key is right from here on, so only the IV size, once too short and once too long, can
    // cause the refusal.
    EXPECT_FALSE(DatagramEncryptor::create(testKey(), QByteArray(8, 'i')));
    EXPECT_FALSE(DatagramDecryptor::create(testKey(), QByteArray(16, 'i')));
}

// The receiving order of the UDP channel: precheck, open, commit only if it authenticated.
TEST(DatagramCipherTest, ForgedDatagramNeverMovesTheWindow)
{
    auto encryptor = DatagramEncryptor::create(testKey(), testIV());
    auto decryptor = DatagramDecryptor::create(testKey(), testIV());
    AntiReplayWindow window;

    auto receive = [&](uint64_t counter, const QByteArray& sealed)
    {
        if (!window.precheck(counter))
            return false;
        if (!open(decryptor.get(), counter, sealed, header(counter)))
            return false;
        window.commit(counter);
        return true;
    };

    const QByteArray genuine = seal(encryptor.get(), 10, "ten", header(10));
    ASSERT_TRUE(receive(10, genuine));

    // A forger claims a far-ahead counter; it fails to open and the window stays put, so
    // genuine older datagrams are still accepted.
    QByteArray forged = seal(encryptor.get(), 5000, "forged", header(5000));
    // Byte 3 lies in the tag, so counter and header still agree and precheck lets the datagram
    // through; only opening can refuse it.
    forged[3] = char(forged[3] ^ 1);
    EXPECT_FALSE(receive(5000, forged));
    EXPECT_EQ(window.highest(), 10u);
    // Nine is below the highest counter but has not been seen, so the window has to admit it.
    EXPECT_TRUE(receive(9, seal(encryptor.get(), 9, "nine", header(9))));

    // A replay of the genuine datagram is refused.
    EXPECT_FALSE(receive(10, genuine));
}

}  // namespace
