/*
 * Points the logger at standard error once per process, then brackets the action with gtest's
 * stderr capture and returns the text written in between.
 */
#include "tests/support/captured_log.h"

#include "base/logging.h"

#include <gtest/gtest.h>

namespace test
{

QString capturedLog(const std::function<void()>& action)
{
    // The static initializer runs on the first call only, so later calls leave the logger as it
    // is.
    static const bool initialized = []()
    {
        LoggingSettings settings;
        settings.destinations = LOG_TO_STDERR;
        settings.min_log_level = LOG_LS_INFO;
        initLogging(settings);
        return true;
    }();
    Q_UNUSED(initialized);

    testing::internal::CaptureStderr();
    action();
    return QString::fromStdString(testing::internal::GetCapturedStderr());
}

}  // namespace test
