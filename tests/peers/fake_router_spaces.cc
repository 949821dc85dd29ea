/*
 * Answers the space commands of the fake router by editing the router's own directory, so no
 * second copy of the spaces is kept here. answer() journals a request, wakes waiting tests, then
 * either returns the preset error code or applies the add, modify or delete. mutex_ guards just
 * the journal and the preset code, which test threads use too; the directory relies on the lock
 * its caller holds.
 */
#include "tests/peers/fake_router_spaces.h"

#include "messages/router_constants.h"

#include <algorithm>

FakeRouterSpaces::FakeRouterSpaces() : command_code_(proto::router::kErrorOk) {}

FakeRouterSpaces::~FakeRouterSpaces() = default;

void FakeRouterSpaces::install(FakeRouter::Options* options)
{
    options->spaces = this;
}

// static
proto::router::Workspace FakeRouterSpaces::makeSpace(int64_t entry_id, int64_t revision,
                                                     const std::string& name,
                                                     std::vector<int64_t> user_ids,
                                                     const std::string& comment)
{
    proto::router::Workspace space;
    space.set_entry_id(entry_id);
    space.set_revision(revision);
    space.set_name(name);
    space.set_comment(comment);
    for (int64_t id : user_ids) space.add_user_id(id);
    return space;
}

void FakeRouterSpaces::setCommandCode(const std::string& error_code)
{
    std::lock_guard lock(mutex_);
    command_code_ = error_code;
}

std::vector<proto::router::WorkspaceRequest> FakeRouterSpaces::takeRequests()
{
    std::lock_guard lock(mutex_);
    return std::exchange(requests_, {});
}

// Counts what the journal holds at the moment, so requests already removed by takeRequests() no
// longer count. False means the timeout passed first.
bool FakeRouterSpaces::waitForRequests(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return requests_changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

QByteArray FakeRouterSpaces::answer(const proto::router::WorkspaceRequest& request,
                                    FakeRouter::Directory* directory,
                                    proto::router::Notification* changed)
{
    using namespace proto::router;
    std::string code;
    {
        // Journal entry and code are handled under one lock, so a later setCommandCode() applies
        // from the next request on. The lock ends before the notification, and waiters can take it
        // at once.
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        code = command_code_;
    }
    requests_changed_.notify_all();

    RouterToAdmin reply;
    WorkspaceResult* result = reply.mutable_workspace_result();
    result->set_request_id(request.request_id());
    result->set_command_name(request.command_name());

    std::vector<Workspace>& spaces = directory->workspaces;
    const Workspace& sent = request.workspace();
    const auto stored = std::find_if(spaces.begin(), spaces.end(),
                                     [&sent](const Workspace& space)
                                     { return space.entry_id() == sent.entry_id(); });
    const std::string& command = request.command_name();

    if (code != kErrorOk)
    {
        result->set_error_code(code);
    }
    else if (command == kCommandWorkspaceAdd)
    {
        int64_t next_id = 1;
        // One above the highest id: spaces 2 and 5 give 6, an empty directory gives 1. The id the
        // client sent is ignored.
        for (const Workspace& space : spaces) next_id = std::max(next_id, space.entry_id() + 1);
        Workspace space = sent;
        space.set_entry_id(next_id);
        space.set_revision(1);
        spaces.push_back(space);
        result->set_entry_id(next_id);
        result->set_error_code(kErrorOk);
    }
    else if (command != kCommandWorkspaceModify && command != kCommandWorkspaceDelete)
    {
        result->set_error_code(kErrorInvalidRequest);
    }
    else if (sent.entry_id() < 1 || stored == spaces.end())
    {
        // This branch also guards the ones below, which dereference stored and so need it to point
        // at a space.
        result->set_error_code(kErrorNotFound);
    }
    else if (command == kCommandWorkspaceModify && stored->revision() != sent.revision())
    {
        result->set_error_code(kErrorConflict);
    }
    else if (command == kCommandWorkspaceModify)
    {
        stored->set_name(sent.name());
        stored->set_comment(sent.comment());
        *stored->mutable_user_id() = sent.user_id();
        // A stored revision 3 becomes 4, so another client still sending 3 runs into the conflict
        // above.
        stored->set_revision(stored->revision() + 1);
        result->set_entry_id(stored->entry_id());
        result->set_error_code(kErrorOk);
    }
    else
    {
        // Copied first, because erase() invalidates stored while groups, hosts and reply still
        // need the id.
        const int64_t gone = stored->entry_id();
        spaces.erase(stored);
        directory->groups.erase(gone);
        for (Host& host : directory->hosts)
        {
            // Hosts are reported as changed only if the space had some; deleting an empty one
            // marks the spaces alone.
            if (host.workspace_id() != gone)
                continue;
            host.set_workspace_id(0);
            host.set_group_id(0);
            host.set_revision(host.revision() + 1);
            changed->set_hosts_dirty(true);
        }
        result->set_entry_id(gone);
        result->set_error_code(kErrorOk);
    }

    // Refused commands carry another code here and so cause no notice.
    if (result->error_code() == kErrorOk)
        changed->set_workspaces_dirty(true);
    return QByteArray::fromStdString(reply.SerializeAsString());
}
