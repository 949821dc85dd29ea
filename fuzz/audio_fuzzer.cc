// Hostile audio messages, as a host could send them on the audio channel: the input is a run of
// records, each a 2-byte length and that many bytes of a serialised HostToClient message. They go
// through one Opus decoder, kept across records so that refusals and decoding errors are followed
// by further packets, as in a session; then the same records arrive on a session's audio worker,
// on its own thread, which parses and decodes each into its player. There is no sound server
// here, so the player only queues.

#include "base/codec/audio_decoder.h"
#include "base/serialization.h"
#include "client/media/audio_worker.h"
#include "fuzz/worker_session.h"
#include "messages/desktop_audio.pb.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdint>
#include <vector>

namespace
{

constexpr int kMaxRecords = 16;

std::vector<QByteArray> recordsOf(const uint8_t* data, size_t size)
{
    std::vector<QByteArray> records;
    size_t pos = 0;
    while (records.size() < kMaxRecords && pos + 2 <= size)
    {
        const size_t length =
            std::min<size_t>((size_t{data[pos]} << 8) | data[pos + 1], size - pos - 2);
        pos += 2;
        records.emplace_back(reinterpret_cast<const char*>(data + pos),
                             static_cast<qsizetype>(length));
        pos += length;
    }
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    AudioWorker::setQueueOnlyPlayerForTesting(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<QByteArray> records = recordsOf(data, size);

    AudioDecoder decoder;
    proto::audio::HostToClient message;
    for (const QByteArray& record : records)
    {
        if (!parseFromBytes(record, &message))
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

    using namespace std::chrono_literals;
    runOnWorker<AudioWorker>(std::make_unique<AudioWorker>(1h),
                             [&](AudioWorker* worker)
                             {
                                 for (const QByteArray& record : records)
                                     worker->onAudioMessage(record);
                             });
    return 0;
}
