#include "client/ui/desktop/keyboard_hook_linux.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

KeyboardHookLinux::KeyboardHookLinux(QWidget* widget) : KeyboardHook(widget), widget_(widget)
{
    LOG(LS_TRACE) << "Ctor";
}

KeyboardHookLinux::~KeyboardHookLinux()
{
    LOG(LS_TRACE) << "Dtor";
    setEnabled(false);
}

void KeyboardHookLinux::setEnabled(bool enable)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (grabbed_window_)
    {
        if (enable)
            return;
        grabbed_window_->setKeyboardGrabEnabled(false);
        grabbed_window_.clear();
        LOG(LS_INFO) << "Keyboard grab disabled";
        return;
    }

    if (!enable)
        return;

    QWidget* top_level = widget_->window();
    QWindow* window = top_level ? top_level->windowHandle() : nullptr;
    if (!window)
        return;

    allowXwaylandGrab(static_cast<quint32>(window->winId()));

    if (window->setKeyboardGrabEnabled(true))
    {
        grabbed_window_ = window;
        LOG(LS_INFO) << "Keyboard grab enabled";
    }
    else
    {
        LOG(LS_ERROR) << "Unable to grab keyboard, key combinations are not intercepted";
    }
}

// static
void KeyboardHookLinux::allowXwaylandGrab(quint32 window_id)
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;

    static const char kAtomName[] = "_XWAYLAND_MAY_GRAB_KEYBOARD";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(sizeof(kAtomName) - 1), kAtomName),
        nullptr);
    if (!reply)
        return;
    const xcb_atom_t atom = reply->atom;
    free(reply);

    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return;

    // The event is always 32 bytes on the wire, whatever the struct's padding.
    char buffer[32];
    std::memset(buffer, 0, sizeof(buffer));
    auto* event = reinterpret_cast<xcb_client_message_event_t*>(buffer);
    event->response_type = XCB_CLIENT_MESSAGE;
    event->format = 32;
    event->sequence = 0;
    event->window = window_id;
    event->type = atom;
    event->data.data32[0] = 1;

    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   buffer);
    xcb_flush(connection);
}
