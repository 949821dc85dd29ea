/*
 * Stores the left press position and measures later left-button moves against it to decide when to
 * call back.
 */
#include "client/ui/management/viewport_drag_gesture.h"

#include <QApplication>
#include <QMouseEvent>

bool ViewportDragGesture::filter(QEvent* event, const std::function<void()>& start_drag)
{
    if (event->type() == QEvent::MouseButtonPress)
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            start_pos_ = mouse->position().toPoint();
        return false;
    }
    if (event->type() != QEvent::MouseMove)
        return false;

    auto* mouse = static_cast<QMouseEvent*>(event);
    // For a move, button() is always NoButton, so the held buttons are tested.
    if (!(mouse->buttons() & Qt::LeftButton))
        return false;
    const QPoint delta = mouse->position().toPoint() - start_pos_;
    // With a start distance of 10, moving 6 across and 4 down is not enough; 6 and 5 is.
    if (delta.manhattanLength() > QApplication::startDragDistance())
        start_drag();
    return true;
}
