#include "base/gui/custom_style.h"

#include <QStyleOption>

#include <algorithm>

namespace
{

// An option counts as a kind when its type is that kind's and its version is at least the
// kind's (what qstyleoption_cast checks too).
template <typename T>
const T* optionAs(const QStyleOption* option)
{
    return qstyleoption_cast<const T*>(option);
}

}  // namespace

CustomStyle::CustomStyle(int small_icon_size, QStyle* base)
    : QProxyStyle(base), small_icon_size_(small_icon_size)
{
}

CustomStyle::~CustomStyle() = default;

int CustomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    switch (metric)
    {
        case PM_SmallIconSize:
        case PM_TabBarIconSize:
            return small_icon_size_;

        case PM_LineEditIconSize:
            // Icons inside a line edit keep the base size: a large configured size would not fit
            // the edit's height.
            return QProxyStyle::pixelMetric(PM_SmallIconSize, option, widget);

        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize CustomStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                    const QSize& size, const QWidget* widget) const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (type == CT_ComboBox)
    {
        QSize contents = size;
        contents.setHeight(std::max(contents.height(), small_icon_size_ + 2));
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }

    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);

    bool match_combo_box = false;
    if (type == CT_LineEdit)
    {
        const QStyleOptionFrame* frame = optionAs<QStyleOptionFrame>(option);
        match_combo_box = frame && frame->lineWidth > 0;
    }
    else if (type == CT_SpinBox)
    {
        const QStyleOptionSpinBox* spin_box = optionAs<QStyleOptionSpinBox>(option);
        match_combo_box = spin_box && spin_box->frame;
    }
    else if (type == CT_PushButton)
    {
        const QStyleOptionButton* button = optionAs<QStyleOptionButton>(option);
        if (button && button->text.isEmpty() && !button->icon.isNull() &&
            !(button->features & QStyleOptionButton::HasMenu))
        {
            result.setWidth(result.height());
        }
        return result;
    }

    if (match_combo_box)
    {
        QStyleOptionComboBox combo_box;
        combo_box.state = option->state;
        combo_box.direction = option->direction;
        combo_box.fontMetrics = option->fontMetrics;

        const QSize combo_box_size = sizeFromContents(
            CT_ComboBox, &combo_box, QSize(0, option->fontMetrics.height() + 2), widget);
        result.setHeight(std::max(result.height(), combo_box_size.height()));
    }

    return result;
}
