/*
 * Runs a private pulseaudio daemon as a child process, records what its null sink plays with
 * parec, and measures the tone in such a recording. start() has to come first, since it sets the
 * socket path that server() and startCapture() build on. From then on capture.raw in the temporary
 * folder links the capture methods: parec writes it, waitForCapture() polls its size, and
 * stopCapture() returns its bytes. measureTone() keeps no state and takes those bytes as they are.
 */
#include "tests/support/pulse_server.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <vector>

namespace test
{

PulseServer::~PulseServer()
{
    if (recorder_.state() != QProcess::NotRunning)
    {
        recorder_.kill();
        recorder_.waitForFinished(5000);
    }
    // pid() is 0 while no server runs, and kill(0, SIGCONT) would signal the test's whole process
    // group, hence the state check first.
    if (server_.state() != QProcess::NotRunning)
    {
        ::kill(pid(), SIGCONT);
        server_.kill();
        server_.waitForFinished(5000);
    }
}

bool PulseServer::start()
{
    if (!dir_.isValid())
        return false;
    socket_ = dir_.filePath(QStringLiteral("native"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir_.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir_.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), dir_.filePath(QStringLiteral("state")));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("DISPLAY"));
    server_.setProcessEnvironment(env);
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // "-n" skips the default startup script, so just the two modules given with -L are loaded. The
    // idle time of -1 keeps the daemon alive while no client is connected.
    server_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                   QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disable-shm=yes"),
                   QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"),
                   QStringLiteral("-L"),
                   QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket_,
                   QStringLiteral("-L"),
                   QStringLiteral("module-null-sink sink_name=fyrel_test rate=48000 channels=2")});
    if (!server_.waitForStarted(5000))
        return false;
    qputenv("PULSE_SERVER", server().toUtf8());

    QElapsedTimer elapsed;
    elapsed.start();
    // A started process need not listen on its socket yet, so pactl asks until it gets an answer.
    // The limit is checked between tries: a last try that hangs can add its own 5 seconds to the
    // 10.
    while (elapsed.elapsed() < 10000)
    {
        QProcess info;
        info.start(QStringLiteral("pactl"),
                   {QStringLiteral("--server=") + server(), QStringLiteral("info")});
        if (info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit &&
            info.exitCode() == 0)
        {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

bool PulseServer::startCapture()
{
    // Opening the file truncates it, so a second capture does not begin with the bytes of the
    // first.
    recorder_.setStandardOutputFile(dir_.filePath(QStringLiteral("capture.raw")));
    recorder_.start(
        QStringLiteral("parec"),
        {QStringLiteral("--server=") + server(), QStringLiteral("--device=fyrel_test.monitor"),
         QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
         QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=20")});
    return recorder_.waitForStarted(5000);
}

qint64 PulseServer::capturedBytes() const
{
    // A new QFileInfo on each call avoids a cached size; a file that does not exist yet counts as
    // 0 bytes.
    return QFileInfo(dir_.filePath(QStringLiteral("capture.raw"))).size();
}

bool PulseServer::waitForCapture(qint64 bytes, int timeout_ms)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (capturedBytes() < bytes)
    {
        if (elapsed.elapsed() > timeout_ms)
            return false;
        QThread::msleep(10);
    }
    return true;
}

QByteArray PulseServer::stopCapture()
{
    recorder_.terminate();
    recorder_.waitForFinished(5000);
    QFile capture(dir_.filePath(QStringLiteral("capture.raw")));
    return capture.open(QIODevice::ReadOnly) ? capture.readAll() : QByteArray();
}

ToneMeasure measureTone(const QByteArray& stereo_pcm, int channel)
{
    const auto* samples = reinterpret_cast<const int16_t*>(stereo_pcm.constData());
    // A frame is 4 bytes, left and right sample interleaved, so |channel| must be 0 or 1. An
    // incomplete last frame is dropped: 4002 bytes give 1000 frames.
    const qsizetype frames = stereo_pcm.size() / 4;
    constexpr qsizetype kSilentRun = 48;

    // The channel without the sink's silence; |joined| marks a sample whose predecessor here was
    // not its predecessor in the capture.
    std::vector<int16_t> kept;
    std::vector<bool> joined;
    kept.reserve(static_cast<size_t>(frames));
    joined.reserve(static_cast<size_t>(frames));
    bool cut = false;
    for (qsizetype i = 0; i < frames;)
    {
        qsizetype run = i;
        while (run < frames && samples[run * 2] == 0 && samples[run * 2 + 1] == 0) ++run;
        if (run - i >= kSilentRun)
        {
            cut = true;
            i = run;
            continue;
        }
        // Copies a zero run too short to cut, or the one sounding frame when run == i; the i + 1
        // guarantees progress. With i = 100, run = 110 copies frames 100 to 109, and run = 100
        // copies frame 100 alone.
        for (const qsizetype stop = std::max(run, i + 1); i < stop && i < frames; ++i)
        {
            kept.push_back(samples[i * 2 + channel]);
            joined.push_back(cut);
            cut = false;
        }
    }

    constexpr size_t kWindow = 24000;
    ToneMeasure best;
    best.sounding_seconds = kept.size() / 48000.0;
    // Half-second windows start every 0.1 s: 30000 kept samples give windows at 0 and 4800. Below
    // 24000 samples none fits, and frequency and rms stay 0.
    for (size_t start = 0; start + kWindow <= kept.size(); start += 4800)
    {
        double energy = 0;
        int crossings = 0;
        int pairs = 0;
        for (size_t i = start; i < start + kWindow; ++i)
        {
            const int16_t now = kept[i];
            energy += double(now) * now;
            if (i > start && !joined[i])
            {
                ++pairs;
                if (kept[i - 1] < 0 && now >= 0)
                    ++crossings;
            }
        }
        const double rms = std::sqrt(energy / kWindow);
        if (rms > best.rms && pairs > 0)
        {
            // A period has one rising crossing. Dividing by the pairs compared, not the window
            // length, allows for the skipped joins: 220 crossings in 23999 pairs give about 440
            // Hz.
            best.frequency = crossings * 48000.0 / pairs;
            best.rms = rms;
        }
    }
    return best;
}

}  // namespace test
