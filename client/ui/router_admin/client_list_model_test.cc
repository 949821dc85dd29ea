/*
 * Checks the client table through its public model interface: the texts and icon it shows, the
 * sort key of each column, and what happens to the stored column and to selections when rows
 * change. Lists are built from short field rows, and the order after a sort is read back as entry
 * ids. The fixture sets a fixed locale first, because name sorting depends on it.
 */
#include "client/ui/router_admin/client_list_model.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPersistentModelIndex>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// One client in short form; a case gives the fields up to the one it needs and the rest keep their
// defaults.
struct Fields
{
    int64_t id;
    const char* computer;
    const char* user = "";
    const char* ip = "";
    int64_t time = 0;
    int version[3] = {0, 0, 0};
    const char* arch = "";
    const char* os = "";
};

proto::router::ClientList listOf(const std::vector<Fields>& rows)
{
    proto::router::ClientList list;
    for (const Fields& f : rows)
    {
        proto::router::ClientInfo* client = list.add_client();
        client->set_entry_id(f.id);
        client->set_computer_name(f.computer);
        client->set_user_name(f.user);
        client->set_ip_address(f.ip);
        client->set_timepoint(f.time);
        // With all three numbers 0 the version message is left unset, so such a row tests a client
        // that sent no version.
        if (f.version[0] || f.version[1] || f.version[2])
        {
            client->mutable_version()->set_major(f.version[0]);
            client->mutable_version()->set_minor(f.version[1]);
            client->mutable_version()->set_patch(f.version[2]);
            // A revision that must not show up: 3.6.1 with revision 777 is still expected to read
            // "3.6.1".
            client->mutable_version()->set_revision(777);
        }
        client->set_architecture(f.arch);
        client->set_os_name(f.os);
    }
    return list;
}

// The ids from top to bottom, which makes the row order comparable with a plain list.
std::vector<int64_t> idsOf(const ClientListModel& model)
{
    std::vector<int64_t> ids;
    for (int row = 0; row < model.rowCount(); ++row) ids.push_back(model.clientAt(row)->entry_id());
    return ids;
}

// The collator's numeric mode needs a real locale; "C" compares plain text.
class ClientListModelTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(old_locale_); }

    // Takes the default locale when the fixture is constructed, which is before SetUp() replaces
    // it.
    QLocale old_locale_;
};

TEST_F(ClientListModelTest, ShowsVersionsAndEmptyFieldsAsTheRouterSentThem)
{
    ClientListModel model(nullptr);
    // Attached while the model is empty, so that it also follows the resets made by setClients().
    QAbstractItemModelTester tester(&model);
    // The first client has a version and the second has none. The second name looks like markup
    // and must come back character for character.
    model.setClients(listOf({{1, "pc", "", "", 0, {3, 6, 1}}, {2, "<b>x</b>"}}));

    EXPECT_EQ(model.index(0, ClientListModel::COLUMN_VERSION).data().toString(), u"3.6.1"_s);
    EXPECT_EQ(model.index(1, ClientListModel::COLUMN_VERSION).data().toString(), u"0.0.0"_s);
    EXPECT_EQ(model.index(1, ClientListModel::COLUMN_COMPUTER_NAME).data().toString(),
              u"<b>x</b>"_s);
    EXPECT_EQ(model.index(1, ClientListModel::COLUMN_USER_NAME).data().toString(), QString());
    EXPECT_EQ(model.columnCount(), 7);
    EXPECT_EQ(model.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), u"Version"_s);
    // Section 7 is the first one past the last column, and the table has no row titles.
    EXPECT_FALSE(model.headerData(7, Qt::Horizontal, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());

    // Only the first column has an icon; no cell has a tool tip.
    EXPECT_FALSE(model.index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_FALSE(model.index(0, 1).data(Qt::DecorationRole).isValid());
    for (int column = 0; column < 7; ++column)
        EXPECT_FALSE(model.index(0, column).data(Qt::ToolTipRole).isValid()) << column;

    // Rows -1 and 2 lie just outside the two rows; both give null instead of a wrong client.
    EXPECT_EQ(model.clientAt(-1), nullptr);
    EXPECT_EQ(model.clientAt(2), nullptr);
    EXPECT_EQ(model.rowOf(99), -1);
    EXPECT_EQ(model.rowOf(2), 1);
    EXPECT_EQ(ClientListModel::textAt(*model.clientAt(0), 7), QString());
    EXPECT_EQ(ClientListModel::textAt(*model.clientAt(0), -1), QString());

    model.setClients({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(ClientListModelTest, EachColumnSortsByItsOwnKey)
{
    // Rows in the order received, and the ids expected after sorting the same model first up and
    // then down.
    struct Case
    {
        const char* what;
        int column;
        std::vector<Fields> rows;
        std::vector<int64_t> ascending;
        std::vector<int64_t> descending;
    };
    // Each pair is chosen so that the wrong key would turn the order round. By number 9.2.0 would
    // come before 10.0.0, but as text "1" sorts before "9". "Bx86" precedes "arm64" only when case
    // counts, since capitals have the lower codes. For names pc9 comes before pc10, where plain
    // text would do the opposite. As text, 1000000000 would come before 999999999.
    const std::vector<Case> cases = {
        {"version by text, not by number",
         ClientListModel::COLUMN_VERSION,
         {{1, "a", "", "", 0, {9, 2, 0}}, {2, "b", "", "", 0, {10, 0, 0}}},
         {2, 1},
         {1, 2}},
        {"address by text",
         ClientListModel::COLUMN_IP_ADDRESS,
         {{1, "a", "", "9.1.1.1"}, {2, "b", "", "10.0.0.7"}},
         {2, 1},
         {1, 2}},
        {"architecture case-sensitively",
         ClientListModel::COLUMN_ARCHITECTURE,
         {{1, "a", "", "", 0, {}, "arm64"}, {2, "b", "", "", 0, {}, "Bx86"}},
         {2, 1},
         {1, 2}},
        {"system case-sensitively",
         ClientListModel::COLUMN_OPERATING_SYSTEM,
         {{1, "a", "", "", 0, {}, "", "alpine"}, {2, "b", "", "", 0, {}, "", "Bsd"}},
         {2, 1},
         {1, 2}},
        {"names numerically",
         ClientListModel::COLUMN_COMPUTER_NAME,
         {{1, "pc10"}, {2, "pc9"}},
         {2, 1},
         {1, 2}},
        {"names ignoring case, equal ones kept in order",
         ClientListModel::COLUMN_USER_NAME,
         {{1, "a", "Bob"}, {2, "b", "bob"}, {3, "c", "al"}},
         {3, 1, 2},
         {1, 2, 3}},
        {"connect time by seconds",
         ClientListModel::COLUMN_CONNECT_TIME,
         {{1, "a", "", "", 1000000000}, {2, "b", "", "", 999999999}, {3, "c", "", "", -5}},
         {3, 2, 1},
         {1, 2, 3}},
    };
    for (const Case& c : cases)
    {
        ClientListModel model(nullptr);
        model.setClients(listOf(c.rows));
        model.sort(c.column, Qt::AscendingOrder);
        EXPECT_EQ(idsOf(model), c.ascending) << c.what;
        // Descending is not the ascending list read backwards: "Bob" and "bob" are equal to the
        // collator, so ids 1 and 2 keep that order both ways. Reversing 3, 1, 2 would give 2, 1,
        // 3, but 1, 2, 3 is expected.
        model.sort(c.column, Qt::DescendingOrder);
        EXPECT_EQ(idsOf(model), c.descending) << c.what;
    }
}

TEST_F(ClientListModelTest, ColumnsOutsideTheTableKeepOrderAndStoredColumn)
{
    ClientListModel model(nullptr);
    model.setClients(listOf({{1, "b"}, {2, "a"}}));
    EXPECT_EQ(idsOf(model), (std::vector<int64_t>{1, 2}));  // Unsorted: as received.

    model.sort(ClientListModel::COLUMN_COMPUTER_NAME, Qt::AscendingOrder);
    // Both calls ask for descending order, so the check of sortOrder() below would notice if
    // either were taken even in part.
    model.sort(-1, Qt::DescendingOrder);
    model.sort(7, Qt::DescendingOrder);
    EXPECT_EQ(model.sortColumn(), ClientListModel::COLUMN_COMPUTER_NAME);
    EXPECT_EQ(model.sortOrder(), Qt::AscendingOrder);

    // A new list is sorted by the column stored before.
    model.setClients(listOf({{3, "z"}, {4, "c"}, {5, "m"}}));
    // The names c, m and z belong to ids 4, 5 and 3; no new call of sort() was needed.
    EXPECT_EQ(idsOf(model), (std::vector<int64_t>{4, 5, 3}));
}

TEST_F(ClientListModelTest, PersistentRowsFollowTheirClientsAcrossASort)
{
    ClientListModel model(nullptr);
    // Sorted by name the ids become 2, 3, 1: client 1 moves from row 0 to row 2, and client 3 from
    // row 2 to row 1.
    model.setClients(listOf({{1, "c"}, {2, "a"}, {3, "b"}}));
    QItemSelectionModel selection(&model);
    // NoUpdate moves the current cell without selecting it, so the current row and the selected
    // row are two different clients.
    selection.setCurrentIndex(model.index(0, 2), QItemSelectionModel::NoUpdate);
    // Selects the whole row, because selectedRows() leaves out rows of which only some cells are
    // selected.
    selection.select(model.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    model.sort(ClientListModel::COLUMN_COMPUTER_NAME, Qt::AscendingOrder);

    // The selection model holds persistent indexes, so it finds the client again only if the sort
    // moves those indexes along with the rows.
    EXPECT_EQ(model.clientAt(selection.currentIndex().row())->entry_id(), 1);
    EXPECT_EQ(selection.currentIndex().column(), 2);
    const QModelIndexList selected = selection.selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(model.clientAt(selected.first().row())->entry_id(), 3);
}

}  // namespace
