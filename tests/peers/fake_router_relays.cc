/*
 * Keeps a list of relays and their peers in memory and answers a fake router's administration
 * requests for listing and disconnecting them. The hooks set by install() call the public reply
 * methods, so a test calling those directly gets the same answers and the same side effects. A
 * disconnect looks up its target and any scripted code under the mutex, edits the list only when
 * the outcome is ok, and sends the change notice after the lock is released. Scripted codes are
 * stored apart from the relays and survive setRelays().
 */
#include "tests/peers/fake_router_relays.h"

#include "messages/router_constants.h"

#include <algorithm>

// Starting from the ok code is what makes list() serve relays before any test has scripted a code.
FakeRouterRelays::FakeRouterRelays() : list_code_(proto::router::kErrorOk) {}

FakeRouterRelays::~FakeRouterRelays() = default;

void FakeRouterRelays::install(FakeRouter::Options* options)
{
    options->admin_hooks[1] =
        [this](const proto::router::AdminToRouter& request, proto::router::RouterToAdmin* reply)
    {
        *reply->mutable_relay_list() = list(request.relay_list_request());
    };
    options->admin_hooks[2] =
        [this](const proto::router::AdminToRouter& request, proto::router::RouterToAdmin* reply)
    {
        *reply->mutable_relay_result() = disconnectRelay(request.relay_request());
    };
    options->admin_hooks[10] =
        [this](const proto::router::AdminToRouter& request, proto::router::RouterToAdmin* reply)
    {
        *reply->mutable_peer_result() = disconnectPeer(request.peer_request());
    };
}

void FakeRouterRelays::attach(FakeRouter* router)
{
    // A separate step from install(), because the router takes its options at construction and so
    // does not exist yet when the hooks are installed. The pointer is atomic and is not guarded by
    // mutex_.
    router_ = router;
}

// static
proto::router::RelayInfo FakeRouterRelays::makeRelay(int64_t entry_id, const std::string& address,
                                                     int peers)
{
    proto::router::RelayInfo relay;
    relay.set_entry_id(entry_id);
    // Every value below follows from the arguments, so a test can compute what it expects. Entry 3
    // gets patch 3, pool size 24 and the computer name "relay-3".
    relay.set_timepoint(1700000000 + entry_id);
    relay.set_ip_address(address);
    relay.mutable_version()->set_major(3);
    relay.mutable_version()->set_minor(6);
    relay.mutable_version()->set_patch(static_cast<uint32_t>(entry_id % 10));
    relay.set_os_name("Debian GNU/Linux 12");
    relay.set_computer_name("relay-" + std::to_string(entry_id));
    relay.set_architecture("x86_64");
    relay.set_pool_size(entry_id * 8);
    // A negative count leaves the statistics field unset, while 0 sets it with an empty peer list,
    // so both cases can be shown to a client.
    if (peers < 0)
        return relay;
    proto::router::RelayInfo_Statistics* statistics = relay.mutable_statistics();
    statistics->set_uptime(3600 * entry_id);
    for (int i = 0; i < peers; ++i)
    {
        proto::router::Peer* peer = statistics->add_peer();
        // Relay 3 numbers its peers 3001, 3002 and on. Ids stay distinct between relays as long as
        // no relay has more than 1000 peers.
        peer->set_peer_id(entry_id * 1000 + i + 1);
        peer->set_status(proto::router::Peer::STATUS_ACTIVE);
        peer->set_client_address("10.1." + std::to_string(entry_id % 256) + "." +
                                 std::to_string(i % 256) + ":" + std::to_string(40000 + i));
        peer->set_client_user_name("operator" + std::to_string(i % 37));
        peer->set_host_address("10.2." + std::to_string(i / 256 % 256) + "." +
                               std::to_string(i % 256));
        peer->set_host_id(100000000 + static_cast<uint64_t>(entry_id) * 10000 +
                          static_cast<uint64_t>(i));
        // The factor is 64-bit, so the product does not overflow int for large peer counts.
        peer->set_bytes_transferred((i + 1) * 1048576LL);
        peer->set_duration(60 * (i + 1));
        peer->set_idle_time(i % 120);
    }
    return relay;
}

void FakeRouterRelays::setRelays(std::vector<proto::router::RelayInfo> relays)
{
    std::lock_guard lock(mutex_);
    relays_ = std::move(relays);
}

std::vector<proto::router::RelayInfo> FakeRouterRelays::relays() const
{
    std::lock_guard lock(mutex_);
    return relays_;
}

void FakeRouterRelays::setListCode(const std::string& error_code)
{
    std::lock_guard lock(mutex_);
    list_code_ = error_code;
}

void FakeRouterRelays::setRelayCode(int64_t entry_id, const std::string& error_code)
{
    std::lock_guard lock(mutex_);
    relay_codes_[entry_id] = error_code;
}

void FakeRouterRelays::setPeerCode(int64_t peer_id, const std::string& error_code)
{
    std::lock_guard lock(mutex_);
    peer_codes_[peer_id] = error_code;
}

proto::router::RelayList FakeRouterRelays::list(
    const proto::router::RelayListRequest& request) const
{
    std::lock_guard lock(mutex_);
    proto::router::RelayList list;
    list.set_request_id(request.request_id());
    list.set_error_code(list_code_);
    // A refused list still carries the request id and the code, so the client can match the
    // refusal to its request.
    if (list_code_ == proto::router::kErrorOk)
    {
        for (const proto::router::RelayInfo& relay : relays_) *list.add_relay() = relay;
    }
    return list;
}

proto::router::RelayResult FakeRouterRelays::disconnectRelay(
    const proto::router::RelayRequest& request)
{
    proto::router::RelayResult result;
    result.set_request_id(request.request_id());
    result.set_command_name(request.command_name());
    // Carries the outcome out of the locked block, so that notifyChanged() calls into the router
    // without mutex_ held.
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        const auto relay = std::find_if(relays_.begin(), relays_.end(),
                                        [&](const proto::router::RelayInfo& r)
                                        { return r.entry_id() == request.entry_id(); });
        const auto scripted = relay_codes_.find(request.entry_id());
        // The order decides which code wins: a wrong command first, then an unlisted relay, then
        // the scripted code. A code scripted for relay 9 is therefore not answered until relay 9
        // is in the list.
        if (request.command_name() != proto::router::kCommandRelayDisconnect)
            result.set_error_code(proto::router::kErrorInvalidRequest);
        else if (relay == relays_.end())
            result.set_error_code(proto::router::kErrorNotFound);
        else if (scripted != relay_codes_.end() && scripted->second != proto::router::kErrorOk)
            result.set_error_code(scripted->second);
        else
        {
            result.set_error_code(proto::router::kErrorOk);
            // The iterator found above is still valid, since the lock has been held since the
            // search. Erasing the relay takes its peers with it.
            relays_.erase(relay);
            changed = true;
        }
    }
    if (changed)
        notifyChanged();
    return result;
}

proto::router::PeerResult FakeRouterRelays::disconnectPeer(
    const proto::router::PeerRequest& request)
{
    proto::router::PeerResult result;
    result.set_request_id(request.request_id());
    result.set_command_name(request.command_name());
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        const auto relay = std::find_if(relays_.begin(), relays_.end(),
                                        [&](const proto::router::RelayInfo& r)
                                        { return r.entry_id() == request.relay_id(); });
        // Stays -1 both for an unlisted relay and for a relay without that peer, so the two give
        // the same not-found answer. A relay without statistics reads as one with no peers.
        int index = -1;
        if (relay != relays_.end())
        {
            const auto& peers = relay->statistics().peer();
            for (int i = 0; i < peers.size(); ++i)
            {
                if (peers.Get(i).peer_id() == request.peer_id())
                    index = i;
            }
        }
        // Peer codes are keyed by peer id alone, whichever relay the request names.
        const auto scripted = peer_codes_.find(request.peer_id());
        if (request.command_name() != proto::router::kCommandPeerDisconnect)
            result.set_error_code(proto::router::kErrorInvalidRequest);
        else if (index < 0)
            result.set_error_code(proto::router::kErrorNotFound);
        else if (scripted != peer_codes_.end() && scripted->second != proto::router::kErrorOk)
            result.set_error_code(scripted->second);
        else
        {
            result.set_error_code(proto::router::kErrorOk);
            // Reached only with index 0 or more, which means the relay was found and has
            // statistics. Only the peer entry goes; the relay and its uptime stay.
            auto* peers = relay->mutable_statistics()->mutable_peer();
            peers->erase(peers->begin() + index);
            changed = true;
        }
    }
    if (changed)
        notifyChanged();
    return result;
}

void FakeRouterRelays::notifyChanged()
{
    // Loaded once, so the null check and the call below use the same pointer even if attach() runs
    // in between.
    FakeRouter* router = router_;
    if (!router)
        return;
    // Posted to the router's thread: the notice follows the reply being written.
    proto::router::Notification notice;
    notice.set_relays_dirty(true);
    router->notify(notice);
}
