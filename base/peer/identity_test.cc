#include "base/peer/big_num.h"
#include "base/peer/host_id.h"
#include "base/peer/router_user.h"
#include "base/peer/srp_math.h"
#include "base/peer/user.h"
#include "messages/router_admin.pb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(HostIdTest, TemporaryRange)
{
    EXPECT_FALSE(isTempHostId(0));
    EXPECT_FALSE(isTempHostId(899999999));
    EXPECT_TRUE(isTempHostId(900000000));
    EXPECT_TRUE(isTempHostId(999999999));
    EXPECT_FALSE(isTempHostId(1000000000));
}

TEST(HostIdTest, TextRules)
{
    struct Row
    {
        const char* text;
        bool is_host_id;
        HostId value;
    };
    const Row rows[] = {
        {"", false, 0},
        {"0", false, 0},
        {"000", false, 0},
        {"1", true, 1},
        {"007", true, 7},
        {"900000000", true, 900000000},
        {"12a", false, 0},
        {"abc", false, 0},
        {"+5", false, 5},
        {"-5", false, 0},
        {" 5", false, 5},
        {"5 ", false, 5},
        {"1 2", false, 0},
        {"١٢", false, 0},  // Arabic-Indic digits are not ASCII digits.
        {"18446744073709551615", true, 18446744073709551615ull},
        {"18446744073709551616", false, 0},
    };
    for (const Row& row : rows)
    {
        const QString text = QString::fromUtf8(row.text);
        EXPECT_EQ(isHostId(text), row.is_host_id) << row.text;
        // Signs and blanks are the string conversion's business; isHostId refuses them anyway.
        if (row.is_host_id || row.value == 0)
        {
            EXPECT_EQ(stringToHostId(text), row.value) << row.text;
        }
    }

    EXPECT_TRUE(hostIdToString(0).isNull());
    EXPECT_EQ(hostIdToString(42), u"42"_s);
    EXPECT_EQ(hostIdToString(18446744073709551615ull), u"18446744073709551615"_s);
}

TEST(UserTest, UserNameRules)
{
    struct Row
    {
        QString name;
        bool valid;
    };
    const Row rows[] = {
        {u""_s, false},
        {u"#"_s, false},
        {u"#admins"_s, true},
        {u"ad#min"_s, false},
        {u"admin#"_s, false},
        {u"##x"_s, false},
        {u"a"_s, true},
        {QString(64, u'a'), true},
        {QString(65, u'a'), false},
        {u"#"_s + QString(63, u'a'), true},
        {u"john doe"_s, false},
        {u"john.doe-1_x@example.com"_s, true},
        {u"José.Müller"_s, true},
        {u"Иван"_s, true},
        {u"名前"_s, true},
        {u"a+b"_s, false},
        {u"a/b"_s, false},
        {u"tab\there"_s, false},
        {QString::fromUtf8("emoji\xF0\x9F\x98\x80"), false},  // Surrogate pair.
    };
    for (const Row& row : rows)
        EXPECT_EQ(User::isValidUserName(row.name), row.valid) << row.name.toStdString();
}

TEST(UserTest, PasswordRules)
{
    EXPECT_FALSE(User::isValidPassword(SecureString(QString(7, u'x'))));
    EXPECT_TRUE(User::isValidPassword(SecureString(QString(8, u'x'))));
    EXPECT_TRUE(User::isValidPassword(SecureString(QString(64, u'x'))));
    EXPECT_FALSE(User::isValidPassword(SecureString(QString(65, u'x'))));

    struct Row
    {
        QString password;
        bool safe;
    };
    const Row rows[] = {
        {u"Abcdefgh12"_s, true},  {u"Abcdefghij"_s, false},  // No digit.
        {u"Abcdefgh1"_s, false},                             // Nine characters.
        {u"abcdefgh12"_s, false},                            // No upper-case letter.
        {u"ABCDEFGH12"_s, false},                            // No lower-case letter.
        {u"ÄÖÜäöü1234"_s, true},                             // Non-ASCII letters count by category.
        {u"Пароль١٢٣x"_s, true},                             // And non-ASCII decimal digits too.
        {u"!!!!!!!!Aa1"_s, true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(User::isSafePassword(SecureString(row.password)), row.safe)
            << row.password.toStdString();
}

TEST(UserTest, CreateMakesAValidVerifierInTheLargestGroup)
{
    const User user = User::create(QStringLiteral("Operator"), SecureString(QStringLiteral("pw")));
    EXPECT_EQ(user.name, u"Operator"_s);
    EXPECT_EQ(user.group, u"8192"_s);
    EXPECT_EQ(user.salt.size(), 64);
    EXPECT_FALSE(user.verifier.isEmpty());
    EXPECT_EQ(user.entry_id, 0);
    EXPECT_TRUE(user.isValid());

    // The verifier is g^x for the stored salt.
    const SrpMath::NgPair pair = SrpMath::kNgPair_8192;
    const BigNum v = SrpMath::calc_v(QStringLiteral("operator"), SecureString(QStringLiteral("pw")),
                                     BigNum::fromByteArray(user.salt),
                                     BigNum::fromStdString(pair.N), BigNum::fromStdString(pair.g));
    EXPECT_EQ(v.toByteArray(), user.verifier);

    // Fresh salt every time.
    EXPECT_NE(User::create(QStringLiteral("Operator"), SecureString(QStringLiteral("pw"))).salt,
              user.salt);

    EXPECT_TRUE(User::create(QString(), SecureString(QStringLiteral("pw"))).name.isEmpty());
    EXPECT_TRUE(User::create(QStringLiteral("x"), SecureString()).verifier.isEmpty());

    // isValid judges each field.
    User broken = user;
    broken.name = QStringLiteral("bad name");
    EXPECT_FALSE(broken.isValid());
    broken = user;
    broken.group = QStringLiteral("2048");
    EXPECT_FALSE(broken.isValid());
    broken = user;
    broken.salt = QByteArray(129, 'x');
    EXPECT_FALSE(broken.isValid());
    broken = user;
    broken.verifier = QByteArray(1, '\x01');
    EXPECT_FALSE(broken.isValid());
    broken = user;
    // v = N is out of range.
    broken.verifier = QByteArray(pair.N.data(), static_cast<qsizetype>(pair.N.size()));
    EXPECT_FALSE(broken.isValid());
}

TEST(RouterUserTest, EmailRules)
{
    struct Row
    {
        QString email;
        bool valid;
    };
    const Row rows[] = {
        {u"user@example.com"_s, true},
        {u"a@b"_s, true},
        {u""_s, false},
        {u"@example.com"_s, false},
        {u"user@"_s, false},
        {u"user@@example.com"_s, false},
        {u"us@er@example.com"_s, false},
        {u"user @example.com"_s, false},
        {u"user,x@example.com"_s, false},
        {u"user@exa;mple.com"_s, false},
        {u"<user>@example.com"_s, false},
        {u"jürgen@example.com"_s, false},
        {u"no-at-sign"_s, false},
        {QString(64, u'a') + u"@"_s + QString(189, u'b'), true},
        {QString(64, u'a') + u"@"_s + QString(190, u'b'), false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RouterUser::isValidEmail(row.email), row.valid) << row.email.toStdString();
}

TEST(RouterUserTest, CreateAndMessageRoundTrip)
{
    const RouterUser created =
        RouterUser::create(QStringLiteral("admin"), SecureString(QStringLiteral("secret-1")));
    EXPECT_EQ(created.name, u"admin"_s);
    EXPECT_TRUE(created.isValid());
    EXPECT_TRUE(created.email.isEmpty());

    // A name the rules refuse gives an empty record.
    const RouterUser refused =
        RouterUser::create(QStringLiteral("bad name"), SecureString(QStringLiteral("secret-1")));
    EXPECT_TRUE(refused.name.isEmpty());
    EXPECT_TRUE(refused.verifier.isEmpty());
    EXPECT_TRUE(refused.group.isEmpty());

    proto::router::User message;
    message.set_entry_id(77);
    message.set_name("Пользователь");
    message.set_group("6144");
    message.set_salt(std::string("\0\1\2", 3));
    message.set_verifier("\x05\x06");
    message.set_sessions(3);
    message.set_flags(1);
    message.set_otp_active(true);
    message.set_email("user@example.com");

    const RouterUser user = RouterUser::parseFrom(message);
    EXPECT_EQ(user.entry_id, 77);
    EXPECT_EQ(user.name, QStringLiteral("Пользователь"));
    EXPECT_EQ(user.salt, QByteArray("\0\1\2", 3));
    EXPECT_EQ(user.email, u"user@example.com"_s);

    const proto::router::User back = user.serialize();
    EXPECT_EQ(back.entry_id(), 77);
    EXPECT_EQ(back.name(), message.name());
    EXPECT_EQ(back.group(), "6144");
    EXPECT_EQ(back.salt(), message.salt());
    EXPECT_EQ(back.verifier(), message.verifier());
    EXPECT_EQ(back.sessions(), 3u);
    EXPECT_EQ(back.flags(), 1u);
    EXPECT_EQ(back.email(), "user@example.com");
    EXPECT_FALSE(back.otp_active());
}
