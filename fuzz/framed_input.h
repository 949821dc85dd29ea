#ifndef FUZZ_FRAMED_INPUT_H
#define FUZZ_FRAMED_INPUT_H

// What the targets that feed a series of messages share: the input cut into frames of one header
// byte, a little-endian 16-bit length and that many bytes (the last frame takes what is left when
// the length runs past the end), and a scratch folder in memory where the system has one, since
// every commit of an address book syncs its file and a disk would make that the slowest step of
// an input.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

// Calls |take| with the header byte and the bytes of each frame of |data|, in order.
template <class Take>
void forEachFrame(const uint8_t* data, size_t size, Take take)
{
    size_t offset = 0;
    while (offset < size)
    {
        const uint8_t header = data[offset++];
        size_t length = 0;
        if (offset + 2 <= size)
        {
            length = static_cast<size_t>(data[offset]) | static_cast<size_t>(data[offset + 1]) << 8;
            offset += 2;
        }
        length = std::min(length, size - offset);
        take(header, QByteArray(reinterpret_cast<const char*>(data + offset),
                                static_cast<qsizetype>(length)));
        offset += length;
    }
}

// A fresh folder for |target|, in /dev/shm when it is there.
inline std::unique_ptr<QTemporaryDir> memoryScratchDir(const char* target)
{
    auto dir = std::make_unique<QTemporaryDir>(
        QStringLiteral("/dev/shm/%1-XXXXXX").arg(QLatin1String(target)));
    if (!dir->isValid())
        dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid())
        abort();
    return dir;
}

#endif  // FUZZ_FRAMED_INPUT_H
