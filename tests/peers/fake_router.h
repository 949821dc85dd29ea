#ifndef TESTS_PEERS_FAKE_ROUTER_H
#define TESTS_PEERS_FAKE_ROUTER_H

#include "messages/router_admin.pb.h"
#include "messages/router_client.pb.h"
#include "messages/router_manager.pb.h"
#include "messages/router_peer.pb.h"
#include "tests/peers/host_connection.h"

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FakeRouterSpaces;
class FakeRouterUsers;

// A router on loopback, written from the router protocol as the client sends and expects it.
// Signs clients in with the host side of the handshake (accounts carry the access levels they may
// open: admin 1, operator 2, manager 16), then answers channel 2 from a small directory
// (workspaces, group trees, hosts paged by MODE_FILTERED and by MODE_ALL with filter and sort,
// substring search, temporary hosts, host status, connection offers), takes host and group edits
// on channel 3 with revisions ("conflict" for a stale one) and notifies the other connected
// clients, answers the administration host commands itself and hands the other administration
// members (channel 4) to per-member hooks, refusing them all with "access_denied" to accounts not
// signed in as administrators, and channel 5 to a hook.
// It logs what it received, and can be told to misbehave on its next replies.
//
// Runs its own thread and asio I/O context; every public method is safe from any thread. Hooks
// run on the router's thread.
class FakeRouter
{
public:
    using Account = HostConnection::Account;

    struct Directory
    {
        std::vector<proto::router::Workspace> workspaces;
        // Groups by workspace id.
        std::map<int64_t, std::vector<proto::router::Group>> groups;
        std::vector<proto::router::Host> hosts;
        std::vector<proto::router::TempHost> temp_hosts;
        // Rows past the count asked that every page of hosts, search matches or temporary hosts
        // carries, as a router that sends too many does.
        int64_t page_overrun = 0;
        // The total of host search matches claimed in every search reply, as a router that
        // counts what it will never send does; -1 claims the real number.
        int64_t claimed_search_total = -1;
    };

    // An administration member's answer: fill |reply| (the member with the same number as the
    // request's) or leave it empty to send nothing.
    using AdminHook = std::function<void(const proto::router::AdminToRouter& request,
                                         proto::router::RouterToAdmin* reply)>;
    // The second sign-in stage of an account. An account without one is signed in as soon as the
    // handshake is done, and its channel-2 requests are answered from then on.
    struct TwoFactor
    {
        enum class Mode
        {
            ACTIVE,  // Has an authenticator: a device token or a code.
            ENROLL   // Sets one up: an otpauth URI, then its first code.
        };
        Mode mode = Mode::ENROLL;
        QByteArray secret;  // The TOTP secret; 20 random bytes when empty.
        // Wrong codes in a row after which codes are refused for |blocked_seconds| (0: never).
        int max_failures = 0;
        int64_t blocked_seconds = 0;
        int64_t user_id = 1;
        std::string user_guid;
    };

    // Channel 5: |reply| sends bytes back on channel 5.
    using SyncHook = std::function<void(const QByteArray& message,
                                        const std::function<void(QByteArray)>& reply)>;

    // Channel 5 with its sender: the account name of the connection it came on, a way to answer
    // that connection and a way to reach the account's other signed-in connections.
    struct SyncCall
    {
        QString account;
        std::function<void(QByteArray)> reply;
        std::function<void(QByteArray)> notify_others;
    };
    using SyncPeerHook = std::function<void(const QByteArray& message, const SyncCall& call)>;
    struct Options : HostConnection::Options
    {
        Options();

        Directory directory;
        // By AdminToRouter field number.
        std::map<int, AdminHook> admin_hooks;
        SyncHook sync_hook;
        // Takes channel 5 instead of sync_hook when set.
        SyncPeerHook sync_peer_hook;
        // By account name in lower case.
        std::map<QString, TwoFactor> two_factor;
        // What an offer for an online host carries (a relay's, say); request id and code are the
        // router's own.
        std::optional<proto::router::ConnectionOffer> connection_offer;
        // Administration host commands ("disconnect", "remove", "update", "approve"): the code
        // answered for a host; "ok" when the host is not listed. Only "ok" changes the directory
        // (disconnect takes the host offline, remove drops it, approve takes a temporary host off
        // its list) and sends every signed-in client a notice.
        std::map<uint64_t, std::string> host_command_codes;
        // The telemetry document each host reports; a host without one reports an empty text.
        std::map<uint64_t, std::string> host_telemetry;
        // The account table and the user channel (administration members 6 to 9) when set; not
        // owned, outlives the router (see FakeRouterUsers::install).
        FakeRouterUsers* users = nullptr;
        // The space commands (administration member 11) when set and no hook takes them; not
        // owned, outlives the router (see FakeRouterSpaces::install).
        FakeRouterSpaces* spaces = nullptr;
    };

    // A device token the router issued on a two-factor sign-in.
    struct DeviceToken
    {
        int64_t token_id = 0;
        QByteArray value;
        int64_t created_at = 0;
        int64_t last_used_at = 0;
        std::string address;
    };

    // The signed-in session an administration request came on.
    struct Caller
    {
        QString account;
        int64_t token_id = 0;  // The device token it signed in with; 0 for none.
    };

    // What a reply can be made to do wrong. Each applies to the next reply only.
    enum class Misbehaviour
    {
        LATE,          // Sent after Options-independent delay (setLateDelay).
        REORDER,       // Held back and sent after the reply that follows it.
        DUPLICATE,     // Sent twice.
        DROP,          // Never sent.
        UNKNOWN_ID,    // Carries a request id that was never issued.
        WRONG_MEMBER,  // Sent in another member of the envelope.
        GARBAGE,       // Preceded by a frame that is no envelope at all.
        TWO_MEMBERS,   // Sent with a second member in the same envelope.
        CLOSE          // The connection is closed instead.
    };

    struct Received
    {
        uint8_t channel_id = 0;
        QByteArray payload;
    };

    explicit FakeRouter(Options options);
    ~FakeRouter();

    uint16_t port() const { return port_; }

    void misbehave(Misbehaviour misbehaviour);
    void setLateDelay(std::chrono::milliseconds delay);
    // To every signed-in client, in call order.
    void notify(const proto::router::Notification& notification);
    void send(uint8_t channel_id, const QByteArray& payload);
    void closeConnections();

    // The two-factor stage. Each switch applies to the sign-ins and responses that follow.
    // Sends a LoginResult right after the handshake, without any challenge, to the sign-ins that
    // follow the next |after_sign_ins| (which are challenged as usual).
    void setLoginWithoutChallenge(bool on, int after_sign_ins = 0);
    // Closes the connection when a two-factor response arrives, instead of answering it.
    void setCloseOnTwoFactorResponse(bool on);
    // What a password change is answered with; "ok" (the default) stores the new salt and
    // verifier, which sign the account in from then on.
    void setPasswordChangeAnswer(const std::string& error_code);
    // Forgets the device tokens issued to |account| so far.
    void revokeTokens(const QString& account);
    std::optional<TwoFactor::Mode> twoFactorMode(const QString& account) const;
    QString otpauthUri(const QString& account) const;
    QByteArray totpSecret(const QString& account) const;
    std::vector<QByteArray> issuedTokens(const QString& account) const;
    // Gives |account| a second sign-in stage from now on, in place of any it had.
    void setTwoFactor(const QString& account, const TwoFactor& two_factor);
    // Issues |token| to |account| as if it had completed a code there (an id of 0 takes the next
    // one); returns its id, or 0 for an account without a second stage.
    int64_t addDeviceToken(const QString& account, DeviceToken token);
    std::vector<DeviceToken> deviceTokens(const QString& account) const;
    // Revoked tokens sign nothing in again, and the sessions signed in with them end once their
    // pending replies are written.
    void revokeDeviceTokens(const QString& account, const std::vector<int64_t>& token_ids);
    // Drops the enrolment (the account enrols again, with a new secret) and ends its sessions.
    void resetTwoFactor(const QString& account, int64_t user_id);
    // Ends every session of |account| once its pending replies are written.
    void endSessions(const QString& account);

    // Snapshots.
    int connectionCount() const;
    int authenticatedCount() const;
    std::string lastUserName() const;
    std::optional<proto::key_exchange::SessionResponse> lastResponse() const;
    std::vector<Received> received() const;
    Directory directory() const;
    // Changes the directory as another console would: no notice is sent.
    void editDirectory(const std::function<void(Directory&)>& edit);
    // The state the host's offers and status answers report from now on.
    void setHostOnline(uint64_t host_id, bool online);
    // Replaces the temporary hosts (no notice is sent).
    void setTempHosts(std::vector<proto::router::TempHost> hosts);
    // The code the administration host commands answer for |host_id| from now on.
    void setHostCommandCode(uint64_t host_id, const std::string& error_code);
    // Blocks until |count| messages were received, or |timeout| passed.
    bool waitForReceived(size_t count, std::chrono::milliseconds timeout) const;

private:
    class Impl;
    class Session;
    std::unique_ptr<Impl> impl_;
    uint16_t port_ = 0;
};

#endif  // TESTS_PEERS_FAKE_ROUTER_H
