#ifndef CLIENT_UI_MANAGEMENT_VIEWPORT_DRAG_GESTURE_H
#define CLIENT_UI_MANAGEMENT_VIEWPORT_DRAG_GESTURE_H

#include <QPoint>

#include <functional>

class QEvent;

// The mouse gesture with which a list page drags its selected rows: a left press remembers where
// it happened, and a move with the left button held past the start distance starts the drag.
// Such moves are always consumed, so the list never extends its selection by dragging.
//
// GUI thread only; a plain value owned by its page.
class ViewportDragGesture
{
public:
    // For the page's event filter on its view's viewport; true when |event| is consumed.
    bool filter(QEvent* event, const std::function<void()>& start_drag);

    // Where the last left press happened, in viewport coordinates.
    QPoint startPos() const { return start_pos_; }

private:
    QPoint start_pos_;
};

#endif  // CLIENT_UI_MANAGEMENT_VIEWPORT_DRAG_GESTURE_H
