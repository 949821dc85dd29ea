/*
 * Checks the shared page steps and the models around them on real Qt widgets filled with hand-made
 * rows. TestPage supplies a three-column table, whose refill resets the model and so drops the
 * view's selection, and a paging bar over a PageModel; the header, clipboard, selection and paging
 * tests run on it. Other tests build their own batch, page number model or host list model and
 * read it through its public calls. Signal spies count fetches, resets and repaints, so a signal
 * that comes once too often also fails a test.
 */
#include "client/ui/router_admin/router_page_frame.h"

#include "client/ui/management/page_model.h"
#include "client/ui/router_admin/host_list_model.h"
#include "client/ui/router_admin/page_number_model.h"
#include "client/ui/router_admin/paging_bar.h"
#include "client/ui/router_admin/router_batch.h"
#include "common/text/router_error_text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <numeric>

using namespace Qt::StringLiterals;

namespace
{

// A small page of the frame: a table of ids and names with a paging bar, as a router page has.
struct TestPage
{
    TestPage()
    {
        // Comes before any use of the selection model, because setModel() gives the view a new
        // one.
        view.setModel(&model);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        // 500000 is the largest total the bar takes over; the paging test sends more and gets
        // this.
        bar = std::make_unique<PagingBar>(
            PagingBar::Widgets{&previous, &page_combo, &next, &size_combo}, &pages, 2, 500000,
            nullptr);
    }

    void setRows(const QList<std::pair<quint64, QString>>& rows)
    {
        // clear() resets the model, so the view loses its selection and current row. It also drops
        // the columns, which is why they are set again.
        model.clear();
        model.setColumnCount(3);
        for (const auto& [id, name] : rows)
        {
            // The model takes ownership of the items. The constant third cell gives the copy tests
            // some text after a name that may be empty.
            model.appendRow({new QStandardItem(QString::number(id)), new QStandardItem(name),
                             new QStandardItem(u"x"_s)});
        }
    }
    bool idOf(int row, quint64* id) const
    {
        // Leaves |id| alone for a row outside the table and returns false, which keepSelection()
        // takes as a row without an id.
        if (row < 0 || row >= model.rowCount())
            return false;
        *id = model.item(row, 0)->text().toULongLong();
        return true;
    }
    int rowOf(quint64 id) const
    {
        // Takes the first match; the -1 after the loop tells restoreSelection() that the id is
        // gone.
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.item(row, 0)->text().toULongLong() == id)
                return row;
        return -1;
    }
    QList<quint64> selectedIds() const
    {
        QList<quint64> ids;
        for (const QModelIndex& index : view.selectionModel()->selectedRows())
            ids.append(model.item(index.row(), 0)->text().toULongLong());
        // selectedRows() promises no order, so the tests compare sorted ids.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    QStandardItemModel model;
    QTreeView view;
    QToolButton previous;
    QToolButton next;
    QComboBox page_combo;
    QComboBox size_combo;
    PageModel pages;
    // Declared last and so destroyed first, before the widgets and the PageModel whose addresses
    // it was given.
    std::unique_ptr<PagingBar> bar;
};

TEST(RouterPageFrameTest, PagingBarFollowsTheTotalAndAsksForPages)
{
    TestPage page;
    QSignalSpy fetches(page.bar.get(), &PagingBar::sig_fetch);
    EXPECT_EQ(page.size_combo.count(), 3);
    EXPECT_EQ(page.size_combo.currentText(), u"100"_s);
    EXPECT_EQ(page.pages.page_size, 100);

    // An empty list is one page "1" and nothing to press.
    page.bar->update();
    EXPECT_EQ(page.page_combo.count(), 1);
    EXPECT_EQ(page.page_combo.currentText(), u"1"_s);
    EXPECT_FALSE(page.page_combo.isEnabled());
    EXPECT_FALSE(page.previous.isEnabled());
    EXPECT_FALSE(page.next.isEnabled());

    // 250 rows at 100 a page make 3 pages. The page shown, 0, still exists, so the bar does not
    // ask for another fetch.
    EXPECT_FALSE(page.bar->applyTotalCount(250));
    EXPECT_EQ(page.page_combo.count(), 3);
    EXPECT_TRUE(page.page_combo.isEnabled());
    EXPECT_TRUE(page.next.isEnabled());
    page.next.click();
    page.next.click();
    EXPECT_EQ(page.pages.current_page, 2);
    EXPECT_EQ(fetches.count(), 2);
    // Brings the buttons and the combo in line with page 2, the last of pages 0 to 2.
    page.bar->update();
    EXPECT_FALSE(page.next.isEnabled());
    EXPECT_TRUE(page.previous.isEnabled());
    page.next.click();  // Disabled: nothing.
    EXPECT_EQ(fetches.count(), 2);

    // Picking the page shown fetches nothing; another page does.
    page.page_combo.setCurrentIndex(2);
    EXPECT_EQ(fetches.count(), 2);
    page.page_combo.setCurrentIndex(0);
    EXPECT_EQ(page.pages.current_page, 0);
    EXPECT_EQ(fetches.count(), 3);

    // Another page size returns to the first page.
    page.pages.setCurrentPage(2);
    // The first size is 25. setCurrentPage() above emits no fetch, so the count rises from 3 to 4
    // by the size change alone.
    page.size_combo.setCurrentIndex(0);
    EXPECT_EQ(page.pages.page_size, 25);
    EXPECT_EQ(page.pages.current_page, 0);
    EXPECT_EQ(fetches.count(), 4);

    // A shrunken list moves the page shown to the last one; the page then fetches once more.
    page.pages.setCurrentPage(9);
    // 60 rows at 25 a page make pages 0 to 2, so page 9 is out of range.
    EXPECT_TRUE(page.bar->applyTotalCount(60));
    EXPECT_EQ(page.pages.current_page, 2);
    EXPECT_EQ(page.page_combo.currentIndex(), 2);

    // A negative total is none; one above the cap is the cap.
    EXPECT_TRUE(page.bar->applyTotalCount(-5));
    // An empty list has no page 2 any more, hence the true above.
    EXPECT_EQ(page.pages.total_count, 0);
    page.bar->applyTotalCount(900000);
    EXPECT_EQ(page.pages.total_count, 500000);
    // 500000 / 25 = 20000 pages; the five digits of the largest number give the combo's minimum
    // length.
    EXPECT_EQ(page.page_combo.count(), 20000);
    EXPECT_EQ(page.page_combo.itemText(19999), u"20000"_s);
    EXPECT_EQ(page.page_combo.minimumContentsLength(), 5);
}

TEST(RouterPageFrameTest, HeaderStateKeepsHiddenColumnsAndIgnoresWhatIsNotAState)
{
    TestPage page;
    page.setRows({{1, u"a"_s}});
    QHeaderView* header = page.view.header();
    header->setSectionHidden(2, true);
    const QVariantMap saved = RouterPageFrame::saveColumns(header);
    ASSERT_TRUE(saved.value(u"columns"_s).toByteArray().size() > 0);

    TestPage other;
    other.setRows({{1, u"a"_s}});
    QHeaderView* restored = other.view.header();
    // Marks this header differently from the saved one, so that a change made by a refused state
    // would show.
    restored->setSectionHidden(1, true);
    restored->resizeSection(0, 77);
    for (const QVariantMap& nothing : {QVariantMap(), QVariantMap{{u"columns"_s, QByteArray()}},
                                       QVariantMap{{u"columns"_s, u"not bytes"_s}}})
    {
        EXPECT_FALSE(RouterPageFrame::restoreColumns(restored, nothing));
        EXPECT_TRUE(restored->isSectionHidden(1));
        EXPECT_EQ(restored->sectionSize(0), 77);
    }

    // Clickable sections are switched off by hand and the sort indicator was never shown, so the
    // last two checks depend on |reenable_sorting|, which is true by default.
    restored->setSectionsClickable(false);
    EXPECT_TRUE(RouterPageFrame::restoreColumns(restored, saved));
    EXPECT_TRUE(restored->isSectionHidden(2));
    // The state replaces the old layout instead of adding to it: column 1, hidden by hand above,
    // comes back.
    EXPECT_FALSE(restored->isSectionHidden(1));
    EXPECT_TRUE(restored->sectionsClickable());
    EXPECT_TRUE(restored->isSortIndicatorShown());
}

TEST(RouterPageFrameTest, CopiesTheCurrentRowWithoutEmptyCellsAndLeavesAnEmptyCellAlone)
{
    TestPage page;
    page.setRows({{7, QString()}});
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"before"_s);

    RouterPageFrame::copyCurrentRow(&page.view);
    EXPECT_EQ(clipboard->text(), u"before"_s);  // No current row.

    page.view.setCurrentIndex(page.model.index(0, 0));
    RouterPageFrame::copyCurrentRow(&page.view);
    EXPECT_EQ(clipboard->text(), u"7 x"_s);

    clipboard->setText(u"before"_s);
    // Column 1 is empty, -1 is below the range and 3 is one past the last column; none of them may
    // touch the clipboard.
    for (int column : {1, -1, 3}) RouterPageFrame::copyCurrentColumn(&page.view, column);
    EXPECT_EQ(clipboard->text(), u"before"_s);
    RouterPageFrame::copyCurrentColumn(&page.view, 2);
    EXPECT_EQ(clipboard->text(), u"x"_s);

    page.view.header()->setSectionHidden(2, true);
    RouterPageFrame::copyCurrentRow(&page.view);
    EXPECT_EQ(clipboard->text(), u"7 x"_s);
    // The name is empty and the "x" column hidden, so one cell remains, without a trailing space.
    RouterPageFrame::copyCurrentRow(&page.view, page.view.header(), true);
    EXPECT_EQ(clipboard->text(), u"7"_s);
}

TEST(RouterPageFrameTest, SelectionAndCurrentRowFollowTheirIdsThroughAReset)
{
    TestPage page;
    page.setRows({{1, u"a"_s}, {2, u"b"_s}, {3, u"c"_s}, {4, u"d"_s}});
    // The pointer stays good through the refills below, as setRows() resets the model but does not
    // replace it.
    auto* selection = page.view.selectionModel();
    selection->select(page.model.index(1, 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(page.model.index(3, 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Row 2 (id 3) becomes current with NoUpdate, so it is not among the selected ids 2 and 4 and
    // the two kinds of state can be told apart later.
    selection->setCurrentIndex(page.model.index(2, 1), QItemSelectionModel::NoUpdate);

    const auto kept = RouterPageFrame::keepSelection(
        &page.view, [&](int row, quint64* id) { return page.idOf(row, id); });
    // Host 4 is gone, the others moved.
    page.setRows({{3, u"c"_s}, {5, u"e"_s}, {2, u"b"_s}, {1, u"a"_s}});
    RouterPageFrame::restoreSelection(&page.view, kept, [&](quint64 id) { return page.rowOf(id); });

    // Id 2 moved from row 1 to row 2 and is selected again, id 4 has no row any more, and the
    // current id 3 went from row 2 to row 0.
    EXPECT_EQ(page.selectedIds(), QList<quint64>({2}));
    EXPECT_EQ(page.view.currentIndex().row(), 0);
    // The current row came back without joining the selection.
    EXPECT_FALSE(selection->isRowSelected(0, QModelIndex()));

    // Only the current row, for the pages that keep no selection of their own.
    page.setRows({{9, u"z"_s}, {3, u"c"_s}});
    // |kept| still lists 2 and 4 as selected, but |current_only| skips that list: id 3 alone
    // becomes current and selected, now in row 1.
    RouterPageFrame::restoreSelection(
        &page.view, kept, [&](quint64 id) { return page.rowOf(id); }, true);
    EXPECT_EQ(page.view.currentIndex().row(), 1);
    EXPECT_EQ(page.selectedIds(), QList<quint64>({3}));
}

TEST(RouterPageFrameTest, BatchSumsUpOnlyAfterTheLastAnswer)
{
    // A text of its own shows whether failureText() used the function it was given.
    const auto plural = [](int failed)
    {
        return u"failed %1"_s.arg(failed);
    };

    RouterBatch batch(3);
    EXPECT_FALSE(batch.onAnswer("ok"));
    EXPECT_FALSE(batch.onAnswer("access_denied"));
    // The third of 3 answers returns true although it is a failure; both failures are counted and
    // the later code is kept.
    EXPECT_TRUE(batch.onAnswer("lost_connection"));
    EXPECT_EQ(batch.failed, 2);
    EXPECT_EQ(batch.last_error_code, "lost_connection");
    EXPECT_EQ(batch.failureText(plural), u"failed 2"_s);

    // A single row speaks with the router's words.
    RouterBatch single(1);
    EXPECT_TRUE(single.onAnswer("access_denied"));
    EXPECT_EQ(single.failureText(plural), routerErrorText("access_denied"));
}

// The width the combo's style leaves for the text of its current item, as the combo paints it.
int labelRoom(const QComboBox& combo)
{
    // Filled by hand because QComboBox::initStyleOption() is protected. The frame and editable
    // flags matter, as a style may place the edit field differently for them.
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.subControls = QStyle::SC_All;
    return combo.style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
        .width();
}

TEST(RouterPageFrameTest, PageComboShowsItsLargestNumberWholeInANarrowRow)
{
    // The bar's row as a page lays it out, shown first with one page (as before the first reply)
    // and then squeezed as narrow as its layout lets it be. The row goes last: its children are
    // the page's own widgets.
    QWidget row;
    TestPage page;
    auto* layout = new QHBoxLayout(&row);
    for (QWidget* widget :
         {static_cast<QWidget*>(&page.previous), static_cast<QWidget*>(&page.page_combo),
          static_cast<QWidget*>(&page.next), static_cast<QWidget*>(&page.size_combo)})
        layout->addWidget(widget);
    page.bar->update();
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));

    // With 25 rows a page the totals below make 10, 10000, 20000 and 100 pages, so the largest
    // number grows to five digits and then shrinks again.
    page.size_combo.setCurrentIndex(0);
    for (qint64 total : {qint64{250}, qint64{250'000}, qint64{500'000}, qint64{2'500}})
    {
        SCOPED_TRACE(total);
        page.bar->applyTotalCount(total);
        // On the last page the combo's current text is its largest number, the one that needs the
        // most room.
        page.pages.setCurrentPage(page.pages.pageCount() - 1);
        page.bar->update();
        // The layout does not let the row get this narrow; processing the events then applies a
        // new minimum width of the combo, if there is one.
        row.resize(1, row.height());
        QCoreApplication::processEvents();
        const int count = page.page_combo.count();
        // Rounds up to whole pages: (250 + 24) / 25 = 10.
        ASSERT_EQ(count, (total + 24) / 25);
        const QString largest = page.page_combo.itemText(count - 1);
        EXPECT_EQ(page.page_combo.currentText(), largest);
        EXPECT_GE(labelRoom(page.page_combo),
                  page.page_combo.fontMetrics().horizontalAdvance(largest) + 2);
    }
}

TEST(RouterPageFrameTest, PageNumbersAreMadeOnDemand)
{
    PageNumberModel numbers(nullptr);
    QSignalSpy resets(&numbers, &QAbstractItemModel::modelReset);
    numbers.setPageCount(40000);
    numbers.setPageCount(40000);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(numbers.rowCount(), 40000);
    // Numbers start at 1, so row 39999 shows 40000 and row 40000 is one past the end.
    EXPECT_EQ(numbers.index(39999).data().toString(), u"40000"_s);
    EXPECT_FALSE(numbers.index(40000).data().isValid());
    // The list is flat: an entry has no rows below it.
    EXPECT_EQ(numbers.rowCount(numbers.index(0)), 0);

    // The width asked for the combo's widest number covers every number of the count's digits.
    const QFontMetrics metrics(QApplication::font());
    for (qint64 count : {1, 9, 10, 10'000, 20'000, 99'999})
    {
        SCOPED_TRACE(count);
        const int width = PageNumberModel::widestNumberWidth(metrics, count);
        for (qint64 number : {count, count / 2 + 1, qint64{1}})
            EXPECT_GE(width, metrics.horizontalAdvance(QString::number(number)));
        // Digits can differ in width, so the largest number need not be the widest: for 20000
        // pages the width must hold 99999 too.
        const QString nines(QString::number(count).size(), u'9');
        EXPECT_GE(width, metrics.horizontalAdvance(nines));
    }
}

//--------------------------------------------------------------------------------------------------
// The host list model.

RouterHost host(quint64 id, const QString& display_name, const QString& computer_name)
{
    RouterHost result;
    result.host_id = id;
    result.display_name = display_name;
    result.computer_name = computer_name;
    return result;
}

TEST(HostListModelTest, CellsAsTheTableShowsThem)
{
    HostListModel model(HostListModel::allColumns(), nullptr);
    // The largest quint64, which would show as -1 if the id went through a signed type. With no
    // display name, the computer name is shown in its place.
    RouterHost first = host(18446744073709551615ull, QString(), u"pc-1"_s);
    // Mixed line ends: the cell shows each break as one space, while the tool tip keeps both as
    // plain line feeds.
    first.comment = u"one\r\ntwo\nthree <b>x</b>"_s;
    first.workspace_id = 5;
    first.online = true;
    RouterHost second = host(2, u"Shown"_s, u"pc-2"_s);
    second.last_connect = 1700000000;
    model.setHosts({first, second});

    const auto cell = [&](int row, HostListModel::Column column, int role = Qt::DisplayRole)
    {
        // The section is looked up, as a column's place depends on the list the model was made
        // with.
        return model.index(row, model.sectionOf(column)).data(role);
    };

    EXPECT_EQ(cell(0, HostListModel::COLUMN_HOST_ID).toString(), u"18446744073709551615"_s);
    EXPECT_EQ(cell(0, HostListModel::COLUMN_DISPLAY_NAME).toString(), u"pc-1"_s);
    EXPECT_EQ(cell(1, HostListModel::COLUMN_DISPLAY_NAME).toString(), u"Shown"_s);
    EXPECT_EQ(cell(0, HostListModel::COLUMN_COMMENT).toString(), u"one two three <b>x</b>"_s);
    EXPECT_EQ(cell(0, HostListModel::COLUMN_STATUS).toString(), u"Online"_s);
    EXPECT_EQ(cell(1, HostListModel::COLUMN_STATUS).toString(), u"Offline"_s);
    EXPECT_TRUE(cell(0, HostListModel::COLUMN_LAST_CONNECTION).toString().isEmpty());
    EXPECT_TRUE(cell(1, HostListModel::COLUMN_LAST_MODIFY).toString().isEmpty());
    // The expected text is made at run time, since it depends on the locale and the time zone.
    EXPECT_EQ(cell(1, HostListModel::COLUMN_LAST_CONNECTION).toString(),
              QLocale().toString(QDateTime::fromSecsSinceEpoch(1700000000), QLocale::ShortFormat));

    // The tool tip reads as stored, line breaks and markup-like text included, as Qt shows it.
    const QString tip = cell(0, HostListModel::COLUMN_COMMENT, Qt::ToolTipRole).toString();
    // Qt renders a tip as HTML when mightBeRichText() says so. The test follows that choice, so
    // the model may either escape the text or leave it plain.
    const QString shown =
        Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
    EXPECT_EQ(shown, u"one\ntwo\nthree <b>x</b>"_s);
    EXPECT_FALSE(cell(0, HostListModel::COLUMN_ADDRESS, Qt::ToolTipRole).isValid());
    EXPECT_FALSE(cell(0, HostListModel::COLUMN_ADDRESS, Qt::FontRole).isValid());

    // The space column is repainted when the names arrive, without a reset.
    EXPECT_TRUE(cell(0, HostListModel::COLUMN_SPACE).toString().isEmpty());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setWorkspaceNames({{5, u"Main"_s}});
    // One signal spans rows 0 to 1 of the space column. The first host's workspace 5 gets its
    // name; the second host was given no workspace and stays empty.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().column(), model.sectionOf(HostListModel::COLUMN_SPACE));
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 1);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(cell(0, HostListModel::COLUMN_SPACE).toString(), u"Main"_s);
    EXPECT_TRUE(cell(1, HostListModel::COLUMN_SPACE).toString().isEmpty());

    // rowOf() takes a host id and hostAt() a row: id 2 is in row 1, while row 2 is past the end.
    EXPECT_EQ(model.rowOf(2), 1);
    EXPECT_EQ(model.rowOf(3), -1);
    EXPECT_EQ(model.hostAt(2), nullptr);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_FALSE(model.index(0, 0).data(Qt::UserRole).isValid());
}

TEST(HostListModelTest, IconSectionAndSortFollowTheColumnList)
{
    using M = HostListModel;
    // Three column lists: the icon is expected in the first section when that is the name or the
    // id, and nowhere in a table that has neither.
    M name_first({M::COLUMN_DISPLAY_NAME, M::COLUMN_HOST_ID}, nullptr);
    M id_first({M::COLUMN_HOST_ID, M::COLUMN_DISPLAY_NAME, M::COLUMN_LAST_CONNECTION}, nullptr);
    M neither({M::COLUMN_ADDRESS}, nullptr);
    for (M* model : {&name_first, &id_first, &neither}) model->setHosts({host(1, u"a"_s, u"b"_s)});

    EXPECT_FALSE(name_first.index(0, 0).data(Qt::DecorationRole).isNull());
    EXPECT_TRUE(name_first.index(0, 1).data(Qt::DecorationRole).isNull());
    EXPECT_FALSE(id_first.index(0, 0).data(Qt::DecorationRole).isNull());
    EXPECT_TRUE(neither.index(0, 0).data(Qt::DecorationRole).isNull());
    EXPECT_EQ(name_first.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              u"Display Name"_s);
    EXPECT_FALSE(name_first.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    EXPECT_FALSE(name_first.headerData(2, Qt::Horizontal, Qt::DisplayRole).isValid());

    // Section 2 is looked up in the model's own column list, where it is the last connection;
    // |name_first| has no such section.
    const proto::router::HostSort sort = id_first.hostSort(2, Qt::DescendingOrder);
    EXPECT_EQ(sort.field(), proto::router::HostSort::FIELD_LAST_CONNECT);
    EXPECT_TRUE(sort.descending());
    // A section outside 0 to 2 gives a message with no field set, which serializes to zero bytes.
    EXPECT_EQ(id_first.hostSort(-1, Qt::AscendingOrder).ByteSizeLong(), 0u);
    EXPECT_EQ(id_first.hostSort(3, Qt::AscendingOrder).ByteSizeLong(), 0u);
    EXPECT_EQ(name_first.hostSort(0, Qt::AscendingOrder).field(),
              proto::router::HostSort::FIELD_NAME);
}

TEST(RouterPageFrameTest, APageReplyHoldsAtMostTheRowsAsked)
{
    // |shown| is the smaller of |received| and |asked|, with a negative |asked| counted as 0.
    struct Case
    {
        const char* name;
        int received;
        qint64 asked;
        int shown;
    };
    const Case cases[] = {
        {"a full page", 25, 25, 25},      {"a short page", 3, 25, 3},
        {"one row too many", 26, 25, 25}, {"a flood", 100000, 100, 100},
        {"nothing asked", 5, 0, 0},       {"a negative page size", 5, -1, 0},
        {"an empty reply", 0, 50, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QList<int> sent(c.received);
        // Distinct values let the comparison below catch wrong rows, not just a wrong number of
        // them.
        std::iota(sent.begin(), sent.end(), 0);
        RouterPageFrame::PageCut cut;
        const QList<int> shown = RouterPageFrame::pageRows<int>(sent, c.asked, "rows", &cut);
        ASSERT_EQ(shown.size(), c.shown);
        EXPECT_EQ(shown, sent.mid(0, c.shown));
        // Holds for the negative page size too: it is recorded as 0, and 5 > 0 is a cut.
        EXPECT_EQ(cut.isCut(), c.received > c.shown);
        const QString text = cut.appendTo(u"%1 row(s)"_s.arg(c.shown));
        // In the cut cases |shown| equals the recorded page size, so %1 can stand for both: 26
        // rows sent for 25 read "25 row(s)  The router sent 26 rows for a page of 25".
        if (cut.isCut())
            EXPECT_EQ(text,
                      u"%1 row(s)  The router sent %2 rows for a page of %1; only the first "
                      u"%1 are shown."_s.arg(c.shown)
                          .arg(c.received));
        else
            EXPECT_EQ(text, u"%1 row(s)"_s.arg(c.shown));
    }
}

}  // namespace
