#include "client/ui/progress_runner.h"

#include "client/storage/database.h"
#include "client/ui/client_ui_test.h"
#include "tests/support/captured_log.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFontMetrics>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace
{

using namespace Qt::StringLiterals;
using Progress = ProgressRunner::Progress;

class ProgressRunnerTest : public ClientUiTest
{
protected:
    void SetUp() override
    {
        ClientUiTest::SetUp();
        // Every job shows its box, however short.
        ProgressRunner::setDelayForTesting(std::chrono::milliseconds(0));
    }

    void TearDown() override
    {
        ProgressRunner::setDelayForTesting(ProgressRunner::kDelay);
        ClientUiTest::TearDown();
    }

    // Waits on the job's thread until |done| holds; false after a bound that only a hang reaches.
    static bool waitOnJob(const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    static QProgressDialog* visibleBox()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            if (auto* box = qobject_cast<QProgressDialog*>(widget); box && box->isVisible())
                return box;
        }
        return nullptr;
    }

    // Runs |body| from the application's own loop, as the program runs, and returns the loop's
    // code: 0 when the application quit, 99 when nothing made it quit within a bound.
    static int runApplication(const std::function<void()>& body)
    {
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, []() { QCoreApplication::exit(99); });
        guard.start(20000);
        QTimer::singleShot(0, body);
        const int code = QCoreApplication::exec();
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        return code;
    }
};

// Ends the process with a message when a run does not return in time: a runner that spins
// on a loop that no longer turns would otherwise hang the test for good.
class Watchdog
{
public:
    explicit Watchdog(const char* what)
        : thread_(
              [this, what]()
              {
                  std::unique_lock lock(mutex_);
                  if (!done_cv_.wait_for(lock, std::chrono::seconds(30),
                                         [this]() { return done_; }))
                  {
                      std::fprintf(stderr, "%s did not return\n", what);
                      std::abort();
                  }
              })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
    std::thread thread_;
};

// The one word of flags decides between a cancel and the step into the changes; a quit cancels
// only what has changed nothing.
TEST(ProgressRunnerProgressTest, CancelAndChangesDecideOnce)
{
    struct Case
    {
        const char* name;
        bool cancel_allowed;
        int changes;  // 0 none, 1 begun with Cancel still allowed, 2 begun without
        bool quit_cancels;
        bool user_cancels;
    };
    const Case cases[] = {
        {"fresh", true, 0, true, true},
        {"cancel off from the start", false, 0, false, false},
        {"changing, the user may stop it", true, 1, false, true},
        {"changing, nobody may stop it", true, 2, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (const bool unchanged_only : {true, false})
        {
            Progress progress;
            progress.setCancelAllowed(c.cancel_allowed);
            if (c.changes > 0)
                ASSERT_TRUE(progress.beginChanges(c.changes == 1));
            const bool expected = unchanged_only ? c.quit_cancels : c.user_cancels;
            EXPECT_EQ(progress.cancel(unchanged_only), expected) << unchanged_only;
            EXPECT_EQ(progress.isCancelled(), expected);
            // A second request changes nothing, and a cancelled job cannot begin its changes.
            if (expected)
            {
                EXPECT_FALSE(progress.cancel(false));
                EXPECT_FALSE(progress.beginChanges(true));
                EXPECT_FALSE(progress.step());
            }
        }
    }

    Progress progress;
    progress.setStage(2, 10);
    EXPECT_TRUE(progress.step(4));
    EXPECT_EQ(progress.stage(), 2);
    EXPECT_EQ(progress.done(), 4);
    EXPECT_EQ(progress.total(), 10);
    progress.setStage(3);
    EXPECT_EQ(progress.done(), 0);
    EXPECT_EQ(progress.total(), 0);
}

// A quit while the box shows is taken before Qt closes the box for it: the job is cancelled when
// it has changed nothing yet (and a log line says so), otherwise waited for; either way the
// application quits after run() has returned.
TEST_F(ProgressRunnerTest, QuitWhileTheBoxShowsIsCarriedOutAfterTheJob)
{
    struct Case
    {
        const char* name;
        bool cancel_allowed;
        int changes;  // 0 none, 1 begun with Cancel allowed, 2 begun without
        bool cancelled;
    };
    const Case cases[] = {
        {"nothing changed yet", true, 0, true},
        {"changing between records", true, 1, false},
        {"a write that must end", false, 2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::atomic_bool ready = false;
        std::atomic_bool quit_sent = false;
        std::atomic_bool job_saw_cancel = false;
        std::atomic_bool job_ended = false;
        std::optional<ProgressRunner::Outcome> outcome;
        bool quit_requested = false;
        bool run_returned_at_quit = false;
        QString label_while_waiting;
        QString log;
        int box_width = 0;

        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout,
                         [&]()
                         {
                             QProgressDialog* box = visibleBox();
                             if (!box)
                                 return;
                             if (!quit_sent && ready)
                             {
                                 box_width = box->width();
                                 QCoreApplication::quit();
                                 label_while_waiting = box->labelText();
                                 EXPECT_TRUE(box->isVisible()) << "the quit closed the box";
                                 EXPECT_EQ(box->width(), box_width);
                                 quit_sent = true;
                             }
                         });
        const QMetaObject::Connection about_to_quit =
            QObject::connect(qApp, &QCoreApplication::aboutToQuit,
                             [&]() { run_returned_at_quit = outcome.has_value(); });

        const int code = runApplication(
            [&]()
            {
                log = test::capturedLog(
                    [&]()
                    {
                        ProgressRunner runner(nullptr, u"Job"_s,
                                              [](int, qint64 done, qint64 total)
                                              { return u"Step %1 of %2"_s.arg(done).arg(total); });
                        runner.setCancelAllowed(c.cancel_allowed);
                        poll.start();
                        outcome = runner.run(
                            [&](Database& database, Progress* progress)
                            {
                                EXPECT_NE(QThread::currentThread(), qApp->thread());
                                EXPECT_TRUE(database.isValid());
                                progress->setStage(0, 10);
                                if (c.changes > 0)
                                    EXPECT_TRUE(progress->beginChanges(c.changes == 1));
                                ready = true;
                                EXPECT_TRUE(waitOnJob([&]() { return quit_sent.load(); }));
                                // A job that may stop finds out at its next record.
                                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                job_saw_cancel = !progress->step();
                                job_ended = true;
                            });
                        poll.stop();
                        quit_requested = runner.quitRequested();
                        EXPECT_EQ(visibleBox(), nullptr);
                    });
            });
        QObject::disconnect(about_to_quit);

        EXPECT_EQ(code, 0) << "the quit was lost";
        EXPECT_TRUE(run_returned_at_quit) << "the application quit before the job had ended";
        EXPECT_TRUE(job_ended);
        EXPECT_TRUE(quit_requested);
        EXPECT_EQ(job_saw_cancel, c.cancelled);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(*outcome, c.cancelled ? ProgressRunner::Outcome::CANCELLED
                                        : ProgressRunner::Outcome::FINISHED);
        if (c.cancelled)
        {
            EXPECT_EQ(label_while_waiting, u"Cancelling..."_s);
            EXPECT_TRUE(log.contains(u"Cancelled as the application quits"_s)) << log.toStdString();
        }
        else
        {
            EXPECT_EQ(label_while_waiting, u"Finishing before the application quits..."_s);
            EXPECT_TRUE(log.contains(u"The application quits once this is done"_s))
                << log.toStdString();
        }
    }
}

// When the application is told to exit, every event loop ends and no new one turns: the runner
// stops the job where it may, waits for it without a loop, and leaves the window's work after
// it undone, whether the exit came while its loop turned or before it began.
TEST_F(ProgressRunnerTest, ExitFromOutsideEndsTheRunWithoutSpinning)
{
    struct Case
    {
        const char* name;
        bool exit_first;
        bool cancel_allowed;
    };
    const Case cases[] = {
        {"exit while the box shows, job may stop", false, true},
        {"exit while the box shows, job runs to its end", false, false},
        {"exit before the run, job may stop", true, true},
        {"exit before the run, job runs to its end", true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::atomic_bool exit_called = false;
        std::atomic_bool job_saw_cancel = false;
        std::atomic_bool job_ended = false;
        int slices = 0;
        bool quit_requested = false;
        std::optional<ProgressRunner::Outcome> outcome;

        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout,
                         [&]()
                         {
                             if (!exit_called && visibleBox())
                             {
                                 exit_called = true;
                                 QCoreApplication::exit(0);
                             }
                         });

        const int code = runApplication(
            [&]()
            {
                const Watchdog watchdog("ProgressRunner::run");
                ProgressRunner runner(nullptr, u"Job"_s,
                                      [](int, qint64, qint64) { return u"Working"_s; });
                runner.setCancelAllowed(c.cancel_allowed);
                runner.setThen(
                    [&](const QDeadlineTimer&)
                    {
                        ++slices;
                        return true;
                    });
                if (c.exit_first)
                {
                    QCoreApplication::exit(0);
                    exit_called = true;
                }
                else
                {
                    poll.start();
                }
                outcome = runner.run(
                    [&](Database&, Progress* progress)
                    {
                        // A job that may stop is stopped by the runner once it sees the exit;
                        // the exit itself comes a moment before that.
                        EXPECT_TRUE(waitOnJob(
                            [&]()
                            {
                                return c.cancel_allowed ? progress->isCancelled()
                                                        : exit_called.load();
                            }));
                        // A job that runs to its end takes a moment more.
                        if (!c.cancel_allowed)
                            std::this_thread::sleep_for(std::chrono::milliseconds(50));
                        job_saw_cancel = progress->isCancelled();
                        job_ended = true;
                    });
                poll.stop();
                quit_requested = runner.quitRequested();
            });

        EXPECT_EQ(code, 0);
        EXPECT_TRUE(job_ended);
        EXPECT_TRUE(quit_requested);
        EXPECT_EQ(job_saw_cancel, c.cancel_allowed);
        EXPECT_EQ(slices, 0);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(*outcome, c.cancel_allowed ? ProgressRunner::Outcome::CANCELLED
                                             : ProgressRunner::Outcome::FINISHED);
        EXPECT_EQ(visibleBox(), nullptr);
    }
}

// What the window's thread does with a job's results follows the job under the same box, in
// slices with the loop turning between them, and run() returns only when it says it is done.
TEST_F(ProgressRunnerTest, WindowThreadSlicesFollowTheJobUnderItsBox)
{
    QWidget window;
    window.show();
    int result = 0;
    int slices = 0;
    bool posted_ran = false;
    QStringList seen;
    ProgressRunner runner(&window, u"Window"_s,
                          [](int, qint64, qint64) { return u"Working..."_s; });
    runner.setThen(
        [&](const QDeadlineTimer&)
        {
            ++slices;
            const QProgressDialog* box = visibleBox();
            seen.append(u"%1 result=%2 box=%3 turned=%4"_s.arg(slices)
                            .arg(result)
                            .arg(box ? box->labelText() : QString())
                            .arg(posted_ran));
            if (slices == 1)
            {
                QMetaObject::invokeMethod(
                    &window, [&posted_ran]() { posted_ran = true; }, Qt::QueuedConnection);
            }
            return slices == 4;
        });
    EXPECT_EQ(runner.run([&](Database&, Progress*) { result = 42; }),
              ProgressRunner::Outcome::FINISHED);
    EXPECT_FALSE(runner.quitRequested());
    // Slices called one after another without a turn of the loop would leave the posted call
    // waiting until run() returned.
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen.first(), u"1 result=42 box=Working... turned=0"_s);
    EXPECT_EQ(seen.last(), u"4 result=42 box=Working... turned=1"_s);
    EXPECT_EQ(visibleBox(), nullptr);
}

// The box takes its width from its title and every text it can show before it shows, so that
// its Cancel stays where it was when the text grows; the user's Cancel is offered only while the
// job allows it, and stops the job.
TEST_F(ProgressRunnerTest, BoxKeepsOneWidthAndOffersCancelOnlyWhileAllowed)
{
    const QString title = u"Restore from Backup"_s;
    auto text = [](int stage, qint64 done, qint64 total)
    {
        if (stage == 0)
            return u"Reading..."_s;
        return u"Checking the records of the file: %L1 of %L2"_s.arg(done).arg(total);
    };
    std::atomic_int step = 0;
    QList<int> widths;
    QList<int> cancel_positions;
    QStringList labels;
    bool cancel_enabled_at_start = false;
    bool cancel_enabled_while_writing = true;

    QTimer poll;
    poll.setInterval(5);
    QObject::connect(
        &poll, &QTimer::timeout,
        [&]()
        {
            QProgressDialog* box = visibleBox();
            if (!box)
                return;
            auto* cancel = box->findChild<QPushButton*>();
            widths.append(box->width());
            cancel_positions.append(cancel->mapTo(box, QPoint()).x());
            if (!labels.contains(box->labelText()))
                labels.append(box->labelText());
            if (step == 0)
            {
                cancel_enabled_at_start = cancel->isEnabled();
                step = 1;
            }
            else if (step == 2 && box->labelText().startsWith(u"Checking"_s))
            {
                step = 3;
            }
            else if (step == 4 && box->labelText() == u"Checking the records of the file: 2 of 9"_s)
            {
                cancel_enabled_while_writing = cancel->isEnabled();
                step = 5;
            }
            else if (step == 6 && cancel->isEnabled())
            {
                cancel->click();
                step = 7;
            }
        });
    poll.start();

    ProgressRunner runner(nullptr, title, text);
    runner.setStages({0, 1}, 1000000);
    bool cancelled_in_job = false;
    const ProgressRunner::Outcome outcome = runner.run(
        [&](Database&, Progress* progress)
        {
            EXPECT_TRUE(waitOnJob([&]() { return step == 1; }));
            progress->setStage(1, 1000000);
            progress->setDone(1000000);
            step = 2;
            EXPECT_TRUE(waitOnJob([&]() { return step == 3; }));
            // The writing allows no cancel.
            EXPECT_TRUE(progress->beginChanges(false));
            progress->setStage(1, 9);
            progress->setDone(2);
            step = 4;
            EXPECT_TRUE(waitOnJob([&]() { return step == 5; }));
            progress->setCancelAllowed(true);
            step = 6;
            EXPECT_TRUE(waitOnJob([&]() { return step == 7 || progress->isCancelled(); }));
            EXPECT_TRUE(waitOnJob([&]() { return progress->isCancelled(); }));
            cancelled_in_job = true;
        });
    poll.stop();

    EXPECT_EQ(outcome, ProgressRunner::Outcome::CANCELLED);
    EXPECT_TRUE(cancelled_in_job);
    EXPECT_TRUE(cancel_enabled_at_start);
    EXPECT_FALSE(cancel_enabled_while_writing);
    EXPECT_TRUE(labels.contains(u"Checking the records of the file: 1,000,000 of 1,000,000"_s))
        << labels.join(u" | "_s).toStdString();
    ASSERT_FALSE(widths.isEmpty());
    EXPECT_EQ(widths.count(widths.first()), widths.size()) << "the box changed its width";
    EXPECT_EQ(cancel_positions.count(cancel_positions.first()), cancel_positions.size());

    // Wide enough for every text it showed and for its title.
    const QFontMetrics metrics(QApplication::font("QLabel"));
    QStyle* style = QApplication::style();
    const int margins = style->pixelMetric(QStyle::PM_LayoutLeftMargin) +
                        style->pixelMetric(QStyle::PM_LayoutRightMargin);
    for (const QString& label : labels)
        EXPECT_GE(widths.first(), metrics.horizontalAdvance(label) + margins)
            << label.toStdString();
    EXPECT_GE(widths.first(), QFontMetrics(QApplication::font()).horizontalAdvance(title));
}

// Until the box shows, the window takes no clicks or keys; a job done within the delay shows no
// box at all. One job runs at a time, and others can ask whether one does.
TEST_F(ProgressRunnerTest, ShortJobShowsNoBoxAndHoldsInputMeanwhile)
{
    ProgressRunner::setDelayForTesting(std::chrono::milliseconds(400));
    QPushButton button(u"Press"_s);
    button.show();
    int presses = 0;
    QObject::connect(&button, &QPushButton::clicked, [&]() { ++presses; });
    bool box_seen = false;
    int clicks = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout,
                     [&]()
                     {
                         box_seen = box_seen || visibleBox();
                         QTest::mouseClick(&button, Qt::LeftButton);
                         QTest::keyClick(&button, Qt::Key_Space);
                         ++clicks;
                     });
    poll.start();
    ProgressRunner runner(nullptr, u"Job"_s, [](int, qint64, qint64) { return u"Working"_s; });
    EXPECT_FALSE(ProgressRunner::isRunning());
    std::atomic_bool running_inside = false;
    runner.run(
        [&](Database&, Progress*)
        {
            running_inside = ProgressRunner::isRunning();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        });
    poll.stop();
    EXPECT_GT(clicks, 0);
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(box_seen);
    EXPECT_TRUE(running_inside);
    EXPECT_FALSE(ProgressRunner::isRunning());

    // The same click counts once no job runs.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(presses, 1);
}

}  // namespace
