#ifndef BASE_NET_TCP_CHANNEL_PROXY_H
#define BASE_NET_TCP_CHANNEL_PROXY_H

#include "base/net/proxy_settings.h"
#include "base/net/tcp_channel.h"

// The factory of TCP channels: the proxy tunnel when the settings are enabled, else the direct
// transport. The caller owns the result (through |parent| or explicitly).
class TcpChannelProxy
{
public:
    static TcpChannel* create(TcpChannel::Type type, const ProxySettings& proxy_settings,
                              Authenticator* authenticator, QObject* parent);
};

#endif  // BASE_NET_TCP_CHANNEL_PROXY_H
