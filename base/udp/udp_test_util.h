#ifndef BASE_UDP_UDP_TEST_UTIL_H
#define BASE_UDP_UDP_TEST_UTIL_H

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <asio/io_context.hpp>

#include <chrono>
#include <memory>

class DatagramDecryptor;
class DatagramEncryptor;

namespace udp_test {

// Runs an asio I/O context inside the Qt event loop of the test thread, the way the worker's
// dispatcher does for the real thing.
class AsioPump
{
public:
    AsioPump();
    asio::io_context& context() { return context_; }
    // Runs at most one ready handler now, outside the event loop; returns how many ran.
    size_t pollOne();

private:
    asio::io_context context_;
    QTimer timer_;
};

// A test peer written in Python (tests/peers/), started with arguments and stopped by its pid.
// Every "RECV <hex>" line it prints is one datagram it received.
class PeerProcess
{
public:
    PeerProcess(const QString& script, const QStringList& arguments);
    ~PeerProcess();

    bool waitReady(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Every datagram the peer has reported so far. Reads the pipe itself rather than waiting for
    // the event loop to notice it: the peer prints a datagram before it answers it, so once the
    // answer has arrived the line is already there.
    QList<QByteArray> received();
    // Blocks until the peer has reported |count| datagrams, without running the event loop, so
    // that nothing the loop drives (an AsioPump) can send more meanwhile.
    bool waitForDatagrams(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    QString output() const { return output_; }

private:
    void readOutput();
    void drainPipe();

    QProcess process_;
    QString output_;
    QList<QByteArray> received_;
};

// A random address of the loopback net, so that parallel tests never share a port.
QString randomLoopbackAddress();

// Network namespaces. A test that needs a network of its own (a default gateway, multicast,
// routes to take away) lives in a separate program that a CTest case starts inside a fresh user
// and network namespace, one filter per process; outside one, its cases skip.

// The gateway network of such a program: this machine is kLocalAddress on v0, its default
// gateway kGatewayAddress sits on the other end of the veth pair (in the same namespace, where
// the test peers run).
inline const QString kGatewayAddress = QStringLiteral("192.0.2.1");
inline const QString kLocalAddress = QStringLiteral("192.0.2.2");

// Runs "ip" with |arguments|; a failure fails the calling test.
bool ip(const QString& arguments);
// Whether this process runs inside the namespace that runInNetworkNamespace made.
bool insideNetworkNamespace();
// Brings up the gateway network once per process; false (with the test failed) when it cannot.
bool setUpGatewayNetwork();
// Runs the cases of the program |binary| (relative to the build tree) that |filter| selects
// inside a fresh user and network namespace; skips where the machine allows none.
void runInNetworkNamespace(const QString& binary, const QString& filter);

// A matching encryptor/decryptor pair for one direction.
struct CipherPair
{
    std::unique_ptr<DatagramEncryptor> encryptor;
    std::unique_ptr<DatagramDecryptor> decryptor;
};
CipherPair makeCipherPair();

} // namespace udp_test

#endif // BASE_UDP_UDP_TEST_UTIL_H
