/*
 * Turns typed calls into requests to a router and routes the answers back to their callers. A
 * request method fills an envelope for the client, manager or admin channel and passes it with the
 * caller's callback to sendRequest; send() hands the serialized bytes to the RouterWorker. Answers
 * enter through the onMessageReceived overloads, which tell cache_ about changes before rpc_ finds
 * the caller by request id. List answers are converted on the way to the caller, and some of them
 * are stored in cache_, from which a later call with USE_CACHE is answered at once. One
 * single-shot timer serves all request deadlines. The methods that touch this state check that
 * they run on the session's thread.
 */
#include "client/router/router_session.h"

#include "base/logging.h"
#include "base/peer/router_user.h"
#include "client/config/record_limits.h"
#include "client/router/router_controller.h"
#include "client/router/router_name_order.h"
#include "client/router/router_worker.h"
#include "client/storage/address_book_busy.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"
#include "messages/router_constants.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <algorithm>

namespace
{

// The length is passed along, so a zero byte inside the text does not end it early.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Comments are cut to what the edit dialogs accept, without splitting a surrogate pair.
QString cutComment(const std::string& text)
{
    QString comment = fromUtf8(text);
    if (comment.size() > kMaxCommentLength)
    {
        // Lengths count UTF-16 units, not bytes or visible characters. If the last unit to be kept
        // is the first half of a surrogate pair, its second half would be cut off, so the text is
        // made one unit shorter. The index is valid because the size was just found to exceed the
        // limit.
        qsizetype length = kMaxCommentLength;
        if (comment.at(kMaxCommentLength - 1).isHighSurrogate())
            --length;
        comment.truncate(length);
    }
    return comment;
}

// Shared by host lists and search results, so a host looks the same whichever way it was found.
// The comment is the one text that is shortened; the others are taken in full.
RouterHost parseHost(const proto::router::Host& message)
{
    RouterHost host;
    host.revision = message.revision();
    host.host_id = message.host_id();
    host.workspace_id = message.workspace_id();
    host.group_id = message.group_id();
    host.display_name = fromUtf8(message.display_name());
    host.computer_name = fromUtf8(message.computer_name());
    host.cpu_arch = fromUtf8(message.cpu_arch());
    host.version = fromUtf8(message.version());
    host.os_name = fromUtf8(message.os_name());
    host.address = fromUtf8(message.address());
    host.comment = cutComment(message.comment());
    host.last_connect = message.last_connect();
    host.last_modify = message.last_modify();
    host.online = message.online();
    return host;
}

// Takes the repeated host field of either answer type and keeps the router's order. Host pages are
// not sorted here, unlike groups and workspaces: a page is one section of a longer list, and its
// place in that list is set by the router.
template <class Hosts>
QList<RouterHost> parseHosts(const Hosts& hosts)
{
    QList<RouterHost> result;
    result.reserve(hosts.size());
    for (const proto::router::Host& host : hosts) result.append(parseHost(host));
    return result;
}

// Compares the whole text, so any code other than kErrorOk counts as a failure, including those
// put into answers that were made up locally.
bool isOk(const std::string& error_code)
{
    return error_code == proto::router::kErrorOk;
}

}  // namespace

// A missing worker is logged but does not stop construction. The session then works without a
// connection: send() drops the bytes, and a request waits until its deadline passes or the session
// is destroyed. config_ is shared, so credentials written by storeCredentials are seen by its
// other holders too.
RouterSession::RouterSession(SharedPointer<RouterConfig> config, qint64 user_id,
                             const QVersionNumber& router_version, RouterWorker* router_worker,
                             QObject* parent)
    : QObject(parent),
      config_(std::move(config)),
      router_worker_(router_worker),
      router_version_(router_version),
      user_id_(user_id)
{
    LOG(LS_INFO) << "Ctor";
    if (!router_worker)
        LOG(LS_ERROR) << "Router worker not found";

    deadline_timer_ = new QTimer(this);
    // Fires once per start; onDeadlineTimer sets it again for the next deadline.
    deadline_timer_->setSingleShot(true);
    // A coarse Qt timer may wake up to 5% early, for a 10 s wait as much as 500 ms. expire() would
    // then find nothing due, and the timer would have to be set once more for the rest.
    deadline_timer_->setTimerType(Qt::PreciseTimer);
    connect(deadline_timer_, &QTimer::timeout, this, &RouterSession::onDeadlineTimer);
}

// failAll runs the handlers of the waiting requests right here, while this is still a complete
// RouterSession. The timer is a child object that QObject deletes after this body, so
// armDeadlineTimer still has a timer to work with if a handler sends again.
RouterSession::~RouterSession()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_INFO) << "Dtor";
    // Before any member goes: a handler may still look at the session's cache or send again.
    rpc_.failAll();
}

// Sets the timer for the earliest deadline among the pending requests, or stops it when none of
// them has one. It has to run whenever that earliest deadline may have moved forward; calling it
// too often does no harm.
void RouterSession::armDeadlineTimer()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    const std::optional<qint64> next = rpc_.nextDeadline();
    if (!next)
    {
        deadline_timer_->stop();
        return;
    }
    // Both values are absolute milliseconds of the QDeadlineTimer clock. With a deadline at 12000
    // and the time at 9500 the wait is 2500; with a deadline at 9000 it would be -500 and is
    // raised to 0, which fires on the next pass of the event loop. A timer with 800 ms left is
    // kept for a wait of 2000, while one with 2000 ms left is restarted for a wait of 800.
    const qint64 wait = std::max<qint64>(0, *next - QDeadlineTimer::current().deadline());
    // An answer before the deadline leaves the timer set; it then finds nothing to expire.
    if (deadline_timer_->isActive() && deadline_timer_->remainingTime() <= wait)
        return;
    // Starting a running timer replaces its old interval, so there is no need to stop it first.
    deadline_timer_->start(std::chrono::milliseconds(wait));
}

// Answers the overdue requests and then looks for the next deadline. The second step is needed
// because the timer is single-shot, and because the handlers called by expire may have sent new
// requests. If one of those is overdue already, the wait becomes 0 and it is answered in a later
// pass of the event loop, not in a loop here.
void RouterSession::onDeadlineTimer()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // Must read the same clock that armDeadlineTimer measures against; wall-clock time would not
    // be comparable with the stored deadlines.
    rpc_.expire(QDeadlineTimer::current().deadline());
    armDeadlineTimer();
}

// The message is serialized on this thread while the task is being built, so the envelope may be a
// local variable of the caller. The worker receives nothing but the channel number and the
// finished bytes.
void RouterSession::send(quint8 channel_id, const google::protobuf::MessageLite& message)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // With no worker the message is dropped without telling the caller. A request registered for
    // it stays pending until its deadline or until the destructor answers it.
    RouterWorker* worker = router_worker_.data();
    if (!worker)
        return;

    // post rather than a queued invocation: the hand-over stays visible to the thread sanitizer,
    // and bytes for a worker that has already stopped are dropped unsent.
    worker->post([worker, channel_id, bytes = serialize(message)]()
                 { worker->onSendMessage(channel_id, bytes); });
}

// Changes the credentials in memory first and then tries to save them. If saving fails, the new
// values stay in config_, so the running program goes on with the password the router has accepted
// while the stored record keeps the old one. The return value tells whether the record was
// written.
bool RouterSession::storeCredentials(const QString& user_name, const SecureString& password)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_INFO) << "Credentials changed";

    // changePassword passes config_->username itself as user_name, so this may assign the string
    // to itself, which QString allows.
    config_->username = user_name;
    config_->password = password;

    // The order of the conditions matters: while the address book is busy, the database is not
    // touched at all, and that counts as a failed save.
    if (AddressBookBusy::isBusy() || !RouterStore(Database::instance()).save(*config_))
    {
        LOG(LS_WARNING) << "Failed to persist new credentials";
        RouterController::instance()->addEvent(
            RouterEvent::WARNING,
            tr("The router accepted the new password, but the record was not updated."));
        return false;
    }
    return true;
}

//--------------------------------------------------------------------------------------------------
// Client requests.

void RouterSession::listWorkspaces(CachePolicy policy, qint64 workspace_id,
                                   RouterCallback<RouterWorkspaceList> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // The cache holds the complete list alone, because applyWorkspaceList stores nothing else. A
    // request for a single workspace therefore goes to the router even with USE_CACHE.
    if (policy == CachePolicy::USE_CACHE && workspace_id == 0 && cache_.hasWorkspaces())
    {
        RouterWorkspaceList list = cache_.workspaceList();
        // Lists are stored only after an answer with kErrorOk, so a cached one can be reported
        // with that code.
        list.error_code = QString::fromLatin1(proto::router::kErrorOk);
        // On a cache hit the handler runs before this method returns. A caller must have its own
        // state ready before the call and cannot count on the answer coming later.
        callback.handler(list);
        return;
    }

    proto::router::ClientToRouter envelope;
    // request points into envelope. Both are passed to sendRequest: the request id belongs to the
    // inner message, while the envelope is what travels to the router. The same pattern is used by
    // all request methods below.
    proto::router::WorkspaceListRequest* request = envelope.mutable_workspace_list_request();
    request->set_workspace_id(workspace_id);
    sendRequest<proto::router::WorkspaceList>(
        proto::router::CHANNEL_ID_CLIENT, envelope, request, std::move(callback),
        [this, workspace_id](const proto::router::WorkspaceList& list)
        { return applyWorkspaceList(list, workspace_id); });
}

// Groups are cached per workspace. As in listWorkspaces, a hit calls the handler before this
// method returns, and a miss is sent to the router even though USE_CACHE was asked for.
void RouterSession::listGroups(CachePolicy policy, qint64 workspace_id,
                               RouterCallback<RouterGroupList> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (policy == CachePolicy::USE_CACHE)
    {
        if (const RouterGroupList* cached = cache_.groupList(workspace_id))
        {
            // The entry is passed on as applyGroupList built it, with its own error code, so
            // nothing has to be filled in here.
            callback.handler(*cached);
            return;
        }
    }

    proto::router::ClientToRouter envelope;
    proto::router::GroupListRequest* request = envelope.mutable_group_list_request();
    request->set_workspace_id(workspace_id);
    sendRequest<proto::router::GroupList>(
        proto::router::CHANNEL_ID_CLIENT, envelope, request, std::move(callback),
        [this](const proto::router::GroupList& list) { return applyGroupList(list); });
}

// Takes the request by value because it is moved into the envelope as a whole. The caller sets
// mode, range and filter, and this method adds nothing to them.
void RouterSession::listHosts(CachePolicy policy, proto::router::HostListRequest request,
                              RouterCallback<RouterHostList> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // The filter is not part of the key: only MODE_FILTERED pages, which ignore it, are kept.
    const RouterCache::HostKey key = RouterCache::HostKey::fromRequest(request);
    // Read before the request is moved away below, as is the key. The conversion function carries
    // both until the answer arrives, since the answer does not say which mode was asked for.
    const bool cacheable = request.mode() == proto::router::HostListRequest::MODE_FILTERED;

    // Other modes go to the router even with USE_CACHE, and applyHostList is told not to store
    // their answers.
    if (policy == CachePolicy::USE_CACHE && cacheable)
    {
        if (const RouterHostList* cached = cache_.hostList(key))
        {
            callback.handler(*cached);
            return;
        }
    }

    proto::router::ClientToRouter envelope;
    proto::router::HostListRequest* message = envelope.mutable_host_list_request();
    *message = std::move(request);
    sendRequest<proto::router::HostList>(proto::router::CHANNEL_ID_CLIENT, envelope, message,
                                         std::move(callback),
                                         [this, key, cacheable](const proto::router::HostList& list)
                                         { return applyHostList(list, key, cacheable); });
}

// Goes to the router on each call; search results are not cached. The conversion is a static
// function, so it neither reads nor changes the session's state.
void RouterSession::searchHosts(const QString& query, qint64 offset, qint64 count,
                                RouterCallback<RouterHostList> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::ClientToRouter envelope;
    proto::router::HostSearchRequest* request = envelope.mutable_host_search_request();
    request->set_query(query.toStdString());
    request->set_offset(offset);
    request->set_count(count);
    sendRequest<proto::router::HostSearchResult>(proto::router::CHANNEL_ID_CLIENT, envelope,
                                                 request, std::move(callback),
                                                 &RouterSession::convertSearchResult);
}

// Temporary hosts have a list type of their own and are not cached either. The portable flag is
// part of the request, so the two kinds are listed by separate calls, each with its own offset and
// count.
void RouterSession::listTempHosts(bool portable, qint64 offset, qint64 count,
                                  RouterCallback<RouterTempHostList> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::ClientToRouter envelope;
    proto::router::TempHostListRequest* request = envelope.mutable_temp_host_list_request();
    request->set_offset(offset);
    request->set_count(count);
    request->set_portable(portable);
    sendRequest<proto::router::TempHostList>(proto::router::CHANNEL_ID_CLIENT, envelope, request,
                                             std::move(callback),
                                             &RouterSession::convertTempHostList);
}

// No conversion function is given, so the handler receives the protobuf message as it came. When
// the request fails locally, the same type arrives with just an error code, so a handler has to
// look at error_code() before it trusts any other field.
void RouterSession::checkHostStatus(quint64 host_id,
                                    RouterCallback<proto::router::HostStatus> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::ClientToRouter envelope;
    proto::router::CheckHostStatus* request = envelope.mutable_check_host_status();
    request->set_host_id(host_id);
    sendRequest<proto::router::HostStatus>(proto::router::CHANNEL_ID_CLIENT, envelope, request,
                                           std::move(callback));
}

// Like checkHostStatus, this passes the router's message on unconverted. The session type is part
// of the request, so an offer belongs to one host and one kind of session.
void RouterSession::requestConnection(quint64 host_id, proto::peer::SessionType session_type,
                                      RouterCallback<proto::router::ConnectionOffer> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::ClientToRouter envelope;
    proto::router::ConnectionRequest* request = envelope.mutable_connection_request();
    request->set_host_id(host_id);
    request->set_session_type(session_type);
    sendRequest<proto::router::ConnectionOffer>(proto::router::CHANNEL_ID_CLIENT, envelope, request,
                                                std::move(callback));
}

// The password itself is not put into the request: the router is sent the salt and the verifier
// that RouterUser::create derives from the user name and the new password. The plain password
// waits in the wrapper below, because it is needed again once the router has confirmed the change.
void RouterSession::changePassword(const SecureString& new_password,
                                   RouterCallback<proto::router::ChangePasswordResult> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    const RouterUser user = RouterUser::create(config_->username, new_password);

    proto::router::ClientToRouter envelope;
    proto::router::ChangePasswordRequest* request = envelope.mutable_change_password_request();
    request->set_salt(user.salt.toStdString());
    request->set_verifier(user.verifier.toStdString());

    // The working password stays stored until the router confirms the new one: a refusal, a cut
    // connection or a request that never left must not leave us with a password nobody knows.
    RouterCallback<proto::router::ChangePasswordResult> wrapper;
    // The wrapper takes over the caller's owner and so follows the same rule as the caller's own
    // handler: it does not run once that owner is gone.
    wrapper.owner = callback.owner;
    wrapper.handler = [this, new_password, handler = std::move(callback.handler)](
                          const proto::router::ChangePasswordResult& result)
    {
        // Saving comes before the caller's handler, so the handler already finds the new password
        // in config_. Answers made up on a time-out or a lost connection carry another error code
        // and leave the old password in place.
        if (result.error_code() == proto::router::kErrorOk)
            storeCredentials(config_->username, new_password);
        // The caller gets the router's verdict unchanged. A failure to save the record does not
        // alter it; storeCredentials reports that through an event of its own.
        handler(result);
    };
    sendRequest<proto::router::ChangePasswordResult>(proto::router::CHANNEL_ID_CLIENT, envelope,
                                                     request, std::move(wrapper));
}

// static
QString RouterSession::passwordNotConfirmedText()
{
    // Worded for the case where no answer came: the request may have been applied before the
    // connection was lost, so the text claims neither success nor failure.
    return tr(
        "The router did not confirm the change. The stored password is unchanged; if the "
        "router applied it, sign in with the new one.");
}

//--------------------------------------------------------------------------------------------------
// Manager requests.

void RouterSession::addGroup(qint64 workspace_id, const RouterGroup& group,
                             RouterCallback<proto::router::GroupResult> callback)
{
    // The 0 is a filler: sendGroupRequest ignores the group id when it is given a group.
    sendGroupRequest(proto::router::kCommandGroupAdd, workspace_id, &group, 0, std::move(callback));
}

void RouterSession::modifyGroup(qint64 workspace_id, const RouterGroup& group,
                                RouterCallback<proto::router::GroupResult> callback)
{
    sendGroupRequest(proto::router::kCommandGroupModify, workspace_id, &group, 0,
                     std::move(callback));
}

// Deleting needs nothing but the id, so no group is passed and sendGroupRequest fills in group_id
// instead.
void RouterSession::deleteGroup(qint64 workspace_id, qint64 group_id,
                                RouterCallback<proto::router::GroupResult> callback)
{
    sendGroupRequest(proto::router::kCommandGroupDelete, workspace_id, nullptr, group_id,
                     std::move(callback));
}

// Common path of the three group commands, and the place where their thread is checked. Either
// group or group_id is used: a non-null group is written in full, otherwise the message holds only
// the id. The workspace is named in the request itself, because serializeGroup does not write it
// into the group.
void RouterSession::sendGroupRequest(const char* command_name, qint64 workspace_id,
                                     const RouterGroup* group, qint64 group_id,
                                     RouterCallback<proto::router::GroupResult> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::ManagerToRouter envelope;
    proto::router::GroupRequest* request = envelope.mutable_group_request();
    request->set_command_name(command_name);
    request->set_workspace_id(workspace_id);
    if (group)
        serializeGroup(*group, request->mutable_group());
    else
        request->mutable_group()->set_entry_id(group_id);
    sendRequest<proto::router::GroupResult>(proto::router::CHANNEL_ID_MANAGER, envelope, request,
                                            std::move(callback));
}

// Sends the revision, the ids, the display name and the comment. Computer name, version, address
// and the other values that parseHost reads are left out, so changing them in host has no effect
// on the router. The revision goes back as it stands in host, so pass on the one that was received
// with the data being edited.
void RouterSession::editHost(const RouterHost& host,
                             RouterCallback<proto::router::HostResult> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::Host message;
    message.set_revision(host.revision);
    message.set_host_id(host.host_id);
    message.set_workspace_id(host.workspace_id);
    message.set_group_id(host.group_id);
    message.set_display_name(host.display_name.toStdString());
    message.set_comment(host.comment.toStdString());

    // Editing uses the manager channel, whereas the other host commands use the admin channel with
    // the same HostRequest type. That is why HostResult is handled in two of the onMessageReceived
    // overloads.
    proto::router::ManagerToRouter envelope;
    proto::router::HostRequest* request = envelope.mutable_host_request();
    request->set_command_name(proto::router::kCommandHostModify);
    *request->mutable_host() = std::move(message);
    sendRequest<proto::router::HostResult>(proto::router::CHANNEL_ID_MANAGER, envelope, request,
                                           std::move(callback));
}

//--------------------------------------------------------------------------------------------------
// Administration requests.

void RouterSession::listRelays(RouterCallback<proto::router::RelayList> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::AdminToRouter envelope;
    // The request has no fields to set, but the mutable_ call is still needed: it marks the
    // request as present in the envelope. Without it the router would receive an envelope that
    // asks for nothing.
    sendRequest<proto::router::RelayList>(proto::router::CHANNEL_ID_ADMIN, envelope,
                                          envelope.mutable_relay_list_request(),
                                          std::move(callback));
}

// The relay is named by its entry id, the command by its name. RelayRequest is a general message,
// so a new relay command can follow the same shape with another command name.
void RouterSession::disconnectRelay(qint64 relay_id,
                                    RouterCallback<proto::router::RelayResult> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::AdminToRouter envelope;
    proto::router::RelayRequest* request = envelope.mutable_relay_request();
    request->set_command_name(proto::router::kCommandRelayDisconnect);
    request->set_entry_id(relay_id);
    sendRequest<proto::router::RelayResult>(proto::router::CHANNEL_ID_ADMIN, envelope, request,
                                            std::move(callback));
}

// This and the three methods after it differ only in the command name; the request is built and
// the thread checked in sendHostCommand.
void RouterSession::disconnectHost(quint64 host_id,
                                   RouterCallback<proto::router::HostResult> callback)
{
    sendHostCommand(proto::router::kCommandHostDisconnect, host_id, std::move(callback));
}

void RouterSession::removeHost(quint64 host_id, RouterCallback<proto::router::HostResult> callback)
{
    sendHostCommand(proto::router::kCommandHostRemove, host_id, std::move(callback));
}

void RouterSession::approveHost(quint64 host_id, RouterCallback<proto::router::HostResult> callback)
{
    sendHostCommand(proto::router::kCommandHostApprove, host_id, std::move(callback));
}

void RouterSession::checkHostUpdates(quint64 host_id,
                                     RouterCallback<proto::router::HostResult> callback)
{
    sendHostCommand(proto::router::kCommandHostUpdate, host_id, std::move(callback));
}

// Fills in the host id and nothing else, so it suits commands that need no further data. An edit
// that carries values belongs in editHost, which uses another channel.
void RouterSession::sendHostCommand(const char* command_name, quint64 host_id,
                                    RouterCallback<proto::router::HostResult> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::AdminToRouter envelope;
    proto::router::HostRequest* request = envelope.mutable_host_request();
    request->set_command_name(command_name);
    request->mutable_host()->set_host_id(host_id);
    sendRequest<proto::router::HostResult>(proto::router::CHANNEL_ID_ADMIN, envelope, request,
                                           std::move(callback));
}

// offset and count are passed on as given, without a range check here. The answer is not cached,
// so each page shown costs a request.
void RouterSession::listClients(qint64 offset, qint64 count,
                                RouterCallback<proto::router::ClientList> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::AdminToRouter envelope;
    proto::router::ClientListRequest* request = envelope.mutable_client_list_request();
    request->set_offset(offset);
    request->set_count(count);
    sendRequest<proto::router::ClientList>(proto::router::CHANNEL_ID_ADMIN, envelope, request,
                                           std::move(callback));
}

void RouterSession::disconnectClient(qint64 client_id,
                                     RouterCallback<proto::router::ClientResult> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::AdminToRouter envelope;
    proto::router::ClientRequest* request = envelope.mutable_client_request();
    request->set_command_name(proto::router::kCommandClientDisconnect);
    request->set_entry_id(client_id);
    sendRequest<proto::router::ClientResult>(proto::router::CHANNEL_ID_ADMIN, envelope, request,
                                             std::move(callback));
}

// Shares UserListRequest with the two findUser overloads: a page is asked for by offset and count,
// a single user by id or by name.
void RouterSession::listUsers(qint64 offset, qint64 count,
                              RouterCallback<proto::router::UserList> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::AdminToRouter envelope;
    proto::router::UserListRequest* request = envelope.mutable_user_list_request();
    request->set_offset(offset);
    request->set_count(count);
    sendRequest<proto::router::UserList>(proto::router::CHANNEL_ID_ADMIN, envelope, request,
                                         std::move(callback));
}

// The answer is a UserList even though one user is asked for, so the caller has to check that the
// list holds an entry before it reads one.
void RouterSession::findUser(qint64 user_id, RouterCallback<proto::router::UserList> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::AdminToRouter envelope;
    proto::router::UserListRequest* request = envelope.mutable_user_list_request();
    request->set_entry_id(user_id);
    sendRequest<proto::router::UserList>(proto::router::CHANNEL_ID_ADMIN, envelope, request,
                                         std::move(callback));
}

// The name is sent exactly as given; it is not trimmed here, in contrast to the group and
// workspace names that are written when saving.
void RouterSession::findUser(const QString& name, RouterCallback<proto::router::UserList> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::AdminToRouter envelope;
    proto::router::UserListRequest* request = envelope.mutable_user_list_request();
    request->set_name(name.toStdString());
    sendRequest<proto::router::UserList>(proto::router::CHANNEL_ID_ADMIN, envelope, request,
                                         std::move(callback));
}

// The caller fills the protobuf User itself. Unlike groups and workspaces there is no client-side
// type in between, so no field is trimmed, left out or added.
void RouterSession::addUser(const proto::router::User& user,
                            RouterCallback<proto::router::UserResult> callback)
{
    sendUserRequest(proto::router::kCommandUserAdd, user, std::move(callback));
}

void RouterSession::modifyUser(const proto::router::User& user,
                               RouterCallback<proto::router::UserResult> callback)
{
    sendUserRequest(proto::router::kCommandUserModify, user, std::move(callback));
}

// Only the id is set in the User message; the other fields keep their protobuf defaults.
// resetUserOtp works the same way.
void RouterSession::deleteUser(qint64 user_id, RouterCallback<proto::router::UserResult> callback)
{
    proto::router::User user;
    user.set_entry_id(user_id);
    sendUserRequest(proto::router::kCommandUserDelete, user, std::move(callback));
}

void RouterSession::resetUserOtp(qint64 user_id, RouterCallback<proto::router::UserResult> callback)
{
    proto::router::User user;
    user.set_entry_id(user_id);
    sendUserRequest(proto::router::kCommandUserResetOtp, user, std::move(callback));
}

// Common path of the four user commands. The user is copied into the envelope, so the caller's
// object need not outlive the call.
void RouterSession::sendUserRequest(const char* command_name, const proto::router::User& user,
                                    RouterCallback<proto::router::UserResult> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::AdminToRouter envelope;
    proto::router::UserRequest* request = envelope.mutable_user_request();
    request->set_command_name(command_name);
    *request->mutable_user() = user;
    sendRequest<proto::router::UserResult>(proto::router::CHANNEL_ID_ADMIN, envelope, request,
                                           std::move(callback));
}

void RouterSession::listUserTokens(qint64 user_id,
                                   RouterCallback<proto::router::UserTokenList> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::AdminToRouter envelope;
    proto::router::UserTokenListRequest* request = envelope.mutable_user_token_list_request();
    request->set_user_id(user_id);
    sendRequest<proto::router::UserTokenList>(proto::router::CHANNEL_ID_ADMIN, envelope, request,
                                              std::move(callback));
}

// One request carries all the ids, so there is one answer for the whole set and not one for each
// token. An empty list sends the command without ids; how that is treated is up to the router.
void RouterSession::revokeUserTokens(qint64 user_id, const QList<long long>& token_ids,
                                     RouterCallback<proto::router::UserTokenResult> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::AdminToRouter envelope;
    proto::router::UserTokenRequest* request = envelope.mutable_user_token_request();
    request->set_command_name(proto::router::kCommandUserTokenRevoke);
    request->set_user_id(user_id);
    for (const long long token_id : token_ids) request->add_token_id(token_id);
    sendRequest<proto::router::UserTokenResult>(proto::router::CHANNEL_ID_ADMIN, envelope, request,
                                                std::move(callback));
}

// Needs both ids: the peer is addressed through the relay it is connected to.
void RouterSession::disconnectPeer(qint64 relay_id, qint64 peer_id,
                                   RouterCallback<proto::router::PeerResult> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::AdminToRouter envelope;
    proto::router::PeerRequest* request = envelope.mutable_peer_request();
    request->set_command_name(proto::router::kCommandPeerDisconnect);
    request->set_relay_id(relay_id);
    request->set_peer_id(peer_id);
    sendRequest<proto::router::PeerResult>(proto::router::CHANNEL_ID_ADMIN, envelope, request,
                                           std::move(callback));
}

void RouterSession::addWorkspace(const RouterWorkspace& workspace,
                                 RouterCallback<proto::router::WorkspaceResult> callback)
{
    sendWorkspaceRequest(proto::router::kCommandWorkspaceAdd, &workspace, 0, std::move(callback));
}

void RouterSession::modifyWorkspace(const RouterWorkspace& workspace,
                                    RouterCallback<proto::router::WorkspaceResult> callback)
{
    sendWorkspaceRequest(proto::router::kCommandWorkspaceModify, &workspace, 0,
                         std::move(callback));
}

// As with groups, a null workspace makes the common method send the bare id.
void RouterSession::deleteWorkspace(qint64 workspace_id,
                                    RouterCallback<proto::router::WorkspaceResult> callback)
{
    sendWorkspaceRequest(proto::router::kCommandWorkspaceDelete, nullptr, workspace_id,
                         std::move(callback));
}

// Counterpart of sendGroupRequest for workspaces. A non-null workspace is written in full and
// workspace_id is ignored; with nullptr, only the id is set.
void RouterSession::sendWorkspaceRequest(const char* command_name, const RouterWorkspace* workspace,
                                         qint64 workspace_id,
                                         RouterCallback<proto::router::WorkspaceResult> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::AdminToRouter envelope;
    proto::router::WorkspaceRequest* request = envelope.mutable_workspace_request();
    request->set_command_name(command_name);
    if (workspace)
        serializeWorkspace(*workspace, request->mutable_workspace());
    else
        request->mutable_workspace()->set_entry_id(workspace_id);
    sendRequest<proto::router::WorkspaceResult>(proto::router::CHANNEL_ID_ADMIN, envelope, request,
                                                std::move(callback));
}

// Telemetry is fetched for one host at a time and is not cached, so each call asks the router
// again.
void RouterSession::requestHostTelemetry(
    quint64 host_id, RouterCallback<proto::router::HostTelemetryResult> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::AdminToRouter envelope;
    proto::router::HostTelemetryRequest* request = envelope.mutable_host_telemetry_request();
    request->set_host_id(host_id);
    sendRequest<proto::router::HostTelemetryResult>(proto::router::CHANNEL_ID_ADMIN, envelope,
                                                    request, std::move(callback));
}

// Paging and filters are set by the caller in the request, which is moved into the envelope
// unchanged. A new filter field in the message thus needs no change here.
void RouterSession::listAccessLog(proto::router::AccessLogListRequest request,
                                  RouterCallback<proto::router::AccessLogList> callback)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    proto::router::AdminToRouter envelope;
    proto::router::AccessLogListRequest* message = envelope.mutable_access_log_list_request();
    *message = std::move(request);
    sendRequest<proto::router::AccessLogList>(proto::router::CHANNEL_ID_ADMIN, envelope, message,
                                              std::move(callback));
}

//--------------------------------------------------------------------------------------------------
// Conversions.

RouterHostList RouterSession::applyHostList(const proto::router::HostList& list,
                                            const RouterCache::HostKey& key, bool store)
{
    // Runs while the answer is being delivered, before the caller's handler. It also sees answers
    // made up for failures; these hold just an error code and become an empty list.
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    RouterHostList result;
    result.error_code = fromUtf8(list.error_code());
    result.workspace_id = list.workspace_id();
    result.group_id = list.group_id();
    // The count comes from the network, so a negative value is raised to 0: -1 becomes 0, and 250
    // stays 250. Code that computes pages from it can rely on a value that is not negative.
    result.total_count = std::max<qint64>(list.total_count(), 0);
    result.hosts = parseHosts(list.host());

    // Stored under the key made from the request, not from the ids in the answer, so that
    // listHosts finds the page when the same request is made again.
    if (store)
        cache_.storeHosts(key, result);
    return result;
}

// Converts the groups, sorts them and hands them to the cache before the caller sees them. Parent
// links stay plain ids, and the list is flat; building a tree from parent_id is left to the user
// of the list.
RouterGroupList RouterSession::applyGroupList(const proto::router::GroupList& list)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    RouterGroupList result;
    result.error_code = fromUtf8(list.error_code());
    result.workspace_id = list.workspace_id();
    result.groups.reserve(list.group_size());
    for (const proto::router::Group& message : list.group())
    {
        RouterGroup group;
        group.revision = message.revision();
        group.entry_id = message.entry_id();
        // Taken from the list, which names the workspace once for all its groups.
        group.workspace_id = result.workspace_id;
        group.parent_id = message.parent_id();
        group.name = fromUtf8(message.name());
        group.comment = cutComment(message.comment());
        result.groups.append(std::move(group));
    }
    // Sorting comes before storing, so an answer from the cache has the same order as a fresh one.
    sortByName(&result.groups);

    // The result is complete at this point, error code included, because listGroups passes a
    // cached entry on as it is.
    cache_.storeGroups(result);
    return result;
}

// workspace_id is the id that was asked for, with 0 meaning all workspaces; the answer does not
// repeat it. For example, a good answer for id 5 is returned but not cached, since it would
// replace the full list with a single entry. A failed answer for id 0 is not cached either, so the
// next call asks again.
RouterWorkspaceList RouterSession::applyWorkspaceList(const proto::router::WorkspaceList& list,
                                                      qint64 workspace_id)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    RouterWorkspaceList result;
    result.error_code = fromUtf8(list.error_code());
    result.workspaces.reserve(list.workspace_size());
    for (const proto::router::Workspace& message : list.workspace())
    {
        RouterWorkspace workspace;
        workspace.revision = message.revision();
        workspace.entry_id = message.entry_id();
        workspace.name = fromUtf8(message.name());
        workspace.comment = cutComment(message.comment());
        workspace.user_ids.reserve(message.user_id_size());
        // user_ids must be complete, because serializeWorkspace later sends back whatever is in
        // this list.
        for (qint64 user_id : message.user_id()) workspace.user_ids.append(user_id);
        result.workspaces.append(std::move(workspace));
    }
    sortByName(&result.workspaces);

    // Only the complete list can answer later requests.
    if (workspace_id == 0 && isOk(list.error_code()))
        cache_.storeWorkspaces(result);
    return result;
}

// static
RouterHostList RouterSession::convertSearchResult(const proto::router::HostSearchResult& result)
{
    // A search is not tied to one workspace or group, so the list's own workspace_id and group_id
    // keep their defaults. Each host carries its own ids, and those are the ones to use.
    RouterHostList list;
    list.error_code = fromUtf8(result.error_code());
    list.total_count = std::max<qint64>(result.total_count(), 0);
    list.hosts = parseHosts(result.host());
    return list;
}

// static
RouterTempHostList RouterSession::convertTempHostList(const proto::router::TempHostList& list)
{
    // Keeps the router's order and raises a negative total to 0, as applyHostList does. A
    // temporary host is identified by temp_id; it has no host id, workspace or comment to copy.
    RouterTempHostList result;
    result.error_code = fromUtf8(list.error_code());
    result.total_count = std::max<qint64>(list.total_count(), 0);
    result.hosts.reserve(list.host_size());
    for (const proto::router::TempHost& message : list.host())
    {
        RouterTempHost host;
        host.temp_id = message.temp_id();
        host.computer_name = fromUtf8(message.computer_name());
        host.version = fromUtf8(message.version());
        host.os_name = fromUtf8(message.os_name());
        host.address = fromUtf8(message.address());
        host.portable = message.portable();
        host.connect_time = message.connect_time();
        result.hosts.append(std::move(host));
    }
    return result;
}

// static
void RouterSession::serializeGroup(const RouterGroup& group, proto::router::Group* message)
{
    // A null message is a programming error and ends the process here, before any field is
    // written.
    CHECK(message);
    // A group still to be added carries no id.
    if (group.entry_id > 0)
        message->set_entry_id(group.entry_id);
    message->set_parent_id(group.parent_id);
    // Spaces around the name are dropped when it is sent, so " Office " reaches the router as
    // "Office". The comment is sent unchanged, since its spaces and line breaks may be intended.
    message->set_name(group.name.trimmed().toStdString());
    message->set_comment(group.comment.toStdString());
    // Sent back as it was received, so keep the revision together with the data when a RouterGroup
    // is copied for editing.
    message->set_revision(group.revision);
}

// static
void RouterSession::serializeWorkspace(const RouterWorkspace& workspace,
                                       proto::router::Workspace* message)
{
    CHECK(message);
    // The same rule as for groups: an id of 0 or less means the workspace does not exist yet, and
    // the field stays unset.
    if (workspace.entry_id > 0)
        message->set_entry_id(workspace.entry_id);
    message->set_name(workspace.name.trimmed().toStdString());
    message->set_comment(workspace.comment.toStdString());
    message->set_revision(workspace.revision);
    // The full list of users is sent each time, not the difference. An edit must therefore start
    // from the list that was received; starting from an empty one would send a workspace without
    // users.
    for (qint64 user_id : workspace.user_ids) message->add_user_id(user_id);
}

// Finds out which answer the envelope holds and passes it to rpc_ with its request id. The
// branches exclude each other, so one reply is delivered per message, the first that matches.
// Plain lists go straight to their caller; results of commands that can change cached data go to
// cache_ first. A new answer type needs a branch here, otherwise its caller would wait until the
// deadline or the end of the session.
void RouterSession::onMessageReceived(const proto::router::RouterToAdmin& message)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (message.has_relay_list())
    {
        rpc_.dispatch(message.relay_list().request_id(), message.relay_list());
    }
    else if (message.has_client_list())
    {
        rpc_.dispatch(message.client_list().request_id(), message.client_list());
    }
    else if (message.has_user_list())
    {
        rpc_.dispatch(message.user_list().request_id(), message.user_list());
    }
    else if (message.has_user_token_list())
    {
        rpc_.dispatch(message.user_token_list().request_id(), message.user_token_list());
    }
    else if (message.has_user_token_result())
    {
        rpc_.dispatch(message.user_token_result().request_id(), message.user_token_result());
    }
    else if (message.has_user_result())
    {
        const proto::router::UserResult& result = message.user_result();
        // The cache is told before the caller. A handler that lists again from inside its callback
        // with USE_CACHE then cannot be given data from before its own change. Failed results are
        // reported too, with the flag set to false, and the cache decides what to do.
        cache_.onResult(RouterCache::Result::USER, result.command_name(),
                        isOk(result.error_code()));
        rpc_.dispatch(result.request_id(), result);
    }
    else if (message.has_host_result())
    {
        const proto::router::HostResult& result = message.host_result();
        // Covers the commands sent by sendHostCommand. The command name is taken from the answer,
        // so the cache needs no record of what was asked.
        cache_.onResult(RouterCache::Result::HOST, result.command_name(),
                        isOk(result.error_code()));
        rpc_.dispatch(result.request_id(), result);
    }
    else if (message.has_relay_result())
    {
        rpc_.dispatch(message.relay_result().request_id(), message.relay_result());
    }
    else if (message.has_client_result())
    {
        rpc_.dispatch(message.client_result().request_id(), message.client_result());
    }
    else if (message.has_workspace_result())
    {
        const proto::router::WorkspaceResult& result = message.workspace_result();
        // The same order as above: a dialog that saves a workspace and reloads the list in its
        // handler depends on the cache hearing of the change first.
        cache_.onResult(RouterCache::Result::WORKSPACE, result.command_name(),
                        isOk(result.error_code()));
        rpc_.dispatch(result.request_id(), result);
    }
    else if (message.has_peer_result())
    {
        rpc_.dispatch(message.peer_result().request_id(), message.peer_result());
    }
    else if (message.has_host_telemetry_result())
    {
        rpc_.dispatch(message.host_telemetry_result().request_id(),
                      message.host_telemetry_result());
    }
    else if (message.has_access_log_list())
    {
        rpc_.dispatch(message.access_log_list().request_id(), message.access_log_list());
    }
    else
    {
        LOG(LS_WARNING) << "Unhandled admin message";
    }
}

// The manager channel carries two kinds of answers, for host edits and for group commands, and
// both change data that may be cached. Each is therefore reported to cache_ before its caller is
// answered.
void RouterSession::onMessageReceived(const proto::router::RouterToManager& message)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (message.has_host_result())
    {
        const proto::router::HostResult& result = message.host_result();
        // Must match the treatment of HostResult in the admin overload; a host changed over either
        // channel has to affect the cache in the same way.
        cache_.onResult(RouterCache::Result::HOST, result.command_name(),
                        isOk(result.error_code()));
        rpc_.dispatch(result.request_id(), result);
    }
    else if (message.has_group_result())
    {
        const proto::router::GroupResult& result = message.group_result();
        cache_.onResult(RouterCache::Result::GROUP, result.command_name(),
                        isOk(result.error_code()));
        rpc_.dispatch(result.request_id(), result);
    }
    else
    {
        LOG(LS_WARNING) << "Unhandled manager message";
    }
}

// Handles the client channel, the one that carries notifications and the lists kept in the cache.
// Those lists are not stored here: dispatch runs the conversion function registered with the
// request, and applyHostList, applyGroupList or applyWorkspaceList does it.
void RouterSession::onMessageReceived(const proto::router::RouterToClient& message)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    // The router may put a notification beside a reply: the lists it names are dropped first, so
    // a caller that lists again from its callback gets fresh data, and then the reply still
    // reaches its caller.
    const bool notified = message.has_notification();
    // Comes first for a second reason: a list in the same message is stored during dispatch. If
    // the notification were handled afterwards, it could drop the list that had just arrived.
    if (notified)
        cache_.onNotification(message.notification());

    // Begins a new chain instead of continuing the one above, so a notification does not keep the
    // reply beside it from being delivered.
    if (message.has_connection_offer())
    {
        rpc_.dispatch(message.connection_offer().request_id(), message.connection_offer());
    }
    else if (message.has_host_status())
    {
        rpc_.dispatch(message.host_status().request_id(), message.host_status());
    }
    else if (message.has_host_list())
    {
        rpc_.dispatch(message.host_list().request_id(), message.host_list());
    }
    else if (message.has_host_search_result())
    {
        rpc_.dispatch(message.host_search_result().request_id(), message.host_search_result());
    }
    else if (message.has_temp_host_list())
    {
        rpc_.dispatch(message.temp_host_list().request_id(), message.temp_host_list());
    }
    else if (message.has_workspace_list())
    {
        rpc_.dispatch(message.workspace_list().request_id(), message.workspace_list());
    }
    else if (message.has_group_list())
    {
        rpc_.dispatch(message.group_list().request_id(), message.group_list());
    }
    else if (message.has_change_password_result())
    {
        rpc_.dispatch(message.change_password_result().request_id(),
                      message.change_password_result());
    }
    else if (!notified)
    {
        // A message with nothing but a notification is complete in itself and does not get this
        // warning.
        LOG(LS_WARNING) << "Unhandled client message";
    }
}
