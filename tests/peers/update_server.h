#ifndef TESTS_PEERS_UPDATE_SERVER_H
#define TESTS_PEERS_UPDATE_SERVER_H

#include "tests/peers/server_process.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class TestSigningKey;

// The update server on loopback: update_server.py (Debian's Python, http.server) serves the
// files a test puts into its root, with the scripted answers the script describes, and real
// stunnel in front of it speaks HTTPS with a certificate from a CA the test made. Stopped by
// the process ids that were started.
class UpdateServer
{
public:
    // Null when a program is missing or does not start (lastError() says why).
    static std::unique_ptr<UpdateServer> start();
    ~UpdateServer();

    // "https://127.0.0.1:<port>" followed by |path|.
    QString url(const QString& path = QString()) const;
    // The same file over plain HTTP, straight from the Python server.
    QString plainUrl(const QString& path = QString()) const;
    // The CA that signed the HTTPS certificate, for ScopedCURL::setCaBundleForTesting.
    QString caFile() const;

    // Writes a file under the root (folders are made as needed); its path is returned.
    QString putFile(const QString& name, const QByteArray& content);
    // Writes |content| and, beside it, "<name>.sig" signed with |key|.
    bool publish(const QString& name, const QByteArray& content, const TestSigningKey& key);
    // A rules file that moves |source| to |target| (through a label, as the server does).
    static QByteArray rulesDocument(const QString& source, const QString& target);
    // A manifest of |version| whose client/linux/x86_64 files are an rpm and then a deb
    // package under |path|, with the SHA-256 of |package| for both.
    static QByteArray manifestDocument(const QString& version, const QString& path,
                                       const QByteArray& package);
    // Publishes, under |folder|, a stable channel that moves this client's version to |target|
    // and the release |target| with its packages, all signed with |key|; |manifest_version| is
    // the version the manifest states (|target| when empty).
    bool publishRelease(const QString& folder, const QString& target, const TestSigningKey& key,
                        const QString& manifest_version = QString());

    // A scratch folder of the test beside the server's files.
    QString scratchDir() const;

    // The paths requested so far, oldest first.
    QStringList requests() const;

    static QString lastError();

private:
    UpdateServer() = default;

    QTemporaryDir dir_;
    ServerProcess http_;
    ServerProcess stunnel_;
    quint16 http_port_ = 0;
    quint16 https_port_ = 0;
};

#endif  // TESTS_PEERS_UPDATE_SERVER_H
