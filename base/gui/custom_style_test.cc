#include "base/gui/custom_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace
{

class CustomStyleTest : public testing::Test
{
protected:
    CustomStyleTest()
        : base_(QStyleFactory::create(QStringLiteral("Fusion"))),
          style_(kIconSize, QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    QStyleOptionComboBox comboBoxOption() const
    {
        QStyleOptionComboBox option;
        option.fontMetrics = QFontMetrics(QApplication::font());
        return option;
    }

    static constexpr int kIconSize = 48;
    std::unique_ptr<QStyle> base_;  // the same base style, alone, for comparison
    CustomStyle style_;
};

}  // namespace

TEST_F(CustomStyleTest, PixelMetrics)
{
    EXPECT_EQ(style_.pixelMetric(QStyle::PM_SmallIconSize), kIconSize);
    EXPECT_EQ(style_.pixelMetric(QStyle::PM_TabBarIconSize), kIconSize);
    // Line edits keep the base style's small size whatever is configured.
    EXPECT_EQ(style_.pixelMetric(QStyle::PM_LineEditIconSize),
              base_->pixelMetric(QStyle::PM_SmallIconSize));
    EXPECT_NE(style_.pixelMetric(QStyle::PM_LineEditIconSize), kIconSize);
    EXPECT_EQ(style_.pixelMetric(QStyle::PM_ButtonMargin),
              base_->pixelMetric(QStyle::PM_ButtonMargin));
}

TEST_F(CustomStyleTest, ComboBoxContentsRaisedToIconSize)
{
    const QStyleOptionComboBox option = comboBoxOption();
    const QSize low = style_.sizeFromContents(QStyle::CT_ComboBox, &option, QSize(30, 10), nullptr);
    EXPECT_EQ(low, base_->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(30, kIconSize + 2),
                                           nullptr));

    const QSize high =
        style_.sizeFromContents(QStyle::CT_ComboBox, &option, QSize(30, 80), nullptr);
    EXPECT_EQ(high, base_->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(30, 80), nullptr));
}

TEST_F(CustomStyleTest, FramedEditsAsHighAsAComboBox)
{
    const QFontMetrics metrics(QApplication::font());
    const QStyleOptionComboBox combo_option = comboBoxOption();
    const int combo_height = style_
                                 .sizeFromContents(QStyle::CT_ComboBox, &combo_option,
                                                   QSize(0, metrics.height() + 2), nullptr)
                                 .height();
    const QSize contents(100, metrics.height());

    QStyleOptionFrame framed;
    framed.fontMetrics = metrics;
    framed.lineWidth = 1;
    const QSize framed_size =
        style_.sizeFromContents(QStyle::CT_LineEdit, &framed, contents, nullptr);
    const QSize framed_base =
        base_->sizeFromContents(QStyle::CT_LineEdit, &framed, contents, nullptr);
    EXPECT_EQ(framed_size.height(), std::max(framed_base.height(), combo_height));
    EXPECT_GT(framed_size.height(), framed_base.height());  // icon size 48 makes combos taller
    EXPECT_EQ(framed_size.width(), framed_base.width());

    QStyleOptionFrame frameless = framed;
    frameless.lineWidth = 0;
    EXPECT_EQ(style_.sizeFromContents(QStyle::CT_LineEdit, &frameless, contents, nullptr),
              base_->sizeFromContents(QStyle::CT_LineEdit, &frameless, contents, nullptr));

    QStyleOptionSpinBox spin_box;
    spin_box.fontMetrics = metrics;
    spin_box.frame = true;
    EXPECT_EQ(style_.sizeFromContents(QStyle::CT_SpinBox, &spin_box, contents, nullptr).height(),
              combo_height);
    spin_box.frame = false;
    EXPECT_EQ(style_.sizeFromContents(QStyle::CT_SpinBox, &spin_box, contents, nullptr),
              base_->sizeFromContents(QStyle::CT_SpinBox, &spin_box, contents, nullptr));

    // An option of another kind is left alone even for the line-edit type.
    QStyleOption plain;
    plain.fontMetrics = metrics;
    EXPECT_EQ(style_.sizeFromContents(QStyle::CT_LineEdit, &plain, contents, nullptr),
              base_->sizeFromContents(QStyle::CT_LineEdit, &plain, contents, nullptr));
}

TEST_F(CustomStyleTest, IconOnlyButtonsAreSquare)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);

    QStyleOptionButton button;
    button.fontMetrics = QFontMetrics(QApplication::font());
    button.icon = QIcon(pixmap);
    button.iconSize = QSize(16, 16);
    const QSize contents(16, 16);

    const QSize square = style_.sizeFromContents(QStyle::CT_PushButton, &button, contents, nullptr);
    EXPECT_EQ(square.width(), square.height());
    EXPECT_EQ(square.height(),
              base_->sizeFromContents(QStyle::CT_PushButton, &button, contents, nullptr).height());

    QStyleOptionButton with_text = button;
    with_text.text = QStringLiteral("Text");
    EXPECT_EQ(style_.sizeFromContents(QStyle::CT_PushButton, &with_text, contents, nullptr),
              base_->sizeFromContents(QStyle::CT_PushButton, &with_text, contents, nullptr));

    QStyleOptionButton with_menu = button;
    with_menu.features |= QStyleOptionButton::HasMenu;
    EXPECT_EQ(style_.sizeFromContents(QStyle::CT_PushButton, &with_menu, contents, nullptr),
              base_->sizeFromContents(QStyle::CT_PushButton, &with_menu, contents, nullptr));

    QStyleOptionButton no_icon = button;
    no_icon.icon = QIcon();
    EXPECT_EQ(style_.sizeFromContents(QStyle::CT_PushButton, &no_icon, contents, nullptr),
              base_->sizeFromContents(QStyle::CT_PushButton, &no_icon, contents, nullptr));
}

TEST_F(CustomStyleTest, RealWidgets)
{
    // Whatever the base makes of them, a framed line edit and a combo box of one font line up.
    QLineEdit edit;
    QComboBox combo_box;
    QPushButton button(QIcon(QPixmap(16, 16)), QString());
    for (QWidget* widget : std::initializer_list<QWidget*>{&edit, &combo_box, &button})
        widget->setStyle(&style_);

    EXPECT_GE(edit.sizeHint().height(), combo_box.sizeHint().height());
    EXPECT_EQ(button.sizeHint().width(), button.sizeHint().height());

    for (QWidget* widget : std::initializer_list<QWidget*>{&edit, &combo_box, &button})
        widget->setStyle(nullptr);
}
