#include "client/ui/management/management_tab.h"

#include "base/sql/sql_transaction.h"
#include "client/router/router_controller.h"
#include "client/ui/client_ui_test.h"
#include "client/settings/user_settings.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/ui/management/local_group_widget.h"
#include "client/ui/management/local_host_list_model.h"
#include "client/ui/management/sidebar.h"

#include "base/crypto/data_cryptor.h"
#include "client/storage/unlock_store.h"
#include "client/ui/file_dialog.h"
#include "client/ui/management/search_widget.h"
#include "common/ui/ui_test_util.h"
#include "tests/support/test_util.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using Rules = ManagementActionRules;

class ManagementTabTest : public ClientUiTest
{
protected:
    void SetUp() override
    {
        ClientUiTest::SetUp();
        UserSettings().setOnlineCheckEnabled(false);
    }
    void TearDown() override
    {
        tab_.reset();
        ClientUiTest::TearDown();
    }

    ManagementTab* makeTab()
    {
        tab_.reset();
        tab_ = std::make_unique<ManagementTab>(nullptr);
        tab_->resize(900, 500);
        tab_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tab_.get()));
        return tab_.get();
    }

    qint64 addGroup(const QString& name)
    {
        LocalGroupConfig group;
        group.name = name;
        EXPECT_TRUE(LocalGroupStore(db()).add(group));
        return group.id;
    }
    qint64 addHost(const QString& name, qint64 group_id)
    {
        LocalHostConfig host;
        host.name = name;
        host.group_id = group_id;
        host.address = QStringLiteral("127.0.0.1:1");
        EXPECT_TRUE(LocalHostStore(db()).add(host));
        return host.id;
    }

    bool visible(Rules::Action action) const { return tab_->action(action)->isVisible(); }

    void selectGroup(const QString& name)
    {
        const QList<QTreeWidgetItem*> items =
            tab_->sidebar()->treeWidget()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(items.isEmpty());
        tab_->sidebar()->treeWidget()->setCurrentItem(items.first());
    }

    void selectRows(const QList<int>& rows)
    {
        QTreeView* view = tab_->localGroupWidget()->treeView();
        view->clearSelection();
        for (int row : rows)
        {
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    std::unique_ptr<ManagementTab> tab_;
};

TEST_F(ManagementTabTest, IsTheHostsTabWithItsActionGroups)
{
    ManagementTab* tab = makeTab();
    EXPECT_EQ(tab->objectName(), QStringLiteral("hosts"));
    EXPECT_EQ(tab->tabType(), Tab::TYPE_MANAGEMENT);
    EXPECT_FALSE(tab->isClosable());
    EXPECT_EQ(tab->currentPage(), tab->localGroupWidget());

    const Tab::ActionGroupList groups = tab->actionGroups();
    ASSERT_EQ(groups.size(), 9);
    EXPECT_EQ(groups[0].first, Tab::ROLE_FILE);
    EXPECT_EQ(groups[5].second.size(), 9);
    EXPECT_EQ(groups[8].first, Tab::ROLE_SESSION_TYPE);
    EXPECT_TRUE(tab->action(Rules::ONLINE_CHECK)->property("fyrelMenuOnly").toBool());
    EXPECT_FALSE(tab->action(Rules::SAVE)->property("fyrelMenuOnly").toBool());
    EXPECT_EQ(tab->action(Rules::RELOAD)->shortcut(), QKeySequence(Qt::Key_F5));
    // The router's single controller lives with the tab.
    EXPECT_EQ(RouterController::instance()->parent(), tab);
}

TEST_F(ManagementTabTest, StoredSessionTypeChecksItsToggleAndIsStoredBack)
{
    struct Case
    {
        uint32_t stored;
        proto::peer::SessionType expected;
    } cases[] = {{1, proto::peer::SESSION_TYPE_DESKTOP},
                 {32, proto::peer::SESSION_TYPE_TERMINAL},
                 {16, proto::peer::SESSION_TYPE_CHAT},
                 {2, proto::peer::SESSION_TYPE_UNKNOWN}};
    for (const Case& test : cases)
    {
        UserSettings().setSessionType(test.stored);
        makeTab();
        EXPECT_EQ(tab_->defaultSessionType(), test.expected) << test.stored;
        tab_.reset();
        EXPECT_EQ(UserSettings().sessionType(), static_cast<uint32_t>(test.expected));
    }
}

TEST_F(ManagementTabTest, StateHasEveryKeyAndAnEmptyMapRestoresTheDefaults)
{
    ManagementTab* tab = makeTab();
    const QVariantMap state = tab->saveState();
    const QStringList keys = {QStringLiteral("local_group"),
                              QStringLiteral("router_group"),
                              QStringLiteral("router_hosts"),
                              QStringLiteral("router_temp_hosts"),
                              QStringLiteral("router_qs_hosts"),
                              QStringLiteral("router_users"),
                              QStringLiteral("router_clients"),
                              QStringLiteral("router_relays"),
                              QStringLiteral("router_access_log"),
                              QStringLiteral("router_status"),
                              QStringLiteral("search"),
                              QStringLiteral("splitter"),
                              QStringLiteral("sidebar")};
    EXPECT_EQ(state.keys().size(), keys.size());
    for (const QString& key : keys) EXPECT_TRUE(state.contains(key)) << key.toStdString();

    tab->restoreState(QVariantMap());
    auto* splitter = tab->findChild<QSplitter*>(QStringLiteral("splitter"));
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->sizes().first(), 260);
}

TEST_F(ManagementTabTest, ALargeGroupIsShownOverManyPassesInTheOrderOfASmallOne)
{
    // More hosts than a group shown at once, with names whose numbers sort by value and ties.
    const int count = LocalGroupWidget::kShowAtOnce * 2 + 321;
    const qint64 big = addGroup(QStringLiteral("Big"));
    const qint64 small = addGroup(QStringLiteral("Small"));
    {
        SqlTransaction transaction(db().db());
        ASSERT_TRUE(transaction.begin(SqlDatabase::IMMEDIATE));
        LocalHostStore store(db());
        for (int i = 0; i < count; ++i)
        {
            LocalHostConfig host;
            host.name = (i % 2 ? QStringLiteral("Node%1") : QStringLiteral("node%1")).arg(i % 500);
            host.group_id = big;
            host.address = QStringLiteral("127.0.%1.%2:1").arg(i / 250).arg(i % 250);
            host.username = QStringLiteral("user");
            host.password = SecureString(QStringLiteral("secret"));
            ASSERT_TRUE(store.add(host));
        }
        ASSERT_TRUE(transaction.commit());
    }
    for (const char* name : {"b", "a", "c"}) addHost(QString::fromLatin1(name), small);

    ManagementTab* tab = makeTab();
    LocalGroupWidget* page = tab->localGroupWidget();
    // One page of the read a pass.
    page->setReloadSlice(std::chrono::milliseconds(0));
    selectGroup(QStringLiteral("Small"));
    ASSERT_EQ(page->model()->rowCount(), 3);

    selectGroup(QStringLiteral("Big"));
    EXPECT_TRUE(page->isFilling());
    // The last group's rows are gone at once; the new ones come when read and sorted.
    EXPECT_EQ(page->model()->rowCount(), 0);
    // A host changed by synchronisation while the read runs is shown as it is now.
    QList<std::pair<qint64, QString>> names;
    ASSERT_TRUE(LocalHostStore(db()).listNames(big, &names));
    const qint64 renamed = names.first().first;
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE local_hosts SET name='renamed' WHERE id=%1").arg(renamed)));
    Q_EMIT RouterController::instance()->sig_localHostsChanged();
    ASSERT_TRUE(test::waitFor([&]() { return !page->isFilling() && !page->isReloading(); },
                              std::chrono::seconds(60)));

    QList<LocalHostConfig> stored;
    ASSERT_EQ(LocalHostStore(db()).list(big, &stored), Database::ReadResult::OK);
    LocalHostListModel reference(nullptr);
    reference.sort(LocalHostListModel::COLUMN_NAME, Qt::AscendingOrder);
    reference.setHosts(stored);
    ASSERT_EQ(page->model()->rowCount(), count);
    QStringList shown, expected;
    for (int row = 0; row < count; ++row)
    {
        shown.append(page->model()->hostAt(row)->name);
        expected.append(reference.hostAt(row)->name);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_NE(page->model()->rowOf(renamed), -1);
    EXPECT_EQ(page->model()->hostAt(page->model()->rowOf(renamed))->name,
              QStringLiteral("renamed"));

    // Another group chosen while a large one is on its way: the read is dropped and the small
    // group is there at once.
    selectGroup(QStringLiteral("Small"));
    selectGroup(QStringLiteral("Big"));
    ASSERT_TRUE(page->isFilling());
    selectGroup(QStringLiteral("Small"));
    EXPECT_FALSE(page->isFilling());
    ASSERT_EQ(page->model()->rowCount(), 3);
    EXPECT_EQ(page->model()->hostAt(0)->name, QStringLiteral("a"));
}

TEST_F(ManagementTabTest, SidebarChoosesTheGroupAndSearchingEndsOnNavigation)
{
    const qint64 group = addGroup(QStringLiteral("Servers"));
    addHost(QStringLiteral("in root"), 0);
    addHost(QStringLiteral("in group"), group);
    ManagementTab* tab = makeTab();
    LocalHostListModel* model = tab->localGroupWidget()->model();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->hostAt(0)->name, QStringLiteral("in root"));

    selectGroup(QStringLiteral("Servers"));
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->hostAt(0)->name, QStringLiteral("in group"));

    // A router signal while a local group is current changes no page.
    QSignalSpy clear(tab, &Tab::sig_clearSearch);
    Q_EMIT tab->sidebar()->sig_switchContent(SidebarItem::ROUTER);
    EXPECT_EQ(tab->currentPage(), tab->localGroupWidget());

    tab->searchTextChanged(QStringLiteral("a"));
    EXPECT_EQ(tab->searchText(), QStringLiteral("a"));
    selectGroup(QStringLiteral("Local"));
    EXPECT_GE(clear.count(), 1);
    EXPECT_EQ(model->hostAt(0)->name, QStringLiteral("in root"));
}

TEST_F(ManagementTabTest, ActionsAndMenusFollowTheSelection)
{
    addGroup(QStringLiteral("Servers"));
    for (const char* name : {"a", "b", "c"}) addHost(QString::fromLatin1(name), 0);
    ManagementTab* tab = makeTab();

    // The root group.
    EXPECT_TRUE(visible(Rules::ADD_GROUP));
    EXPECT_TRUE(visible(Rules::ADD_HOST));
    EXPECT_FALSE(visible(Rules::EDIT_GROUP));
    EXPECT_FALSE(visible(Rules::DELETE_GROUP));
    EXPECT_TRUE(visible(Rules::RELOAD));
    EXPECT_FALSE(visible(Rules::SAVE));
    EXPECT_FALSE(visible(Rules::DESKTOP_CONNECT));
    EXPECT_EQ(
        test::menuTexts(
            [&]()
            { Q_EMIT tab->sidebar()->sig_contextMenu(SidebarItem::LOCAL_GROUP, QPoint(10, 10)); }),
        (QStringList{QStringLiteral("Add Group"), QStringLiteral("-"),
                     QStringLiteral("Add Host")}));

    // Three hosts: only deleting, in the plural.
    selectRows({0, 1, 2});
    EXPECT_TRUE(visible(Rules::DELETE_HOST));
    EXPECT_EQ(tab->action(Rules::DELETE_HOST)->text(), QStringLiteral("Delete Hosts"));
    EXPECT_FALSE(visible(Rules::EDIT_HOST));
    EXPECT_FALSE(visible(Rules::COPY_HOST));
    const qint64 first_id = tab->localGroupWidget()->model()->hostAt(0)->id;
    EXPECT_EQ(
        test::menuTexts(
            [&]() { Q_EMIT tab->localGroupWidget()->sig_contextMenu(first_id, QPoint(10, 10)); }),
        QStringList{QStringLiteral("Delete Hosts")});
    EXPECT_EQ(tab->currentHostEntryId(), -1);

    // One host: the connect entries, then editing.
    selectRows({0});
    EXPECT_EQ(tab->action(Rules::DELETE_HOST)->text(), QStringLiteral("Delete Host"));
    EXPECT_EQ(tab->currentHostEntryId(), first_id);
    EXPECT_EQ(
        test::menuTexts(
            [&]() { Q_EMIT tab->localGroupWidget()->sig_contextMenu(first_id, QPoint(10, 10)); }),
        (QStringList{QStringLiteral("Desktop"), QStringLiteral("Terminal"),
                     QStringLiteral("File Transfer"), QStringLiteral("Chat"),
                     QStringLiteral("System Information"), QStringLiteral("-"),
                     QStringLiteral("Edit Host"), QStringLiteral("Copy Host"),
                     QStringLiteral("Delete Host")}));
    // No host under the cursor.
    EXPECT_EQ(test::menuTexts(
                  [&]() { Q_EMIT tab->localGroupWidget()->sig_contextMenu(0, QPoint(10, 10)); }),
              QStringList{QStringLiteral("Add Host")});

    // A named group may be edited and deleted.
    selectGroup(QStringLiteral("Servers"));
    EXPECT_TRUE(visible(Rules::EDIT_GROUP));
    EXPECT_TRUE(visible(Rules::DELETE_GROUP));

    // Turning the automatic check off reaches the setting.
    tab->action(Rules::ONLINE_CHECK)->setChecked(true);
    EXPECT_TRUE(UserSettings().isOnlineCheckEnabled());
    tab->action(Rules::ONLINE_CHECK)->setChecked(false);
    EXPECT_FALSE(UserSettings().isOnlineCheckEnabled());
}

// The search page and the backup commands.

TEST_F(ManagementTabTest, SearchTextShowsTheSearchPageAndItsRows)
{
    const qint64 group = addGroup(QStringLiteral("Servers"));
    const qint64 lab = addHost(QStringLiteral("lab"), group);
    addHost(QStringLiteral("other"), 0);
    ManagementTab* tab = makeTab();

    tab->searchTextChanged(QStringLiteral("la"));
    tab->searchTextChanged(QStringLiteral("lab"));
    SearchWidget* page = tab->searchWidget();
    ASSERT_EQ(tab->currentPage(), page);
    EXPECT_EQ(tab->page(ManagementNavigation::PAGE_SEARCH), page);
    EXPECT_EQ(tab->searchText(), QStringLiteral("lab"));
    EXPECT_EQ(page->searchText(), QStringLiteral("lab"));
    ASSERT_EQ(page->model()->rowCount(), 1);
    EXPECT_EQ(page->model()->index(0, 2).data().toString(), QStringLiteral("Local / Servers"));

    // Nothing current yet: no host commands; a current local row offers them.
    EXPECT_EQ(tab->currentHostEntryId(), -1);
    EXPECT_FALSE(visible(Rules::EDIT_HOST));
    EXPECT_EQ(test::menuTexts([&]() { Q_EMIT page->sig_contextMenu(QPoint(10, 10)); }),
              QStringList{QStringLiteral("<no menu>")});
    page->setCurrentHost(lab);
    EXPECT_EQ(tab->currentHostEntryId(), lab);
    EXPECT_TRUE(visible(Rules::EDIT_HOST));
    EXPECT_TRUE(visible(Rules::COPY_HOST));
    EXPECT_TRUE(visible(Rules::DELETE_HOST));
    EXPECT_FALSE(visible(Rules::ADD_HOST));
    const QStringList entries =
        test::menuTexts([&]() { Q_EMIT page->sig_contextMenu(QPoint(10, 10)); });
    ASSERT_GE(entries.size(), 4);
    EXPECT_EQ(entries.mid(entries.size() - 4),
              (QStringList{QStringLiteral("-"), QStringLiteral("Edit Host"),
                           QStringLiteral("Copy Host"), QStringLiteral("Delete Host")}));

    // The row follows an edit and a removal made elsewhere.
    LocalHostConfig host;
    ASSERT_EQ(LocalHostStore(db()).find(lab, &host), Database::FindResult::FOUND);
    host.name = QStringLiteral("lab 2");
    ASSERT_TRUE(LocalHostStore(db()).modify(host));
    tab->refreshItem(lab);
    EXPECT_EQ(page->model()->index(0, 0).data().toString(), QStringLiteral("lab 2"));
    tab->removeItem(lab);
    EXPECT_EQ(page->model()->rowCount(), 0);

    EXPECT_TRUE(tab->saveState()
                    .value(QStringLiteral("search"))
                    .toMap()
                    .contains(QStringLiteral("columns")));

    tab->searchTextChanged(QString());
    EXPECT_EQ(tab->currentPage(), tab->localGroupWidget());
    EXPECT_TRUE(tab->searchText().isEmpty());
    EXPECT_TRUE(page->searchText().isEmpty());
}

TEST_F(ManagementTabTest, RestoreShowsItsReportAndRebuildsTheLocalTree)
{
    // A master password without the cost of deriving it, for the key the fixture installed.
    DataCryptor cryptor(DataCryptor::instance().key());
    const std::optional<QByteArray> verifier = cryptor.encrypt(QByteArray(32, 'v'));
    ASSERT_TRUE(verifier);
    ASSERT_TRUE(UnlockStore(db()).setMasterPassword(QByteArray(32, 's'), *verifier, 1));

    addHost(QStringLiteral("kept"), 0);
    const QString file = data_dir_->filePath(QStringLiteral("tab.fyrel-backup"));
    auto answer = [&](QWidget*, const QString&, const QString&, const QString&, QString*)
    {
        return file;
    };
    FileDialog::setOpenDialogForTesting(answer);
    FileDialog::setSaveDialogForTesting(answer);
    ManagementTab* tab = makeTab();

    const QStringList exported =
        test::answerMessageBoxes([&]() { tab->action(Rules::EXPORT_BOOK)->trigger(); });
    ASSERT_EQ(exported.size(), 1);
    EXPECT_TRUE(exported[0].startsWith(QStringLiteral("Export completed successfully.")));

    addGroup(QStringLiteral("Added later"));
    tab->sidebar()->reloadGroups(0);
    selectGroup(QStringLiteral("Added later"));
    const QStringList restored = test::answerMessageBoxes(
        [&]() { tab->action(Rules::IMPORT_BOOK)->trigger(); }, {QMessageBox::Yes});
    FileDialog::setOpenDialogForTesting({});
    FileDialog::setSaveDialogForTesting({});

    ASSERT_EQ(restored.size(), 2);
    EXPECT_TRUE(restored[1].startsWith(QStringLiteral("Import completed successfully.")));
    EXPECT_TRUE(
        tab->sidebar()
            ->treeWidget()
            ->findItems(QStringLiteral("Added later"), Qt::MatchExactly | Qt::MatchRecursive)
            .isEmpty());
    EXPECT_EQ(tab->sidebar()->currentItem()->text(0), QStringLiteral("Local"));
    EXPECT_EQ(tab->currentPage(), tab->localGroupWidget());
    ASSERT_EQ(tab->localGroupWidget()->model()->rowCount(), 1);
    EXPECT_EQ(tab->localGroupWidget()->model()->hostAt(0)->name, QStringLiteral("kept"));
}

}  // namespace
