#include "client/ui/router_admin/router_group_dialog.h"

#include "client/router/router_controller_fixture.h"
#include "client/router/router_session.h"
#include "client/ui/management/group_combo_box.h"
#include "common/text/router_error_text.h"
#include "common/ui/msg_box.h"
#include "common/ui/plain_text_edit.h"
#include "messages/router_constants.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

constexpr int64_t kMain = 5;

proto::router::Group makeGroup(int64_t id, int64_t parent, const char* name, int64_t revision = 1)
{
    proto::router::Group group;
    group.set_entry_id(id);
    group.set_parent_id(parent);
    group.set_name(name);
    group.set_comment(std::string("About ") + name);
    group.set_revision(revision);
    return group;
}

// The group dialog over a fake router whose space 5 ("Main") holds Office (3) with Servers (10)
// below it and Racks (11) below that, and Desks (12) at the top.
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

    void start(bool sign_in = true)
    {
        FakeRouter::Options options = routerOptions();
        options.directory.groups[kMain] = {makeGroup(3, 0, "Office"), makeGroup(10, 3, "Servers"),
                                           makeGroup(11, 10, "Racks"), makeGroup(12, 0, "Desks")};
        startRouter(std::move(options));
        startWorkers();
        store(account(u"plain"_s, u"plain pass"_s));
        makeController();
        controller_->reload();
        if (sign_in)
            signInPlain();
    }

    std::vector<proto::router::ManagerToRouter> groupRequests() const
    {
        std::vector<proto::router::ManagerToRouter> result;
        for (const FakeRouter::Received& received : router_->received())
        {
            proto::router::ManagerToRouter message;
            if (received.channel_id == proto::router::CHANNEL_ID_MANAGER &&
                message.ParseFromArray(received.payload.constData(),
                                       static_cast<int>(received.payload.size())) &&
                message.has_group_request())
                result.push_back(message);
        }
        return result;
    }

    size_t groupListRequests() const
    {
        size_t count = 0;
        for (const FakeRouter::Received& received : router_->received())
        {
            proto::router::ClientToRouter message;
            if (received.channel_id == proto::router::CHANNEL_ID_CLIENT &&
                message.ParseFromArray(received.payload.constData(),
                                       static_cast<int>(received.payload.size())) &&
                message.has_group_list_request())
                ++count;
        }
        return count;
    }

    // Answers every message box, noting its text.
    void noteWarnings()
    {
        MsgBox::setAnswerForTesting(
            [this](MsgBox* box)
            {
                warnings_.append(box->text());
                return QMessageBox::Ok;
            });
    }

    static QLineEdit* name(QDialog& dialog) { return dialog.findChild<QLineEdit*>(u"edit_name"_s); }
    static PlainTextEdit* comment(QDialog& dialog)
    {
        return dialog.findChild<PlainTextEdit*>(u"edit_comment"_s);
    }
    static GroupComboBox* parents(QDialog& dialog)
    {
        return dialog.findChild<GroupComboBox*>(u"combo_parent"_s);
    }
    static QPushButton* ok(QDialog& dialog)
    {
        return dialog.findChild<QDialogButtonBox*>(u"button_box"_s)->button(QDialogButtonBox::Ok);
    }

    // The ids the parent combo offers, depth first.
    static QList<qint64> offered(QDialog& dialog)
    {
        QList<qint64> ids;
        const auto* model = qobject_cast<const QStandardItemModel*>(parents(dialog)->model());
        if (!model)
            return ids;
        std::function<void(const QStandardItem*)> walk = [&](const QStandardItem* item)
        {
            for (int row = 0; row < item->rowCount(); ++row)
            {
                ids.append(item->child(row)->data(GroupComboBox::kGroupIdRole).toLongLong());
                walk(item->child(row));
            }
        };
        walk(model->invisibleRootItem());
        return ids;
    }

    static bool waitEnabled(QDialog& dialog)
    {
        return QTest::qWaitFor([&]() { return dialog.isEnabled(); }, 5000);
    }

    QStringList warnings_;
};

TEST_F(RouterGroupDialogTest, WhatTheParentComboOffersAndPreselects)
{
    start();
    const struct
    {
        const char* what;
        qint64 group_id;
        qint64 parent_id;
        QString title;
        QList<qint64> offered;
        qint64 selected;
        QString name;
    } cases[] = {
        {"new on the space", 0, 0, u"Add Group"_s, {0, 12, 3, 10, 11}, 0, QString()},
        {"new on a group", 0, 10, u"Add Group"_s, {0, 12, 3, 10, 11}, 10, QString()},
        {"edit: not itself nor below", 10, 0, u"Edit Group"_s, {0, 12, 3}, 3, u"Servers"_s},
        {"edit a top group", 3, 0, u"Edit Group"_s, {0, 12}, 0, u"Office"_s},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.what);
        RouterGroupDialog dialog(kMain, u"Main"_s, test.group_id, test.parent_id, nullptr);
        dialog.open();
        ASSERT_TRUE(waitEnabled(dialog));
        EXPECT_EQ(dialog.windowTitle(), test.title);
        QList<qint64> ids = offered(dialog);
        // The root first; below it the groups in whatever order the combo keeps.
        ASSERT_FALSE(ids.isEmpty());
        EXPECT_EQ(ids.takeFirst(), 0);
        QList<qint64> expected = test.offered.mid(1);
        std::sort(ids.begin(), ids.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(ids, expected);
        EXPECT_EQ(parents(dialog)->currentGroupId(), test.selected);
        if (test.selected == 0)
        {
            EXPECT_EQ(parents(dialog)->currentText(), u"Main"_s);
        }
        EXPECT_EQ(name(dialog)->text(), test.name);
        dialog.reject();
    }
}

TEST_F(RouterGroupDialogTest, NameAndCommentRulesAndTheRequestSent)
{
    start();
    noteWarnings();
    RouterGroupDialog dialog(kMain, u"Main"_s, 0, 10, nullptr);
    dialog.open();
    ASSERT_TRUE(waitEnabled(dialog));

    // Lengths: 64 for the name, 2048 for the comment.
    QTest::keyClicks(name(dialog), QString(70, u'n'));
    EXPECT_EQ(name(dialog)->text().size(), 64);
    EXPECT_EQ(comment(dialog)->maxLength(), 2048);
    comment(dialog)->setPlainText(QString(2100, u'c'));
    EXPECT_EQ(comment(dialog)->toPlainText().size(), 2048);

    // Only spaces is empty: refused, nothing sent, the dialog stays.
    name(dialog)->setText(u"   "_s);
    ok(dialog)->click();
    EXPECT_EQ(warnings_, QStringList({u"Group name cannot be empty."_s}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(groupRequests().empty());

    // Spaces around the name go; the comment goes as typed.
    name(dialog)->setText(u"  Rack B  "_s);
    comment(dialog)->setPlainText(u"  second row \n"_s);
    ok(dialog)->click();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !dialog.isVisible(); }, 5000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const std::vector<proto::router::ManagerToRouter> requests = groupRequests();
    ASSERT_EQ(requests.size(), 1u);
    const proto::router::GroupRequest& request = requests[0].group_request();
    EXPECT_EQ(request.command_name(), std::string(proto::router::kCommandGroupAdd));
    EXPECT_EQ(request.workspace_id(), kMain);
    EXPECT_EQ(request.group().name(), "Rack B");
    EXPECT_EQ(request.group().comment(), "  second row \n");
    EXPECT_EQ(request.group().parent_id(), 10);
    EXPECT_EQ(request.group().entry_id(), 0);
    EXPECT_EQ(warnings_.size(), 1);
}

TEST_F(RouterGroupDialogTest, AConflictTakesTheNewRevisionAndTheRetrySaves)
{
    start();
    RouterGroupDialog dialog(kMain, u"Main"_s, 10, 0, nullptr);
    dialog.open();
    ASSERT_TRUE(waitEnabled(dialog));
    ASSERT_EQ(name(dialog)->text(), u"Servers"_s);

    // Someone else saves the group first.
    RouterGroup other;
    other.entry_id = 10;
    other.workspace_id = kMain;
    other.parent_id = 3;
    other.name = u"Renamed elsewhere"_s;
    other.revision = 1;
    std::string code;
    QObject owner;
    RouterController::session()->modifyGroup(kMain, other,
                                             {&owner, [&](const proto::router::GroupResult& result)
                                              {
                                                  code = result.error_code();
                                              }});
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !code.empty(); }, 5000));
    ASSERT_EQ(code, proto::router::kErrorOk);

    noteWarnings();
    name(dialog)->setText(u"Typed"_s);
    comment(dialog)->setPlainText(u"Typed comment"_s);
    parents(dialog)->selectGroup(12);
    ok(dialog)->click();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !warnings_.isEmpty(); }, 5000));
    EXPECT_EQ(warnings_, QStringList({routerErrorText(proto::router::kErrorConflict)}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_EQ(name(dialog)->text(), u"Typed"_s);
    EXPECT_EQ(comment(dialog)->toPlainText(), u"Typed comment"_s);
    EXPECT_EQ(parents(dialog)->currentGroupId(), 12);

    // The retry carries the router's new revision and is taken, with what was typed.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return ok(dialog)->isEnabled(); }, 5000));
    ok(dialog)->click();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !dialog.isVisible(); }, 5000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(warnings_.size(), 1);
    proto::router::Group saved;
    const FakeRouter::Directory directory = router_->directory();
    for (const proto::router::Group& group : directory.groups.at(kMain))
    {
        if (group.entry_id() == 10)
            saved = group;
    }
    EXPECT_EQ(saved.name(), "Typed");
    EXPECT_EQ(saved.comment(), "Typed comment");
    EXPECT_EQ(saved.parent_id(), 12);
    EXPECT_EQ(saved.revision(), 3);
}

TEST_F(RouterGroupDialogTest, ACachedListIsTakenInsideTheConstructor)
{
    start();
    const size_t lists = groupListRequests();
    {
        // Not cached yet: the dialog waits for the router, disabled.
        RouterGroupDialog dialog(kMain, u"Main"_s, 11, 0, nullptr);
        EXPECT_FALSE(dialog.isEnabled());
        EXPECT_TRUE(name(dialog)->text().isEmpty());
        ASSERT_TRUE(waitEnabled(dialog));
        EXPECT_EQ(name(dialog)->text(), u"Racks"_s);
        EXPECT_EQ(groupListRequests(), lists + 1);
    }
    // Cached now: filled and enabled when the constructor returns, nothing asked.
    RouterGroupDialog dialog(kMain, u"Main"_s, 11, 0, nullptr);
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_EQ(name(dialog)->text(), u"Racks"_s);
    EXPECT_EQ(comment(dialog)->toPlainText(), u"About Racks"_s);
    EXPECT_EQ(parents(dialog)->currentGroupId(), 10);
    EXPECT_EQ(groupListRequests(), lists + 1);
}

TEST_F(RouterGroupDialogTest, FailuresAndLeavingOnline)
{
    start(false);
    noteWarnings();
    {
        // No session: disabled until closed, nothing asked.
        RouterGroupDialog dialog(kMain, u"Main"_s, 0, 0, nullptr);
        dialog.open();
        EXPECT_FALSE(dialog.isEnabled());
        EXPECT_EQ(groupListRequests(), 0u);
    }
    signInPlain();
    {
        // A refused list: one warning, rejected.
        RouterGroupDialog dialog(kMain, u"Main"_s, 0, 0, nullptr);
        dialog.open();
        ASSERT_TRUE(waitEnabled(dialog));
        RouterGroupList refused;
        refused.error_code = QString::fromLatin1(proto::router::kErrorAccessDenied);
        refused.workspace_id = kMain;
        dialog.onGroupListReceived(refused);
        EXPECT_EQ(warnings_, QStringList({u"Failed to get list of groups."_s}));
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    {
        // A refused save keeps what was typed; the connection drops: rejected.
        RouterGroupDialog dialog(kMain, u"Main"_s, 0, 0, nullptr);
        dialog.open();
        ASSERT_TRUE(waitEnabled(dialog));
        name(dialog)->setText(u"Typed"_s);
        proto::router::GroupResult refused;
        refused.set_error_code(proto::router::kErrorAccessDenied);
        dialog.onGroupResultReceived(refused);
        EXPECT_EQ(warnings_.last(), routerErrorText(proto::router::kErrorAccessDenied));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.isEnabled());
        EXPECT_EQ(name(dialog)->text(), u"Typed"_s);

        router_->closeConnections();
        ASSERT_TRUE(QTest::qWaitFor([&]() { return !dialog.isVisible(); }, 5000));
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
}

}  // namespace
