#include "common/sys_info/sys_info_widget.h"

#include "base/memory/auto_qpointer.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_requester.h"
#include "common/sys_info/sys_info_rows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <utility>
#include <vector>

#ifndef FYREL_WEB_SEARCH_BASE
#error "FYREL_WEB_SEARCH_BASE names the web search's https address"
#endif

namespace
{

// Chosen when the program is built, never from a setting or the host: only the query carries
// text from outside.
constexpr char kWebSearchBase[] = FYREL_WEB_SEARCH_BASE;

void putOnClipboard(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

QString columnText(const QTreeWidgetItem* item, int column)
{
    return item->data(column, Qt::DisplayRole).toString();
}

void expandAll(QTreeWidgetItem* item)
{
    if (item->childCount() == 0)
        return;
    item->setExpanded(true);
    for (int i = 0; i < item->childCount(); ++i) expandAll(item->child(i));
}

}  // namespace

// The sort of a fill's rows before they go into the tree, a slice at a time: runs of kRun rows
// sorted at once, then merged pairwise, wider each round, with a merge that can stop at any row
// and go on in the next pass. It orders rows as the tree does when the user sorts (both ask the
// rows' lessThan), keeping rows that compare equal in the order they came.
class SysInfoWidget::RowSort
{
public:
    // Sorts |rows| in place by |column| in |order|; |rows| holds every row at any time.
    RowSort(std::vector<SysInfoListItem*>* rows, int column, Qt::SortOrder order)
        : rows_(*rows),
          merged_(rows->size()),
          column_(column),
          descending_(order == Qt::DescendingOrder)
    {
    }

    // Sorts while |more()| says go on; true when the rows are sorted.
    bool run(const std::function<bool()>& more)
    {
        const size_t count = rows_.size();
        auto less = [this](const SysInfoListItem* left, const SysInfoListItem* right)
        {
            return descending_ ? right->lessThan(*left, column_) : left->lessThan(*right, column_);
        };

        while (run_start_ < count)
        {
            const auto begin = rows_.begin() + static_cast<std::ptrdiff_t>(run_start_);
            run_start_ = std::min(run_start_ + kRun, count);
            std::stable_sort(begin, rows_.begin() + static_cast<std::ptrdiff_t>(run_start_), less);
            if (!more())
                return false;
        }
        while (width_ < count)
        {
            if (!merging_)
            {
                if (low_ >= count)
                {
                    rows_.swap(merged_);
                    width_ *= 2;
                    low_ = 0;
                    continue;
                }
                middle_ = std::min(low_ + width_, count);
                high_ = std::min(low_ + 2 * width_, count);
                left_ = low_;
                right_ = middle_;
                out_ = low_;
                merging_ = true;
            }
            while (out_ < high_)
            {
                if (right_ >= high_ || (left_ < middle_ && !less(rows_[right_], rows_[left_])))
                    merged_[out_++] = rows_[left_++];
                else
                    merged_[out_++] = rows_[right_++];
                if (out_ % 256 == 0 && !more())
                    return false;
            }
            merging_ = false;
            low_ = high_;
        }
        return true;
    }

private:
    static constexpr size_t kRun = 32;

    std::vector<SysInfoListItem*>& rows_;
    std::vector<SysInfoListItem*> merged_;
    const int column_;
    const bool descending_;
    size_t run_start_ = 0;
    size_t width_ = kRun;
    size_t low_ = 0;
    bool merging_ = false;
    size_t middle_ = 0;
    size_t high_ = 0;
    size_t left_ = 0;
    size_t right_ = 0;
    size_t out_ = 0;
};

struct SysInfoWidget::Fill
{
    ~Fill()
    {
        for (size_t i = inserted; i < rows.size(); ++i) delete rows[i];
    }

    RowMaker make_row;
    int count = 0;
    int next = 0;
    Expand expand = Expand::NONE;
    std::function<void()> done;
    // The tree sorted before the fill. Its rows are sorted before they go in, then put in in
    // order (|rows| from |inserted| on are not in the tree yet); a row that cannot be sorted
    // so (not a SysInfoListItem) sends every row straight in for the tree's own sort at the end.
    bool sorting = false;
    bool presort = false;
    std::vector<SysInfoListItem*> rows;
    size_t inserted = 0;
    std::unique_ptr<RowSort> sort;
};

SysInfoWidget::SysInfoWidget(QWidget* parent) : QWidget(parent), fill_timer_(new QTimer(this))
{
    fill_timer_->setSingleShot(true);
    fill_timer_->setInterval(0);
    connect(fill_timer_, &QTimer::timeout, this, [this] { fillSlice(false); });
}

SysInfoWidget::~SysInfoWidget() = default;

std::vector<proto::system_info::SystemInfoRequest> SysInfoWidget::requests() const
{
    const std::string page_category = category();
    if (page_category.empty())
        return {};
    proto::system_info::SystemInfoRequest request;
    request.set_category(page_category);
    return {request};
}

void SysInfoWidget::buildReport(SysInfoReport* report)
{
    report->addTree(QString(), treeWidget());
}

QVariantMap SysInfoWidget::saveState() const
{
    const QTreeWidget* tree = treeWidget();
    if (!tree)
        return {};
    // A fill holds the sort indicator back until its sort; the state keeps the user's.
    QHeaderView* header = tree->header();
    const bool hidden = fill_ && fill_->sorting;
    if (hidden)
        header->setSortIndicatorShown(true);
    QVariantMap state;
    state.insert(QStringLiteral("columns_fitted"), columns_fitted_);
    state.insert(QStringLiteral("columns"), header->saveState());
    if (hidden)
        header->setSortIndicatorShown(false);
    return state;
}

void SysInfoWidget::restoreState(const QVariantMap& state)
{
    QTreeWidget* tree = treeWidget();
    if (state.isEmpty() || !tree)
        return;
    if (!tree->header()->restoreState(state.value(QStringLiteral("columns")).toByteArray()))
        return;
    const bool fitted = state.value(QStringLiteral("columns_fitted")).toBool();
    columns_fitted_ = fitted;
    columns_restored_ = fitted;
}

// static
QUrl SysInfoWidget::searchUrl(const QString& text)
{
    const QString address = QString::fromLatin1(kWebSearchBase) + QStringLiteral("/search?q=") +
                            QString::fromLatin1(QUrl::toPercentEncoding(text));
    return QUrl(address, QUrl::TolerantMode);
}

// static
void SysInfoWidget::searchInGoogle(const QString& text)
{
    QDesktopServices::openUrl(searchUrl(text));
}

void SysInfoWidget::fitColumns(int count)
{
    QTreeWidget* tree = treeWidget();
    if (!tree || columns_restored_ || tree->topLevelItemCount() == 0)
        return;
    for (int column = 0; column < count; ++column) tree->resizeColumnToContents(column);
    columns_fitted_ = true;
}

void SysInfoWidget::copyRow(QTreeWidgetItem* item)
{
    if (!item)
        return;

    const int count = item->columnCount();
    if (count <= 2)
    {
        putOnClipboard(columnText(item, 0) + QStringLiteral(": ") + columnText(item, 1));
        return;
    }

    QStringList texts;
    for (int column = 0; column < count; ++column)
    {
        const QString text = columnText(item, column);
        if (!text.isEmpty())
            texts.append(text);
    }
    if (!texts.isEmpty())
        putOnClipboard(texts.join(QLatin1Char(' ')));
}

void SysInfoWidget::copyColumn(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    const QString text = columnText(item, column);
    if (!text.isEmpty())
        putOnClipboard(text);
}

void SysInfoWidget::finishFill()
{
    if (fill_)
        fillSlice(true);
}

void SysInfoWidget::fillTree(int count, RowMaker make_row, Expand expand,
                             std::function<void()> done)
{
    cancelFill();
    QTreeWidget* tree = treeWidget();
    auto fill = std::make_unique<Fill>();
    fill->make_row = std::move(make_row);
    fill->count = count;
    fill->expand = expand;
    fill->done = std::move(done);
    // A tree that sorts takes the rows it is given one by one and sorts them all in one pass
    // after; with sorting off, they are sorted here a slice at a time and go in as blocks.
    fill->sorting = tree->isSortingEnabled();
    fill->presort = fill->sorting;
    if (fill->sorting)
        tree->setSortingEnabled(false);
    fill_ = std::move(fill);
    fillSlice(false);
}

void SysInfoWidget::cancelFill()
{
    if (!fill_)
        return;
    fill_timer_->stop();
    const std::unique_ptr<Fill> fill = std::move(fill_);
    QTreeWidget* tree = treeWidget();
    tree->clear();
    if (fill->sorting)
        tree->setSortingEnabled(true);
}

void SysInfoWidget::fillSlice(bool whole)
{
    QTreeWidget* tree = treeWidget();
    Fill& fill = *fill_;
    QElapsedTimer clock;
    clock.start();
    // A short list is whole in the pass it came in, however busy the machine.
    whole = whole || fill.count <= kFillSliceMinRows;
    auto more = [&]
    {
        return whole || clock.elapsed() < kFillSliceMs;
    };
    auto again = [this]
    {
        fill_timer_->start();
    };

    const int first = fill.next;
    QList<QTreeWidgetItem*> rows;
    while (fill.next < fill.count)
    {
        QTreeWidgetItem* row = fill.make_row(fill.next++);
        if (row && fill.presort)
        {
            if (auto* item = dynamic_cast<SysInfoListItem*>(row))
            {
                fill.rows.push_back(item);
                row = nullptr;
            }
            else
            {
                fill.presort = false;
                rows.append(QList<QTreeWidgetItem*>(fill.rows.begin(), fill.rows.end()));
                fill.rows.clear();
            }
        }
        if (row)
            rows.append(row);
        // The clock is read every few rows only: a row takes some microseconds.
        if (fill.next % 64 == 0 && fill.next - first >= kFillSliceMinRows && !more())
            break;
    }
    tree->addTopLevelItems(rows);
    for (QTreeWidgetItem* row : rows)
    {
        if (fill.expand == Expand::ALL)
            expandAll(row);
        else if (fill.expand == Expand::TOP_LEVEL)
            row->setExpanded(true);
    }
    if (fill.next < fill.count)
        return again();

    if (fill.presort)
    {
        QHeaderView* header = tree->header();
        const int column = header->sortIndicatorSection();
        const Qt::SortOrder order = header->sortIndicatorOrder();
        if (!fill.sort)
            fill.sort = std::make_unique<RowSort>(&fill.rows, column, order);
        if (!fill.sort->run(more))
            return again();
        // In order, a block at a time: a block of rows going into a tree that shows many costs
        // about a microsecond a row.
        constexpr size_t kBlock = 5000;
        while (fill.inserted < fill.rows.size())
        {
            const auto begin = fill.rows.begin() + static_cast<std::ptrdiff_t>(fill.inserted);
            fill.inserted = std::min(fill.inserted + kBlock, fill.rows.size());
            tree->addTopLevelItems(QList<QTreeWidgetItem*>(
                begin, fill.rows.begin() + static_cast<std::ptrdiff_t>(fill.inserted)));
            if (fill.inserted < fill.rows.size() && !more())
                return again();
        }
        // Sorting on again without the tree sorting every row again in one pass: a column of -1
        // sorts nothing, and the real column is set without the signal that would sort.
        fill.sorting = false;
        tree->sortByColumn(-1, order);
        tree->setSortingEnabled(true);
        const QSignalBlocker blocker(header);
        header->setSortIndicator(column, order);
    }

    fill_timer_->stop();
    const std::unique_ptr<Fill> done = std::move(fill_);
    if (done->sorting)
        tree->setSortingEnabled(true);
    if (done->done)
        done->done();
}

bool SysInfoWidget::updateTreeEnabled(const proto::system_info::SystemInfo& system_info)
{
    cancelFill();
    const bool carried = SysInfoRequester::carries(system_info, category());
    if (QTreeWidget* tree = treeWidget())
    {
        if (!carried)
            tree->clear();
        tree->setEnabled(carried);
    }
    return carried;
}

QTreeWidgetItem* SysInfoWidget::actionItem() const
{
    const QTreeWidget* tree = action_tree_ ? action_tree_ : first_tree_;
    return tree ? tree->currentItem() : nullptr;
}

void SysInfoWidget::connectParameterActions(const QList<QTreeWidget*>& trees, QAction* copy_row,
                                            QAction* copy_name, QAction* copy_value)
{
    if (!trees.isEmpty())
        first_tree_ = trees.first();
    connect(copy_row, &QAction::triggered, this, [this] { copyRow(actionItem()); });
    connect(copy_name, &QAction::triggered, this, [this] { copyColumn(actionItem(), 0); });
    connect(copy_value, &QAction::triggered, this, [this] { copyColumn(actionItem(), 1); });
    for (QTreeWidget* tree : trees)
    {
        connect(tree, &QTreeWidget::itemDoubleClicked, this,
                [this](QTreeWidgetItem* item, int /* column */) { copyRow(item); });
    }
}

void SysInfoWidget::connectListActions(QTreeWidget* tree, QAction* copy_row, QAction* copy_value)
{
    first_tree_ = tree;
    tree->setMouseTracking(true);
    connect(copy_row, &QAction::triggered, this, [this] { copyRow(actionItem()); });
    connect(copy_value, &QAction::triggered, this,
            [this] { copyColumn(actionItem(), current_column_); });
    connect(tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int /* column */) { copyRow(item); });
    connect(tree, &QTreeWidget::itemEntered, this,
            [this](QTreeWidgetItem* /* item */, int column) { current_column_ = column; });
}

void SysInfoWidget::connectSearchAction(QTreeWidget* tree, QAction* action, int column)
{
    connect(action, &QAction::triggered, this,
            [tree, column]
            {
                const QTreeWidgetItem* item = tree->currentItem();
                if (!item)
                    return;
                const QString text = columnText(item, column);
                if (!text.isEmpty())
                    searchInGoogle(text);
            });
}

void SysInfoWidget::runContextMenu(QTreeWidget* tree, const QPoint& pos,
                                   const QList<QAction*>& actions)
{
    QTreeWidgetItem* item = tree->itemAt(pos);
    if (!item)
        return;
    tree->setCurrentItem(item);
    action_tree_ = tree;

    AutoQPointer<QMenu> menu(new QMenu(this));
    for (QAction* action : actions)
    {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
    menu->exec(tree->viewport()->mapToGlobal(pos));
}
