#ifndef FUZZ_RECORD_READER_H
#define FUZZ_RECORD_READER_H

// Takes a fuzz input apart into the records of a session: single bytes, 16-bit big-endian
// lengths and runs of bytes, each cut short where the input ends (a byte past the end reads as
// 0).

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>

class RecordReader
{
public:
    RecordReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }
    uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    size_t length16()
    {
        const size_t high = byte();
        return high << 8 | byte();
    }
    QByteArray bytes(size_t count)
    {
        count = std::min(count, size_ - std::min(pos_, size_));
        QByteArray out(reinterpret_cast<const char*>(data_ + pos_), static_cast<qsizetype>(count));
        pos_ += count;
        return out;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

#endif  // FUZZ_RECORD_READER_H
