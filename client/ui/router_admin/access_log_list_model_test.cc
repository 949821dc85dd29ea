/*
 * Checks the access log table through the model's public calls: the texts, icons and tool tips of
 * its cells, its lookups by row and by id, and its sorting. Small helpers build entries and lists,
 * and idsOf() reads the rows back as ids, so an expected order is a plain list of numbers. The
 * tests share a fixture that fixes the default locale, on which dates and collation depend.
 */
#include "client/ui/router_admin/access_log_list_model.h"

#include "common/text/session_name.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QIcon>
#include <QLocale>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// Fields other than the id keep their protobuf defaults, zero or empty, until a test sets them.
proto::router::AccessLogEntry entryOf(int64_t id)
{
    proto::router::AccessLogEntry entry;
    entry.set_entry_id(id);
    return entry;
}

std::vector<int64_t> idsOf(const AccessLogListModel& model)
{
    std::vector<int64_t> ids;
    for (int row = 0; row < model.rowCount(); ++row) ids.push_back(model.entryAt(row)->entry_id());
    return ids;
}

proto::router::AccessLogList listOf(const std::vector<proto::router::AccessLogEntry>& entries)
{
    proto::router::AccessLogList list;
    // add_entry() appends an empty entry owned by the list and returns a pointer to it, which the
    // assignment fills with a copy.
    for (const auto& entry : entries) *list.add_entry() = entry;
    return list;
}

// The collator's numeric mode needs a real locale; "C" compares plain text.
class AccessLogListModelTest : public ::testing::Test
{
protected:
    // The default locale is shared by the whole process, so TearDown() has to put the old one back
    // for later tests.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(old_locale_); }

    // Filled when the fixture is constructed, which is before SetUp() changes the default.
    QLocale old_locale_;
};

TEST_F(AccessLogListModelTest, SessionTypeTextAndIconWithUnknownForTypesWithoutAName)
{
    struct Case
    {
        int type;
        QString text;
    };
    const std::vector<Case> cases = {
        {16, u"Chat"_s},   {1, u"Desktop"_s}, {8, u"System Information"_s},
        {0, u"Unknown"_s}, {2, u"Unknown"_s}, {63, u"Unknown"_s}};
    const QImage unknown = QIcon(u":/img/unknown.svg"_s).pixmap(16, 16).toImage();
    // If the picture failed to load, two null images would compare as equal below and the icon
    // check would prove nothing.
    ASSERT_FALSE(unknown.isNull());
    for (const Case& c : cases)
    {
        AccessLogListModel model(nullptr);
        proto::router::AccessLogEntry entry = entryOf(1);
        entry.set_session_type(static_cast<proto::peer::SessionType>(c.type));
        model.setEntries(listOf({entry}));
        EXPECT_EQ(model.index(0, AccessLogListModel::COLUMN_SESSION_TYPE).data().toString(), c.text)
            << c.type;
        const QIcon icon =
            model.index(0, AccessLogListModel::COLUMN_TIME).data(Qt::DecorationRole).value<QIcon>();
        ASSERT_FALSE(icon.isNull()) << c.type;
        // The expected icon is chosen by the missing name, while the model chooses by the missing
        // icon, so this also checks that the two agree for these types.
        const QIcon expected = sessionName(entry.session_type()).isEmpty()
                                   ? QIcon(u":/img/unknown.svg"_s)
                                   : sessionIcon(entry.session_type());
        // QIcon has no comparison of its own, so both icons are drawn at one size and their pixels
        // compared.
        EXPECT_EQ(icon.pixmap(16, 16).toImage(), expected.pixmap(16, 16).toImage()) << c.type;
        EXPECT_FALSE(model.index(0, 1).data(Qt::DecorationRole).isValid());
    }
}

TEST_F(AccessLogListModelTest, HostIdsAndTimes)
{
    AccessLogListModel model(nullptr);
    // Watches the model's signals and checks its consistency through the resets and the sort
    // below.
    QAbstractItemModelTester tester(&model);
    proto::router::AccessLogEntry zero = entryOf(1);
    proto::router::AccessLogEntry huge = entryOf(2);
    // The top bit alone is set. Read as a signed number it would be negative and sort before 0,
    // giving 2, 1, 3 instead of the 1, 3, 2 expected below.
    huge.set_host_id(uint64_t(1) << 63);
    proto::router::AccessLogEntry small = entryOf(3);
    small.set_host_id(42);
    small.set_time(1700000000);
    model.setEntries(listOf({huge, zero, small}));

    EXPECT_EQ(model.index(0, AccessLogListModel::COLUMN_HOST_ID).data().toString(),
              u"9223372036854775808"_s);
    EXPECT_EQ(model.index(1, AccessLogListModel::COLUMN_HOST_ID).data().toString(), QString());

    model.sort(AccessLogListModel::COLUMN_HOST_ID, Qt::AscendingOrder);
    EXPECT_EQ(idsOf(model), (std::vector<int64_t>{1, 3, 2}));

    // The time cell's tool tip is the long text; nothing else has one.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(1700000000);
    // The sort has moved entry 3 to another row, so it is looked up by its id.
    const int row = model.rowOf(3);
    // The expected texts are built from the same local time and locale, so the test holds in every
    // time zone.
    EXPECT_EQ(model.index(row, 0).data().toString(),
              QLocale().toString(time, QLocale::ShortFormat));
    EXPECT_EQ(model.index(row, 0).data(Qt::ToolTipRole).toString(),
              QLocale().toString(time, QLocale::LongFormat));
    // Makes sure that the two formats differ, or the tool tip check could not tell them apart.
    EXPECT_NE(model.index(row, 0).data(Qt::ToolTipRole), model.index(row, 0).data());
    for (int column = 1; column < 10; ++column)
        EXPECT_FALSE(model.index(row, column).data(Qt::ToolTipRole).isValid()) << column;

    EXPECT_EQ(model.entryAt(-1), nullptr);
    // With three rows, 3 is the first row past the end.
    EXPECT_EQ(model.entryAt(3), nullptr);
    EXPECT_EQ(model.rowOf(9), -1);
    EXPECT_EQ(model.columnCount(), 10);
    EXPECT_EQ(model.headerData(9, Qt::Horizontal, Qt::DisplayRole).toString(), u"Host Address"_s);
    model.setEntries({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(AccessLogListModelTest, ColumnsSortByTheirKeysAndKeepEqualRowsInOrder)
{
    struct Case
    {
        const char* what;
        int column;
        std::vector<proto::router::AccessLogEntry> entries;
        std::vector<int64_t> ascending;
        std::vector<int64_t> descending;
    };
    // Takes the setter as a generic lambda, so that each entry below names just the field its case
    // is about.
    const auto with = [](int64_t id, auto set)
    {
        proto::router::AccessLogEntry entry = entryOf(id);
        set(&entry);
        return entry;
    };
    // As plain text "3.10.0" would come before "3.9.2", while by numbers 9 comes before 10. In the
    // case of equal times the descending order is not the ascending one reversed: 3, 1, 2 becomes
    // 1, 2, 3, because entries 1 and 2 keep their order both ways.
    const std::vector<Case> cases = {
        {"session type by name, not by number",
         AccessLogListModel::COLUMN_SESSION_TYPE,
         {with(1, [](auto* e) { e->set_session_type(proto::peer::SESSION_TYPE_DESKTOP); }),
          with(2, [](auto* e) { e->set_session_type(proto::peer::SESSION_TYPE_CHAT); })},
         {2, 1},
         {1, 2}},
        {"client version numerically",
         AccessLogListModel::COLUMN_CLIENT_VERSION,
         {with(1, [](auto* e) { e->set_client_version("3.10.0"); }),
          with(2, [](auto* e) { e->set_client_version("3.9.2"); })},
         {2, 1},
         {1, 2}},
        {"equal times keep their order",
         AccessLogListModel::COLUMN_TIME,
         {with(1, [](auto* e) { e->set_time(50); }), with(2, [](auto* e) { e->set_time(50); }),
          with(3, [](auto* e) { e->set_time(-1); })},
         {3, 1, 2},
         {1, 2, 3}},
        {"user ignoring case",
         AccessLogListModel::COLUMN_USER,
         {with(1, [](auto* e) { e->set_user_name("bob"); }),
          with(2, [](auto* e) { e->set_user_name("Alice"); })},
         {2, 1},
         {1, 2}},
    };
    for (const Case& c : cases)
    {
        AccessLogListModel model(nullptr);
        model.setEntries(listOf(c.entries));
        model.sort(c.column, Qt::AscendingOrder);
        EXPECT_EQ(idsOf(model), c.ascending) << c.what;
        model.sort(c.column, Qt::DescendingOrder);
        EXPECT_EQ(idsOf(model), c.descending) << c.what;
        // These are the nearest columns outside 0 to 9. Both requests ask for ascending order, yet
        // the rows stay descending and the stored column stays the same.
        model.sort(-1, Qt::AscendingOrder);
        model.sort(10, Qt::AscendingOrder);
        EXPECT_EQ(idsOf(model), c.descending) << c.what;
        EXPECT_EQ(model.sortColumn(), c.column);
    }
}

}  // namespace
