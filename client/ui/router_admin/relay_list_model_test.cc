#include "client/ui/router_admin/peer_list_model.h"
#include "client/ui/router_admin/relay_list_model.h"

#include "common/text/formatter.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLocale>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

struct RelayFields
{
    int64_t id;
    const char* address = "";
    int version[4] = {0, 0, 0, 0};  // major, minor, patch, revision; all 0: no version.
    int64_t time = 0;
    int64_t pool = 0;
    const char* computer = "";
    const char* arch = "";
    const char* os = "";
};

proto::router::RelayList relaysOf(const std::vector<RelayFields>& rows)
{
    proto::router::RelayList list;
    list.set_error_code("ok");
    for (const RelayFields& f : rows)
    {
        proto::router::RelayInfo* relay = list.add_relay();
        relay->set_entry_id(f.id);
        relay->set_ip_address(f.address);
        if (f.version[0] || f.version[1] || f.version[2] || f.version[3])
        {
            relay->mutable_version()->set_major(f.version[0]);
            relay->mutable_version()->set_minor(f.version[1]);
            relay->mutable_version()->set_patch(f.version[2]);
            relay->mutable_version()->set_revision(f.version[3]);
        }
        relay->set_timepoint(f.time);
        relay->set_pool_size(f.pool);
        relay->set_computer_name(f.computer);
        relay->set_architecture(f.arch);
        relay->set_os_name(f.os);
    }
    return list;
}

struct PeerFields
{
    int64_t id;
    const char* user = "";
    uint64_t host_id = 0;
    const char* host_address = "";
    const char* client_address = "";
    int64_t bytes = 0;
    int64_t duration = 0;
    int64_t idle = 0;
};

proto::router::RelayInfo_Statistics peersOf(const std::vector<PeerFields>& rows)
{
    proto::router::RelayInfo_Statistics statistics;
    for (const PeerFields& f : rows)
    {
        proto::router::Peer* peer = statistics.add_peer();
        peer->set_peer_id(f.id);
        peer->set_client_user_name(f.user);
        peer->set_host_id(f.host_id);
        peer->set_host_address(f.host_address);
        peer->set_client_address(f.client_address);
        peer->set_bytes_transferred(f.bytes);
        peer->set_duration(f.duration);
        peer->set_idle_time(f.idle);
    }
    return statistics;
}

std::vector<int64_t> idsOf(const RelayListModel& model)
{
    std::vector<int64_t> ids;
    for (int row = 0; row < model.rowCount(); ++row) ids.push_back(model.relayAt(row)->entry_id());
    return ids;
}

std::vector<int64_t> idsOf(const PeerListModel& model)
{
    std::vector<int64_t> ids;
    for (int row = 0; row < model.rowCount(); ++row) ids.push_back(model.peerAt(row)->peer_id());
    return ids;
}

// The collator's numeric mode needs a real locale; "C" compares plain text.
class RelayPeerModelTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(old_locale_); }

    QLocale old_locale_;
};

TEST_F(RelayPeerModelTest, RelayTextsAsTheRouterSentThem)
{
    RelayListModel model(nullptr);
    QAbstractItemModelTester tester(&model);
    model.setRelays(relaysOf(
        {{1, "relay.example", {3, 6, 1, 42}, 1700000000, 5, "<b>r</b>", "arm64", "Debian"}, {2}}));
    using M = RelayListModel;
    const auto text = [&](int row, int column)
    {
        return model.index(row, column).data().toString();
    };

    EXPECT_EQ(text(0, M::COLUMN_ADDRESS), u"relay.example"_s);
    EXPECT_EQ(text(0, M::COLUMN_CONNECT_TIME),
              QLocale().toString(QDateTime::fromSecsSinceEpoch(1700000000), QLocale::ShortFormat));
    EXPECT_EQ(text(0, M::COLUMN_POOL_SIZE), u"5"_s);
    EXPECT_EQ(text(0, M::COLUMN_VERSION), u"3.6.1"_s);  // No revision.
    EXPECT_EQ(text(0, M::COLUMN_COMPUTER_NAME), u"<b>r</b>"_s);
    EXPECT_EQ(text(0, M::COLUMN_ARCHITECTURE), u"arm64"_s);
    EXPECT_EQ(text(0, M::COLUMN_OPERATING_SYSTEM), u"Debian"_s);
    EXPECT_EQ(text(1, M::COLUMN_VERSION), u"0.0.0"_s);
    EXPECT_EQ(text(1, M::COLUMN_ADDRESS), QString());
    EXPECT_EQ(M::textAt(*model.relayAt(0), 7), QString());

    // The icon sits in the first column only; no other roles.
    EXPECT_FALSE(
        model.index(0, M::COLUMN_ADDRESS).data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_FALSE(model.index(0, M::COLUMN_POOL_SIZE).data(Qt::DecorationRole).isValid());
    EXPECT_FALSE(model.index(0, M::COLUMN_POOL_SIZE).data(Qt::ToolTipRole).isValid());

    QStringList headers;
    for (int section = 0; section < model.columnCount(); ++section)
        headers.append(model.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString());
    EXPECT_EQ(headers, QStringList({u"Address"_s, u"Connect Time"_s, u"Pool Size"_s, u"Version"_s,
                                    u"Computer Name"_s, u"Architecture"_s, u"Operating System"_s}));
    EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());

    EXPECT_EQ(model.relayAt(-1), nullptr);
    EXPECT_EQ(model.relayAt(2), nullptr);
    EXPECT_EQ(model.rowOf(2), 1);
    EXPECT_EQ(model.rowOf(3), -1);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_EQ(model.columnCount(model.index(0, 0)), 0);
}

TEST_F(RelayPeerModelTest, PeerTextsAsTheRouterSentThem)
{
    PeerListModel model(nullptr);
    QAbstractItemModelTester tester(&model);
    model.setPeers(
        peersOf({{7, "<b>ann</b>", 18446744073709551615ull, "10.0.0.1", "10.0.0.2", 1536, 3725, 59},
                 {8, "", 0, "", "", -5}}));
    using M = PeerListModel;
    const auto text = [&](int row, int column)
    {
        return model.index(row, column).data().toString();
    };

    EXPECT_EQ(text(0, M::COLUMN_USER_NAME), u"<b>ann</b>"_s);
    EXPECT_EQ(text(0, M::COLUMN_HOST_ID), u"18446744073709551615"_s);
    EXPECT_EQ(text(0, M::COLUMN_HOST_ADDRESS), u"10.0.0.1"_s);
    EXPECT_EQ(text(0, M::COLUMN_CLIENT_ADDRESS), u"10.0.0.2"_s);
    EXPECT_EQ(text(0, M::COLUMN_TRANSFERRED), Formatter::sizeToString(1536));
    EXPECT_EQ(text(0, M::COLUMN_DURATION), Formatter::delayToString(std::chrono::seconds(3725)));
    EXPECT_EQ(text(0, M::COLUMN_IDLE), Formatter::delayToString(std::chrono::seconds(59)));
    // A negative count is no size at all, not sixteen exabytes.
    EXPECT_EQ(text(1, M::COLUMN_TRANSFERRED), Formatter::sizeToString(0));
    EXPECT_FALSE(
        model.index(0, M::COLUMN_USER_NAME).data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_FALSE(model.index(0, M::COLUMN_IDLE).data(Qt::DecorationRole).isValid());

    QStringList headers;
    for (int section = 0; section < model.columnCount(); ++section)
        headers.append(model.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString());
    EXPECT_EQ(headers,
              QStringList({u"User Name"_s, u"Host ID"_s, u"Host Address"_s, u"Client Address"_s,
                           u"Transferred"_s, u"Duration"_s, u"Idle"_s}));

    EXPECT_EQ(model.peerAt(-1), nullptr);
    EXPECT_EQ(model.peerAt(2), nullptr);
    EXPECT_EQ(model.rowOf(9), -1);

    // Statistics without connections leave an empty table.
    model.setPeers(proto::router::RelayInfo_Statistics());
    EXPECT_EQ(model.rowCount(), 0);
}

// Every column's order in both directions; rows with equal keys keep the router's order.
TEST_F(RelayPeerModelTest, ColumnsSortByTheirOwnKeys)
{
    // Relays 1 and 2 differ only in letter case of the address, so the collator sees them equal.
    const proto::router::RelayList relays = relaysOf({
        {1, "Relay10", {10, 0, 0}, 300, 20, "b", "x86_64", "Linux"},
        {2, "relay10", {9, 2, 0}, 100, -1, "B", "X86_64", "linux"},
        {3, "relay9", {9, 10, 0}, 200, 3, "a", "arm64", "Debian"},
    });
    using R = RelayListModel;
    struct RelayCase
    {
        int column;
        Qt::SortOrder order;
        std::vector<int64_t> ids;
    };
    const std::vector<RelayCase> relay_cases = {
        {R::COLUMN_ADDRESS, Qt::AscendingOrder, {3, 1, 2}},
        {R::COLUMN_ADDRESS, Qt::DescendingOrder, {1, 2, 3}},
        {R::COLUMN_CONNECT_TIME, Qt::AscendingOrder, {2, 3, 1}},
        {R::COLUMN_POOL_SIZE, Qt::DescendingOrder, {1, 3, 2}},
        // Text order, character by character: "10.0.0" before "9.10.0" before "9.2.0".
        {R::COLUMN_VERSION, Qt::AscendingOrder, {1, 3, 2}},
        // Case-sensitive: upper case first.
        {R::COLUMN_COMPUTER_NAME, Qt::AscendingOrder, {2, 3, 1}},
        {R::COLUMN_ARCHITECTURE, Qt::AscendingOrder, {2, 3, 1}},
        {R::COLUMN_OPERATING_SYSTEM, Qt::AscendingOrder, {3, 1, 2}},
    };
    for (const RelayCase& c : relay_cases)
    {
        RelayListModel model(nullptr);
        model.setRelays(relays);
        model.sort(c.column, c.order);
        EXPECT_EQ(idsOf(model), c.ids) << "relay column " << c.column << " order " << c.order;
    }

    // Peers 1 and 2 differ only in letter case of the user name.
    const proto::router::RelayInfo_Statistics peers = peersOf({
        {1, "Ann", 9223372036854775808ull, "a.example", "b.example", 2048, 60, 3600},
        {2, "ann", 5, "B.example", "a.example", 100, 3600, 59},
        {3, "user9", 9223372036854775807ull, "c.example", "A.example", 100000, 5, 0},
        {4, "user10", 1, "a.example", "c.example", 0, 7200, 60},
    });
    using P = PeerListModel;
    const std::vector<RelayCase> peer_cases = {
        {P::COLUMN_USER_NAME, Qt::AscendingOrder, {1, 2, 3, 4}},
        {P::COLUMN_USER_NAME, Qt::DescendingOrder, {4, 3, 1, 2}},
        // Unsigned: 2^63 follows 2^63 - 1.
        {P::COLUMN_HOST_ID, Qt::AscendingOrder, {4, 2, 3, 1}},
        {P::COLUMN_HOST_ADDRESS, Qt::AscendingOrder, {2, 1, 4, 3}},
        {P::COLUMN_CLIENT_ADDRESS, Qt::AscendingOrder, {3, 2, 1, 4}},
        {P::COLUMN_TRANSFERRED, Qt::AscendingOrder, {4, 2, 1, 3}},
        {P::COLUMN_DURATION, Qt::DescendingOrder, {4, 2, 1, 3}},
        // By seconds, not by text: 59 s before 60 s before an hour.
        {P::COLUMN_IDLE, Qt::AscendingOrder, {3, 2, 4, 1}},
    };
    for (const RelayCase& c : peer_cases)
    {
        PeerListModel model(nullptr);
        model.setPeers(peers);
        model.sort(c.column, c.order);
        EXPECT_EQ(idsOf(model), c.ids) << "peer column " << c.column << " order " << c.order;
    }
}

TEST_F(RelayPeerModelTest, AColumnOutsideTheModelKeepsOrderAndSortAndNewListsResort)
{
    RelayListModel model(nullptr);
    model.setRelays(relaysOf({{1, "b"}, {2, "c"}, {3, "a"}}));
    EXPECT_EQ(idsOf(model), (std::vector<int64_t>{1, 2, 3}));  // Unsorted as received.
    model.sort(RelayListModel::COLUMN_ADDRESS, Qt::DescendingOrder);
    for (int column : {-1, 7})
    {
        model.sort(column, Qt::AscendingOrder);
        EXPECT_EQ(model.sortColumn(), RelayListModel::COLUMN_ADDRESS);
        EXPECT_EQ(model.sortOrder(), Qt::DescendingOrder);
        EXPECT_EQ(idsOf(model), (std::vector<int64_t>{2, 1, 3}));
    }
    // A new list comes in the stored order.
    model.setRelays(relaysOf({{4, "a"}, {5, "z"}}));
    EXPECT_EQ(idsOf(model), (std::vector<int64_t>{5, 4}));
}

TEST_F(RelayPeerModelTest, SelectionAndCurrentRowFollowTheirItemsThroughASort)
{
    RelayListModel relays(nullptr);
    relays.setRelays(relaysOf({{1, "c", {}, 0, 1}, {2, "a", {}, 0, 3}, {3, "b", {}, 0, 2}}));
    QItemSelectionModel relay_selection(&relays);
    relay_selection.setCurrentIndex(
        relays.index(0, 2), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    relays.sort(RelayListModel::COLUMN_POOL_SIZE, Qt::DescendingOrder);
    EXPECT_EQ(relays.relayAt(relay_selection.currentIndex().row())->entry_id(), 1);
    EXPECT_EQ(relay_selection.currentIndex().column(), 2);
    ASSERT_EQ(relay_selection.selectedRows().size(), 1);
    EXPECT_EQ(relay_selection.selectedRows()[0].row(), 2);

    PeerListModel peers(nullptr);
    peers.setPeers(peersOf({{7, "b"}, {8, "a"}}));
    QItemSelectionModel peer_selection(&peers);
    peer_selection.setCurrentIndex(peers.index(0, 0), QItemSelectionModel::ClearAndSelect);
    peers.sort(PeerListModel::COLUMN_USER_NAME, Qt::AscendingOrder);
    EXPECT_EQ(peers.peerAt(peer_selection.currentIndex().row())->peer_id(), 7);
}

}  // namespace
