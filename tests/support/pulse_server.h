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

private:
    QTemporaryDir dir_;
    QString socket_;
    QProcess server_;
    QProcess recorder_;
};

// Pitch (from rising zero crossings) and level of the loudest half second of one channel of
// 16-bit stereo at 48000 Hz.
struct ToneMeasure
{
    double frequency = 0;
    double rms = 0;
};
ToneMeasure measureTone(const QByteArray& stereo_pcm, int channel);

}  // namespace test

#endif  // TESTS_SUPPORT_PULSE_SERVER_H
