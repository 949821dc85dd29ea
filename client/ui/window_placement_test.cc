#include "client/ui/window_placement.h"

#include <gtest/gtest.h>

TEST(WindowPlacementTest, AWindowIsCutAndMovedOntoTheAvailableArea)
{
    // A 1600x1000 screen at scale 2 with a 20 px panel at the top; 24 px title bars and 1 px
    // borders.
    const QRect available(0, 20, 800, 480);
    const QMargins frame(1, 24, 1, 1);
    struct Case
    {
        const char* what;
        QRect geometry;
        QRect expected;
    } cases[] = {
        {"fits as it is", QRect(100, 100, 400, 300), QRect(100, 100, 400, 300)},
        {"default size, larger than the screen", QRect(0, 0, 1050, 750), QRect(1, 44, 798, 455)},
        {"title bar above the top edge", QRect(0, 0, 300, 200), QRect(1, 44, 300, 200)},
        {"off the right and bottom edges", QRect(700, 450, 300, 200), QRect(499, 299, 300, 200)},
        {"off the left edge", QRect(-250, 100, 300, 200), QRect(1, 100, 300, 200)},
        {"wider only", QRect(50, 60, 900, 200), QRect(1, 60, 798, 200)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const QRect fit = WindowPlacement::fitted(c.geometry, available, frame);
        EXPECT_EQ(fit, c.expected);
        EXPECT_TRUE(available.contains(fit.marginsAdded(frame)));
    }
}

TEST(WindowPlacementTest, AScreenOfUnknownSizeChangesNothing)
{
    EXPECT_EQ(WindowPlacement::fitted(QRect(-5, -5, 3000, 2000), QRect(), QMargins(1, 20, 1, 1)),
              QRect(-5, -5, 3000, 2000));
}
