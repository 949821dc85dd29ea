#ifndef CLIENT_ROUTER_ROUTER_CONTROLLER_FIXTURE_H
#define CLIENT_ROUTER_ROUTER_CONTROLLER_FIXTURE_H

#include "base/threading/worker.h"
#include "client/config/router_config.h"
#include "client/router/router_controller.h"
#include "client/storage/storage_test_util.h"
#include "client/sync/sync_worker.h"
#include "messages/router_client.pb.h"
#include "tests/peers/fake_router.h"

#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace router_test
{

// A sync worker that only notes which of its slots ran, in order, on its own thread.
class RecordingSyncWorker : public SyncWorker
{
public:
    RecordingSyncWorker() : SyncWorker(std::chrono::milliseconds(0)) {}

    std::vector<std::string> calls() const;

    void onSessionStarted() override { record("started"); }
    void onSessionFinished() override { record("finished"); }
    void onSyncEnabledChanged() override { record("sync_enabled"); }
    void onStorageResetPending() override { record("reset_pending"); }
    void onStartRecordExchange() override { record("exchange"); }

private:
    void record(const char* call);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

// A router controller over a temporary address book, with the application-wide router worker
// (short ticks) and a recording sync worker, and a fake router on loopback that knows a "plain"
// account (signed in right after the handshake, as far as the router is concerned) and an
// "operator" with a second factor.
class RouterControllerFixture : public AddressBookTest
{
protected:
    static constexpr std::chrono::milliseconds kTick{20};
    // The workers' tick; set before startWorkers().
    std::chrono::milliseconds tick_ = kTick;

    void SetUp() override;
    void TearDown() override;

    static FakeRouter::Options routerOptions();
    // Starts the router (when |options| is given) and the workers.
    void startRouter(FakeRouter::Options options);
    void startWorkers(bool router_worker = true, bool sync_worker = true);
    // The same with the program's own sync worker in place of the recording one, on |clock| when
    // given.
    void startWorkersWithSync(SyncWorker::Clock clock = {});

    RouterConfig account(const QString& user, const QString& password) const;
    void store(const RouterConfig& config);
    RouterConfig stored();

    // Makes the controller and starts watching its status and events.
    void makeController();
    std::vector<RouterStatus> statuses() const;
    QStringList eventTexts() const;
    std::vector<RouterEvent> eventList() const;
    bool waitForStatus(RouterStatus status,
                       std::chrono::milliseconds timeout = std::chrono::seconds(5));
    bool waitForAuthenticated(int count = 1);
    std::vector<std::string> syncCalls() const
    {
        return sync_worker_ ? sync_worker_->calls() : std::vector<std::string>();
    }
    bool waitForSyncCalls(size_t count);

    // Feeds a channel-2 message to the controller as if the router worker had handed it over.
    void inject(const proto::router::RouterToClient& message);
    static proto::router::RouterToClient challenge(proto::router::TwoFactorMode mode,
                                                   const std::string& uri = std::string(),
                                                   bool code_rejected = false,
                                                   int64_t blocked_seconds = 0);
    static proto::router::RouterToClient loginResult(int64_t user_id, const std::string& guid,
                                                     const std::string& token = std::string());
    // Signs the "plain" account in by a made-up two-factor exchange on an authenticated link.
    void signInPlain();

    // The same exchange with the controller another object made (the management tab's), found
    // through RouterController::instance(), once the router worker has authenticated the link.
    // startAdminForInstance() connects authenticated_ to the worker, or the test does itself.
    void signInThroughInstance();

    // routerOptions() and an "admin" account that may take every session type.
    static FakeRouter::Options adminRouterOptions();
    // Starts the router with |options| and the workers, and stores "admin" at |level| (a
    // proto::router::SessionType); the controller is left to the test.
    void startAsAdmin(FakeRouter::Options options, int level);
    // The same at the administrator level, with authenticated_ counting the router worker's
    // sign-ins, for a controller another object makes and signInThroughInstance().
    void startAdminForInstance(FakeRouter::Options options);
    // Starts the router with |options|, the workers and the controller, and signs "admin" in at
    // |level| (a proto::router::SessionType), as signInPlain() does.
    void signInAsAdmin(FakeRouter::Options options, int level);

    // The members |take| finds in the envelopes of type |Envelope| that the router received on
    // |channel|, in order.
    template <class Envelope, class Member, class Take>
    std::vector<Member> receivedMembers(uint8_t channel, Take take) const
    {
        std::vector<Member> result;
        for (const FakeRouter::Received& received : router_->received())
        {
            Envelope message;
            if (received.channel_id != channel ||
                !message.ParseFromArray(received.payload.constData(),
                                        static_cast<int>(received.payload.size())))
                continue;
            if (const Member* member = take(message))
                result.push_back(*member);
        }
        return result;
    }

    std::unique_ptr<FakeRouter> router_;
    std::unique_ptr<WorkerManager> manager_;
    RouterWorker* router_worker_ = nullptr;       // Owned by manager_.
    RecordingSyncWorker* sync_worker_ = nullptr;  // Owned by manager_.
    std::unique_ptr<RouterController> controller_;
    std::unique_ptr<QSignalSpy> status_spy_;
    std::unique_ptr<QSignalSpy> event_spy_;
    QObject receiver_;
    int authenticated_ = 0;
};

}  // namespace router_test

#endif  // CLIENT_ROUTER_ROUTER_CONTROLLER_FIXTURE_H
