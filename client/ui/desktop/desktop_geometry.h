#ifndef CLIENT_UI_DESKTOP_DESKTOP_GEOMETRY_H
#define CLIENT_UI_DESKTOP_DESKTOP_GEOMETRY_H

#include <QPoint>
#include <QRect>
#include <QSize>

// The sizes and places of the desktop window's picture: the drawing widget's size for a scale,
// the preferred size the host is told, the detached window's automatic size, widget pixels to
// frame pixels and back, the floating panel's place, and the size of a host's cursor image.
// Plain arithmetic; no state, any thread.
class DesktopGeometry
{
public:
    // The tool bar's scale that fits the picture into the window.
    static constexpr int kFitWindow = -1;
    // A cursor image is never made larger than this on a side, whatever resolution the host
    // announces for it: a tiny announced resolution would otherwise ask for a huge image.
    static constexpr int kMaxCursorSide = 512;

    // The size the scale asks for: |source| times |scale| percent (truncated), or |window| when
    // fitting into the window.
    static QSize scaleTarget(const QSize& source, const QSize& window, int scale);
    // The drawing widget's size: |source| scaled into the target with its aspect ratio kept.
    static QSize widgetSize(const QSize& source, const QSize& window, int scale);

    // |size| in device pixels: each side times |pixel_ratio|, rounded half away from zero and
    // kept in the 32-bit range.
    static QSize devicePixels(const QSize& size, qreal pixel_ratio);

    // Where a detached window goes to show the remote screen: shown normal at |size| and |pos|
    // when the screen plus the window's decorations fits the available area in both directions,
    // else maximized.
    struct Autosize
    {
        bool maximize = false;
        QSize size;
        QPoint pos;
    };
    static Autosize autosize(const QSize& remote_screen, const QRect& available,
                             const QSize& decorations, int scale);

    // A widget point in frame pixels, so that the widget's last pixel is the frame's last pixel
    // at any scale; 0 on an axis where the widget is at most one pixel.
    static QPoint toFrame(const QPoint& widget_pos, const QSize& widget, const QSize& frame);

    // The widget area to repaint for |frame_rect| (frame pixels), with a pixel of margin around
    // the scaled rectangle for the smoothing, clipped to the widget; empty when outside.
    static QRect dirtyWidgetRect(const QRect& frame_rect, const QSize& widget, const QSize& frame);

    // The panel's left edge for its centre at |percent| of the window's width, kept inside the
    // window (0 when the panel is wider than the window).
    static int panelX(int window_width, int percent, int panel_width);
    // The panel's left edge after a drag by |dx|, kept inside the window, and its new centre in
    // percent of the window's width.
    static int draggedPanelX(int panel_x, int dx, int window_width, int panel_width);
    static int panelPercent(int panel_x, int panel_width, int window_width);

    // A host's cursor drawn for |dpi|: its size and hot spot at 96 dots per inch, each side at
    // least 1 and at most kMaxCursorSide. |scaled| is false when the image stays as it is.
    struct Cursor
    {
        bool scaled = false;
        QSize size;
        QPoint hotspot;
    };
    static Cursor cursor(const QSize& size, const QPoint& hotspot, const QPoint& dpi);

private:
    DesktopGeometry() = delete;
};

#endif  // CLIENT_UI_DESKTOP_DESKTOP_GEOMETRY_H
