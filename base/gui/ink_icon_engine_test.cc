/*
 * Checks that icons from inkIcon() contrast with the window under the default and the dark
 * palette, keep the shape of the plain SVG rendering and follow a palette change. The fixture's
 * tests switch the application's palette and measure the result with the engine's own static
 * functions; a separate test compares the contrast function with known ratios.
 */
#include "base/gui/ink_icon_engine.h"

#include "base/gui/gui_application.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>

#include <gtest/gtest.h>

namespace
{

// The grey one-colour icons that the tool bars, tabs and fields show.
const char* const kIcons[] = {
    ":/img/settings.svg", ":/img/close-window.svg",  ":/img/minimize-window.svg",
    ":/img/menu.svg",     ":/img/tools.svg",         ":/img/move.svg",
    ":/img/search.svg",   ":/img/show-password.svg", ":/img/hide-password.svg"};

class InkIconEngineTest : public testing::Test
{
protected:
    // The palette belongs to the whole application, so the default is put back for the tests that
    // run after.
    ~InkIconEngineTest() override { QApplication::setPalette(QPalette()); }

    // A ratio of 1.0 gives 24x24 pixels whatever the screen, so the result can be compared pixel
    // by pixel with an SVG rendered at that size.
    static QImage drawn(const QString& path, QIcon::Mode mode = QIcon::Normal)
    {
        return GuiApplication::inkIcon(path)
            .pixmap(QSize(24, 24), 1.0, mode)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
};

TEST_F(InkIconEngineTest, GreyIconsStandOutFromTheWindowInBothThemes)
{
    for (const bool dark : {false, true})
    {
        QApplication::setPalette(dark ? GuiApplication::createDarkPalette() : QPalette());
        const QColor window = QApplication::palette().color(QPalette::Window);
        for (const char* path : kIcons)
        {
            SCOPED_TRACE(std::string(path) + (dark ? " dark" : " light"));
            const QImage image = drawn(QString::fromLatin1(path));
            ASSERT_FALSE(image.isNull());
            // As drawn without the engine, the dark window swallows them.
            const QImage plain = GuiApplication::svgImage(QString::fromLatin1(path), {24, 24});
            if (dark)
            {
                // Shows that the icon needs tinting at all; without this, the check below could
                // pass on ink that was bright enough from the start.
                EXPECT_LT(InkIconEngine::contrastRatio(InkIconEngine::inkColor(plain), window),
                          InkIconEngine::kMinContrast);
            }
            EXPECT_GE(InkIconEngine::contrastRatio(InkIconEngine::inkColor(image), window),
                      InkIconEngine::kMinContrast);
            // The shape stays: the same pixels are covered.
            for (int y = 0; y < image.height(); ++y)
            {
                for (int x = 0; x < image.width(); ++x)
                    ASSERT_EQ(qAlpha(image.pixel(x, y)), qAlpha(plain.pixel(x, y)))
                        << x << "," << y;
            }
            // On the light window they keep their own colours.
            if (!dark)
            {
                // Images in different formats compare unequal, hence the conversion to the format
                // drawn() returns.
                EXPECT_EQ(image, plain.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            }
        }
    }
}

TEST_F(InkIconEngineTest, FollowsAPaletteChangeWithoutBeingSetAgain)
{
    // Made once, before either palette is set: a colour fixed at creation would give equal results
    // below.
    const QIcon icon = GuiApplication::inkIcon(QStringLiteral(":/img/settings.svg"));
    QApplication::setPalette(QPalette());
    const QColor light = InkIconEngine::inkColor(icon.pixmap(QSize(24, 24), 1.0).toImage());
    QApplication::setPalette(GuiApplication::createDarkPalette());
    const QColor dark = InkIconEngine::inkColor(icon.pixmap(QSize(24, 24), 1.0).toImage());
    // Tinting gives every covered pixel the same text colour, so the weighted mean is exactly that
    // colour.
    EXPECT_EQ(dark, QColor(Qt::white));
    EXPECT_NE(light, dark);
}

TEST_F(InkIconEngineTest, DisabledIconsTakeTheDisabledTextColour)
{
    QApplication::setPalette(GuiApplication::createDarkPalette());
    const QImage normal = drawn(QStringLiteral(":/img/tools.svg"));
    const QImage disabled = drawn(QStringLiteral(":/img/tools.svg"), QIcon::Disabled);
    EXPECT_GT(InkIconEngine::inkColor(normal).lightness(),
              InkIconEngine::inkColor(disabled).lightness());
    // forPalette() doesn't measure the contrast again after tinting, so a disabled icon may end up
    // below kMinContrast; the bound here is lower for that reason.
    EXPECT_GE(InkIconEngine::contrastRatio(InkIconEngine::inkColor(disabled),
                                           QApplication::palette().color(QPalette::Window)),
              1.5);
}

TEST(InkIconEngineContrastTest, MatchesTheWcagFormula)
{
    // Reference values from the WCAG 2 definition of relative luminance.
    EXPECT_NEAR(InkIconEngine::contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(InkIconEngine::contrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(InkIconEngine::contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    // Unequal components bring the channel weights into play, which greys can't, as the weights
    // add up to 1. The luminance is about 0.215, and 0.265 / 0.05 gives 5.30.
    EXPECT_NEAR(InkIconEngine::contrastRatio(QColor(42, 130, 218), Qt::black), 5.30, 0.01);
}

}  // namespace
