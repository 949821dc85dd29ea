#ifndef BASE_GUI_CUSTOM_STYLE_H
#define BASE_GUI_CUSTOM_STYLE_H

#include "base/threading/thread_checker.h"

#include <QProxyStyle>

// The application style: the base style (Fusion once a theme is set) with one configured small
// icon size, and line edits, spin boxes and combo boxes of one height, so that a form mixing
// them lines up. On a dark palette it also frames check boxes (in forms, item views and menus)
// and marks the selected tab with the highlight colour: Fusion draws both from darker shades of
// the window colour, which vanish on a dark window.
//
// Lives on the GUI thread; owned by the application (QApplication::setStyle).
class CustomStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    // Without |base| the style works on the platform's default style.
    explicit CustomStyle(int small_icon_size, QStyle* base = nullptr);
    ~CustomStyle() override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    // Whether |palette| is a dark one: its window colour darker than middle grey.
    static bool isDark(const QPalette& palette);

private:
    const int small_icon_size_;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(CustomStyle)
};

#endif  // BASE_GUI_CUSTOM_STYLE_H
