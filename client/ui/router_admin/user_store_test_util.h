#ifndef CLIENT_UI_ROUTER_ADMIN_USER_STORE_TEST_UTIL_H
#define CLIENT_UI_ROUTER_ADMIN_USER_STORE_TEST_UTIL_H

#include "messages/router_admin.pb.h"
#include "tests/peers/fake_router.h"

#include <mutex>
#include <string>
#include <vector>

namespace user_test
{

proto::router::User storedUser(int64_t id, const char* name, uint32_t sessions, uint32_t flags,
                               const char* email = "");

// The router's users and device tokens as the fake router's administration hooks answer them:
// lists (paged, by id, by name), user commands and token revocations, each request kept. Touched
// on the router's thread: lock |mutex| to read or change it while the router runs.
struct UserStore
{
    // Answers the user and token members of the administration channel from this store, which
    // must outlive the router.
    void install(FakeRouter::Options* options);

    std::vector<proto::router::UserRequest> takeRequests();
    std::vector<proto::router::UserListRequest> takeListRequests();

    std::mutex mutex;
    std::vector<proto::router::User> users;
    int64_t total_count = -1;  // The total a paged list reports; -1: the number of users.
    std::vector<proto::router::UserToken> tokens;
    int64_t current_token = 0;
    std::vector<proto::router::UserRequest> requests;
    std::vector<proto::router::UserListRequest> list_requests;
    std::vector<proto::router::UserTokenRequest> revokes;
    std::string result_code = "ok";
    std::string list_code = "ok";
    bool answer_user_requests = true;
};

}  // namespace user_test

#endif  // CLIENT_UI_ROUTER_ADMIN_USER_STORE_TEST_UTIL_H
