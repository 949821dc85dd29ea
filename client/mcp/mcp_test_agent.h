/*
 * Talks to the service over a local socket with calls that block in short waits, so a test needs
 * no event loop for this side.
 */
#ifndef CLIENT_MCP_MCP_TEST_AGENT_H
#define CLIENT_MCP_MCP_TEST_AGENT_H

#include <QElapsedTimer>
#include <QLocalSocket>

namespace test
{

// A connection to the service as an agent makes it.
class McpAgent
{
public:
    bool connectTo(const QString& path)
    {
        socket_.connectToServer(path);
        return socket_.waitForConnected(5000);
    }

    void send(const QByteArray& data)
    {
        socket_.write(data);
        // write() may only buffer; flush() hands over what it can without an event loop.
        socket_.flush();
    }

    // The next line without its line feed; empty after the time-out.
    QByteArray readLine(int timeout_ms = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        // A closed connection ends the wait early, yet a line already received is still returned.
        while (!socket_.canReadLine() && timer.elapsed() < timeout_ms &&
               socket_.state() == QLocalSocket::ConnectedState)
        {
            socket_.waitForReadyRead(50);
        }
        if (!socket_.canReadLine())
            return QByteArray();
        // A line that holds only a line feed gives the same empty result as the time-out.
        return socket_.readLine().chopped(1);
    }

    bool waitClosed(int timeout_ms = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (socket_.state() != QLocalSocket::UnconnectedState && timer.elapsed() < timeout_ms)
            socket_.waitForDisconnected(50);
        return socket_.state() == QLocalSocket::UnconnectedState;
    }

    QLocalSocket& socket() { return socket_; }

private:
    QLocalSocket socket_;
};

}  // namespace test

#endif  // CLIENT_MCP_MCP_TEST_AGENT_H
