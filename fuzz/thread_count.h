#ifndef FUZZ_THREAD_COUNT_H
#define FUZZ_THREAD_COUNT_H

// For the targets that start and join threads in every input (workers, their queues and codec
// threads). A joined thread may still be running its thread-local destructors; what only that
// thread still points to looks leaked to a leak check made meanwhile, and libFuzzer checks right
// after an input. So an input waits until the process is back to the threads it began with.

#include <chrono>
#include <fstream>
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

#endif  // FUZZ_THREAD_COUNT_H
