#ifndef TESTS_PEERS_FAKE_ROUTER_USERS_H
#define TESTS_PEERS_FAKE_ROUTER_USERS_H

#include "messages/router_admin.pb.h"
#include "tests/peers/fake_router.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The fake router's user accounts: the table it signs clients in from and the user channel that
// administers it. Lists are paged (with a total) or looked up by id or by name; "add", "modify"
// (an empty field, or a zero level, leaves the stored one), "delete" and "reset_otp" change it and
// tell every signed-in client that the users changed. An account signs in by the salt and verifier
// stored for it (those an administrator sent, or its own password change), else by the password
// of the options' account with its name; a disabled or deleted account does not sign in, and its
// sessions end. User 1, the built-in administrator, can be neither deleted nor demoted nor
// disabled. Device tokens are the router's two-factor tokens: listed with the id of the token the
// asking session signed in with, and revoking that one ends the session after the reply.
//
// install() puts it into a router's options; it must outlive that router. Every method is safe
// from any thread; the router calls the account methods and answer() on its own thread.
class FakeRouterUsers
{
public:
    FakeRouterUsers();
    ~FakeRouterUsers();

    // Takes the options' accounts as the first users (ids from 1 in table order, enabled, their
    // access levels) and answers administration members 6 to 9 of administrator sessions.
    void install(FakeRouter::Options* options);

    static proto::router::User makeUser(int64_t entry_id, const std::string& name,
                                        uint32_t sessions, uint32_t flags,
                                        const std::string& email = std::string());

    // Replaces the users; new ones get ids after the highest given.
    void setUsers(std::vector<proto::router::User> users);
    std::vector<proto::router::User> users() const;
    std::optional<proto::router::User> findUser(const QString& name) const;
    // The second sign-in stage of accounts added from now on (none by default); its user id is
    // the new account's.
    void setTwoFactorForNewUsers(std::optional<FakeRouter::TwoFactor> two_factor);

    // What the replies say from now on. A paged list reports |total| users when it is 0 or more.
    void setReportedTotal(int64_t total);
    void setListCode(const std::string& error_code);
    // User and token commands: a code other than "ok" changes nothing.
    void setCommandCode(const std::string& error_code);
    // Leaves user commands unanswered (and unapplied) when off.
    void setAnswerCommands(bool on);

    // What was asked, oldest first; take* empties the journal.
    std::vector<proto::router::UserListRequest> takeListRequests();
    std::vector<proto::router::UserRequest> takeRequests();
    std::vector<proto::router::UserTokenRequest> takeRevokes();
    size_t requestCount() const;
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout) const;

    // Router side.
    bool takes(const proto::router::AdminToRouter& request) const;
    QByteArray answer(const proto::router::AdminToRouter& request, const FakeRouter::Caller& caller,
                      FakeRouter& router);
    std::optional<HostConnection::Account> findAccount(const QString& name) const;
    bool storedVerifier(const QString& name, QByteArray* salt, QByteArray* verifier) const;
    void storeVerifier(const QString& name, const QByteArray& salt, const QByteArray& verifier);

private:
    // What a command does to the router besides the reply; done with mutex_ released.
    struct Effects
    {
        bool users_changed = false;
        std::vector<QString> end_sessions;
        std::optional<std::pair<QString, int64_t>> reset_two_factor;  // Account, user id.
        std::optional<std::pair<QString, FakeRouter::TwoFactor>> two_factor;
    };

    proto::router::UserList list(const proto::router::UserListRequest& request, FakeRouter& router);
    proto::router::UserResult command(const proto::router::UserRequest& request, Effects* effects);
    std::string doAdd(const proto::router::User& user, Effects* effects);
    std::string doModify(const proto::router::User& user, Effects* effects);
    proto::router::UserTokenList tokens(const proto::router::UserTokenListRequest& request,
                                        const FakeRouter::Caller& caller, FakeRouter& router);
    proto::router::UserTokenResult revoke(const proto::router::UserTokenRequest& request,
                                          FakeRouter& router);

    // With mutex_ held.
    proto::router::User* byId(int64_t entry_id);
    proto::router::User* byName(const QString& name);
    const proto::router::User* byName(const QString& name) const;

    mutable std::mutex mutex_;
    mutable std::condition_variable requests_changed_;
    std::vector<proto::router::User> users_;
    int64_t next_id_ = 1;
    // The options' passwords by lower-case name, for accounts without a stored verifier.
    std::map<QString, QString> passwords_;
    std::optional<FakeRouter::TwoFactor> new_user_two_factor_;
    int64_t reported_total_ = -1;
    std::string list_code_;
    std::string command_code_;
    bool answer_commands_ = true;
    std::vector<proto::router::UserListRequest> list_requests_;
    std::vector<proto::router::UserRequest> requests_;
    std::vector<proto::router::UserTokenRequest> revokes_;
};

#endif  // TESTS_PEERS_FAKE_ROUTER_USERS_H
