#ifndef CLIENT_UI_DESKTOP_MOUSE_TRACKER_H
#define CLIENT_UI_DESKTOP_MOUSE_TRACKER_H

#include <QEvent>
#include <QPoint>

#include <cstdint>

// Turns the drawing widget's mouse and wheel input into button masks: the buttons held, one wheel
// step per event (a delta of several notches gives several events), nothing for a repeat of the
// last position and buttons. Remembers the last position and buttons to release them later.
//
// Lives on the GUI thread as a member of the drawing widget.
class MouseTracker
{
public:
    static constexpr uint32_t kLeftButton = 0x001;
    static constexpr uint32_t kMiddleButton = 0x002;
    static constexpr uint32_t kRightButton = 0x004;
    static constexpr uint32_t kWheelUp = 0x008;
    static constexpr uint32_t kWheelDown = 0x010;
    static constexpr uint32_t kBackButton = 0x020;
    static constexpr uint32_t kForwardButton = 0x040;
    static constexpr uint32_t kWheelLeft = 0x080;
    static constexpr uint32_t kWheelRight = 0x100;
    static constexpr uint32_t kWheelBits = kWheelUp | kWheelDown | kWheelLeft | kWheelRight;
    static constexpr int kWheelNotch = 120;

    struct Output
    {
        uint32_t mask = 0;
        // How many times to emit the mask: 0 for nothing.
        int count = 0;
    };

    // A move keeps the last buttons; other events take |buttons| and, for a wheel, the delta.
    Output event(QEvent::Type type, Qt::MouseButtons buttons, const QPoint& pos,
                 const QPoint& wheel_delta);

    // The last mask without wheel bits, to be sent as released (mask 0) at the last position;
    // nothing (count 0) when no button is held.
    Output release();

    const QPoint& lastPos() const { return last_pos_; }
    uint32_t lastMask() const { return last_mask_; }

private:
    QPoint last_pos_;
    uint32_t last_mask_ = 0;
};

#endif  // CLIENT_UI_DESKTOP_MOUSE_TRACKER_H
