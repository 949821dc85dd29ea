#ifndef TESTS_PEERS_FAKE_ROUTER_RELAYS_H
#define TESTS_PEERS_FAKE_ROUTER_RELAYS_H

#include "messages/router_admin.pb.h"
#include "tests/peers/fake_router.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// The fake router's relays: every relay connected to it, each with its statistics (the relayed
// connections, "peers", and an uptime), listed whole in one reply. "disconnect" of a relay drops
// it, "disconnect" of a peer drops that connection from its relay's statistics; both answer
// "not_found" for an id that is not listed, "invalid_request" for any other command, and after a
// change every signed-in client of the attached router hears that the relays changed (the notice
// follows the reply). Codes can be scripted per relay and per peer, and the list can be refused.
//
// install() puts its members into a router's options; the relays must outlive that router.
// Every method is safe from any thread (the hooks run on the router's thread).
class FakeRouterRelays
{
public:
    FakeRouterRelays();
    ~FakeRouterRelays();

    // Answers administration members 1 (list), 2 (relay command) and 10 (peer command).
    void install(FakeRouter::Options* options);
    // The router whose clients hear of changes; null (the default) tells nobody.
    void attach(FakeRouter* router);

    // A relay with |peers| connections when |peers| is 0 or more (ids |entry_id| * 1000 + 1 on),
    // without statistics when it is negative.
    static proto::router::RelayInfo makeRelay(int64_t entry_id, const std::string& address,
                                              int peers);

    void setRelays(std::vector<proto::router::RelayInfo> relays);
    std::vector<proto::router::RelayInfo> relays() const;
    // What the list answers from now on; a code other than "ok" carries no relays.
    void setListCode(const std::string& error_code);
    // What disconnecting relay |entry_id| / peer |peer_id| answers from now on; only "ok" (the
    // default) changes the list.
    void setRelayCode(int64_t entry_id, const std::string& error_code);
    void setPeerCode(int64_t peer_id, const std::string& error_code);

    // The replies, as the hooks send them.
    proto::router::RelayList list(const proto::router::RelayListRequest& request) const;
    proto::router::RelayResult disconnectRelay(const proto::router::RelayRequest& request);
    proto::router::PeerResult disconnectPeer(const proto::router::PeerRequest& request);

private:
    void notifyChanged();

    mutable std::mutex mutex_;
    std::vector<proto::router::RelayInfo> relays_;
    std::string list_code_;
    std::map<int64_t, std::string> relay_codes_;
    std::map<int64_t, std::string> peer_codes_;
    std::atomic<FakeRouter*> router_ = nullptr;
};

#endif  // TESTS_PEERS_FAKE_ROUTER_RELAYS_H
