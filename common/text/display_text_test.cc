#include "common/text/display_text.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(DisplayTextTest, CutsLongTextsToTheirLengthWithAnEllipsis)
{
    const QString ellipsis(QChar(u'\u2026'));
    // U+1F600 as its surrogate pair.
    const QString pair = QString::fromUtf16(u"\U0001F600");
    ASSERT_EQ(pair.size(), 2);

    struct Case
    {
        const char* what;
        QString text;
        qsizetype max_length;
        QString expected;
    };
    const Case cases[] = {
        {"empty", QString(), 5, QString()},
        {"short", QStringLiteral("abc"), 5, QStringLiteral("abc")},
        {"at the limit", QStringLiteral("abcde"), 5, QStringLiteral("abcde")},
        {"one over", QStringLiteral("abcdef"), 5, QStringLiteral("abcd") + ellipsis},
        {"far over", QString(100, QLatin1Char('x')), 5, QStringLiteral("xxxx") + ellipsis},
        // The pair would be split after its first half: it goes whole.
        {"pair at the cut", QStringLiteral("abc") + pair + QStringLiteral("zz"), 5,
         QStringLiteral("abc") + ellipsis},
        // The pair ends right before the ellipsis: it stays whole.
        {"pair before the cut", QStringLiteral("ab") + pair + QStringLiteral("zz"), 5,
         QStringLiteral("ab") + pair + ellipsis},
        // A pair exactly at the limit is not cut at all.
        {"pair at the limit", QStringLiteral("abc") + pair, 5, QStringLiteral("abc") + pair},
        {"room for the ellipsis only", QStringLiteral("abc"), 1, ellipsis},
        {"no room", QStringLiteral("abc"), 0, QString()},
    };
    for (const Case& c : cases)
    {
        const QString cut = cutDisplayText(c.text, c.max_length);
        EXPECT_EQ(cut, c.expected) << c.what;
        EXPECT_LE(cut.size(), std::max<qsizetype>(c.max_length, 0)) << c.what;
        EXPECT_TRUE(cut.isValidUtf16()) << c.what;
    }
}

TEST(DisplayTextTest, DefaultLengthsBoundHugeTextsAndShareShortOnes)
{
    const QString huge(3'000'000, QLatin1Char('u'));
    const QString cut = cutDisplayText(huge);
    ASSERT_EQ(cut.size(), kMaxDisplayTextLength);
    EXPECT_TRUE(cut.endsWith(QChar(u'\u2026')));
    EXPECT_EQ(cutDisplayText(huge, kMaxToolTipTextLength).size(), kMaxToolTipTextLength);

    // A text that fits is handed on as it is, not copied for every cell painted.
    const QString name = QStringLiteral("name");
    EXPECT_EQ(cutDisplayText(name).constData(), name.constData());
}
