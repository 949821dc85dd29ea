#include "tests/peers/server_process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace
{

QString g_last_error;

bool acceptsConnections(quint16 port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return ok;
}

}  // namespace

// static
QString ServerProcess::lastError()
{
    return g_last_error;
}

// static
void ServerProcess::setLastError(const QString& error)
{
    g_last_error = error;
}

bool ServerProcess::launch(const QString& program, const QStringList& arguments, quint16 port,
                           const QString& log_path)
{
    stop();

    std::vector<QByteArray> storage;
    storage.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments) storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& item : storage) argv.push_back(item.data());
    argv.push_back(nullptr);

    const QByteArray log_name = QFile::encodeName(log_path);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log_name.constData(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);

    pid_t pid = -1;
    const int result = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0)
    {
        g_last_error = program + QStringLiteral(" could not be started");
        return false;
    }
    pid_ = pid;

    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000)
    {
        if (acceptsConnections(port))
            return true;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_)
        {
            pid_ = -1;
            QFile log(log_path);
            log.open(QIODevice::ReadOnly);
            g_last_error =
                program + QStringLiteral(" ended: ") + QString::fromLocal8Bit(log.readAll());
            return false;
        }
        QThread::msleep(20);
    }
    g_last_error = program + QStringLiteral(" does not listen");
    stop();
    return false;
}

void ServerProcess::stop()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    int status = 0;
    QElapsedTimer timer;
    timer.start();
    while (waitpid(pid_, &status, WNOHANG) == 0)
    {
        if (timer.elapsed() > 2000)
        {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        QThread::msleep(5);
    }
    pid_ = -1;
}

ServerProcess::~ServerProcess()
{
    stop();
}

bool runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
    {
        g_last_error =
            program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

bool makeServerCertificate(const QString& dir)
{
    const QString ca_key = dir + QStringLiteral("/ca.key");
    const QString ca = dir + QStringLiteral("/ca.pem");
    const QString key = dir + QStringLiteral("/server.key");
    const QString csr = dir + QStringLiteral("/server.csr");
    const QString cert = dir + QStringLiteral("/server.pem");
    const QString ext = dir + QStringLiteral("/ext.cnf");
    if (!writeFile(ext, "subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"))
        return false;

    const QString openssl = QStringLiteral("/usr/bin/openssl");
    const auto s = [](const char* text)
    {
        return QString::fromLatin1(text);
    };
    return runTool(openssl, {s("req"), s("-x509"), s("-newkey"), s("ec"), s("-pkeyopt"),
                             s("ec_paramgen_curve:P-256"), s("-nodes"), s("-keyout"), ca_key,
                             s("-out"), ca, s("-days"), s("2"), s("-subj"), s("/CN=Test CA")}) &&
           runTool(openssl, {s("req"), s("-newkey"), s("ec"), s("-pkeyopt"),
                             s("ec_paramgen_curve:P-256"), s("-nodes"), s("-keyout"), key,
                             s("-out"), csr, s("-subj"), s("/CN=127.0.0.1")}) &&
           runTool(openssl,
                   {s("x509"), s("-req"), s("-in"), csr, s("-CA"), ca, s("-CAkey"), ca_key,
                    s("-CAcreateserial"), s("-out"), cert, s("-days"), s("2"), s("-extfile"), ext});
}

quint16 pickFreePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t size = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return ntohs(address.sin_port);
}
