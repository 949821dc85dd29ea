/*
 * Checks the hinted size, the width after text changes and the side the icon is painted on, the
 * last by searching a grab of the button for the pixels of a solid red icon.
 */
#include "common/ui/icon_text_button.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QPixmap>
#include <QTest>

namespace
{

QIcon redSquare()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

}  // namespace

TEST(IconTextButtonTest, SizeHintAddsIconTextAndSpacing)
{
    IconTextButton button;
    button.setIconSize(QSize(16, 16));
    const QFontMetrics metrics(button.font());

    // Without an icon the icon size of 16 does not count, so only the margins remain.
    EXPECT_EQ(button.sizeHint(), QSize(16, metrics.height() + 8));

    button.setIcon(redSquare());
    // 16 of margin and 16 of icon; the spacing of 4 needs a text as well.
    EXPECT_EQ(button.sizeHint(), QSize(32, std::max(16, metrics.height()) + 8));

    button.setText(QStringLiteral("Refresh"));
    EXPECT_EQ(button.sizeHint().width(),
              32 + metrics.horizontalAdvance(QStringLiteral("Refresh")) + 4);
}

TEST(IconTextButtonTest, GrowsWithItsTextButNeverShrinks)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* button = new IconTextButton();
    button->setText(QStringLiteral("Go"));
    layout->addWidget(button);
    layout->addStretch();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const int short_width = button->width();
    button->setText(QStringLiteral("A much longer text"));
    // Lets pending events run, so that the new width is settled before it is read.
    QTest::qWait(0);
    window.layout()->activate();
    const int long_width = button->width();
    EXPECT_GT(long_width, short_width);

    button->setText(QStringLiteral("Go"));
    window.layout()->activate();
    EXPECT_EQ(button->width(), long_width);
}

TEST(IconTextButtonTest, DrawsTheIconOnTheChosenSide)
{
    IconTextButton button;
    button.setIconSize(QSize(16, 16));
    button.setIcon(redSquare());
    button.setText(QStringLiteral("Some text"));
    button.resize(button.sizeHint());

    auto redColumns = [&]()
    {
        const QImage image = button.grab().toImage();
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x)
        {
            if (image.pixelColor(x, image.height() / 2) == QColor(Qt::red))
            {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        return std::make_pair(first, last);
    };

    const auto left = redColumns();
    // At its hinted size the content starts after the left margin of 8; the 16 pixel icon covers
    // columns 8 to 23, a difference of 15.
    EXPECT_EQ(left.first, 8);
    EXPECT_EQ(left.second - left.first, 15);

    button.setIconOnRight(true);
    const auto right = redColumns();
    // Columns count from 0, so with a width of 100 the last red one is 91.
    EXPECT_EQ(right.second, button.width() - 8 - 1);
}
