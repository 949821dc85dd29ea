#ifndef TESTS_SUPPORT_TEST_UTIL_H
#define TESTS_SUPPORT_TEST_UTIL_H

#include <QString>

#include <chrono>
#include <functional>

namespace test {

// The source tree and the build tree, as CTest tells the test (falls back to the build-time
// paths when the test is started by hand).
QString sourceDir();
QString binaryDir();

// Runs the Qt event loop until |condition| holds or |timeout| passes; returns the condition.
bool waitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Debian's own Python, which has the reference modules the cross-checks need.
QString python3();

} // namespace test

#endif // TESTS_SUPPORT_TEST_UTIL_H
