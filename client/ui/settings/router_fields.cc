#include "client/ui/settings/router_fields.h"

#include "base/logging.h"
#include "base/net/address.h"
#include "base/peer/user.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"

// static
RouterFields::Result RouterFields::build(const Input& input, Database& database,
                                         std::optional<RouterConfig>* record)
{
    if (input.address.isEmpty() && input.user_name.isEmpty() && input.password.isEmpty())
    {
        RouterConfig stored;
        switch (RouterStore(database).find(&stored))
        {
            case Database::FindResult::NOT_FOUND:
            case Database::FindResult::UNREADABLE:
                record->reset();
                return Result::NOTHING;
            case Database::FindResult::FAILED:
                LOG(LS_ERROR) << "Unable to read the router";
                return Result::READ_FAILED;
            case Database::FindResult::FOUND:
                break;
        }
    }

    if (!Address::fromString(input.address, RouterConfig::kDefaultPort).isValid())
    {
        LOG(LS_ERROR) << "Invalid router address entered";
        return Result::INVALID_ADDRESS;
    }
    if (!User::isValidUserName(input.user_name))
    {
        LOG(LS_ERROR) << "Invalid user name entered";
        return Result::INVALID_USER_NAME;
    }
    if (input.password.isEmpty())
    {
        LOG(LS_ERROR) << "Invalid password entered";
        return Result::EMPTY_PASSWORD;
    }

    RouterConfig config;
    config.session_type = static_cast<proto::router::SessionType>(input.session_type);
    config.address = input.address;
    config.username = input.user_name;
    config.password = input.password;
    config.enabled = input.enabled;
    config.sync_enabled = input.sync;
    *record = std::move(config);
    return Result::RECORD;
}

// static
void RouterFields::carryDeviceToken(const RouterConfig& stored, RouterConfig* record)
{
    if (stored.hasSameAccount(*record) && stored.password == record->password)
        record->device_token = stored.device_token;
    else
        record->device_token.clear();
}
