#include "client/ui/file_transfer/file_list.h"

#include "base/threading/thread_checker.h"
#include "client/ui/file_transfer/address_bar_model.h"
#include "client/ui/file_transfer/file_item_delegate.h"
#include "client/ui/file_transfer/file_list_model.h"
#include "client/ui/file_transfer/tree_view_proxy_style.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace
{

const QString kDriveListKey = QStringLiteral("drive_list");
const QString kFileListKey = QStringLiteral("file_list");

// The most of the list's width the Name column takes to show its names whole.
constexpr int kNameColumnShareDivisor = 2;

}  // namespace

FileList::FileList(QWidget* parent)
    : QTreeView(parent),
      file_list_model_(new FileListModel(this)),
      item_delegate_(new FileItemDelegate(this)),
      proxy_style_(std::make_unique<TreeViewProxyStyle>(style()->name()))
{
    setModel(file_list_model_);
    setStyle(proxy_style_.get());
    setItemDelegate(item_delegate_);
    sortByColumn(0, Qt::AscendingOrder);
    // Every row is one line beside a small icon. Without this the view measures each row through
    // the delegate, all of them between the top and a row it moves to: a type-ahead landing far
    // down a listing of 100,000 held the window for seconds.
    setUniformRowHeights(true);

    connect(file_list_model_, &FileListModel::sig_nameChangeRequest, this,
            &FileList::sig_nameChangeRequest);
    connect(file_list_model_, &FileListModel::sig_createFolderRequest, this,
            &FileList::sig_createFolderRequest);
    connect(file_list_model_, &FileListModel::sig_fileListDropped, this,
            &FileList::sig_fileListDropped);
    connect(file_list_model_, &FileListModel::sig_ready, this, &FileList::onListingReady);
}

FileList::~FileList()
{
    // The view must stop using the proxy before the proxy goes.
    setStyle(nullptr);
}

void FileList::setMimeType(const QString& mime_type)
{
    DCHECK_ON_OBJECT_THREAD(this);
    file_list_model_->setMimeType(mime_type);
}

bool FileList::isDriveListShown() const
{
    return model() != file_list_model_;
}

bool FileList::isFileListShown() const
{
    return model() == file_list_model_;
}

void FileList::showDriveList(AddressBarModel* model)
{
    DCHECK_ON_OBJECT_THREAD(this);

    saveColumnsState();
    listing_pending_ = false;
    file_list_model_->clear();

    doSetModel(model);
    setRootIndex(model->computerIndex());

    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);

    header()->restoreState(drive_list_state_);
}

void FileList::showFileList(const SharedFileList& file_list, bool keep_place)
{
    DCHECK_ON_OBJECT_THREAD(this);

    pending_place_ = Place();
    if (keep_place && isFileListShown())
    {
        pending_place_ = Place{file_list_model_->nameAt(currentIndex()),
                               verticalScrollBar()->value(), horizontalScrollBar()->value()};
    }
    listing_pending_ = true;

    saveColumnsState();
    file_list_model_->clear();

    doSetModel(file_list_model_);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSortingEnabled(true);

    header()->restoreState(file_list_state_);

    file_list_model_->setSortOrder(header()->sortIndicatorSection(),
                                   header()->sortIndicatorOrder());
    file_list_model_->setFileList(file_list);
    // A large listing is filled across passes and reports its end itself.
    if (!file_list_model_->isBusy())
        onListingReady();
}

void FileList::createFolder()
{
    DCHECK_ON_OBJECT_THREAD(this);

    selectionModel()->clearSelection();

    const QModelIndex index = file_list_model_->createFolder();
    if (!index.isValid())
        return;

    scrollTo(index);
    edit(index);
}

void FileList::saveColumnsState()
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (isDriveListShown())
        drive_list_state_ = header()->saveState();
    else
        file_list_state_ = header()->saveState();
}

QVariantMap FileList::saveState() const
{
    DCHECK_ON_OBJECT_THREAD(this);

    QVariantMap state;
    if (isDriveListShown())
    {
        state.insert(kDriveListKey, header()->saveState());
        state.insert(kFileListKey, file_list_state_);
    }
    else
    {
        state.insert(kDriveListKey, drive_list_state_);
        state.insert(kFileListKey, header()->saveState());
    }
    return state;
}

void FileList::restoreState(const QVariantMap& state)
{
    DCHECK_ON_OBJECT_THREAD(this);

    drive_list_state_ = state.value(kDriveListKey).toByteArray();
    file_list_state_ = state.value(kFileListKey).toByteArray();

    header()->restoreState(isDriveListShown() ? drive_list_state_ : file_list_state_);
}

void FileList::onListingReady()
{
    // Also the end of a header sort, which leaves the place alone.
    if (!std::exchange(listing_pending_, false) || !isFileListShown())
        return;
    fitNameColumn();

    const Place place = std::exchange(pending_place_, Place());
    const QModelIndex current = file_list_model_->indexOf(place.current_name);
    if (current.isValid())
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    // The scroll bars take the range of the new rows first; making the row current may have
    // scrolled, which the place undoes.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(place.vertical);
    horizontalScrollBar()->setValue(place.horizontal);
}

void FileList::fitNameColumn()
{
    // Hidden, the list has no width of its own yet to take a share of.
    if (name_column_fitted_ || !isVisible() || file_list_model_->rowCount() == 0)
        return;
    name_column_fitted_ = true;

    // The view measures the rows around the ones shown, not every row of a large listing.
    const int wanted = std::min(sizeHintForColumn(FileListModel::COLUMN_NAME),
                                viewport()->width() / kNameColumnShareDivisor);
    if (header()->sectionSize(FileListModel::COLUMN_NAME) < wanted)
        header()->resizeSection(FileListModel::COLUMN_NAME, wanted);
}

void FileList::doSetModel(QAbstractItemModel* model)
{
    if (this->model() == model)
        return;

    // The view makes a new selection model for every model and keeps the old one as a child.
    QItemSelectionModel* old_selection_model = selectionModel();
    setModel(model);
    if (old_selection_model && old_selection_model != selectionModel())
        old_selection_model->deleteLater();
}

void FileList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2)
    {
        const QModelIndexList rows = selectionModel()->selectedRows();
        if (rows.size() == 1)
            edit(rows.first());
    }
    QTreeView::keyPressEvent(event);
}

void FileList::keyboardSearch(const QString& search)
{
    const QModelIndex current = currentIndex();
    QTreeView::keyboardSearch(search);
    // The row found is what Send, Delete and the rest act on from now: it is painted before any
    // further input is taken, so that a click right after never acts on a row not shown yet.
    if (currentIndex() != current)
        viewport()->repaint();
}

void FileList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A right-button double click would otherwise open the folder under a context menu.
    if (event->button() == Qt::RightButton)
        return;
    QTreeView::mouseDoubleClickEvent(event);
}
