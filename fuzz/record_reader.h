#ifndef FUZZ_RECORD_READER_H
#define FUZZ_RECORD_READER_H

// Takes a fuzz input apart into the records of a session: single bytes, 16-bit and 32-bit
// lengths (big-endian unless asked otherwise), runs of bytes and payloads, each cut short where the input ends (a byte past the end
// reads as 0).
//
// A payload is a 32-bit length and that many bytes. A length with its top bit set builds a long
// payload out of a few bytes, as a peer's largest messages are: a 16-bit count and that many bytes
// follow, repeated as often as the low 31 bits say (a serialised message repeated is one message
// whose lists are that many times as long). A built payload ends one byte past the caller's
// limit (the channel's own), and the built payloads of one input come to at most kMaxBuiltBytes;
// past that a built payload is its bytes once.

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// |pattern| repeated |count| times, cut at |limit| bytes; zeros when |pattern| is empty.
inline QByteArray repeatedBytes(const QByteArray& pattern, size_t count, size_t limit)
{
    count = std::min(count, limit);
    if (pattern.isEmpty())
        return QByteArray(static_cast<qsizetype>(std::min(count, limit)), '\0');
    const size_t size = std::min(count * static_cast<size_t>(pattern.size()), limit);
    // The pattern once, then what is there copied after itself: a few copies even for megabytes
    // of a single byte.
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    size_t filled = std::min(size, static_cast<size_t>(pattern.size()));
    std::memcpy(out.data(), pattern.constData(), filled);
    while (filled < size)
    {
        const size_t copied = std::min(filled, size - filled);
        std::memcpy(out.data() + filled, out.constData(), copied);
        filled += copied;
    }
    return out;
}

class RecordReader
{
public:
    enum Order
    {
        BIG_ENDIAN_LENGTHS,
        LITTLE_ENDIAN_LENGTHS
    };

    // Past the network worker's 32 MiB of held payloads.
    static constexpr size_t kMaxBuiltBytes = 40 * 1024 * 1024;

    RecordReader(const uint8_t* data, size_t size, Order order = BIG_ENDIAN_LENGTHS)
        : data_(data), size_(size), order_(order)
    {
    }

    bool empty() const { return pos_ >= size_; }
    uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    size_t length16() { return number(2); }
    size_t length32() { return number(4); }
    QByteArray bytes(size_t count)
    {
        count = std::min(count, size_ - std::min(pos_, size_));
        QByteArray out(reinterpret_cast<const char*>(data_ + pos_), static_cast<qsizetype>(count));
        pos_ += count;
        return out;
    }
    QByteArray payload(size_t limit)
    {
        const size_t length = length32();
        if (!(length & 0x80000000u))
            return bytes(length);
        const QByteArray pattern = bytes(number(2));
        const size_t room = built_ < kMaxBuiltBytes ? kMaxBuiltBytes - built_ : 0;
        QByteArray out =
            repeatedBytes(pattern, std::max<size_t>(length & 0x7fffffffu, 1),
                          std::max(std::min(limit + 1, room), static_cast<size_t>(pattern.size())));
        built_ += static_cast<size_t>(out.size());
        return out;
    }

private:
    // An unsigned number of |count| bytes in the reader's order.
    size_t number(int count)
    {
        size_t value = 0;
        for (int i = 0; i < count; ++i)
        {
            const size_t next = byte();
            value = order_ == BIG_ENDIAN_LENGTHS ? value << 8 | next : value | next << (8 * i);
        }
        return value;
    }

    const uint8_t* data_;
    size_t size_;
    const Order order_;
    size_t pos_ = 0;
    size_t built_ = 0;
};

#endif  // FUZZ_RECORD_READER_H
