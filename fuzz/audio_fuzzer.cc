// Hostile audio messages through one Opus decoder, as a host could send them on the audio
// channel: the input is a run of records, each a 2-byte length and that many bytes of a
// serialised HostToClient message. The decoder is kept across records so that refusals and
// decoding errors are followed by further packets, as in a session.

#include "base/codec/audio_decoder.h"
#include "base/serialization.h"
#include "messages/desktop_audio.pb.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AudioDecoder decoder;
    proto::audio::HostToClient message;

    size_t pos = 0;
    for (int records = 0; records < 16 && pos + 2 <= size; ++records)
    {
        const size_t length =
            std::min<size_t>((size_t{data[pos]} << 8) | data[pos + 1], size - pos - 2);
        pos += 2;
        const bool parsed = parseFromBytes(data + pos, length, &message);
        pos += length;
        if (!parsed)
            continue;

        std::unique_ptr<proto::audio::Packet> decoded = decoder.decode(message.packet());
        if (decoded)
        {
            // What the player relies on: one element of whole 16-bit frames.
            if (decoded->data_size() != 1 ||
                decoded->data(0).size() % (size_t{2} * decoder.channels()) != 0)
            {
                __builtin_trap();
            }
        }
    }
    return 0;
}
