#ifndef CLIENT_ROUTER_ROUTER_SESSION_H
#define CLIENT_ROUTER_ROUTER_SESSION_H

#include "base/crypto/secure_string.h"
#include "base/memory/shared_pointer.h"
#include "base/serialization.h"
#include "base/threading/thread_checker.h"
#include "client/config/router_config.h"
#include "client/router/router_cache.h"
#include "client/router/router_callback.h"
#include "client/router/router_group.h"
#include "client/router/router_host.h"
#include "client/router/router_rpc.h"
#include "client/router/router_temp_host.h"
#include "client/router/router_workspace.h"
#include "messages/router_admin.pb.h"
#include "messages/router_client.pb.h"
#include "messages/router_manager.pb.h"

#include <QObject>
#include <QPointer>
#include <QVersionNumber>

class QTimer;

#include <chrono>

class RouterWorker;

// The signed-in state of the router link: exists exactly while the router has accepted the
// sign-in, and is the only way the rest of the program talks to the router. Every request gets
// the next request id, is registered with its caller's callback and only then goes to the router
// worker on channel 2 (client), 3 (manager) or 4 (administration); replies come back through the
// three onMessageReceived slots. It also keeps the cache of directory lists.
//
// Lives on the GUI thread; a child of the router controller, which schedules it for deletion when
// the sign-in ends. Callers must not keep the pointer beyond the current call: their interest in
// an answer is held by the owner of their RouterCallback.
class RouterSession : public QObject
{
    Q_OBJECT

public:
    enum class CachePolicy
    {
        USE_CACHE = 0,
        RELOAD = 1
    };

    // |router_worker| is the application's router worker (not owned); when there is none, every
    // request stays pending until the session ends and is then answered "lost_connection".
    RouterSession(SharedPointer<RouterConfig> config, qint64 user_id,
                  const QVersionNumber& router_version, RouterWorker* router_worker,
                  QObject* parent = nullptr);
    ~RouterSession() override;

    // How long an asker waits for an answer before it stops counting on one. The management
    // tab's tree keeps its requests registered past it and still takes a late answer; the agent
    // tools give it as their callbacks' deadline, so a request still unanswered is answered
    // kRouterErrorTimeout and the late answer dropped.
    static constexpr std::chrono::milliseconds kPendingTimeout{60000};

    const SharedPointer<RouterConfig>& config() const { return config_; }
    std::chrono::milliseconds pendingTimeout() const { return pending_timeout_; }
    void setPendingTimeoutForTesting(std::chrono::milliseconds timeout)
    {
        pending_timeout_ = timeout;
    }
    const QVersionNumber& routerVersion() const { return router_version_; }
    qint64 userId() const { return user_id_; }
    const RouterCache& cache() const { return cache_; }

    // Forgets every pending request without answering any (the controller is going away).
    void dropPendingRequests() { rpc_.dropAll(); }
    qsizetype pendingRequestCount() const { return rpc_.pendingCount(); }

    // Serialises |message| and hands it to the router worker for |channel_id|.
    void send(quint8 channel_id, const google::protobuf::MessageLite& message);

    // Numbers |request| (a member of |envelope|), registers |callback| for its Reply and only
    // then sends the envelope; the one path of every request operation.
    template <class Reply, class Envelope, class Request>
    void sendRequest(quint8 channel_id, const Envelope& envelope, Request* request,
                     RouterCallback<Reply> callback)
    {
        DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
        request->set_request_id(rpc_.nextRequestId());
        rpc_.registerPending<Reply>(request, std::move(callback));
        armDeadlineTimer();
        send(channel_id, envelope);
    }

    // The same for a request whose answer the caller receives converted into Result.
    template <class Reply, class Result, class Envelope, class Request, class Convert>
    void sendRequest(quint8 channel_id, const Envelope& envelope, Request* request,
                     RouterCallback<Result> callback, Convert convert)
    {
        DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
        request->set_request_id(rpc_.nextRequestId());
        rpc_.registerPending<Reply>(request, std::move(callback), std::move(convert));
        armDeadlineTimer();
        send(channel_id, envelope);
    }

    // Stores a new user name and password in the shared record and the address book; false when
    // the address book could not be written (the record in memory keeps the new values).
    bool storeCredentials(const QString& user_name, const SecureString& password);

    // Client requests (channel 2). The three list operations answer a USE_CACHE request from the
    // cache when they can, synchronously and without a request id.
    void listWorkspaces(CachePolicy policy, qint64 workspace_id,
                        RouterCallback<RouterWorkspaceList> callback);
    void listGroups(CachePolicy policy, qint64 workspace_id,
                    RouterCallback<RouterGroupList> callback);
    void listHosts(CachePolicy policy, proto::router::HostListRequest request,
                   RouterCallback<RouterHostList> callback);
    void searchHosts(const QString& query, qint64 offset, qint64 count,
                     RouterCallback<RouterHostList> callback);
    void listTempHosts(bool portable, qint64 offset, qint64 count,
                       RouterCallback<RouterTempHostList> callback);
    void checkHostStatus(quint64 host_id, RouterCallback<proto::router::HostStatus> callback);
    void requestConnection(quint64 host_id, proto::peer::SessionType session_type,
                           RouterCallback<proto::router::ConnectionOffer> callback);
    // The new password is stored only once the router answers "ok"; after any other answer the
    // stored one is unchanged and the caller shows passwordNotConfirmedText().
    void changePassword(const SecureString& new_password,
                        RouterCallback<proto::router::ChangePasswordResult> callback);
    static QString passwordNotConfirmedText();

    // Manager requests (channel 3).
    void addGroup(qint64 workspace_id, const RouterGroup& group,
                  RouterCallback<proto::router::GroupResult> callback);
    void modifyGroup(qint64 workspace_id, const RouterGroup& group,
                     RouterCallback<proto::router::GroupResult> callback);
    void deleteGroup(qint64 workspace_id, qint64 group_id,
                     RouterCallback<proto::router::GroupResult> callback);
    void editHost(const RouterHost& host, RouterCallback<proto::router::HostResult> callback);

    // Administration requests (channel 4).
    void listRelays(RouterCallback<proto::router::RelayList> callback);
    void disconnectRelay(qint64 relay_id, RouterCallback<proto::router::RelayResult> callback);
    void disconnectHost(quint64 host_id, RouterCallback<proto::router::HostResult> callback);
    void removeHost(quint64 host_id, RouterCallback<proto::router::HostResult> callback);
    void approveHost(quint64 host_id, RouterCallback<proto::router::HostResult> callback);
    void checkHostUpdates(quint64 host_id, RouterCallback<proto::router::HostResult> callback);
    void listClients(qint64 offset, qint64 count,
                     RouterCallback<proto::router::ClientList> callback);
    void disconnectClient(qint64 client_id, RouterCallback<proto::router::ClientResult> callback);
    void listUsers(qint64 offset, qint64 count, RouterCallback<proto::router::UserList> callback);
    void findUser(qint64 user_id, RouterCallback<proto::router::UserList> callback);
    void findUser(const QString& name, RouterCallback<proto::router::UserList> callback);
    void addUser(const proto::router::User& user,
                 RouterCallback<proto::router::UserResult> callback);
    void modifyUser(const proto::router::User& user,
                    RouterCallback<proto::router::UserResult> callback);
    void deleteUser(qint64 user_id, RouterCallback<proto::router::UserResult> callback);
    void resetUserOtp(qint64 user_id, RouterCallback<proto::router::UserResult> callback);
    void listUserTokens(qint64 user_id, RouterCallback<proto::router::UserTokenList> callback);
    void revokeUserTokens(qint64 user_id, const QList<long long>& token_ids,
                          RouterCallback<proto::router::UserTokenResult> callback);
    void disconnectPeer(qint64 relay_id, qint64 peer_id,
                        RouterCallback<proto::router::PeerResult> callback);
    void addWorkspace(const RouterWorkspace& workspace,
                      RouterCallback<proto::router::WorkspaceResult> callback);
    void modifyWorkspace(const RouterWorkspace& workspace,
                         RouterCallback<proto::router::WorkspaceResult> callback);
    void deleteWorkspace(qint64 workspace_id,
                         RouterCallback<proto::router::WorkspaceResult> callback);
    void requestHostTelemetry(quint64 host_id,
                              RouterCallback<proto::router::HostTelemetryResult> callback);
    void listAccessLog(proto::router::AccessLogListRequest request,
                       RouterCallback<proto::router::AccessLogList> callback);

    // The conversions of list answers; the first three also fill the cache.
    RouterHostList applyHostList(const proto::router::HostList& list,
                                 const RouterCache::HostKey& key, bool store);
    RouterGroupList applyGroupList(const proto::router::GroupList& list);
    RouterWorkspaceList applyWorkspaceList(const proto::router::WorkspaceList& list,
                                           qint64 workspace_id);
    static RouterHostList convertSearchResult(const proto::router::HostSearchResult& result);
    static RouterTempHostList convertTempHostList(const proto::router::TempHostList& list);

    // Write a group or workspace into the message of an add or modify request.
    static void serializeGroup(const RouterGroup& group, proto::router::Group* message);
    static void serializeWorkspace(const RouterWorkspace& workspace,
                                   proto::router::Workspace* message);

public Q_SLOTS:
    void onMessageReceived(const proto::router::RouterToAdmin& message);
    void onMessageReceived(const proto::router::RouterToManager& message);
    void onMessageReceived(const proto::router::RouterToClient& message);

private:
    // Starts the timer for the earliest deadline of the pending requests, or stops it.
    void armDeadlineTimer();
    void onDeadlineTimer();

    void sendGroupRequest(const char* command_name, qint64 workspace_id, const RouterGroup* group,
                          qint64 group_id, RouterCallback<proto::router::GroupResult> callback);
    void sendHostCommand(const char* command_name, quint64 host_id,
                         RouterCallback<proto::router::HostResult> callback);
    void sendUserRequest(const char* command_name, const proto::router::User& user,
                         RouterCallback<proto::router::UserResult> callback);
    void sendWorkspaceRequest(const char* command_name, const RouterWorkspace* workspace,
                              qint64 workspace_id,
                              RouterCallback<proto::router::WorkspaceResult> callback);

    SharedPointer<RouterConfig> config_;
    QPointer<RouterWorker> router_worker_;
    const QVersionNumber router_version_;
    const qint64 user_id_;
    RouterCache cache_;
    RouterRpc rpc_;
    QTimer* deadline_timer_ = nullptr;  // A child.
    std::chrono::milliseconds pending_timeout_ = kPendingTimeout;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(RouterSession)
};

#endif  // CLIENT_ROUTER_ROUTER_SESSION_H
