#include "base/os_account.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(OsAccountTest, UserNameRules)
{
    const QString part255(255, u'a');
    const QString part256(256, u'a');
    const struct
    {
        QString name;
        bool valid;
    } cases[] = {
        {u"user"_s, true},
        {u"DOMAIN\\user"_s, true},
        {u"\\user"_s, true},
        {u"DOMAIN\\"_s, false},
        {u""_s, false},
        {u"a\\\\b"_s, false},
        {u"us?er"_s, false},
        {u"DO?MAIN\\user"_s, false},
        {part255, true},
        {part256, false},
        {part255 + u"\\user"_s, true},
        {part256 + u"\\user"_s, false},
        {u"us\x01er"_s, false},
        {u"user name"_s, true},
        {QString::fromUtf8("пользователь"), true},
        {u"a/b"_s, false},
        {u"a[b"_s, false},
        {u"a]b"_s, false},
        {u"a:b"_s, false},
        {u"a;b"_s, false},
        {u"a|b"_s, false},
        {u"a=b"_s, false},
        {u"a,b"_s, false},
        {u"a+b"_s, false},
        {u"a*b"_s, false},
        {u"a<b"_s, false},
        {u"a>b"_s, false},
        {u"a\"b"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OsAccount::isValidUserName(c.name), c.valid) << qPrintable(c.name);
}

} // namespace
