#include "client/ui/router_admin/user_store_test_util.h"

#include "messages/router_constants.h"

#include <algorithm>

namespace user_test
{

proto::router::User storedUser(int64_t id, const char* name, uint32_t sessions, uint32_t flags,
                               const char* email)
{
    proto::router::User user;
    user.set_entry_id(id);
    user.set_name(name);
    user.set_group("8192");
    user.set_sessions(sessions);
    user.set_flags(flags);
    user.set_email(email);
    return user;
}

void UserStore::install(FakeRouter::Options* options)
{
    options->admin_hooks[6] = [this](const auto& request, auto* reply)
    {
        std::lock_guard lock(mutex);
        const proto::router::UserListRequest& find = request.user_list_request();
        list_requests.push_back(find);
        proto::router::UserList* list = reply->mutable_user_list();
        list->set_request_id(find.request_id());
        list->set_error_code(list_code);
        if (list_code != proto::router::kErrorOk)
            return;
        if (find.entry_id() > 0 || !find.name().empty())
        {
            for (const auto& user : users)
            {
                if ((find.entry_id() > 0 && user.entry_id() == find.entry_id()) ||
                    (!find.name().empty() && user.name() == find.name()))
                {
                    *list->add_user() = user;
                }
            }
            return;
        }
        const int64_t size = static_cast<int64_t>(users.size());
        list->set_total_count(total_count >= 0 ? total_count : size);
        for (int64_t i = find.offset(); i < std::min(size, find.offset() + find.count()); ++i)
            *list->add_user() = users[static_cast<size_t>(i)];
    };
    options->admin_hooks[7] = [this](const auto& request, auto* reply)
    {
        std::lock_guard lock(mutex);
        const proto::router::UserRequest& r = request.user_request();
        requests.push_back(r);
        if (!answer_user_requests)
            return;
        proto::router::UserResult* result = reply->mutable_user_result();
        result->set_request_id(r.request_id());
        result->set_command_name(r.command_name());
        result->set_error_code(result_code);
        if (result_code == proto::router::kErrorOk &&
            r.command_name() == proto::router::kCommandUserDelete)
        {
            std::erase_if(
                users, [&r](const auto& user) { return user.entry_id() == r.user().entry_id(); });
        }
    };
    options->admin_hooks[8] = [this](const auto& request, auto* reply)
    {
        std::lock_guard lock(mutex);
        proto::router::UserTokenList* list = reply->mutable_user_token_list();
        list->set_request_id(request.user_token_list_request().request_id());
        list->set_error_code(proto::router::kErrorOk);
        list->set_current_token_id(current_token);
        for (const auto& token : tokens) *list->add_token() = token;
    };
    options->admin_hooks[9] = [this](const auto& request, auto* reply)
    {
        std::lock_guard lock(mutex);
        revokes.push_back(request.user_token_request());
        proto::router::UserTokenResult* result = reply->mutable_user_token_result();
        result->set_request_id(request.user_token_request().request_id());
        result->set_error_code(result_code);
    };
}

std::vector<proto::router::UserRequest> UserStore::takeRequests()
{
    std::lock_guard lock(mutex);
    return std::exchange(requests, {});
}

std::vector<proto::router::UserListRequest> UserStore::takeListRequests()
{
    std::lock_guard lock(mutex);
    return std::exchange(list_requests, {});
}

}  // namespace user_test
