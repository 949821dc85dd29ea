#ifndef CLIENT_UI_TERMINAL_TERMINAL_OUTPUT_QUEUE_H
#define CLIENT_UI_TERMINAL_TERMINAL_OUTPUT_QUEUE_H

#include <QByteArray>

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>

// The host's output on its way into the emulator, in slices that fit one event-loop pass. What
// a byte costs the emulator is not known before it is written (a screen fill of three bytes
// costs what a thousand bytes of text do), so the queue times what it hands out: a pass takes
// slices until it has spent kPassBudget or written kMaxPassBytes, and the slice size follows
// what the last slice cost, so that no slice runs much past kSliceTarget. The rest waits for
// the next pass, with the repaints and the user's input in between.
//
// Used on its owner's thread; owned by the terminal widget.
class TerminalOutputQueue
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::milliseconds kPassBudget{40};
    static constexpr std::chrono::microseconds kSliceTarget{2000};
    static constexpr size_t kMaxPassBytes = 1024 * 1024;
    static constexpr size_t kMinSlice = 64;
    static constexpr size_t kMaxSlice = 4 * 1024;
    // A writer that runs ahead of the emulator by more than this loses what comes beyond it.
    static constexpr qsizetype kMaxQueued = 64 * 1024 * 1024;

    explicit TerminalOutputQueue(Clock clock);

    // Whether all of |bytes| was queued; nothing of it is when the queue would pass kMaxQueued.
    // The queue keeps bytes of its own: the caller's buffer may go once this returns.
    bool append(const QByteArray& bytes);
    bool empty() const { return queued_ == 0; }
    qsizetype size() const { return queued_; }

    // A new pass with a whole budget.
    void startPass();
    bool passSpent() const;

    // Calls |write| (bytes, size) with slices, oldest first, until the queue is empty or this
    // pass's budget is spent.
    void drain(const std::function<void(const char*, size_t)>& write);

    void setClock(Clock clock) { clock_ = std::move(clock); }

private:
    Clock clock_;
    std::deque<QByteArray> chunks_;
    qsizetype offset_ = 0;  // Into the first chunk.
    qsizetype queued_ = 0;
    size_t slice_ = kMinSlice;
    std::chrono::steady_clock::duration spent_{};
    size_t pass_bytes_ = 0;
};

#endif  // CLIENT_UI_TERMINAL_TERMINAL_OUTPUT_QUEUE_H
