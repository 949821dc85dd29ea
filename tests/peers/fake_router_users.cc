/*
 * Keeps the fake router's account table in memory and serves both the sign-in lookups and the
 * administrators' requests from it. answer() passes a request to list(), command(), tokens() or
 * revoke(), which journal what they need, work on the table under mutex_ and build the reply.
 * Calls back into the router (two-factor state, ended sessions, notices) are made after mutex_ is
 * released, since the router itself calls methods that lock it. command() therefore only notes
 * such actions in an Effects value, and answer() carries them out.
 */
#include "tests/peers/fake_router_users.h"

#include "messages/router_client.pb.h"
#include "messages/router_constants.h"

#include <algorithm>

namespace
{

constexpr int64_t kBuiltInUser = 1;
// Bit in a user's flags. Without it findAccount() finds no account, and doModify() ends the user's
// sessions.
constexpr uint32_t kEnabled = 1;

QByteArray bytesOf(const google::protobuf::MessageLite& message)
{
    return QByteArray::fromStdString(message.SerializeAsString());
}

QString nameOf(const proto::router::User& user)
{
    return QString::fromStdString(user.name());
}

}  // namespace

// Both codes start as kErrorOk because list(), command() and revoke() treat a different value as a
// refusal and stop there.
FakeRouterUsers::FakeRouterUsers()
    : list_code_(proto::router::kErrorOk), command_code_(proto::router::kErrorOk)
{
}

FakeRouterUsers::~FakeRouterUsers() = default;

void FakeRouterUsers::install(FakeRouter::Options* options)
{
    std::lock_guard lock(mutex_);
    for (const HostConnection::Account& account : options->accounts)
    {
        // The password is taken even when the name is already in the table, for example after
        // setUsers(). In that case the existing record stays as it is, since the check below
        // ignores case and skips the account.
        passwords_[account.name.toLower()] = account.password;
        if (byName(account.name))
            continue;
        proto::router::User user =
            makeUser(next_id_++, account.name.toStdString(), account.session_types, kEnabled);
        // Replaces the fixed group that makeUser() fills in.
        user.set_group(account.group.toStdString());
        users_.push_back(std::move(user));
    }
    options->users = this;
}

// static
proto::router::User FakeRouterUsers::makeUser(int64_t entry_id, const std::string& name,
                                              uint32_t sessions, uint32_t flags,
                                              const std::string& email)
{
    proto::router::User user;
    user.set_entry_id(entry_id);
    user.set_name(name);
    user.set_group("8192");
    user.set_sessions(sessions);
    user.set_flags(flags);
    user.set_email(email);
    return user;
}

// Leaves passwords_ alone, so a new user named like one of the options' accounts still gets that
// account's password in findAccount().
void FakeRouterUsers::setUsers(std::vector<proto::router::User> users)
{
    std::lock_guard lock(mutex_);
    // The order matters twice: back() must be the highest id for next_id_, and list() pages by
    // position. Ids 7 and 3 become 3, 7, and the next user added gets 8.
    std::sort(users.begin(), users.end(),
              [](const auto& a, const auto& b) { return a.entry_id() < b.entry_id(); });
    users_ = std::move(users);
    next_id_ = users_.empty() ? 1 : users_.back().entry_id() + 1;
}

std::vector<proto::router::User> FakeRouterUsers::users() const
{
    std::lock_guard lock(mutex_);
    return users_;
}

// Returns a copy, because the pointer from byName() is good only while mutex_ is held.
std::optional<proto::router::User> FakeRouterUsers::findUser(const QString& name) const
{
    std::lock_guard lock(mutex_);
    const proto::router::User* user = byName(name);
    return user ? std::optional(*user) : std::nullopt;
}

void FakeRouterUsers::setTwoFactorForNewUsers(std::optional<FakeRouter::TwoFactor> two_factor)
{
    std::lock_guard lock(mutex_);
    new_user_two_factor_ = std::move(two_factor);
}

void FakeRouterUsers::setReportedTotal(int64_t total)
{
    std::lock_guard lock(mutex_);
    reported_total_ = total;
}

void FakeRouterUsers::setListCode(const std::string& error_code)
{
    std::lock_guard lock(mutex_);
    list_code_ = error_code;
}

void FakeRouterUsers::setCommandCode(const std::string& error_code)
{
    std::lock_guard lock(mutex_);
    command_code_ = error_code;
}

void FakeRouterUsers::setAnswerCommands(bool on)
{
    std::lock_guard lock(mutex_);
    answer_commands_ = on;
}

std::vector<proto::router::UserListRequest> FakeRouterUsers::takeListRequests()
{
    std::lock_guard lock(mutex_);
    return std::exchange(list_requests_, {});
}

// Emptying the journal also restarts the count seen by requestCount() and waitForRequests().
std::vector<proto::router::UserRequest> FakeRouterUsers::takeRequests()
{
    std::lock_guard lock(mutex_);
    return std::exchange(requests_, {});
}

std::vector<proto::router::UserTokenRequest> FakeRouterUsers::takeRevokes()
{
    std::lock_guard lock(mutex_);
    return std::exchange(revokes_, {});
}

size_t FakeRouterUsers::requestCount() const
{
    std::lock_guard lock(mutex_);
    return requests_.size();
}

// Returns true at once if enough user commands are already journaled, and false on timeout. List
// and token requests are not counted.
bool FakeRouterUsers::waitForRequests(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return requests_changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

// Names the same four kinds of request that answer() branches on; a new kind has to be added in
// both places.
bool FakeRouterUsers::takes(const proto::router::AdminToRouter& request) const
{
    return request.has_user_list_request() || request.has_user_request() ||
           request.has_user_token_list_request() || request.has_user_token_request();
}

QByteArray FakeRouterUsers::answer(const proto::router::AdminToRouter& request,
                                   const FakeRouter::Caller& caller, FakeRouter& router)
{
    proto::router::RouterToAdmin reply;
    if (request.has_user_list_request())
    {
        *reply.mutable_user_list() = list(request.user_list_request(), router);
    }
    else if (request.has_user_request())
    {
        Effects effects;
        proto::router::UserResult result = command(request.user_request(), &effects);
        // An empty command name is how command() says that answering is switched off. The reply
        // then stays without a member, and the size check at the end turns it into an empty array.
        if (!result.command_name().empty())
            *reply.mutable_user_result() = std::move(result);
        // The effects run here, after command() has returned and released mutex_.
        if (effects.two_factor)
            router.setTwoFactor(effects.two_factor->first, effects.two_factor->second);
        if (effects.reset_two_factor)
            router.resetTwoFactor(effects.reset_two_factor->first,
                                  effects.reset_two_factor->second);
        for (const QString& account : effects.end_sessions) router.endSessions(account);
        if (effects.users_changed)
        {
            // Posted: the notice follows the reply.
            proto::router::Notification notice;
            notice.set_users_dirty(true);
            router.notify(notice);
        }
    }
    else if (request.has_user_token_list_request())
    {
        *reply.mutable_user_token_list() =
            tokens(request.user_token_list_request(), caller, router);
    }
    else if (request.has_user_token_request())
    {
        *reply.mutable_user_token_result() = revoke(request.user_token_request(), router);
    }
    return reply.ByteSizeLong() > 0 ? bytesOf(reply) : QByteArray();
}

proto::router::UserList FakeRouterUsers::list(const proto::router::UserListRequest& request,
                                              FakeRouter& router)
{
    proto::router::UserList list;
    list.set_request_id(request.request_id());
    {
        std::lock_guard lock(mutex_);
        // Journaled before the code is checked, so refused list requests show up in
        // takeListRequests() as well.
        list_requests_.push_back(request);
        list.set_error_code(list_code_);
        if (list_code_ != proto::router::kErrorOk)
            return list;

        const int64_t size = static_cast<int64_t>(users_.size());
        // An id takes precedence over a name, and either one over paging. An id or name that
        // matches nobody gives an empty list with the code still ok.
        if (request.entry_id() != 0)
        {
            if (const proto::router::User* user = byId(request.entry_id()))
                *list.add_user() = *user;
        }
        else if (!request.name().empty())
        {
            if (const proto::router::User* user = byName(QString::fromStdString(request.name())))
                *list.add_user() = *user;
        }
        else
        {
            // With 4 users, offset 2 and count 3 this yields positions 2 and 3 and stops at the
            // end of the table. A count of 0 yields none, and an offset past the end yields none
            // either.
            for (int64_t i = std::max<int64_t>(request.offset(), 0);
                 i < size && i - request.offset() < request.count(); ++i)
                *list.add_user() = users_[static_cast<size_t>(i)];
        }
        // The total describes the table and not the reply: a lookup by id among 4 users answers
        // one user and a total of 4, unless a test has set another total.
        list.set_total_count(reported_total_ >= 0 ? reported_total_ : size);
    }
    // Enrolment is the router's state, not the record's.
    for (proto::router::User& user : *list.mutable_user())
    {
        // Works on the copies in the reply, after mutex_ is released, so the stored records keep
        // their own flag and the router is not called under the lock.
        user.set_otp_active(router.twoFactorMode(nameOf(user)) ==
                            FakeRouter::TwoFactor::Mode::ACTIVE);
    }
    return list;
}

proto::router::UserResult FakeRouterUsers::command(const proto::router::UserRequest& request,
                                                   Effects* effects)
{
    using namespace proto::router;
    std::lock_guard lock(mutex_);
    // Comes before the checks, so a test can wait for a command that is then refused or left
    // unanswered.
    requests_.push_back(request);
    requests_changed_.notify_all();

    UserResult result;
    if (!answer_commands_)
        return result;
    result.set_request_id(request.request_id());
    result.set_command_name(request.command_name());
    if (command_code_ != kErrorOk)
    {
        // Returns before a handler runs, so the table stays as it is and effects stays empty.
        result.set_error_code(command_code_);
        return result;
    }

    const std::string& name = request.command_name();
    const int64_t id = request.user().entry_id();
    std::string code = kErrorOk;
    if (name == kCommandUserAdd)
    {
        code = doAdd(request.user(), effects);
    }
    else if (name == kCommandUserModify)
    {
        code = doModify(request.user(), effects);
    }
    else if (name == kCommandUserDelete || name == kCommandUserResetOtp)
    {
        // Deletion and two-factor reset share the lookup. The built-in user is barred from
        // deletion only; its second factor can be reset.
        const User* user = byId(id);
        if (!user)
            code = kErrorNotFound;
        else if (name == kCommandUserDelete && id == kBuiltInUser)
            code = kErrorAccessDenied;
        else if (name == kCommandUserDelete)
        {
            // The name has to be copied before the erase, which leaves user pointing at a removed
            // or shifted element.
            effects->end_sessions.push_back(nameOf(*user));
            std::erase_if(users_, [id](const User& u) { return u.entry_id() == id; });
        }
        else
            effects->reset_two_factor = std::make_pair(nameOf(*user), id);
    }
    else
    {
        code = kErrorInvalidRequest;
    }
    // Set for a successful two-factor reset too, although the reset itself happens later in
    // answer().
    effects->users_changed = code == kErrorOk;
    result.set_error_code(code);
    return result;
}

// Needs mutex_ held by the caller, as doModify() does. Nothing is stored until all checks have
// passed.
std::string FakeRouterUsers::doAdd(const proto::router::User& user, Effects* effects)
{
    using namespace proto::router;
    // The level must equal exactly one of the three types; a combination of two is refused as
    // invalid data.
    const uint32_t level = user.sessions();
    if (user.name().empty() || user.salt().empty() || user.verifier().empty() ||
        user.group().empty() ||
        (level != SESSION_TYPE_ADMIN && level != SESSION_TYPE_OPERATOR &&
         level != SESSION_TYPE_MANAGER))
        return kErrorInvalidData;
    if (byName(nameOf(user)))
        return kErrorAlreadyExists;

    User added = user;
    // The id sent by the client is overwritten. The counter only moves forward here, so after
    // adding and deleting user 5 the next one is 6, not 5 again.
    added.set_entry_id(next_id_++);
    added.set_otp_active(false);
    users_.push_back(added);
    if (new_user_two_factor_)
    {
        // A copy gets the new id, so the preset stays unchanged and each later account receives
        // its own.
        FakeRouter::TwoFactor two_factor = *new_user_two_factor_;
        two_factor.user_id = added.entry_id();
        effects->two_factor = std::make_pair(nameOf(added), two_factor);
    }
    return kErrorOk;
}

// Runs every check before the first write, so a refused change leaves the stored user exactly as
// it was.
std::string FakeRouterUsers::doModify(const proto::router::User& user, Effects* effects)
{
    using namespace proto::router;
    User* stored = byId(user.entry_id());
    if (!stored)
        return kErrorNotFound;
    // Salt and verifier belong together: both or neither may be sent, since one without the other
    // could not be checked at sign-in.
    if (user.salt().empty() != user.verifier().empty())
        return kErrorInvalidData;
    // A match with the user itself is allowed, so "bob" can be renamed to "Bob" although names
    // compare without case.
    const User* same_name = byName(nameOf(user));
    if (!user.name().empty() && same_name && same_name != stored)
        return kErrorAlreadyExists;
    // A level of 0 means "keep the stored one" and is no demotion.
    const bool demoted = user.sessions() != 0 && !(user.sessions() & SESSION_TYPE_ADMIN);
    if (stored->entry_id() == kBuiltInUser && (demoted || !(user.flags() & kEnabled)))
        return kErrorAccessDenied;

    // Copied before the rename, because running sessions were signed in under the old name and
    // have to be ended by it.
    const QString old_name = nameOf(*stored);
    if (!user.name().empty())
        stored->set_name(user.name());
    if (!user.group().empty())
        stored->set_group(user.group());
    if (!user.verifier().empty())
    {
        stored->set_salt(user.salt());
        stored->set_verifier(user.verifier());
    }
    if (user.sessions() != 0)
        stored->set_sessions(user.sessions());
    // Flags have no value for "unchanged" and are written each time: a request that only means to
    // alter the email must repeat them, as 0 disables the user.
    stored->set_flags(user.flags());
    if (!user.email().empty())
        stored->set_email(user.email());
    if (!(stored->flags() & kEnabled))
        effects->end_sessions.push_back(old_name);
    return kErrorOk;
}

proto::router::UserTokenList FakeRouterUsers::tokens(
    const proto::router::UserTokenListRequest& request, const FakeRouter::Caller& caller,
    FakeRouter& router)
{
    proto::router::UserTokenList list;
    list.set_request_id(request.request_id());
    list.set_user_id(request.user_id());
    // Only the name is taken from the table under the lock; the tokens are fetched from the router
    // once it is released.
    QString account;
    {
        std::lock_guard lock(mutex_);
        const proto::router::User* user = byId(request.user_id());
        if (!user)
        {
            list.set_error_code(proto::router::kErrorNotFound);
            return list;
        }
        account = nameOf(*user);
    }
    list.set_error_code(proto::router::kErrorOk);
    // Lets the client tell its own session's token from the others in the list.
    list.set_current_token_id(caller.token_id);
    for (const FakeRouter::DeviceToken& issued : router.deviceTokens(account))
    {
        proto::router::UserToken* token = list.add_token();
        token->set_token_id(issued.token_id);
        token->set_created_at(issued.created_at);
        token->set_last_used_at(issued.last_used_at);
        token->set_address(issued.address);
    }
    return list;
}

proto::router::UserTokenResult FakeRouterUsers::revoke(
    const proto::router::UserTokenRequest& request, FakeRouter& router)
{
    using namespace proto::router;
    UserTokenResult result;
    result.set_request_id(request.request_id());
    result.set_command_name(request.command_name());
    QString account;
    {
        std::lock_guard lock(mutex_);
        // A journal of its own: revocations do not wake waitForRequests() and are not part of
        // requestCount().
        revokes_.push_back(request);
        const User* user = byId(request.user_id());
        // The preset code wins over the real checks, and an unknown command is reported before an
        // unknown user.
        if (command_code_ != kErrorOk)
            result.set_error_code(command_code_);
        else if (request.command_name() != kCommandUserTokenRevoke)
            result.set_error_code(kErrorInvalidRequest);
        else if (!user)
            result.set_error_code(kErrorNotFound);
        else
        {
            result.set_error_code(kErrorOk);
            account = nameOf(*user);
        }
    }
    // account is filled only on success, so an empty one means the request was refused and no
    // token may be touched.
    if (!account.isEmpty())
        router.revokeDeviceTokens(account, {request.token_id().begin(), request.token_id().end()});
    return result;
}

std::optional<HostConnection::Account> FakeRouterUsers::findAccount(const QString& name) const
{
    std::lock_guard lock(mutex_);
    const proto::router::User* user = byName(name);
    if (!user || !(user->flags() & kEnabled))
        return std::nullopt;
    HostConnection::Account account;
    account.name = nameOf(*user);
    account.group = QString::fromStdString(user->group());
    account.session_types = user->sessions();
    // Keys are lower case, matching the lookup by name, which ignores case. Without an entry the
    // account goes out with its password unset.
    const auto password = passwords_.find(name.toLower());
    if (password != passwords_.end())
        account.password = password->second;
    return account;
}

// On false both outputs are left untouched. A user without a verifier counts as having none
// stored.
bool FakeRouterUsers::storedVerifier(const QString& name, QByteArray* salt,
                                     QByteArray* verifier) const
{
    std::lock_guard lock(mutex_);
    const proto::router::User* user = byName(name);
    if (!user || user->verifier().empty())
        return false;
    *salt = QByteArray::fromStdString(user->salt());
    *verifier = QByteArray::fromStdString(user->verifier());
    return true;
}

// An unknown name is ignored. The change is neither journaled nor announced to clients.
void FakeRouterUsers::storeVerifier(const QString& name, const QByteArray& salt,
                                    const QByteArray& verifier)
{
    std::lock_guard lock(mutex_);
    if (proto::router::User* user = byName(name))
    {
        user->set_salt(salt.toStdString());
        user->set_verifier(verifier.toStdString());
    }
}

// The pointer refers into users_, so adding or erasing users makes it stale; use it under the same
// lock and before such a change.
proto::router::User* FakeRouterUsers::byId(int64_t entry_id)
{
    const auto it =
        std::find_if(users_.begin(), users_.end(),
                     [entry_id](const auto& user) { return user.entry_id() == entry_id; });
    return it == users_.end() ? nullptr : &*it;
}

proto::router::User* FakeRouterUsers::byName(const QString& name)
{
    // std::as_const selects the const overload, without which this would call itself. Casting
    // const away is valid because the object is not const here.
    return const_cast<proto::router::User*>(std::as_const(*this).byName(name));
}

const proto::router::User* FakeRouterUsers::byName(const QString& name) const
{
    const auto it = std::find_if(users_.begin(), users_.end(),
                                 [&name](const auto& user)
                                 { return nameOf(user).compare(name, Qt::CaseInsensitive) == 0; });
    return it == users_.end() ? nullptr : &*it;
}
