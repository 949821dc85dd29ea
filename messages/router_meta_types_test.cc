/*
 * Checks that the router messages and enums work as Qt meta types once registerMessageMetaTypes()
 * has run. The first test walks tables of type names, looks each one up by its qualified text and
 * prints a default value through the printer found with it. The second sends an enum and a message
 * from the test's thread to a receiver living in another thread, then compares what arrived there
 * as text. The moc include at the end is needed because a class with Q_OBJECT is declared in this
 * source file.
 */
#include "messages/message_meta_types.h"
#include "messages/router_client.h"
#include "messages/router_sync.h"
#include "tests/support/test_util.h"

#include <QMetaType>
#include <QObject>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

namespace
{

// The messages of the six router schemas under their generated names in proto::router.
const char* const kMessages[] = {
    // router
    "PeerResult",
    "PeerRequest",
    "RelayKey",
    "Peer",
    "RelayCredentials",
    // router_admin
    "ClientListRequest",
    "ClientInfo",
    "RelayRequest",
    "RelayResult",
    "ClientRequest",
    "ClientResult",
    "User",
    "UserListRequest",
    "UserRequest",
    "UserResult",
    "UserToken",
    "UserTokenResult",
    "WorkspaceRequest",
    "WorkspaceResult",
    "HostTelemetryResult",
    "AccessLogFilter",
    "AccessLogListRequest",
    "AccessLogEntry",
    "RelayInfo_Statistics",
    "RelayInfo",
    "RelayList",
    "UserTokenRequest",
    "UserList",
    "ClientList",
    "UserTokenList",
    "AccessLogList",
    "RouterToAdmin",
    "RelayListRequest",
    "UserTokenListRequest",
    "HostTelemetryRequest",
    "AdminToRouter",
    // router_client
    "Notification",
    "Group",
    "ChangePasswordRequest",
    "HostStatus",
    "Host",
    "HostSearchRequest",
    "TempHost",
    "TwoFactorChallenge",
    "TwoFactorResponse",
    "LoginResult",
    "HostSearchResult",
    "GroupList",
    "TempHostList",
    "HostList",
    "Workspace",
    "WorkspaceList",
    "HostFilter",
    "TempHostListRequest",
    "CheckHostStatus",
    "GroupListRequest",
    "WorkspaceListRequest",
    "ChangePasswordResult",
    "RouterToClient",
    "HostSort",
    "HostListRequest",
    "ConnectionRequest",
    "ClientToRouter",
    // router_manager
    "GroupRequest",
    "HostResult",
    "GroupResult",
    "HostRequest",
    "RouterToManager",
    "ManagerToRouter",
    // router_peer
    "StunServerInfo",
    "ConnectionOffer",
    // router_sync
    "SyncStorageNotification",
    "SyncStorageInfoRequest",
    "SyncLocalGroup",
    "SyncRecordResult",
    "SyncCredential",
    "SyncStorageKey",
    "SyncProfile",
    "SyncRouterHost",
    "SyncLocalHost",
    "SyncStorageInfo",
    "SyncStorageKeyRequest",
    "SyncRecord",
    "SyncRecordList",
    "RouterToSync",
    "SyncRecordRequest",
    "SyncRecordListRequest",
    "SyncToRouter",
};

// Kept apart from the messages because the first test expects a message to print its own name
// first, but from an enum only that it prints something.
const char* const kEnums[] = {
    "RelayKey_Type",  "RelayKey_Encryption",  "Peer_Status",
    "ChannelId",      "SessionType",          "TwoFactorMode",
    "HostSort_Field", "HostListRequest_Mode", "SyncStorageKeyRequest_Mode",
    "SyncDataType",
};

// Nested types are found under the name of the nesting as well.
const std::pair<const char*, const char*> kNestedNames[] = {
    {"RelayKey::Type", "RelayKey_Type"},
    {"RelayKey::Encryption", "RelayKey_Encryption"},
    {"Peer::Status", "Peer_Status"},
    {"HostSort::Field", "HostSort_Field"},
    {"HostListRequest::Mode", "HostListRequest_Mode"},
    {"SyncStorageKeyRequest::Mode", "SyncStorageKeyRequest_Mode"},
    {"RelayInfo::Statistics", "RelayInfo_Statistics"},
};

QByteArray qualified(const char* name)
{
    return QByteArrayLiteral("proto::router::") + name;
}

TEST(RouterMessagesMetaTypeTest, EveryTypeResolvesWithItsPrinter)
{
    // Registration comes before the lookups by text: QMetaType::fromName() finds only types whose
    // names Qt has been told about.
    registerMessageMetaTypes();
    // The fixed counts mean that adding or dropping a table entry also needs the number changed
    // here.
    EXPECT_EQ(std::size(kMessages), 88u);
    EXPECT_EQ(std::size(kEnums), 10u);

    std::vector<const char*> all(std::begin(kMessages), std::end(kMessages));
    all.insert(all.end(), std::begin(kEnums), std::end(kEnums));
    for (const char* name : all)
    {
        QMetaType type = QMetaType::fromName(qualified(name));
        ASSERT_TRUE(type.isValid()) << name;
        EXPECT_TRUE(type.hasRegisteredDebugStreamOperator()) << name;

        // A default value prints through the type's own printer, which opens with the innermost
        // name of a message.
        const QVariant value(type);
        QString text;
        QDebug debug(&text);
        ASSERT_TRUE(type.debugStream(debug, value.constData())) << name;
        // The part after the last underscore: "RelayInfo_Statistics" gives "Statistics" and the
        // text must open with "Statistics("; a name without an underscore stays whole.
        const QByteArray innermost = QByteArray(name).split('_').last();
        if (std::find(std::begin(kMessages), std::end(kMessages), name) != std::end(kMessages))
            EXPECT_TRUE(text.startsWith(QString::fromLatin1(innermost + '(')))
                << text.toStdString();
        else
            EXPECT_FALSE(text.isEmpty()) << name;
    }

    for (const auto& [nested, flat] : kNestedNames)
    {
        const QMetaType type = QMetaType::fromName(qualified(nested));
        ASSERT_TRUE(type.isValid()) << nested;
        EXPECT_EQ(type, QMetaType::fromName(qualified(flat))) << nested;
    }
    // Lookups by name could agree with each other and still name the wrong type, so one nested
    // name is compared with the type known at compile time.
    EXPECT_EQ(QMetaType::fromName("proto::router::SyncStorageKeyRequest::Mode"),
              QMetaType::fromType<proto::router::SyncStorageKeyRequest_Mode>());
}

// Carries router values between threads the way the sync worker and the router controller do.
class RouterCarrier : public QObject
{
    Q_OBJECT

public:
Q_SIGNALS:
    void sig_recordsChanged(proto::router::SyncDataType type);
    void sig_message(const proto::router::RouterToClient& message);
};

TEST(RouterMessagesMetaTypeTest, ValuesCrossThreadsInQueuedSignals)
{
    registerMessageMetaTypes();

    QThread thread;
    QObject receiver;
    // From here on functors connected with receiver as context run in the event loop of thread,
    // not in the test's thread.
    receiver.moveToThread(&thread);

    // Qt copies the arguments and hands them over under its own locks, which the thread
    // sanitizer does not see in the system's Qt: the sender emits holding |mutex| and the
    // receiver takes it before it reads an argument.
    QStringList texts;
    QList<QThread*> threads;
    std::mutex mutex;
    // Shared by both connections; it runs in the receiving thread and records the text together
    // with the thread it ran on.
    auto take = [&](const auto& value)
    {
        std::lock_guard lock(mutex);
        QString text;
        QDebug(&text) << value;
        // QDebug ends each streamed item with a space by default, which the expected texts do not
        // have.
        texts.append(text.trimmed());
        threads.append(QThread::currentThread());
    };

    RouterCarrier carrier;
    QObject::connect(
        &carrier, &RouterCarrier::sig_recordsChanged, &receiver,
        [&](proto::router::SyncDataType type) { take(type); }, Qt::QueuedConnection);
    QObject::connect(
        &carrier, &RouterCarrier::sig_message, &receiver,
        [&](const proto::router::RouterToClient& message) { take(message); }, Qt::QueuedConnection);

    // Started only now, so the functors Qt copies for the connections exist before the thread.
    thread.start();
    {
        // The emits only queue their calls, so holding the mutex here does not deadlock; a direct
        // connection would run take on this thread and lock the same mutex twice.
        std::lock_guard hand_over(mutex);
        Q_EMIT carrier.sig_recordsChanged(proto::router::SYNC_DATA_TYPE_PROFILES);
        proto::router::RouterToClient message;
        message.mutable_notification()->set_hosts_dirty(true);
        Q_EMIT carrier.sig_message(message);
        message.mutable_notification()->set_hosts_dirty(false);  // the queued copy is its own
    }

    // The two calls arrive some time after the emits. The lock is needed in the predicate too,
    // since the receiver may be appending while it looks.
    ASSERT_TRUE(test::waitFor(
        [&]
        {
            std::lock_guard lock(mutex);
            return texts.size() == 2;
        }));
    // Once wait() returns the other thread has ended, so the lists below are read without the
    // mutex.
    thread.quit();
    thread.wait();

    for (QThread* t : threads) EXPECT_EQ(t, &thread);
    // The order is fixed as well: queued calls to one receiver are delivered in the order they
    // were posted.
    EXPECT_EQ(texts[0].toStdString(), "SYNC_DATA_TYPE_PROFILES");
    EXPECT_EQ(texts[1].toStdString(),
              "RouterToClient( notification: Notification( temp_hosts_dirty: false hosts_dirty: "
              "true relays_dirty: false clients_dirty: false users_dirty: false workspaces_dirty: "
              "false groups_dirty: false ) )");
}

}  // namespace

#include "router_meta_types_test.moc"
