#ifndef TESTS_PEERS_FAKE_ROUTER_MONITOR_H
#define TESTS_PEERS_FAKE_ROUTER_MONITOR_H

#include "messages/router_admin.pb.h"
#include "tests/peers/fake_router.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The fake router's monitoring lists: the connected clients (paged, with a total, and
// disconnected one by one) and the access log (filtered by time range, session type and the user,
// client and host texts, newest first, paged by offset). An access-log listing is pinned by
// max_entry_id: its first page answers the highest id it counted, and a later page that sends it
// back is cut at that id, so sessions logged between two page requests do not shift the pages of
// one listing.
//
// install() puts its members into a router's options; the monitor must outlive that router. Every
// method is safe from any thread (the hooks run on the router's thread).
class FakeRouterMonitor
{
public:
    FakeRouterMonitor();
    ~FakeRouterMonitor();

    void install(FakeRouter::Options* options);

    void setClients(std::vector<proto::router::ClientInfo> clients);
    std::vector<proto::router::ClientInfo> clients() const;
    // What disconnecting |entry_id| answers from now on; "ok" (the default) drops the client.
    void setDisconnectCode(int64_t entry_id, const std::string& error_code);

    // Appends entries; an entry without an id gets the next one.
    void addLogEntries(std::vector<proto::router::AccessLogEntry> entries);

    // The reply to a request, as the hooks send it.
    proto::router::ClientList listClients(const proto::router::ClientListRequest& request) const;
    proto::router::AccessLogList listAccessLog(
        const proto::router::AccessLogListRequest& request) const;

    static bool matches(const proto::router::AccessLogFilter& filter,
                        const proto::router::AccessLogEntry& entry);

private:
    proto::router::ClientResult disconnect(const proto::router::ClientRequest& request);

    mutable std::mutex mutex_;
    std::vector<proto::router::ClientInfo> clients_;
    std::map<int64_t, std::string> disconnect_codes_;
    std::vector<proto::router::AccessLogEntry> log_;
    int64_t next_log_id_ = 1;
};

#endif  // TESTS_PEERS_FAKE_ROUTER_MONITOR_H
