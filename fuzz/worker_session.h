#ifndef FUZZ_WORKER_SESSION_H
#define FUZZ_WORKER_SESSION_H

// For the targets that drive one worker per input, on the worker's own thread as in a session:
// the worker starts under a manager of its own, the input runs as one function posted to it, and
// the worker stops (and is deleted) before the input ends.
//
// A joined thread may still be running its thread-local destructors; what only that thread still
// points to looks leaked to a leak check made meanwhile, and libFuzzer checks right after an
// input. So an input also waits until the process is back to the threads it began with.

#include "base/threading/worker.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

// The threads of this process; -1 when the system does not say.
inline int processThreadCount()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind("Threads:", 0) == 0)
            return std::stoi(line.substr(8));
    }
    return -1;
}

// Waits until no more than |count| threads are left, for at most |limit|.
inline void waitForThreadCount(int count, std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (processThreadCount() > count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(50));
}

// Starts |worker|, runs |session| on its thread, stops it and waits for its threads to end.
template <class WorkerType>
void runOnWorker(std::unique_ptr<WorkerType> worker,
                 const std::function<void(WorkerType* worker)>& session)
{
    const int threads = processThreadCount();
    {
        WorkerManager manager;
        WorkerType* started = worker.get();
        manager.add(std::move(worker));
        manager.start();

        std::promise<void> done;
        started->post(
            [&]()
            {
                session(started);
                done.set_value();
            });
        done.get_future().wait();
    }
    waitForThreadCount(threads);
}

#endif  // FUZZ_WORKER_SESSION_H
