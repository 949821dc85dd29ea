/*
 * Checks the stream encryptor and decryptor against sealed messages from
 * test::runCryptoReference() and against each other. makeMessages() builds a repeatable list,
 * referenceSeal() has the whole list sealed in one request, and seal() and open() pass single
 * messages through the code under test. Both stream objects carry state from message to message,
 * so a test starts with a new pair made from the same key and IV and feeds it in list order. Only
 * the tampering test departs from that order, on purpose.
 */
#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"

#include "base/crypto/large_number_increment.h"
#include "tests/support/crypto_reference.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// One message of a stream. An empty |ad| means that no associated data is passed at all.
struct Message
{
    QByteArray ad;
    QByteArray plain;
};

SecureByteArray testKey()
{
    return SecureByteArray(
        QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));
}

QByteArray testIV()
{
    return QByteArray::fromHex("f0e0d0c0b0a0908070605040");
}

// Messages of varied sizes (empty ones included), half of them with an 8-byte frame header as
// associated data and half without.
QList<Message> makeMessages(int count)
{
    QList<Message> messages;
    for (int i = 0; i < count; ++i)
    {
        Message message;
        // 37 and 301 share no factor, so the first 301 messages take each length from 0 to 300
        // once: 0, 37, 74, 111 and so on. Lengths repeat from message 301, which is empty like
        // message 0 but has no associated data.
        message.plain.resize((i * 37) % 301);
        for (int j = 0; j < message.plain.size(); ++j) message.plain[j] = char(i + j * 13);
        if (i % 2 == 0)
        {
            message.ad = QByteArray::fromHex("0102030405060708");
            // The last header byte follows the index, so neighbouring messages with a header don't
            // share the same associated data.
            message.ad[7] = char(i);
        }
        messages.append(message);
    }
    return messages;
}

// Seals the next message and so moves |encryptor| on. The choice by |ad| puts both encrypt()
// overloads to use. Failure gives a null array, which the size and content checks in the tests
// then catch.
QByteArray seal(StreamEncryptor* encryptor, const Message& message)
{
    QByteArray out(StreamEncryptor::encryptedDataSize(message.plain.size()), Qt::Uninitialized);
    const bool ok =
        message.ad.isEmpty()
            ? encryptor->encrypt(message.plain.constData(), message.plain.size(), out.data())
            : encryptor->encrypt(message.plain.constData(), message.plain.size(),
                                 message.ad.constData(), message.ad.size(), out.data());
    return ok ? out : QByteArray();
}

// The opened plaintext, or a null array when opening failed.
QByteArray open(StreamDecryptor* decryptor, const QByteArray& sealed, const QByteArray& ad,
                bool* ok = nullptr)
{
    // Input shorter than the tag gives a negative size, such as 15 - 16 = -1, which is raised to
    // 0. The 'Z' fill makes it visible whether a failed decrypt() really overwrote the buffer with
    // zeros.
    QByteArray out(qMax<qsizetype>(0, StreamDecryptor::decryptedDataSize(sealed.size())), 'Z');
    const bool result =
        decryptor->decrypt(sealed.constData(), sealed.size(),
                           ad.isEmpty() ? nullptr : ad.constData(), ad.size(), out.data());
    if (ok)
        *ok = result;
    if (!result)
    {
        // Nothing unauthenticated may be left in the caller's buffer.
        EXPECT_EQ(out, QByteArray(out.size(), '\0'));
        return QByteArray();
    }
    // Keeps an opened empty message non-null, since null stands for failure here.
    return out.isNull() ? QByteArray("") : out;
}

// Seals all of |messages| in one request, with byte strings passed as hex, and returns the results
// in the same order so that they can be matched by index. An answer without the list gives an
// empty result, which is why callers compare the sizes before indexing.
QList<QByteArray> referenceSeal(const SecureByteArray& key, const QByteArray& iv,
                                const QList<Message>& messages)
{
    QJsonArray list;
    for (const Message& message : messages)
    {
        list.append(QJsonObject{{u"ad"_s, QString::fromLatin1(message.ad.toHex())},
                                {u"plain"_s, QString::fromLatin1(message.plain.toHex())}});
    }
    QJsonObject answer =
        test::runCryptoReference({{u"op"_s, u"stream"_s},
                                  {u"key"_s, QString::fromLatin1(key.toByteArray().toHex())},
                                  {u"iv"_s, QString::fromLatin1(iv.toHex())},
                                  {u"messages"_s, list}});
    QList<QByteArray> sealed;
    for (const QJsonValue& value : answer[u"sealed"_s].toArray())
        sealed.append(QByteArray::fromHex(value.toString().toLatin1()));
    return sealed;
}

TEST(StreamCipherTest, ThousandMessagesMatchIndependentReferenceAcrossRatchets)
{
    // With 256 messages per key, the key changes after messages 255, 511 and 767, so 1000 messages
    // run through four keys.
    const QList<Message> messages = makeMessages(1000);
    const QList<QByteArray> expected = referenceSeal(testKey(), testIV(), messages);
    ASSERT_EQ(expected.size(), messages.size());

    auto encryptor = StreamEncryptor::create(testKey(), testIV());
    auto decryptor = StreamDecryptor::create(testKey(), testIV());
    ASSERT_TRUE(encryptor);
    ASSERT_TRUE(decryptor);

    int mismatches = 0;
    for (int i = 0; i < messages.size(); ++i)
    {
        const QByteArray sealed = seal(encryptor.get(), messages[i]);
        ASSERT_EQ(sealed.size(), messages[i].plain.size() + 16);
        // Only the first four differences are printed, because one wrong ratchet step would make
        // every later message differ; the full count is checked after the loop.
        if (sealed != expected[i] && ++mismatches < 5)
            ADD_FAILURE() << "message " << i << " differs from the reference";

        // What the reference sealed opens here, in order, back to the plaintext.
        EXPECT_EQ(open(decryptor.get(), expected[i], messages[i].ad), messages[i].plain)
            << "message " << i;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(StreamCipherTest, IVWrapsFromAllOnesToZero)
{
    // Message 0 uses the all-ones IV, message 1 the all-zero one and message 2 the IV ending in
    // 01, so the wrap lies between the first two.
    const QByteArray iv(12, '\xff');
    const QList<Message> messages = makeMessages(3);
    const QList<QByteArray> expected = referenceSeal(testKey(), iv, messages);
    ASSERT_EQ(expected.size(), 3);

    auto encryptor = StreamEncryptor::create(testKey(), iv);
    ASSERT_TRUE(encryptor);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(seal(encryptor.get(), messages[i]), expected[i]) << i;

    QByteArray number(12, '\xff');
    largeNumberIncrement(&number);
    EXPECT_EQ(number, QByteArray(12, '\0'));
    // The last byte is the lowest: ff becomes 00 and carries 1 into the byte before it.
    QByteArray carry = QByteArray::fromHex("0000000000000000000000ff");
    largeNumberIncrement(&carry);
    EXPECT_EQ(carry.toHex(), "000000000000000000000100");
    // A null pointer with size zero and an empty array have no byte to increment and must be
    // accepted.
    largeNumberIncrement(nullptr, 0);
    QByteArray empty;
    largeNumberIncrement(&empty);
    EXPECT_TRUE(empty.isEmpty());
}

TEST(StreamCipherTest, EmptyMessageIsJustTheTag)
{
    auto encryptor = StreamEncryptor::create(testKey(), testIV());
    auto decryptor = StreamDecryptor::create(testKey(), testIV());
    const QByteArray sealed = seal(encryptor.get(), Message{});
    EXPECT_EQ(sealed.size(), 16);
    // An empty plaintext compares equal to the null array that open() returns on failure, so only
    // the flag proves that the tag was accepted.
    bool ok = false;
    EXPECT_TRUE(open(decryptor.get(), sealed, QByteArray(), &ok).isEmpty());
    EXPECT_TRUE(ok);
}

TEST(StreamCipherTest, TamperingOrReorderingFailsWithoutAdvancing)
{
    const QList<Message> messages = makeMessages(4);
    auto encryptor = StreamEncryptor::create(testKey(), testIV());
    auto decryptor = StreamDecryptor::create(testKey(), testIV());
    QList<QByteArray> sealed;
    for (const Message& message : messages) sealed.append(seal(encryptor.get(), message));

    // messages[2] has a non-empty plaintext and associated data.
    ASSERT_FALSE(messages[2].plain.isEmpty());
    ASSERT_FALSE(messages[2].ad.isEmpty());

    // Out of order: message 1 before message 0 is opened with the wrong IV.
    bool ok = true;
    // The decryptor still holds the first IV while this message was sealed with the second.
    // Messages 0 and 1 must then open as usual, which they could not if the failure had used up an
    // IV.
    open(decryptor.get(), sealed[1], messages[1].ad, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(open(decryptor.get(), sealed[0], messages[0].ad), messages[0].plain);
    EXPECT_EQ(open(decryptor.get(), sealed[1], messages[1].ad), messages[1].plain);

    // sealed[2] is 90 bytes: a 16-byte tag, then 74 bytes of ciphertext. Index 0 therefore changes
    // the tag and index 20 the fifth ciphertext byte.
    QByteArray bad_tag = sealed[2];
    bad_tag[0] = char(bad_tag[0] ^ 1);
    QByteArray bad_text = sealed[2];
    bad_text[20] = char(bad_text[20] ^ 0x80);
    QByteArray bad_ad = messages[2].ad;
    bad_ad[0] = char(bad_ad[0] ^ 1);

    // Besides the changed bytes, the cases leave out the associated data and cut the input to 15
    // bytes, one less than the tag.
    for (const auto& [input, ad] :
         {std::pair(bad_tag, messages[2].ad), std::pair(bad_text, messages[2].ad),
          std::pair(sealed[2], bad_ad), std::pair(sealed[2], QByteArray()),
          std::pair(sealed[2].left(15), messages[2].ad)})
    {
        ok = true;
        open(decryptor.get(), input, ad, &ok);
        EXPECT_FALSE(ok);
    }

    // None of the failures moved the decryptor on: the genuine message still opens.
    EXPECT_EQ(open(decryptor.get(), sealed[2], messages[2].ad), messages[2].plain);
    EXPECT_EQ(open(decryptor.get(), sealed[3], messages[3].ad), messages[3].plain);
}

TEST(StreamCipherTest, CreateRefusesWrongSizes)
{
    // Each case has one wrong part beside a valid one, so a refusal can be put down to that part.
    // A 16-byte key would suit AES-128 but must be refused here.
    const SecureByteArray key32 = testKey();
    const QList<std::pair<SecureByteArray, QByteArray>> cases = {
        {SecureByteArray(QByteArray(16, 'k')), testIV()},
        {SecureByteArray(QByteArray(12, 'k')), testIV()},
        {SecureByteArray(), testIV()},
        {key32, QByteArray(8, 'i')},
        {key32, QByteArray(16, 'i')},
        {key32, QByteArray()},
    };
    for (const auto& [key, iv] : cases)
    {
        EXPECT_FALSE(StreamEncryptor::create(key, iv)) << key.size() << " " << iv.size();
        EXPECT_FALSE(StreamDecryptor::create(key, iv)) << key.size() << " " << iv.size();
    }
    EXPECT_EQ(StreamEncryptor::encryptedDataSize(5), 21);
    EXPECT_EQ(StreamDecryptor::decryptedDataSize(21), 5);
}

TEST(StreamCipherTest, CallerIVIsNeverChanged)
{
    QByteArray iv = testIV();
    // Qt shares one buffer between the two arrays until one is modified, so an increment written
    // straight into the caller's bytes would show in both.
    QByteArray alias = iv;
    auto encryptor = StreamEncryptor::create(testKey(), iv);
    // Sealing one message makes the encryptor increment its IV, without which the comparisons
    // below would prove little.
    seal(encryptor.get(), Message{QByteArray(), QByteArray("x")});
    EXPECT_EQ(iv, testIV());
    EXPECT_EQ(alias, testIV());
}

}  // namespace
