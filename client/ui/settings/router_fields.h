#ifndef CLIENT_UI_SETTINGS_ROUTER_FIELDS_H
#define CLIENT_UI_SETTINGS_ROUTER_FIELDS_H

#include "base/crypto/secure_string.h"
#include "client/config/router_config.h"

#include <QString>

#include <optional>

class Database;

// The router account as the settings page's fields give it: turning the fields into the record
// to save, and deciding what of the stored record carries over.
class RouterFields
{
public:
    struct Input
    {
        QString address;
        QString user_name;
        SecureString password;
        // The access level of the account; the page passes the stored one when its list shows
        // none (a level this client does not know), so saving other edits keeps it.
        uint32_t session_type = proto::router::SESSION_TYPE_OPERATOR;
        bool enabled = true;
        bool sync = false;
    };

    enum class Result
    {
        RECORD = 0,       // |record| holds the account to save.
        NOTHING = 1,      // Empty fields and no readable account stored: nothing to save.
        READ_FAILED = 2,  // The stored account could not be looked up.
        INVALID_ADDRESS = 3,
        INVALID_USER_NAME = 4,
        EMPTY_PASSWORD = 5
    };

    // Empty fields with an account stored are refused as an invalid address: a stored account is
    // turned off with "Enabled", never removed by clearing it. |record| is set only for RECORD
    // and emptied for NOTHING.
    static Result build(const Input& input, Database& database,
                        std::optional<RouterConfig>* record);

    // The device's two-factor token stays valid only for the same account with the same
    // password; any other change makes the next sign-in ask for a code again.
    static void carryDeviceToken(const RouterConfig& stored, RouterConfig* record);

private:
    RouterFields() = delete;
};

#endif  // CLIENT_UI_SETTINGS_ROUTER_FIELDS_H
