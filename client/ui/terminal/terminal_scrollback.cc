#include "client/ui/terminal/terminal_scrollback.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace
{

// A cell's looks: the 16 bytes of VTermScreenCell from its width to its end (width,
// attributes, foreground and background), kept byte for byte.
constexpr size_t kLooksOffset = offsetof(VTermScreenCell, width);
constexpr size_t kLooksBytes = 16;
static_assert(sizeof(VTermScreenCell) - kLooksOffset == kLooksBytes);

// A line's block, in 32-bit words:
//   the header: width, number of code points (with kByteChars when they are bytes), number of
//   runs, number of extras;
//   the first code point of each cell up to the last non-empty one, as bytes or as words;
//   the runs: the first column, then the looks (4 words) of the cells up to the next run;
//   the extras: the column, then the code points after the first (5 words, 0 after the last).
constexpr uint32_t kHeaderWords = 4;
constexpr uint32_t kByteChars = 0x80000000u;
constexpr uint32_t kRunWords = 1 + kLooksBytes / 4;
constexpr uint32_t kExtraWords = VTERM_MAX_CHARS_PER_CELL;

struct Looks
{
    uint64_t low;
    uint64_t high;

    bool operator==(const Looks&) const = default;
};

inline Looks looksOf(const VTermScreenCell& cell)
{
    Looks looks;
    std::memcpy(&looks, reinterpret_cast<const char*>(&cell) + kLooksOffset, kLooksBytes);
    return looks;
}

// The emulator gives a cell's code points up to the first 0; what follows a 0 is not a part.
inline bool hasMoreChars(const VTermScreenCell& cell)
{
    return cell.chars[0] != 0 && cell.chars[1] != 0;
}

}  // namespace

// Reads the cells of one line's block.
class TerminalScrollback::Reader
{
public:
    explicit Reader(const uint32_t* words)
        : width_(static_cast<int>(words[0])),
          byte_chars_((words[1] & kByteChars) != 0),
          chars_(words[1] & ~kByteChars),
          runs_count_(words[2]),
          extras_count_(words[3]),
          chars_words_(words + kHeaderWords),
          runs_(chars_words_ + (byte_chars_ ? (chars_ + 3) / 4 : chars_)),
          extras_(runs_ + kRunWords * runs_count_)
    {
    }

    int width() const { return width_; }

    // The run that holds |column|, looked for from |run| on.
    uint32_t runAt(int column, uint32_t run) const
    {
        while (run + 1 < runs_count_ && runs_[(run + 1) * kRunWords] <= uint32_t(column)) ++run;
        return run;
    }

    void unpack(int column, uint32_t run, VTermScreenCell* cell) const
    {
        std::memset(cell, 0, sizeof(VTermScreenCell));
        std::memcpy(reinterpret_cast<char*>(cell) + kLooksOffset, runs_ + run * kRunWords + 1,
                    kLooksBytes);
        const auto index = static_cast<uint32_t>(column);
        if (index >= chars_)
            return;
        cell->chars[0] = byte_chars_ ? reinterpret_cast<const uint8_t*>(chars_words_)[index]
                                     : chars_words_[index];
        if (cell->chars[0] == 0)
            return;
        for (uint32_t e = 0; e < extras_count_; ++e)
        {
            const uint32_t* extra = extras_ + e * kExtraWords;
            if (extra[0] == index)
            {
                std::memcpy(&cell->chars[1], extra + 1, (kExtraWords - 1) * sizeof(uint32_t));
                break;
            }
        }
    }

private:
    const int width_;
    const bool byte_chars_;
    const uint32_t chars_;
    const uint32_t runs_count_;
    const uint32_t extras_count_;
    const uint32_t* const chars_words_;
    const uint32_t* const runs_;
    const uint32_t* const extras_;
};

TerminalScrollback::TerminalScrollback(int max_lines) : max_lines_(std::max(0, max_lines)) {}

void TerminalScrollback::clear()
{
    std::vector<Line>().swap(slots_);
    first_ = 0;
    size_ = 0;
}

void TerminalScrollback::push(const VTermScreenCell* cells, int count)
{
    if (max_lines_ == 0)
        return;
    count = std::max(0, count);

    size_t slot;
    if (size_ == max_lines_)
    {
        // Full: the oldest line's slot, with its block, takes the new line.
        slot = static_cast<size_t>(first_);
        first_ = (first_ + 1) % static_cast<int>(slots_.size());
    }
    else
    {
        // Until the ring is full once, the oldest line is in slot 0 and the slots only grow.
        if (static_cast<size_t>(size_) == slots_.size())
            slots_.emplace_back();
        slot = (static_cast<size_t>(first_) + static_cast<size_t>(size_)) % slots_.size();
        ++size_;
    }

    // One pass over the cells the emulator has just written (still in the cache) puts their
    // first code points and the runs of their looks into the scratch buffer; the block is sized
    // and filled from there. The code points go in as bytes, as nearly all are; a line with a
    // larger one reads them again as words.
    const auto columns = static_cast<uint32_t>(count);
    const size_t scratch_words = size_t(columns) * (1 + kRunWords);
    if (scratch_capacity_ < scratch_words)
    {
        scratch_capacity_ = scratch_words;
        scratch_ = std::make_unique_for_overwrite<uint32_t[]>(scratch_capacity_);
    }
    uint32_t* const first_chars = scratch_.get();
    auto* const first_bytes = reinterpret_cast<uint8_t*>(first_chars);
    uint32_t* const run_words = first_chars + columns;
    uint32_t* run_end = run_words;
    uint32_t all_chars = 0;  // The bits of every first code point, to tell bytes from words.
    uint32_t chars = 0;      // Up to the last non-empty cell.
    uint32_t extras = 0;
    Looks current{};
    for (uint32_t i = 0; i < columns; ++i)
    {
        const VTermScreenCell& cell = cells[i];
        const uint32_t c = cell.chars[0];
        first_bytes[i] = static_cast<uint8_t>(c);
        all_chars |= c;
        if (c != 0)
        {
            chars = i + 1;
            extras += cell.chars[1] != 0;
        }
        const Looks looks = looksOf(cell);
        if (looks != current || i == 0) [[unlikely]]
        {
            run_end[0] = i;
            std::memcpy(run_end + 1, &looks, kLooksBytes);
            run_end += kRunWords;
            current = looks;
        }
    }
    const bool byte_chars = all_chars <= 0xFF;
    const auto runs_words = static_cast<uint32_t>(run_end - run_words);
    const uint32_t chars_words = byte_chars ? (chars + 3) / 4 : chars;
    const uint32_t total = kHeaderWords + chars_words + runs_words + kExtraWords * extras;

    Line& line = slots_[slot];
    if (line.capacity < total)
    {
        line.capacity = std::max(total, line.capacity + line.capacity / 2);
        line.words = std::make_unique_for_overwrite<uint32_t[]>(line.capacity);
    }
    uint32_t* words = line.words.get();
    words[0] = columns;
    words[1] = chars | (byte_chars ? kByteChars : 0);
    words[2] = runs_words / kRunWords;
    words[3] = extras;

    uint32_t* out = words + kHeaderWords;
    if (byte_chars)
    {
        if (chars_words > 0)
            out[chars_words - 1] = 0;  // The bytes after the last.
        std::memcpy(out, first_bytes, chars);
    }
    else
    {
        for (uint32_t i = 0; i < chars; ++i) out[i] = cells[i].chars[0];
    }
    out += chars_words;

    if (runs_words > 0)
        std::memcpy(out, run_words, runs_words * sizeof(uint32_t));
    out += runs_words;

    for (uint32_t i = 0; extras > 0 && i < chars; ++i)
    {
        if (!hasMoreChars(cells[i]))
            continue;
        out[0] = i;
        bool ended = false;
        for (int k = 1; k < VTERM_MAX_CHARS_PER_CELL; ++k)
        {
            ended = ended || cells[i].chars[k] == 0;
            out[k] = ended ? 0 : cells[i].chars[k];
        }
        out += kExtraWords;
    }
}

bool TerminalScrollback::popNewest(VTermScreenCell* cells, int count)
{
    if (size_ == 0)
        return false;
    const Reader line(block(size_ - 1));
    uint32_t run = 0;
    for (int i = 0; i < count; ++i)
    {
        if (i < line.width())
        {
            run = line.runAt(i, run);
            line.unpack(i, run, &cells[i]);
        }
        else
        {
            std::memset(&cells[i], 0, sizeof(VTermScreenCell));
            cells[i].width = 1;
        }
    }
    --size_;
    return true;
}

const uint32_t* TerminalScrollback::block(int line) const
{
    return slots_[(static_cast<size_t>(first_) + static_cast<size_t>(line)) % slots_.size()]
        .words.get();
}

int TerminalScrollback::width(int line) const
{
    return line >= 0 && line < size_ ? Reader(block(line)).width() : 0;
}

bool TerminalScrollback::cell(int line, int column, VTermScreenCell* cell) const
{
    if (line < 0 || line >= size_)
        return false;
    const Reader stored(block(line));
    if (column < 0 || column >= stored.width())
        return false;
    stored.unpack(column, stored.runAt(column, 0), cell);
    return true;
}

void TerminalScrollback::cells(int line, std::vector<VTermScreenCell>* cells) const
{
    cells->clear();
    if (line < 0 || line >= size_)
        return;
    const Reader stored(block(line));
    cells->resize(static_cast<size_t>(stored.width()));
    uint32_t run = 0;
    for (int i = 0; i < stored.width(); ++i)
    {
        run = stored.runAt(i, run);
        stored.unpack(i, run, &(*cells)[static_cast<size_t>(i)]);
    }
}
