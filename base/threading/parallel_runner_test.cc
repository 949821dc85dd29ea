#include "base/threading/parallel_runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace
{

TEST(ParallelRunnerTest, EveryJobRunsOnceAndItsWritesAreSeenAfterwards)
{
    for (const int helpers : {0, 1, 3})
    {
        ParallelRunner runner(helpers);
        // Calls of every size one after the other on the same helpers, so a helper that is late
        // for one call must not run a job of the next one twice or miss it.
        for (const int count : {0, 1, 2, 7, 1, 100, 3, 1000, 2, 1000})
        {
            std::vector<int> runs(static_cast<size_t>(count), 0);
            runner.run(count, [&](int index) { ++runs[static_cast<size_t>(index)]; });
            for (int index = 0; index < count; ++index)
                ASSERT_EQ(runs[static_cast<size_t>(index)], 1)
                    << "helpers " << helpers << " count " << count << " job " << index;
        }
    }
}

TEST(ParallelRunnerTest, WithoutHelpersEveryJobRunsOnTheCaller)
{
    ParallelRunner runner(0);
    std::set<std::thread::id> threads;
    runner.run(5, [&](int) { threads.insert(std::this_thread::get_id()); });
    EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
}

TEST(ParallelRunnerTest, HelpersTakeJobsBesideTheCaller)
{
    ParallelRunner runner(2);
    std::mutex mutex;
    std::condition_variable changed;
    std::set<std::thread::id> threads;

    // Each job waits until a second thread has taken one: a runner whose helpers never work
    // would leave the caller waiting out the bound on its first job.
    runner.run(4,
               [&](int)
               {
                   std::unique_lock lock(mutex);
                   threads.insert(std::this_thread::get_id());
                   changed.notify_all();
                   changed.wait_for(lock, std::chrono::seconds(30),
                                    [&] { return threads.size() >= 2; });
               });
    EXPECT_GE(threads.size(), 2u);
    EXPECT_LE(threads.size(), 3u);
}

}  // namespace
