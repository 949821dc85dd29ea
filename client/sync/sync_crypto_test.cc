/*
 * Checks SyncCrypto against frozen data, against a separate reference implementation and against
 * bad input. The reference tests send a list of JSON operations through runSyncReference() and
 * read the results by position, covering both directions: ours opened there and theirs opened
 * here. The refusal tests also check that output arguments keep their old value and that the
 * expected log lines appear.
 */
#include "client/sync/sync_crypto.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/password_hash.h"
#include "base/crypto/random.h"
#include "client/sync/sync_test_util.h"
#include "tests/support/captured_log.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

using test::hex;
using test::unhex;
using Result = SyncCrypto::UnwrapResult;

// The key that the frozen wrapping must open to and that the frozen record is sealed under, so it
// is as fixed as those two.
const SecureByteArray kFixtureKey(
    QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));

// Reads the literal as UTF-8, which matters for the password with umlauts below.
SecureString password(const char* text)
{
    return SecureString(QString::fromUtf8(text));
}

// Takes the three blocks separately, so a test can put together a wrapping that wrapStorageKey()
// did not produce.
proto::router::SyncStorageKey wrappedKey(const QByteArray& salt, const QByteArray& verifier,
                                         const QByteArray& data)
{
    proto::router::SyncStorageKey wrapped;
    wrapped.set_salt(salt.toStdString());
    wrapped.set_verifier(verifier.toStdString());
    wrapped.set_data(data.toStdString());
    return wrapped;
}

// Protobuf byte fields are std::string; the conversion goes by length, so zero bytes inside a salt
// or block survive.
QByteArray bytesOf(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

// Made once by the independent reference and frozen: every device must open what another one
// wrapped and sealed, so the labels and the record binding can never change.
TEST(SyncCryptoTest, OpensFrozenKnownAnswers)
{
    // Salt, verifier and data belong to one wrapping. Both blocks are encrypted under the key
    // derived from this salt, so none of the three can be replaced alone.
    const proto::router::SyncStorageKey wrapped = wrappedKey(
        QByteArray::fromHex("75a5b27a3d670dfa684b829b5d8b3949f6d5bafb254883c1a41ecfa7dd122e9b"),
        QByteArray::fromHex("2403690085574aa3c728ce02cb6750d2fc6f646fdc113cc639d58bf4db5054d88559"
                            "640fad90a734dfdd7609738c7e7f25319b858818e91d90b299ad"),
        QByteArray::fromHex("e0522e313c3daf6e4967c0719ae69b8be1609d292886f2505459c27153091050e2fc"
                            "13da15491ca8d4b5c2c8e4661a53fdc6ccfd32fe6bae676f4b85"));
    SecureByteArray key;
    // An ASSERT, because comparing the key makes no sense unless it was unwrapped. The letters
    // outside ASCII also pin how the password text becomes bytes before hashing.
    ASSERT_EQ(SyncCrypto::unwrapStorageKey(wrapped, password("Kennwort-ÄÖ 1"), &key),
              Result::UNWRAPPED);
    EXPECT_TRUE(key == kFixtureKey);

    // 34 bytes for a payload of 6, as sealing adds 28. It opens only with the router hosts type
    // and the id "12345", which together form its associated data.
    const QByteArray sealed =
        QByteArray::fromHex("584caa3214db33adf1c1938bfade2defd7563c735e015e40faa99249e5b5fe1ae446");
    EXPECT_EQ(SyncCrypto::decryptRecord(kFixtureKey, proto::router::SYNC_DATA_TYPE_ROUTER_HOSTS,
                                        "12345", sealed),
              QByteArray::fromHex("0a04616c6963"));
}

TEST(SyncCryptoTest, WrappedKeysOpenBothWaysWithTheReference)
{
    const SecureByteArray key = SyncCrypto::generateStorageKey();
    ASSERT_EQ(key.size(), 32);
    // Cyrillic letters, spaces and an ampersand must reach the reference unchanged through JSON
    // and give the same derived key on both sides.
    const QString account_password = QStringLiteral("пароль & mot de passe");

    proto::router::SyncStorageKey wrapped;
    ASSERT_TRUE(SyncCrypto::wrapStorageKey(key, SecureString(account_password), &wrapped));
    EXPECT_EQ(wrapped.salt().size(), 32u);
    // 32 random bytes plus the 28 that encryption adds; the data block is the same size because
    // the key is also 32 bytes.
    EXPECT_EQ(wrapped.verifier().size(), 60u);
    EXPECT_EQ(wrapped.data().size(), 60u);

    // Three operations in a fixed order: open our wrapping with the right password, wrap the same
    // key independently, and open our wrapping with another password. The checks below use
    // positions 0, 1 and 2.
    const QJsonArray results =
        test::runSyncReference({QJsonObject{{u"op"_s, u"unwrap"_s},
                                            {u"password"_s, account_password},
                                            {u"salt"_s, hex(bytesOf(wrapped.salt()))},
                                            {u"verifier"_s, hex(bytesOf(wrapped.verifier()))},
                                            {u"data"_s, hex(bytesOf(wrapped.data()))}},
                                QJsonObject{{u"op"_s, u"wrap"_s},
                                            {u"key"_s, hex(key.toByteArray())},
                                            {u"password"_s, account_password}},
                                QJsonObject{{u"op"_s, u"unwrap"_s},
                                            {u"password"_s, u"another"_s},
                                            {u"salt"_s, hex(bytesOf(wrapped.salt()))},
                                            {u"verifier"_s, hex(bytesOf(wrapped.verifier()))},
                                            {u"data"_s, hex(bytesOf(wrapped.data()))}}});
    // Must stop the test on a mismatch, since the lines below index into the array.
    ASSERT_EQ(results.size(), 3);
    EXPECT_EQ(results[0][u"result"_s].toString(), u"unwrapped"_s);
    EXPECT_EQ(unhex(results[0][u"key"_s]), key.toByteArray());
    EXPECT_EQ(results[2][u"result"_s].toString(), u"wrong_password"_s);

    // The other direction: the reference chose its own salt and verifier, so its blocks differ
    // from ours, yet they must open here to the same key.
    const QJsonObject theirs = results[1].toObject();
    SecureByteArray opened;
    ASSERT_EQ(SyncCrypto::unwrapStorageKey(
                  wrappedKey(unhex(theirs[u"salt"_s]), unhex(theirs[u"verifier"_s]),
                             unhex(theirs[u"data"_s])),
                  SecureString(account_password), &opened),
              Result::UNWRAPPED);
    EXPECT_TRUE(opened == key);
}

TEST(SyncCryptoTest, SealedRecordsOpenBothWaysOnlyAsTheirTypeAndId)
{
    const SecureByteArray key = SyncCrypto::generateStorageKey();
    const QByteArray plain = Random::byteArray(77);
    const QString id = QStringLiteral("6f1c1f2e-7c55-4b77-9a4e-2d1f0e6b9a10");

    QJsonArray ops;
    std::vector<QByteArray> ours;
    // Goes through the type numbers 1 to 5 and queues four operations for each, so the reference
    // is called once for the whole batch.
    for (int type = 1; type <= 5; ++type)
    {
        const auto sync_type = static_cast<proto::router::SyncDataType>(type);
        std::optional<QByteArray> sealed =
            SyncCrypto::encryptRecord(key, sync_type, id.toUtf8(), plain);
        ASSERT_TRUE(sealed);
        // 77 plain bytes become 105.
        EXPECT_EQ(sealed->size(), plain.size() + 28);
        ours.push_back(*sealed);
        const QString sealed_hex = hex(*sealed);
        // Our block under its own type and id, which the reference must open.
        ops.append(QJsonObject{{u"op"_s, u"open"_s},
                               {u"key"_s, hex(key.toByteArray())},
                               {u"type"_s, type},
                               {u"id"_s, id},
                               {u"sealed"_s, sealed_hex}});
        // The same block under another type. The expression moves to the next number and wraps
        // round: 1 becomes 2, and 5 becomes 1, so it stays within the range and never equals the
        // real type.
        ops.append(QJsonObject{{u"op"_s, u"open"_s},
                               {u"key"_s, hex(key.toByteArray())},
                               {u"type"_s, type % 5 + 1},
                               {u"id"_s, id},
                               {u"sealed"_s, sealed_hex}});
        // The right type, but an id that is one character longer.
        ops.append(QJsonObject{{u"op"_s, u"open"_s},
                               {u"key"_s, hex(key.toByteArray())},
                               {u"type"_s, type},
                               {u"id"_s, id + QStringLiteral("x")},
                               {u"sealed"_s, sealed_hex}});
        // The reference seals the same payload itself, for the check in the opposite direction.
        ops.append(QJsonObject{{u"op"_s, u"seal"_s},
                               {u"key"_s, hex(key.toByteArray())},
                               {u"type"_s, type},
                               {u"id"_s, id},
                               {u"plain"_s, hex(plain)}});
    }

    const QJsonArray results = test::runSyncReference(ops);
    // Five types with four operations each; the index arithmetic below depends on this.
    ASSERT_EQ(results.size(), 20);
    for (int type = 1; type <= 5; ++type)
    {
        SCOPED_TRACE(type);
        const auto sync_type = static_cast<proto::router::SyncDataType>(type);
        const auto other_type = static_cast<proto::router::SyncDataType>(type % 5 + 1);
        // First result of this type's group of four: type 1 starts at 0, type 3 at 8 and type 5 at
        // 16, whose last result is 19.
        const int at = (type - 1) * 4;
        EXPECT_EQ(unhex(results[at][u"plain"_s]), plain);
        // A null payload is how the reference reports that a block did not open.
        EXPECT_TRUE(results[at + 1][u"plain"_s].isNull());
        EXPECT_TRUE(results[at + 2][u"plain"_s].isNull());

        // The fourth result is the block sealed by the reference. It has to open here under its
        // own type and id and fail when either one differs.
        const QByteArray theirs = unhex(results[at + 3][u"sealed"_s]);
        EXPECT_EQ(SyncCrypto::decryptRecord(key, sync_type, id.toUtf8(), theirs), plain);
        EXPECT_FALSE(SyncCrypto::decryptRecord(key, other_type, id.toUtf8(), theirs));
        EXPECT_FALSE(SyncCrypto::decryptRecord(key, sync_type, "other", theirs));
    }
}

TEST(SyncCryptoTest, RecordSealingRefusals)
{
    const SecureByteArray key = SyncCrypto::generateStorageKey();
    // One byte short of the required key size, so both directions refuse it before a cryptor is
    // built.
    const SecureByteArray short_key(Random::byteArray(31));
    const auto type = proto::router::SYNC_DATA_TYPE_CREDENTIALS;

    EXPECT_FALSE(SyncCrypto::encryptRecord(key, type, "id", QByteArray()));
    EXPECT_FALSE(SyncCrypto::encryptRecord(short_key, type, "id", "plain"));

    // The smallest payload that can be sealed: 1 byte, giving a block of 29.
    std::optional<QByteArray> sealed = SyncCrypto::encryptRecord(key, type, "id", "x");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->size(), 29);

    QByteArray altered = *sealed;
    // Index 28 is the last byte of the 29. Flipping a single bit keeps the length valid, so the
    // refusal has to come from decryption itself.
    altered[28] = static_cast<char>(altered[28] ^ 1);
    EXPECT_FALSE(SyncCrypto::decryptRecord(key, type, "id", altered));
    // 27 bytes is less than the 28 that sealing adds even to an empty payload.
    EXPECT_FALSE(SyncCrypto::decryptRecord(key, type, "id", sealed->left(27)));
    // A key of the right size but with other bytes, unlike the short key on the next line, which
    // fails the size check.
    EXPECT_FALSE(SyncCrypto::decryptRecord(SyncCrypto::generateStorageKey(), type, "id", *sealed));
    EXPECT_FALSE(SyncCrypto::decryptRecord(short_key, type, "id", *sealed));
    // The untouched block still opens, so the refusals above were caused by what each call
    // changed.
    EXPECT_EQ(SyncCrypto::decryptRecord(key, type, "id", *sealed), QByteArray("x"));
}

TEST(SyncCryptoTest, WrappingRefusesBadInputAndLeavesTheOutput)
{
    proto::router::SyncStorageKey wrapped;
    // A marker to show that a refused call writes nothing, not even the salt, which is the first
    // field set on success.
    wrapped.set_salt("untouched");
    struct Case
    {
        SecureByteArray key;
        SecureString password;
    };
    // Each case breaks one condition and keeps the other valid: a key one byte too short, a key
    // one byte too long, and an empty password.
    const Case cases[] = {
        {SecureByteArray(Random::byteArray(31)), password("pw")},
        {SecureByteArray(Random::byteArray(33)), password("pw")},
        {SyncCrypto::generateStorageKey(), SecureString()},
    };
    for (const Case& c : cases)
    {
        const QString log = test::capturedLog(
            [&] { EXPECT_FALSE(SyncCrypto::wrapStorageKey(c.key, c.password, &wrapped)); });
        EXPECT_TRUE(log.contains(QStringLiteral("Invalid key or password"))) << log.toStdString();
    }
    // Checked once after the loop, because all cases share the same output message.
    EXPECT_EQ(wrapped.salt(), "untouched");
    EXPECT_TRUE(wrapped.verifier().empty());
}

TEST(SyncCryptoTest, EachWrappingIsFreshAndOpensToTheSameKey)
{
    const SecureByteArray key = SyncCrypto::generateStorageKey();
    proto::router::SyncStorageKey first;
    proto::router::SyncStorageKey second;
    // Same key and same password twice, so any difference between the two results comes from the
    // random salt, the verifier bytes and the encryption.
    ASSERT_TRUE(SyncCrypto::wrapStorageKey(key, password("pw"), &first));
    ASSERT_TRUE(SyncCrypto::wrapStorageKey(key, password("pw"), &second));
    EXPECT_NE(first.salt(), second.salt());
    EXPECT_NE(first.verifier(), second.verifier());
    EXPECT_NE(first.data(), second.data());

    // Neither wrapping replaces the other: each carries its own salt, and both must give back the
    // same key.
    for (const proto::router::SyncStorageKey* wrapped : {&first, &second})
    {
        SecureByteArray opened;
        EXPECT_EQ(SyncCrypto::unwrapStorageKey(*wrapped, password("pw"), &opened),
                  Result::UNWRAPPED);
        EXPECT_TRUE(opened == key);
    }
}

// A wrong password and a damaged wrapping are told apart, and neither touches the output.
TEST(SyncCryptoTest, UnwrapTellsWrongPasswordFromDamage)
{
    const SecureByteArray key = SyncCrypto::generateStorageKey();
    proto::router::SyncStorageKey good;
    ASSERT_TRUE(SyncCrypto::wrapStorageKey(key, password("right"), &good));

    // A data block that opens with the right password but holds 31 bytes.
    const QByteArray salt = Random::byteArray(32);
    // Built by hand because wrapStorageKey() refuses a 31-byte key. The new salt changes the
    // derived key, so the verifier and the data are both replaced with blocks made under it.
    proto::router::SyncStorageKey short_key = good;
    {
        DataCryptor cryptor(PasswordHash::hash(PasswordHash::ARGON2ID, password("right"), salt));
        short_key.set_salt(salt.toStdString());
        // The labels are written out here, so this case would also fail if the constants in
        // SyncCrypto changed.
        short_key.set_verifier(cryptor.encrypt(Random::byteArray(32), "verifier")->toStdString());
        short_key.set_data(cryptor.encrypt(Random::byteArray(31), "key")->toStdString());
    }

    // Applies one change to a copy of the good wrapping, so the cases stay independent and the
    // original can be opened again at the end.
    auto with = [&good](auto change)
    {
        proto::router::SyncStorageKey wrapped = good;
        change(&wrapped);
        return wrapped;
    };
    std::string altered_data = good.data();
    // Flips the top bit of the last byte. The length stays at 60, so the block passes the shape
    // check and fails only when decrypted.
    altered_data.back() = static_cast<char>(altered_data.back() ^ 0x80);

    struct Case
    {
        const char* name;
        proto::router::SyncStorageKey wrapped;
        const char* password;
        Result result;
        // Text the log must contain, or null when the case must not log anything about unwrapping.
        const char* log;
    };
    // The cases follow the order of checks in unwrapStorageKey(). Two fail on the password, five
    // on the shape of the message, one when the data is decrypted and one on the size of the
    // result.
    const Case cases[] = {
        {"another password", good, "wrong", Result::WRONG_PASSWORD, nullptr},
        {"empty password", good, "", Result::WRONG_PASSWORD, nullptr},
        {"31-byte salt", with([](auto* w) { w->mutable_salt()->pop_back(); }), "right",
         Result::UNREADABLE, nullptr},
        {"33-byte salt", with([](auto* w) { w->mutable_salt()->push_back('s'); }), "right",
         Result::UNREADABLE, nullptr},
        {"empty verifier", with([](auto* w) { w->clear_verifier(); }), "right", Result::UNREADABLE,
         nullptr},
        {"empty data", with([](auto* w) { w->clear_data(); }), "right", Result::UNREADABLE,
         nullptr},
        {"absent key", proto::router::SyncStorageKey(), "right", Result::UNREADABLE, nullptr},
        {"altered data", with([&](auto* w) { w->set_data(altered_data); }), "right",
         Result::UNREADABLE, "Unable to unwrap the key"},
        {"31-byte key inside", short_key, "right", Result::UNREADABLE,
         "Wrong size of the unwrapped key: 31"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Any write to the output on a failed call would replace this marker.
        SecureByteArray out(QByteArray("sentinel"));
        // Starts with the one result that no case expects, so a call that never assigned it could
        // not pass.
        Result result = Result::UNWRAPPED;
        const QString log = test::capturedLog(
            [&] { result = SyncCrypto::unwrapStorageKey(c.wrapped, password(c.password), &out); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(out.toByteArray(), QByteArray("sentinel"));
        if (c.log)
        {
            EXPECT_TRUE(log.contains(QLatin1String(c.log))) << log.toStdString();
        }
        // Both expected messages contain "unwrap", so this single check also proves that the cases
        // with a null text stayed silent.
        EXPECT_EQ(log.contains(QLatin1String("unwrap")), c.log != nullptr) << log.toStdString();
    }

    SecureByteArray opened;
    // The unmodified wrapping must still open, which shows that no case changed it and that the
    // failures came from their own input.
    EXPECT_EQ(SyncCrypto::unwrapStorageKey(good, password("right"), &opened), Result::UNWRAPPED);
    EXPECT_TRUE(opened == key);
}

}  // namespace
