#include "tests/support/pulse_server.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cmath>
#include <csignal>
#include <cstdint>

namespace test
{

PulseServer::~PulseServer()
{
    if (recorder_.state() != QProcess::NotRunning)
    {
        recorder_.kill();
        recorder_.waitForFinished(5000);
    }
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
    const qsizetype frames = stereo_pcm.size() / 4;
    constexpr qsizetype kWindow = 24000;
    ToneMeasure best;
    for (qsizetype start = 0; start + kWindow <= frames; start += 4800)
    {
        double energy = 0;
        int crossings = 0;
        for (qsizetype i = start; i < start + kWindow; ++i)
        {
            const int16_t now = samples[i * 2 + channel];
            energy += double(now) * now;
            if (i > start && samples[(i - 1) * 2 + channel] < 0 && now >= 0)
                ++crossings;
        }
        const double rms = std::sqrt(energy / kWindow);
        if (rms > best.rms)
            best = {crossings * 48000.0 / kWindow, rms};
    }
    return best;
}

}  // namespace test
