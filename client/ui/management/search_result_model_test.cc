/*
 * Checks the search result model through the interface a view uses: cell data by role, header
 * data, sorting, and the signals sent on changes. Rows come from two builders, one for local hosts
 * and one for router hosts, and each test loads them into a new model made by the fixture. Most
 * order checks read a whole column back as a list of strings, so they compare what a user would
 * see and not the internal entries.
 */
#include "client/ui/management/search_result_model.h"

#include "common/text/display_text.h"

#include <QIcon>
#include <QItemSelectionModel>
#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Row = SearchResultModel::Row;

namespace
{

// The defaults serve tests in which only the id and the name matter. The router part stays
// default-constructed.
Row localRow(qint64 id, const QString& name, const QString& address = u"10.0.0.1"_s,
             const QString& group = u"Local"_s)
{
    Row row;
    row.type = SearchResultModel::LOCAL_HOST;
    row.local_host.id = id;
    row.local_host.name = name;
    row.local_host.address = address;
    row.group_path = group;
    return row;
}

Row routerRow(quint64 host_id, const QString& name)
{
    Row row;
    row.type = SearchResultModel::ROUTER_HOST;
    row.local_host.name = name;
    row.local_host.address = QString::number(host_id);
    row.router_host.host_id = host_id;
    row.router_host.display_name = name;
    row.group_path = u"Router"_s;
    return row;
}

// Fixes the default locale to US English so that the expected orders do not hang on the machine's
// settings. The locale is set before the model is made, since the model takes its collator in its
// constructor, and the old one returns only after the model is gone.
class SearchResultModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        old_locale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        model_ = std::make_unique<SearchResultModel>(nullptr);
    }
    void TearDown() override
    {
        model_.reset();
        QLocale::setDefault(old_locale_);
    }

    // The display texts of one column from top to bottom, which also shows the current order of
    // the rows.
    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < model_->rowCount(); ++row)
            texts.append(model_->index(row, column).data().toString());
        return texts;
    }

    // Compares rendered 16x16 images, because QIcon has no comparison operator. The null check
    // keeps two missing icons from counting as equal.
    bool hasIcon(int row, const char* name) const
    {
        const QIcon icon = model_->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
        const QIcon expected(u":/img/%1.svg"_s.arg(QLatin1String(name)));
        return !icon.isNull() && icon.pixmap(16, 16).toImage() == expected.pixmap(16, 16).toImage();
    }

    QLocale old_locale_;
    std::unique_ptr<SearchResultModel> model_;
};

TEST_F(SearchResultModelTest, EmptyModelAndHeaders)
{
    EXPECT_EQ(model_->rowCount(), 0);
    EXPECT_EQ(model_->columnCount(), 4);
    EXPECT_EQ(model_->rowAt(0), nullptr);
    EXPECT_EQ(model_->rowAt(-1), nullptr);
    EXPECT_EQ(model_->headerData(1, Qt::Horizontal).toString(), u"Address / ID"_s);
    EXPECT_FALSE(model_->headerData(4, Qt::Horizontal).isValid());
    EXPECT_FALSE(model_->headerData(0, Qt::Vertical).isValid());
    // An empty model has no cell 0, 0, so index() returns an invalid index, and that yields no
    // data.
    EXPECT_FALSE(model_->index(0, 0).data().isValid());
}

TEST_F(SearchResultModelTest, CellsTooltipsAndIcons)
{
    Row local = localRow(5, u"Office"_s, u"office.example"_s, u"Local / Europe"_s);
    // One comment with all three kinds of line break, each of which must become exactly one space
    // in the cell.
    local.local_host.comment = u"one\r\ntwo\nthree\rfour"_s;
    // Without a name the record is not valid, which is what selects the icon for an unknown
    // computer further down.
    Row broken = localRow(6, QString());
    model_->setRows({local, broken, routerRow(9, u"Remote"_s)});

    EXPECT_EQ(column(0), (QStringList{u"Office"_s, QString(), u"Remote"_s}));
    EXPECT_EQ(column(1), (QStringList{u"office.example"_s, u"10.0.0.1"_s, u"9"_s}));
    EXPECT_EQ(column(2), (QStringList{u"Local / Europe"_s, u"Local"_s, u"Router"_s}));
    EXPECT_EQ(model_->index(0, 3).data().toString(), u"one two three four"_s);
    // The tool tip shows the comment with its line breaks as they were entered.
    EXPECT_EQ(model_->index(0, 3).data(Qt::ToolTipRole).toString(), local.local_host.comment);
    EXPECT_EQ(model_->index(0, 2).data(Qt::ToolTipRole).toString(), u"Local / Europe"_s);
    EXPECT_FALSE(model_->index(0, 0).data(Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model_->index(0, 1).data(Qt::DecorationRole).isValid());

    EXPECT_TRUE(hasIcon(0, "computer"));
    EXPECT_TRUE(hasIcon(1, "computer-unknown"));
    // A router row's stand-in record is never valid, yet it is a known computer.
    EXPECT_TRUE(hasIcon(2, "computer"));
    // Qt's table model adds ItemNeverHasChildren to its flags, so it is masked out. The rest shows
    // that cells can be selected but not edited.
    EXPECT_EQ(model_->flags(model_->index(0, 0)) & ~Qt::ItemNeverHasChildren,
              Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

// A synchronised or restored book may hold texts far longer than its own dialogs allow: the
// cells and tool tips show a bounded start of them, and the row keeps them whole.
TEST_F(SearchResultModelTest, HugeTextsAreCutInCellsAndTooltipsButKeptInTheRow)
{
    // The comment below repeats a piece of three characters 666'666 times, which makes 1'999'998
    // characters.
    const qsizetype huge = 2'000'000;
    Row row = localRow(5, QString(huge, u'n'), QString(huge, u'a'), QString(huge, u'g'));
    // Line breaks all the way: the cell's text is made from its cut alone.
    row.local_host.comment = QStringLiteral("x\r\n").repeated(huge / 3);
    model_->setRows({row, localRow(6, u"short"_s)});
    // Sorting compares what the cells show.
    model_->sort(SearchResultModel::COLUMN_NAME, Qt::AscendingOrder);

    // The name made of "n" sorts before "short", so the huge row is row 0, which the checks below
    // read.
    ASSERT_EQ(column(0).last(), u"short"_s);
    for (int column = 0; column < SearchResultModel::COLUMN_COUNT; ++column)
    {
        const QString text = model_->index(0, column).data().toString();
        EXPECT_LE(text.size(), kMaxDisplayTextLength) << column;
        // Half the limit leaves room for the comment: each "x\r\n" shrinks to "x ", so its cell
        // keeps only about two thirds of the characters that were cut out.
        EXPECT_GT(text.size(), kMaxDisplayTextLength / 2) << column;
        EXPECT_TRUE(text.endsWith(QChar(u'\u2026'))) << column;
        EXPECT_FALSE(text.contains(u'\r') || text.contains(u'\n')) << column;
    }
    EXPECT_TRUE(model_->index(0, 3).data().toString().startsWith(u"x x x "_s));
    for (int column : {SearchResultModel::COLUMN_GROUP, SearchResultModel::COLUMN_COMMENT})
    {
        const QString tip = model_->index(0, column).data(Qt::ToolTipRole).toString();
        // The size is exact here, unlike in the cells, because tool tips replace no line breaks
        // after the cut.
        EXPECT_EQ(tip.size(), kMaxToolTipTextLength) << column;
    }
    EXPECT_EQ(model_->rowAt(0)->local_host.name.size(), huge);
    EXPECT_EQ(model_->rowAt(0)->local_host.comment, row.local_host.comment);
    EXPECT_EQ(model_->rowAt(0)->group_path.size(), huge);
}

TEST_F(SearchResultModelTest, LocalLookupsNeverMatchRouterRows)
{
    // The router row comes first, so the local host with id 3 sits in row 1 and a mix-up of ids
    // and row numbers would show.
    model_->setRows({routerRow(77, u"Router host"_s), localRow(3, u"Local host"_s)});

    EXPECT_EQ(model_->rowOfEntry(-1), -1);
    EXPECT_EQ(model_->rowOfEntry(3), 1);
    LocalHostConfig host;
    // -1 is the id that router rows carry, so a lookup that only compared ids would overwrite the
    // router row.
    host.id = -1;
    host.name = u"x"_s;
    EXPECT_FALSE(model_->updateEntry(host, u"Local"_s));
    EXPECT_FALSE(model_->removeEntry(-1));
    // 77 is a host ID on the router, not an id in the address book, and must not remove the row.
    EXPECT_FALSE(model_->removeEntry(77));
    EXPECT_EQ(model_->rowCount(), 2);

    EXPECT_TRUE(model_->removeEntry(3));
    EXPECT_EQ(model_->rowCount(), 1);
    EXPECT_EQ(model_->rowOfEntry(3), -1);
}

TEST_F(SearchResultModelTest, SortingComparesNumbersByValueAndKeepsTies)
{
    // The names form two groups that differ only in case, a with A and b with B, and every address
    // is distinct so that it can identify its row.
    model_->setRows({routerRow(10, u"b"_s), localRow(1, u"A"_s, u"host10"_s), routerRow(9, u"B"_s),
                     localRow(2, u"a"_s, u"host9"_s)});

    model_->sort(SearchResultModel::COLUMN_ADDRESS, Qt::AscendingOrder);
    // Compared as plain text, "10" would come before "9" and "host10" before "host9".
    EXPECT_EQ(column(1), (QStringList{u"9"_s, u"10"_s, u"host9"_s, u"host10"_s}));

    // Names that differ only in case keep the order they had.
    model_->sort(SearchResultModel::COLUMN_NAME, Qt::AscendingOrder);
    // The rows start in address order, 9, 10, host9, host10. Those named a and A move to the
    // front, and within each pair the earlier order stays.
    EXPECT_EQ(column(1), (QStringList{u"host9"_s, u"host10"_s, u"9"_s, u"10"_s}));
    model_->sort(SearchResultModel::COLUMN_NAME, Qt::DescendingOrder);
    // Only the two groups trade places. Reversing the ascending list would also have put 10 before
    // 9.
    EXPECT_EQ(column(1), (QStringList{u"9"_s, u"10"_s, u"host9"_s, u"host10"_s}));

    // A column the model does not have changes nothing, not even the remembered sort.
    QSignalSpy layout(model_.get(), &QAbstractItemModel::layoutChanged);
    model_->sort(-1, Qt::AscendingOrder);
    model_->sort(4, Qt::AscendingOrder);
    EXPECT_EQ(layout.count(), 0);
    model_->setRows({localRow(1, u"a"_s), localRow(2, u"c"_s), localRow(3, u"b"_s)});
    // The rows arrive as a, c, b and come out descending by name, so the earlier sort survived the
    // two ignored calls.
    EXPECT_EQ(column(0), (QStringList{u"c"_s, u"b"_s, u"a"_s}));
}

TEST_F(SearchResultModelTest, SortKeepsCurrentAndSelectedRowsOnTheirHosts)
{
    model_->setRows({localRow(1, u"c"_s), localRow(2, u"a"_s), localRow(3, u"b"_s)});
    QItemSelectionModel selection(model_.get());
    // The current cell is in column 1, so the test also notices if sorting loses the column.
    selection.setCurrentIndex(model_->index(0, 1),
                              QItemSelectionModel::SelectCurrent | QItemSelectionModel::Rows);

    model_->sort(SearchResultModel::COLUMN_NAME, Qt::AscendingOrder);

    ASSERT_TRUE(selection.currentIndex().isValid());
    // The host named "c" moves from row 0 to row 2, and the current index and the selection have
    // to move with it.
    EXPECT_EQ(selection.currentIndex().row(), 2);
    EXPECT_EQ(selection.currentIndex().column(), 1);
    EXPECT_EQ(model_->rowAt(selection.currentIndex().row())->local_host.id, 1);
    EXPECT_TRUE(selection.isRowSelected(2, QModelIndex()));
    EXPECT_FALSE(selection.isRowSelected(0, QModelIndex()));
}

TEST_F(SearchResultModelTest, SetRowsFollowsTheUsersSortAndUpdateEntryStaysInPlace)
{
    // Sorting an empty model moves nothing but records the column and the order for the rows that
    // follow.
    model_->sort(SearchResultModel::COLUMN_GROUP, Qt::DescendingOrder);
    model_->setRows({localRow(1, u"one"_s, u"a"_s, u"Local / A"_s),
                     localRow(2, u"two"_s, u"b"_s, u"Local / C"_s),
                     localRow(3, u"three"_s, u"c"_s, u"Local / B"_s)});
    // The groups in descending order are C, B, A, which belong to the hosts two, three and one.
    EXPECT_EQ(column(0), (QStringList{u"two"_s, u"three"_s, u"one"_s}));

    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
    // Only the record of the built row is used. Its id 1 belongs to the host that the sort has put
    // in row 2.
    LocalHostConfig edited = localRow(1, u"renamed"_s, u"z"_s).local_host;
    edited.comment = u"new\ncomment"_s;
    EXPECT_TRUE(model_->updateEntry(edited, u"Local / Z"_s));

    // The group cell now sorts first, but the row stays where it was.
    EXPECT_EQ(column(0), (QStringList{u"two"_s, u"three"_s, u"renamed"_s}));
    EXPECT_EQ(model_->index(2, 1).data().toString(), u"z"_s);
    EXPECT_EQ(model_->index(2, 2).data().toString(), u"Local / Z"_s);
    EXPECT_EQ(model_->index(2, 3).data().toString(), u"new comment"_s);
    // A single signal has to span the row from the first column to the last.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), model_->index(2, 0));
    EXPECT_EQ(changed[0][1].toModelIndex(), model_->index(2, 3));
}

}  // namespace
