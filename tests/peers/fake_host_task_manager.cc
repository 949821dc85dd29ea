#include "tests/peers/fake_host_task_manager.h"

#include <algorithm>

namespace
{

QByteArray bytes(const google::protobuf::MessageLite& message)
{
    const std::string data = message.SerializeAsString();
    return QByteArray(data.data(), static_cast<qsizetype>(data.size()));
}

template <typename Repeated, typename Predicate>
void removeIf(Repeated* items, Predicate predicate)
{
    items->erase(std::remove_if(items->begin(), items->end(), predicate), items->end());
}

}  // namespace

FakeTaskManagerHost::FakeTaskManagerHost() = default;
FakeTaskManagerHost::~FakeTaskManagerHost() = default;

void FakeTaskManagerHost::setProcessList(const proto::task_manager::ProcessList& list)
{
    std::lock_guard lock(mutex_);
    processes_ = list;
}

void FakeTaskManagerHost::setServiceList(const proto::task_manager::ServiceList& list)
{
    std::lock_guard lock(mutex_);
    services_ = list;
}

void FakeTaskManagerHost::setUserList(const proto::task_manager::UserList& list)
{
    std::lock_guard lock(mutex_);
    users_ = list;
}

std::optional<QByteArray> FakeTaskManagerHost::answer(const QByteArray& payload)
{
    proto::task_manager::ClientToHost request;
    if (!request.ParseFromArray(payload.constData(), static_cast<int>(payload.size())))
        return std::nullopt;

    std::lock_guard lock(mutex_);
    requests_.push_back(request);

    proto::task_manager::HostToClient reply;
    if (request.has_process_list_request())
    {
        *reply.mutable_process_list() = processes_;
    }
    else if (request.has_service_list_request())
    {
        *reply.mutable_service_list() = services_;
    }
    else if (request.has_user_list_request())
    {
        *reply.mutable_user_list() = users_;
    }
    else if (request.has_end_process_request())
    {
        const uint64_t id = request.end_process_request().process_id();
        removeIf(processes_.mutable_process(),
                 [id](const proto::task_manager::Process& p) { return p.process_id() == id; });
        return std::nullopt;
    }
    else if (request.has_service_request())
    {
        const proto::task_manager::ServiceRequest& command = request.service_request();
        for (proto::task_manager::Service& service : *services_.mutable_service())
        {
            if (service.name() != command.name())
                continue;
            if (command.command() == proto::task_manager::ServiceRequest::COMMAND_START)
                service.set_status(proto::task_manager::Service::STATUS_RUNNING);
            else if (command.command() == proto::task_manager::ServiceRequest::COMMAND_STOP)
                service.set_status(proto::task_manager::Service::STATUS_STOPPED);
        }
        return std::nullopt;
    }
    else if (request.has_user_request())
    {
        const proto::task_manager::UserRequest& command = request.user_request();
        if (command.command() == proto::task_manager::UserRequest::COMMAND_LOGOFF)
        {
            removeIf(users_.mutable_user(), [&](const proto::task_manager::User& user)
                     { return user.session_id() == command.session_id(); });
        }
        else if (command.command() == proto::task_manager::UserRequest::COMMAND_DISCONNECT)
        {
            for (proto::task_manager::User& user : *users_.mutable_user())
            {
                if (user.session_id() == command.session_id())
                    user.set_connect_state(proto::task_manager::User::CONNECT_STATE_DISCONNECTED);
            }
        }
        return std::nullopt;
    }
    else
    {
        return std::nullopt;
    }
    return bytes(reply);
}

std::vector<proto::task_manager::ClientToHost> FakeTaskManagerHost::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}
