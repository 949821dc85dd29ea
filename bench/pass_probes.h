#ifndef BENCH_PASS_PROBES_H
#define BENCH_PASS_PROBES_H

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

// Two ways of finding the longest pass of the event loop of the thread that makes the probe.

namespace bench
{

// The longest gap between two firings of a timer of |interval_ms| (0: it fires once in every
// turn of the loop), as the loop itself sees it: the longest pass that did other work between two
// firings. Counts only while started.
class TimerPassProbe
{
public:
    explicit TimerPassProbe(int interval_ms = 0, Qt::TimerType type = Qt::CoarseTimer);

    // Starts anew, with no gap and no firing counted.
    void start();
    // Stops firing; the gap since the last firing is left out.
    void stop();
    // Counts the gap since the last firing as well, then stops.
    void finish();

    qint64 longestNs() const { return longest_ns_; }
    double longestMs() const { return double(longest_ns_) / 1e6; }
    // The firings since start().
    qint64 firings() const { return firings_; }

private:
    QTimer timer_;
    QElapsedTimer since_last_;
    qint64 longest_ns_ = 0;
    qint64 firings_ = 0;

    Q_DISABLE_COPY(TimerPassProbe)
};

// Posts a call to the thread that makes it every |period| from a thread of its own, from its
// making until finish(), and keeps the longest wait for one to run: that thread was that long in
// one pass of its event loop (or in a run of passes with no room between them, nested loops
// included), as something outside (a socket, another thread, the user's input) sees it. With
// |sample_resident| the posting thread reads the process's resident set at every post as well and
// keeps its peak.
class PostedCallProbe
{
public:
    explicit PostedCallProbe(std::chrono::milliseconds period, bool sample_resident = false);
    ~PostedCallProbe();

    // Stops posting and lets the calls still on their way run.
    void finish();

    double longestMs() const;
    // When the longest wait ended, in seconds from the probe's making.
    double longestAtS() const;
    // With |sample_resident|: the resident set's peak, and what it holds now, over what it held
    // when the probe was made; in MB.
    double peakMb() const;
    double growthMb() const;

private:
    using Clock = std::chrono::steady_clock;

    void post();

    QObject receiver_;
    const Clock::time_point start_ = Clock::now();
    const std::chrono::milliseconds period_;
    const bool sample_resident_;
    const double base_mb_;
    std::atomic<double> peak_mb_ = 0;
    std::atomic<bool> stop_ = false;
    std::atomic<int> pending_ = 0;
    // On the probed thread only.
    Clock::duration longest_{};
    Clock::duration longest_at_{};
    std::thread thread_;

    Q_DISABLE_COPY(PostedCallProbe)
};

}  // namespace bench

#endif  // BENCH_PASS_PROBES_H
