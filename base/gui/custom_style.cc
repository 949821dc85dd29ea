#include "base/gui/custom_style.h"

#include <QPainter>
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

// The colour halfway between |a| and |b|.
QColor midway(const QColor& a, const QColor& b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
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

// static
bool CustomStyle::isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

void CustomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Item views and menus draw their check boxes through this element too.
    if (element != PE_IndicatorCheckBox || !option || !isDark(option->palette))
        return;
    if ((option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange))
        return;  // The base style framed it in the highlight colour already.

    // The same square the base style outlines, in a grey between the window and its text.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(0.5, 0.5);
    painter->setBrush(Qt::NoBrush);
    const QPalette::ColorGroup group =
        (option->state & State_Enabled) ? QPalette::Active : QPalette::Disabled;
    painter->setPen(QPen(midway(option->palette.color(group, QPalette::Window),
                                option->palette.color(group, QPalette::WindowText)),
                         1));
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void CustomStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_TabBarTabShape || !option || !(option->state & State_Selected) ||
        !isDark(option->palette))
        return;
    const QStyleOptionTab* tab = optionAs<QStyleOptionTab>(option);
    if (!tab)
        return;

    // A bar of the highlight colour along the selected tab's outer edge.
    constexpr int kBar = 2;
    QRect bar = tab->rect.adjusted(1, 0, -1, 0);
    switch (tab->shape)
    {
        case QTabBar::RoundedSouth:
        case QTabBar::TriangularSouth:
            bar.setTop(bar.bottom() - kBar + 1);
            break;
        case QTabBar::RoundedWest:
        case QTabBar::TriangularWest:
            bar = tab->rect.adjusted(0, 1, 0, -1);
            bar.setWidth(kBar);
            break;
        case QTabBar::RoundedEast:
        case QTabBar::TriangularEast:
            bar = tab->rect.adjusted(0, 1, 0, -1);
            bar.setLeft(bar.right() - kBar + 1);
            break;
        default:
            bar.setHeight(kBar);
            break;
    }
    painter->fillRect(bar, option->palette.color(QPalette::Highlight));
}
