// Hostile desktop-session payloads through the video worker, as a host could send them: video
// messages (packets with their formats, flags, error codes and dirty rectangles, decoded and
// converted into the shared frame; the host's metrics), cursor messages (shapes through the
// cursor cache, positions) and audio messages, which while the session is recorded go into the
// WebM recording beside the re-encoded picture.
//
// The first byte sets up the worker: cursor shapes wanted (bit 0), cursor positions wanted
// (bit 1), recording on from the start (bit 2). Then come records of a kind byte and a
// payload of up to one TCP frame (record_reader.h, big-endian); the kind's low three bits say
// what happens:
//   0  the payload arrives on the video channel (3) (so do kinds 6 and 7);
//   1  on the cursor channel (4);
//   2  on the audio channel (7);
//   3  the recording's encode timer fires (the payload is ignored);
//   4  the window changes the cursor settings to the kind's bits 3 and 4;
//   5  the window starts (kind bit 3) or stops the recording.
// After each record the worker's thread runs what it posted to itself, as its event loop would
// between two messages.
//
// The worker runs on its own thread, as in a session, without a network worker beside it: the
// target calls the slots that the network worker's channel signals are connected to. Recordings
// go to a scratch folder that is emptied after every input.

#include "base/net/tcp_channel.h"
#include "client/media/video_worker.h"
#include "fuzz/record_reader.h"
#include "fuzz/worker_session.h"
#include "fuzz/scratch_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>

namespace
{

using namespace std::chrono_literals;

// Far beyond the records a run of the fuzzer makes; a replayed file stays quick.
constexpr size_t kMaxInputSize = 1 << 20;

QString g_recordings;

// On the worker's thread.
void runSession(VideoWorker* worker, uint8_t setup, RecordReader reader)
{
    const QString computer_name = QStringLiteral("fuzz host");
    worker->onCursorConfig(setup & 1, setup & 2);
    if (setup & 4)
        worker->onSetRecording(true, g_recordings, computer_name);

    while (!reader.empty())
    {
        const uint8_t kind = reader.byte();
        const QByteArray payload = reader.payload(TcpChannel::kMaxFrameSize);

        switch (kind & 7)
        {
            case 1:
                worker->onCursorMessage(payload);
                break;
            case 2:
                worker->onAudioMessage(payload);
                break;
            case 3:
                worker->onEncodeTimer();
                break;
            case 4:
                worker->onCursorConfig(kind & 8, kind & 16);
                break;
            case 5:
                worker->onSetRecording(kind & 8, g_recordings, computer_name);
                break;
            default:
                worker->onVideoMessage(payload);
                break;
        }
        QCoreApplication::sendPostedEvents();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    static const std::unique_ptr<QTemporaryDir> scratch = memoryScratchDir("video_worker_fuzzer");
    g_recordings = scratch->filePath(QStringLiteral("recordings"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > kMaxInputSize)
        return 0;

    // The worker's stop finishes the recording's file.
    runOnWorker<VideoWorker>(std::make_unique<VideoWorker>(0ms), [&](VideoWorker* worker)
                             { runSession(worker, data[0], RecordReader(data + 1, size - 1)); });
    QDir(g_recordings).removeRecursively();
    return 0;
}
