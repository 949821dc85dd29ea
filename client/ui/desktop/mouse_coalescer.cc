#include "client/ui/desktop/mouse_coalescer.h"

std::optional<MouseCoalescer::Event> MouseCoalescer::add(const Event& event)
{
    const bool plain_move =
        (event.mask & ~kWheelMask) == last_sent_buttons_ && !(event.mask & kWheelMask);
    if (plain_move)
    {
        if (pending_)
            ++dropped_;
        pending_ = event;
        return std::nullopt;
    }
    // The button change carries the newest position itself; the move before it is not lost
    // input, so it is not counted.
    pending_.reset();
    return event;
}

MouseCoalescer::Flush MouseCoalescer::flush(Event* event)
{
    if (!pending_)
        return Flush::STOP_TIMER;
    const Event pending = *pending_;
    pending_.reset();
    if (QPoint(pending.x, pending.y) != last_sent_pos_)
    {
        *event = pending;
        return Flush::SEND;
    }
    ++dropped_;
    return Flush::DROPPED;
}

void MouseCoalescer::sent(const Event& event)
{
    last_sent_pos_ = QPoint(event.x, event.y);
    ++sent_;
    last_sent_buttons_ = event.mask & ~kWheelMask;
}

void MouseCoalescer::reset()
{
    pending_.reset();
    last_sent_pos_ = QPoint();
    last_sent_buttons_ = 0;
    sent_ = 0;
    dropped_ = 0;
}
