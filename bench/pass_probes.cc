/*
 * Measures how long one thread's event loop stays busy. One probe sees it from inside, by the gaps
 * between a timer's firings; the other from outside, by calls that a second thread posts along
 * with their queuing time. Each wait is worked out where the call runs, so the longest one stays
 * on the probed thread, while the stop flag, pending count and memory peak cross threads as
 * atomics.
 */
#include "bench/pass_probes.h"

#include "bench/process_memory.h"

#include <QCoreApplication>

#include <algorithm>

namespace bench
{

namespace
{

double residentMb()
{
    return residentKb() / 1024;
}

}  // namespace

TimerPassProbe::TimerPassProbe(int interval_ms, Qt::TimerType type)
{
    timer_.setInterval(interval_ms);
    timer_.setTimerType(type);
    QObject::connect(&timer_, &QTimer::timeout,
                     [this]
                     {
                         longest_ns_ = std::max(longest_ns_, since_last_.nsecsElapsed());
                         since_last_.start();
                         ++firings_;
                     });
}

void TimerPassProbe::start()
{
    longest_ns_ = 0;
    firings_ = 0;
    since_last_.start();
    timer_.start();
}

void TimerPassProbe::stop()
{
    timer_.stop();
}

void TimerPassProbe::finish()
{
    longest_ns_ = std::max(longest_ns_, since_last_.nsecsElapsed());
    timer_.stop();
}

PostedCallProbe::PostedCallProbe(std::chrono::milliseconds period, bool sample_resident)
    : period_(period),
      sample_resident_(sample_resident),
      base_mb_(sample_resident ? residentMb() : 0),
      thread_([this] { post(); })
{
}

PostedCallProbe::~PostedCallProbe()
{
    finish();
}

void PostedCallProbe::post()
{
    while (!stop_)
    {
        const Clock::time_point posted = Clock::now();
        ++pending_;
        QMetaObject::invokeMethod(
            &receiver_,
            [this, posted]
            {
                const Clock::duration wait = Clock::now() - posted;
                if (wait > longest_)
                {
                    longest_ = wait;
                    longest_at_ = Clock::now() - start_;
                }
                --pending_;
            },
            Qt::QueuedConnection);
        if (sample_resident_)
        {
            const double mb = residentMb();
            double peak = peak_mb_.load();
            // A failed exchange reloads peak, so the loop ends once mb is stored or is no longer
            // higher.
            while (mb > peak && !peak_mb_.compare_exchange_weak(peak, mb))
            {
            }
        }
        std::this_thread::sleep_for(period_);
    }
}

void PostedCallProbe::finish()
{
    if (!thread_.joinable())
        return;
    stop_ = true;
    // After the join pending_ can only fall. The loop below runs the last calls so their waits
    // count too, and must be on the probed thread, whose queue holds them.
    thread_.join();
    while (pending_ > 0) QCoreApplication::processEvents();
}

double PostedCallProbe::longestMs() const
{
    return std::chrono::duration<double, std::milli>(longest_).count();
}

double PostedCallProbe::longestAtS() const
{
    return std::chrono::duration<double>(longest_at_).count();
}

double PostedCallProbe::peakMb() const
{
    // Without sampling the peak stays 0, hence the floor; base 200 and peak 260 give 60.
    return std::max(0.0, peak_mb_.load() - base_mb_);
}

double PostedCallProbe::growthMb() const
{
    return residentMb() - base_mb_;
}

}  // namespace bench
