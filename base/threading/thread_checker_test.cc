/*
 * Checks that a checker accepts only the thread it is bound to, probing it from short-lived second
 * threads, and that a failed check ends the process.
 */
#include "base/threading/thread_checker.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

bool validOn(const ThreadChecker& checker)
{
    bool valid = false;
    // The join orders the lambda's write before the read below, so a plain bool suffices.
    std::thread([&] { valid = checker.calledOnValidThread(); }).join();
    return valid;
}

TEST(ThreadCheckerTest, BindsToTheConstructingThread)
{
    ThreadChecker checker;
    EXPECT_TRUE(checker.calledOnValidThread());
    EXPECT_FALSE(validOn(checker));
    // The refused call must not have rebound the checker.
    EXPECT_TRUE(checker.calledOnValidThread());
}

TEST(ThreadCheckerTest, DetachedCheckerBindsToItsNextCaller)
{
    ThreadChecker checker;
    checker.detach();
    EXPECT_TRUE(validOn(checker));
    // Now bound to the thread that has ended; this one is not it.
    EXPECT_FALSE(checker.calledOnValidThread());
}

TEST(ThreadCheckerDeathTest, CheckOffTheThreadStopsTheProcess)
{
    // This style re-executes the test binary rather than just forking it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ThreadChecker checker;
    EXPECT_DEATH(std::thread([&] { DCHECK_CALLED_ON_VALID_THREAD(checker); }).join(),
                 "off the object's thread");
}

} // namespace
