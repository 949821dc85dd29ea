#include "client/ui/desktop/mouse_tracker.h"

#include <algorithm>
#include <cstdlib>

MouseTracker::Output MouseTracker::event(QEvent::Type type, Qt::MouseButtons buttons,
                                         const QPoint& pos, const QPoint& wheel_delta)
{
    uint32_t mask = 0;
    int steps = 0;
    if (type == QEvent::MouseMove)
    {
        mask = last_mask_;
    }
    else
    {
        if (buttons & Qt::LeftButton)
            mask |= kLeftButton;
        if (buttons & Qt::MiddleButton)
            mask |= kMiddleButton;
        if (buttons & Qt::RightButton)
            mask |= kRightButton;
        if (buttons & Qt::BackButton)
            mask |= kBackButton;
        if (buttons & Qt::ForwardButton)
            mask |= kForwardButton;

        if (type == QEvent::Wheel)
        {
            // The vertical wheel first; the horizontal one only when the vertical did not move.
            if (wheel_delta.y() != 0)
            {
                mask |= wheel_delta.y() > 0 ? kWheelUp : kWheelDown;
                steps = std::max(std::abs(wheel_delta.y() / kWheelNotch), 1);
            }
            else if (wheel_delta.x() != 0)
            {
                mask |= wheel_delta.x() > 0 ? kWheelLeft : kWheelRight;
                steps = std::max(std::abs(wheel_delta.x() / kWheelNotch), 1);
            }
        }
    }

    if (pos == last_pos_ && mask == last_mask_)
        return Output{};

    last_pos_ = pos;
    last_mask_ = mask & ~kWheelBits;
    return Output{mask, (mask & kWheelBits) ? steps : 1};
}

MouseTracker::Output MouseTracker::release()
{
    if (last_mask_ == 0)
        return Output{};
    last_mask_ = 0;
    return Output{0, 1};
}
