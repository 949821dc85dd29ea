#include "base/crypto/password_hash.h"

#include "tests/support/test_util.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The `argon2` command-line tool with the same parameters: t = 4, m = 2^17 KiB, p = 1, 32 bytes.
QByteArray argon2Cli(const QByteArray& password, const QByteArray& salt)
{
    QProcess process;
    process.start(u"argon2"_s,
                  {QString::fromLatin1(salt), u"-id"_s, u"-t"_s, u"4"_s, u"-m"_s, u"17"_s, u"-p"_s,
                   u"1"_s, u"-l"_s, u"32"_s, u"-r"_s, u"-v"_s, u"13"_s});
    if (!process.waitForStarted(10000))
        return QByteArray();
    process.write(password);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QByteArray();
    return QByteArray::fromHex(process.readAllStandardOutput().trimmed());
}

// The tool takes its salt from the command line, where a zero byte cannot travel; the Python
// binding of the reference library takes raw bytes.
QByteArray argon2Python(const QByteArray& password, const QByteArray& salt)
{
    QProcess process;
    process.start(
        test::python3(),
        {u"-c"_s,
         u"import sys, argon2.low_level as a;"_s
         u"print(a.hash_secret_raw(bytes.fromhex(sys.argv[1]), bytes.fromhex(sys.argv[2]),"_s
         u" 4, 131072, 1, 32, a.Type.ID, 0x13).hex())"_s,
         QString::fromLatin1(password.toHex()), QString::fromLatin1(salt.toHex())});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QByteArray();
    return QByteArray::fromHex(process.readAllStandardOutput().trimmed());
}

struct Argon2Case
{
    const char* name;
    const char* password;  // UTF-8
    QByteArray salt;
    bool zero_byte_in_salt;
};

class PasswordHashArgon2Test : public testing::TestWithParam<Argon2Case>
{
};

// One derivation costs 128 MiB and a fraction of a second, so each case is its own test and
// CTest runs them side by side.
TEST_P(PasswordHashArgon2Test, MatchesReferenceTool)
{
    const Argon2Case& test_case = GetParam();
    const QByteArray password(test_case.password);
    const SecureByteArray ours = PasswordHash::hash(
        PasswordHash::ARGON2ID, SecureString(QString::fromUtf8(password)), test_case.salt);
    EXPECT_EQ(ours.size(), 32);

    const QByteArray reference = test_case.zero_byte_in_salt
                                     ? argon2Python(password, test_case.salt)
                                     : argon2Cli(password, test_case.salt);
    ASSERT_EQ(reference.size(), 32);
    EXPECT_EQ(ours.toByteArray().toHex(), reference.toHex());
}

INSTANTIATE_TEST_SUITE_P(
    KnownAnswers, PasswordHashArgon2Test,
    testing::Values(Argon2Case{"Ascii", "password", QByteArray("somesalt"), false},
                    Argon2Case{"Unicode", "p\xc3\xa4ssw\xc3\xb6rd \xe2\x9c\x93",
                               QByteArray("0123456789abcdefghijklmnopqrstuv"), false},
                    Argon2Case{"ZeroSalt", "master", QByteArray(32, '\0'), true}),
    [](const testing::TestParamInfo<Argon2Case>& info) { return std::string(info.param.name); });

// Keeps the cases' names, not their bytes, in test output.
void PrintTo(const Argon2Case& test_case, std::ostream* out)
{
    *out << test_case.name;
}

TEST(PasswordHashTest, ScryptMatchesHashlib)
{
    const QByteArray salt("saltsaltsaltsalt");
    QProcess process;
    process.start(test::python3(),
                  {u"-c"_s,
                   u"import hashlib; print(hashlib.scrypt(b'secret', salt=b'saltsaltsaltsalt',"_s
                   u" n=16384, r=8, p=2, maxmem=64*1024*1024, dklen=32).hex())"_s});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(PasswordHash::hash(PasswordHash::SCRYPT, SecureString(QStringLiteral("secret")), salt)
                  .toByteArray()
                  .toHex(),
              process.readAllStandardOutput().trimmed());
}

TEST(PasswordHashTest, RefusesUnknownTypeAndShortSalt)
{
    EXPECT_TRUE(PasswordHash::hash(static_cast<PasswordHash::Type>(2),
                                   SecureString(QStringLiteral("pw")), QByteArray(32, 's'))
                    .isEmpty());
    // A salt read back from a damaged file: an error, not the end of the program.
    EXPECT_TRUE(PasswordHash::hash(PasswordHash::ARGON2ID, SecureString(QStringLiteral("pw")),
                                   QByteArray(7, 's'))
                    .isEmpty());
    EXPECT_TRUE(
        PasswordHash::hash(PasswordHash::ARGON2ID, SecureString(QStringLiteral("pw")), QByteArray())
            .isEmpty());
}

}  // namespace
