#include "common/sys_info/sys_info_widget.h"

#include "base/background_release.h"
#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "base/sliced_sort.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_requester.h"
#include "common/sys_info/sys_info_rows.h"
#include "common/text/formatter.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDesktopServices>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QSignalBlocker>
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

// |row| and all its descendants. The pages nest a few levels; a list keeps the walk flat.
int rowCount(const QTreeWidgetItem* row)
{
    int count = 0;
    std::vector<const QTreeWidgetItem*> pending{row};
    while (!pending.empty())
    {
        const QTreeWidgetItem* item = pending.back();
        pending.pop_back();
        ++count;
        for (int i = 0; i < item->childCount(); ++i) pending.push_back(item->child(i));
    }
    return count;
}

}  // namespace

struct SysInfoWidget::Fill
{
    ~Fill()
    {
        for (size_t i = inserted; i < rows.size(); ++i) delete rows[i];
    }

    RowMaker make_row;
    // What the rows are made from (the reply's list), if the fill holds it.
    std::shared_ptr<const void> kept;
    int count = 0;
    int next = 0;
    Expand expand = Expand::NONE;
    std::function<void()> done;
    // Rows made so far, children counted.
    int made = 0;
    // The tree sorted before the fill. Its rows are sorted before they go in, then put in in
    // order (|rows| from |inserted| on are not in the tree yet); a row that cannot be sorted
    // so (not a SysInfoListItem) sends every row straight in for the tree's own sort at the end.
    // The sort orders the rows as the tree does when the user sorts: both ask the rows' lessThan.
    bool sorting = false;
    bool presort = false;
    std::vector<SysInfoListItem*> rows;
    std::unique_ptr<SlicedSort> sort;
    bool sorted = false;
    size_t inserted = 0;
};

SysInfoWidget::SysInfoWidget(QWidget* parent) : QWidget(parent) {}

SysInfoWidget::~SysInfoWidget()
{
    qDeleteAll(retired_);
}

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
    clearSlice(QDeadlineTimer(QDeadlineTimer::Forever));
    if (fill_)
        fillSlice(QDeadlineTimer(QDeadlineTimer::Forever));
}

void SysInfoWidget::setFillSlice(std::chrono::milliseconds slice)
{
    slicer_.setSlice(slice);
}

int SysInfoWidget::keptDevices(int count, const char* what)
{
    if (count <= kMaxDeviceEntries)
        return count;
    LOG(LS_WARNING) << "System information list of" << what << "cut to" << kMaxDeviceEntries << "of"
                    << count << "entries";
    noteCutList(kMaxDeviceEntries);
    return kMaxDeviceEntries;
}

void SysInfoWidget::noteCutList(int64_t kept)
{
    shown_cuts_.addList(kept);
    updateCutNotice();
}

void SysInfoWidget::setOwnCutNotice(const QString& text)
{
    own_notice_ = text;
    updateCutNotice();
}

void SysInfoWidget::setCutNoticeLabel(QLabel* label)
{
    cut_label_ = label;
    updateCutNotice();
}

QString SysInfoWidget::cutNotice() const
{
    QStringList parts;
    if (!own_notice_.isEmpty())
        parts.append(own_notice_);
    const SysInfoRequester::Cuts& cuts = shown_cuts_;
    if (cuts.lists == 1)
    {
        parts.append(tr("The host sent a list of more than %1 entries; only the first %1 are shown.")
                         .arg(QLocale().toString(cuts.fewest_kept)));
    }
    else if (cuts.lists > 1 && cuts.fewest_kept == cuts.most_kept)
    {
        parts.append(
            tr("The host sent lists of more than %1 entries; only the first %1 of each are shown.")
                .arg(QLocale().toString(cuts.fewest_kept)));
    }
    else if (cuts.lists > 1)
    {
        parts.append(tr("The host sent lists longer than this page keeps; only the first entries "
                        "of each are shown."));
    }
    const QString bound =
        Formatter::sizeToString(static_cast<uint64_t>(SysInfoRequester::kMaxTextBytes));
    if (cuts.texts == 1)
        parts.append(tr("The host sent a text longer than %1; only its start is shown.").arg(bound));
    else if (cuts.texts > 1)
    {
        parts.append(tr("The host sent %1 texts longer than %2; only the start of each is shown.")
                         .arg(QLocale().toString(cuts.texts))
                         .arg(bound));
    }
    return parts.join(QLatin1Char(' '));
}

void SysInfoWidget::updateCutNotice()
{
    const QString notice = cutNotice();
    if (!cut_label_)
    {
        if (notice.isEmpty())
            return;
        // Above the page's rows, the first time anything is cut.
        cut_label_ = new QLabel(this);
        cut_label_->setObjectName(QStringLiteral("label_cut"));
        cut_label_->setWordWrap(true);
        if (auto* box = qobject_cast<QBoxLayout*>(layout()))
            box->insertWidget(0, cut_label_);
    }
    cut_label_->setText(notice);
    cut_label_->setVisible(!notice.isEmpty());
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
    // The pass that brought the reply has parsed it and dropped the last one's rows: the first
    // slice holds the fewest rows a slice may, so that a short list is whole on return and a long
    // one adds little to that pass. Rows of a long list still in the tree go first.
    if (!clearing_)
        fillSlice(QDeadlineTimer(0));
    runSlices();
}

void SysInfoWidget::keepForFill(std::shared_ptr<const void> data)
{
    if (fill_)
        fill_->kept = std::move(data);
    else
        releaseInBackground(std::move(data));
}

void SysInfoWidget::cancelFill()
{
    if (!fill_)
        return;

    std::unique_ptr<Fill> fill = std::move(fill_);
    // The rows made so far go a slice at a time in the passes that follow: a list re-sent before
    // its fill ended would otherwise spend a tenth of a second deleting 100,000.
    const auto pending = fill->rows.begin() + static_cast<std::ptrdiff_t>(fill->inserted);
    retired_.insert(retired_.end(), pending, fill->rows.end());
    fill->rows.erase(pending, fill->rows.end());
    QTreeWidget* tree = treeWidget();
    if (fill->sorting)
        tree->setSortingEnabled(true);
    retireFill(std::move(fill));
    retireRows();
}

void SysInfoWidget::retireRows()
{
    QTreeWidget* tree = treeWidget();
    const int count = tree->topLevelItemCount();
    if (count > kFillSliceMaxRows)
    {
        if (!clearing_)
        {
            // What the user had chosen goes with the list now, not row by row as it leaves.
            tree->selectionModel()->clear();
            // The view shows the children of the first row, which the blocks leave to the last:
            // of a flat list, none. A row of the tree's own would do for any list, but a row put
            // into a sorting tree has it sort every row.
            if (tree->topLevelItem(0)->childCount() == 0)
                tree->setRootIndex(tree->model()->index(0, 0));
        }
        clearing_ = true;
    }
    else
    {
        // A list no longer than a slice holds leaves at once, to be deleted in the slices after;
        // so does the rest of a long one that another reply finds still leaving.
        if (clearing_)
            tree->setRootIndex(QModelIndex());
        const QList<QTreeWidgetItem*> rows = tree->invisibleRootItem()->takeChildren();
        retired_.insert(retired_.end(), rows.begin(), rows.end());
        clearing_ = false;
    }
    runSlices();
}

bool SysInfoWidget::clearSlice(const QDeadlineTimer& deadline)
{
    if (!clearing_)
        return true;
    // Blocks from the end, so that the tree's list of rows only shrinks; each block is one
    // removal for the view. The first row goes last.
    constexpr int kBlock = 256;
    QTreeWidget* tree = treeWidget();
    QAbstractItemModel* model = tree->model();
    while (tree->topLevelItemCount() > 1)
    {
        const int count = tree->topLevelItemCount();
        const int begin = deadline.isForever() ? 1 : std::max(count - kBlock, 1);
        model->removeRows(begin, count - begin);
        if (tree->topLevelItemCount() > 1 && deadline.hasExpired())
            return false;
    }
    tree->setRootIndex(QModelIndex());
    delete tree->takeTopLevelItem(0);
    clearing_ = false;
    return true;
}

void SysInfoWidget::retireFill(std::unique_ptr<Fill> fill)
{
    // What the fill kept (the reply's list, its sort) goes in a later pass: 100,000 entries of a
    // reply take a good part of a pass to free.
    retired_fills_.push_back(std::move(fill));
    runSlices();
}

void SysInfoWidget::runSlices()
{
    if ((fill_ || clearing_ || !retired_.empty() || !retired_fills_.empty()) &&
        !slicer_.running())
        slicer_.start([this](const QDeadlineTimer& deadline) { return slice(deadline); });
}

bool SysInfoWidget::slice(const QDeadlineTimer& deadline)
{
    // The replaced rows first, so that replies coming faster than their rows are deleted do not
    // pile them up.
    // Freeing many small blocks costs the allocator about as much again at its next large
    // allocation, later in the same pass: the deletion takes half the slice.
    const QDeadlineTimer deletion(deadline.remainingTime() / 2);
    if (!clearSlice(deletion))
        return false;
    while (!retired_.empty())
    {
        for (int i = 0; i < 256 && !retired_.empty(); ++i)
        {
            delete retired_.back();
            retired_.pop_back();
        }
        if (!retired_.empty() && deletion.hasExpired())
            return false;
    }
    while (!retired_fills_.empty())
    {
        // The list goes on another thread; the rest of a fill is small.
        releaseInBackground(std::move(retired_fills_.back()->kept));
        retired_fills_.pop_back();
        if (!retired_fills_.empty() && deadline.hasExpired())
            return false;
    }
    if (fill_)
        fillSlice(deadline);
    return !fill_ && !clearing_ && retired_.empty() && retired_fills_.empty();
}

void SysInfoWidget::fillSlice(const QDeadlineTimer& deadline)
{
    QTreeWidget* tree = treeWidget();
    Fill& fill = *fill_;
    // A short list is whole in the pass it came in, however busy the machine: the clock is read
    // from the kFillSliceMinRows-th entry of a slice on (or its kFillSliceMaxRows-th row, children
    // counted), and a list of no more rows is sorted and put in at once.
    const int first_entry = fill.next;
    const int first_row = fill.made;
    auto more = [&]
    {
        return (fill.next - first_entry < kFillSliceMinRows &&
                fill.made - first_row < kFillSliceMaxRows) ||
               !deadline.hasExpired();
    };

    QList<QTreeWidgetItem*> rows;
    while (fill.next < fill.count)
    {
        QTreeWidgetItem* row = fill.make_row(fill.next++);
        if (row)
            fill.made += rowCount(row);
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
        // The clock is read after every entry: one entry can make many rows (a group's).
        if (!more())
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
        return;

    if (fill.presort)
    {
        QHeaderView* header = tree->header();
        const int column = header->sortIndicatorSection();
        const Qt::SortOrder order = header->sortIndicatorOrder();
        if (!fill.sorted)
        {
            if (!fill.sort)
            {
                const bool descending = order == Qt::DescendingOrder;
                fill.sort = std::make_unique<SlicedSort>(
                    fill.rows.size(),
                    [rows = &fill.rows, column, descending](uint32_t left, uint32_t right)
                    {
                        const SysInfoListItem* a = (*rows)[left];
                        const SysInfoListItem* b = (*rows)[right];
                        return descending ? b->lessThan(*a, column) : a->lessThan(*b, column);
                    });
            }
            const bool short_list = fill.rows.size() <= size_t{kFillSliceMinRows};
            if (!fill.sort->run(short_list ? QDeadlineTimer(QDeadlineTimer::Forever) : deadline))
                return;
            std::vector<SysInfoListItem*> in_order;
            in_order.reserve(fill.rows.size());
            for (const uint32_t position : fill.sort->takeOrder())
                in_order.push_back(fill.rows[position]);
            fill.rows.swap(in_order);
            fill.sort.reset();
            fill.sorted = true;
        }
        // In order, a block a slice: a block of rows going into a tree that shows many costs
        // about a microsecond a row, and the tree then lays out every row it holds again later
        // in the pass, which for 100,000 rows takes longer than the block.
        constexpr size_t kBlock = 5000;
        while (fill.inserted < fill.rows.size())
        {
            const auto begin = fill.rows.begin() + static_cast<std::ptrdiff_t>(fill.inserted);
            fill.inserted = std::min(fill.inserted + kBlock, fill.rows.size());
            tree->addTopLevelItems(QList<QTreeWidgetItem*>(
                begin, fill.rows.begin() + static_cast<std::ptrdiff_t>(fill.inserted)));
            if (fill.inserted < fill.rows.size() && !deadline.isForever())
                return;
        }
        // Sorting on again without the tree sorting every row again in one pass: a column of -1
        // sorts nothing, and the real column is set without the signal that would sort.
        fill.sorting = false;
        tree->sortByColumn(-1, order);
        tree->setSortingEnabled(true);
        const QSignalBlocker blocker(header);
        header->setSortIndicator(column, order);
    }

    std::unique_ptr<Fill> done = std::move(fill_);
    if (done->sorting)
        tree->setSortingEnabled(true);
    if (done->done)
        done->done();
    retireFill(std::move(done));
}

bool SysInfoWidget::updateTreeEnabled(const proto::system_info::SystemInfo& system_info)
{
    cancelFill();
    // The notice speaks of this reply only.
    shown_cuts_ = reply_cuts_;
    own_notice_.clear();
    updateCutNotice();
    const bool carried = SysInfoRequester::carries(system_info, category());
    if (QTreeWidget* tree = treeWidget())
    {
        // The last reply's rows make way for this one's whether or not it carries the field.
        retireRows();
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
