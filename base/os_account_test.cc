#include "base/os_account.h"

#include <gtest/gtest.h>

namespace {

TEST(OsAccountTest, UserNameRules)
{
    const QString part255(255, 'a');
    const QString part256(256, 'a');
    const struct { QString name; bool valid; } cases[] = {
        { "user", true },
        { "DOMAIN\\user", true },
        { "\\user", true },
        { "DOMAIN\\", false },
        { "", false },
        { "a\\\\b", false },
        { "us?er", false },
        { "DO?MAIN\\user", false },
        { part255, true },
        { part256, false },
        { part255 + "\\user", true },
        { part256 + "\\user", false },
        { "us\x01er", false },
        { "user name", true },
        { QString::fromUtf8("пользователь"), true },
        { "a/b", false }, { "a[b", false }, { "a]b", false }, { "a:b", false }, { "a;b", false },
        { "a|b", false }, { "a=b", false }, { "a,b", false }, { "a+b", false }, { "a*b", false },
        { "a<b", false }, { "a>b", false }, { "a\"b", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(OsAccount::isValidUserName(c.name), c.valid) << qPrintable(c.name);
}

} // namespace
