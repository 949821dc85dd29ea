// Hostile audio messages, as a host could send them on the audio channel: the input is a run of
// records, each a payload of record_reader.h (up to one byte past a TCP frame) holding a
// serialised HostToClient message. They go
// through one Opus decoder, kept across records so that refusals and decoding errors are followed
// by further packets, as in a session; then the same records arrive on a session's audio worker,
// on its own thread, which parses and decodes each into its player. There is no sound server
// here, so the player only queues.

#include "base/codec/audio_decoder.h"
#include "base/net/tcp_channel.h"
#include "base/serialization.h"
#include "client/media/audio_worker.h"
#include "fuzz/record_reader.h"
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
    RecordReader reader(data, size);
    while (records.size() < kMaxRecords && !reader.empty())
        records.push_back(reader.payload(TcpChannel::kMaxFrameSize));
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
