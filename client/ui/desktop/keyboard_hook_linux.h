#ifndef CLIENT_UI_DESKTOP_KEYBOARD_HOOK_LINUX_H
#define CLIENT_UI_DESKTOP_KEYBOARD_HOOK_LINUX_H

#include "client/ui/desktop/keyboard_hook.h"

#include <QPointer>

class QWindow;

// The X11 keyboard grab: while enabled, the widget's top-level window holds an active keyboard
// grab, so keys the window manager or desktop would take arrive as ordinary key events. An
// Xwayland server is asked first to allow the grab. Never emits sig_keyEvent: every key still
// comes through the toolkit.
//
// GUI thread only; a child of the widget it serves.
class KeyboardHookLinux final : public KeyboardHook
{
    Q_OBJECT

public:
    explicit KeyboardHookLinux(QWidget* widget);
    ~KeyboardHookLinux() override;

    void setEnabled(bool enable) override;

    bool isGrabbing() const { return !grabbed_window_.isNull(); }

private:
    // Sends the Xwayland request to allow a grab of |window_id|; nothing outside X11.
    static void allowXwaylandGrab(quint32 window_id);

    QWidget* const widget_;             // Not owned: the parent.
    QPointer<QWindow> grabbed_window_;  // Set while grabbing.

    Q_DISABLE_COPY_MOVE(KeyboardHookLinux)
};

#endif  // CLIENT_UI_DESKTOP_KEYBOARD_HOOK_LINUX_H
