#include "client/ui/router_admin/router_users_widget.h"

#include "client/router/two_factor_prompt.h"
#include "client/ui/router_admin/dismiss_boxes_test_util.h"
#include "client/ui/router_admin/router_page_test_fixture.h"
#include "client/ui/router_admin/user_list_model.h"
#include "common/text/router_error_text.h"
#include "common/ui/msg_box.h"
#include "common/ui/ui_test_util.h"
#include "messages/router_constants.h"
#include "tests/peers/fake_router_users.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class RouterUsersWidgetTest : public RouterPageTest<RouterUsersWidget>
{
protected:
    void start(proto::router::SessionType level = proto::router::SESSION_TYPE_ADMIN)
    {
        FakeRouter::Options options = adminRouterOptions();
        users_.install(&options);
        users_.setUsers({FakeRouterUsers::makeUser(1, "admin", 1 | 2 | 16, 1),
                         FakeRouterUsers::makeUser(5, "<b>eve</b>", 2, 1),
                         FakeRouterUsers::makeUser(6, "frank", 16, 0)});
        signInAsAdmin(std::move(options), level);
        showPage(600, 300);
        tree_ = page_->findChild<QTreeView*>(u"tree_users"_s);
    }

    bool waitForRows(int rows)
    {
        return QTest::qWaitFor([&] { return tree_->model()->rowCount() == rows; }, 5000);
    }
    // By entry id: the view sorts the rows.
    void select(qint64 id)
    {
        const int row = static_cast<UserListModel*>(tree_->model())->rowOf(id);
        tree_->setCurrentIndex(tree_->model()->index(row, 0));
    }
    int requestsOf(const char* command)
    {
        for (const auto& request : users_.takeRequests()) requests_.push_back(request);
        return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                              [command](const auto& r)
                                              { return r.command_name() == command; }));
    }

    FakeRouterUsers users_;
    std::vector<proto::router::UserRequest> requests_;
    QTreeView* tree_ = nullptr;
};

TEST_F(RouterUsersWidgetTest, ListsPagesAndCapsTheTotal)
{
    start();
    page_->showRouter();
    ASSERT_TRUE(waitForRows(3));
    auto lists = users_.takeListRequests();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].offset(), 0);
    EXPECT_EQ(lists[0].count(), 50);
    EXPECT_EQ(page_->findChild<QLabel*>(u"label_users_count"_s)->text(), u"3 user(s)"_s);

    users_.setReportedTotal(1'000'000'000'000);
    QComboBox* size = page_->findChild<QComboBox*>(u"combo_users_page_size"_s);
    size->setCurrentIndex(2);  // "100"
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page_->findChild<QComboBox*>(u"combo_users_page"_s)->count() > 1; }, 5000));
    lists = users_.takeListRequests();
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(lists.back().offset(), 0);
    EXPECT_EQ(lists.back().count(), 100);
    EXPECT_EQ(page_->findChild<QComboBox*>(u"combo_users_page"_s)->count(),
              RouterUsersWidget::kMaxTotalCount / 100);
}

TEST_F(RouterUsersWidgetTest, DeletesOnlyOnYesAndNeverTheBuiltInAccount)
{
    start();
    page_->showRouter();
    ASSERT_TRUE(waitForRows(3));

    select(1);
    ASSERT_TRUE(page_->hasSelectedUser());
    QStringList texts = test::answerMessageBoxes([&] { QTest::keyClick(tree_, Qt::Key_Delete); });
    EXPECT_EQ(texts, QStringList({u"You cannot delete a built-in user."_s}));

    select(5);
    for (test::Dismiss how : {test::Dismiss::NO, test::Dismiss::ESCAPE, test::Dismiss::CLOSE})
    {
        SCOPED_TRACE(test::dismissName(how));
        texts = test::dismissBoxes([&] { QTest::keyClick(tree_, Qt::Key_Delete); }, how);
        EXPECT_EQ(texts, QStringList({u"Are you sure you want to delete user \"<b>eve</b>\"?"_s}));
    }
    QTest::qWait(50);
    EXPECT_EQ(requestsOf(proto::router::kCommandUserDelete), 0);

    texts = test::answerMessageBoxes([&] { QTest::keyClick(tree_, Qt::Key_Delete); },
                                     {QMessageBox::Yes});
    ASSERT_EQ(texts.size(), 1);
    ASSERT_TRUE(waitForRows(2));
    EXPECT_EQ(requestsOf(proto::router::kCommandUserDelete), 1);
}

TEST_F(RouterUsersWidgetTest, AFailedListWarnsOnceWhileEmpty)
{
    users_.setListCode(proto::router::kErrorAccessDenied);
    start();
    const int boxes = test::answeredMessageBoxes();
    QStringList texts = test::answerMessageBoxes(
        [&]
        {
            page_->showRouter();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !users_.takeListRequests().empty(); }, 5000));
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return test::answeredMessageBoxes() >= boxes + 1; }, 10000));
            page_->reload();
            // The second refusal comes back without a second warning.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !users_.takeListRequests().empty(); }, 5000));
            QTest::qWait(200);
        });
    EXPECT_EQ(texts, QStringList({u"Failed to get list of users."_s}));
    EXPECT_EQ(tree_->model()->rowCount(), 0);
}

TEST_F(RouterUsersWidgetTest, AManagerAccountListsNothing)
{
    start(proto::router::SESSION_TYPE_MANAGER);
    const QStringList texts = test::answerMessageBoxes(
        [&]
        {
            page_->showRouter();
            QTest::qWait(100);
        });
    EXPECT_TRUE(texts.isEmpty());
    EXPECT_TRUE(users_.takeListRequests().empty());
    EXPECT_EQ(tree_->model()->rowCount(), 0);
}

TEST_F(RouterUsersWidgetTest, GoingOfflineEmptiesThePageUntilAskedAgain)
{
    start();
    page_->showRouter();
    ASSERT_TRUE(waitForRows(3));
    router_->closeConnections();
    ASSERT_TRUE(waitForRows(0));
    EXPECT_EQ(page_->findChild<QLabel*>(u"label_users_count"_s)->text(), u"0 user(s)"_s);
    EXPECT_FALSE(page_->hasSelectedUser());

    // Online again: nothing is fetched until the router reports a change.
    ASSERT_TRUE(waitForAuthenticated(2));
    inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
    RouterController::twoFactorPrompt()->submitCode(SecureString(u"123456"_s));
    inject(loginResult(7, "guid-plain"));
    ASSERT_EQ(RouterController::status(), RouterStatus::ONLINE);
    users_.takeListRequests();
    QTest::qWait(100);
    EXPECT_TRUE(users_.takeListRequests().empty());
    EXPECT_EQ(tree_->model()->rowCount(), 0);
    Q_EMIT controller_->sig_usersChanged();
    EXPECT_TRUE(waitForRows(3));
}

TEST_F(RouterUsersWidgetTest, AnEditedUserStaysCurrentAfterTheNewList)
{
    start();
    page_->showRouter();
    ASSERT_TRUE(waitForRows(3));
    tree_->sortByColumn(0, Qt::AscendingOrder);
    select(6);  // frank, the last row
    const int row_before = tree_->currentIndex().row();
    // Renamed so that the sort moves the row; the dialog is ended accepted without a change.
    users_.setUsers({FakeRouterUsers::makeUser(1, "admin", 1 | 2 | 16, 1),
                     FakeRouterUsers::makeUser(5, "<b>eve</b>", 2, 1),
                     FakeRouterUsers::makeUser(6, "abe", 16, 0)});
    test::playModals([&] { QTest::keyClick(tree_, Qt::Key_F2); }, {},
                     [](QDialog* dialog) { dialog->accept(); });
    auto* model = static_cast<UserListModel*>(tree_->model());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return model->userAt(model->rowOf(6))->name == u"abe"_s; }, 5000));
    EXPECT_NE(model->rowOf(6), row_before);
    EXPECT_EQ(tree_->currentIndex().row(), model->rowOf(6));
    EXPECT_TRUE(page_->hasSelectedUser());
}

TEST_F(RouterUsersWidgetTest, PagesAClampAndARefusedDelete)
{
    start();
    std::vector<proto::router::User> many = {FakeRouterUsers::makeUser(1, "admin", 1, 1)};
    for (int i = 2; i <= 60; ++i)
        many.push_back(FakeRouterUsers::makeUser(i, "user" + std::to_string(i), 2, 1));
    users_.setUsers(many);
    page_->showRouter();
    ASSERT_TRUE(waitForRows(50));
    auto* size = page_->findChild<QComboBox*>(u"combo_users_page_size"_s);
    size->setCurrentIndex(0);  // "25"
    ASSERT_TRUE(waitForRows(25));
    auto* pages = page_->findChild<QComboBox*>(u"combo_users_page"_s);
    ASSERT_EQ(pages->count(), 3);
    users_.takeListRequests();
    pages->setCurrentIndex(2);  // "3"
    ASSERT_TRUE(waitForRows(10));
    auto lists = users_.takeListRequests();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].offset(), 50);
    EXPECT_EQ(lists[0].count(), 25);

    // Another console leaves 40 users: the next list moves to page 2 and asks for it at once.
    many.resize(40);
    users_.setUsers(many);
    Q_EMIT controller_->sig_usersChanged();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pages->count() == 2 && tree_->model()->rowCount() == 15; }, 5000));
    lists = users_.takeListRequests();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[1].offset(), 25);
    EXPECT_EQ(pages->currentIndex(), 1);

    // A refused delete shows the router's text, and the list is fetched again all the same.
    users_.setCommandCode(proto::router::kErrorNotFound);
    select(30);
    const QStringList texts = test::answerMessageBoxes(
        [&]
        {
            QTest::keyClick(tree_, Qt::Key_Delete);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !users_.takeListRequests().empty(); }, 5000));
        },
        {QMessageBox::Yes});
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[1], routerErrorText(proto::router::kErrorNotFound));
    EXPECT_EQ(requestsOf(proto::router::kCommandUserDelete), 1);
}

}  // namespace
