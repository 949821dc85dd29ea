#ifndef TESTS_SUPPORT_TONE_CHECK_H
#define TESTS_SUPPORT_TONE_CHECK_H

#include "tests/support/pulse_server.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace test
{

// Checks that both channels of |captured| (the sink's monitor) hold a 2 s tone of |hz| at a
// peak of |amplitude|, and records what was measured under |name|.
inline void expectTwoSecondTone(const QByteArray& captured, int hz, int amplitude,
                                const std::string& name)
{
    for (int channel : {0, 1})
    {
        const ToneMeasure m = measureTone(captured, channel);
        ::testing::Test::RecordProperty(name + "_" + std::to_string(channel),
                                        std::to_string(m.frequency) + " Hz, rms " +
                                            std::to_string(m.rms) + ", " +
                                            std::to_string(m.sounding_seconds) + " s");
        // Mono played without conversion would sound at twice the pitch, for half the time: the
        // pitch is what tells it, since a loaded machine can lose as much of the tone.
        EXPECT_NEAR(m.frequency, hz, 10) << channel;
        EXPECT_NEAR(m.rms, amplitude / std::sqrt(2.0), amplitude * 0.07) << channel;
        // The tone at most once. The sink drops what a busy machine let the stream run dry for
        // (0.7 s seen in a sanitizer build, more on a heavier machine), so only enough of it is
        // asked for to measure the pitch and level over a few windows.
        EXPECT_GT(m.sounding_seconds, 0.6) << channel;
        EXPECT_LT(m.sounding_seconds, 2.1) << channel;
    }
}

}  // namespace test

#endif  // TESTS_SUPPORT_TONE_CHECK_H
