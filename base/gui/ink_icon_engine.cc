/*
 * Draws a single-colour SVG so that it stays visible on the current window colour. paint()
 * converts its target to device pixels and hands over to pixmap(), which answers from the shared
 * QPixmapCache or renders the SVG and passes it through forPalette(). That step measures the mean
 * ink against the window and repaints the shape in the text colour when the contrast is too low.
 * The engine itself holds nothing but the path.
 */
#include "base/gui/ink_icon_engine.h"

#include "base/gui/gui_application.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include <cmath>

namespace
{

// Undoes the sRGB gamma of one 0 to 255 component, giving linear light from 0 to 1: 119 becomes
// about 0.184, not 0.467.
double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) +
           0.0722 * channel(rgb.blue());
}

}  // namespace

InkIconEngine::InkIconEngine(const QString& path) : path_(path) {}

InkIconEngine::~InkIconEngine() = default;

// static
double InkIconEngine::contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// static
QColor InkIconEngine::inkColor(const QImage& image)
{
    // The loop applies the alpha itself, so it needs unpremultiplied components; premultiplied
    // ones would be weighted twice.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    double weight = 0;
    double red = 0;
    double green = 0;
    double blue = 0;
    for (int y = 0; y < argb.height(); ++y)
    {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
        {
            const int alpha = qAlpha(line[x]);
            weight += alpha;
            red += alpha * qRed(line[x]);
            green += alpha * qGreen(line[x]);
            blue += alpha * qBlue(line[x]);
        }
    }
    // An image with no pixels, or only fully transparent ones, has no weight, and the division
    // below would be by zero.
    if (weight == 0)
        return Qt::black;
    return QColor(int(std::lround(red / weight)), int(std::lround(green / weight)),
                  int(std::lround(blue / weight)));
}

// static
QImage InkIconEngine::tinted(const QImage& image, const QColor& ink)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    // SourceIn scales the ink by the alpha already in the image, so antialiased edges stay soft;
    // an opaque ink leaves the coverage unchanged.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), ink);
    painter.end();
    return result;
}

// static
QImage InkIconEngine::forPalette(const QImage& image, const QPalette& palette, QIcon::Mode mode)
{
    const QColor window = palette.color(QPalette::Window);
    // Returning the image itself keeps its cacheKey, by which pixmap() tells that nothing was
    // tinted.
    if (contrastRatio(inkColor(image), window) >= kMinContrast)
        return image;
    const QPalette::ColorGroup group =
        mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
    return tinted(image, palette.color(group, QPalette::WindowText));
}

void InkIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                          QIcon::State state)
{
    // At ratio 2 a 24x24 rect asks for 48x48 pixels, and the ratio set on the pixmap maps them
    // back to 24x24.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, drawn);
}

QPixmap InkIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /* state */)
{
    if (size.isEmpty())
        return QPixmap();
    const QPalette palette = QApplication::palette();
    // Both colours are part of the key, so once either changes, a pixmap made for the former one
    // is no longer found.
    const QString cache_key = QStringLiteral("ink:%1:%2x%3:%4:%5:%6")
                                  .arg(path_)
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(int(mode))
                                  .arg(palette.color(QPalette::Window).rgba())
                                  .arg(palette.color(QPalette::WindowText).rgba());
    QPixmap result;
    if (QPixmapCache::find(cache_key, &result))
        return result;

    const QImage image = GuiApplication::svgImage(path_, size);
    // A failed rendering isn't cached, so the next call tries again.
    if (image.isNull())
        return QPixmap();
    const QImage shown = forPalette(image, palette, mode);
    result = QPixmap::fromImage(shown);
    // A tinted icon has its disabled look already; one in its own colours gets the style's.
    if (shown.cacheKey() == image.cacheKey() &&
        (mode == QIcon::Disabled || mode == QIcon::Selected))
    {
        QStyleOption option;
        option.palette = palette;
        result = QApplication::style()->generatedIconPixmap(mode, result, &option);
    }
    QPixmapCache::insert(cache_key, result);
    return result;
}

QSize InkIconEngine::actualSize(const QSize& size, QIcon::Mode /* mode */, QIcon::State /* state */)
{
    return size;
}

QIconEngine* InkIconEngine::clone() const
{
    return new InkIconEngine(path_);
}

QString InkIconEngine::key() const
{
    return QStringLiteral("ink");
}

bool InkIconEngine::isNull()
{
    return path_.isEmpty();
}
