#ifndef TESTS_PEERS_FAKE_ROUTER_SPACES_H
#define TESTS_PEERS_FAKE_ROUTER_SPACES_H

#include "messages/router_admin.pb.h"
#include "messages/router_client.pb.h"
#include "tests/peers/fake_router.h"

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

// The fake router's space commands (administration member 11) over the router's directory:
// "add" stores the space at revision 1 under the next free id and answers that id; "modify"
// refuses a revision other than the stored one with "conflict", else stores name, comment and
// members and counts the revision up; "delete" drops the space with its groups, and its hosts
// become unassigned (space 0, group 0). Every change tells the signed-in clients that the spaces
// changed. The spaces themselves are listed by the router's client channel from the directory
// (FakeRouter::Options::directory), as are the hosts of a space (group -1: the whole space) and
// the unassigned hosts; host moves are the manager channel's host edits.
//
// install() puts it into a router's options; it must outlive that router. Every method is safe
// from any thread; the router calls answer() on its own thread with its directory locked.
class FakeRouterSpaces
{
public:
    FakeRouterSpaces();
    ~FakeRouterSpaces();

    void install(FakeRouter::Options* options);

    static proto::router::Workspace makeSpace(int64_t entry_id, int64_t revision,
                                              const std::string& name,
                                              std::vector<int64_t> user_ids = {},
                                              const std::string& comment = std::string());

    // What the commands answer from now on; a code other than "ok" changes nothing.
    void setCommandCode(const std::string& error_code);

    // What was asked, oldest first; take* empties the journal.
    std::vector<proto::router::WorkspaceRequest> takeRequests();
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout) const;

    // Router side: the reply envelope; |changed| gets the notice to send.
    QByteArray answer(const proto::router::WorkspaceRequest& request,
                      FakeRouter::Directory* directory, proto::router::Notification* changed);

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable requests_changed_;
    std::string command_code_;
    std::vector<proto::router::WorkspaceRequest> requests_;
};

#endif  // TESTS_PEERS_FAKE_ROUTER_SPACES_H
