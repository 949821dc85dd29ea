#ifndef CLIENT_CONFIG_ROUTER_CONFIG_H
#define CLIENT_CONFIG_ROUTER_CONFIG_H

#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_string.h"
#include "messages/router.pb.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The one router account of an address book, kept whole and sealed in the settings row "router",
// with the address book's attachment to the router's synchronisation storage.
struct RouterConfig
{
    static constexpr uint16_t kDefaultPort = 8062;

    bool isValid() const;

    // Same user name (case-insensitive) and the same host and port.
    bool hasSameAccount(const RouterConfig& other) const;
    // Called on the stored record with the one about to be saved: whether the user must confirm
    // that the synchronised data goes to the storage of |other|'s account.
    bool isSyncConfirmationNeeded(const RouterConfig& other) const;

    std::optional<QByteArray> encryptedData() const;
    bool setEncryptedData(const QByteArray& data);

    proto::router::SessionType session_type = proto::router::SESSION_TYPE_OPERATOR;
    bool enabled = true;
    QString database_guid;  // Not stored: the database the record was read from.
    QString address;
    QString username;
    SecureString password;
    QByteArray device_token;
    QString user_guid;
    QByteArray sync_storage_id;
    SecureByteArray sync_storage_key;
    bool sync_enabled = false;
    bool sync_reset_pending = false;
};

#endif  // CLIENT_CONFIG_ROUTER_CONFIG_H
