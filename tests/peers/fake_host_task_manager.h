#ifndef TESTS_PEERS_FAKE_HOST_TASK_MANAGER_H
#define TESTS_PEERS_FAKE_HOST_TASK_MANAGER_H

#include "messages/task_manager.pb.h"

#include <QByteArray>

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

// The task manager side of a desktop host, written from the task manager channel's rules: it
// answers each list request with its list of processes, services or user sessions, and carries
// out the commands on those lists the way a host would (an ended process leaves the list, a
// started service runs, a logged-off session goes, a disconnected one shows so), so that only
// the next list shows the effect. Every request is recorded.
//
// Plug answer() into the host's responder for channel 11. Safe to call from any thread.
class FakeTaskManagerHost
{
public:
    FakeTaskManagerHost();
    ~FakeTaskManagerHost();

    void setProcessList(const proto::task_manager::ProcessList& list);
    void setServiceList(const proto::task_manager::ServiceList& list);
    void setUserList(const proto::task_manager::UserList& list);

    // The reply to one channel-11 payload; nothing for commands and for payloads that do not
    // parse.
    std::optional<QByteArray> answer(const QByteArray& payload);

    // What the client sent, oldest first.
    std::vector<proto::task_manager::ClientToHost> requests() const;

private:
    mutable std::mutex mutex_;
    proto::task_manager::ProcessList processes_;
    proto::task_manager::ServiceList services_;
    proto::task_manager::UserList users_;
    std::vector<proto::task_manager::ClientToHost> requests_;
};

#endif  // TESTS_PEERS_FAKE_HOST_TASK_MANAGER_H
