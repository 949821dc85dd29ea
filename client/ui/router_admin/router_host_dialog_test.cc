#include "client/ui/router_admin/router_host_dialog.h"

#include "client/router/router_controller_fixture.h"
#include "common/ui/plain_text_edit.h"
#include "common/ui/ui_test_util.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using router_test::RouterControllerFixture;

namespace
{

class RouterHostDialogTest : public RouterControllerFixture
{
protected:
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RouterControllerFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void signIn()
    {
        startRouter(routerOptions());
        startWorkers();
        store(account(u"plain"_s, u"plain pass"_s));
        makeController();
        controller_->reload();
        signInPlain();
    }

    static RouterHost host(quint64 id, qint64 revision)
    {
        RouterHost result;
        result.host_id = id;
        result.revision = revision;
        result.display_name = u"old name"_s;
        result.computer_name = u"pc-%1"_s.arg(id);
        return result;
    }

    static void clickOk(RouterHostDialog* dialog)
    {
        dialog->findChild<QDialogButtonBox*>(u"button_box"_s)
            ->button(QDialogButtonBox::Ok)
            ->click();
    }
};

TEST_F(RouterHostDialogTest, SendsTheEditAndIsAcceptedOnceTheRouterConfirms)
{
    signIn();
    RouterHostDialog dialog(host(100, 0), nullptr);
    EXPECT_EQ(dialog.windowTitle(), u"Host Properties"_s);
    dialog.findChild<QLineEdit*>(u"edit_display_name"_s)->setText(u"new name"_s);
    dialog.findChild<PlainTextEdit*>(u"edit_comment"_s)->setPlainText(u"a comment"_s);
    dialog.open();

    clickOk(&dialog);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !dialog.isVisible(); }, 5000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.host().display_name, u"new name"_s);

    const FakeRouter::Directory directory = router_->directory();
    ASSERT_FALSE(directory.hosts.empty());
    EXPECT_EQ(directory.hosts[0].display_name(), "new name");
    EXPECT_EQ(directory.hosts[0].comment(), "a comment");
}

TEST_F(RouterHostDialogTest, ARefusalIsShownAndTheDialogStaysOpen)
{
    signIn();
    RouterHostDialog dialog(host(100, 7), nullptr);
    dialog.open();

    const QStringList warnings = test::answerMessageBoxes(
        [&]()
        {
            clickOk(&dialog);
            QTest::qWaitFor([&]() { return dialog.isEnabled(); }, 5000);
        });
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_FALSE(warnings[0].isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_EQ(router_->directory().hosts[0].display_name(), "");

    // Losing the router rejects it.
    router_->closeConnections();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !dialog.isVisible(); }, 5000));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
