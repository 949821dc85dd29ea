#include "client/ui/management/host_connect_check.h"

#include "base/net/address.h"
#include "base/peer/host_id.h"
#include "client/config/host_config.h"
#include "client/config/router_config.h"
#include "client/storage/router_store.h"
#include "client/ui/management/local_entry_checks.h"

// static
QString HostConnectCheck::check(const HostConfig& config, Database& database)
{
    if (isHostId(config.address))
    {
        RouterConfig router;
        switch (RouterStore(database).find(&router))
        {
            case Database::FindResult::UNREADABLE:
                return tr("The data of the router is damaged. Edit the router and enter it again.");
            case Database::FindResult::NOT_FOUND:
                return tr(
                    "The host is reached through a router, but no router is set. Add a "
                    "router or enter the address of the host instead of its ID.");
            case Database::FindResult::FAILED:
                return tr("Failed to read the router.");
            case Database::FindResult::FOUND:
                break;
        }
        if (!router.enabled)
        {
            return tr(
                "The router is turned off. Turn it on in the router settings to connect to "
                "this host.");
        }
        return QString();
    }

    if (!Address::fromString(config.address, LocalEntryChecks::kDefaultPort).isValid())
        return tr("The host has an incorrect address.");
    return QString();
}
