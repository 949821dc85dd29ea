#include "client/ui/progress_runner.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "client/storage/database.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

namespace
{

// How often the GUI thread looks at the job's progress and whether it has ended.
constexpr std::chrono::milliseconds kPollInterval{50};
// The GUI-thread slices after the job, shorter than the sliced runner's default: two slices can
// follow each other within one pass of the loop when its timers are due together, and the box's
// repaint comes on top.
constexpr std::chrono::milliseconds kSlice{15};
// The bar's range: a share of the stage's units, whatever their number.
constexpr int kBarRange = 1000;
// A progress dialog is never narrower than this (the dialog's own floor).
constexpr int kMinimumWidth = 200;
// Stands for the widest number a text can show when the caller names no largest count.
constexpr qint64 kDefaultLargestCount = 9999999;

std::chrono::milliseconds g_delay = ProgressRunner::kDelay;
std::function<void(ProgressRunner::Source*)> g_operation_start;
// Read from any thread (a job may ask); changed on the GUI thread.
std::atomic_int g_running = 0;

void checkThread()
{
    DCHECK(QThread::currentThread() == QCoreApplication::instance()->thread());
}

// While installed on the application, drops the user's clicks, keys and wheel turns: the moment
// before the box shows, in which nothing of the window may start.
class InputBlocker : public QObject
{
public:
    InputBlocker() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputBlocker() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type())
        {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::Wheel:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::ContextMenu:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
                return true;
            default:
                return QObject::eventFilter(watched, event);
        }
    }
};

}  // namespace

// A progress dialog that stays until the job has ended: Cancel, Escape and closing the window
// only ask the job to stop, and it is the job that says when it has.
class ProgressRunner::Box final : public QProgressDialog
{
public:
    Box(QWidget* parent, std::function<void()> on_cancel)
        : QProgressDialog(parent), on_cancel_(std::move(on_cancel))
    {
        // Qt's own answer to a cancel hides the dialog at once; this drops it (whichever way
        // Qt made the connection) before the dialog's own answer is made.
        disconnect(this, &QProgressDialog::canceled, this, nullptr);
        connect(this, &QProgressDialog::canceled, this, [this]() { on_cancel_(); });
    }

protected:
    void reject() override { on_cancel_(); }
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        on_cancel_();
    }

private:
    const std::function<void()> on_cancel_;
};

// Takes the application's quit while a job runs, before Qt closes its windows for it (the box
// first, which would otherwise refuse and lose the quit, or take it as a cancel). The runner
// carries the quit out once the job has stopped.
class ProgressRunner::QuitWatcher final : public QObject
{
public:
    explicit QuitWatcher(std::function<void()> on_quit) : on_quit_(std::move(on_quit))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~QuitWatcher() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
        {
            on_quit_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const std::function<void()> on_quit_;
};

void ProgressRunner::Progress::setStage(int stage, qint64 total)
{
    done_.store(0, std::memory_order_relaxed);
    total_.store(total, std::memory_order_relaxed);
    stage_.store(stage, std::memory_order_relaxed);
}

void ProgressRunner::Progress::setTotal(qint64 total)
{
    total_.store(total, std::memory_order_relaxed);
}

void ProgressRunner::Progress::setDone(qint64 done)
{
    done_.store(done, std::memory_order_relaxed);
}

bool ProgressRunner::Progress::step(qint64 count)
{
    done_.fetch_add(count, std::memory_order_relaxed);
    return !isCancelled();
}

void ProgressRunner::Progress::setCancelAllowed(bool allowed)
{
    if (allowed)
        state_.fetch_or(kCancelAllowed, std::memory_order_acq_rel);
    else
        state_.fetch_and(~kCancelAllowed, std::memory_order_acq_rel);
}

bool ProgressRunner::Progress::beginChanges(bool cancel_allowed)
{
    quint32 state = state_.load(std::memory_order_acquire);
    for (;;)
    {
        if (state & kCancelled)
            return false;
        const quint32 next = kChanges | (cancel_allowed ? kCancelAllowed : 0);
        if (state_.compare_exchange_weak(state, next, std::memory_order_acq_rel))
            return true;
    }
}

int ProgressRunner::Progress::stage() const
{
    return stage_.load(std::memory_order_relaxed);
}

qint64 ProgressRunner::Progress::done() const
{
    return done_.load(std::memory_order_relaxed);
}

qint64 ProgressRunner::Progress::total() const
{
    return total_.load(std::memory_order_relaxed);
}

bool ProgressRunner::Progress::cancelAllowed() const
{
    return state_.load(std::memory_order_acquire) & kCancelAllowed;
}

bool ProgressRunner::Progress::hasChanges() const
{
    return state_.load(std::memory_order_acquire) & kChanges;
}

bool ProgressRunner::Progress::isCancelled() const
{
    return state_.load(std::memory_order_acquire) & kCancelled;
}

bool ProgressRunner::Progress::cancel(bool unchanged_only)
{
    quint32 state = state_.load(std::memory_order_acquire);
    for (;;)
    {
        if (state & kCancelled)
            return false;
        if (!(state & kCancelAllowed) || (unchanged_only && (state & kChanges)))
            return false;
        if (state_.compare_exchange_weak(state, state | kCancelled, std::memory_order_acq_rel))
            return true;
    }
}

// static
void ProgressRunner::setDelayForTesting(std::chrono::milliseconds delay)
{
    g_delay = delay;
}

// static
void ProgressRunner::setOperationStartForTesting(std::function<void(Source* source)> start)
{
    g_operation_start = std::move(start);
}

ProgressRunner::ProgressRunner(QWidget* parent, const QString& title, Text text)
    : parent_(parent), title_(title), text_(std::move(text))
{
    checkThread();
    DCHECK(text_);
}

ProgressRunner::~ProgressRunner() = default;

void ProgressRunner::setSource(Source* source)
{
    source_ = source;
}

void ProgressRunner::setStages(QList<int> stages, qint64 largest_count)
{
    stages_ = std::move(stages);
    largest_count_ = largest_count;
}

void ProgressRunner::setCancelAllowed(bool allowed)
{
    cancel_allowed_ = allowed;
}

void ProgressRunner::setThen(SlicedRunner::Step then)
{
    then_ = std::move(then);
}

// static
bool ProgressRunner::isRunning()
{
    return g_running > 0;
}

QStringList ProgressRunner::widthTexts() const
{
    // Digits are about equally wide in the fonts in use; a count of the largest number's length
    // made of nines stands for every count the texts can show.
    const qint64 largest = largest_count_ > 0 ? largest_count_ : kDefaultLargestCount;
    qint64 widest = 9;
    while (widest < largest) widest = widest * 10 + 9;

    QStringList texts{tr("Cancelling..."), tr("Finishing before the application quits...")};
    const QList<int> stages = stages_.isEmpty() ? QList<int>{0} : stages_;
    for (const int stage : stages)
    {
        texts.append(text_(stage, 0, 0));
        texts.append(text_(stage, widest, widest));
    }
    return texts;
}

// static
int ProgressRunner::boxWidthFor(const QString& title, const QStringList& texts)
{
    QStyle* style = QApplication::style();
    const int margins = style->pixelMetric(QStyle::PM_LayoutLeftMargin) +
                        style->pixelMetric(QStyle::PM_LayoutRightMargin);
    // The label's own font: the dialog's, which is the application's unless a style sheet says
    // otherwise.
    const QFontMetrics label_metrics(QApplication::font("QLabel"));
    int width = kMinimumWidth;
    for (const QString& text : texts)
    {
        for (const QStringView line : QStringView(text).split(QLatin1Char('\n')))
            width = std::max(width, label_metrics.horizontalAdvance(line.toString()) + margins);
    }
    // The title bar is the window manager's: its font is taken to be the application's, and it
    // holds an icon and up to three buttons beside the title.
    const QFontMetrics title_metrics(QApplication::font());
    const int title_bar = std::max(style->pixelMetric(QStyle::PM_TitleBarHeight), 20);
    width = std::max(width, title_metrics.horizontalAdvance(title) + 4 * title_bar);
    return width;
}

ProgressRunner::Outcome ProgressRunner::run(const Operation& operation)
{
    checkThread();
    DCHECK(operation);
    ++g_running;
    const auto running_guard = qScopeGuard([]() { --g_running; });

    Progress progress;
    progress.setCancelAllowed(cancel_allowed_);
    Source* source = source_ ? source_ : &progress;
    std::atomic_bool operation_done = false;
    quit_requested_ = false;

    // The thread's own connection to the address book opens on first use and closes when the
    // thread ends. Whatever the job hands back is written before |operation_done| is set and
    // read after it was seen set.
    const std::unique_ptr<QThread> thread(QThread::create(
        [&progress, &operation_done, &operation, source, start = g_operation_start]()
        {
            if (start)
                start(source);
            operation(Database::instance(), &progress);
            operation_done.store(true, std::memory_order_release);
        }));

    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    // Guarded: the box goes with its parent should that go while the job runs.
    AutoQPointer<Box> box;
    bool box_shown = false;
    QPushButton* cancel_button = nullptr;  // Owned by the box.
    std::optional<InputBlocker> blocker;
    std::optional<SlicedRunner> slices;
    bool then_done = !then_;

    auto all_done = [&]()
    {
        return operation_done.load(std::memory_order_acquire) && then_done && thread->isFinished();
    };

    auto update = [&]()
    {
        if (!box)
            return;
        const int stage = source->stage();
        const qint64 total = source->total();
        const qint64 done = source->done();
        if (source->isCancelled())
            box->setLabelText(tr("Cancelling..."));
        else if (quit_requested_)
            box->setLabelText(tr("Finishing before the application quits..."));
        else
            box->setLabelText(text_(stage, done, total));
        cancel_button->setEnabled(!quit_requested_ && !source->isCancelled() &&
                                  source->cancelAllowed());
        if (total <= 0)
        {
            box->setRange(0, 0);
            return;
        }
        box->setRange(0, kBarRange);
        box->setValue(static_cast<int>(std::clamp<qint64>(done, 0, total) * kBarRange / total));
    };

    auto show_box = [&]()
    {
        box.reset(new Box(parent_,
                          [&]()
                          {
                              if (!quit_requested_ && source->cancel(false))
                              {
                                  LOG(LS_INFO) << "[ACTION] Cancelled by user";
                                  update();
                              }
                          }));
        cancel_button = new QPushButton(tr("Cancel"), box.get());
        box->setCancelButton(cancel_button);
        box->setWindowTitle(title_);
        box->setWindowModality(Qt::ApplicationModal);
        box->setAutoClose(false);
        box->setAutoReset(false);
        box->setMinimumDuration(0);
        box->setFixedWidth(boxWidthFor(title_, widthTexts()));
        update();
        box->show();
        box_shown = true;
        blocker.reset();
    };

    // Once the job has stopped (and the GUI-thread work after it is done), the loop ends.
    auto check = [&]()
    {
        if (operation_done.load(std::memory_order_acquire) && !then_done && !slices)
        {
            if (quit_requested_)
            {
                then_done = true;
            }
            else
            {
                slices.emplace(kSlice);
                slices->start(
                    [&](const QDeadlineTimer& deadline)
                    {
                        if (quit_requested_)
                            then_done = true;
                        else
                            then_done = then_(deadline);
                        if (all_done())
                            loop.quit();
                        return then_done;
                    });
            }
        }
        if (all_done())
        {
            loop.quit();
            return;
        }
        if (!box_shown && clock.elapsed() >= g_delay.count())
            show_box();
        else
            update();
    };

    const QuitWatcher quit_watcher(
        [&]()
        {
            if (quit_requested_)
                return;
            quit_requested_ = true;
            if (!operation_done.load(std::memory_order_acquire) && source->cancel(true))
            {
                LOG(LS_INFO) << "Cancelled as the application quits:" << title_;
            }
            else
            {
                LOG(LS_INFO) << "The application quits once this is done:" << title_;
            }
            update();
        });

    QTimer poll;
    poll.setInterval(kPollInterval);
    QObject::connect(&poll, &QTimer::timeout, &loop, check);
    QObject::connect(thread.get(), &QThread::finished, &loop, check);

    // Until the box shows, the window paints and serves its sockets and timers, but takes no
    // clicks or keys.
    if (g_delay.count() > 0)
        blocker.emplace();
    else
        show_box();
    thread->start();
    poll.start();
    loop.exec();
    poll.stop();

    if (!all_done())
    {
        // The loop was ended from outside (the application was told to exit, and every loop
        // with it, and no new one turns): stop the job where it may stop, wait for it without a
        // loop, and leave the GUI-thread work undone.
        quit_requested_ = true;
        slices.reset();
        if (!operation_done.load(std::memory_order_acquire))
        {
            if (source->cancel(true))
            {
                LOG(LS_INFO) << "Cancelled as the application exits:" << title_;
            }
            else
            {
                LOG(LS_INFO) << "The application exits once this is done:" << title_;
            }
        }
        thread->wait();
    }
    else if (quit_requested_)
    {
        // The quit that the job held up goes ahead from the caller's loop.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    slices.reset();
    blocker.reset();
    box.reset();

    return source->isCancelled() ? Outcome::CANCELLED : Outcome::FINISHED;
}
