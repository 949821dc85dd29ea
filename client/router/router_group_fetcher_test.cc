// The group-list fetcher on a signed-in session without a router worker: what it asks for stays
// pending until the test answers it by request id, as the router would.
#include "client/router/router_group_fetcher.h"

#include "client/router/router_controller_fixture.h"
#include "client/router/two_factor_prompt.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using router_test::RouterControllerFixture;

class RouterGroupFetcherTest : public RouterControllerFixture
{
protected:
    void TearDown() override
    {
        fetcher_.reset();
        RouterControllerFixture::TearDown();
    }

    void signIn()
    {
        startWorkers(false, false);
        makeController();
        store(account(QStringLiteral("plain"), QStringLiteral("plain pass")));
        controller_->reload();
        controller_->onRouterAuthenticated(QVersionNumber(3, 6));
        inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
        ASSERT_NE(RouterController::twoFactorPrompt(), nullptr);
        RouterController::twoFactorPrompt()->submitCode(SecureString(QStringLiteral("1")));
        inject(loginResult(7, "guid-plain"));
        ASSERT_EQ(RouterController::status(), RouterStatus::ONLINE);
    }

    void makeFetcher()
    {
        fetcher_ = std::make_unique<RouterGroupFetcher>(RouterGroupFetcher::Options());
        fetcher_->setListHandler([this](const RouterGroupFetcher::List& list)
                                 { lists_.push_back(list); });
        fetcher_->setRoundHandler([this](const RouterGroupFetcher::Round& round)
                                  { rounds_.push_back(round); });
    }

    // The router's list of |count| top-level groups, ids from |first_id|, for request |request_id|.
    void answer(int64_t request_id, int64_t workspace_id, int64_t count, int64_t first_id = 1)
    {
        proto::router::RouterToClient message;
        proto::router::GroupList* list = message.mutable_group_list();
        list->set_request_id(request_id);
        list->set_error_code("ok");
        list->set_workspace_id(workspace_id);
        for (int64_t id = first_id; id < first_id + count; ++id)
        {
            proto::router::Group* group = list->add_group();
            group->set_entry_id(id);
            group->set_name("g" + std::to_string(id));
        }
        inject(message);
    }

    std::unique_ptr<RouterGroupFetcher> fetcher_;
    std::vector<RouterGroupFetcher::List> lists_;
    std::vector<RouterGroupFetcher::Round> rounds_;
};

// A request past the session's pending timeout frees its place for the next workspace; its list,
// when it comes after all, is still handed on, and a cut it brings is told in a round of its own.
TEST_F(RouterGroupFetcherTest, ALateListIsHandedOnAndItsCutToldOnItsOwn)
{
    signIn();
    makeFetcher();
    RouterController::session()->setPendingTimeoutForTesting(std::chrono::milliseconds(50));
    // Request ids follow the workspaces: 1 to 4 at once, 5 once a place frees.
    fetcher_->fetch({1, 2, 3, 4, 5});
    EXPECT_EQ(fetcher_->inFlight(), kRouterGroupListsInFlight);
    EXPECT_EQ(fetcher_->waiting(), 1);
    ASSERT_TRUE(QTest::qWaitFor([this]() { return fetcher_->waiting() == 0; }, 20000));

    // Workspace 4 fills the directory but for one group.
    answer(4, 4, kMaxRouterGroups - 1, 1000000);
    answer(5, 5, 0);
    ASSERT_TRUE(QTest::qWaitFor([this]() { return fetcher_->inFlight() == 0; }, 20000));
    ASSERT_EQ(rounds_.size(), 1u);
    EXPECT_EQ(rounds_[0].cut_workspaces, 0);
    EXPECT_EQ(rounds_[0].unasked, 0);

    // Workspace 1 answers late, with three groups: two are cut, and that is told at once.
    answer(1, 1, 3);
    ASSERT_EQ(lists_.size(), 3u);
    EXPECT_TRUE(lists_.back().late);
    EXPECT_EQ(lists_.back().groups.size(), 1);
    EXPECT_EQ(lists_.back().cut, 2);
    ASSERT_EQ(rounds_.size(), 2u);
    EXPECT_EQ(rounds_[1].cut_workspaces, 1);
    EXPECT_EQ(rounds_[1].first_cut_workspace_id, 1);
    EXPECT_EQ(rounds_[1].first_cut_sent, 3);
    EXPECT_EQ(rounds_[1].first_cut_kept, 1);
    EXPECT_EQ(fetcher_->groupCount(), kMaxRouterGroups);
}

// A workspace that leaves the directory gives up its place in flight and in the queue, and what
// it held against the cap; its list, when it comes, is ignored.
TEST_F(RouterGroupFetcherTest, AWorkspaceThatLeavesGivesUpItsPlaceAndItsList)
{
    signIn();
    makeFetcher();
    fetcher_->fetch({1, 2, 3, 4, 5, 6, 7});
    answer(1, 1, 10);
    EXPECT_EQ(fetcher_->groupCount(), 10);
    EXPECT_EQ(fetcher_->waiting(), 2);  // 6 and 7; 5 took the place of 1.

    fetcher_->forgetWorkspace(2);  // In flight: its place goes to 6.
    fetcher_->forgetWorkspace(7);  // Waiting.
    fetcher_->forgetWorkspace(1);  // Listed: its groups no longer count.
    EXPECT_EQ(fetcher_->inFlight(), kRouterGroupListsInFlight);
    EXPECT_EQ(fetcher_->waiting(), 0);
    EXPECT_EQ(fetcher_->groupCount(), 0);

    answer(2, 2, 5);
    EXPECT_EQ(lists_.size(), 1u);
    EXPECT_EQ(fetcher_->groupCount(), 0);
    // Requests 3 to 6 are workspaces 3 to 6; their lists end the round.
    for (int64_t request = 3; request <= 6; ++request) answer(request, request, 1, request * 10);
    EXPECT_EQ(lists_.size(), 5u);
    EXPECT_EQ(fetcher_->inFlight(), 0);
    EXPECT_EQ(rounds_.size(), 1u);
    EXPECT_EQ(fetcher_->groupCount(), 4);
}

}  // namespace
