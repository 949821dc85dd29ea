#include "base/udp/gateway_port_mapper.h"

#include "base/logging.h"
#include "base/threading/asio_event_dispatcher.h"

GatewayPortMapper::GatewayPortMapper(QObject* parent)
    : GatewayPortMapper(AsioEventDispatcher::ioContext(), parent)
{
}

GatewayPortMapper::GatewayPortMapper(asio::io_context& io_context, QObject* parent)
    : QObject(parent), io_context_(io_context)
{
}

GatewayPortMapper::~GatewayPortMapper()
{
    upnp_mapper_.reset();
    pcp_mapper_.reset();
    // The inner mappers are also our children: QObject's destructor deletes them right away,
    // and each removes the mapping it made.
}

void GatewayPortMapper::addUdpMapping(quint16 internal_port, quint32 permitted_methods)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (pcp_mapper_ || upnp_mapper_)
    {
        LOG(LS_ERROR) << "Port mapping is already in progress";
        return;
    }

    permitted_methods_ = permitted_methods;
    internal_port_ = internal_port;

    if (permitted_methods & (kMethodPcp | kMethodNatPmp))
    {
        PcpPortMapper* mapper = new PcpPortMapper(io_context_, this);
        pcp_mapper_.reset(mapper);
        connect(mapper, &PcpPortMapper::sig_ready, this, &GatewayPortMapper::sig_ready);
        connect(mapper, &PcpPortMapper::sig_failed, this, [this]() {
            pcp_mapper_.reset();
            tryUpnp();
        });
        mapper->addUdpMapping(internal_port, permitted_methods);
        return;
    }

    tryUpnp();
}

void GatewayPortMapper::tryUpnp()
{
    if (!(permitted_methods_ & kMethodUpnp))
    {
        Q_EMIT sig_failed();
        return;
    }

    UpnpPortMapper* mapper = new UpnpPortMapper(this);
    upnp_mapper_.reset(mapper);
    connect(mapper, &UpnpPortMapper::sig_ready, this, &GatewayPortMapper::sig_ready);
    connect(mapper, &UpnpPortMapper::sig_failed, this, &GatewayPortMapper::sig_failed);
    mapper->addUdpMapping(internal_port_);
}
