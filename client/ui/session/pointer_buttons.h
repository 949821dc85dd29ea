#ifndef CLIENT_UI_SESSION_POINTER_BUTTONS_H
#define CLIENT_UI_SESSION_POINTER_BUTTONS_H

#include <QPoint>

#include <optional>

class QWidget;

// The state of the pointer's buttons as the window system sees it now. On X11 Qt learns of
// button changes only from events to its own windows: while the window manager moves a window
// (QWindow::startSystemMove) it holds the pointer, and the release that ends the move never
// reaches Qt, whose idea of the buttons then stays "left held" for good. So on X11 the X server
// is asked directly; elsewhere Qt's own state is right.
//
// GUI thread only; no state.
class PointerButtons
{
public:
    static bool isLeftButtonDown();

    // Where the X server has the top-left corner of |window|'s client area now, in root
    // coordinates; nullopt off X11 or for a window without a native handle. Some window managers
    // tell the client of an interactive move only once it has ended, so Qt's own position of the
    // window stays old while the user drags it by its title bar.
    static std::optional<QPoint> windowPosition(const QWidget* window);

private:
    PointerButtons() = delete;
};

#endif  // CLIENT_UI_SESSION_POINTER_BUTTONS_H
