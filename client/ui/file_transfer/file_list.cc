#include "client/ui/file_transfer/file_list.h"

#include "base/threading/thread_checker.h"
#include "client/ui/file_transfer/address_bar_model.h"
#include "client/ui/file_transfer/file_item_delegate.h"
#include "client/ui/file_transfer/file_list_model.h"
#include "client/ui/file_transfer/tree_view_proxy_style.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace
{

const QString kDriveListKey = QStringLiteral("drive_list");
const QString kFileListKey = QStringLiteral("file_list");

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
    file_list_model_->clear();

    doSetModel(model);
    setRootIndex(model->computerIndex());

    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);

    header()->restoreState(drive_list_state_);
}

void FileList::showFileList(const SharedFileList& file_list)
{
    DCHECK_ON_OBJECT_THREAD(this);

    saveColumnsState();
    file_list_model_->clear();

    doSetModel(file_list_model_);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSortingEnabled(true);

    header()->restoreState(file_list_state_);

    file_list_model_->setSortOrder(header()->sortIndicatorSection(),
                                   header()->sortIndicatorOrder());
    file_list_model_->setFileList(file_list);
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
