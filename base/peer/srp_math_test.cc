#include "base/peer/srp_math.h"

#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_string.h"
#include "tests/support/test_util.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>
#include <openssl/bn.h>

using namespace Qt::StringLiterals;

namespace
{

QByteArray hexBytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

BigNum number(const QByteArray& bytes)
{
    return BigNum::fromByteArray(bytes);
}

QByteArray bytes(std::string_view view)
{
    return QByteArray(view.data(), static_cast<qsizetype>(view.size()));
}

BigNum number(std::string_view view)
{
    return number(bytes(view));
}

BigNum number(unsigned long value)
{
    BigNum result = BigNum::create();
    BN_set_word(result, value);
    return result;
}

// N * factor + addend, for the values around the modulus.
BigNum around(const QByteArray& N, unsigned long factor, long addend)
{
    BigNum result = number(N);
    BN_mul_word(result, factor);
    if (addend >= 0)
        BN_add_word(result, static_cast<unsigned long>(addend));
    else
        BN_sub_word(result, static_cast<unsigned long>(-addend));
    return result;
}

QByteArray openSslPrime(const QString& group)
{
    BIGNUM* prime = nullptr;
    if (group == u"4096"_s)
        prime = BN_get_rfc3526_prime_4096(nullptr);
    else if (group == u"6144"_s)
        prime = BN_get_rfc3526_prime_6144(nullptr);
    else
        prime = BN_get_rfc3526_prime_8192(nullptr);
    BigNum owned;
    owned.reset(prime);
    return owned.toByteArray();
}

// Runs the Python reference on |requests| and returns its answers.
QJsonArray runReference(const QJsonArray& requests)
{
    QProcess process;
    process.start(test::python3(), {test::sourceDir() + u"/tests/reference/srp_reference.py"_s});
    if (!process.waitForStarted(10000))
        return {};
    process.write(QJsonDocument(requests).toJson(QJsonDocument::Compact));
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
    {
        ADD_FAILURE() << process.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
}

}  // namespace

TEST(BigNumTest, ConvertsBigEndianBytes)
{
    EXPECT_FALSE(BigNum::fromByteArray(QByteArray()).isValid());
    EXPECT_FALSE(BigNum::fromStdString(std::string_view()).isValid());
    EXPECT_FALSE(BigNum(nullptr, 4).isValid());

    const BigNum one = BigNum::fromByteArray(hexBytes("000001"));
    ASSERT_TRUE(one.isValid());
    EXPECT_TRUE(BN_is_one(one));
    EXPECT_EQ(one.toByteArray(), hexBytes("01"));
    EXPECT_EQ(one.toStdString(), std::string("\x01", 1));

    const BigNum zero = BigNum::create();
    ASSERT_TRUE(zero.isValid());
    EXPECT_TRUE(BN_is_zero(zero));
    EXPECT_TRUE(zero.toByteArray().isEmpty());
    EXPECT_TRUE(BigNum().toByteArray().isEmpty());

    const QByteArray wide = hexBytes("0102030405060708090a0b0c0d0e0f10");
    EXPECT_EQ(BigNum::fromByteArray(wide).toByteArray(), wide);
}

TEST(BigNumTest, MovesAndReleasesOwnership)
{
    BigNum a = BigNum::fromByteArray(hexBytes("2a"));
    BigNum b(std::move(a));
    EXPECT_FALSE(a.isValid());
    ASSERT_TRUE(b.isValid());

    BigNum c;
    c = std::move(b);
    EXPECT_FALSE(b.isValid());
    EXPECT_EQ(c.toByteArray(), hexBytes("2a"));

    BIGNUM* raw = c.release();
    EXPECT_FALSE(c.isValid());
    c.reset(raw);
    EXPECT_EQ(c.toByteArray(), hexBytes("2a"));

    EXPECT_TRUE(BigNum::Context::create().isValid());
}

TEST(SrpMathTest, KnowsExactlyTheThreeLargeGroups)
{
    struct Row
    {
        const char* name;
        int size;
        char g;
    };
    for (const Row& row : {Row{"4096", 512, 5}, Row{"6144", 768, 5}, Row{"8192", 1024, 19}})
    {
        SCOPED_TRACE(row.name);
        const std::optional<SrpMath::NgPair> pair = SrpMath::pairByGroup(QLatin1String(row.name));
        ASSERT_TRUE(pair);
        EXPECT_EQ(pair->N.size(), static_cast<size_t>(row.size));
        EXPECT_EQ(bytes(pair->g), QByteArray(1, row.g));
        // The crypto library carries the same primes under their other name.
        EXPECT_EQ(bytes(pair->N), openSslPrime(QLatin1String(row.name)));
    }

    for (const char* name : {"2048", "1024", "8192 ", " 4096", "", "08192"})
        EXPECT_FALSE(SrpMath::pairByGroup(QLatin1String(name))) << name;
}

TEST(SrpMathTest, ClientKeyEqualsTheServersSecretOfTheReference)
{
    const QString user = QStringLiteral("Alice.Example");
    const QString password = QStringLiteral("correct horse ÄÖÜ");

    struct Case
    {
        QString group;
        QByteArray salt;
        QByteArray a;
        QByteArray b;
    };
    // A salt whose first bytes are zero hashes in its minimal form.
    QByteArray zero_led_salt = Random::byteArray(32);
    zero_led_salt[0] = 0;
    zero_led_salt[1] = 0;

    // Each group once, and both kinds of salt; the reference's plain integers are slow at 8192
    // bits, so the table stays small.
    const std::vector<Case> cases = {
        {u"4096"_s, Random::byteArray(64), Random::byteArray(128), Random::byteArray(128)},
        {u"4096"_s, zero_led_salt, Random::byteArray(128), Random::byteArray(128)},
        {u"6144"_s, zero_led_salt, Random::byteArray(128), Random::byteArray(128)},
        {u"8192"_s, Random::byteArray(64), Random::byteArray(128), Random::byteArray(128)},
    };

    QJsonArray requests;
    for (const Case& c : cases)
    {
        requests.append(QJsonObject{{u"group"_s, c.group},
                                    {u"user"_s, user},
                                    {u"password"_s, password},
                                    {u"salt"_s, QString::fromLatin1(c.salt.toHex())},
                                    {u"a"_s, QString::fromLatin1(c.a.toHex())},
                                    {u"b"_s, QString::fromLatin1(c.b.toHex())}});
    }
    const QJsonArray answers = runReference(requests);
    ASSERT_EQ(answers.size(), static_cast<qsizetype>(cases.size()));

    for (size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        const QJsonObject answer = answers[static_cast<qsizetype>(i)].toObject();
        auto expected = [&](const char* key)
        {
            return QByteArray::fromHex(answer[QLatin1String(key)].toString().toLatin1());
        };
        SCOPED_TRACE(c.group.toStdString() + " salt " + c.salt.toHex().toStdString());

        const SrpMath::NgPair pair = *SrpMath::pairByGroup(c.group);
        // The reference rebuilds the primes from their formula.
        EXPECT_EQ(bytes(pair.N), expected("N"));

        const BigNum N = number(pair.N);
        const BigNum g = number(pair.g);
        const BigNum s = number(c.salt);
        const BigNum a = number(c.a);

        const BigNum x = SrpMath::calc_x(s, user, SecureString(password));
        EXPECT_EQ(x.toByteArray(), expected("x"));
        const BigNum v = SrpMath::calc_v(user, SecureString(password), s, N, g);
        EXPECT_EQ(v.toByteArray(), expected("v"));
        EXPECT_TRUE(SrpMath::verify_v(v, N));

        const BigNum A = SrpMath::calc_A(a, N, g);
        EXPECT_EQ(A.toByteArray(), expected("A"));

        const BigNum B = number(expected("B"));
        ASSERT_TRUE(SrpMath::verify_B_mod_N(B, N));
        const BigNum u = SrpMath::calc_u(A, B, N);
        EXPECT_EQ(u.toByteArray(), expected("u"));

        const BigNum S = SrpMath::calcClientKey(N, B, g, x, a, u);
        ASSERT_TRUE(S.isValid());
        EXPECT_EQ(S.toByteArray(), expected("server_S"));
    }
}

TEST(SrpMathTest, HashesTheUserNameInLowerCaseAndNeedsAllInputs)
{
    // A fixed salt: with a random one, one digest in 256 starts with a zero byte and the number
    // is one byte shorter.
    const BigNum s = number(QByteArray(16, '\x5a'));
    const SecureString password(QStringLiteral("password"));

    const BigNum lower = SrpMath::calc_x(s, QStringLiteral("джон.doe"), password);
    const BigNum mixed = SrpMath::calc_x(s, QStringLiteral("Джон.DOE"), password);
    ASSERT_TRUE(lower.isValid());
    EXPECT_EQ(lower.toByteArray(), mixed.toByteArray());
    EXPECT_EQ(lower.toByteArray().size(), 64);

    // The password form and the byte form agree.
    EXPECT_EQ(SrpMath::calc_x(s, QStringLiteral("джон.doe"), password.toUtf8()).toByteArray(),
              lower.toByteArray());

    EXPECT_FALSE(SrpMath::calc_x(s, QString(), password).isValid());
    EXPECT_FALSE(SrpMath::calc_x(s, QStringLiteral("user"), SecureString()).isValid());
    EXPECT_FALSE(SrpMath::calc_x(BigNum(), QStringLiteral("user"), password).isValid());

    const SrpMath::NgPair pair = SrpMath::kNgPair_4096;
    EXPECT_FALSE(SrpMath::calc_v(QString(), password, s, number(pair.N), number(pair.g)).isValid());
    EXPECT_FALSE(SrpMath::calc_A(BigNum(), number(pair.N), number(pair.g)).isValid());
    EXPECT_FALSE(SrpMath::calcClientKey(number(pair.N), BigNum(), number(pair.g), number(2ul),
                                        number(3ul), number(4ul))
                     .isValid());
}

TEST(SrpMathTest, RefusesValuesAtOrAboveTheModulus)
{
    const QByteArray N_bytes = bytes(SrpMath::kNgPair_8192.N);
    const BigNum N = number(N_bytes);

    // B mod N must not be 0.
    EXPECT_FALSE(SrpMath::verify_B_mod_N(number(0ul), N));
    EXPECT_FALSE(SrpMath::verify_B_mod_N(around(N_bytes, 1, 0), N));
    EXPECT_FALSE(SrpMath::verify_B_mod_N(around(N_bytes, 2, 0), N));
    EXPECT_TRUE(SrpMath::verify_B_mod_N(around(N_bytes, 1, 1), N));
    EXPECT_TRUE(SrpMath::verify_B_mod_N(number(1ul), N));
    EXPECT_FALSE(SrpMath::verify_B_mod_N(BigNum(), N));

    // u needs A and B below N.
    const BigNum small = number(12345ul);
    EXPECT_TRUE(SrpMath::calc_u(small, small, N).isValid());
    EXPECT_FALSE(SrpMath::calc_u(around(N_bytes, 1, 0), small, N).isValid());
    EXPECT_FALSE(SrpMath::calc_u(small, around(N_bytes, 1, 0), N).isValid());
    EXPECT_FALSE(SrpMath::calc_u(small, around(N_bytes, 1, 1), N).isValid());
    EXPECT_FALSE(SrpMath::calc_u(around(N_bytes, 2, 0), small, N).isValid());

    // 1 < v < N - 1.
    EXPECT_FALSE(SrpMath::verify_v(number(1ul), N));
    EXPECT_FALSE(SrpMath::verify_v(number(0ul), N));
    EXPECT_TRUE(SrpMath::verify_v(number(2ul), N));
    EXPECT_TRUE(SrpMath::verify_v(around(N_bytes, 1, -2), N));
    EXPECT_FALSE(SrpMath::verify_v(around(N_bytes, 1, -1), N));
    EXPECT_FALSE(SrpMath::verify_v(N, N));
    EXPECT_FALSE(SrpMath::verify_v(BigNum(), N));
}
