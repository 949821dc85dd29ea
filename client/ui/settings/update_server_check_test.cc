#include "client/ui/settings/update_server_check.h"

#include <gtest/gtest.h>

namespace
{

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

using Result = UpdateServerCheck::Result;

const char kKey[] = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

TEST(UpdateServerCheckTest, Table)
{
    const QString upper_key = q(kKey).toUpper();
    const struct
    {
        QString address;
        QString key;
        Result result;
        QString server;  // What is stored on OK.
    } cases[] = {
        {q(""), q(""), Result::OK, q("")},
        {q("  https://updates.example.org/fyrel  "), q(""), Result::OK,
         q("https://updates.example.org/fyrel")},
        {q("http://10.0.0.5:8080"), q(kKey), Result::OK, q("http://10.0.0.5:8080")},
        {q("https://[::1]:8443/"), q(" ") + upper_key + q("\t"), Result::OK,
         q("https://[::1]:8443/")},
        // A bare host name has no host in URL terms.
        {q("updates.example.org"), q(""), Result::INVALID_ADDRESS, q("")},
        {q("ftp://updates.example.org"), q(""), Result::INVALID_ADDRESS, q("")},
        {q("HTTPS://updates.example.org"), q(""), Result::OK, q("HTTPS://updates.example.org")},
        {q("file:///etc/passwd"), q(""), Result::INVALID_ADDRESS, q("")},
        {q("https://"), q(""), Result::INVALID_ADDRESS, q("")},
        {q("https://exa mple.org"), q(""), Result::INVALID_ADDRESS, q("")},
        // The address is checked before the key.
        {q("nohost"), q("xyz"), Result::INVALID_ADDRESS, q("")},
        {q(""), q(kKey), Result::MISSING_ADDRESS, q("")},
        {q("   "), q("zz"), Result::MISSING_ADDRESS, q("")},
        {q("https://u.example"), q(kKey).left(63), Result::INVALID_KEY, q("")},
        {q("https://u.example"), q(kKey) + q("0"), Result::INVALID_KEY, q("")},
        {q("https://u.example"), q(kKey).left(63) + q("g"), Result::INVALID_KEY, q("")},
        {q("https://u.example"), q(kKey).left(62) + q(" 0"), Result::INVALID_KEY, q("")},
        {q("https://u.example"), q(kKey).left(63) + q("é"), Result::INVALID_KEY, q("")},
    };

    for (const auto& c : cases)
    {
        QString server = q("untouched");
        QByteArray key = "untouched";
        EXPECT_EQ(UpdateServerCheck::check(c.address, c.key, &server, &key), c.result)
            << c.address.toStdString() << " / " << c.key.toStdString();
        if (c.result == Result::OK)
        {
            EXPECT_EQ(server, c.server);
            if (c.key.trimmed().isEmpty())
                EXPECT_TRUE(key.isEmpty());
            else
                EXPECT_EQ(key, QByteArray::fromHex(kKey));
        }
        else
        {
            EXPECT_EQ(server, q("untouched"));
        }
    }
}

}  // namespace
