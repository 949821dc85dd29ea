/*
 * Runs a Python HTTP server with stunnel in front of it and fills its root with signed update
 * files. start() prepares a temporary folder, then brings up the HTTP server and after it stunnel,
 * which forwards to the HTTP port. publishRelease() builds the JSON documents and passes them to
 * publish(), which signs them and writes them through putFile(). Everything lives in the one
 * temporary folder, so files, logs and certificates last only as long as the object.
 */
#include "tests/peers/update_server.h"

#include "base/version_constants.h"
#include "tests/peers/test_signing_key.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// tests/peers/update_server.py, built in (update_server_script.cc.in).
extern const char kUpdateServerScript[];

// static
QString UpdateServer::lastError()
{
    return ServerProcess::lastError();
}

// static
std::unique_ptr<UpdateServer> UpdateServer::start()
{
    std::unique_ptr<UpdateServer> server(new UpdateServer());
    if (!server->dir_.isValid())
        return nullptr;
    const QString dir = server->dir_.path();
    const QString script = dir + QStringLiteral("/update_server.py");
    // The order of these steps does not matter among themselves, but all must be done before the
    // launches: the Python server is given the root folder and the script, and the stunnel
    // configuration names certificate files in this folder.
    if (!QDir().mkpath(dir + QStringLiteral("/root")) ||
        !QDir().mkpath(dir + QStringLiteral("/scratch")) || !makeServerCertificate(dir) ||
        !writeFile(script, QByteArray(kUpdateServerScript)))
    {
        return nullptr;
    }

    // A port of 0 means "not running", so the loop ends at the first success or after three tries.
    // Each try picks a new port, since another process may take a picked one before the server
    // binds it.
    for (int attempt = 0; attempt < 3 && !server->http_port_; ++attempt)
    {
        const quint16 port = pickFreePort();
        if (server->http_.launch(
                QStringLiteral("/usr/bin/python3"),
                {script, QStringLiteral("--root"), dir + QStringLiteral("/root"),
                 QStringLiteral("--port"), QString::number(port), QStringLiteral("--log"),
                 dir + QStringLiteral("/requests.log")},
                port, dir + QStringLiteral("/http.log")))
        {
            server->http_port_ = port;
        }
    }
    if (!server->http_port_)
        return nullptr;

    for (int attempt = 0; attempt < 3 && !server->https_port_; ++attempt)
    {
        const quint16 port = pickFreePort();
        // The port is part of the configuration, so the file is written anew for each try. Global
        // options must precede the service section. "foreground" keeps stunnel from forking into
        // the background, so the process that was launched is the one that serves and can be
        // stopped.
        const QByteArray config =
            "foreground = yes\npid =\n[update-server]\naccept = 127.0.0.1:" +
            QByteArray::number(port) +
            "\nconnect = 127.0.0.1:" + QByteArray::number(server->http_port_) +
            "\ncert = " + QFile::encodeName(dir + QStringLiteral("/server.pem")) +
            "\nkey = " + QFile::encodeName(dir + QStringLiteral("/server.key")) + "\n";
        const QString path = dir + QStringLiteral("/stunnel.conf");
        if (!writeFile(path, config))
            return nullptr;
        if (server->stunnel_.launch(QStringLiteral("/usr/bin/stunnel4"), {path}, port,
                                    dir + QStringLiteral("/stunnel.log")))
        {
            server->https_port_ = port;
        }
    }
    if (!server->https_port_)
        return nullptr;

    // The probes of launch() are no requests of the client's.
    QFile::remove(dir + QStringLiteral("/requests.log"));
    return server;
}

UpdateServer::~UpdateServer()
{
    // The front end goes before the server it forwards to. Both stop while dir_ still exists; its
    // folder is removed only when the members are destroyed after this body.
    stunnel_.stop();
    http_.stop();
}

QString UpdateServer::url(const QString& path) const
{
    // |path| follows the port number directly, so it has to bring its own leading slash.
    return QStringLiteral("https://127.0.0.1:%1").arg(https_port_) + path;
}

QString UpdateServer::plainUrl(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(http_port_) + path;
}

QString UpdateServer::caFile() const
{
    return dir_.filePath(QStringLiteral("ca.pem"));
}

QString UpdateServer::scratchDir() const
{
    return dir_.filePath(QStringLiteral("scratch"));
}

QString UpdateServer::putFile(const QString& name, const QByteArray& content)
{
    const QString path = dir_.filePath(QStringLiteral("root/") + name);
    // |name| may contain folders, as in "a/versions/2.0.json". A folder that cannot be made shows
    // up as a failed write below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!writeFile(path, content))
        return QString();
    return path;
}

bool UpdateServer::publish(const QString& name, const QByteArray& content,
                           const TestSigningKey& key)
{
    const QByteArray signature = key.signatureFile(content);
    // A real signature file is 91 bytes: "1:", 88 Base64 characters for 64 bytes, and a newline. A
    // failed signing gives 3 bytes and stops here, before anything is written. If the second write
    // fails, the content stays in the root without its signature.
    return signature.size() > 4 && !putFile(name, content).isEmpty() &&
           !putFile(name + QStringLiteral(".sig"), signature).isEmpty();
}

QStringList UpdateServer::requests() const
{
    QFile log(dir_.filePath(QStringLiteral("requests.log")));
    // start() removes the log once both servers are up, so a missing file reads as no requests.
    if (!log.open(QIODevice::ReadOnly))
        return QStringList();
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// static
QByteArray UpdateServer::rulesDocument(const QString& source, const QString& target)
{
    // The rule names the label and "targets" resolves it: for a target of 2.0, "@latest" leads to
    // the entry "latest" with the value 2.0.
    const QJsonObject rule{{QStringLiteral("source"), source},
                           {QStringLiteral("target"), QStringLiteral("@latest")}};
    const QJsonObject root{
        {QStringLiteral("format"), 1},
        {QStringLiteral("updates"), QJsonArray{rule}},
        {QStringLiteral("targets"), QJsonObject{{QStringLiteral("latest"), target}}}};
    return QJsonDocument(root).toJson();
}

// static
QByteArray UpdateServer::manifestDocument(const QString& version, const QString& path,
                                          const QByteArray& package)
{
    const QString sha256 =
        QString::fromLatin1(QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex());
    // Both entries carry the same hash and differ in format and file name: version 2.0 gives
    // "client_2.0.rpm" and "client_2.0.deb".
    const auto entry = [&](const char* format)
    {
        return QJsonObject{
            {QStringLiteral("file"),
             QStringLiteral("client_%1.%2").arg(version, QString::fromLatin1(format))},
            {QStringLiteral("sha256"), sha256},
            {QStringLiteral("format"), QString::fromLatin1(format)}};
    };
    const QJsonObject arch{{QStringLiteral("x86_64"), QJsonArray{entry("rpm"), entry("deb")}}};
    const QJsonObject root{
        {QStringLiteral("format"), 1},
        {QStringLiteral("version"), version},
        {QStringLiteral("description"), QStringLiteral("Release %1").arg(version)},
        {QStringLiteral("path"), path},
        {QStringLiteral("packages"),
         QJsonObject{{QStringLiteral("client"), QJsonObject{{QStringLiteral("linux"), arch}}}}}};
    return QJsonDocument(root).toJson();
}

bool UpdateServer::publishRelease(const QString& folder, const QString& target,
                                  const TestSigningKey& key, const QString& manifest_version)
{
    // A differing |manifest_version| makes the release contradict itself. With target 2.0 and 3.0
    // stated, the rules lead to versions/2.0.json, but that manifest says 3.0 and the package file
    // is client_3.0.deb, holding "package of 2.0". The rules start from kCurrentVersion, so they
    // apply to the version this program was built as. Of the two listed packages, only the deb is
    // written.
    const QString stated = manifest_version.isEmpty() ? target : manifest_version;
    const QByteArray package = "package of " + target.toUtf8();
    const QString files = folder + QStringLiteral("/files");
    return publish(folder + QStringLiteral("/stable.json"),
                   rulesDocument(kCurrentVersion.toString(), target), key) &&
           publish(folder + QStringLiteral("/versions/") + target + QStringLiteral(".json"),
                   manifestDocument(stated, url(u'/' + files), package), key) &&
           !putFile(files + QStringLiteral("/client_") + stated + QStringLiteral(".deb"), package)
                .isEmpty();
}
