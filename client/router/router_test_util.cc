#include "client/router/router_test_util.h"

#include "tests/support/captured_log.h"

namespace router_test
{

QString capturedLog(const std::function<void()>& action)
{
    return test::capturedLog(action);
}

}  // namespace router_test
