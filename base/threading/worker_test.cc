/*
 * Runs Worker and WorkerManager on real threads and checks the order of their hooks, which thread
 * they run on, the tick times, posted functions, the watchdog, shutdown and misuse. Small workers
 * write what they do into a shared, locked Journal, and the tests read it back or search the
 * captured log. Most cases keep the manager in an inner block: leaving it stops and joins every
 * thread, so what follows reads settled results. Whatever a worker or its callbacks point to is
 * therefore declared before the manager and outlives it. Raw worker pointers may be dereferenced
 * only while the manager lives.
 */
#include "base/threading/worker.h"

#include "base/threading/thread_test_util.h"
#include "tests/support/test_util.h"

#include <QThread>

#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace
{

// What every worker of a test did, in order, from whichever thread.
class Journal
{
public:
    void add(const std::string& entry)
    {
        std::lock_guard lock(lock_);
        entries_.push_back(entry);
    }

    // Returns a copy, so that the caller can walk it without the lock while workers go on adding.
    std::vector<std::string> entries() const
    {
        std::lock_guard lock(lock_);
        return entries_;
    }

    // Index of the first and last entries that start with |prefix|, or -1.
    std::pair<int, int> span(const std::string& prefix) const
    {
        std::lock_guard lock(lock_);
        int first = -1;
        int last = -1;
        for (size_t i = 0; i < entries_.size(); ++i)
        {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test. With {"prepare A", "prepare B", "start A"}, the prefix "prepare" gives
            // {0, 1} and "stop" gives {-1, -1}.
            if (entries_[i].rfind(prefix, 0) == 0)
            {
                if (first < 0)
                    first = static_cast<int>(i);
                last = static_cast<int>(i);
            }
        }
        return {first, last};
    }

    // Compares whole entries, unlike span: "tick AlphaWorker" is counted, a bare "tick" matches
    // nothing that RecordingWorker writes.
    size_t count(const std::string& entry) const
    {
        std::lock_guard lock(lock_);
        return static_cast<size_t>(std::count(entries_.begin(), entries_.end(), entry));
    }

private:
    mutable std::mutex lock_;
    std::vector<std::string> entries_;
};

// Writes one journal entry per hook, made of the hook's word and the class name, for example
// "start BetaWorker". The tests rely on this exact form.
class RecordingWorker : public Worker
{
    Q_OBJECT

public:
    RecordingWorker(Journal* journal, std::chrono::milliseconds tick)
        : Worker(Thread::ASIO, tick), journal_(journal)
    {
    }

    // Sticky: once a hook has run on a foreign thread it stays true, so one look at the end covers
    // all earlier hooks.
    std::atomic_bool wrong_thread = false;
    // Must be set before the manager starts, because the worker's thread reads it as soon as it
    // runs.
    std::function<void()> on_prepare;
    // Read only after the event loop has ended, so a test can still set it on a running worker, as
    // long as that happens before the manager is destroyed.
    std::function<void()> on_stop;

protected:
    void record(const std::string& what)
    {
        // The worker moved itself to its own thread when it was constructed, so thread() names
        // that thread and not the one that created the object.
        if (QThread::currentThread() != thread())
            wrong_thread = true;
        journal_->add(what + " " + name().toStdString());
    }

    void onPrepare() override
    {
        record("prepare");
        if (on_prepare)
            on_prepare();
    }
    void onStart() override { record("start"); }
    void onStop() override
    {
        record("stop");
        if (on_stop)
            on_stop();
    }
    void onTimer(const TimePoint& now) override
    {
        // Stored before the entry is written and before sig_tick is emitted, so a directly
        // connected slot finds the time of the same tick here.
        last_timer_ = now;
        record("tick");
    }

public:
    // Neither atomic nor locked: while the worker runs, read it only on the worker's thread.
    TimePoint last_timer_;

private:
    // Not owned; it must outlive the manager, since onStop still writes to it during the manager's
    // destruction.
    Journal* journal_;
};

// The subclasses differ in type alone. Q_OBJECT is needed in each: without it metaObject() would
// report the base class, and the journal entries and thread names could not be told apart.
class AlphaWorker : public RecordingWorker
{
    Q_OBJECT
public:
    using RecordingWorker::RecordingWorker;
};

class BetaWorker : public RecordingWorker
{
    Q_OBJECT
public:
    using RecordingWorker::RecordingWorker;
};

class GammaWorker : public RecordingWorker
{
    Q_OBJECT
public:
    using RecordingWorker::RecordingWorker;
};

// Never added to a manager: findWorker must not find it.
class AbsentWorker : public RecordingWorker
{
    Q_OBJECT
public:
    using RecordingWorker::RecordingWorker;
};

// Follows three workers through both barrier phases: all prepare entries, then all start entries,
// then ticks. Alpha prepares slowly, so a barrier that let its siblings through would show up as
// an early start entry.
TEST(WorkerManagerTest, BarrierRunsEveryPrepareThenEveryStartThenTicks)
{
    Journal journal;
    // Atomic because the three on_prepare callbacks run at the same time on different threads.
    std::atomic_int found_beta = 0;
    std::atomic_int found_absent = 0;
    std::vector<RecordingWorker*> workers;

    {
        WorkerManager manager;
        auto alpha = std::make_unique<AlphaWorker>(&journal, 10ms);
        auto beta = std::make_unique<BetaWorker>(&journal, 10ms);
        auto gamma = std::make_unique<GammaWorker>(&journal, 0ms);
        for (RecordingWorker* worker :
             {static_cast<RecordingWorker*>(alpha.get()), static_cast<RecordingWorker*>(beta.get()),
              static_cast<RecordingWorker*>(gamma.get())})
        {
            worker->on_prepare = [worker, &found_beta, &found_absent]()
            {
                // A slow sibling must not let anyone start early.
                if (worker->name() == u"AlphaWorker"_s)
                    QThread::msleep(50);
                // Works although the siblings may still be preparing, because the set of workers
                // is complete before the first thread starts. Beta finds itself too, so the total
                // is 3.
                if (worker->findWorker<BetaWorker>())
                    ++found_beta;
                if (worker->findWorker<AbsentWorker>())
                    ++found_absent;
            };
            workers.push_back(worker);
        }
        manager.add(std::move(alpha));
        manager.add(std::move(beta));
        manager.add(std::move(gamma));

        manager.start();

        // start returns only once every worker has started.
        auto [first_prepare, last_prepare] = journal.span("prepare");
        auto [first_start, last_start] = journal.span("start");
        EXPECT_EQ(journal.count("start AlphaWorker") + journal.count("start BetaWorker") +
                      journal.count("start GammaWorker"),
                  3u);
        // Three prepare entries side by side, say at 0, 1 and 2, give 2 - 0 = 2. A start entry
        // between them would widen the span to 3.
        EXPECT_EQ(last_prepare - first_prepare, 2);
        EXPECT_LT(last_prepare, first_start);

        // Gamma is left out of the wait: its interval is 0, so no timer is started for it.
        ASSERT_TRUE(test::waitFor(
            [&]() {
                return journal.count("tick AlphaWorker") >= 3 &&
                       journal.count("tick BetaWorker") >= 3;
            }));
        auto [first_tick, last_tick] = journal.span("tick");
        // Holds across workers as well: a worker starts its timer before the second barrier but
        // enters its event loop only after it, so no tick is handled until every onStart has
        // returned.
        EXPECT_LT(last_start, first_tick);

        for (RecordingWorker* worker : workers)
            EXPECT_EQ(worker->thread()->objectName(), worker->name());
    }

    EXPECT_EQ(found_beta.load(), 3);
    EXPECT_EQ(found_absent.load(), 0);
    EXPECT_EQ(journal.count("tick GammaWorker"), 0u);  // No tick interval, no ticks.
    auto [first_stop, last_stop] = journal.span("stop");
    auto [first_tick, last_tick] = journal.span("tick");
    EXPECT_EQ(last_stop - first_stop, 2);
    EXPECT_LT(last_tick, first_stop);
    for (const std::string& entry : journal.entries())
        EXPECT_EQ(entry.find("wrong"), std::string::npos);
}

// Adds five workers, three of them Beta, under the keys 1 to 5. The Betas get 2, 4 and 5, so every
// search has to end at key 2.
TEST(WorkerManagerTest, AddReturnsKeysInOrderAndFindWorkerGivesTheFirstAddedOfAClass)
{
    Journal journal;
    std::mutex lock;
    std::vector<BetaWorker*> found;  // Guarded by |lock|.
    std::vector<qint64> keys;
    BetaWorker* first_beta = nullptr;
    {
        WorkerManager manager;
        std::vector<std::unique_ptr<RecordingWorker>> workers;
        workers.push_back(std::make_unique<GammaWorker>(&journal, 0ms));
        workers.push_back(std::make_unique<BetaWorker>(&journal, 0ms));
        workers.push_back(std::make_unique<AlphaWorker>(&journal, 0ms));
        workers.push_back(std::make_unique<BetaWorker>(&journal, 0ms));
        workers.push_back(std::make_unique<BetaWorker>(&journal, 0ms));
        // Taken now because the loop below moves the unique_ptr out of the vector.
        first_beta = static_cast<BetaWorker*>(workers[1].get());

        for (std::unique_ptr<RecordingWorker>& worker : workers)
        {
            RecordingWorker* raw = worker.get();
            raw->on_prepare = [raw, &lock, &found]()
            {
                // The search needs no lock; the mutex only protects the vector, which five threads
                // append to.
                BetaWorker* beta = raw->findWorker<BetaWorker>();
                std::lock_guard guard(lock);
                found.push_back(beta);
            };
            keys.push_back(manager.add(std::move(worker)));
        }

        // Returns only after every onPrepare, so the list is complete by then and the manager can
        // go at once.
        manager.start();
    }

    EXPECT_EQ(keys, (std::vector<qint64>{1, 2, 3, 4, 5}));
    ASSERT_EQ(found.size(), 5u);
    // The workers are already deleted here, so the pointers may be compared but not followed.
    for (BetaWorker* beta : found) EXPECT_EQ(beta, first_beta);
}

TEST(WorkerManagerTest, EveryHookRunsOnTheWorkerThread)
{
    Journal journal;
    std::vector<bool> wrong;
    {
        WorkerManager manager;
        auto worker = std::make_unique<AlphaWorker>(&journal, 5ms);
        AlphaWorker* raw = worker.get();
        manager.add(std::move(worker));
        manager.start();
        ASSERT_TRUE(test::waitFor([&]() { return journal.count("tick AlphaWorker") >= 2; }));
        // Runs after record("stop") has made its own thread check, so the flag it reads covers
        // prepare, start, tick and stop alike.
        raw->on_stop = [raw, &wrong]()
        {
            wrong.push_back(raw->wrong_thread.load());
        };
    }
    // One element shows that the callback ran exactly once. The vector needs no lock, since the
    // thread that wrote to it has been joined.
    ASSERT_EQ(wrong.size(), 1u);
    EXPECT_FALSE(wrong[0]);
}

// Pairs the time onTimer stored with the time the signal carried, on the worker's thread, and then
// checks the spacing of the ticks.
TEST(WorkerManagerTest, TickCallsOnTimerThenEmitsTheSameTime)
{
    Journal journal;
    std::mutex lock;
    std::vector<std::pair<TimePoint, TimePoint>> ticks;  // (onTimer's time, sig_tick's time)

    // Declared after the journal, the mutex and the vector, so it is destroyed first and joins the
    // thread while the slot's captures still exist.
    WorkerManager manager;
    auto worker = std::make_unique<AlphaWorker>(&journal, 20ms);
    AlphaWorker* raw = worker.get();
    // A direct connection runs on the worker thread right after onTimer.
    QObject::connect(
        raw, &Worker::sig_tick, raw,
        [raw, &lock, &ticks](const TimePoint& now)
        {
            std::lock_guard guard(lock);
            ticks.emplace_back(raw->last_timer_, now);
        },
        Qt::DirectConnection);
    manager.add(std::move(worker));
    // Taken before the timer exists, which makes it a lower bound for the start of the first
    // interval. For k = 2 the tick must come at least 60 ms later.
    const TimePoint before_start = std::chrono::steady_clock::now();
    manager.start();

    // Takes the lock for each poll and gives it back, so the worker can add ticks between polls.
    auto count = [&]()
    {
        std::lock_guard guard(lock);
        return ticks.size();
    };
    ASSERT_TRUE(test::waitFor([&]() { return count() >= 3; }));

    // Declared after the manager and so released before it is destroyed. Were the lock still held
    // then, a tick waiting for it would block the worker's thread and the join would never end.
    std::lock_guard guard(lock);
    for (const auto& [timer_time, signal_time] : ticks) EXPECT_EQ(timer_time, signal_time);
    // Ticks keep the period from the start: the k-th never comes before k + 1 intervals.
    for (size_t k = 0; k < ticks.size(); ++k)
        EXPECT_GE(ticks[k].second - before_start, 20ms * (k + 1)) << k;
}

// Counts its own destruction, to tell a function that was dropped from one still queued.
struct Sentinel
{
    explicit Sentinel(std::atomic_int* destroyed) : destroyed(destroyed) {}
    ~Sentinel() { ++*destroyed; }
    std::atomic_int* destroyed;
};

// Posts at the two late moments: in onStop, when the loop has ended but functions are still
// accepted, and in its destructor, when post refuses them.
class PostingWorker : public Worker
{
    Q_OBJECT

public:
    PostingWorker(Journal* journal, std::atomic_int* ran_late, std::atomic_int* destroyed)
        : Worker(Thread::ASIO, 0ms), journal_(journal), ran_late_(ran_late), destroyed_(destroyed)
    {
    }

    // The base class is still whole while this body runs, so post can be called. A started worker
    // has finished_ set by now, and post returns without queueing.
    ~PostingWorker() override
    {
        // The thread is joined: the function must be dropped at once, not kept.
        auto sentinel = std::make_shared<Sentinel>(destroyed_);
        // Tells whether the function was kept without keeping it alive. After the reset below,
        // only a copy inside a queued function could still own the sentinel; if there is none,
        // watch has expired.
        std::weak_ptr<Sentinel> watch = sentinel;
        post([sentinel, ran = ran_late_]() { ++*ran; });
        sentinel.reset();
        dropped_at_once = watch.expired();
        journal_->add(dropped_at_once ? "dropped" : "kept");
    }

    bool dropped_at_once = false;

protected:
    void onStart() override { journal_->add("start"); }
    void onStop() override
    {
        // Still accepted, but the loop has ended: it never runs.
        post([ran = ran_late_]() { ++*ran; });
        journal_->add("stop");
    }

private:
    // These pointers are used as late as the destructor, so their targets must outlive the
    // manager.
    Journal* journal_;
    std::atomic_int* ran_late_;
    std::atomic_int* destroyed_;
};

TEST(WorkerManagerTest, PostsBeforeStartRunAfterOnStartAndPostsAfterStopNeverRun)
{
    Journal journal;
    std::atomic_int ran_late = 0;
    std::atomic_int destroyed = 0;
    {
        WorkerManager manager;
        auto worker = std::make_unique<PostingWorker>(&journal, &ran_late, &destroyed);
        // The thread is not running yet, so the function and its event wait in their queues until
        // the loop begins, which is after onStart.
        worker->post([&journal]() { journal.add("early post"); });
        manager.add(std::move(worker));
        manager.start();
        // Without this wait the manager could quit the loop before the early function had its
        // turn.
        ASSERT_TRUE(test::waitFor([&]() { return journal.count("early post") == 1; }));
    }
    const auto entries = journal.entries();
    // "dropped" comes last because the destructor runs only after the thread was joined, which is
    // after onStop.
    const std::vector<std::string> expected = {"start", "early post", "stop", "dropped"};
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(ran_late.load(), 0);
    // Only the destructor makes a sentinel, so 1 means that it was released.
    EXPECT_EQ(destroyed.load(), 1);
}

// Has no ticks and empty hooks, so that the only things in its loop are the test's function and
// the watchdog's probes.
class StallingWorker : public Worker
{
    Q_OBJECT

public:
    StallingWorker() : Worker(Thread::ASIO, 0ms) {}

protected:
    void onStart() override {}
    void onStop() override {}
};

// What the standard error captured by gtest holds so far (it goes to a file meanwhile).
QString capturedSoFar()
{
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    // pread takes its own offset and leaves the file position alone, so reading does not disturb
    // the log lines still being written. A file of 10000 bytes comes as 4096, 4096 and 1808; then
    // 0 ends the loop, as an error would.
    while ((n = pread(STDERR_FILENO, buffer, sizeof(buffer), static_cast<off_t>(text.size()))) > 0)
        text.append(buffer, static_cast<size_t>(n));
    return QString::fromStdString(text);
}

// Blocks a worker's loop so that the watchdog's probe stays pending. If one beat posts the probe
// at 100 ms, the beats at 200 ms and 300 ms both report the stall; once the loop is free the probe
// runs, and the next beat logs the recovery.
TEST(WorkerManagerTest, WatchdogNamesAStalledLoopAndItsRecovery)
{
    test::logToStderr();
    WorkerManager::Timeouts timeouts;
    timeouts.watchdog_interval = 100ms;

    testing::internal::CaptureStderr();
    {
        WorkerManager manager(timeouts);
        auto worker = std::make_unique<StallingWorker>();
        StallingWorker* raw = worker.get();
        manager.add(std::move(worker));
        manager.start();
        // The loop stays blocked until the watchdog has named it twice, and the case ends once
        // the recovery was seen: a busy machine may run the watchdog's timer late.
        std::atomic_bool release = false;
        std::atomic_bool stall_over = false;
        raw->post(
            [&release, &stall_over]()
            {
                // A limit longer than the 30 s wait below, so that the loop is freed in the end
                // even if release is never set.
                const auto until = std::chrono::steady_clock::now() + 60s;
                while (!release && std::chrono::steady_clock::now() < until) QThread::msleep(5);
                stall_over = true;
            });
        // The watchdog's timer lives on this thread and fires only while events are processed
        // here, so a plain sleep would never see a report.
        const bool named_twice = test::waitFor(
            []() { return capturedSoFar().count(u"are stalled: \"StallingWorker"_s) >= 2; }, 30s);
        release = true;
        EXPECT_TRUE(named_twice);
        // Lets the posted function finish with both flags, which go out of scope before the
        // manager joins the thread.
        ASSERT_TRUE(test::waitFor([&]() { return stall_over.load(); }));
        EXPECT_TRUE(test::waitFor(
            []() { return capturedSoFar().contains(u"event loop recovered"_s); }, 30s));
    }
    const QString log = QString::fromStdString(testing::internal::GetCapturedStderr());

    // The age counts from the pending probe and is cut to whole seconds: 100 ms and 200 ms both
    // print as 0 s.
    EXPECT_GE(log.count(u"Worker event loops are stalled: \"StallingWorker (0 s)\""_s), 2)
        << qPrintable(log);
    // A loaded machine can make a healthy loop miss one more beat after the stall, which the
    // watchdog rightly reports again; what matters is that the stall is named first and the
    // recovery follows it.
    EXPECT_GE(log.count(u"Worker \"StallingWorker\" event loop recovered"_s), 1) << qPrintable(log);
    EXPECT_LT(log.indexOf(u"are stalled"_s), log.indexOf(u"event loop recovered"_s));
}

class SlowStoppingWorker : public Worker
{
    Q_OBJECT

public:
    explicit SlowStoppingWorker(std::atomic_bool* stopped)
        : Worker(Thread::ASIO, 0ms), stopped_(stopped)
    {
    }

protected:
    void onStart() override {}
    void onStop() override
    {
        // The loop has already ended but the thread has not, so the destructor's joins keep timing
        // out for this long.
        QThread::msleep(350);
        *stopped_ = true;
    }

private:
    std::atomic_bool* stopped_;
};

// With join slices of 50 ms and a report at most every 100 ms, a stop of 350 ms gives reports near
// 100, 200 and 300 ms. The bounds of 2 and 4 leave room for a busy machine.
TEST(WorkerManagerTest, DestructorWaitsForEveryThreadAndNamesTheSlowOnes)
{
    test::logToStderr();
    WorkerManager::Timeouts timeouts;
    timeouts.join_report_interval = 100ms;
    std::atomic_bool stopped = false;
    Journal journal;

    testing::internal::CaptureStderr();
    {
        WorkerManager manager(timeouts);
        manager.add(std::make_unique<SlowStoppingWorker>(&stopped));
        manager.add(std::make_unique<AlphaWorker>(&journal, 0ms));
        manager.start();
    }
    const QString log = QString::fromStdString(testing::internal::GetCapturedStderr());

    // True only if the destructor waited until onStop had finished its sleep.
    EXPECT_TRUE(stopped.load());
    EXPECT_EQ(journal.count("stop AlphaWorker"), 1u);
    const int reports = static_cast<int>(
        log.count(u"Worker threads have not finished yet: \"SlowStoppingWorker\""_s));
    EXPECT_GE(reports, 2) << qPrintable(log);
    EXPECT_LE(reports, 4) << qPrintable(log);
    // The closing quote belongs to the logged name. A third match would mean that a report had
    // named this worker, although it ends in the first round of joins.
    EXPECT_EQ(log.count(u"AlphaWorker\""_s), 2)
        << qPrintable(log);  // Its u"prepared"_s and u"started"_s.
    const qsizetype stopping = log.indexOf(u"Stopping workers..."_s);
    const qsizetype stopped_line = log.indexOf(u"All workers stopped"_s);
    const qsizetype destroyed_line = log.indexOf(u"All workers destroyed"_s);
    EXPECT_LT(stopping, log.indexOf(u"have not finished yet"_s));
    EXPECT_LT(log.lastIndexOf(u"have not finished yet"_s), stopped_line);
    EXPECT_LT(stopped_line, destroyed_line);
}

// Without workers the barrier has one party, the manager itself, so both of its waits return at
// once.
TEST(WorkerManagerTest, EmptyManagerStartsAndStopsAtOnce)
{
    test::logToStderr();
    testing::internal::CaptureStderr();
    {
        WorkerManager manager;
        manager.start();
    }
    const QString log = QString::fromStdString(testing::internal::GetCapturedStderr());
    const QStringList expected = {u"Starting workers..."_s, u"All workers started"_s,
                                  u"Stopping workers..."_s, u"All workers stopped"_s,
                                  u"All workers destroyed"_s};
    qsizetype at = 0;
    for (const QString& line : expected)
    {
        // Each search begins at the previous hit, so a line that is missing or came too early
        // gives -1, which is below at and fails the check.
        const qsizetype found = log.indexOf(line, at);
        EXPECT_GE(found, at) << qPrintable(line) << "\n" << qPrintable(log);
        at = found;
    }
}

// The destructor also asks threads that never ran to quit and joins them. Such a join succeeds at
// once and no hook is called, so the journal stays empty.
TEST(WorkerManagerTest, UnstartedManagerDestroysItsWorkers)
{
    Journal journal;
    {
        WorkerManager manager;
        manager.add(std::make_unique<AlphaWorker>(&journal, 10ms));
    }
    EXPECT_TRUE(journal.entries().empty());
}

// Each statement runs in a child process that must die, so the test process itself goes on. The
// second argument is a regular expression for the child's error output, here mostly the text of
// the failed condition.
TEST(WorkerManagerDeathTest, MisuseEndsTheProcess)
{
    Journal journal;
    EXPECT_DEATH(
        {
            WorkerManager manager;
            manager.start();
            manager.add(std::make_unique<AlphaWorker>(&journal, 0ms));
        },
        "!barrier_");
    // The barrier exists from the first start on, even without workers, so a second start fails on
    // the same condition as a late add.
    EXPECT_DEATH(
        {
            WorkerManager manager;
            manager.start();
            manager.start();
        },
        "!barrier_");
    // The null check comes before the parent check, which would otherwise follow the null pointer.
    EXPECT_DEATH(
        {
            WorkerManager manager;
            manager.add(nullptr);
        },
        "worker");
    EXPECT_DEATH(
        {
            QObject parent;
            WorkerManager manager;
            auto worker = std::make_unique<AlphaWorker>(&journal, 0ms);
            // A parent must live on the worker's thread to be accepted.
            parent.moveToThread(worker->thread());
            worker->setParent(&parent);
            manager.add(std::move(worker));
        },
        "!worker->parent\\(\\)");
    // The manager's checker belongs to the thread that created it, so add from another thread ends
    // the process. The dot in the pattern matches whichever character stands there.
    EXPECT_DEATH(
        {
            WorkerManager manager;
            std::thread other([&]() { manager.add(std::make_unique<AlphaWorker>(&journal, 0ms)); });
            other.join();
        },
        "called off the object.s thread");
    // A worker that was never started has no manager to ask, so the search stops at the check
    // instead of returning null.
    EXPECT_DEATH(
        {
            AlphaWorker worker(&journal, 0ms);
            worker.findWorker<BetaWorker>();
        },
        "manager_");
}

}  // namespace

#include "worker_test.moc"
