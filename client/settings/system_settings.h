#ifndef CLIENT_SETTINGS_SYSTEM_SETTINGS_H
#define CLIENT_SETTINGS_SYSTEM_SETTINGS_H

#include <QByteArray>
#include <QString>

#include <memory>

class QSettings;

// The machine's choice of update server and the public key that verifies its signature files,
// in "client.ini" of the system-wide configuration folder ("/etc/fyrel"), the same for every
// user. Every process reads it; only the elevated update-server mode writes it, which needs
// administrative rights.
//
// A short-lived value: make one on the stack (on any thread), read or write, drop it. Changes
// are written by sync() or when the object is destroyed. The folder is chosen at construction,
// so tests can point it at a private one.
class SystemSettings
{
public:
    // The system-wide file.
    SystemSettings();
    // The file "client.ini" in |directory| instead.
    explicit SystemSettings(const QString& directory);
    ~SystemSettings();

    // Empty when nothing is configured.
    QString updateServer() const;
    void setUpdateServer(const QString& address);

    // Raw key bytes, stored as lower-case hexadecimal; empty when nothing is configured.
    // Checking the key's form is the caller's task.
    QByteArray updatePublicKey() const;
    void setUpdatePublicKey(const QByteArray& key);

    // Writes the file now (creating its folder when missing). False, logged, when the folder
    // cannot be made or the file cannot be written, as for any process without the rights.
    bool sync();

    QString filePath() const;

private:
    void doPrepareFile();

    std::unique_ptr<QSettings> settings_;
    bool modified_ = false;

    Q_DISABLE_COPY_MOVE(SystemSettings)
};

#endif  // CLIENT_SETTINGS_SYSTEM_SETTINGS_H
