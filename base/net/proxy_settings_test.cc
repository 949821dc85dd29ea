/*
 * Checks that settings survive the way into the argument text and back, except for the password,
 * and that damaged text is refused. Bad records are built in two ways: by writing chosen fields
 * with encode(), or by cutting or extending the bytes of a good record.
 */
#include "base/net/proxy_settings.h"

#include <QDataStream>
#include <QIODevice>

#include <gtest/gtest.h>

namespace
{

// Every field differs from its default, so a field lost on the way cannot go unnoticed.
ProxySettings sampleSettings()
{
    ProxySettings settings;
    settings.enabled = true;
    settings.type = ProxySettings::Type::SOCKS5H;
    settings.address = QStringLiteral("прокси.example");
    settings.port = 1080;
    settings.user_name = QStringLiteral("alice");
    settings.password = SecureString(QStringLiteral("s3cret"));
    return settings;
}

// Wraps chosen stream content with the same stream version and Base64 form as the real writer, so
// a case is refused for its content and not for its wrapping.
QString encode(const std::function<void(QDataStream&)>& write)
{
    QByteArray buffer;
    QDataStream stream(&buffer, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_4);
    write(stream);
    return QString::fromLatin1(
        buffer.toBase64(QByteArray::Base64UrlEncoding | QByteArray::KeepTrailingEquals));
}

TEST(ProxySettingsTest, ArgumentRoundTripsWithoutThePassword)
{
    const ProxySettings settings = sampleSettings();
    const QString argument = ProxySettings::proxyArgument(settings);

    EXPECT_FALSE(argument.contains(QStringLiteral("s3cret")));
    // The argument is Base64, which would hide the password from a plain text search, so the
    // decoded bytes are searched as well.
    const QByteArray raw =
        QByteArray::fromBase64(argument.toLatin1(), QByteArray::Base64UrlEncoding);
    EXPECT_FALSE(raw.contains(QStringLiteral("s3cret").toUtf8()));
    // A QString is streamed as big-endian UTF-16, so "s3" would appear as the bytes 00 73 00 33.
    // The literal is split because "\0" directly followed by "3" would be read as one octal
    // escape, and the length is given because of the NUL bytes.
    EXPECT_EQ(raw.indexOf(QByteArray("\0s\0"
                                     "3",
                                     4)),
              -1);

    const std::optional<ProxySettings> decoded = ProxySettings::proxyFromArgument(argument);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_TRUE(decoded->enabled);
    EXPECT_EQ(decoded->type, settings.type);
    EXPECT_EQ(decoded->address, settings.address);
    EXPECT_EQ(decoded->port, settings.port);
    EXPECT_EQ(decoded->user_name, settings.user_name);
    EXPECT_TRUE(decoded->password.isEmpty());

    // Every type survives, and a disabled proxy too.
    for (int type = 0; type <= 5; ++type)
    {
        ProxySettings other;
        other.type = static_cast<ProxySettings::Type>(type);
        const auto round = ProxySettings::proxyFromArgument(ProxySettings::proxyArgument(other));
        ASSERT_TRUE(round.has_value());
        EXPECT_EQ(round->type, other.type);
        EXPECT_FALSE(round->enabled);
        // The stream format tells a null string from an empty one, so the unset address comes back
        // as null.
        EXPECT_TRUE(round->address.isNull());
    }
}

TEST(ProxySettingsTest, BadArgumentsAreRefused)
{
    const QString good = ProxySettings::proxyArgument(sampleSettings());
    const QByteArray good_raw =
        QByteArray::fromBase64(good.toLatin1(), QByteArray::Base64UrlEncoding);

    auto fromRaw = [](const QByteArray& raw)
    {
        return QString::fromLatin1(
            raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::KeepTrailingEquals));
    };

    // All six fields are present and well formed; only the type, one past the last valid value 5,
    // is wrong.
    const QString type_six = encode(
        [](QDataStream& s)
        { s << true << qint32(6) << QStringLiteral("h") << quint16(1) << QString() << QString(); });
    const QString type_negative = encode(
        [](QDataStream& s) {
            s << true << qint32(-1) << QStringLiteral("h") << quint16(1) << QString() << QString();
        });
    // Announces a string of almost 2 GiB with two bytes behind it, so reading must fail for lack
    // of data.
    const QString huge_string =
        encode([](QDataStream& s) { s << true << qint32(0) << quint32(0x7FFFFFF0) << quint16(1); });
    // UTF-16 text takes an even number of bytes. All three announced bytes are there, so it is the
    // odd length itself that is wrong.
    const QString odd_string =
        encode([](QDataStream& s)
               { s << true << qint32(0) << quint32(3) << quint8(0) << quint8(1) << quint8(2); });

    // The flag, the type and the length of the address take 1 + 4 + 4 bytes, so cutting at 10
    // leaves one byte of the address. The 100000 letters "A" decode to 75000 zero bytes: the first
    // 19 read as a complete record, and the surplus gets the text refused.
    const struct
    {
        const char* what;
        QString argument;
    } cases[] = {
        {"empty", QString()},
        {"type 6", type_six},
        {"negative type", type_negative},
        {"one extra byte", fromRaw(good_raw + QByteArray(1, '\0'))},
        {"truncated by one byte", fromRaw(good_raw.chopped(1))},
        {"truncated in the address", fromRaw(good_raw.left(10))},
        {"only the flag", fromRaw(good_raw.left(1))},
        {"string longer than the data", huge_string},
        {"odd string length", odd_string},
        {"standard alphabet character", good + QStringLiteral("+")},
        {"character outside Base64", QStringLiteral("AAAA*AAA")},
        {"non-Latin-1 text", QStringLiteral("ААААА")},
        {"over-long garbage", QString(100000, QLatin1Char('A'))},
    };

    for (const auto& c : cases)
        EXPECT_FALSE(ProxySettings::proxyFromArgument(c.argument).has_value()) << c.what;

    // The unchanged text is still accepted, so the refusals above come from the changes made to
    // it.
    EXPECT_TRUE(ProxySettings::proxyFromArgument(good).has_value());
}

}  // namespace
