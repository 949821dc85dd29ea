#ifndef BASE_UPDATE_UPDATE_CHECKER_H
#define BASE_UPDATE_UPDATE_CHECKER_H

#include "base/net/proxy_settings.h"
#include "base/update/update_info.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QThread>
#include <QVersionNumber>

#include <atomic>
#include <chrono>

// One update check on a thread of its own: fetches the signed rules file of the channel from the
// update server, works out the version to move to, fetches that release's signed manifest and
// picks the package for this system. Reports exactly one of sig_checkFinished and
// sig_checkFailed, or nothing when it is deleted before the end.
//
// Made, configured and deleted on one thread (its owner's); the signals are emitted from the
// check's thread and reach receivers elsewhere queued. Deleting a running checker cancels it and
// waits for its thread. Owned by its Qt parent or its maker.
class UpdateChecker : public QThread
{
    Q_OBJECT

public:
    // Durations of one check; tests shorten them.
    struct Limits
    {
        std::chrono::milliseconds connect_timeout{std::chrono::seconds(30)};
        std::chrono::milliseconds transfer_timeout{std::chrono::seconds(60)};
        std::chrono::milliseconds poll_interval{1000};
    };

    static constexpr qsizetype kMaxDocumentSize = 1024 * 1024;

    UpdateChecker(const QString& channel, const QString& package, QObject* parent = nullptr);
    ~UpdateChecker() override;

    // Blanks around |server| and trailing '/' are removed; nothing left selects the default
    // update server.
    void setServer(const QString& server);
    // Replaces the accepted keys (raw 32-byte Ed25519 public keys, tried in order) unless |keys|
    // is empty.
    void setPublicKeys(const QList<QByteArray>& keys);
    void setProxy(const ProxySettings& proxy);
    // The highest version that may be offered; a null version means no limit.
    void setMaximumVersion(const QVersionNumber& version);
    void setLimits(const Limits& limits);

    QString server() const { return server_; }
    QString channel() const { return channel_; }
    QList<QByteArray> publicKeys() const { return public_keys_; }

    // The build's own update server and key.
    static QString defaultServer();
    static QByteArray defaultPublicKey();
    // Replaces the build's key for checkers made afterwards; an empty key restores it. The
    // private half of the real key is nowhere near the tests.
    static void setDefaultPublicKeyForTesting(const QByteArray& key);

Q_SIGNALS:
    void sig_checkFinished(const UpdateInfo& update_info);
    void sig_checkFailed();

protected:
    void run() override;

private:
    void check();
    QByteArray download(const QString& url);
    QByteArray downloadSigned(const QString& url);

    QString server_;
    QString channel_;
    QString package_;
    QList<QByteArray> public_keys_;
    ProxySettings proxy_;
    QVersionNumber maximum_version_;
    Limits limits_;
    std::atomic_bool interrupted_{false};

    Q_DISABLE_COPY(UpdateChecker)
};

#endif  // BASE_UPDATE_UPDATE_CHECKER_H
