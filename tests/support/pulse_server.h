#ifndef TESTS_SUPPORT_PULSE_SERVER_H
#define TESTS_SUPPORT_PULSE_SERVER_H

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

namespace test
{

// A real PulseAudio server of the test's own: a private runtime folder, a unix socket without
// authentication, one null sink ("fyrel_test") at 48000 Hz stereo whose monitor parec records.
// start() points the test process at it through PULSE_SERVER; the destructor stops it (also when
// the test stopped it with SIGSTOP).
class PulseServer
{
public:
    PulseServer() = default;
    ~PulseServer();

    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Starts the server and waits until it answers; false when it does not.
    bool start();

    QString server() const { return QStringLiteral("unix:") + socket_; }
    pid_t pid() const { return static_cast<pid_t>(server_.processId()); }

    // Records the sink's monitor (16-bit stereo at 48000 Hz) from now until stopCapture().
    bool startCapture();
    QByteArray stopCapture();
    // Waits (at most |timeout_ms|) until the capture holds |bytes|. parec may take a while to
    // deliver its first bytes on a busy machine, and delivers in bursts.
    bool waitForCapture(qint64 bytes, int timeout_ms = 10000);
    qint64 capturedBytes() const;

private:
    QTemporaryDir dir_;
    QString socket_;
    QProcess server_;
    QProcess recorder_;
};

// Pitch (from rising zero crossings) and level of the loudest half second of one channel of
// 16-bit stereo at 48000 Hz, and how long the capture sounds in all. The sink plays exact
// silence while a stream it waits for has run dry, as a busy machine makes the output do now
// and then: stretches of 1 ms or more where both channels are zero are taken out first, and no
// crossing is counted across the place where one was.
struct ToneMeasure
{
    double frequency = 0;
    double rms = 0;
    double sounding_seconds = 0;
};
ToneMeasure measureTone(const QByteArray& stereo_pcm, int channel);

}  // namespace test

#endif  // TESTS_SUPPORT_PULSE_SERVER_H
