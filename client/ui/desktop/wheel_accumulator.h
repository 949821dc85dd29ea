#ifndef CLIENT_UI_DESKTOP_WHEEL_ACCUMULATOR_H
#define CLIENT_UI_DESKTOP_WHEEL_ACCUMULATOR_H

#include <QPoint>

#include <array>

// Adds up the angle deltas of a fine-grained wheel until a whole notch (120) is reached in a
// direction, so the host gets one wheel step per notch and not one per small event. The
// accumulated delta goes out whole and that direction starts again from 0.
//
// Lives on the GUI thread as a member of the desktop window.
class WheelAccumulator
{
public:
    static constexpr int kNotch = 120;

    struct Steps
    {
        // The deltas to send, vertical (0, y) first, then horizontal (x, 0); |count| of them.
        std::array<QPoint, 2> deltas;
        int count = 0;
    };

    Steps add(const QPoint& angle_delta);
    void reset() { accumulated_ = QPoint(); }
    const QPoint& accumulated() const { return accumulated_; }

private:
    QPoint accumulated_;
};

#endif  // CLIENT_UI_DESKTOP_WHEEL_ACCUMULATOR_H
