#include "bench/router_admin/signed_in_router.h"

#include "base/threading/worker.h"
#include "client/router/router_controller.h"
#include "client/router/router_worker.h"
#include "client/router/two_factor_prompt.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <cstdio>

// static
FakeRouter::Options SignedInRouter::adminOptions()
{
    FakeRouter::Options options;
    options.accounts.push_back({QStringLiteral("admin"),
                                QStringLiteral("admin pass"),
                                QStringLiteral("8192"),
                                1 | 2 | 16,
                                {}});
    return options;
}

SignedInRouter::SignedInRouter(FakeRouter::Options options)
{
    router_ = std::make_unique<FakeRouter>(std::move(options));

    RouterConfig config;
    config.address = QStringLiteral("127.0.0.1:%1").arg(router_->port());
    config.username = QStringLiteral("admin");
    config.password = SecureString(QStringLiteral("admin pass"));
    config.session_type = proto::router::SESSION_TYPE_ADMIN;
    if (!RouterStore(Database::instance()).save(config))
        std::fprintf(stderr, "the router record could not be stored\n");

    manager_ = std::make_unique<WorkerManager>();
    auto worker = std::make_unique<RouterWorker>(std::chrono::milliseconds(20));
    QObject::connect(worker.get(), &RouterWorker::sig_authenticated, &receiver_,
                     [this](const QVersionNumber&) { authenticated_ = true; });
    manager_->add(std::move(worker));
    WorkerManager::setApplicationWide(manager_.get());
    manager_->start();
    controller_ = std::make_unique<RouterController>();
    controller_->reload();
}

SignedInRouter::~SignedInRouter()
{
    controller_.reset();
    WorkerManager::setApplicationWide(nullptr);
    manager_.reset();
    router_.reset();
}

bool SignedInRouter::waitOnline()
{
    QElapsedTimer timer;
    timer.start();
    while (!authenticated_ && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    proto::router::RouterToClient challenge;
    challenge.mutable_two_factor_challenge()->set_mode(proto::router::TWO_FACTOR_MODE_ACTIVE);
    inject(challenge);
    if (TwoFactorPrompt* prompt = RouterController::twoFactorPrompt())
        prompt->submitCode(SecureString(QStringLiteral("123456")));
    proto::router::RouterToClient login;
    login.mutable_login_result()->set_user_id(1);
    login.mutable_login_result()->set_user_guid("guid-admin");
    inject(login);
    if (RouterController::status() != RouterStatus::ONLINE)
        std::fprintf(stderr, "router status %d\n", static_cast<int>(RouterController::status()));
    return RouterController::status() == RouterStatus::ONLINE;
}

void SignedInRouter::inject(const proto::router::RouterToClient& message)
{
    controller_->onRouterMessage(proto::router::CHANNEL_ID_CLIENT,
                                 QByteArray::fromStdString(message.SerializeAsString()));
}
