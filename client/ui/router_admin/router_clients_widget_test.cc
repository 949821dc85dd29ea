#include "client/ui/router_admin/router_clients_widget.h"

#include "client/ui/router_admin/client_list_model.h"
#include "client/ui/router_admin/router_monitor_page_test.h"
#include "common/text/router_error_text.h"
#include "messages/router_constants.h"
#include "tests/support/captured_log.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

proto::router::ClientInfo makeClient(int64_t id, const std::string& name)
{
    proto::router::ClientInfo client;
    client.set_entry_id(id);
    client.set_computer_name(name);
    client.set_user_name("user-" + std::to_string(id));
    client.set_ip_address("10.0.0." + std::to_string(id));
    client.set_timepoint(1700000000 + id);
    client.mutable_version()->set_major(2);
    client.mutable_version()->set_minor(7);
    client.mutable_version()->set_patch(static_cast<uint32_t>(id));
    client.set_architecture("x86_64");
    client.set_os_name("Linux");
    return client;
}

std::vector<proto::router::ClientInfo> clients(int count)
{
    std::vector<proto::router::ClientInfo> result;
    for (int i = 1; i <= count; ++i) result.push_back(makeClient(i, "pc-" + std::to_string(i)));
    return result;
}

class RouterClientsWidgetTest : public RouterMonitorPageTest<RouterClientsWidget>
{
protected:
    std::vector<proto::router::ClientListRequest> listRequests() const
    {
        return adminRequests<proto::router::ClientListRequest>(
            [](const proto::router::AdminToRouter& m)
            { return m.has_client_list_request() ? &m.client_list_request() : nullptr; });
    }
    std::vector<proto::router::ClientRequest> disconnects() const
    {
        return adminRequests<proto::router::ClientRequest>(
            [](const proto::router::AdminToRouter& m)
            { return m.has_client_request() ? &m.client_request() : nullptr; });
    }
    bool waitForLists(size_t count)
    {
        return QTest::qWaitFor(
            [&]()
            {
                QCoreApplication::processEvents();
                return listRequests().size() >= count && page_->model()->rowCount() >= 0;
            },
            5000);
    }
    void selectRows(const std::vector<int>& rows)
    {
        QTreeView* tree = page_->treeView();
        tree->clearSelection();
        for (int row : rows)
            tree->selectionModel()->select(page_->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

TEST_F(RouterClientsWidgetTest, PagesThroughClientsAndCapsTheTotal)
{
    monitor_.setClients(clients(30));
    start(proto::router::SESSION_TYPE_ADMIN);
    page_->showRouter();
    ASSERT_TRUE(waitForRows(30));
    ASSERT_EQ(listRequests().size(), 1u);
    EXPECT_EQ(listRequests()[0].offset(), 0);
    EXPECT_EQ(listRequests()[0].count(), 100);
    EXPECT_EQ(child<QLabel>(u"label_clients_count"_s)->text(), u"30 client(s)"_s);

    // "25": page 0 with 25.
    child<QComboBox>(u"combo_clients_page_size"_s)->setCurrentIndex(0);
    ASSERT_TRUE(waitForRows(25));
    EXPECT_EQ(listRequests().back().count(), 25);
    EXPECT_EQ(child<QComboBox>(u"combo_clients_page"_s)->count(), 2);

    // A total above the cap counts as the cap.
    proto::router::ClientList huge;
    huge.set_error_code(proto::router::kErrorOk);
    huge.set_total_count(600000);
    *huge.add_client() = makeClient(1, "pc-1");
    page_->onClientListReceived(huge);
    EXPECT_EQ(page_->pageModel().total_count, 500000);
    EXPECT_EQ(page_->pageModel().pageCount(), 20000);
    EXPECT_EQ(child<QLabel>(u"label_clients_count"_s)->text(), u"1 client(s)"_s);
}

TEST_F(RouterClientsWidgetTest, APageOfMoreClientsThanAskedIsCutAndSaysSo)
{
    monitor_.setClients(clients(30));
    start(proto::router::SESSION_TYPE_ADMIN);
    child<QComboBox>(u"combo_clients_page_size"_s)->setCurrentIndex(0);  // 25 a page.
    page_->showRouter();
    ASSERT_TRUE(waitForRows(25));

    proto::router::ClientList flood;
    flood.set_error_code(proto::router::kErrorOk);
    flood.set_total_count(5000);
    for (const proto::router::ClientInfo& client : clients(5000)) *flood.add_client() = client;
    const QString log = test::capturedLog([&]() { page_->onClientListReceived(flood); });
    EXPECT_TRUE(log.contains(u"Page of clients cut to 25 of 5000 rows"_s)) << log.toStdString();
    EXPECT_EQ(page_->model()->rowCount(), 25);
    EXPECT_EQ(child<QLabel>(u"label_clients_count"_s)->text(),
              u"25 client(s)  The router sent 5000 rows for a page of 25; only the first 25 are "
              u"shown."_s);

    // An honest page again: the notice goes.
    page_->reload();
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return child<QLabel>(u"label_clients_count"_s)->text() == u"25 client(s)"_s; }));
}

TEST_F(RouterClientsWidgetTest, ALastPageThatVanishedIsClampedAndFetchedAtOnce)
{
    monitor_.setClients(clients(60));
    start(proto::router::SESSION_TYPE_ADMIN);
    child<QComboBox>(u"combo_clients_page_size"_s)->setCurrentIndex(0);  // 25 a page.
    page_->showRouter();
    ASSERT_TRUE(waitForRows(25));
    child<QComboBox>(u"combo_clients_page"_s)->setCurrentIndex(2);
    ASSERT_TRUE(waitForRows(10));
    const size_t before = listRequests().size();

    monitor_.setClients(clients(40));
    page_->reload();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return listRequests().size() == before + 2; }));
    ASSERT_TRUE(waitForRows(15));
    EXPECT_EQ(listRequests().back().offset(), 25);
    EXPECT_EQ(page_->pageModel().current_page, 1);
}

TEST_F(RouterClientsWidgetTest, SelectionAndCurrentClientSurviveANewListBySortedId)
{
    monitor_.setClients({makeClient(1, "c"), makeClient(2, "a"), makeClient(3, "b")});
    start(proto::router::SESSION_TYPE_ADMIN);
    page_->showRouter();
    ASSERT_TRUE(waitForRows(3));
    QTreeView* tree = page_->treeView();
    selectRows({0, 2});  // Ids 1 and 3.
    tree->selectionModel()->setCurrentIndex(page_->model()->index(2, 0),
                                            QItemSelectionModel::NoUpdate);

    tree->sortByColumn(ClientListModel::COLUMN_COMPUTER_NAME, Qt::AscendingOrder);
    monitor_.setClients(
        {makeClient(4, "d"), makeClient(1, "c"), makeClient(2, "a"), makeClient(3, "b")});
    QSignalSpy changed(page_.get(), &RouterClientsWidget::sig_currentChanged);
    page_->reload();
    ASSERT_TRUE(waitForRows(4));
    EXPECT_GE(changed.count(), 1);

    QList<int64_t> selected;
    for (const auto& client : page_->selectedClients()) selected.append(client.entry_id());
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (QList<int64_t>{1, 3}));
    ASSERT_NE(page_->currentClient(), nullptr);
    EXPECT_EQ(page_->currentClient()->entry_id(), 3);
    EXPECT_EQ(page_->selectedClientCount(), 2);
}

TEST_F(RouterClientsWidgetTest, RightClicksSelectAsTheListExpects)
{
    monitor_.setClients(clients(5));
    start(proto::router::SESSION_TYPE_ADMIN);
    page_->showRouter();
    ASSERT_TRUE(waitForRows(5));
    QTreeView* tree = page_->treeView();
    QSignalSpy menus(page_.get(), &RouterClientsWidget::sig_contextMenu);
    const auto rightClick = [&](int row)
    {
        const QPoint pos = row < 0 ? QPoint(5, tree->viewport()->height() - 3)
                                   : tree->visualRect(page_->model()->index(row, 1)).center();
        Q_EMIT tree->customContextMenuRequested(pos);
    };

    selectRows({0, 1, 2});
    rightClick(1);  // One of the three: all stay.
    EXPECT_EQ(page_->selectedClientCount(), 3);
    rightClick(4);  // Another one: only it.
    EXPECT_EQ(page_->selectedClientCount(), 1);
    EXPECT_EQ(page_->currentClient()->entry_id(), 5);
    rightClick(-1);  // Below the rows.
    ASSERT_EQ(menus.count(), 3);
    EXPECT_EQ(menus[1][1].toInt(), 1);
    EXPECT_EQ(menus[2][1].toInt(), -1);
}

TEST_F(RouterClientsWidgetTest, DisconnectAsksFirstAndActsOnlyOnYes)
{
    monitor_.setClients({makeClient(1, "<b>pc</b>"), makeClient(2, "two")});
    start(proto::router::SESSION_TYPE_ADMIN);
    page_->showRouter();
    ASSERT_TRUE(waitForRows(2));
    selectRows({0});

    for (QMessageBox::StandardButton answer :
         {QMessageBox::No, QMessageBox::Escape, QMessageBox::Cancel, QMessageBox::NoButton})
    {
        const QStringList texts = answerBoxes([&]() { page_->onDisconnectClient(); }, {answer});
        ASSERT_EQ(texts.size(), 1);
        // The name goes in as it is: the box shows plain text.
        EXPECT_EQ(texts[0].toStdString(),
                  "Are you sure you want to disconnect client \"<b>pc</b>\"?");
    }
    QTest::qWait(50);
    EXPECT_TRUE(disconnects().empty());

    // Nothing selected: nothing asked.
    page_->treeView()->clearSelection();
    EXPECT_TRUE(answerBoxes([&]() { page_->onDisconnectClient(); }, {}).isEmpty());
}

TEST_F(RouterClientsWidgetTest, RefusedDisconnectsGiveOneSummaryAndOneFetch)
{
    struct Case
    {
        const char* what;
        std::vector<int> rows;
        std::vector<int64_t> refused;
        QString question;
        QString summary;
    };
    const std::vector<Case> cases = {
        {"both refused",
         {0, 1},
         {1, 2},
         u"Are you sure you want to disconnect 2 clients?"_s,
         u"Failed to disconnect 2 of the selected clients."_s},
        {"one of two refused",
         {0, 1},
         {2},
         u"Are you sure you want to disconnect 2 clients?"_s,
         u"Failed to disconnect 1 of the selected clients."_s},
        {"the only one refused",
         {0},
         {1},
         u"Are you sure you want to disconnect client \"pc-1\"?"_s,
         routerErrorText(proto::router::kErrorAccessDenied)},
        {"none refused",
         {0, 1},
         {},
         u"Are you sure you want to disconnect 2 clients?"_s,
         QString()},
    };
    monitor_.setClients(clients(2));
    start(proto::router::SESSION_TYPE_ADMIN);
    for (const Case& c : cases)
    {
        monitor_.setClients(clients(2));
        for (int64_t id : {1, 2})
            monitor_.setDisconnectCode(
                id, std::find(c.refused.begin(), c.refused.end(), id) != c.refused.end()
                        ? proto::router::kErrorAccessDenied
                        : proto::router::kErrorOk);
        page_->showRouter();
        ASSERT_TRUE(waitForRows(2)) << c.what;
        selectRows(c.rows);
        const size_t sent_before = disconnects().size();
        const size_t lists_before = listRequests().size();

        const QStringList texts = answerBoxes(
            [&]()
            {
                page_->onDisconnectClient();
                (void)QTest::qWaitFor([&]() { return listRequests().size() > lists_before; });
            },
            {QMessageBox::Yes});
        ASSERT_FALSE(texts.isEmpty()) << c.what;
        EXPECT_EQ(texts[0].toStdString(), c.question.toStdString()) << c.what;
        EXPECT_EQ(texts.size(), c.summary.isEmpty() ? 1 : 2) << c.what;
        if (!c.summary.isEmpty() && texts.size() > 1)
        {
            EXPECT_EQ(texts[1].toStdString(), c.summary.toStdString()) << c.what;
        }
        EXPECT_EQ(disconnects().size() - sent_before, c.rows.size()) << c.what;
        QTest::qWait(50);
        EXPECT_EQ(listRequests().size(), lists_before + 1) << c.what;
        EXPECT_EQ(disconnects().back().command_name(), proto::router::kCommandClientDisconnect);
    }
}

TEST_F(RouterClientsWidgetTest, NoticesFetchOnlyOnceShownAndOfflineEmptiesTheTable)
{
    monitor_.setClients(clients(3));
    start(proto::router::SESSION_TYPE_ADMIN);

    proto::router::Notification notice;
    notice.set_clients_dirty(true);
    router_->notify(notice);
    QTest::qWait(200);
    EXPECT_TRUE(listRequests().empty());

    page_->showRouter();
    ASSERT_TRUE(waitForRows(3));
    router_->notify(notice);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return listRequests().size() == 2; }));

    const qint64 pages = page_->pageModel().pageCount();
    const size_t lists = listRequests().size();
    Q_EMIT controller_->sig_statusChanged(RouterStatus::CONNECTING);
    EXPECT_EQ(page_->model()->rowCount(), 0);
    EXPECT_EQ(child<QLabel>(u"label_clients_count"_s)->text(), u"0 client(s)"_s);
    EXPECT_EQ(page_->pageModel().pageCount(), pages);
    Q_EMIT controller_->sig_statusChanged(RouterStatus::ONLINE);
    QTest::qWait(100);
    EXPECT_EQ(listRequests().size(), lists);
}

TEST_F(RouterClientsWidgetTest, OperatorsFetchNothing)
{
    monitor_.setClients(clients(3));
    start(proto::router::SESSION_TYPE_OPERATOR);
    page_->showRouter();
    page_->reload();
    QTest::qWait(200);
    EXPECT_TRUE(listRequests().empty());
    EXPECT_EQ(page_->model()->rowCount(), 0);
}

TEST_F(RouterClientsWidgetTest, CopyingARowTakesHiddenColumnsToo)
{
    monitor_.setClients({makeClient(4, "pc-4")});
    start(proto::router::SESSION_TYPE_ADMIN);
    page_->showRouter();
    ASSERT_TRUE(waitForRows(1));
    page_->treeView()->header()->setSectionHidden(ClientListModel::COLUMN_VERSION, true);
    page_->treeView()->setCurrentIndex(page_->model()->index(0, 0));
    page_->copyCurrentClientRow();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(u"2.7.4"_s));
    page_->copyCurrentClientColumn(ClientListModel::COLUMN_IP_ADDRESS);
    EXPECT_EQ(QApplication::clipboard()->text(), u"10.0.0.4"_s);
}

TEST_F(RouterClientsWidgetTest, ExportWritesTheSortedPageThatPythonReadsBack)
{
    monitor_.setClients({makeClient(1, "a"), makeClient(2, "b")});
    proto::router::ClientInfo bare;
    bare.set_entry_id(3);
    bare.set_timepoint(1700000003);
    std::vector<proto::router::ClientInfo> all = monitor_.clients();
    all.push_back(bare);
    monitor_.setClients(all);
    start(proto::router::SESSION_TYPE_ADMIN);
    page_->showRouter();
    ASSERT_TRUE(waitForRows(3));
    page_->treeView()->header()->setSectionHidden(ClientListModel::COLUMN_VERSION, true);
    page_->treeView()->sortByColumn(ClientListModel::COLUMN_CONNECT_TIME, Qt::DescendingOrder);

    const QString path = dir_.filePath(u"clients.json"_s);
    answerSaveDialog(path);
    EXPECT_TRUE(answerBoxes([&]() { page_->save(); }, {}).isEmpty());

    const QString expected =
        uR"({
    "clients": [
        {
            "architecture": "",
            "computer_name": "",
            "connect_time": "%1",
            "ip_address": "",
            "operating_system": "",
            "user_name": "",
            "version": "0.0.0"
        },
        {
            "architecture": "x86_64",
            "computer_name": "b",
            "connect_time": "%2",
            "ip_address": "10.0.0.2",
            "operating_system": "Linux",
            "user_name": "user-2",
            "version": "2.7.2"
        },
        {
            "architecture": "x86_64",
            "computer_name": "a",
            "connect_time": "%3",
            "ip_address": "10.0.0.1",
            "operating_system": "Linux",
            "user_name": "user-1",
            "version": "2.7.1"
        }
    ]
}
)"_s.arg(shortTime(1700000003), shortTime(1700000002), shortTime(1700000001));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), expected);
    struct stat st = {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    QProcess python;
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s,
                  u"import json,sys; d=json.load(open(sys.argv[1])); "
                  u"print(len(d['clients']), d['clients'][1]['computer_name'])"_s,
                  path});
    ASSERT_TRUE(python.waitForFinished(10000));
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), "3 b");

    // An empty page writes an empty array.
    monitor_.setClients({});
    page_->reload();
    ASSERT_TRUE(waitForRows(0));
    answerSaveDialog(path);
    page_->save();
    QFile empty(path);
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    EXPECT_EQ(empty.readAll(), "{\n    \"clients\": [\n    ]\n}\n");
}

}  // namespace
