#ifndef CLIENT_UI_FILE_TRANSFER_TREE_VIEW_PROXY_STYLE_H
#define CLIENT_UI_FILE_TRANSFER_TREE_VIEW_PROXY_STYLE_H

#include <QProxyStyle>

// Draws the drop indicator of a file list across the whole row, since a drop lands on the row's
// folder whichever cell is under the mouse. Everything else is the wrapped style's.
//
// Wraps its own instance of the view's style, made by name: a proxy becomes the proxy of the
// style it wraps, so wrapping the application's style would leave that style pointing at a
// proxy that dies with the view.
//
// GUI thread only; owned by its FileList.
class TreeViewProxyStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    explicit TreeViewProxyStyle(const QString& style_name);
    ~TreeViewProxyStyle() override;

    // The rectangle the drop indicator is drawn in for |rect| over |widget|.
    static QRect dropIndicatorRect(const QRect& rect, const QWidget* widget);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

#endif  // CLIENT_UI_FILE_TRANSFER_TREE_VIEW_PROXY_STYLE_H
