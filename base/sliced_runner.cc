/*
 * Drives a step from a zero-interval timer, one slice per timeout, until it returns true. start()
 * and cancel() raise a serial number, by which a slice in progress learns that its work was
 * replaced. finishNow() runs the same slices in a loop without a deadline.
 */
#include "base/sliced_runner.h"

#include <utility>

SlicedRunner::SlicedRunner(std::chrono::milliseconds slice) : slice_(slice)
{
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { onTimeout(); });
}

SlicedRunner::~SlicedRunner() = default;

void SlicedRunner::start(Step step)
{
    ++serial_;
    slices_run_ = 0;
    step_ = std::make_shared<Step>(std::move(step));
    timer_.start();
}

bool SlicedRunner::finishNow()
{
    if (!step_)
        return false;
    // A step that calls finishNow() itself can leave step_ empty and still return false, so step_
    // is tested before each slice.
    while (step_ && !runSlice(QDeadlineTimer(QDeadlineTimer::Forever)))
    {
    }
    return true;
}

void SlicedRunner::cancel()
{
    ++serial_;
    step_.reset();
    timer_.stop();
}

void SlicedRunner::onTimeout()
{
    if (!step_)
    {
        timer_.stop();
        return;
    }
    runSlice(QDeadlineTimer(slice_));
}

bool SlicedRunner::runSlice(const QDeadlineTimer& deadline)
{
    const std::shared_ptr<Step> step = step_;
    const uint64_t serial = serial_;
    ++slices_run_;
    const bool done = (*step)(deadline);
    // The step started other work or dropped this one: that is what stands now.
    if (serial != serial_)
        return !step_;
    if (done)
    {
        step_.reset();
        timer_.stop();
    }
    return done;
}
