#ifndef BASE_SLICED_RUNNER_H
#define BASE_SLICED_RUNNER_H

#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

// Work too long for one pass of the event loop (filling a view with a peer's rows, deleting the
// rows it replaces, sorting them), done in slices across passes: each pass calls the step with a
// deadline, the step does what it can before it and says whether the work is done. The next slice
// runs in a later pass, after what else the loop has waiting, so repaints and the user's input
// go on in between.
//
// The step may start, cancel or finish the runner's work itself; it must not destroy the runner.
//
// Used on its owner's thread; owned by the object whose work it runs (a member).
class SlicedRunner
{
public:
    // Returns true when the work is done. Reads the deadline often enough that a slice ends
    // soon after it; one indivisible piece of work may run past it.
    using Step = std::function<bool(const QDeadlineTimer& deadline)>;

    // A slice leaves the rest of a 100 ms pass to the repaint and to what else the loop does.
    static constexpr std::chrono::milliseconds kDefaultSlice{30};

    explicit SlicedRunner(std::chrono::milliseconds slice = kDefaultSlice);
    ~SlicedRunner();

    SlicedRunner(const SlicedRunner&) = delete;
    SlicedRunner& operator=(const SlicedRunner&) = delete;

    // Runs |step| from the next pass on, slice by slice, until it says it is done. Work started
    // before and not yet done is dropped where it stands.
    void start(Step step);

    // Runs the current work to its end in this pass, for a caller that needs it whole now (a
    // report, a test). Returns false when there was no work.
    bool finishNow();

    // Drops the current work where it stands.
    void cancel();

    bool running() const { return step_ != nullptr; }

    std::chrono::milliseconds slice() const { return slice_; }
    void setSlice(std::chrono::milliseconds slice) { slice_ = slice; }

    // Slices run for the current work so far (for tests and benchmarks).
    int slicesRun() const { return slices_run_; }

private:
    void onTimeout();
    // Runs one slice of the current work until |deadline|; true when the work is done.
    bool runSlice(const QDeadlineTimer& deadline);

    std::chrono::milliseconds slice_;
    QTimer timer_;
    // Shared so that a step that replaces or cancels the work is not destroyed while it runs.
    std::shared_ptr<Step> step_;
    uint64_t serial_ = 0;
    int slices_run_ = 0;
};

#endif  // BASE_SLICED_RUNNER_H
