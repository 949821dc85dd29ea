#include "base/background_release.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace
{

using namespace std::chrono_literals;

// Records where and in which order it is destroyed.
struct Probe
{
    struct Shared
    {
        std::mutex lock;
        std::condition_variable changed;
        std::vector<int> destroyed;  // The ids in the order they went.
        std::vector<std::thread::id> threads;
    };

    Probe(Shared* shared, int id) : shared(shared), id(id) {}
    ~Probe()
    {
        const std::lock_guard<std::mutex> hold(shared->lock);
        shared->destroyed.push_back(id);
        shared->threads.push_back(std::this_thread::get_id());
        shared->changed.notify_all();
    }

    Shared* shared;
    int id;
};

// The caller never frees what it hands over: the data goes on another thread, in the order it
// came; a reference the caller keeps delays the freeing until the caller drops it.
TEST(BackgroundReleaseTest, DataGoesOnAnotherThreadInOrderAndNeverInTheCall)
{
    Probe::Shared shared;
    for (int id = 0; id < 3; ++id) releaseInBackground(std::make_shared<const Probe>(&shared, id));
    auto kept = std::make_shared<const Probe>(&shared, 3);
    releaseInBackground(kept);
    releaseInBackground(nullptr);
    {
        std::unique_lock<std::mutex> hold(shared.lock);
        ASSERT_TRUE(
            shared.changed.wait_for(hold, 30s, [&] { return shared.destroyed.size() == 3; }));
        EXPECT_EQ(shared.destroyed, (std::vector<int>{0, 1, 2}));
        for (const std::thread::id& thread : shared.threads)
            EXPECT_NE(thread, std::this_thread::get_id());
    }
    // A reference the caller keeps keeps the data: it goes only once that one goes too.
    std::this_thread::sleep_for(50ms);
    {
        const std::lock_guard<std::mutex> hold(shared.lock);
        EXPECT_EQ(shared.destroyed.size(), 3u);
    }
    kept.reset();
    std::unique_lock<std::mutex> hold(shared.lock);
    ASSERT_TRUE(shared.changed.wait_for(hold, 30s, [&] { return shared.destroyed.size() == 4; }));
    EXPECT_EQ(shared.destroyed.back(), 3);
}

}  // namespace
