#include "client/router/router_session.h"

#include "base/logging.h"
#include "client/config/record_limits.h"
#include "client/router/router_controller.h"
#include "client/router/router_name_order.h"
#include "client/router/router_worker.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"
#include "messages/router_constants.h"

#include <algorithm>

namespace
{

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
        qsizetype length = kMaxCommentLength;
        if (comment.at(kMaxCommentLength - 1).isHighSurrogate())
            --length;
        comment.truncate(length);
    }
    return comment;
}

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

template <class Hosts>
QList<RouterHost> parseHosts(const Hosts& hosts)
{
    QList<RouterHost> result;
    result.reserve(hosts.size());
    for (const proto::router::Host& host : hosts) result.append(parseHost(host));
    return result;
}

bool isOk(const std::string& error_code)
{
    return error_code == proto::router::kErrorOk;
}

}  // namespace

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
}

RouterSession::~RouterSession()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_INFO) << "Dtor";
    // Before any member goes: a handler may still look at the session's cache or send again.
    rpc_.failAll();
}

void RouterSession::send(quint8 channel_id, const google::protobuf::MessageLite& message)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    RouterWorker* worker = router_worker_.data();
    if (!worker)
        return;

    // post rather than a queued invocation: the hand-over stays visible to the thread sanitizer,
    // and bytes for a worker that has already stopped are dropped unsent.
    worker->post([worker, channel_id, bytes = serialize(message)]()
                 { worker->onSendMessage(channel_id, bytes); });
}

bool RouterSession::storeCredentials(const QString& user_name, const SecureString& password)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    LOG(LS_INFO) << "Credentials changed";

    config_->username = user_name;
    config_->password = password;

    if (!RouterStore(Database::instance()).save(*config_))
    {
        LOG(LS_WARNING) << "Failed to persist new credentials";
        RouterController::instance()->addEvent(
            RouterEvent::WARNING,
            tr("The router accepted the new password, but the record was not updated."));
        return false;
    }
    return true;
}

RouterHostList RouterSession::applyHostList(const proto::router::HostList& list,
                                            const RouterCache::HostKey& key, bool store)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    RouterHostList result;
    result.error_code = fromUtf8(list.error_code());
    result.workspace_id = list.workspace_id();
    result.group_id = list.group_id();
    result.total_count = std::max<qint64>(list.total_count(), 0);
    result.hosts = parseHosts(list.host());

    if (store)
        cache_.storeHosts(key, result);
    return result;
}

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
        group.workspace_id = result.workspace_id;
        group.parent_id = message.parent_id();
        group.name = fromUtf8(message.name());
        group.comment = cutComment(message.comment());
        result.groups.append(std::move(group));
    }
    sortByName(&result.groups);

    cache_.storeGroups(result);
    return result;
}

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
    RouterHostList list;
    list.error_code = fromUtf8(result.error_code());
    list.total_count = std::max<qint64>(result.total_count(), 0);
    list.hosts = parseHosts(result.host());
    return list;
}

// static
RouterTempHostList RouterSession::convertTempHostList(const proto::router::TempHostList& list)
{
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
    CHECK(message);
    // A group still to be added carries no id.
    if (group.entry_id > 0)
        message->set_entry_id(group.entry_id);
    message->set_parent_id(group.parent_id);
    message->set_name(group.name.trimmed().toStdString());
    message->set_comment(group.comment.toStdString());
    message->set_revision(group.revision);
}

// static
void RouterSession::serializeWorkspace(const RouterWorkspace& workspace,
                                       proto::router::Workspace* message)
{
    CHECK(message);
    if (workspace.entry_id > 0)
        message->set_entry_id(workspace.entry_id);
    message->set_name(workspace.name.trimmed().toStdString());
    message->set_comment(workspace.comment.toStdString());
    message->set_revision(workspace.revision);
    for (qint64 user_id : workspace.user_ids) message->add_user_id(user_id);
}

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
        cache_.onResult(RouterCache::Result::USER, result.command_name(),
                        isOk(result.error_code()));
        rpc_.dispatch(result.request_id(), result);
    }
    else if (message.has_host_result())
    {
        const proto::router::HostResult& result = message.host_result();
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

void RouterSession::onMessageReceived(const proto::router::RouterToManager& message)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (message.has_host_result())
    {
        const proto::router::HostResult& result = message.host_result();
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

void RouterSession::onMessageReceived(const proto::router::RouterToClient& message)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);

    // The router may put a notification beside a reply: the lists it names are dropped first, so
    // a caller that lists again from its callback gets fresh data, and then the reply still
    // reaches its caller.
    const bool notified = message.has_notification();
    if (notified)
        cache_.onNotification(message.notification());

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
        LOG(LS_WARNING) << "Unhandled client message";
    }
}
