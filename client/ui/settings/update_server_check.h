#ifndef CLIENT_UI_SETTINGS_UPDATE_SERVER_CHECK_H
#define CLIENT_UI_SETTINGS_UPDATE_SERVER_CHECK_H

#include <QByteArray>
#include <QString>

// The rules for the system-wide update server and its signature key as the user types them:
// an empty address means the default server, an empty key the built-in one, and a key only makes
// sense with an address. "http" is accepted: every file from the server is checked by its
// signature anyway.
class UpdateServerCheck
{
public:
    enum class Result
    {
        OK = 0,
        INVALID_ADDRESS = 1,
        MISSING_ADDRESS = 2,
        INVALID_KEY = 3
    };

    // |address| and |key| as typed. On OK |server| gets the trimmed address and |key_bytes| the
    // decoded key (32 bytes, or empty); on anything else they are left alone.
    static Result check(const QString& address, const QString& key, QString* server,
                        QByteArray* key_bytes);

private:
    UpdateServerCheck() = delete;
};

#endif  // CLIENT_UI_SETTINGS_UPDATE_SERVER_CHECK_H
