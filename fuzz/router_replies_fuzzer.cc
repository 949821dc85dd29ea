// Hostile router messages through the router controller, as the router worker hands them over:
// the two-factor sign-in (challenges with their otpauth address, login results) and, once signed
// in, the replies of channels 2, 3 and 4 to one pending request of every kind, through the
// session's reply routing, the list conversions and the cache into the callers' handlers (a
// telemetry reply goes on into the telemetry model as the dialog shows it). A third kind of input
// is a telemetry document alone. Nothing may crash, and no input may leave the controller unable
// to sign in and route the next one. The management tab's sidebar asks for the workspace list
// last, after every other request, and merges what it gets with the group lists it then asks
// for (a few at a time) into its tree.
//
// The first byte picks the kind (and, for a signed-in input, whether a password change is among
// the requests: bit 0 of the byte divided by three); the rest of a router input is a series of
// frames, each one byte (bits 0-1: channel 2, 3, 4 or 1; bit 2: answer an open two-factor prompt
// afterwards) and a message of up to one TCP frame (framed_input.h). Every input starts
// from a fresh sign-in stage, and a signed-in input from a fresh session, so the request ids of its
// pending requests are always 1, 2, 3... in the order of issueRequests(); the sidebar's workspace
// list comes next (37, or 38 after a password change), then its group lists.

#include "base/crypto/data_cryptor.h"
#include "base/crypto/os_crypt.h"
#include "base/version_constants.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/router/two_factor_prompt.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"
#include "client/ui/management/sidebar.h"
#include "client/ui/router_admin/telemetry_model.h"
#include "fuzz/framed_input.h"
#include "messages/router_constants.h"

#include <QApplication>
#include <QCoreApplication>
#include <QUuid>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace
{

enum Kind
{
    SIGNED_IN,
    SIGNING_IN,
    TELEMETRY,
    KIND_COUNT
};

// An input is at most a telemetry document one byte past what the page shows; a frame builds the
// largest messages.
constexpr size_t kMaxInput = TelemetryModel::kMaxDocumentSize + 2;
constexpr qint64 kUserId = 7;
const char kUserGuid[] = "guid-fuzz";

QByteArray machineIdentity()
{
    return QByteArrayLiteral("router-replies-fuzzer");
}

// The telemetry dialog's walk over its tree: every label, value and title as shown.
void showTelemetry(const QByteArray& document)
{
    TelemetryModel model;
    model.setTelemetry(document);
    for (int row = 0; row < model.rowCount(); ++row)
    {
        const QModelIndex group = model.index(row, 0);
        model.data(group, Qt::DisplayRole);
        model.data(group, Qt::FontRole);
        for (int child = 0; child < model.rowCount(group); ++child)
        {
            for (int column = 0; column < model.columnCount(group); ++column)
                model.data(model.index(child, column, group), Qt::DisplayRole);
        }
    }
}

size_t g_seen = 0;

template <class List>
void seeList(const List& list)
{
    g_seen += static_cast<size_t>(list.error_code.size());
}

void seeHosts(const RouterHostList& list)
{
    seeList(list);
    for (const RouterHost& host : list.hosts)
        g_seen += static_cast<size_t>(host.display_name.size() + host.comment.size());
}

void seeMessage(const google::protobuf::MessageLite& message)
{
    g_seen += message.ByteSizeLong();
}

template <class Reply>
RouterCallback<Reply> reader(QObject* owner)
{
    return {owner, [](const Reply& reply)
            {
                seeMessage(reply);
            }};
}

struct Scratch
{
    Scratch()
    {
        qputenv("XDG_DATA_HOME", dir->path().toLocal8Bit());
        DataCryptor::instance().setKey(SecureByteArray(QByteArray(32, 'k')));
        OSCrypt::setHardwareIdSourceForTesting(&machineIdentity);
        Database::select(QUuid::createUuid().toString(QUuid::WithoutBraces));

        record.address = QStringLiteral("127.0.0.1:8062");
        record.username = QStringLiteral("fuzz");
        record.password = SecureString(QStringLiteral("fuzz pass"));
        record.session_type = proto::router::SESSION_TYPE_ADMIN;
        record.user_guid = QString::fromLatin1(kUserGuid);
        if (!RouterStore(Database::instance()).save(record))
            abort();

        // No worker manager: the controller runs without its workers, and what the session sends
        // goes nowhere, as when the router worker is gone.
        controller = std::make_unique<RouterController>();
        controller->reload();
        // Driven by hand, so that the requests it sends come after issueRequests()'.
        sidebar = std::make_unique<Sidebar>(nullptr);
        QObject::disconnect(controller.get(), nullptr, sidebar.get(), nullptr);
        if (RouterController::status() != RouterStatus::CONNECTING || !sidebar->routerItem())
            abort();
    }

    // The stored record as the sign-in left it may hold another guid or a device token: back to
    // the first one, so every input meets the same record.
    void restoreRecord()
    {
        RouterConfig stored;
        if (RouterStore(Database::instance()).find(&stored) == Database::FindResult::FOUND &&
            stored.user_guid == record.user_guid && stored.device_token.isEmpty() &&
            stored.username == record.username && stored.password == record.password &&
            !stored.sync_enabled)
        {
            return;
        }
        if (!RouterStore(Database::instance()).save(record))
            abort();
    }

    const std::unique_ptr<QTemporaryDir> dir = memoryScratchDir("router_replies_fuzzer");
    RouterConfig record;
    std::unique_ptr<RouterController> controller;
    std::unique_ptr<Sidebar> sidebar;
};

void deleteDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void deliver(Scratch& s, quint8 channel, const QByteArray& bytes)
{
    s.controller->onRouterMessage(channel, bytes);
}

// Back to a fresh two-factor stage on a fresh connection, by the controller's own paths: a lost
// connection ends a session; a router too new for us ends a sign-in, and the reconnection that
// follows starts another.
void startSignIn(Scratch& s)
{
    s.restoreRecord();
    s.controller->reload();
    if (RouterController::session())
        s.controller->onRouterError(TcpChannel::ErrorCode::REMOTE_HOST_CLOSED);
    else
    {
        s.controller->onRouterAuthenticated(QVersionNumber(99999));
        s.controller->onRouterReconnecting();
    }
    deleteDeferred();
    s.controller->onRouterAuthenticated(kCurrentVersion);
    if (RouterController::status() != RouterStatus::CONNECTING)
        abort();
}

void signIn(Scratch& s)
{
    proto::router::RouterToClient challenge;
    challenge.mutable_two_factor_challenge()->set_mode(proto::router::TWO_FACTOR_MODE_ACTIVE);
    deliver(s, proto::router::CHANNEL_ID_CLIENT,
            QByteArray::fromStdString(challenge.SerializeAsString()));
    TwoFactorPrompt* prompt = RouterController::twoFactorPrompt();
    if (!prompt)
        abort();
    prompt->submitCode(SecureString(QStringLiteral("123456")));

    proto::router::RouterToClient login;
    login.mutable_login_result()->set_user_id(kUserId);
    login.mutable_login_result()->set_user_guid(kUserGuid);
    deliver(s, proto::router::CHANNEL_ID_CLIENT,
            QByteArray::fromStdString(login.SerializeAsString()));
    deleteDeferred();
    if (!RouterController::session())
        abort();
}

// One request of every kind, each answered into a handler that reads what it got as its caller
// would. The order fixes the request ids 1, 2, 3...; a password change is the last, when asked.
void issueRequests(RouterSession* session, QObject* owner, bool change_password)
{
    using namespace proto::router;
    using Policy = RouterSession::CachePolicy;
    const RouterCallback<RouterHostList> hosts{owner, &seeHosts};

    // Channel 2.
    session->listWorkspaces(Policy::RELOAD, 0, {owner, &seeList<RouterWorkspaceList>});  // 1
    session->listWorkspaces(Policy::RELOAD, 4, {owner, &seeList<RouterWorkspaceList>});  // 2
    session->listGroups(Policy::RELOAD, 3, {owner, &seeList<RouterGroupList>});          // 3
    HostListRequest filtered;
    filtered.set_mode(HostListRequest::MODE_FILTERED);
    filtered.set_workspace_id(3);
    filtered.set_count(100);
    session->listHosts(Policy::RELOAD, filtered, hosts);  // 4
    HostListRequest all;
    all.set_mode(HostListRequest::MODE_ALL);
    all.set_count(50);
    all.mutable_filter()->set_host_id("12");
    session->listHosts(Policy::RELOAD, all, hosts);                              // 5
    session->searchHosts(QStringLiteral("web"), 0, 50, hosts);                   // 6
    session->listTempHosts(true, 0, 50, {owner, &seeList<RouterTempHostList>});  // 7
    session->checkHostStatus(100, reader<HostStatus>(owner));                    // 8
    session->requestConnection(100, proto::peer::SESSION_TYPE_DESKTOP,
                               reader<ConnectionOffer>(owner));  // 9

    // Channel 3.
    RouterGroup group;
    group.entry_id = 5;
    group.name = QStringLiteral(" Servers ");
    session->addGroup(3, group, reader<GroupResult>(owner));     // 10
    session->modifyGroup(3, group, reader<GroupResult>(owner));  // 11
    session->deleteGroup(3, 5, reader<GroupResult>(owner));      // 12
    RouterHost host;
    host.host_id = 100;
    host.display_name = QStringLiteral("web");
    session->editHost(host, reader<HostResult>(owner));  // 13

    // Channel 4.
    session->listRelays(reader<RelayList>(owner));                      // 14
    session->disconnectRelay(3, reader<RelayResult>(owner));            // 15
    session->disconnectHost(100, reader<HostResult>(owner));            // 16
    session->removeHost(100, reader<HostResult>(owner));                // 17
    session->approveHost(912345678, reader<HostResult>(owner));         // 18
    session->checkHostUpdates(100, reader<HostResult>(owner));          // 19
    session->listClients(0, 50, reader<ClientList>(owner));             // 20
    session->disconnectClient(12, reader<ClientResult>(owner));         // 21
    session->listUsers(0, 50, reader<UserList>(owner));                 // 22
    session->findUser(6, reader<UserList>(owner));                      // 23
    session->findUser(QStringLiteral("ann"), reader<UserList>(owner));  // 24
    User user;
    user.set_entry_id(6);
    user.set_name("ann");
    session->addUser(user, reader<UserResult>(owner));                       // 25
    session->modifyUser(user, reader<UserResult>(owner));                    // 26
    session->deleteUser(6, reader<UserResult>(owner));                       // 27
    session->resetUserOtp(6, reader<UserResult>(owner));                     // 28
    session->listUserTokens(6, reader<UserTokenList>(owner));                // 29
    session->revokeUserTokens(6, {3, 300}, reader<UserTokenResult>(owner));  // 30
    session->disconnectPeer(3, 11, reader<PeerResult>(owner));               // 31
    RouterWorkspace workspace;
    workspace.entry_id = 3;
    workspace.name = QStringLiteral("Main");
    workspace.user_ids = {1, 300};
    session->addWorkspace(workspace, reader<WorkspaceResult>(owner));     // 32
    session->modifyWorkspace(workspace, reader<WorkspaceResult>(owner));  // 33
    session->deleteWorkspace(3, reader<WorkspaceResult>(owner));          // 34
    session->requestHostTelemetry(123456,
                                  {owner, [](const HostTelemetryResult& result)
                                   {
                                       // As the telemetry dialog: only an "ok" answer is shown.
                                       if (result.error_code() == kErrorOk)
                                           showTelemetry(QByteArray::fromStdString(result.json()));
                                   }});  // 35
    session->listAccessLog(AccessLogListRequest(),
                           reader<AccessLogList>(owner));  // 36

    // Its verifier takes a while to make: only when the input asks for it.
    if (change_password)
    {
        // The same password: an "ok" stores the record as it is.
        session->changePassword(SecureString(QStringLiteral("fuzz pass")),
                                reader<ChangePasswordResult>(owner));  // 37
    }
}

// What the pages ask again after a change: answered from the cache where the replies filled it.
void listFromCache(RouterSession* session, QObject* owner)
{
    using Policy = RouterSession::CachePolicy;
    session->listWorkspaces(Policy::USE_CACHE, 0, {owner, &seeList<RouterWorkspaceList>});
    session->listGroups(Policy::USE_CACHE, 3, {owner, &seeList<RouterGroupList>});
    proto::router::HostListRequest filtered;
    filtered.set_mode(proto::router::HostListRequest::MODE_FILTERED);
    filtered.set_workspace_id(3);
    filtered.set_count(100);
    session->listHosts(Policy::USE_CACHE, filtered, {owner, &seeHosts});
}

quint8 channelOf(uint8_t header)
{
    static constexpr quint8 kChannels[] = {proto::router::CHANNEL_ID_CLIENT,
                                           proto::router::CHANNEL_ID_MANAGER,
                                           proto::router::CHANNEL_ID_ADMIN, 1};
    return kChannels[header & 3];
}

void feedFrames(Scratch& s, const uint8_t* data, size_t size)
{
    forEachFrame(data, size, TcpChannel::kMaxFrameSize,
                 [&s](uint8_t header, const QByteArray& bytes)
                 {
                     deliver(s, channelOf(header), bytes);
                     if (header & 4)
                     {
                         if (TwoFactorPrompt* prompt = RouterController::twoFactorPrompt())
                             prompt->submitCode(SecureString(QStringLiteral("654321")));
                     }
                     deleteDeferred();
                 });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /* argc */, char*** /* argv */)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "router_replies_fuzzer";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Scratch scratch;
    if (size == 0 || size > kMaxInput)
        return 0;

    const Kind kind = static_cast<Kind>(data[0] % KIND_COUNT);
    const bool change_password = (data[0] / KIND_COUNT) & 1;
    ++data;
    --size;

    if (kind == TELEMETRY)
    {
        showTelemetry(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        return 0;
    }

    startSignIn(scratch);
    // Lives past the session, so the answers the session's end gives (lost connection) reach it.
    auto owner = std::make_unique<QObject>();
    if (kind == SIGNED_IN)
    {
        signIn(scratch);
        issueRequests(RouterController::session(), owner.get(), change_password);
        scratch.sidebar->onRefreshWorkspaces();
    }

    feedFrames(scratch, data, size);
    scratch.sidebar->finishRouterGroupMerges();

    if (RouterSession* session = RouterController::session())
        listFromCache(session, owner.get());
    // The session ends with this input: what it still waits for is answered "lost_connection".
    startSignIn(scratch);
    // The router branch empties as when the router goes offline.
    scratch.sidebar->onRouterStatusChanged(RouterStatus::OFFLINE);
    return 0;
}
