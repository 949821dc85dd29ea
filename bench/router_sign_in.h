#ifndef BENCH_ROUTER_SIGN_IN_H
#define BENCH_ROUTER_SIGN_IN_H

#include "base/threading/worker.h"
#include "bench/run_until.h"
#include "client/router/router_controller.h"
#include "client/router/router_worker.h"
#include "client/router/two_factor_prompt.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"
#include "messages/router_client.pb.h"
#include "messages/router_constants.h"
#include "tests/peers/fake_router.h"

#include <memory>

// What the router benchmarks share: the program's router worker (and sync worker, when asked)
// and the router controller, signed in to a fake router on loopback as the user |account|. The
// fake router does the handshake; the sign-in's challenge and result are handed to the
// controller as the router would send them.
namespace bench
{

class RouterSignIn
{
public:
    // The router record is written first, with synchronisation on when a sync worker is given
    // to run beside the router worker.
    RouterSignIn(const FakeRouter& router, const QString& account, const QString& password,
                 std::unique_ptr<Worker> sync_worker = nullptr)
    {
        RouterConfig config;
        config.address = QStringLiteral("127.0.0.1:%1").arg(router.port());
        config.username = account;
        config.password = SecureString(password);
        config.session_type = proto::router::SESSION_TYPE_MANAGER;
        config.sync_enabled = sync_worker != nullptr;
        written_ = RouterStore(Database::instance()).save(config);

        manager_ = std::make_unique<WorkerManager>();
        auto router_worker = std::make_unique<RouterWorker>();
        router_worker_ = router_worker.get();
        manager_->add(std::move(router_worker));
        if (sync_worker)
            manager_->add(std::move(sync_worker));
        WorkerManager::setApplicationWide(manager_.get());
        manager_->start();
        controller_ = std::make_unique<RouterController>();
        QObject::connect(router_worker_, &RouterWorker::sig_authenticated, controller_.get(),
                         [this](const QVersionNumber&) { authenticated_ = true; });
    }

    ~RouterSignIn()
    {
        controller_.reset();
        manager_.reset();
        WorkerManager::setApplicationWide(nullptr);
    }

    // Connects and signs in; false when the router did not let the user in.
    bool signIn()
    {
        if (!written_)
            return false;
        controller_->reload();
        if (!runUntil([this] { return authenticated_; }, 60000))
            return false;
        proto::router::RouterToClient challenge;
        challenge.mutable_two_factor_challenge()->set_mode(proto::router::TWO_FACTOR_MODE_ACTIVE);
        inject(challenge);
        if (!RouterController::twoFactorPrompt())
            return false;
        RouterController::twoFactorPrompt()->submitCode(SecureString(QStringLiteral("123456")));
        proto::router::RouterToClient result;
        result.mutable_login_result()->set_user_id(7);
        result.mutable_login_result()->set_user_guid("guid-bench");
        inject(result);
        return RouterController::session() != nullptr;
    }

    RouterController* controller() const { return controller_.get(); }

private:
    void inject(const proto::router::RouterToClient& message)
    {
        controller_->onRouterMessage(proto::router::CHANNEL_ID_CLIENT,
                                     QByteArray::fromStdString(message.SerializeAsString()));
    }

    bool written_ = false;
    bool authenticated_ = false;
    std::unique_ptr<WorkerManager> manager_;
    RouterWorker* router_worker_ = nullptr;  // Owned by manager_.
    std::unique_ptr<RouterController> controller_;
};

}  // namespace bench

#endif  // BENCH_ROUTER_SIGN_IN_H
