#include "client/ui/file_transfer/tree_view_proxy_style.h"

#include <QStyleOption>
#include <QWidget>

TreeViewProxyStyle::TreeViewProxyStyle(const QString& style_name) : QProxyStyle(style_name) {}

TreeViewProxyStyle::~TreeViewProxyStyle() = default;

// static
QRect TreeViewProxyStyle::dropIndicatorRect(const QRect& rect, const QWidget* widget)
{
    if (!widget)
        return rect;
    QRect result = rect;
    result.setLeft(0);
    result.setRight(widget->width() - 4);
    return result;
}

void TreeViewProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const
{
    if (element == PE_IndicatorItemViewItemDrop && option && !option->rect.isNull())
    {
        QStyleOption copy(*option);
        copy.rect = dropIndicatorRect(option->rect, widget);
        QProxyStyle::drawPrimitive(element, &copy, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
