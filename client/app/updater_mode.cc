#include "client/app/updater_mode.h"

#include "base/logging.h"
#include "base/net/proxy_settings.h"
#include "client/app/start_command.h"

#include <cstdio>

// static
int UpdaterMode::run(const StartCommand& command)
{
    if (!command.update_server && command.has_proxy &&
        !ProxySettings::proxyFromArgument(command.proxy_argument))
    {
        LOG(LS_ERROR) << "Invalid proxy argument";
        return 2;
    }
    // The installer and the update-server dialog are not part of this build yet.
    std::fputs("The updater is not available in this build.\n", stderr);
    return 1;
}
