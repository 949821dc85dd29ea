/*
 * Checks the router controller from two sides. The first group runs without a router worker and
 * calls the controller's slots directly, so the event log, the version gate, the error severities
 * and the sync reports can be tested without a connection. The integration groups sign in against
 * a fake router on loopback and follow reloads, lost connections, storage resets and retries.
 * Expectations are mostly exact lists of statuses, event texts and sync worker calls, so an extra
 * signal fails a test as surely as a missing one. The spies are cleared between steps, while the
 * list of sync calls keeps growing through a test.
 */
#include "client/router/router_controller.h"

#include "base/version_constants.h"
#include "client/router/router_2fa.h"
#include "client/router/router_session.h"
#include "client/router/router_controller_fixture.h"
#include "client/router/router_test_util.h"
#include "client/router/router_worker.h"
#include "client/router/two_factor_prompt.h"
#include "client/storage/router_store.h"
#include "messages/router_constants.h"
#include "tests/support/test_util.h"

#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{

using router_test::RouterControllerFixture;

// The text of the event for a connection attempt. It is built from the record's address, because
// the fake router's port is only known at run time.
QString connecting(const RouterConfig& config)
{
    return QStringLiteral("Connecting to router %1...").arg(config.address);
}

// --- The event log, on a controller without workers ------------------------------------------

class RouterControllerTest : public RouterControllerFixture
{
protected:
    // A context for a valid record; no worker, so nothing connects.
    void makeContext()
    {
        // With no router started, account() fills in port 1. The record is valid all the same, and
        // reload() alone moves the status to CONNECTING, which puts one entry into status_spy_.
        store(account(QStringLiteral("plain"), QStringLiteral("plain pass")));
        controller_->reload();
        ASSERT_EQ(RouterController::status(), RouterStatus::CONNECTING);
    }

    void dropContext()
    {
        // Switches the stored record off instead of removing it. reload() drops the context for a
        // disabled record, and a later makeContext() stores a fresh, enabled one.
        RouterConfig config = stored();
        config.enabled = false;
        store(config);
        controller_->reload();
        ASSERT_EQ(RouterController::status(), RouterStatus::OFFLINE);
    }
};

TEST_F(RouterControllerTest, KeepsTheLastHundredEventsAndSignalsEveryOne)
{
    startWorkers(false, false);
    makeController();
    EXPECT_EQ(RouterController::instance(), controller_.get());
    makeContext();
    // Leaves only the signals of the loop below to be counted.
    event_spy_->clear();

    // One more than kMaxEvents: adding "101" pushes out "1", so the log runs from "2" to "101",
    // while the signal is sent all 101 times.
    for (int i = 1; i <= 101; ++i) controller_->addEvent(RouterEvent::WARNING, QString::number(i));

    EXPECT_EQ(event_spy_->count(), 101);
    const QList<RouterEvent> events = controller_->events();
    ASSERT_EQ(events.size(), RouterController::kMaxEvents);
    EXPECT_EQ(events.first().text, QStringLiteral("2"));
    EXPECT_EQ(events.last().text, QStringLiteral("101"));
    EXPECT_EQ(events.last().severity, RouterEvent::WARNING);
    EXPECT_TRUE(events.last().time.isValid());
    EXPECT_EQ(eventTexts().last(), QStringLiteral("101"));
}

TEST_F(RouterControllerTest, WithoutContextEventsAreSignalledButNotKept)
{
    startWorkers(false, false);
    makeController();

    // There is no record yet, so there is no log to hold the event; listeners hear of it
    // nonetheless.
    controller_->addEvent(RouterEvent::ERROR, QStringLiteral("lost"));
    EXPECT_EQ(event_spy_->count(), 1);
    EXPECT_TRUE(controller_->events().isEmpty());

    // Clearing announces itself even with nothing to clear, which makes this the second signal,
    // and its entry is not kept either.
    controller_->clearEvents();
    ASSERT_EQ(event_spy_->count(), 2);
    EXPECT_EQ(eventTexts().at(1), QStringLiteral("Event history cleared."));
    EXPECT_TRUE(controller_->events().isEmpty());

    // The log goes with the context.
    makeContext();
    controller_->addEvent(RouterEvent::INFO, QStringLiteral("kept"));
    EXPECT_EQ(controller_->events().size(), 1);
    dropContext();
    EXPECT_TRUE(controller_->events().isEmpty());
    // The new context must start with an empty log: "kept" belonged to the old one. With no router
    // worker, no connection attempt is logged either.
    makeContext();
    EXPECT_TRUE(controller_->events().isEmpty());
}

TEST_F(RouterControllerTest, ClearingLeavesOneEntry)
{
    startWorkers(false, false);
    makeController();
    makeContext();
    for (int i = 0; i < 5; ++i) controller_->addEvent(RouterEvent::INFO, QStringLiteral("x"));
    event_spy_->clear();

    // The log is emptied first and the notice added afterwards, so five entries become one rather
    // than none or six.
    controller_->clearEvents();

    const QList<RouterEvent> events = controller_->events();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first().text, QStringLiteral("Event history cleared."));
    EXPECT_EQ(events.first().severity, RouterEvent::INFO);
    EXPECT_EQ(event_spy_->count(), 1);
}

// Uses no fixture, because the first check needs a process without a controller. The statements
// run in a child process, so the two controllers below do not exist for the tests that follow.
TEST(RouterControllerDeathTest, OneControllerAtATime)
{
    EXPECT_DEATH(RouterController::instance(), "g_instance");
    // The exclamation mark in the pattern tells the constructor's check, which wants no controller
    // yet, from the one in instance(), which wants one.
    EXPECT_DEATH(
        {
            RouterController first;
            RouterController second;
        },
        "!g_instance");
}

TEST_F(RouterControllerTest, StaticAccessorsAnswerWithoutAController)
{
    startWorkers(false, true);
    makeController();
    makeContext();
    // Only the controller goes; the valid record stays in the address book. The answers below
    // therefore depend on the controller being there, not on the record.
    controller_.reset();

    EXPECT_EQ(RouterController::status(), RouterStatus::OFFLINE);
    EXPECT_EQ(RouterController::session(), nullptr);
    EXPECT_EQ(RouterController::twoFactorPrompt(), nullptr);
    RouterController::startSyncRecordExchange();
    EXPECT_FALSE(RouterController::resetSyncStorage());
    EXPECT_TRUE(syncCalls().empty());
}

TEST_F(RouterControllerTest, WithoutWorkersTheSignInWaitsAndNothingIsHandedOn)
{
    startWorkers(false, true);
    makeController();
    makeContext();
    // The context alone is enough for CONNECTING; the status does not wait for a worker to attempt
    // anything.
    EXPECT_EQ(statuses(), std::vector<RouterStatus>{RouterStatus::CONNECTING});
    // No "Connecting" event: nothing is attempted.
    EXPECT_TRUE(eventTexts().isEmpty());

    // The sync worker is only looked up after the router worker.
    RouterController::startSyncRecordExchange();
    // Gives posted calls a chance to run before the list is checked. The recording worker is
    // running, yet the controller does not know it, since its lookup stopped at the missing router
    // worker.
    QCoreApplication::processEvents();
    EXPECT_TRUE(syncCalls().empty());
}

TEST_F(RouterControllerTest, UpdateStatusWithoutContextRepeatsOffline)
{
    startWorkers(false, false);
    makeController();
    makeContext();
    // The first call goes from CONNECTING to OFFLINE and emits. The second finds the record again,
    // still disabled, and has no context left to drop, so the list ends at two statuses.
    dropContext();
    dropContext();  // A second reload without a record emits nothing.
    EXPECT_EQ(statuses(),
              (std::vector<RouterStatus>{RouterStatus::CONNECTING, RouterStatus::OFFLINE}));
}

TEST_F(RouterControllerTest, TheVersionGateLetsTheClientsOwnVersionPass)
{
    startWorkers(false, false);
    makeController();
    makeContext();

    // Calls the slot as the router worker's signal would. An equal version passes the gate, and
    // the status remains CONNECTING because the two-factor stage is still to come.
    const QString log =
        router_test::capturedLog([&]() { controller_->onRouterAuthenticated(kCurrentVersion); });
    EXPECT_TRUE(log.contains(QStringLiteral("Connected to router"))) << log.toStdString();
    EXPECT_EQ(RouterController::status(), RouterStatus::CONNECTING);

    // Pads the version to three segments so that parts[2] exists. A version 1.2 would become 1.2.0
    // and then 1.2.1, just above the client's own.
    QList<int> parts = kCurrentVersion.segments();
    while (parts.size() < 3) parts.append(0);
    ++parts[2];
    const QVersionNumber newer(parts);
    // Arrives while the sign-in started by the first call is still open; the refusal has to end
    // that one too.
    controller_->onRouterAuthenticated(newer);

    EXPECT_EQ(RouterController::status(), RouterStatus::OFFLINE);
    ASSERT_FALSE(eventList().empty());
    const RouterEvent event = eventList().back();
    EXPECT_EQ(event.severity, RouterEvent::ERROR);
    EXPECT_EQ(event.text,
              QStringLiteral("The version of router %1 is newer than the client version (%2 > "
                             "%3). Update the client.")
                  .arg(stored().address, newer.toString(), kCurrentVersion.toString()));

    // The refused sign-in is gone: a later authentication changes nothing.
    const qsizetype events = event_spy_->count();
    // Even an acceptable version must not revive the sign-in; it would take a new reload to begin
    // again.
    controller_->onRouterAuthenticated(kCurrentVersion);
    EXPECT_EQ(event_spy_->count(), events);
    EXPECT_EQ(statuses().back(), RouterStatus::OFFLINE);
}

TEST_F(RouterControllerTest, ChannelErrorsAreSeriousOnlyForRefusedCredentialsAndCrypto)
{
    startWorkers(false, false);
    makeController();
    makeContext();
    event_spy_->clear();

    struct Case
    {
        TcpChannel::ErrorCode code;
        RouterEvent::Severity severity;
    };
    // One row for each expected result. The first two errors will not go away by trying again with
    // the same settings, the last two may.
    const Case cases[] = {
        {TcpChannel::ErrorCode::ACCESS_DENIED, RouterEvent::ERROR},
        {TcpChannel::ErrorCode::CRYPTO_ERROR, RouterEvent::ERROR},
        {TcpChannel::ErrorCode::CONNECTION_REFUSED, RouterEvent::WARNING},
        {TcpChannel::ErrorCode::REMOTE_HOST_CLOSED, RouterEvent::WARNING},
    };
    for (const Case& test : cases) controller_->onRouterError(test.code);

    const std::vector<RouterEvent> events = eventList();
    // Equal sizes mean one event for one error, which also makes the index comparison below valid.
    ASSERT_EQ(events.size(), std::size(cases));
    for (size_t i = 0; i < events.size(); ++i)
    {
        EXPECT_EQ(events[i].severity, cases[i].severity) << i;
        EXPECT_EQ(
            events[i].text,
            QStringLiteral("Network error: %1").arg(TcpChannel::errorToString(cases[i].code)));
    }
    // The sign-in goes on: status and prompt stay.
    EXPECT_EQ(RouterController::status(), RouterStatus::CONNECTING);
    // The single entry is the CONNECTING of makeContext(); four errors have added nothing to it.
    EXPECT_EQ(statuses().size(), 1u);
}

// Both roundings go up: 60000 ms is 60 s and 1 minute, while 60001 ms becomes 61 s and so 2
// minutes. A single millisecond left still shows as 1 minute, not 0.
TEST(RouterControllerLockoutTest, MinutesAreRoundedUpFromRoundedUpSeconds)
{
    const std::pair<qint64, qint64> cases[] = {{1, 1},     {999, 1},    {60000, 1},
                                               {60001, 2}, {120000, 2}, {86400000, 1440}};
    for (const auto& [milliseconds, minutes] : cases)
        EXPECT_EQ(RouterController::lockoutMinutes(milliseconds), minutes) << milliseconds;
}

TEST_F(RouterControllerTest, SyncReportsBecomeEventsAndChangeSignals)
{
    startWorkers(false, false);
    makeController();
    makeContext();
    event_spy_->clear();

    struct EventCase
    {
        SyncWorker::Event event;
        const char* text;
        RouterEvent::Severity severity;
        const char* expected;
    };
    // Only ROUTER_ERROR carries a text of its own, an error code that has to come out as readable
    // words; the other four have fixed sentences.
    const EventCase events[] = {
        {SyncWorker::Event::STORAGE_ATTACHED, "", RouterEvent::INFO, "Data synchronization is on."},
        {SyncWorker::Event::STORAGE_KEY_NOT_OPENED, "", RouterEvent::WARNING,
         "The synchronization key cannot be opened with the password of the account. Sign in "
         "with the current password on a device that is already synchronized."},
        {SyncWorker::Event::ROUTER_ERROR, "access_denied", RouterEvent::WARNING,
         "Synchronization error: Access denied."},
        {SyncWorker::Event::INVALID_ROUTER_ANSWER, "", RouterEvent::WARNING,
         "The router returned an invalid answer to the synchronization."},
        {SyncWorker::Event::DEVICE_ERROR, "", RouterEvent::WARNING,
         "Synchronization stopped because of an error on this device."},
    };
    for (const EventCase& test : events)
        controller_->onSyncEvent(test.event, QString::fromLatin1(test.text));
    // A value outside the five above must add no event. The size check below would find a sixth.
    controller_->onSyncEvent(static_cast<SyncWorker::Event>(9), QString());

    const std::vector<RouterEvent> received = eventList();
    ASSERT_EQ(received.size(), std::size(events));
    for (size_t i = 0; i < received.size(); ++i)
    {
        EXPECT_EQ(received[i].severity, events[i].severity) << i;
        EXPECT_EQ(received[i].text, QString::fromLatin1(events[i].expected)) << i;
    }

    QStringList signals;
    // The router's host signal is watched as well, though it is not expected: a change of the
    // locally stored hosts must not be reported as a change of the router's.
    const std::pair<void (RouterController::*)(), const char*> watched[] = {
        {&RouterController::sig_credentialsChanged, "credentials"},
        {&RouterController::sig_profilesChanged, "profiles"},
        {&RouterController::sig_localGroupsChanged, "local groups"},
        {&RouterController::sig_localHostsChanged, "local hosts"},
        {&RouterController::sig_hostsChanged, "router hosts"},
    };
    for (const auto& [signal, name] : watched)
    {
        QObject::connect(controller_.get(), signal, &receiver_,
                         [&signals, name = name]() { signals.append(QString::fromLatin1(name)); });
    }

    // Seven values lead to four signals, so three of them must pass silently. The signals are sent
    // during the call, hence the expected list follows the order of these numbers.
    for (int type : {5, 3, 1, 0, 4, 2, 77})
        controller_->onSyncRecordsChanged(static_cast<proto::router::SyncDataType>(type));
    EXPECT_EQ(signals, (QStringList{QStringLiteral("local hosts"), QStringLiteral("credentials"),
                                    QStringLiteral("local groups"), QStringLiteral("profiles")}));
}

// --- With the router worker and a router on loopback ------------------------------------------

class RouterControllerIntegrationTest : public RouterControllerFixture
{
protected:
    // No record is stored here, so the controller stays idle until a test stores one and calls
    // reload().
    void SetUp() override
    {
        RouterControllerFixture::SetUp();
        startRouter(routerOptions());
        startWorkers();
        makeController();
    }
};

// One long walk in which a step starts from the state the step before has left, so the steps
// cannot be reordered. The sync calls are awaited by their running total, from 1 to 4.
TEST_F(RouterControllerIntegrationTest, ReloadFollowsTheStoredRecord)
{
    // No record: nothing happens.
    controller_->reload();
    EXPECT_TRUE(statuses().empty());
    EXPECT_TRUE(eventTexts().isEmpty());

    RouterConfig config = account(QStringLiteral("plain"), QStringLiteral("plain pass"));
    store(config);
    controller_->reload();
    EXPECT_EQ(statuses(), std::vector<RouterStatus>{RouterStatus::CONNECTING});
    EXPECT_EQ(eventTexts(), QStringList{connecting(config)});
    // Brings the session online, which is what makes the sync worker hear "started".
    signInPlain();
    ASSERT_TRUE(waitForSyncCalls(1));
    EXPECT_EQ(syncCalls(), std::vector<std::string>{"started"});
    status_spy_->clear();
    event_spy_->clear();

    // The same record: no event, no status, no new connection.
    controller_->reload();
    QCoreApplication::processEvents();
    EXPECT_TRUE(statuses().empty());
    EXPECT_TRUE(eventTexts().isEmpty());

    // Only synchronisation switched: the sync worker hears of it and nothing else happens.
    config = stored();
    config.sync_enabled = true;
    store(config);
    controller_->reload();
    ASSERT_TRUE(waitForSyncCalls(2));
    EXPECT_EQ(syncCalls().back(), "sync_enabled");

    // A pending reset while online.
    ASSERT_TRUE(RouterStore(db()).setSyncStorageResetPending(config));
    controller_->reload();
    ASSERT_TRUE(waitForSyncCalls(3));
    EXPECT_EQ(syncCalls().back(), "reset_pending");

    // The address book cannot be read: everything stays.
    ASSERT_TRUE(exec(QStringLiteral("ALTER TABLE settings RENAME TO settings_away")));
    controller_->reload();
    ASSERT_TRUE(exec(QStringLiteral("ALTER TABLE settings_away RENAME TO settings")));
    EXPECT_EQ(RouterController::status(), RouterStatus::ONLINE);

    // Unreadable while signed in: the session keeps its record.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE settings SET value='!!' WHERE name='router'")));
    controller_->reload();
    EXPECT_EQ(RouterController::status(), RouterStatus::ONLINE);
    EXPECT_TRUE(statuses().empty());
    EXPECT_TRUE(eventTexts().isEmpty());
    // Still the first authentication: none of the reloads so far made the worker connect again.
    EXPECT_EQ(authenticated_, 1);

    // Another password: the session ends, OFFLINE at once, CONNECTING once the worker reconnects.
    config.password = SecureString(QStringLiteral("changed"));
    store(config);
    controller_->reload();
    // OFFLINE comes from within reload(). CONNECTING needs the worker's report, which arrives
    // through the event loop, so it cannot be in the list yet.
    EXPECT_EQ(statuses(), std::vector<RouterStatus>{RouterStatus::OFFLINE});
    EXPECT_EQ(RouterController::session(), nullptr);
    ASSERT_TRUE(waitForStatus(RouterStatus::CONNECTING));
    EXPECT_EQ(statuses(),
              (std::vector<RouterStatus>{RouterStatus::OFFLINE, RouterStatus::CONNECTING}));
    EXPECT_EQ(eventTexts().first(), connecting(config));
    ASSERT_TRUE(waitForSyncCalls(4));
    EXPECT_EQ(syncCalls().back(), "finished");

    // Unreadable without a session.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE settings SET value='!!' WHERE name='router'")));
    // The same damage as before, but with no session to protect the status turns to UNREADABLE and
    // the open sign-in is dropped.
    controller_->reload();
    EXPECT_EQ(statuses().back(), RouterStatus::UNREADABLE);
    EXPECT_EQ(RouterController::twoFactorPrompt(), nullptr);

    // Switched off: the context and its log go.
    config.enabled = false;
    store(config);
    controller_->reload();
    EXPECT_EQ(statuses().back(), RouterStatus::OFFLINE);
    EXPECT_TRUE(controller_->events().isEmpty());
}

// The flags are set in another order than the expected signals, to show that the order is the
// controller's own. Relays, clients and workspaces are watched too and must stay silent.
TEST_F(RouterControllerIntegrationTest, NotificationsBecomeChangeSignalsInFieldOrder)
{
    store(account(QStringLiteral("plain"), QStringLiteral("plain pass")));
    controller_->reload();
    signInPlain();

    QStringList signals;
    const std::pair<void (RouterController::*)(), const char*> watched[] = {
        {&RouterController::sig_tempHostsChanged, "temp"},
        {&RouterController::sig_hostsChanged, "hosts"},
        {&RouterController::sig_relaysChanged, "relays"},
        {&RouterController::sig_clientsChanged, "clients"},
        {&RouterController::sig_usersChanged, "users"},
        {&RouterController::sig_workspacesChanged, "workspaces"},
        {&RouterController::sig_groupsChanged, "groups"},
    };
    for (const auto& [signal, name] : watched)
    {
        QObject::connect(controller_.get(), signal, &receiver_,
                         [&signals, name = name]() { signals.append(QString::fromLatin1(name)); });
    }

    proto::router::RouterToClient message;
    proto::router::Notification* notification = message.mutable_notification();
    // Set as groups, users, temporary hosts, hosts; received as temporary hosts, hosts, users,
    // groups.
    notification->set_groups_dirty(true);
    notification->set_users_dirty(true);
    notification->set_temp_hosts_dirty(true);
    notification->set_hosts_dirty(true);
    inject(message);
    EXPECT_EQ(signals, (QStringList{QStringLiteral("temp"), QStringLiteral("hosts"),
                                    QStringLiteral("users"), QStringLiteral("groups")}));

    signals.clear();
    // The notification is still present in the message but has no flag set, so it must not cause a
    // signal.
    message.mutable_notification()->Clear();
    inject(message);
    controller_->onRouterMessage(9, QByteArrayLiteral("x"));
    // Both bytes have the continuation bit set, so the field tag has no end and the message cannot
    // be parsed. It has to be dropped without harm to the session.
    controller_->onRouterMessage(proto::router::CHANNEL_ID_CLIENT, QByteArrayLiteral("\xff\xff"));
    EXPECT_TRUE(signals.isEmpty());
    EXPECT_EQ(RouterController::status(), RouterStatus::ONLINE);
}

TEST_F(RouterControllerIntegrationTest, WhileSigningInEveryMessageGoesToTheSignIn)
{
    store(account(QStringLiteral("plain"), QStringLiteral("plain pass")));
    controller_->reload();
    // Stops halfway on purpose: the link is authenticated, but no challenge has been injected, so
    // the sign-in is still waiting.
    ASSERT_TRUE(waitForAuthenticated());

    // A login result on the administration channel is not a login result.
    proto::router::RouterToClient login = loginResult(1, "guid");
    const QString log = router_test::capturedLog(
        [&]()
        {
            // The bytes are a valid login result and only the channel is wrong. If the channel
            // were ignored, a session could appear without a second factor having been asked for.
            controller_->onRouterMessage(proto::router::CHANNEL_ID_ADMIN,
                                         QByteArray::fromStdString(login.SerializeAsString()));
        });
    EXPECT_FALSE(log.contains(QStringLiteral("Unexpected"))) << log.toStdString();
    EXPECT_EQ(RouterController::session(), nullptr);
    EXPECT_EQ(RouterController::status(), RouterStatus::CONNECTING);
}

TEST_F(RouterControllerIntegrationTest, LosingTheSessionAnswersItsRequestsAndSignsInAgain)
{
    store(account(QStringLiteral("plain"), QStringLiteral("plain pass")));
    controller_->reload();
    signInPlain();
    status_spy_->clear();
    event_spy_->clear();

    std::vector<std::string> answers;
    // The router takes the request and stays silent, so it is still pending when the connection is
    // closed.
    router_->misbehave(FakeRouter::Misbehaviour::DROP);
    RouterController::session()->checkHostStatus(
        100, {&receiver_, [&](const proto::router::HostStatus& status)
              {
                  answers.push_back(status.error_code());
              }});
    // Without this wait the connection could be closed before the request has reached the router,
    // and the test would cover another case.
    ASSERT_TRUE(router_->waitForReceived(2, 5s));  // The response of the sign-in, then this.

    router_->closeConnections();
    ASSERT_TRUE(waitForStatus(RouterStatus::CONNECTING));
    // The answer is awaited separately, as it need not have arrived when the status changes. Its
    // error code comes from the client's side, since the router gave no reply.
    ASSERT_TRUE(test::waitFor([&]() { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::string>{"lost_connection"});
    const QStringList texts = eventTexts();
    // The first text is left unchecked; the test fixes only what follows it, the disconnection and
    // then the new attempt.
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts[1], QStringLiteral("Disconnected from router %1.").arg(stored().address));
    EXPECT_EQ(texts[2], connecting(stored()));
    ASSERT_TRUE(waitForSyncCalls(2));
    // There is no second "started": the worker has begun to reconnect, but a session begins only
    // after a login result.
    EXPECT_EQ(syncCalls(), (std::vector<std::string>{"started", "finished"}));

    // The worker comes back by itself and the new sign-in waits for its challenge.
    ASSERT_TRUE(waitForAuthenticated(2));
    // "plain" has no second factor in the fake router and the test injects no challenge, so the
    // status stays here.
    EXPECT_EQ(RouterController::status(), RouterStatus::CONNECTING);
}

// The counterpart of losing the session: there the pending request is answered with an error, here
// its callback must not run, although receiver_ is still alive.
TEST_F(RouterControllerIntegrationTest, DestroyingTheControllerRunsNoPendingCallback)
{
    store(account(QStringLiteral("plain"), QStringLiteral("plain pass")));
    controller_->reload();
    signInPlain();

    int answers = 0;
    router_->misbehave(FakeRouter::Misbehaviour::DROP);
    RouterController::session()->checkHostStatus(100,
                                                 {&receiver_, [&](const proto::router::HostStatus&)
                                                  {
                                                      ++answers;
                                                  }});
    ASSERT_TRUE(router_->waitForReceived(2, 5s));

    // Destroying the controller ends the session, and the sync worker is still told so: "finished"
    // in the list below stems from this line.
    controller_.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(RouterController::status(), RouterStatus::OFFLINE);
    EXPECT_EQ(RouterController::session(), nullptr);
    // Does nothing without a controller, which is why "exchange" is missing from the expected
    // calls.
    RouterController::startSyncRecordExchange();
    ASSERT_TRUE(waitForSyncCalls(2));
    EXPECT_EQ(syncCalls(), (std::vector<std::string>{"started", "finished"}));
}

TEST_F(RouterControllerIntegrationTest, AStorageResetWaitsForTheConnection)
{
    EXPECT_FALSE(RouterController::resetSyncStorage());  // No router.

    RouterConfig config = account(QStringLiteral("plain"), QStringLiteral("plain pass"));
    config.sync_enabled = true;
    store(config);
    controller_->reload();
    // Removes the event of the connection attempt, so that the one about the postponed reset
    // stands alone.
    event_spy_->clear();

    // Not signed in yet: the wish is written to the address book and announced to the user, but
    // the sync worker is not called.
    EXPECT_TRUE(RouterController::resetSyncStorage());
    EXPECT_EQ(eventTexts(),
              QStringList{QStringLiteral("Data synchronization will be reset after connecting to "
                                         "router %1.")
                              .arg(config.address)});
    EXPECT_TRUE(stored().sync_reset_pending);

    signInPlain();
    event_spy_->clear();
    // Online, the sync worker is told at once and no event is needed. The list shows a single
    // "reset_pending", so the request made before the sign-in did not reach the worker as a call
    // of its own.
    EXPECT_TRUE(RouterController::resetSyncStorage());
    ASSERT_TRUE(waitForSyncCalls(2));
    EXPECT_EQ(syncCalls(), (std::vector<std::string>{"started", "reset_pending"}));
    EXPECT_TRUE(eventTexts().isEmpty());

    // Synchronisation off: nothing can be recorded.
    config = stored();
    // No reload() follows, so the controller has not been told of the change; the refusal rests on
    // what the address book now says.
    config.sync_enabled = false;
    store(config);
    EXPECT_FALSE(RouterController::resetSyncStorage());
}

// Ticks long enough that the growing waits stand out from the time a refused handshake takes,
// which varies by hundreds of milliseconds on a busy machine or under a sanitizer.
class RouterControllerRetryIntegrationTest : public RouterControllerFixture
{
protected:
    void SetUp() override
    {
        RouterControllerFixture::SetUp();
        // Must come before startWorkers(), because the router worker takes the tick when it is
        // constructed. With 80 ms, waits of 3 and 24 ticks are 240 ms and 1920 ms.
        tick_ = std::chrono::milliseconds(80);
        startRouter(routerOptions());
        startWorkers();
        makeController();
    }
};

TEST_F(RouterControllerRetryIntegrationTest, AWrongPasswordIsRetriedLessAndLessOftenUntilReloaded)
{
    store(account(QStringLiteral("plain"), QStringLiteral("wrong")));
    controller_->reload();

    const QString denied =
        QStringLiteral("Network error: %1")
            .arg(TcpChannel::errorToString(TcpChannel::ErrorCode::ACCESS_DENIED));
    // Picks the refusals out by their full text, since the events of the connection attempts lie
    // between them.
    const auto failures = [&]()
    {
        std::vector<RouterEvent> found;
        for (const RouterEvent& event : eventList())
        {
            if (event.text == denied)
                found.push_back(event);
        }
        return found;
    };
    // Five failures give four gaps, gap(0) to gap(3). The long limit leaves room for the growing
    // waits and a slow handshake on top of them.
    ASSERT_TRUE(test::waitFor([&]() { return failures().size() >= 5; }, 30s));
    const std::vector<RouterEvent> seen = failures();
    for (const RouterEvent& event : seen) EXPECT_EQ(event.severity, RouterEvent::ERROR);
    // Milliseconds between one refusal and the next. It reads entry i + 1, so with five entries 3
    // is the highest index certain to be valid.
    const auto gap = [&](size_t i)
    {
        return seen[i + 1].time.toMSecsSinceEpoch() - seen[i].time.toMSecsSinceEpoch();
    };
    // 3 and then 24 ticks, each plus the time of one refused handshake.
    EXPECT_GT(gap(3), gap(0));
    EXPECT_EQ(RouterController::status(), RouterStatus::CONNECTING);

    store(account(QStringLiteral("plain"), QStringLiteral("plain pass")));
    // Taken just before the reload, so the time measured covers the whole way to the accepted
    // handshake.
    const auto asked = QDateTime::currentMSecsSinceEpoch();
    controller_->reload();
    // The changed password ends the running attempt at once; CONNECTING returns with the worker's
    // next one.
    EXPECT_EQ(RouterController::status(), RouterStatus::OFFLINE);
    // The next try comes after the first wait again, well before the worker's own next one.
    ASSERT_TRUE(waitForAuthenticated());
    // Measured against the last wait on this same machine instead of a fixed limit. Had the reload
    // left the grown wait in force, the sign-in would have come later than this.
    EXPECT_LT(QDateTime::currentMSecsSinceEpoch() - asked, gap(3));
    EXPECT_EQ(RouterController::status(), RouterStatus::CONNECTING);
}

}  // namespace
