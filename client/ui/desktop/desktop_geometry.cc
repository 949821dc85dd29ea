#include "client/ui/desktop/desktop_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

int roundSaturated(double value)
{
    // std::round rounds half away from zero.
    const double rounded = std::round(value);
    if (!(rounded > std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (!(rounded < std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

}  // namespace

// static
QSize DesktopGeometry::scaleTarget(const QSize& source, const QSize& window, int scale)
{
    if (scale == kFitWindow)
        return window;
    return QSize(static_cast<int>(source.width() * scale / 100.0),
                 static_cast<int>(source.height() * scale / 100.0));
}

// static
QSize DesktopGeometry::widgetSize(const QSize& source, const QSize& window, int scale)
{
    return source.scaled(scaleTarget(source, window, scale), Qt::KeepAspectRatio);
}

// static
QSize DesktopGeometry::devicePixels(const QSize& size, qreal pixel_ratio)
{
    return QSize(roundSaturated(size.width() * pixel_ratio),
                 roundSaturated(size.height() * pixel_ratio));
}

// static
DesktopGeometry::Autosize DesktopGeometry::autosize(const QSize& remote_screen,
                                                    const QRect& available,
                                                    const QSize& decorations, int scale)
{
    Autosize result;
    const QSize needed = remote_screen + decorations;
    if (needed.width() < available.width() && needed.height() < available.height())
    {
        result.size =
            scale == kFitWindow ? remote_screen : scaleTarget(remote_screen, QSize(), scale);
        result.pos = available.topLeft() + QPoint(available.width() / 2 - needed.width() / 2,
                                                  available.height() / 2 - needed.height() / 2);
    }
    else
    {
        result.maximize = true;
    }
    return result;
}

// static
QPoint DesktopGeometry::toFrame(const QPoint& widget_pos, const QSize& widget, const QSize& frame)
{
    auto axis = [](int pos, int widget_side, int frame_side)
    {
        if (widget_side <= 1)
            return 0;
        return static_cast<int>(static_cast<double>(frame_side - 1) * pos / (widget_side - 1));
    };
    return QPoint(axis(widget_pos.x(), widget.width(), frame.width()),
                  axis(widget_pos.y(), widget.height(), frame.height()));
}

// static
QRect DesktopGeometry::dirtyWidgetRect(const QRect& frame_rect, const QSize& widget,
                                       const QSize& frame)
{
    if (frame.width() <= 0 || frame.height() <= 0)
        return QRect();
    const double sx = static_cast<double>(widget.width()) / frame.width();
    const double sy = static_cast<double>(widget.height()) / frame.height();
    const QRect scaled(
        QPoint(static_cast<int>(std::floor(frame_rect.left() * sx)) - 1,
               static_cast<int>(std::floor(frame_rect.top() * sy)) - 1),
        QPoint(static_cast<int>(std::ceil((static_cast<double>(frame_rect.right()) + 1) * sx)),
               static_cast<int>(std::ceil((static_cast<double>(frame_rect.bottom()) + 1) * sy))));
    return scaled.intersected(QRect(QPoint(0, 0), widget));
}

// static
int DesktopGeometry::panelX(int window_width, int percent, int panel_width)
{
    const int x = window_width * percent / 100 - panel_width / 2;
    if (x < 0)
        return 0;
    return std::min(x, window_width - panel_width);
}

// static
int DesktopGeometry::draggedPanelX(int panel_x, int dx, int window_width, int panel_width)
{
    return std::max(0, std::min(panel_x + dx, window_width - panel_width));
}

// static
int DesktopGeometry::panelPercent(int panel_x, int panel_width, int window_width)
{
    if (window_width <= 0)
        return 50;
    return (panel_x + panel_width / 2) * 100 / window_width;
}

// static
DesktopGeometry::Cursor DesktopGeometry::cursor(const QSize& size, const QPoint& hotspot,
                                                const QPoint& dpi)
{
    Cursor result;
    result.size = size;
    result.hotspot = hotspot;
    if (dpi == QPoint(96, 96) || dpi.x() <= 0 || dpi.y() <= 0)
        return result;

    const double fx = 96.0 / dpi.x();
    const double fy = 96.0 / dpi.y();
    auto side = [](int length, double factor)
    {
        const double scaled = std::round(length * factor);
        return static_cast<int>(std::clamp(scaled, 1.0, static_cast<double>(kMaxCursorSide)));
    };
    result.scaled = true;
    result.size = QSize(side(size.width(), fx), side(size.height(), fy));
    // The hot spot follows the size actually made, so it stays on the same pixel of the image.
    const double hx =
        size.width() > 0 ? static_cast<double>(result.size.width()) / size.width() : fx;
    const double hy =
        size.height() > 0 ? static_cast<double>(result.size.height()) / size.height() : fy;
    result.hotspot = QPoint(roundSaturated(hotspot.x() * std::min(fx, hx)),
                            roundSaturated(hotspot.y() * std::min(fy, hy)));
    return result;
}
