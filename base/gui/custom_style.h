#ifndef BASE_GUI_CUSTOM_STYLE_H
#define BASE_GUI_CUSTOM_STYLE_H

#include "base/threading/thread_checker.h"

#include <QProxyStyle>

// The application style: the base style (Fusion once a theme is set) with one configured small
// icon size, and line edits, spin boxes and combo boxes of one height, so that a form mixing
// them lines up.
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

private:
    const int small_icon_size_;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(CustomStyle)
};

#endif  // BASE_GUI_CUSTOM_STYLE_H
