#ifndef CLIENT_UI_WINDOW_PLACEMENT_H
#define CLIENT_UI_WINDOW_PLACEMENT_H

#include <QMargins>
#include <QRect>

class QWidget;

// Keeps top-level windows where the user can reach them: a saved or default size larger than the
// available area of the screen (a smaller screen, a larger scale factor) is cut down to it, and a
// window is moved so that all of it, its title bar included, lies on the screen. Decisions only;
// GUI thread.
class WindowPlacement
{
public:
    // |geometry| (the client area, as QWidget::geometry gives it) cut to |available| and moved
    // into it, with room for the window manager's |frame| (title bar and borders) around it.
    static QRect fitted(const QRect& geometry, const QRect& available, const QMargins& frame);

    // The window manager's frame around |window|: its own once it is framed, else a guess of a
    // title bar and thin borders.
    static QMargins frameMargins(const QWidget* window);

    // Shrinks the window's minimum size where the screen is smaller, then its size; moves it
    // onto the screen only where it has a position of its own (a restored one), so that a new
    // window is still placed by the window manager.
    static void fitIntoScreen(QWidget* window);

    // Centres the top-level |window| over |over| (or its screen when |over| is null), all of it
    // on the available area of that screen.
    static void centerOver(QWidget* window, const QWidget* over);
};

#endif  // CLIENT_UI_WINDOW_PLACEMENT_H
