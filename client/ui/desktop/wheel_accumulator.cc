#include "client/ui/desktop/wheel_accumulator.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

WheelAccumulator::Steps WheelAccumulator::add(const QPoint& angle_delta)
{
    // 64-bit sums would not help the host; a saturated delta is as good as any very large one.
    auto saturatedAdd = [](int a, int b)
    {
        const long long sum = static_cast<long long>(a) + b;
        return static_cast<int>(std::max<long long>(std::min<long long>(sum, INT_MAX), INT_MIN));
    };
    accumulated_.setX(saturatedAdd(accumulated_.x(), angle_delta.x()));
    accumulated_.setY(saturatedAdd(accumulated_.y(), angle_delta.y()));

    Steps steps;
    if (std::abs(static_cast<long long>(accumulated_.y())) >= kNotch)
    {
        steps.deltas[steps.count++] = QPoint(0, accumulated_.y());
        accumulated_.setY(0);
    }
    if (std::abs(static_cast<long long>(accumulated_.x())) >= kNotch)
    {
        steps.deltas[steps.count++] = QPoint(accumulated_.x(), 0);
        accumulated_.setX(0);
    }
    return steps;
}
