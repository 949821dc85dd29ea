#include "client/router/router_controller_fixture.h"
#include "tests/peers/fake_sync_storage.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>

namespace router_test
{
namespace
{

// The controller with the program's sync worker, against a router that keeps a storage.
class RouterSyncIntegrationTest : public RouterControllerFixture
{
protected:
    void SetUp() override
    {
        RouterControllerFixture::SetUp();
        FakeRouter::Options options = routerOptions();
        options.sync_peer_hook = storage_.hook();
        startRouter(std::move(options));
        startWorkersWithSync();
        makeController();
    }

    FakeSyncStorage storage_;
};

TEST_F(RouterSyncIntegrationTest, SigningInWithSynchronisationOnAttachesTheDevice)
{
    RouterConfig config = account(QStringLiteral("plain"), QStringLiteral("plain pass"));
    config.sync_enabled = true;
    store(config);
    controller_->reload();
    signInPlain();

    ASSERT_TRUE(test::waitFor(
        [&] { return eventTexts().contains(QStringLiteral("Data synchronization is on.")); },
        std::chrono::seconds(10)));
    const std::optional<FakeSyncStorage::Storage> storage =
        storage_.storage(QStringLiteral("plain"));
    ASSERT_TRUE(storage);
    EXPECT_EQ(stored().sync_storage_id, storage->id);
    EXPECT_EQ(stored().sync_storage_key.size(), 32);
}

}  // namespace
}  // namespace router_test
