#ifndef CLIENT_UI_SESSION_POINTER_BUTTONS_H
#define CLIENT_UI_SESSION_POINTER_BUTTONS_H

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

private:
    PointerButtons() = delete;
};

#endif  // CLIENT_UI_SESSION_POINTER_BUTTONS_H
