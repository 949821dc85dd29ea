#include "tests/peers/proxy_servers.h"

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

using namespace Qt::StringLiterals;

extern char** environ;

namespace
{

QString g_last_error;

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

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

bool runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
    {
        g_last_error =
            program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

}  // namespace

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

// static
QString RealProxy::lastError()
{
    return g_last_error;
}

QString RealProxy::caFile() const
{
    return dir_.filePath(QStringLiteral("ca.pem"));
}

bool RealProxy::launch(const QString& program, const QStringList& arguments, quint16 port)
{
    std::vector<QByteArray> storage;
    storage.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments) storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& item : storage) argv.push_back(item.data());
    argv.push_back(nullptr);

    // Output goes to a file in the private directory, for a failing test to show.
    const QByteArray log_path = QFile::encodeName(dir_.filePath(QStringLiteral("server.log")));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log_path.constData(),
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
    port_ = port;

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
            QFile log(QString::fromLocal8Bit(log_path));
            log.open(QIODevice::ReadOnly);
            g_last_error =
                program + QStringLiteral(" ended: ") + QString::fromLocal8Bit(log.readAll());
            return false;
        }
        QThread::msleep(20);
    }
    g_last_error = program + QStringLiteral(" does not listen");
    return false;
}

RealProxy::~RealProxy()
{
    if (pid_ > 0)
    {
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
    }
}

// static
std::unique_ptr<RealProxy> RealProxy::start(Kind kind, const QString& user, const QString& password)
{
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        std::unique_ptr<RealProxy> proxy(new RealProxy());
        if (!proxy->dir_.isValid())
            return nullptr;
        const quint16 port = pickFreePort();

        switch (kind)
        {
            case Kind::TINYPROXY:
            {
                QByteArray config = "Port " + QByteArray::number(port) +
                                    "\nListen 127.0.0.1\nTimeout 60\nMaxClients 100\nAllow "
                                    "127.0.0.1\nLogLevel Info\n";
                if (!user.isEmpty())
                    config += "BasicAuth " + user.toUtf8() + " " + password.toUtf8() + "\n";
                const QString path = proxy->dir_.filePath(QStringLiteral("tinyproxy.conf"));
                if (!writeFile(path, config))
                    return nullptr;
                if (proxy->launch(QStringLiteral("/usr/bin/tinyproxy"),
                                  {QStringLiteral("-d"), QStringLiteral("-c"), path}, port))
                    return proxy;
                break;
            }

            case Kind::MICROSOCKS:
            {
                QStringList arguments = {QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                                         QStringLiteral("-p"), QString::number(port)};
                if (!user.isEmpty())
                    arguments << QStringLiteral("-u") << user << QStringLiteral("-P") << password;
                if (proxy->launch(QStringLiteral("/usr/bin/microsocks"), arguments, port))
                    return proxy;
                break;
            }

            case Kind::STUNNEL_TINYPROXY:
            {
                proxy->backend_ = start(Kind::TINYPROXY, user, password);
                if (!proxy->backend_)
                    return nullptr;

                // A test CA and a server certificate for 127.0.0.1 and localhost.
                const QString dir = proxy->dir_.path();
                const QString ca_key = dir + QStringLiteral("/ca.key");
                const QString ca = dir + QStringLiteral("/ca.pem");
                const QString key = dir + QStringLiteral("/server.key");
                const QString csr = dir + QStringLiteral("/server.csr");
                const QString cert = dir + QStringLiteral("/server.pem");
                const QString ext = dir + QStringLiteral("/ext.cnf");
                writeFile(ext,
                          "subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n");
                const QString openssl = QStringLiteral("/usr/bin/openssl");
                if (!runTool(openssl, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s,
                                       u"ec_paramgen_curve:P-256"_s, u"-nodes"_s, u"-keyout"_s,
                                       ca_key, u"-out"_s, ca, u"-days"_s, u"2"_s, u"-subj"_s,
                                       u"/CN=Test proxy CA"_s}) ||
                    !runTool(openssl, {u"req"_s, u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s,
                                       u"ec_paramgen_curve:P-256"_s, u"-nodes"_s, u"-keyout"_s, key,
                                       u"-out"_s, csr, u"-subj"_s, u"/CN=127.0.0.1"_s}) ||
                    !runTool(openssl, {u"x509"_s, u"-req"_s, u"-in"_s, csr, u"-CA"_s, ca,
                                       u"-CAkey"_s, ca_key, u"-CAcreateserial"_s, u"-out"_s, cert,
                                       u"-days"_s, u"2"_s, u"-extfile"_s, ext}))
                {
                    return nullptr;
                }

                const QByteArray config =
                    "foreground = yes\npid =\n[https-proxy]\naccept = 127.0.0.1:" +
                    QByteArray::number(port) +
                    "\nconnect = 127.0.0.1:" + QByteArray::number(proxy->backend_->port()) +
                    "\ncert = " + QFile::encodeName(cert) + "\nkey = " + QFile::encodeName(key) +
                    "\n";
                const QString path = dir + QStringLiteral("/stunnel.conf");
                if (!writeFile(path, config))
                    return nullptr;
                if (proxy->launch(QStringLiteral("/usr/bin/stunnel4"), {path}, port))
                    return proxy;
                proxy->backend_.reset();
                break;
            }
        }
    }
    return nullptr;
}
