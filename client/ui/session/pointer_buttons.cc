#include "client/ui/session/pointer_buttons.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace
{

// The X connection and its first root window; null off X11.
xcb_connection_t* x11Connection(xcb_window_t* root)
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (!screens.rem)
        return nullptr;
    *root = screens.data->root;
    return connection;
}

}  // namespace

bool PointerButtons::isLeftButtonDown()
{
    xcb_window_t root = XCB_NONE;
    xcb_connection_t* connection = x11Connection(&root);
    if (!connection)
        return QGuiApplication::mouseButtons() & Qt::LeftButton;

    const xcb_query_pointer_cookie_t cookie = xcb_query_pointer(connection, root);
    std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return QGuiApplication::mouseButtons() & Qt::LeftButton;
    return reply->mask & XCB_BUTTON_MASK_1;
}

// static
std::optional<QPoint> PointerButtons::windowPosition(const QWidget* window)
{
    xcb_window_t root = XCB_NONE;
    xcb_connection_t* connection = x11Connection(&root);
    if (!connection || !window || !window->internalWinId())
        return std::nullopt;

    const xcb_translate_coordinates_cookie_t cookie =
        xcb_translate_coordinates(connection, xcb_window_t(window->internalWinId()), root, 0, 0);
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}
