#include "client/ui/desktop/desktop_geometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

TEST(DesktopGeometryTest, WidgetSizeForScale)
{
    struct Case
    {
        QSize source;
        QSize window;
        int scale;
        QSize expected;
    };
    const Case cases[] = {
        {{1920, 1080}, {800, 600}, 50, {960, 540}},
        {{1920, 1080}, {800, 600}, 100, {1920, 1080}},
        // Fit keeps the aspect: 1000 x 562.5 truncated.
        {{1920, 1080}, {1000, 1000}, DesktopGeometry::kFitWindow, {1000, 562}},
        {{1080, 1920}, {1000, 1000}, DesktopGeometry::kFitWindow, {562, 1000}},
        // Fit also grows a small screen to the window.
        {{640, 480}, {1280, 1024}, DesktopGeometry::kFitWindow, {1280, 960}},
        // Truncating the target and keeping the aspect can lose a pixel.
        {{1919, 1079}, {0, 0}, 75, {1438, 809}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(DesktopGeometry::widgetSize(c.source, c.window, c.scale), c.expected)
            << c.scale << " " << c.source.width();
    }
}

TEST(DesktopGeometryTest, DevicePixelsRoundHalfAwayAndSaturate)
{
    EXPECT_EQ(DesktopGeometry::devicePixels({801, 601}, 1.25), QSize(1001, 751));
    EXPECT_EQ(DesktopGeometry::devicePixels({801, 601}, 1.0), QSize(801, 601));
    EXPECT_EQ(DesktopGeometry::devicePixels({3, 5}, 1.5), QSize(5, 8));  // 4.5 -> 5, 7.5 -> 8
    const int max = std::numeric_limits<int>::max();
    EXPECT_EQ(DesktopGeometry::devicePixels({max, 10}, 2.0), QSize(max, 20));
}

TEST(DesktopGeometryTest, FrameMappingReachesTheLastPixel)
{
    struct Case
    {
        QPoint pos;
        QSize widget;
        QSize frame;
        QPoint expected;
    };
    const Case cases[] = {
        {{959, 539}, {960, 540}, {1920, 1080}, {1919, 1079}},
        {{0, 0}, {960, 540}, {1920, 1080}, {0, 0}},
        {{1919, 1079}, {1920, 1080}, {1920, 1080}, {1919, 1079}},
        {{500, 300}, {1920, 1080}, {1920, 1080}, {500, 300}},
        // A widget one pixel wide maps every x to 0.
        {{0, 10}, {1, 540}, {1920, 1080}, {0, 20}},
        {{3, 10}, {0, 540}, {1920, 1080}, {0, 20}},
        // Upscaled: widget 3840 wide on a frame of 1920.
        {{3839, 0}, {3840, 2160}, {1920, 1080}, {1919, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopGeometry::toFrame(c.pos, c.widget, c.frame), c.expected);
}

TEST(DesktopGeometryTest, DirtyRectangles)
{
    // Half size: a 1 x 1 rectangle at (10, 10) repaints (4, 4) to (6, 6) inclusive.
    EXPECT_EQ(DesktopGeometry::dirtyWidgetRect(QRect(10, 10, 1, 1), {960, 540}, {1920, 1080}),
              QRect(QPoint(4, 4), QPoint(6, 6)));
    // At the right and bottom edge the area is clipped to the widget.
    EXPECT_EQ(
        DesktopGeometry::dirtyWidgetRect(QRect(1900, 1060, 20, 20), {1920, 1080}, {1920, 1080}),
        QRect(QPoint(1899, 1059), QPoint(1919, 1079)));
    EXPECT_EQ(DesktopGeometry::dirtyWidgetRect(QRect(0, 0, 4, 4), {100, 100}, {100, 100}),
              QRect(QPoint(0, 0), QPoint(4, 4)));
    // Outside the frame: nothing.
    EXPECT_TRUE(DesktopGeometry::dirtyWidgetRect(QRect(5000, 5000, 4, 4), {100, 100}, {100, 100})
                    .isEmpty());
    EXPECT_TRUE(DesktopGeometry::dirtyWidgetRect(QRect(0, 0, 4, 4), {100, 100}, {0, 0}).isEmpty());
}

TEST(DesktopGeometryTest, Autosize)
{
    const QRect available(0, 0, 1920, 1040);
    const QSize decorations(2, 30);

    // Fits: shown normal, centred with the decorations.
    DesktopGeometry::Autosize a =
        DesktopGeometry::autosize({1280, 800}, available, decorations, 100);
    EXPECT_FALSE(a.maximize);
    EXPECT_EQ(a.size, QSize(1280, 800));
    EXPECT_EQ(a.pos, QPoint(960 - 641, 520 - 415));

    // The scale sizes the window but not the decision: 1280 x 800 at 50 %.
    a = DesktopGeometry::autosize({1280, 800}, QRect(100, 50, 1920, 1040), decorations, 50);
    EXPECT_EQ(a.size, QSize(640, 400));
    EXPECT_EQ(a.pos, QPoint(100 + 960 - 641, 50 + 520 - 415));

    // Exactly the available width with decorations is maximized.
    a = DesktopGeometry::autosize({1918, 800}, available, decorations, 100);
    EXPECT_TRUE(a.maximize);
    a = DesktopGeometry::autosize({1917, 800}, available, decorations, 100);
    EXPECT_FALSE(a.maximize);
    a = DesktopGeometry::autosize({1920, 1080}, available, decorations, 50);
    EXPECT_TRUE(a.maximize);
}

TEST(DesktopGeometryTest, PanelPlacement)
{
    EXPECT_EQ(DesktopGeometry::panelX(1000, 50, 200), 400);
    // Wider than the window: at 0.
    EXPECT_EQ(DesktopGeometry::panelX(300, 50, 400), 0);
    EXPECT_EQ(DesktopGeometry::panelX(1000, 100, 200), 800);
    EXPECT_EQ(DesktopGeometry::panelX(1000, 0, 200), 0);

    // Dragged so that its centre is at 25 %; a wider window keeps it there.
    const int x = DesktopGeometry::draggedPanelX(400, -250, 1000, 200);
    EXPECT_EQ(x, 150);
    const int percent = DesktopGeometry::panelPercent(x, 200, 1000);
    EXPECT_EQ(percent, 25);
    EXPECT_EQ(DesktopGeometry::panelX(2000, percent, 200), 400);
    EXPECT_EQ(DesktopGeometry::draggedPanelX(400, -900, 1000, 200), 0);
    EXPECT_EQ(DesktopGeometry::draggedPanelX(400, 900, 1000, 200), 800);
}

TEST(DesktopGeometryTest, CursorScaling)
{
    struct Case
    {
        QSize size;
        QPoint hotspot;
        QPoint dpi;
        bool scaled;
        QSize expected_size;
        QPoint expected_hotspot;
    };
    const Case cases[] = {
        {{64, 64}, {10, 11}, {96, 96}, false, {64, 64}, {10, 11}},
        {{64, 64}, {10, 11}, {192, 192}, true, {32, 32}, {5, 6}},
        // One dimension only.
        {{32, 32}, {8, 8}, {96, 144}, true, {32, 21}, {8, 5}},
        // Never below one pixel.
        {{4, 4}, {1, 1}, {960, 960}, true, {1, 1}, {0, 0}},
        // A tiny announced resolution would ask for 49,152 pixels a side: held at 512.
        {{512, 512}, {256, 100}, {1, 1}, true, {512, 512}, {256, 100}},
        {{32, 32}, {16, 16}, {48, 48}, true, {64, 64}, {32, 32}},
        // No resolution at all: left as drawn rather than divided by zero.
        {{32, 32}, {16, 16}, {0, 0}, false, {32, 32}, {16, 16}},
    };
    for (const Case& c : cases)
    {
        const DesktopGeometry::Cursor cursor = DesktopGeometry::cursor(c.size, c.hotspot, c.dpi);
        EXPECT_EQ(cursor.scaled, c.scaled) << c.dpi.x();
        EXPECT_EQ(cursor.size, c.expected_size) << c.dpi.x();
        EXPECT_EQ(cursor.hotspot, c.expected_hotspot) << c.dpi.x();
    }
}

}  // namespace
