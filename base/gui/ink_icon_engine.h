#ifndef BASE_GUI_INK_ICON_ENGINE_H
#define BASE_GUI_INK_ICON_ENGINE_H

#include <QIconEngine>
#include <QString>

class QColor;
class QPalette;

// A one-colour built-in SVG icon (a gear, a cross, a wrench) drawn so that it shows on the
// application palette it is painted with: while its own ink stands out from the window colour
// it is drawn as it was made; where it would sink into it (grey ink on a dark window), the shape
// is painted in the palette's window-text colour instead. The palette is read at paint time, so
// an icon made once follows every later change of theme without being set again.
//
// GUI thread only, like every QIcon; owned by the QIcon made from it.
class InkIconEngine final : public QIconEngine
{
public:
    explicit InkIconEngine(const QString& path);
    ~InkIconEngine() override;

    // The smallest contrast ratio (WCAG) between the icon's ink and the window colour at which
    // the icon keeps its own colours.
    static constexpr double kMinContrast = 3.0;

    // The contrast ratio (WCAG) of two opaque colours, 1 to 21.
    static double contrastRatio(const QColor& a, const QColor& b);
    // The colour |image| is drawn in: the mean of its pixels weighted by their opacity; black
    // for an empty image.
    static QColor inkColor(const QImage& image);
    // |image| with its shape painted over in |ink|, its transparency kept.
    static QImage tinted(const QImage& image, const QColor& ink);
    // |image| as it shows on windows of |palette| in |mode|: tinted with the window-text colour
    // where its own ink contrasts too little with the window colour, else unchanged.
    static QImage forPalette(const QImage& image, const QPalette& palette, QIcon::Mode mode);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    const QString path_;
};

#endif  // BASE_GUI_INK_ICON_ENGINE_H
