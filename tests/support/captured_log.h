#ifndef TESTS_SUPPORT_CAPTURED_LOG_H
#define TESTS_SUPPORT_CAPTURED_LOG_H

#include <QString>

#include <functional>

namespace test
{

// The log lines (INFO and up) that |action| wrote. Logging goes to standard error from the
// first call on, for the rest of the test process.
QString capturedLog(const std::function<void()>& action);

}  // namespace test

#endif  // TESTS_SUPPORT_CAPTURED_LOG_H
