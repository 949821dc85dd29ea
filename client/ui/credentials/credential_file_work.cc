#include "client/ui/credentials/credential_file_work.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <thread>

namespace
{

// How often the box shows the step's progress.
constexpr std::chrono::milliseconds kProgressInterval{50};

// The GUI-thread slices, shorter than the runner's default: two slices can follow each other
// within one pass of the loop when its timers are due together, and the box's repaint comes on
// top.
constexpr std::chrono::milliseconds kSlice{15};

// A progress box the user cannot close while the step it stands for still runs: closing it would
// hand the dialog back before the step's results are in.
class WorkProgressDialog final : public QProgressDialog
{
public:
    explicit WorkProgressDialog(QWidget* parent) : QProgressDialog(parent) {}

    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

int clampToInt(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// static
void CredentialFileWork::run(QWidget* parent, const QString& text, const Step& step,
                             const SlicedRunner::Step& then)
{
    DCHECK(step);

    WorkProgressDialog box(parent);
    box.setWindowModality(Qt::WindowModal);
    box.setWindowTitle(parent ? parent->windowTitle() : QString());
    box.setLabelText(text);
    box.setCancelButton(nullptr);
    box.setAutoClose(false);
    box.setAutoReset(false);
    box.setMinimumDuration(0);
    box.setRange(0, 0);
    box.show();

    Progress progress;
    QEventLoop loop;
    auto show_progress = [&box, &progress]()
    {
        const int total = clampToInt(progress.total());
        if (box.maximum() != total)
            box.setRange(0, total);
        if (total > 0)
            box.setValue(std::min(clampToInt(progress.done()), total));
    };
    QTimer timer;
    timer.setInterval(kProgressInterval);
    QObject::connect(&timer, &QTimer::timeout, &box, show_progress);
    timer.start();

    std::thread thread(
        [&]()
        {
            step(&progress);
            // Queued to the loop's thread: the loop quits on its next turn, or at once when it
            // has not started to turn yet. The loop always runs to take it: a quit left waiting
            // would end the slices' loop below before their first turn.
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
    loop.exec(QEventLoop::AllEvents);
    thread.join();

    if (then)
    {
        SlicedRunner runner(kSlice);
        bool done = false;
        runner.start(
            [&](const QDeadlineTimer& deadline)
            {
                done = then(deadline);
                if (done)
                    loop.quit();
                return done;
            });
        // The first slice runs from the loop's first turn: the loop is running when it quits it.
        while (!done) loop.exec(QEventLoop::AllEvents);
    }

    timer.stop();
    box.hide();
}
