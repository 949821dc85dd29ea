#include "client/ui/router_admin/router_group_dialog.h"

#include "client/router/router_controller_fixture.h"
#include "client/router/router_session.h"
#include "common/text/router_error_text.h"
#include "common/ui/msg_box.h"
#include "messages/router_constants.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class RouterGroupDialogTest : public router_test::RouterControllerFixture
{
protected:
    void TearDown() override
    {
        MsgBox::setAnswerForTesting({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RouterControllerFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(RouterGroupDialogTest, AConflictTakesTheNewRevisionAndTheRetrySaves)
{
    FakeRouter::Options options = routerOptions();
    proto::router::Group group;
    group.set_entry_id(10);
    group.set_parent_id(3);
    group.set_name("Servers");
    group.set_revision(1);
    options.directory.groups[5] = {group};
    startRouter(std::move(options));
    startWorkers();
    store(account(u"plain"_s, u"plain pass"_s));
    makeController();
    controller_->reload();
    signInPlain();

    RouterGroupDialog dialog(5, u"Main"_s, 10, 3, nullptr);
    dialog.open();
    auto* name = dialog.findChild<QLineEdit*>();
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return name->text() == u"Servers"_s; }));

    // Someone else saves the group first.
    RouterGroup other;
    other.entry_id = 10;
    other.workspace_id = 5;
    other.parent_id = 3;
    other.name = u"Renamed elsewhere"_s;
    other.revision = 1;
    std::string code;
    QObject owner;
    RouterController::session()->modifyGroup(5, other,
                                             {&owner, [&](const proto::router::GroupResult& result)
                                              {
                                                  code = result.error_code();
                                              }});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !code.empty(); }));
    ASSERT_EQ(code, proto::router::kErrorOk);

    QStringList warnings;
    MsgBox::setAnswerForTesting(
        [&](MsgBox* box)
        {
            warnings.append(box->text());
            return QMessageBox::Ok;
        });
    name->setText(u"Typed"_s);
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ok->click();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !warnings.isEmpty(); }));
    EXPECT_EQ(warnings, QStringList({routerErrorText(proto::router::kErrorConflict)}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(name->text(), u"Typed"_s);

    // The retry carries the router's new revision and is taken, with what was typed.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return ok->isEnabled(); }));
    ok->click();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(warnings.size(), 1);
    const proto::router::Group saved = router_->directory().groups[5].front();
    EXPECT_EQ(saved.name(), "Typed");
    EXPECT_EQ(saved.parent_id(), 3);
    EXPECT_EQ(saved.revision(), 3);
}

}  // namespace
