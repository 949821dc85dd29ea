#include "client/config/host_config.h"

#include "base/peer/host_id.h"
#include "client/config/local_host_config.h"

HostConfig HostConfig::forLocalHost(const LocalHostConfig& host)
{
    HostConfig config;
    config.id = host.id;
    config.address = host.address;
    config.name = host.name;
    config.username = host.username;
    config.password = host.password;
    return config;
}

HostConfig HostConfig::forRouterHost(uint64_t host_id, const QString& display_name)
{
    HostConfig config;
    config.address = hostIdToString(host_id);
    config.name = display_name;
    return config;
}
