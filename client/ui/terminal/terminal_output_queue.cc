#include "client/ui/terminal/terminal_output_queue.h"

#include <algorithm>
#include <utility>

TerminalOutputQueue::TerminalOutputQueue(Clock clock) : clock_(std::move(clock)) {}

bool TerminalOutputQueue::append(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return true;
    if (bytes.size() > kMaxQueued - queued_)
        return false;
    // The bytes stay here past the caller's return: a view of someone else's buffer (made with
    // fromRawData) is copied, while an array that owns its data is only shared.
    QByteArray kept = bytes;
    if (!kept.data_ptr().isMutable())
        kept = QByteArray(bytes.constData(), bytes.size());
    chunks_.push_back(std::move(kept));
    queued_ += bytes.size();
    return true;
}

void TerminalOutputQueue::startPass()
{
    spent_ = {};
    pass_bytes_ = 0;
}

bool TerminalOutputQueue::passSpent() const
{
    return spent_ >= kPassBudget || pass_bytes_ >= kMaxPassBytes;
}

void TerminalOutputQueue::drain(const std::function<void(const char*, size_t)>& write)
{
    while (!empty() && !passSpent())
    {
        const QByteArray& chunk = chunks_.front();
        const size_t size = std::min(
            {slice_, static_cast<size_t>(chunk.size() - offset_), kMaxPassBytes - pass_bytes_});
        const auto start = clock_();
        write(chunk.constData() + offset_, size);
        const auto cost = clock_() - start;

        spent_ += cost;
        pass_bytes_ += size;
        queued_ -= static_cast<qsizetype>(size);
        offset_ += static_cast<qsizetype>(size);
        if (offset_ == chunk.size())
        {
            chunks_.pop_front();
            offset_ = 0;
        }

        // Halve at once when a slice ran long; grow only while a whole slice stays well short.
        if (cost > kSliceTarget)
            slice_ = std::max(kMinSlice, slice_ / 2);
        else if (cost < kSliceTarget / 4 && size == slice_)
            slice_ = std::min(kMaxSlice, slice_ * 2);
    }
}
