#ifndef FUZZ_FRAMED_INPUT_H
#define FUZZ_FRAMED_INPUT_H

// What the targets that feed a series of messages share: the input cut into frames, each a header
// byte and a payload of record_reader.h with a little-endian length (up to the channel's own
// |limit|; the last frame takes what is left when the length runs past the end), and a scratch
// folder in memory where the system has one, since every commit of an address book syncs its file
// and a disk would make that the slowest step of an input; the folder goes when the process does.

// Included after the storage headers (as the fuzz/ headers come after client/ ones): the network
// headers' system headers define names the storage enums use.
#include "base/net/tcp_channel.h"
#include "fuzz/record_reader.h"
#include "fuzz/scratch_files.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <memory>

// Calls |take| with the header byte and the bytes of each frame of |data|, in order.
template <class Take>
void forEachFrame(const uint8_t* data, size_t size, size_t limit, Take take)
{
    RecordReader reader(data, size, RecordReader::LITTLE_ENDIAN_LENGTHS);
    while (!reader.empty())
    {
        const uint8_t header = reader.byte();
        take(header, reader.payload(limit));
    }
}

#endif  // FUZZ_FRAMED_INPUT_H
