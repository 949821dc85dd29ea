#ifndef BASE_UDP_UPNP_PORT_MAPPER_H
#define BASE_UDP_UPNP_PORT_MAPPER_H

#include "base/threading/thread_checker.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

// Asks a UPnP Internet Gateway Device to forward an external UDP port to a local one, keeps the
// lease alive while the mapping is held, and deletes it when destroyed.
//
// The library calls block for seconds, so each mapping, renewal and deletion runs on a detached
// thread of its own and never holds up the owner. The object itself lives on its owner thread
// (a worker with an event loop), where the outcome is reported. Owned by GatewayPortMapper.
class UpnpPortMapper final : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        bool success = false;
        QString external_address;
        quint16 external_port = 0;
        std::string control_url;
        std::string service_type;
        std::string lan_address;
    };

    static constexpr const char kMappingDescription[] = "Fyrel Remote Desktop";

    explicit UpnpPortMapper(QObject* parent = nullptr);
    ~UpnpPortMapper() override;

    void addUdpMapping(quint16 internal_port);

    // Blocking steps, run on detached threads.
    static Result doMapping(quint16 internal_port);
    static void doRemoveMapping(const std::string& control_url, const std::string& service_type,
                                quint16 external_port);
    static bool doRenewMapping(const std::string& control_url, const std::string& service_type,
                               quint16 external_port, const std::string& lan_address);

    // Test seam: how long discovery listens and how often the lease is renewed.
    static void setTimingForTesting(std::chrono::milliseconds discovery_delay,
                                    std::chrono::milliseconds renewal_interval);

Q_SIGNALS:
    void sig_ready(const QString& external_address, quint16 external_port);
    void sig_failed();

private:
    struct WorkerContext
    {
        std::mutex mutex;
        UpnpPortMapper* mapper = nullptr; // Not owned; cleared by the mapper's destructor.
        Result result;
    };

    // Shared by the renewals and the final deletion of one mapping, so that a renewal still on
    // the wire cannot bring the mapping back after the deletion went out.
    struct LeaseContext
    {
        std::mutex mutex;
        bool cancelled = false; // Guarded by |mutex|.
    };

    void onMappingFinished(const Result& result);
    void onRenewalTimer();

    std::shared_ptr<WorkerContext> worker_context_;
    bool mapped_ = false;
    quint16 external_port_ = 0;
    std::string control_url_;
    std::string service_type_;
    std::string lan_address_;
    std::shared_ptr<LeaseContext> lease_;
    QTimer renewal_timer_;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY_MOVE(UpnpPortMapper)
};

#endif // BASE_UDP_UPNP_PORT_MAPPER_H
