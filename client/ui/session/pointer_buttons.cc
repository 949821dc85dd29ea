#include "client/ui/session/pointer_buttons.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

bool PointerButtons::isLeftButtonDown()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return QGuiApplication::mouseButtons() & Qt::LeftButton;

    const xcb_setup_t* setup = xcb_get_setup(connection);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    if (!screens.rem)
        return QGuiApplication::mouseButtons() & Qt::LeftButton;

    const xcb_query_pointer_cookie_t cookie = xcb_query_pointer(connection, screens.data->root);
    std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return QGuiApplication::mouseButtons() & Qt::LeftButton;
    return reply->mask & XCB_BUTTON_MASK_1;
}
