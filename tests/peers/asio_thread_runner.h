#ifndef TESTS_PEERS_ASIO_THREAD_RUNNER_H
#define TESTS_PEERS_ASIO_THREAD_RUNNER_H

#include "base/threading/asio_event_dispatcher.h"

#include <chrono>
#include <functional>

namespace test
{

// Runs |body| on a fresh thread whose event loop is the asio-based dispatcher, as a worker's
// would be, and returns when it has returned. Channels and transports made in |body| must be
// destroyed there too.
void runOnAsioThread(const std::function<void()>& body);

// Turns the calling thread's event loop (Qt events and asio handlers) until |condition| holds
// or |timeout| passes; returns the condition. The default is generous: it only bounds a wait
// that fails, and a sanitizer build on a busy machine is many times slower than a plain one.
bool pumpUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(20));

// Turns the loop for |duration| (to show that something does not happen).
void pumpFor(std::chrono::milliseconds duration);

// Runs only the calling thread's asio handlers, without Qt events and without sleeping, until
// |done| holds: for benchmark loops that must add no latency of their own.
template <typename Done>
void runAsioUntil(Done done)
{
    asio::io_context& context = AsioEventDispatcher::ioContext();
    while (!done())
    {
        if (context.poll() == 0 && !done())
            context.run_one();
    }
}

}  // namespace test

#endif  // TESTS_PEERS_ASIO_THREAD_RUNNER_H
