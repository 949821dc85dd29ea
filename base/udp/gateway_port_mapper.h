#ifndef BASE_UDP_GATEWAY_PORT_MAPPER_H
#define BASE_UDP_GATEWAY_PORT_MAPPER_H

#include "base/memory/scoped_qpointer.h"
#include "base/threading/thread_checker.h"
#include "base/udp/pcp_port_mapper.h"
#include "base/udp/upnp_port_mapper.h"

#include <QObject>

// The one entry point of port mapping: asks the default gateway to forward an external UDP port
// to a local one, with PCP (falling back to NAT-PMP) first and UPnP second, as far as the caller
// permits, and reports exactly one outcome. The mapping lives as long as this object; its usual
// Qt parent is the UDP channel whose port it maps.
//
// Lives on the thread that made it, a worker running the asio-based dispatcher.
class GatewayPortMapper final : public QObject
{
    Q_OBJECT

public:
    static constexpr quint32 kMethodPcp = 0x04;
    static constexpr quint32 kMethodNatPmp = 0x08;
    static constexpr quint32 kMethodUpnp = 0x10;

    // Works on the I/O context of the calling thread, which must run the asio-based dispatcher.
    explicit GatewayPortMapper(QObject* parent = nullptr);
    // For tests that drive an asio I/O context of their own on this thread.
    GatewayPortMapper(asio::io_context& io_context, QObject* parent);
    ~GatewayPortMapper() override;

    void addUdpMapping(quint16 internal_port, quint32 permitted_methods);

Q_SIGNALS:
    void sig_ready(const QString& external_address, quint16 external_port);
    void sig_failed();

private:
    void tryUpnp();

    ScopedQPointer<PcpPortMapper> pcp_mapper_;
    ScopedQPointer<UpnpPortMapper> upnp_mapper_;
    quint16 internal_port_ = 0;
    quint32 permitted_methods_ = 31;
    asio::io_context& io_context_; // Not owned: the thread's (or the test's).

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(GatewayPortMapper)
};

#endif // BASE_UDP_GATEWAY_PORT_MAPPER_H
