#ifndef CLIENT_SESSION_BACKLOG_PROBE_H
#define CLIENT_SESSION_BACKLOG_PROBE_H

#include "client/session/network_worker.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

// For tests: while it lives, the backlog a subscriber makes for |channel_id| has the probe's marks
// (small beside a flood, so that the kernel's socket buffers cannot hide where the rest waits),
// and the probe keeps it for the test to watch. Other channels keep their subscribers' marks.
// One at a time, made and destroyed while no session runs.
class BacklogProbe
{
public:
    BacklogProbe(quint8 channel_id, qint64 high_mark, qint64 low_mark)
    {
        NetworkWorker::setBacklogFactoryForTesting(
            [this, channel_id, high_mark, low_mark](quint8 channel, qint64 high, qint64 low)
            {
                if (channel != channel_id)
                    return std::make_shared<ReceiveBacklog>(high, low);
                auto backlog = std::make_shared<ReceiveBacklog>(high_mark, low_mark);
                std::scoped_lock lock(lock_);
                backlog_ = backlog;
                return backlog;
            });
    }
    ~BacklogProbe() { NetworkWorker::setBacklogFactoryForTesting(nullptr); }

    // The backlog the channel's last subscriber made, or null.
    std::shared_ptr<ReceiveBacklog> backlog() const
    {
        std::scoped_lock lock(lock_);
        return backlog_;
    }
    qint64 bytes() const
    {
        const std::shared_ptr<ReceiveBacklog> current = backlog();
        return current ? current->bytes() : 0;
    }

    // Blocks this thread, whose events wait meanwhile, until the backlog is full; false if it is
    // not after |timeout|, a bound that only catches a hang.
    bool waitUntilFull(std::chrono::milliseconds timeout) const
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;)
        {
            const std::shared_ptr<ReceiveBacklog> current = backlog();
            if (current && current->isFull())
                return true;
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

private:
    mutable std::mutex lock_;
    std::shared_ptr<ReceiveBacklog> backlog_;  // Guarded by lock_.

    Q_DISABLE_COPY_MOVE(BacklogProbe)
};

#endif  // CLIENT_SESSION_BACKLOG_PROBE_H
