#ifndef TESTS_PEERS_SERVER_PROCESS_H
#define TESTS_PEERS_SERVER_PROCESS_H

#include <QString>
#include <QStringList>

#include <netinet/in.h>
#include <sys/types.h>

// One real server program (tinyproxy, stunnel, a Python script) started by a test: its output
// goes to a log file the test chose, it is ready once its loopback port accepts connections, and
// it is stopped by the process id that was started (SIGTERM, then SIGKILL after 2 s).
class ServerProcess
{
public:
    ServerProcess() = default;
    ~ServerProcess();

    // Starts |program| and waits up to 5 s for 127.0.0.1:|port| to accept; false (with
    // lastError() set) when it does not start, ends early or never listens.
    bool launch(const QString& program, const QStringList& arguments, quint16 port,
                const QString& log_path);
    void stop();

    pid_t pid() const { return pid_; }
    static QString lastError();
    static void setLastError(const QString& error);

private:
    pid_t pid_ = -1;

    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
};

// Runs a short tool (openssl) to its end; false with lastError() set when it fails.
bool runTool(const QString& program, const QStringList& arguments);

// Writes |content| to |path|, replacing it.
bool writeFile(const QString& path, const QByteArray& content);

// Makes a test CA ("ca.pem") and a server certificate for 127.0.0.1 and localhost signed by it
// ("server.pem", "server.key") in |dir| with the openssl command-line tool.
bool makeServerCertificate(const QString& dir);

// A free loopback port (bound and released; a race with other processes is retried by callers).
quint16 pickFreePort();

// A TCP socket bound to a loopback port the system picks (stored in |port|), listening with
// |backlog| unless it is negative; -1 when a step fails.
int loopbackSocket(int backlog, quint16* port);
// 127.0.0.1:|port|.
sockaddr_in loopbackAddress(quint16 port);

// A loopback port that refuses every connection for as long as this lives: bound, never listening.
// A port that was only released (a stopped server's, pickFreePort's) may meanwhile belong to a
// server of another test running beside this one, which would then count a stray connection and
// this test would see no refusal.
class RefusingPort
{
public:
    RefusingPort();
    ~RefusingPort();

    quint16 port() const { return port_; }

private:
    quint16 port_ = 0;  // Before fd_: the socket's making sets it.
    int fd_ = -1;

    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
};

#endif  // TESTS_PEERS_SERVER_PROCESS_H
