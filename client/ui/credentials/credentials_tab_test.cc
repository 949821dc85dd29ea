#include "client/ui/credentials/credentials_tab.h"

#include "client/storage/credential_store.h"
#include "client/ui/credentials/credential_list_model.h"
#include "client/ui/credentials/credential_test_util.h"
#include "client/ui/sync_ui_test.h"
#include "common/text/display_text.h"
#include "common/ui/password_edit.h"
#include "common/ui/ui_test_util.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace
{

using Type = CredentialConfig::Type;

class CredentialsTabTest : public SyncUiTest
{
protected:
    void SetUp() override
    {
        SyncUiTest::SetUp();
        tab_ = std::make_unique<CredentialsTab>(nullptr);
        tab_->resize(700, 400);
    }
    void TearDown() override
    {
        tab_.reset();
        SyncUiTest::TearDown();
    }

    void showAndActivate()
    {
        tab_->show();
        tab_->activate();
    }

    QTreeView* tree() const
    {
        return tab_->findChild<QTreeView*>(QStringLiteral("tree_credentials"));
    }
    QAction* action(const char* name) const
    {
        return tab_->findChild<QAction*>(QLatin1String(name));
    }
    QStringList names() const
    {
        QStringList result;
        QAbstractItemModel* model = tree()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            result.append(model->index(row, 0).data().toString());
        return result;
    }
    QString selectedName() const
    {
        const QModelIndexList rows = tree()->selectionModel()->selectedRows();
        return rows.isEmpty() ? QString() : rows.first().data().toString();
    }
    void select(const QString& name)
    {
        const QModelIndexList found = tree()->model()->match(
            tree()->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        tree()->setCurrentIndex(found.first());
    }

    // Runs |action|; whatever modal dialog it opens is handed to |inspect| (which must end it).
    // Gives the number of dialogs that appeared.
    static int countDialogs(const std::function<void()>& action,
                            const std::function<void(QDialog*)>& inspect)
    {
        int dialogs = 0;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(
            &poll, &QTimer::timeout,
            [&]()
            {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!dialog || !dialog->isVisible() || qobject_cast<QMessageBox*>(dialog) ||
                    dialog->property("seen").toBool())
                {
                    return;
                }
                dialog->setProperty("seen", true);
                ++dialogs;
                inspect(dialog);
            });
        poll.start();
        action();
        return dialogs;
    }

    // The texts of the actions of the context menu opened at |pos| of the view port.
    QStringList contextMenu(const QPoint& pos)
    {
        QStringList texts;
        test::inspectMenu([&]() { Q_EMIT tree()->customContextMenuRequested(pos); },
                          [&](QMenu* menu)
                          {
                              for (QAction* action : menu->actions()) texts.append(action->text());
                          },
                          0);
        return texts;
    }

    std::unique_ptr<CredentialsTab> tab_;
};

TEST_F(CredentialsTabTest, EmptyVault)
{
    showAndActivate();
    EXPECT_EQ(tree()->model()->rowCount(), 0);
    EXPECT_FALSE(action("action_edit")->isEnabled());
    EXPECT_FALSE(action("action_delete")->isEnabled());
    for (const char* name : {"action_add", "action_import", "action_export"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    EXPECT_EQ(contextMenu(QPoint(20, 20)), QStringList{QStringLiteral("Add Credentials")});

    // F2 and activation with nothing selected open nothing.
    const int dialogs = countDialogs(
        [&]()
        {
            QTest::keyClick(tree(), Qt::Key_F2);
            Q_EMIT tree()->activated(QModelIndex());
        },
        [](QDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(dialogs, 0);

    const Tab::ActionGroupList groups = tab_->actionGroups();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].first, Tab::ROLE_FILE);
    EXPECT_EQ(groups[0].second,
              (QList<QAction*>{action("action_export"), action("action_import")}));
    EXPECT_EQ(groups[1].first, Tab::ROLE_EDIT);
    EXPECT_EQ(groups[1].second.size(), 3);
    EXPECT_EQ(tab_->objectName(), QStringLiteral("credentials"));
    EXPECT_EQ(tab_->tabType(), Tab::TYPE_CREDENTIALS);
}

TEST_F(CredentialsTabTest, ReadsTheVaultOnlyWhenActivated)
{
    test::addCredential(QStringLiteral("Office"));
    tab_->show();
    EXPECT_EQ(tree()->model()->rowCount(), 0);
    tab_->activate();
    EXPECT_EQ(names(), QStringList{QStringLiteral("Office")});
}

TEST_F(CredentialsTabTest, DamagedEntryIsListedEditedAndDeleted)
{
    test::addCredential(QStringLiteral("Good"));
    const qint64 bad = test::addCredential(QStringLiteral("Bad"), Type::OS);
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE credentials SET data=X'00112233' WHERE id=%1").arg(bad)));
    showAndActivate();
    ASSERT_EQ(names(), (QStringList{QStringLiteral("Bad"), QStringLiteral("Good")}));
    const QModelIndex user_cell = tree()->model()->index(0, 1);
    EXPECT_TRUE(user_cell.data().toString().isEmpty());
    EXPECT_EQ(
        tree()->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(),
        QIcon(QStringLiteral(":/img/key-corrupted.svg")).pixmap(16).toImage());

    select(QStringLiteral("Bad"));
    EXPECT_TRUE(action("action_edit")->isEnabled());
    QStringList warnings;
    const int dialogs = countDialogs(
        [&]()
        { warnings = test::answerMessageBoxes([&]() { QTest::keyClick(tree(), Qt::Key_F2); }); },
        [](QDialog* dialog) { QTimer::singleShot(100, dialog, [dialog]() { dialog->reject(); }); });
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(warnings,
              QStringList{QStringLiteral("The credentials are damaged. Enter them again.")});

    const QStringList questions =
        test::answerMessageBoxes([&]() { action("action_delete")->trigger(); }, {QMessageBox::Yes});
    EXPECT_EQ(questions,
              QStringList{QStringLiteral("Are you sure you want to delete credentials \"Bad\"?")});
    EXPECT_EQ(names(), QStringList{QStringLiteral("Good")});
    EXPECT_TRUE(selectedName().isEmpty());
    EXPECT_FALSE(action("action_edit")->isEnabled());
    EXPECT_FALSE(action("action_delete")->isEnabled());
    EXPECT_EQ(exchanges(), 1);
}

// An entry with a user name of millions of characters (from a file or a synchronised book): the
// list shows and sorts by a cut of it, and the entry behind the row is whole.
TEST_F(CredentialsTabTest, HugeUserNameIsCutInTheListButKeptWhole)
{
    test::addCredential(QStringLiteral("Office"));
    CredentialConfig huge;
    huge.type = Type::OS;
    huge.name = QStringLiteral("Huge");
    huge.username = QString(3'000'000, QLatin1Char('u'));
    huge.password = SecureString(QStringLiteral("secret"));
    ASSERT_TRUE(CredentialStore(Database::instance()).add(huge));

    showAndActivate();
    tree()->sortByColumn(CredentialListModel::COLUMN_USER_NAME, Qt::DescendingOrder);
    ASSERT_EQ(names(), (QStringList{QStringLiteral("Huge"), QStringLiteral("Office")}));
    const QString shown = tree()->model()->index(0, 1).data().toString();
    EXPECT_EQ(shown.size(), kMaxDisplayTextLength);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("uuuu")));
    EXPECT_TRUE(shown.endsWith(QChar(u'\u2026')));
    EXPECT_EQ(tree()->model()->index(1, 1).data().toString(), QStringLiteral("Office user"));

    select(QStringLiteral("Huge"));
    const auto* model = static_cast<const CredentialListModel*>(tree()->model());
    const CredentialConfig* selected = model->credentialAt(tree()->currentIndex().row());
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->username, huge.username);
}

TEST_F(CredentialsTabTest, DeleteAnsweredNoChangesNothing)
{
    test::addCredential(QStringLiteral("Office"));
    test::addCredential(QStringLiteral("Lab"));
    showAndActivate();
    select(QStringLiteral("Office"));
    EXPECT_EQ(
        contextMenu(tree()->visualRect(tree()->currentIndex()).center()),
        (QStringList{QStringLiteral("Edit Credentials"), QStringLiteral("Delete Credentials")}));

    test::answerMessageBoxes([&]() { action("action_delete")->trigger(); }, {QMessageBox::No});
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Lab"), QStringLiteral("Office")}));
    EXPECT_EQ(selectedName(), QStringLiteral("Office"));
    EXPECT_EQ(exchanges(), 0);
}

TEST_F(CredentialsTabTest, AddedEntryIsSelectedWhereverTheSortPutsIt)
{
    for (const char* name : {"a", "b", "c", "d"}) test::addCredential(QString::fromLatin1(name));
    showAndActivate();
    tree()->sortByColumn(0, Qt::DescendingOrder);
    select(QStringLiteral("c"));

    const int dialogs = countDialogs(
        [&]() { action("action_add")->trigger(); },
        [](QDialog* dialog)
        {
            dialog->findChild<QLineEdit*>(QStringLiteral("edit_name"))
                ->setText(QStringLiteral("bb"));
            dialog->findChild<QLineEdit*>(QStringLiteral("edit_username"))
                ->setText(QStringLiteral("u"));
            dialog->findChild<PasswordEdit*>(QStringLiteral("edit_password"))
                ->setPassword(SecureString(QStringLiteral("p")));
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("bb"),
                                    QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(selectedName(), QStringLiteral("bb"));
    EXPECT_EQ(tree()->currentIndex().row(), 2);
    EXPECT_EQ(exchanges(), 1);
}

TEST_F(CredentialsTabTest, ReceivedChangesReloadOnlyAShownTab)
{
    const qint64 office = test::addCredential(QStringLiteral("Office"));
    test::addCredential(QStringLiteral("Lab"));
    showAndActivate();
    select(QStringLiteral("Office"));

    tab_->hide();
    test::addCredential(QStringLiteral("New"));
    Q_EMIT controller_->sig_credentialsChanged();
    EXPECT_EQ(tree()->model()->rowCount(), 2);

    showAndActivate();
    EXPECT_EQ(tree()->model()->rowCount(), 3);
    EXPECT_EQ(selectedName(), QStringLiteral("Office"));

    // Shown: a received change reloads, keeping the selection; the selected entry removed
    // leaves nothing selected.
    test::addCredential(QStringLiteral("Newer"));
    Q_EMIT controller_->sig_credentialsChanged();
    EXPECT_EQ(tree()->model()->rowCount(), 4);
    EXPECT_EQ(selectedName(), QStringLiteral("Office"));
    ASSERT_TRUE(CredentialStore(db()).remove(office));
    Q_EMIT controller_->sig_credentialsChanged();
    EXPECT_EQ(tree()->model()->rowCount(), 3);
    EXPECT_TRUE(selectedName().isEmpty());
    EXPECT_FALSE(action("action_delete")->isEnabled());
}

TEST_F(CredentialsTabTest, HeaderStateRoundTripsAndEmptyStateKeepsDefaults)
{
    QHeaderView* header = tree()->header();
    for (const QVariantMap& state :
         {QVariantMap(), QVariantMap{{QStringLiteral("columns"), QByteArray()}}})
    {
        tab_->restoreState(state);
        EXPECT_EQ(header->sectionSize(0), 200);
        EXPECT_EQ(header->sectionSize(1), 150);
        EXPECT_EQ(header->sortIndicatorSection(), 0);
        EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    }

    header->resizeSection(0, 321);
    tree()->sortByColumn(2, Qt::DescendingOrder);
    const QVariantMap saved = tab_->saveState();
    ASSERT_TRUE(saved.contains(QStringLiteral("columns")));

    CredentialsTab other(nullptr);
    other.restoreState(saved);
    QHeaderView* other_header = other.findChild<QTreeView*>()->header();
    EXPECT_EQ(other_header->sectionSize(0), 321);
    EXPECT_EQ(other_header->sortIndicatorSection(), 2);
    EXPECT_EQ(other_header->sortIndicatorOrder(), Qt::DescendingOrder);
}

}  // namespace
