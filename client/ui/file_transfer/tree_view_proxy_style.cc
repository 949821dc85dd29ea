#include "client/ui/file_transfer/tree_view_proxy_style.h"

#include <QStyleOption>
#include <QWidget>

namespace
{

QObject* ownerOf(QStyle* style)
{
    return style ? style->parent() : nullptr;
}

}  // namespace

TreeViewProxyStyle::TreeViewProxyStyle(QStyle* style) : TreeViewProxyStyle(style, ownerOf(style)) {}

TreeViewProxyStyle::TreeViewProxyStyle(QStyle* style, QObject* owner) : QProxyStyle(style)
{
    // QProxyStyle adopts the style it wraps; hand it back to whoever owned it (the application
    // for its own style), so that it outlives this proxy.
    if (style)
        style->setParent(owner);
}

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
