#ifndef CLIENT_ROUTER_ROUTER_TEST_UTIL_H
#define CLIENT_ROUTER_ROUTER_TEST_UTIL_H

#include <QString>

#include <functional>

namespace router_test
{

// Runs |action| and returns the log lines it wrote, INFO and above, as they appear on standard
// error. Turns logging to standard error on for the rest of the test run.
QString capturedLog(const std::function<void()>& action);

}  // namespace router_test

#endif  // CLIENT_ROUTER_ROUTER_TEST_UTIL_H
