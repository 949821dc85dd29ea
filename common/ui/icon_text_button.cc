/*
 * Measures and paints a tool button's content itself, while the style supplies the frame around
 * it. sizeHint() and paintEvent() measure through effectiveIconSize() and apply the same spacing
 * rule, so the two must change together or the content no longer fits the hinted width.
 * resizeEvent() feeds the laid-out width back as the minimum.
 */
#include "common/ui/icon_text_button.h"

#include "base/threading/thread_checker.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace
{

constexpr int kSpacing = 4;

}  // namespace

IconTextButton::IconTextButton(QWidget* parent) : QToolButton(parent)
{
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Preferred, QSizePolicy::ToolButton);
    setSizePolicy(policy);
}

IconTextButton::~IconTextButton() = default;

void IconTextButton::setIconOnRight(bool icon_on_right)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (icon_on_right_ == icon_on_right)
        return;
    icon_on_right_ = icon_on_right;
    updateGeometry();
    update();
}

QSize IconTextButton::effectiveIconSize() const
{
    // iconSize() is set even when there is no icon; counting it then would leave an empty gap
    // beside the text.
    return icon().isNull() ? QSize(0, 0) : iconSize();
}

QSize IconTextButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QSize icon_size = effectiveIconSize();
    const int text_width = metrics.horizontalAdvance(text());
    const bool both = !text().isEmpty() && icon_size.width() >= 1 && icon_size.height() >= 1;
    // The 16 is 8 pixels of margin on each side. A 50 pixel text with a 16 pixel icon gives 16 +
    // 50 + 16 + 4 = 86.
    const int width = 16 + text_width + icon_size.width() + (both ? kSpacing : 0);
    const int height = std::max(icon_size.height(), metrics.height()) + 8;
    return QSize(width, height);
}

void IconTextButton::resizeEvent(QResizeEvent* event)
{
    QToolButton::resizeEvent(event);
    // Layouts honour the minimum over the hint: once laid out at 120, a hint of 60 still gives
    // 120.
    if (minimumWidth() != width())
        setMinimumWidth(width());
}

void IconTextButton::paintEvent(QPaintEvent* /* event */)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    QStyleOptionToolButton option;
    initStyleOption(&option);

    // The style draws the frame, background, hover and pressed looks and the menu arrow; the
    // content is ours.
    QStyleOptionToolButton frame = option;
    frame.text.clear();
    frame.icon = QIcon();
    style()->drawComplexControl(QStyle::CC_ToolButton, &frame, &painter, this);

    const QFontMetrics metrics(font());
    const QString label = text();
    const QSize icon_size = effectiveIconSize();
    const int text_width = metrics.horizontalAdvance(label);
    const bool both = !label.isEmpty() && icon_size.width() >= 1 && icon_size.height() >= 1;
    const int spacing = both ? kSpacing : 0;

    // Centres icon, gap and text as one block: 100 - (50 + 16) - 4 leaves 30, so x is 15.
    int x = (width() - (text_width + icon_size.width()) - spacing) / 2;
    int dy = 0;
    const bool sunken = option.state & QStyle::State_Sunken;
    if (sunken)
    {
        x += style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this);
        dy = style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this);
    }

    // drawText() takes a baseline, not a top edge. Height 24, ascent 12 and descent 4 give 16, so
    // the text spans 4 to 20.
    const int baseline = dy + (height() + metrics.ascent() - metrics.descent()) / 2;
    const int icon_top = dy + (height() - icon_size.height()) / 2;

    QPixmap pixmap;
    if (!icon().isNull())
    {
        const QIcon::Mode mode =
            !isEnabled() ? QIcon::Disabled : (sunken ? QIcon::Active : QIcon::Normal);
        pixmap = icon().pixmap(icon_size, mode, QIcon::Off);
    }

    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));

    if (!icon_on_right_)
    {
        if (!pixmap.isNull())
            painter.drawPixmap(x, icon_top, pixmap);
        painter.drawText(x + icon_size.width() + spacing, baseline, label);
    }
    else
    {
        painter.drawText(x, baseline, label);
        if (!pixmap.isNull())
            painter.drawPixmap(x + text_width + spacing, icon_top, pixmap);
    }
}
