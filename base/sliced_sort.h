#ifndef BASE_SLICED_SORT_H
#define BASE_SLICED_SORT_H

#include <QDeadlineTimer>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// A bottom-up merge sort of the positions 0 to count - 1 that stops when its deadline has passed
// and goes on from there on the next call: a long list is sorted over several passes of the event
// loop, none of which it holds for long. Stable. The positions' |less| is asked on the thread
// that runs it.
class SlicedSort
{
public:
    using Less = std::function<bool(uint32_t, uint32_t)>;

    SlicedSort(size_t count, Less less);

    // Sorts until |deadline| has passed; true when sorted.
    bool run(const QDeadlineTimer& deadline);

    // The positions in their order, once run() returned true.
    std::vector<uint32_t> takeOrder() { return std::move(order_); }

private:
    static constexpr size_t kRunSize = 2048;
    static constexpr size_t kMergeSteps = 4096;

    const Less less_;
    std::vector<uint32_t> order_;
    std::vector<uint32_t> buffer_;

    size_t run_start_ = 0;
    size_t width_ = kRunSize;
    bool merging_ = false;
    size_t start_ = 0;
    size_t mid_ = 0;
    size_t end_ = 0;
    size_t left_ = 0;
    size_t right_ = 0;
    size_t out_ = 0;
};

#endif  // BASE_SLICED_SORT_H
