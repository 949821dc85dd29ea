#include "client/ui/management/local_group_dialog.h"
#include "client/ui/management/local_host_dialog.h"

#include "client/router/router_controller.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/profile_store.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/credentials/credential_combo_box.h"
#include "client/ui/management/group_combo_box.h"
#include "client/ui/management/local_entry_checks.h"
#include "client/ui/management/profile_combo_box.h"
#include "common/ui/password_edit.h"
#include "common/ui/plain_text_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using Field = LocalEntryChecks::Field;

QStringList rowTexts(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(parent); ++row)
    {
        const QModelIndex index = model->index(row, 0, parent);
        texts.append(index.data().toString());
        for (const QString& child : rowTexts(model, index))
            texts.append(QStringLiteral("  ") + child);
    }
    return texts;
}

TEST(LocalEntryChecksTest, FieldsInTheirOrderWithTheirWords)
{
    EXPECT_FALSE(LocalEntryChecks::checkName(QStringLiteral("   ")));
    EXPECT_EQ(LocalEntryChecks::checkName(QString())->text,
              QStringLiteral("Name cannot be empty."));
    const auto long_name = LocalEntryChecks::checkName(QString(65, QLatin1Char('n')));
    ASSERT_TRUE(long_name);
    EXPECT_EQ(long_name->text,
              QStringLiteral("Too long name. The maximum length of the name is 64 characters."));
    EXPECT_TRUE(long_name->select_all);
    EXPECT_FALSE(LocalEntryChecks::checkName(QString(64, QLatin1Char('n'))));
    EXPECT_FALSE(LocalEntryChecks::checkComment(QString(2048, QLatin1Char('c'))));
    EXPECT_EQ(LocalEntryChecks::checkComment(QString(2049, QLatin1Char('c')))->field,
              Field::COMMENT);

    struct Case
    {
        const char* address;
        bool valid;
    } addresses[] = {{"12345", true},      {"0", true},           {"", false},
                     {"10.0.0.1", true},   {"10.0.0.1:0", false}, {"host.example:9000", true},
                     {"[::1]:8050", true}, {"bad host", false}};
    for (const Case& test : addresses)
    {
        const auto failure = LocalEntryChecks::checkAddress(QString::fromUtf8(test.address));
        EXPECT_EQ(!failure, test.valid) << test.address;
        if (failure)
        {
            EXPECT_EQ(failure->text, QStringLiteral("An invalid host address was entered."));
        }
    }

    EXPECT_FALSE(LocalEntryChecks::checkCredentials(QString(), true));
    EXPECT_FALSE(LocalEntryChecks::checkCredentials(QStringLiteral("user"), false));
    EXPECT_EQ(LocalEntryChecks::checkCredentials(QStringLiteral("a user"), false)->field,
              Field::USER_NAME);
    const auto half = LocalEntryChecks::checkCredentials(QStringLiteral("user"), true);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->text,
              QStringLiteral("Enter both the user name and the password, or leave both empty."));
    EXPECT_TRUE(half->keep_focus);
    EXPECT_TRUE(LocalEntryChecks::checkCredentials(QString(), false));

    // The name follows while adding, until the user typed one of their own.
    EXPECT_TRUE(LocalEntryChecks::nameFollowsAddress(true, false, QStringLiteral("x")));
    EXPECT_FALSE(LocalEntryChecks::nameFollowsAddress(true, true, QStringLiteral("x")));
    EXPECT_TRUE(LocalEntryChecks::nameFollowsAddress(true, true, QString()));
    EXPECT_FALSE(LocalEntryChecks::nameFollowsAddress(false, false, QString()));
}

TEST(GroupComboBoxTest, GroupsWithTheIdZeroOrTheirOwnParentAreLeftOut)
{
    // Before, the group of id 0 stood for the root entry's id, and one that is its own parent
    // could take its siblings.
    const QList<GroupComboBox::Entry> entries = {{0, 0, QStringLiteral("Zero")},
                                                 {7, 0, QStringLiteral("B")},
                                                 {8, 8, QStringLiteral("Self")},
                                                 {9, 8, QStringLiteral("Below self")},
                                                 {0, 7, QStringLiteral("Zero below B")}};
    GroupComboBox combo;
    combo.loadGroups(QStringLiteral("Local"), QIcon(), entries, -1);
    EXPECT_EQ(rowTexts(combo.model()),
              (QStringList{QStringLiteral("Local"), QStringLiteral("  B")}));
    combo.loadGroupsWithNone(QStringLiteral("Not assigned"), entries);
    EXPECT_EQ(rowTexts(combo.model()),
              (QStringList{QStringLiteral("Not assigned"), QString(), QStringLiteral("B")}));
}

TEST(GroupComboBoxTest, TreeLeavesOutSubtreesOrphansAndLoops)
{
    GroupComboBox combo;
    const QList<GroupComboBox::Entry> entries = {
        {1, 0, QStringLiteral("A")},       {2, 1, QStringLiteral("B")},
        {3, 2, QStringLiteral("C")},       {4, 0, QStringLiteral("D")},
        {5, 99, QStringLiteral("Orphan")}, {6, 5, QStringLiteral("Orphan child")},
        {7, 8, QStringLiteral("Loop A")},  {8, 7, QStringLiteral("Loop B")}};

    combo.loadGroups(QStringLiteral("Local"), QIcon(), entries, 3);
    EXPECT_EQ(rowTexts(combo.model()),
              (QStringList{QStringLiteral("Local"), QStringLiteral("  A"), QStringLiteral("    B"),
                           QStringLiteral("  D")}));
    combo.loadGroups(QStringLiteral("Local"), QIcon(), entries, 2);
    EXPECT_EQ(rowTexts(combo.model()),
              (QStringList{QStringLiteral("Local"), QStringLiteral("  A"), QStringLiteral("  D")}));
    EXPECT_EQ(combo.currentGroupId(), 0);

    combo.loadGroups(QStringLiteral("Local"), QIcon(), entries, -1);
    combo.selectGroup(3);
    EXPECT_EQ(combo.currentGroupId(), 3);
    EXPECT_EQ(combo.currentText(), QStringLiteral("C"));
    combo.selectGroup(77);
    EXPECT_EQ(combo.currentGroupId(), 3);
    combo.showPopup();
    EXPECT_EQ(combo.currentGroupId(), 3);
    auto* view = qobject_cast<QTreeView*>(combo.view());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isExpanded(combo.model()->index(0, 0)));
    combo.hidePopup();
    combo.selectGroup(0);
    EXPECT_EQ(combo.currentGroupId(), 0);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Local"));

    combo.loadGroupsWithNone(QStringLiteral("Not assigned"), {});
    EXPECT_EQ(rowTexts(combo.model()), QStringList{QStringLiteral("Not assigned")});
    combo.loadGroupsWithNone(QStringLiteral("Not assigned"), entries);
    EXPECT_EQ(rowTexts(combo.model()).mid(0, 3),
              (QStringList{QStringLiteral("Not assigned"), QString(), QStringLiteral("A")}));
    const QModelIndex separator = combo.model()->index(1, 0);
    EXPECT_EQ(combo.model()->flags(separator), Qt::NoItemFlags);
    EXPECT_EQ(combo.currentGroupId(), 0);

    // A router's chain far deeper than any site's stops at the limit, without a crash.
    QList<GroupComboBox::Entry> chain;
    for (qint64 id = 1; id <= 100000; ++id)
        chain.append({id, id - 1, QStringLiteral("G%1").arg(id)});
    combo.loadGroups(QStringLiteral("Local"), QIcon(), chain, -1);
    int depth = 0;
    for (QModelIndex index = combo.model()->index(0, 0); combo.model()->rowCount(index) > 0;
         index = combo.model()->index(0, 0, index))
        ++depth;
    EXPECT_EQ(depth, GroupComboBox::kMaxDepth);
    combo.selectGroup(GroupComboBox::kMaxDepth);
    EXPECT_EQ(combo.currentGroupId(), GroupComboBox::kMaxDepth);

    combo.clearGroups();
    EXPECT_EQ(combo.currentGroupId(), 0);
}

// The dialogs over a temporary address book, with the router controller they listen to.
class LocalDialogsTest : public ClientUiTest
{
protected:
    void SetUp() override
    {
        ClientUiTest::SetUp();
        controller_ = std::make_unique<RouterController>();
    }
    void TearDown() override
    {
        controller_.reset();
        ClientUiTest::TearDown();
    }

    qint64 addGroup(const QString& name, qint64 parent_id = 0)
    {
        LocalGroupConfig group;
        group.name = name;
        group.parent_id = parent_id;
        EXPECT_TRUE(LocalGroupStore(db()).add(group));
        return group.id;
    }
    qint64 addHost(const QString& name, qint64 group_id)
    {
        LocalHostConfig host;
        host.name = name;
        host.group_id = group_id;
        host.address = QStringLiteral("10.0.0.1");
        EXPECT_TRUE(LocalHostStore(db()).add(host));
        return host.id;
    }

    // Shows |dialog| without a nested loop and lets it load.
    static void open(QDialog* dialog)
    {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        QTest::qWait(20);
    }

    // Presses OK; the warning it gives (empty when none) and the widget focused afterwards.
    static std::pair<QString, QString> pressOk(QDialog* dialog)
    {
        QString text;
        QTimer::singleShot(
            0,
            [&]()
            {
                if (!QTest::qWaitFor(
                        []()
                        { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                        300))
                    return;
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                text = box->text();
                box->button(QMessageBox::Ok)->click();
            });
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QTest::qWait(20);
        QWidget* focus = dialog->focusWidget();
        return {text, focus ? focus->objectName() : QString()};
    }

    // Runs |check| on an Add Group and an Add Host dialog in a new group, each shown, then
    // rejects them.
    void forEachAddDialog(const std::function<void(QDialog*)>& check)
    {
        const qint64 group = addGroup(QStringLiteral("Office"));
        LocalGroupDialog group_dialog(-1, group, nullptr);
        LocalHostDialog host_dialog(-1, group, nullptr);
        for (QDialog* dialog : std::initializer_list<QDialog*>{&group_dialog, &host_dialog})
        {
            SCOPED_TRACE(dialog->metaObject()->className());
            open(dialog);
            check(dialog);
            dialog->reject();
        }
    }

    template <class T>
    static T* child(QDialog* dialog, const char* name)
    {
        T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    std::unique_ptr<RouterController> controller_;
};

TEST_F(LocalDialogsTest, ProfileReloadKeepsTheChoice)
{
    ASSERT_TRUE(ProfileStore(db()).ensureDefaultProfile());
    ProfileConfig office;
    office.name = QStringLiteral("Office");
    ASSERT_TRUE(ProfileStore(db()).add(office));
    ProfileConfig home;
    home.name = QStringLiteral("Home");
    ASSERT_TRUE(ProfileStore(db()).add(home));

    ProfileComboBox combo;
    EXPECT_EQ(combo.currentProfileId(), 0);
    ASSERT_TRUE(combo.onReload());
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Default"));
    EXPECT_EQ(combo.itemData(0).toLongLong(), 0);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Home"));

    combo.setCurrentProfileId(office.id);
    office.name = QStringLiteral("Office 2");
    ASSERT_TRUE(ProfileStore(db()).modify(office));
    Q_EMIT controller_->sig_profilesChanged();
    EXPECT_EQ(combo.currentProfileId(), office.id);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Office 2"));

    ASSERT_TRUE(ProfileStore(db()).remove(office.id));
    Q_EMIT controller_->sig_profilesChanged();
    EXPECT_EQ(combo.currentProfileId(), 0);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Default"));
}

TEST_F(LocalDialogsTest, GroupDialogChecksInOrderAndSaves)
{
    const qint64 parent = addGroup(QStringLiteral("Parent"));
    addGroup(QStringLiteral("Taken"), parent);
    LocalGroupDialog dialog(-1, parent, nullptr);
    open(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Group"));
    auto* combo = child<GroupComboBox>(&dialog, "combo_parent_group");
    EXPECT_EQ(combo->currentGroupId(), parent);
    auto* name = child<QLineEdit>(&dialog, "edit_name");
    auto* comment = child<PlainTextEdit>(&dialog, "edit_comment");
    // The editor cuts what the user enters; the check still guards the record.
    comment->setMaxLength(-1);

    struct Step
    {
        QString name;
        QString comment;
        const char* warning;
        const char* focus;
    } steps[] = {
        {QString(), QString(2049, QLatin1Char('c')), "Name cannot be empty.", "edit_name"},
        {QStringLiteral("x"), QString(2049, QLatin1Char('c')),
         "Too long comment. The maximum length of the comment is 2048 characters.", "edit_comment"},
        {QStringLiteral("Taken"), QString(),
         "A group with this name already exists in the selected parent group.", "edit_name"},
    };
    for (const Step& step : steps)
    {
        name->setText(step.name);
        comment->setPlainText(step.comment);
        const auto [text, focus] = pressOk(&dialog);
        EXPECT_EQ(text, QString::fromUtf8(step.warning));
        EXPECT_EQ(focus, QString::fromUtf8(step.focus));
        EXPECT_TRUE(dialog.isVisible());
    }

    // Case differs: accepted.
    name->setText(QStringLiteral("taken"));
    EXPECT_TRUE(pressOk(&dialog).first.isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    LocalGroupConfig saved;
    ASSERT_EQ(LocalGroupStore(db()).find(dialog.groupId(), &saved), Database::FindResult::FOUND);
    EXPECT_EQ(saved.parent_id, parent);
}

TEST_F(LocalDialogsTest, TabLeavesTheCommentForTheButtons)
{
    forEachAddDialog(
        [](QDialog* dialog)
        {
            dialog->activateWindow();
            auto* comment = child<PlainTextEdit>(dialog, "edit_comment");
            comment->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&]() { return comment->hasFocus(); }, 5000));

            QTest::keyClick(comment, Qt::Key_Tab);
            EXPECT_FALSE(comment->toPlainText().contains(QLatin1Char('\t')));
            EXPECT_NE(dialog->focusWidget(), comment);

            // Shift+Tab comes back; typing still goes into the field.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(dialog->focusWidget(), comment);
            QTest::keyClicks(comment, QStringLiteral("rack 4"));
            EXPECT_EQ(comment->toPlainText(), QStringLiteral("rack 4"));
        });
}

// A name or comment stops at its limit while it is typed, so what the user sees is what is saved.
TEST_F(LocalDialogsTest, NameAndCommentStopAtTheirLimitsAsTheUserTypes)
{
    forEachAddDialog(
        [](QDialog* dialog)
        {
            auto* name = child<QLineEdit>(dialog, "edit_name");
            QTest::keyClicks(name, QString(63, QLatin1Char('n')) + QStringLiteral("xyz"));
            EXPECT_EQ(name->text(), QString(63, QLatin1Char('n')) + QLatin1Char('x'));

            auto* comment = child<PlainTextEdit>(dialog, "edit_comment");
            comment->setPlainText(QString(2046, QLatin1Char('c')));
            comment->moveCursor(QTextCursor::End);
            QTest::keyClicks(comment, QStringLiteral("xyz"));
            EXPECT_EQ(comment->toPlainText(),
                      QString(2046, QLatin1Char('c')) + QStringLiteral("xy"));
        });
}

TEST_F(LocalDialogsTest, EditedGroupLeavesItsSubtreeOutAndFollowsSynchronisation)
{
    const qint64 a = addGroup(QStringLiteral("A"));
    const qint64 b = addGroup(QStringLiteral("B"), a);
    addGroup(QStringLiteral("C"), b);
    LocalGroupDialog dialog(b, a, nullptr);
    open(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit Group"));
    auto* combo = child<GroupComboBox>(&dialog, "combo_parent_group");
    EXPECT_EQ(rowTexts(combo->model()),
              (QStringList{QStringLiteral("Local"), QStringLiteral("  A")}));
    EXPECT_EQ(combo->currentGroupId(), a);

    // Another device renamed it: the fields follow.
    child<QLineEdit>(&dialog, "edit_name")->setText(QStringLiteral("typed"));
    QTest::qWait(1100);
    LocalGroupConfig group;
    ASSERT_EQ(LocalGroupStore(db()).find(b, &group), Database::FindResult::FOUND);
    group.name = QStringLiteral("Renamed");
    ASSERT_TRUE(LocalGroupStore(db()).modify(group));
    Q_EMIT controller_->sig_localGroupsChanged();
    EXPECT_EQ(child<QLineEdit>(&dialog, "edit_name")->text(), QStringLiteral("Renamed"));

    // Keeping its own name, moved to the top: saved.
    combo->selectGroup(0);
    EXPECT_TRUE(pressOk(&dialog).first.isEmpty());
    ASSERT_EQ(LocalGroupStore(db()).find(b, &group), Database::FindResult::FOUND);
    EXPECT_EQ(group.parent_id, 0);
}

TEST_F(LocalDialogsTest, HostDialogChecksInOrderAndStoresTheAddressAsTyped)
{
    const qint64 group = addGroup(QStringLiteral("G"));
    addHost(QStringLiteral("Taken"), group);
    LocalHostDialog dialog(-1, group, nullptr);
    open(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Host"));
    EXPECT_EQ(child<GroupComboBox>(&dialog, "combo_group")->currentGroupId(), group);
    // An empty vault: nothing to choose.
    EXPECT_FALSE(child<QCheckBox>(&dialog, "checkbox_saved_credentials")->isEnabled());

    auto* name = child<QLineEdit>(&dialog, "edit_name");
    auto* address = child<QLineEdit>(&dialog, "edit_address");
    auto* user = child<QLineEdit>(&dialog, "edit_username");
    auto* password = child<PasswordEdit>(&dialog, "edit_password");
    struct Step
    {
        const char* name;
        const char* address;
        const char* user;
        const char* password;
        const char* warning;
        const char* focus;
    } steps[] = {
        {"", "10.0.0.1", "", "", "Name cannot be empty.", "edit_name"},
        {"h", "10.0.0.1:0", "", "", "An invalid host address was entered.", "edit_address"},
        {"h", "", "", "", "An invalid host address was entered.", "edit_address"},
        {"h", "10.0.0.1", "a user", "pw",
         "The user name can not be empty and can contain only alphabet characters, numbers and "
         "\"_\", \"-\", \".\" characters.",
         "edit_username"},
        {"h", "10.0.0.1", "user", "",
         "Enter both the user name and the password, or leave both empty.", "edit_username"},
        {"Taken", "10.0.0.1", "", "", "A host with this name already exists in the selected group.",
         "edit_name"},
    };
    for (const Step& step : steps)
    {
        name->setText(QString::fromUtf8(step.name));
        address->setText(QString::fromUtf8(step.address));
        user->setText(QString::fromUtf8(step.user));
        password->setText(QString::fromUtf8(step.password));
        // The focus stays where it is for the half-entered pair: put it on the user name.
        user->setFocus();
        const auto [text, focus] = pressOk(&dialog);
        EXPECT_EQ(text, QString::fromUtf8(step.warning)) << step.warning;
        EXPECT_EQ(focus, QString::fromUtf8(step.focus)) << step.warning;
    }

    name->setText(QStringLiteral("taken"));
    address->setText(QStringLiteral("host.example"));
    user->clear();
    password->clear();
    EXPECT_TRUE(pressOk(&dialog).first.isEmpty());
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    LocalHostConfig saved;
    ASSERT_EQ(LocalHostStore(db()).find(dialog.hostId(), &saved), Database::FindResult::FOUND);
    EXPECT_EQ(saved.address, QStringLiteral("host.example"));
    EXPECT_EQ(saved.group_id, group);
    EXPECT_EQ(saved.profile_id, 0);
    EXPECT_EQ(saved.credential_id, 0);
}

TEST_F(LocalDialogsTest, NameFollowsTheAddressOnlyWhileAddingAndUntilTyped)
{
    LocalHostDialog dialog(-1, 0, nullptr);
    open(&dialog);
    auto* name = child<QLineEdit>(&dialog, "edit_name");
    auto* address = child<QLineEdit>(&dialog, "edit_address");

    QTest::keyClicks(address, QStringLiteral("10.0"));
    EXPECT_EQ(name->text(), QStringLiteral("10.0"));
    QTest::keyClicks(name, QStringLiteral("x"));
    QTest::keyClicks(address, QStringLiteral(".0.1"));
    EXPECT_EQ(name->text(), QStringLiteral("10.0x"));
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClicks(address, QStringLiteral("5"));
    EXPECT_EQ(name->text(), QStringLiteral("10.0.0.15"));

    // Checking "Use saved credentials" with only one of the two typed clears both.
    auto* user = child<QLineEdit>(&dialog, "edit_username");
    user->setText(QStringLiteral("user"));
    child<QCheckBox>(&dialog, "checkbox_saved_credentials")->setChecked(true);
    EXPECT_TRUE(user->text().isEmpty());
    EXPECT_FALSE(user->isVisible());
    EXPECT_TRUE(child<CredentialComboBox>(&dialog, "combo_credential")->isVisible());

    const qint64 id = addHost(QStringLiteral("fixed"), 0);
    LocalHostDialog edit(id, 0, nullptr);
    open(&edit);
    EXPECT_EQ(edit.windowTitle(), QStringLiteral("Edit Host"));
    QTest::keyClicks(child<QLineEdit>(&edit, "edit_address"), QStringLiteral("9"));
    EXPECT_EQ(child<QLineEdit>(&edit, "edit_name")->text(), QStringLiteral("fixed"));
}

TEST_F(LocalDialogsTest, SynchronisedChangeReloadsTheHost)
{
    const qint64 group = addGroup(QStringLiteral("G"));
    const qint64 id = addHost(QStringLiteral("before"), 0);
    LocalHostDialog dialog(id, 0, nullptr);
    open(&dialog);
    EXPECT_EQ(child<QLineEdit>(&dialog, "edit_address")->text(), QStringLiteral("10.0.0.1"));

    QTest::qWait(1100);
    LocalHostConfig host;
    ASSERT_EQ(LocalHostStore(db()).find(id, &host), Database::FindResult::FOUND);
    host.name = QStringLiteral("after");
    host.address = QStringLiteral("10.0.0.2");
    host.group_id = group;
    ASSERT_TRUE(LocalHostStore(db()).modify(host));
    Q_EMIT controller_->sig_localHostsChanged();
    EXPECT_EQ(child<QLineEdit>(&dialog, "edit_name")->text(), QStringLiteral("after"));
    EXPECT_EQ(child<QLineEdit>(&dialog, "edit_address")->text(), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(child<GroupComboBox>(&dialog, "combo_group")->currentGroupId(), group);
}

}  // namespace
