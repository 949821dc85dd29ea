#ifndef BENCH_ROUTER_ADMIN_SIGNED_IN_ROUTER_H
#define BENCH_ROUTER_ADMIN_SIGNED_IN_ROUTER_H

#include "tests/peers/fake_router.h"

#include <QObject>

#include <memory>

class RouterController;
class WorkerManager;

namespace proto::router
{
class RouterToClient;
}  // namespace proto::router

// A fake router on loopback made from |options|, its administrator "admin" stored as the router
// record of the scratch address book, and the router worker and controller of the process
// running; waitOnline() finishes the sign-in. Whatever the options install (users, spaces,
// monitor) must outlive the object.
class SignedInRouter
{
public:
    // Options with the administrator's account, to which the rest is added.
    static FakeRouter::Options adminOptions();

    explicit SignedInRouter(FakeRouter::Options options);
    ~SignedInRouter();

    // The account has no second factor on the router; the client's side of that stage is played
    // here, as the router would answer it. False when the controller is not online after it.
    bool waitOnline();

    FakeRouter* router() const { return router_.get(); }

private:
    void inject(const proto::router::RouterToClient& message);

    QObject receiver_;
    bool authenticated_ = false;
    std::unique_ptr<FakeRouter> router_;
    std::unique_ptr<WorkerManager> manager_;
    std::unique_ptr<RouterController> controller_;

    Q_DISABLE_COPY(SignedInRouter)
};

#endif  // BENCH_ROUTER_ADMIN_SIGNED_IN_ROUTER_H
