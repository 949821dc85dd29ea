#include "base/udp/upnp_port_mapper.h"

#include "base/logging.h"
#include "base/net/net_utils.h"

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>

#include <cstring>
#include <thread>

namespace {

constexpr char kLeaseDuration[] = "3600";
constexpr char kProtocol[] = "UDP";

std::chrono::milliseconds g_discovery_delay(2000);
std::chrono::milliseconds g_renewal_interval(std::chrono::seconds(1800));

} // namespace

UpnpPortMapper::UpnpPortMapper(QObject* parent) : QObject(parent)
{
    connect(&renewal_timer_, &QTimer::timeout, this, &UpnpPortMapper::onRenewalTimer);
}

UpnpPortMapper::~UpnpPortMapper()
{
    renewal_timer_.stop();

    Result finished_result;
    if (worker_context_)
    {
        std::lock_guard<std::mutex> lock(worker_context_->mutex);
        worker_context_->mapper = nullptr;
        finished_result = worker_context_->result;
    }

    if (mapped_)
    {
        // Stop renewals first; the removal thread waits for one that is already on the wire.
        {
            std::lock_guard<std::mutex> lock(lease_->mutex);
            lease_->cancelled = true;
        }
        std::shared_ptr<LeaseContext> lease = lease_;
        std::string control_url = control_url_;
        std::string service_type = service_type_;
        quint16 port = external_port_;
        std::thread([lease, control_url, service_type, port]() {
            std::lock_guard<std::mutex> lock(lease->mutex);
            doRemoveMapping(control_url, service_type, port);
        }).detach();
    }
    else if (finished_result.success)
    {
        std::string control_url = finished_result.control_url;
        std::string service_type = finished_result.service_type;
        quint16 port = finished_result.external_port;
        std::thread([control_url, service_type, port]() {
            doRemoveMapping(control_url, service_type, port);
        }).detach();
    }
}

// static
void UpnpPortMapper::setTimingForTesting(std::chrono::milliseconds discovery_delay,
                                         std::chrono::milliseconds renewal_interval)
{
    g_discovery_delay = discovery_delay;
    g_renewal_interval = renewal_interval;
}

void UpnpPortMapper::addUdpMapping(quint16 internal_port)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (worker_context_)
    {
        LOG(LS_ERROR) << "UPnP mapping is already in progress";
        return;
    }

    std::shared_ptr<WorkerContext> context = std::make_shared<WorkerContext>();
    context->mapper = this;
    worker_context_ = context;

    std::thread([context, internal_port]() {
        Result result = doMapping(internal_port);

        std::unique_lock<std::mutex> lock(context->mutex);
        context->result = result;
        if (context->mapper)
        {
            // Queued with the mapper as context: dropped by the event loop if it dies first.
            UpnpPortMapper* mapper = context->mapper;
            QMetaObject::invokeMethod(
                mapper, [mapper, result]() { mapper->onMappingFinished(result); },
                Qt::QueuedConnection);
            return;
        }
        lock.unlock();

        if (result.success)
            doRemoveMapping(result.control_url, result.service_type, result.external_port);
    }).detach();
}

// static
UpnpPortMapper::Result UpnpPortMapper::doMapping(quint16 internal_port)
{
    Result result;

    int error = 0;
    UPNPDev* devices = upnpDiscover(static_cast<int>(g_discovery_delay.count()), nullptr, nullptr,
                                    0, 0, 2, &error);
    if (!devices)
    {
        LOG(LS_INFO) << "No UPnP devices discovered (error:" << error << ")";
        return result;
    }

    UPNPUrls urls;
    IGDdatas data;
    std::memset(&urls, 0, sizeof(urls));
    std::memset(&data, 0, sizeof(data));
    char lan_address[64] = {0};

    // miniupnpc 2.2 has no WAN address out-parameter here; the external address is asked for
    // separately below anyway.
    int igd = UPNP_GetValidIGD(devices, &urls, &data, lan_address, sizeof(lan_address));
    if (igd != 1)
    {
        LOG(LS_INFO) << "No connected UPnP IGD found (code:" << igd << ")";
        if (igd != 0)
            FreeUPNPUrls(&urls);
        freeUPNPDevlist(devices);
        return result;
    }

    const std::string control_url = urls.controlURL ? urls.controlURL : "";
    const std::string service_type = data.first.servicetype;

    char external_address[40] = {0};
    QString external;
    const std::string port_text = std::to_string(internal_port);
    int ret = UPNP_GetExternalIPAddress(control_url.c_str(), service_type.c_str(), external_address);
    if (ret != 0)
    {
        LOG(LS_WARNING) << "Unable to get external IP address from IGD";
    }
    else
    {
        external = QString::fromLatin1(external_address, qstrnlen(external_address, 40));
        if (NetUtils::isPrivateIpAddress(external))
        {
            LOG(LS_INFO) << "IGD external address is private (double NAT/CGNAT), UPnP is useless";
        }
        else
        {
            ret = UPNP_AddPortMapping(control_url.c_str(), service_type.c_str(), port_text.c_str(),
                                      port_text.c_str(), lan_address, kMappingDescription,
                                      kProtocol, nullptr, kLeaseDuration);
            if (ret != 0)
            {
                LOG(LS_WARNING) << "UPNP_AddPortMapping failed:" << strupnperror(ret);
            }
            else
            {
                result.success = true;
                result.external_address = external;
                result.external_port = internal_port;
                result.control_url = control_url;
                result.service_type = service_type;
                result.lan_address = lan_address;
            }
        }
    }

    FreeUPNPUrls(&urls);
    freeUPNPDevlist(devices);
    return result;
}

// static
void UpnpPortMapper::doRemoveMapping(const std::string& control_url,
                                     const std::string& service_type, quint16 external_port)
{
    const std::string port_text = std::to_string(external_port);
    UPNP_DeletePortMapping(control_url.c_str(), service_type.c_str(), port_text.c_str(),
                           kProtocol, nullptr);
}

// static
bool UpnpPortMapper::doRenewMapping(const std::string& control_url,
                                    const std::string& service_type, quint16 external_port,
                                    const std::string& lan_address)
{
    // Adding the same mapping again is how an IGD extends a lease.
    const std::string port_text = std::to_string(external_port);
    int ret = UPNP_AddPortMapping(control_url.c_str(), service_type.c_str(), port_text.c_str(),
                                  port_text.c_str(), lan_address.c_str(), kMappingDescription,
                                  kProtocol, nullptr, kLeaseDuration);
    if (ret != 0)
    {
        LOG(LS_WARNING) << "UPnP mapping renewal failed:" << strupnperror(ret);
        return false;
    }
    return true;
}

void UpnpPortMapper::onMappingFinished(const Result& result)
{
    worker_context_.reset();

    if (!result.success)
    {
        Q_EMIT sig_failed();
        return;
    }

    mapped_ = true;
    external_port_ = result.external_port;
    control_url_ = result.control_url;
    service_type_ = result.service_type;
    lan_address_ = result.lan_address;
    lease_ = std::make_shared<LeaseContext>();

    // The lease is 3600 s; ask again halfway so a long session keeps its path.
    renewal_timer_.start(g_renewal_interval);

    LOG(LS_INFO) << "UPnP mapping added:" << result.external_address << ":" << result.external_port;
    Q_EMIT sig_ready(result.external_address, result.external_port);
}

void UpnpPortMapper::onRenewalTimer()
{
    // Only plain copies cross to the renewal thread.
    std::shared_ptr<LeaseContext> lease = lease_;
    std::string control_url = control_url_;
    std::string service_type = service_type_;
    std::string lan_address = lan_address_;
    quint16 port = external_port_;
    std::thread([lease, control_url, service_type, port, lan_address]() {
        std::lock_guard<std::mutex> lock(lease->mutex);
        if (lease->cancelled)
            return;
        doRenewMapping(control_url, service_type, port, lan_address);
    }).detach();
}
