#ifndef CLIENT_STORAGE_SYSTEM_SETTINGS_H
#define CLIENT_STORAGE_SYSTEM_SETTINGS_H

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <memory>

// The machine-wide choice of update server and its public key, in "client.ini" under the system
// configuration directory. Every user reads it; only an administrator can write it.
class SystemSettings
{
public:
    SystemSettings();
    // The file at |file_path|: tests point it away from the real system directory.
    explicit SystemSettings(const QString& file_path);
    ~SystemSettings();

    static QString defaultFilePath();

    QString updateServer() const;
    void setUpdateServer(const QString& address);
    QByteArray updatePublicKey() const;
    void setUpdatePublicKey(const QByteArray& key);

    // Writes the file now; false (logged) when its folder cannot be made or the file written.
    bool sync();

private:
    std::unique_ptr<QSettings> settings_;
};

#endif  // CLIENT_STORAGE_SYSTEM_SETTINGS_H
