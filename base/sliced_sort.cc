/*
 * Sorts runs of 2048 positions in place, then merges neighbouring runs into a second buffer,
 * doubling the width after each pass. All progress is kept in members, so a call can resume in the
 * middle of a merge. The deadline is read only after a piece of work, so even an expired one lets
 * the sort advance.
 */
#include "base/sliced_sort.h"

#include <algorithm>
#include <numeric>
#include <utility>

SlicedSort::SlicedSort(size_t count, Less less)
    : less_(std::move(less)), order_(count), buffer_(count)
{
    std::iota(order_.begin(), order_.end(), 0u);
}

bool SlicedSort::run(const QDeadlineTimer& deadline)
{
    const size_t count = order_.size();
    while (run_start_ < count)
    {
        const size_t end = std::min(run_start_ + kRunSize, count);
        std::stable_sort(order_.begin() + run_start_, order_.begin() + end, less_);
        run_start_ = end;
        if (deadline.hasExpired())
            return false;
    }

    while (width_ < count)
    {
        if (!merging_)
        {
            // With 5000 positions the width goes 2048, 4096, 8192: two passes, each ending in a
            // swap.
            if (start_ >= count)
            {
                order_.swap(buffer_);
                width_ *= 2;
                start_ = 0;
                continue;
            }
            // A last run without a partner gets mid_ equal to end_ and is simply copied.
            mid_ = std::min(start_ + width_, count);
            end_ = std::min(start_ + 2 * width_, count);
            left_ = start_;
            right_ = mid_;
            out_ = start_;
            merging_ = true;
        }

        for (size_t steps = 0; out_ < end_ && steps < kMergeSteps; ++steps)
        {
            // On a tie the left position goes first, which keeps the sort stable.
            if (right_ >= end_ || (left_ < mid_ && !less_(order_[right_], order_[left_])))
                buffer_[out_++] = order_[left_++];
            else
                buffer_[out_++] = order_[right_++];
        }
        if (out_ == end_)
        {
            merging_ = false;
            start_ = end_;
        }
        if (deadline.hasExpired())
            return false;
    }
    return true;
}
