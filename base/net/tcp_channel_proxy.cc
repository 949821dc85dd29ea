#include "base/net/tcp_channel_proxy.h"

#include "base/net/tcp_channel_native.h"

// static
TcpChannel* TcpChannelProxy::create(TcpChannel::Type type, const ProxySettings& proxy_settings,
                                    Authenticator* authenticator, QObject* parent)
{
    return new TcpChannelNative(type, authenticator, parent);
}
