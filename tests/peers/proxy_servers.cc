/*
 * Runs a real proxy program as a child process on a fresh loopback port and hands back an object
 * that owns it. start() builds a RealProxy, writes the config into its private directory where the
 * program takes one, and calls launch(). A failed launch leads to another attempt, while a failure
 * to prepare the files ends with null at once. The TLS kind calls start() again for a tinyproxy
 * behind it and keeps that as its backend, so destroying the front takes both down.
 */
#include "tests/peers/proxy_servers.h"

#include <QFile>

// static
QString RealProxy::lastError()
{
    return ServerProcess::lastError();
}

QString RealProxy::caFile() const
{
    return dir_.filePath(QStringLiteral("ca.pem"));
}

bool RealProxy::launch(const QString& program, const QStringList& arguments, quint16 port)
{
    // Output goes to a file in the private directory, for a failing test to show.
    if (!process_.launch(program, arguments, port, dir_.filePath(QStringLiteral("server.log"))))
        return false;
    port_ = port;
    return true;
}

RealProxy::~RealProxy()
{
    // The front process stops here first. The backend is a member and goes after this body, and
    // the directory with the config and log, being the first member, goes last.
    process_.stop();
}

// static
std::unique_ptr<RealProxy> RealProxy::start(Kind kind, const QString& user, const QString& password)
{
    // The port is picked before the program binds it, so another process can take it in between;
    // up to three ports are tried.
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        // A new object brings a new directory and process, so nothing of a failed launch is
        // carried into the next attempt.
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
                // The backend makes up to three attempts of its own, so null here is final and
                // this loop does not try again.
                proxy->backend_ = start(Kind::TINYPROXY, user, password);
                if (!proxy->backend_)
                    return nullptr;

                // A test CA and a server certificate for 127.0.0.1 and localhost.
                const QString dir = proxy->dir_.path();
                if (!makeServerCertificate(dir))
                    return nullptr;

                const QByteArray config =
                    "foreground = yes\npid =\n[https-proxy]\naccept = 127.0.0.1:" +
                    QByteArray::number(port) +
                    "\nconnect = 127.0.0.1:" + QByteArray::number(proxy->backend_->port()) +
                    "\ncert = " + QFile::encodeName(dir + QStringLiteral("/server.pem")) +
                    "\nkey = " + QFile::encodeName(dir + QStringLiteral("/server.key")) + "\n";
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
