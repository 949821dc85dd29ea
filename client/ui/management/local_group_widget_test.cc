#include "client/ui/management/local_group_widget.h"

#include "base/sql/sql_transaction.h"
#include "client/online_checker/online_checker.h"
#include "client/router/router_controller_fixture.h"
#include "client/settings/instance_settings.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/sync/sync_crypto.h"
#include "client/ui/management/local_host_list_model.h"
#include "client/ui/management/local_host_mime_data.h"
#include "messages/router_sync.pb.h"
#include "tests/peers/fake_sync_storage.h"
#include "tests/support/test_util.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

using namespace std::chrono_literals;

namespace
{

class LocalGroupWidgetTest : public router_test::RouterControllerFixture
{
protected:
    void SetUp() override
    {
        RouterControllerFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           data_dir_->filePath(QStringLiteral("config")));
        InstanceSettings::select(database_id_);
        makeController();
        page_ = std::make_unique<LocalGroupWidget>(nullptr);
        page_->resize(600, 400);
        page_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page_.get()));
    }
    void TearDown() override
    {
        page_.reset();
        // Deletions the controller and the drags scheduled must not reach the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstanceSettings::select(QString());
        RouterControllerFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    qint64 addHost(const QString& name, qint64 group_id,
                   const QString& address = QStringLiteral("127.0.0.1:1"))
    {
        LocalHostConfig host;
        host.name = name;
        host.group_id = group_id;
        host.address = address;
        EXPECT_TRUE(LocalHostStore(db()).add(host));
        return host.id;
    }
    qint64 addGroup(const QString& name)
    {
        LocalGroupConfig group;
        group.name = name;
        EXPECT_TRUE(LocalGroupStore(db()).add(group));
        return group.id;
    }

    QTreeView* view() const { return page_->treeView(); }
    QStringList names() const
    {
        QStringList result;
        for (const auto& host : page_->model()->hosts()) result.append(host.name);
        return result;
    }
    QPoint rowCenter(int row) const
    {
        return view()->visualRect(page_->model()->index(row, 0)).center();
    }
    void select(const QList<int>& rows)
    {
        view()->clearSelection();
        for (int row : rows)
        {
            view()->selectionModel()->select(
                page_->model()->index(row, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    std::unique_ptr<LocalGroupWidget> page_;
};

TEST_F(LocalGroupWidgetTest, ShowsOnlyTheHostsDirectlyInTheGroup)
{
    const qint64 group = addGroup(QStringLiteral("g"));
    addHost(QStringLiteral("root host"), 0);
    addHost(QStringLiteral("grouped"), group);

    page_->setOnlineCheckEnabled(false);
    page_->showGroup(0);
    EXPECT_EQ(names(), QStringList{QStringLiteral("root host")});
    page_->showGroup(group);
    EXPECT_EQ(names(), QStringList{QStringLiteral("grouped")});
    EXPECT_EQ(page_->currentGroupId(), group);
    // With the automatic check off the statuses stay empty.
    EXPECT_TRUE(page_->model()->index(0, 6).data().toString().isEmpty());
}

TEST_F(LocalGroupWidgetTest, CheckerStatusesReachTheList)
{
    // No router session: a host addressed by host ID is skipped by the checker.
    addHost(QStringLiteral("by id"), 0, QStringLiteral("123456789"));
    page_->setOnlineCheckEnabled(false);
    page_->showGroup(0);
    EXPECT_TRUE(page_->model()->index(0, 6).data().toString().isEmpty());

    // Reload checks also with the automatic check off.
    page_->reload();
    EXPECT_TRUE(QTest::qWaitFor(
        [this]()
        { return page_->model()->index(0, 6).data().toString() == QStringLiteral("Skipped"); },
        3000));

    // Turning the check off keeps shown statuses; a new load drops them.
    page_->setOnlineCheckEnabled(false);
    EXPECT_EQ(page_->model()->index(0, 6).data().toString(), QStringLiteral("Skipped"));
    page_->showGroup(0);
    EXPECT_TRUE(page_->model()->index(0, 6).data().toString().isEmpty());

    page_->setOnlineCheckEnabled(true);
    page_->showGroup(0);
    EXPECT_TRUE(QTest::qWaitFor(
        [this]()
        { return page_->model()->index(0, 6).data().toString() == QStringLiteral("Skipped"); },
        3000));
}

TEST_F(LocalGroupWidgetTest, KeysEmitTheirSignalsAndGoNoFurther)
{
    addHost(QStringLiteral("a"), 0);
    addHost(QStringLiteral("b"), 0);
    page_->setOnlineCheckEnabled(false);
    page_->showGroup(0);
    view()->setCurrentIndex(page_->model()->index(0, 0));

    QSignalSpy add(page_.get(), &LocalGroupWidget::sig_addHost);
    QSignalSpy remove(page_.get(), &LocalGroupWidget::sig_deleteHost);
    QSignalSpy edit(page_.get(), &LocalGroupWidget::sig_editHost);
    QTest::keyClick(view(), Qt::Key_Insert);
    QTest::keyClick(view(), Qt::Key_Delete);
    QTest::keyClick(view(), Qt::Key_F2);
    EXPECT_EQ(add.count(), 1);
    EXPECT_EQ(remove.count(), 1);
    EXPECT_EQ(edit.count(), 1);
    // The keys were consumed: Delete and F2 did not reach the list (the current row stays).
    EXPECT_EQ(view()->currentIndex().row(), 0);
}

TEST_F(LocalGroupWidgetTest, SelectionAndContextMenuReportHosts)
{
    const qint64 a = addHost(QStringLiteral("a"), 0);
    addHost(QStringLiteral("b"), 0);
    const qint64 c = addHost(QStringLiteral("c"), 0);
    page_->setOnlineCheckEnabled(false);
    page_->showGroup(0);

    QSignalSpy current(page_.get(), &LocalGroupWidget::sig_currentChanged);
    select({0});
    ASSERT_FALSE(current.isEmpty());
    EXPECT_EQ(current.last()[0].toLongLong(), a);
    select({0, 2});
    EXPECT_EQ(current.last()[0].toLongLong(), -1);

    QSignalSpy menu(page_.get(), &LocalGroupWidget::sig_contextMenu);
    // A row inside a multiple selection keeps the selection.
    Q_EMIT view()->customContextMenuRequested(rowCenter(2));
    EXPECT_EQ(menu.last()[0].toLongLong(), c);
    EXPECT_EQ(page_->selectedHosts().size(), 2);
    // An unselected row is selected alone.
    Q_EMIT view()->customContextMenuRequested(rowCenter(1));
    ASSERT_EQ(page_->selectedHosts().size(), 1);
    EXPECT_EQ(page_->selectedHosts().first().name, QStringLiteral("b"));
    // Below the last row: id 0.
    Q_EMIT view()->customContextMenuRequested(QPoint(5, view()->viewport()->height() - 2));
    EXPECT_EQ(menu.last()[0].toLongLong(), 0);
    EXPECT_EQ(menu.last()[1].toPoint(),
              view()->viewport()->mapToGlobal(QPoint(5, view()->viewport()->height() - 2)));
}

TEST_F(LocalGroupWidgetTest, RemovingRowsMovesTheCurrentRow)
{
    const qint64 a = addHost(QStringLiteral("a"), 0);
    const qint64 b = addHost(QStringLiteral("b"), 0);
    const qint64 c = addHost(QStringLiteral("c"), 0);
    page_->setOnlineCheckEnabled(false);
    page_->showGroup(0);

    page_->removeItem(c);
    EXPECT_EQ(view()->currentIndex().row(), 1);
    page_->removeItem(a);
    EXPECT_EQ(view()->currentIndex().row(), 0);
    EXPECT_EQ(page_->selectedHosts().first().id, b);
    page_->removeItem(b);
    EXPECT_FALSE(view()->currentIndex().isValid());
    page_->removeItem(b);  // No longer listed: nothing.
}

TEST_F(LocalGroupWidgetTest, SynchronisedChangesMergeAndRefreshReadsOneHost)
{
    const qint64 a = addHost(QStringLiteral("a"), 0);
    const qint64 b = addHost(QStringLiteral("b"), 0);
    page_->setOnlineCheckEnabled(false);

    // Before any group is shown a synchronisation does nothing.
    page_->onLocalHostsChanged();
    EXPECT_EQ(page_->model()->rowCount(), 0);

    page_->showGroup(0);
    page_->setCurrentHost(b);

    LocalHostConfig changed;
    ASSERT_EQ(LocalHostStore(db()).find(b, &changed), Database::FindResult::FOUND);
    changed.comment = QStringLiteral("renamed elsewhere");
    ASSERT_TRUE(LocalHostStore(db()).modify(changed));
    Q_EMIT RouterController::instance()->sig_localHostsChanged();
    EXPECT_EQ(page_->model()->index(page_->model()->rowOf(b), 2).data().toString(),
              QStringLiteral("renamed elsewhere"));
    EXPECT_EQ(page_->selectedHosts().first().id, b);

    ASSERT_TRUE(LocalHostStore(db()).remove(a));
    page_->refreshItem(a);
    EXPECT_EQ(page_->model()->rowOf(a), -1);
}

// A group of several pages is read across passes and merged once, after its last page; a change
// announced meanwhile is read once more after that.
TEST_F(LocalGroupWidgetTest, ALargeGroupIsReadAcrossPassesAndMergedOnce)
{
    const qint64 first = addHost(QStringLiteral("first"), 0);
    page_->setOnlineCheckEnabled(false);
    page_->showGroup(0);
    const int count = 3 * LocalGroupWidget::kReloadPage + 10;
    for (int i = 1; i < count; ++i) addHost(QStringLiteral("host %1").arg(i), 0);

    // A page a slice.
    page_->setReloadSlice(0ms);
    QSignalSpy inserted(page_->model(), &QAbstractItemModel::rowsInserted);
    Q_EMIT RouterController::instance()->sig_localHostsChanged();
    EXPECT_TRUE(page_->isReloading());
    EXPECT_EQ(page_->model()->rowCount(), 1);

    // The first page is read: this change reaches the page only by a second read.
    LocalHostConfig changed;
    ASSERT_EQ(LocalHostStore(db()).find(first, &changed), Database::FindResult::FOUND);
    changed.comment = QStringLiteral("changed during the read");
    ASSERT_TRUE(LocalHostStore(db()).modify(changed));
    Q_EMIT RouterController::instance()->sig_localHostsChanged();

    ASSERT_TRUE(test::waitFor([&] { return !page_->isReloading(); }, 30s));
    EXPECT_EQ(page_->model()->rowCount(), count);
    EXPECT_EQ(page_->model()->index(page_->model()->rowOf(first), 2).data().toString(),
              QStringLiteral("changed during the read"));
    EXPECT_EQ(inserted.count(), 1);
}

// A synchronisation that deletes hosts from all over the list rebuilds it at once; the selected
// and current hosts that stay are selected and current again.
TEST_F(LocalGroupWidgetTest, AMergeThatRebuildsTheListKeepsTheSelectionOnItsHosts)
{
    const int count = 4 * static_cast<int>(LocalHostListModel::kMaxRemovedBlocks);
    QList<qint64> ids;
    {
        SqlTransaction transaction(db().db());
        ASSERT_TRUE(transaction.begin(SqlDatabase::IMMEDIATE));
        for (int i = 0; i < count; ++i)
            ids.append(addHost(QStringLiteral("host %1").arg(i, 4, 10, QLatin1Char('0')), 0));
        ASSERT_TRUE(transaction.commit());
    }
    page_->setOnlineCheckEnabled(false);
    page_->showGroup(0);
    ASSERT_EQ(page_->model()->rowCount(), count);

    // Hosts 11 to 13 selected and 21 added as the current row; then every even host but the
    // first is deleted, 12 among them.
    select({11, 12, 13});
    view()->selectionModel()->setCurrentIndex(
        page_->model()->index(21, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QSignalSpy reset(page_->model(), &QAbstractItemModel::modelReset);
    for (int i = 2; i < count; i += 2) ASSERT_TRUE(LocalHostStore(db()).remove(ids[i]));
    Q_EMIT RouterController::instance()->sig_localHostsChanged();
    ASSERT_TRUE(test::waitFor([&] { return !page_->isReloading(); }, 30s));
    ASSERT_EQ(reset.count(), 1);
    ASSERT_EQ(page_->model()->rowCount(), count / 2 + 1);

    QList<qint64> selected;
    for (const LocalHostConfig& host : page_->selectedHosts()) selected.append(host.id);
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (QList<qint64>{ids[11], ids[13], ids[21]}));
    const auto* current = page_->model()->hostAt(view()->currentIndex().row());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->id, ids[21]);
}

// The page's own connect-time changes, an agent connecting host after host, do not start a read
// under way again: it ends, and keeps the times.
TEST_F(LocalGroupWidgetTest, ConnectTimesDuringARereadLetItEnd)
{
    const qint64 first = addHost(QStringLiteral("first"), 0);
    page_->setOnlineCheckEnabled(false);
    page_->showGroup(0);
    const int count = 3 * LocalGroupWidget::kReloadPage;
    QList<qint64> ids{first};
    {
        SqlTransaction transaction(db().db());
        ASSERT_TRUE(transaction.begin(SqlDatabase::IMMEDIATE));
        for (int i = 1; i < count; ++i) ids.append(addHost(QStringLiteral("host %1").arg(i), 0));
        ASSERT_TRUE(transaction.commit());
    }

    page_->setReloadSlice(0ms);
    Q_EMIT RouterController::instance()->sig_localHostsChanged();
    ASSERT_TRUE(page_->isReloading());

    // Every pass of the loop connects to the next host, as the tab does: the time stored, then
    // the page told.
    int connected = 0;
    QTimer agent;
    agent.setInterval(0);
    QObject::connect(&agent, &QTimer::timeout,
                     [&]
                     {
                         const qint64 id = ids[connected % count];
                         const qint64 time = 1800000000 + connected;
                         ASSERT_TRUE(LocalHostStore(db()).setConnectTime(id, time));
                         page_->setConnectTime(id, time);
                         ++connected;
                     });
    agent.start();
    ASSERT_TRUE(test::waitFor([&] { return !page_->isReloading(); }, 20s));
    agent.stop();

    ASSERT_EQ(page_->model()->rowCount(), count);
    ASSERT_GT(connected, 0);
    // The hosts connected to, whether the read had passed them or not, show their last time.
    for (int i = 0; i < std::min(connected, count); ++i)
    {
        LocalHostConfig stored;
        ASSERT_EQ(LocalHostStore(db()).find(ids[i], &stored), Database::FindResult::FOUND);
        const auto* shown = page_->model()->hostAt(page_->model()->rowOf(ids[i]));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->connect_time, stored.connect_time) << i;
    }
}

// A row the page itself changes while a read is under way is not brought back as the read saw it.
TEST_F(LocalGroupWidgetTest, ARowRemovedDuringARereadStaysRemoved)
{
    const qint64 first = addHost(QStringLiteral("first"), 0);
    page_->setOnlineCheckEnabled(false);
    page_->showGroup(0);
    const int count = 2 * LocalGroupWidget::kReloadPage;
    for (int i = 1; i < count; ++i) addHost(QStringLiteral("host %1").arg(i), 0);

    page_->setReloadSlice(0ms);
    Q_EMIT RouterController::instance()->sig_localHostsChanged();
    ASSERT_TRUE(page_->isReloading());
    // The first page, which holds |first|, is read; then the tab deletes it.
    ASSERT_TRUE(LocalHostStore(db()).remove(first));
    page_->removeItem(first);

    ASSERT_TRUE(test::waitFor([&] { return !page_->isReloading(); }, 30s));
    EXPECT_EQ(page_->model()->rowCount(), count - 1);
    EXPECT_EQ(page_->model()->rowOf(first), -1);

    // Showing a group drops a read under way.
    Q_EMIT RouterController::instance()->sig_localHostsChanged();
    ASSERT_TRUE(page_->isReloading());
    page_->showGroup(addGroup(QStringLiteral("empty")));
    EXPECT_FALSE(page_->isReloading());
    QTest::qWait(50);
    EXPECT_EQ(page_->model()->rowCount(), 0);
}

TEST_F(LocalGroupWidgetTest, DragStartsOnlyOnASelectedRowAndCarriesTheSelection)
{
    addHost(QStringLiteral("a"), 0);
    addHost(QStringLiteral("b"), 0);
    page_->setOnlineCheckEnabled(false);
    page_->showGroup(0);
    select({0, 1});

    // Where the platform runs the drag in a loop of its own, Escape ends it.
    QTimer::singleShot(100,
                       []()
                       {
                           if (QWidget* focus = QApplication::focusWidget())
                               QTest::keyClick(focus, Qt::Key_Escape);
                       });

    const QPoint start = rowCenter(0);
    QTest::mousePress(view()->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(0, 40)),
                     view()->viewport()->mapToGlobal(QPointF(start + QPoint(0, 40))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view()->viewport(), &move);

    // The finished drag is only scheduled for deletion.
    auto* drag = page_->findChild<QDrag*>();
    ASSERT_NE(drag, nullptr);
    auto* data = qobject_cast<LocalHostMimeData*>(drag->mimeData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->hosts().size(), 2);
    EXPECT_TRUE(data->hasFormat(page_->mimeType()));
    QTest::qWait(200);

    // The move never extended the selection on its own.
    EXPECT_EQ(page_->selectedHosts().size(), 2);
    EXPECT_EQ(page_->findChild<QDrag*>(), nullptr);

    // From the empty space below the rows no drag starts.
    const QPoint empty(5, view()->viewport()->height() - 2);
    QTest::mousePress(view()->viewport(), Qt::LeftButton, Qt::NoModifier, empty);
    QMouseEvent empty_move(QEvent::MouseMove, QPointF(empty - QPoint(0, 40)),
                           view()->viewport()->mapToGlobal(QPointF(empty - QPoint(0, 40))),
                           Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view()->viewport(), &empty_move);
    EXPECT_EQ(page_->findChild<QDrag*>(), nullptr);
    QTest::mouseRelease(view()->viewport(), Qt::LeftButton, Qt::NoModifier, empty);
}

TEST_F(LocalGroupWidgetTest, HeaderStateRestoresOnlyFromNonEmptyBytes)
{
    view()->header()->setSectionHidden(2, true);
    const QVariantMap state = page_->saveState();
    ASSERT_TRUE(state.contains(QStringLiteral("columns")));

    view()->header()->setSectionHidden(2, false);
    page_->restoreState(QVariantMap());
    QVariantMap empty;
    empty.insert(QStringLiteral("columns"), QByteArray());
    page_->restoreState(empty);
    EXPECT_FALSE(view()->header()->isSectionHidden(2));

    page_->restoreState(state);
    EXPECT_TRUE(view()->header()->isSectionHidden(2));
}

// The program's sync worker, on a clock that stands still, against a router that keeps a
// storage: another device's hosts arrive in many pages while the hosts without a group are shown.
class LocalGroupSyncTest : public router_test::RouterControllerFixture
{
protected:
    void SetUp() override
    {
        RouterControllerFixture::SetUp();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           data_dir_->filePath(QStringLiteral("config")));
        InstanceSettings::select(database_id_);
        FakeRouter::Options options = routerOptions();
        options.sync_peer_hook = storage_.hook();
        startRouter(std::move(options));
        const TimePoint frozen = std::chrono::steady_clock::now();
        startWorkersWithSync([frozen]() { return frozen; });
        makeController();
    }
    void TearDown() override
    {
        page_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstanceSettings::select(QString());
        RouterControllerFixture::TearDown();
    }

    // No record request for a while, after at least |count|.
    bool settled(size_t count)
    {
        if (!test::waitFor([&]() { return storage_.recordRequests().size() >= count; }, 90s))
            return false;
        for (size_t seen = SIZE_MAX; seen != storage_.recordRequests().size();)
        {
            seen = storage_.recordRequests().size();
            QTest::qWait(300);
        }
        return true;
    }

    // |count| hosts of another device, without a group, sealed with the storage's key.
    void plantHosts(int count)
    {
        const SecureByteArray key = stored().sync_storage_key;
        FakeSyncStorage::Storage at_router = *storage_.storage(QStringLiteral("plain"));
        for (int i = 0; i < count; ++i)
        {
            proto::router::SyncLocalHost payload;
            payload.set_name("remote " + std::to_string(i));
            payload.set_address("127.0.0.1:1");
            const std::string guid =
                QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
            const std::optional<QByteArray> data = SyncCrypto::encryptRecord(
                key, proto::router::SYNC_DATA_TYPE_LOCAL_HOSTS, QByteArray::fromStdString(guid),
                QByteArray::fromStdString(payload.SerializeAsString()));
            ASSERT_TRUE(data);
            proto::router::SyncRecord record;
            record.set_type(proto::router::SYNC_DATA_TYPE_LOCAL_HOSTS);
            record.set_id(guid);
            record.set_revision(++at_router.revision);
            record.set_data(data->toStdString());
            at_router.records[{proto::router::SYNC_DATA_TYPE_LOCAL_HOSTS, guid}] = record;
        }
        storage_.setStorage(QStringLiteral("plain"), at_router);
    }

    FakeSyncStorage storage_;
    std::unique_ptr<LocalGroupWidget> page_;
};

// Four pages of hosts end in one merge into the page and one online check, after the last page.
TEST_F(LocalGroupSyncTest, ManyPagesOfHostsAreShownOnce)
{
    RouterConfig config = account(QStringLiteral("plain"), QStringLiteral("plain pass"));
    config.sync_enabled = true;
    store(config);
    controller_->reload();
    signInPlain();
    ASSERT_TRUE(test::waitFor(
        [&] { return eventTexts().contains(QStringLiteral("Data synchronization is on.")); }, 90s));
    ASSERT_TRUE(settled(5));

    page_ = std::make_unique<LocalGroupWidget>(nullptr);
    page_->show();
    page_->showGroup(0);
    ASSERT_NO_FATAL_FAILURE(plantHosts(350));
    QSignalSpy announced(controller_.get(), &RouterController::sig_localHostsChanged);
    QSignalSpy inserted(page_->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy checked(page_->findChild<OnlineChecker*>(), &OnlineChecker::sig_checkerFinished);

    const size_t from = storage_.recordRequests().size();
    RouterController::startSyncRecordExchange();
    ASSERT_TRUE(settled(from + 8));
    EXPECT_EQ(storage_.recordRequests().size(), from + 8);  // Five types, four pages of hosts.
    ASSERT_TRUE(test::waitFor([&]() { return page_->model()->rowCount() == 350; }, 30s));
    ASSERT_TRUE(test::waitFor([&]() { return checked.count() >= 1; }, 30s));
    QTest::qWait(300);
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(checked.count(), 1);
}

}  // namespace
