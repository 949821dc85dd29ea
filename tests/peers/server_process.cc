#include "tests/peers/server_process.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMultiHash>
#include <QSet>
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

// The inodes of the sockets listening on |port| on any local address, IPv4 or IPv6.
QSet<quint64> listeningInodes(quint16 port)
{
    QSet<quint64> inodes;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"})
    {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine();  // The heading.
        while (!file.atEnd())
        {
            // sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout
            // inode ...
            const QList<QByteArray> fields = file.readLine().simplified().split(' ');
            if (fields.size() < 10 || fields[3] != "0A")
                continue;
            const int colon = fields[1].lastIndexOf(':');
            bool ok = false;
            if (colon < 0 || fields[1].mid(colon + 1).toUInt(&ok, 16) != port || !ok)
                continue;
            inodes.insert(fields[9].toULongLong());
        }
    }
    return inodes;
}

// |pid| and every process below it: a server may hand its socket to a child.
QList<pid_t> processTree(pid_t pid)
{
    QMultiHash<pid_t, pid_t> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries)
    {
        bool ok = false;
        const pid_t child = entry.toInt(&ok);
        if (!ok)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (comm) state ppid ...": the name may hold spaces and parentheses.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1)
            children.insert(rest[1].toInt(), child);
    }
    QList<pid_t> tree = {pid};
    for (qsizetype i = 0; i < tree.size(); ++i) tree += children.values(tree[i]);
    return tree;
}

// True when the socket listening on |port| is held by |pid| or a process below it. Another test's
// server can have taken the port between its choice and our server's start; our server then
// fails to bind and ends, and the port answering must not pass for it.
bool listensOn(pid_t pid, quint16 port)
{
    const QSet<quint64> inodes = listeningInodes(port);
    if (inodes.isEmpty())
        return false;
    for (pid_t process : processTree(pid))
    {
        const QString fd_dir = QStringLiteral("/proc/%1/fd").arg(process);
        const QStringList fds =
            QDir(fd_dir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& fd : fds)
        {
            char link[64] = {};
            const QByteArray path = QFile::encodeName(fd_dir + u'/' + fd);
            const ssize_t size = readlink(path.constData(), link, sizeof(link) - 1);
            if (size <= 0)
                continue;
            const QByteArray text(link, size);
            if (!text.startsWith("socket:[") || !text.endsWith(']'))
                continue;
            if (inodes.contains(text.mid(8, text.size() - 9).toULongLong()))
                return true;
        }
    }
    return false;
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
        if (acceptsConnections(port) && listensOn(pid_, port))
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

sockaddr_in loopbackAddress(quint16 port)
{
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

int loopbackSocket(int backlog, quint16* port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopbackAddress(0);
    socklen_t size = sizeof(address);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        (backlog >= 0 && listen(fd, backlog) != 0) ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return fd;
}

RefusingPort::RefusingPort() : fd_(loopbackSocket(-1, &port_)) {}

RefusingPort::~RefusingPort()
{
    if (fd_ >= 0)
        close(fd_);
}

quint16 pickFreePort()
{
    quint16 port = 0;
    const int fd = loopbackSocket(-1, &port);
    if (fd >= 0)
        close(fd);
    return port;
}
