/*
 * Runs one side of a file-transfer window: user input becomes request signals, and the replies
 * come back through onDriveList, onFileList, onCreateDirectory and onRename. A new path in the
 * address bar leads to onPathChanged, which shows the drives from the address bar's model or asks
 * for a listing. The enabled flags of the actions double as state, as the handlers for going up,
 * adding, sending and deleting test them before acting. Names are appended to the current path as
 * they are, so that path has to end in a slash.
 */
#include "client/ui/file_transfer/file_panel.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "base/threading/thread_sanitizer.h"
#include "client/file_transfer/file_error_text.h"
#include "client/ui/file_transfer/address_bar.h"
#include "client/ui/file_transfer/address_bar_model.h"
#include "client/ui/file_transfer/file_item_delegate.h"
#include "client/ui/file_transfer/file_list.h"
#include "client/ui/file_transfer/file_list_model.h"
#include "common/file/file_platform_util.h"
#include "common/ui/icon_text_button.h"
#include "common/ui/msg_box.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

#include "ui_file_panel.h"

namespace
{

IconTextButton* makeToolButton(QAction* action, QWidget* parent)
{
    IconTextButton* button = new IconTextButton(parent);
    button->setDefaultAction(action);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    // A click on the button leaves the keyboard focus where it was, for instance in the list.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

FilePanel::FilePanel(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui_FilePanel>())
{
    LOG(LS_INFO) << "Ctor";
    ui_->setupUi(this);

    // A commit in the list merely asks for a rename or a new folder, so the panel reads everything
    // again once the edit is over.
    connect(ui_->list->itemDelegate(), &FileItemDelegate::sig_editFinished, this,
            &FilePanel::refresh);
    connect(ui_->address_bar, &AddressBar::sig_pathChanged, this, &FilePanel::onPathChanged);
    connect(ui_->list, &FileList::activated, this, &FilePanel::onListItemActivated);
    connect(ui_->list, &FileList::customContextMenuRequested, this, &FilePanel::onListContextMenu);
    connect(ui_->list, &FileList::sig_nameChangeRequest, this, &FilePanel::onNameChangeRequest);
    connect(ui_->list, &FileList::sig_createFolderRequest, this, &FilePanel::onCreateFolderRequest);
    connect(ui_->action_up, &QAction::triggered, this, &FilePanel::toParentFolder);
    connect(ui_->action_refresh, &QAction::triggered, this, &FilePanel::refresh);
    connect(ui_->action_add_folder, &QAction::triggered, this, &FilePanel::addFolder);
    connect(ui_->action_delete, &QAction::triggered, this, &FilePanel::removeSelected);
    connect(ui_->action_send, &QAction::triggered, this, &FilePanel::sendSelected);
    // Dropping on the folder Docs while "C:/Users/" is open gives "C:/Users/Docs"; an empty folder
    // name means the open folder itself.
    connect(ui_->list, &FileList::sig_fileListDropped, this,
            [this](const QString& folder_name, const QList<FileTransfer::Item>& items)
            {
                QString folder = currentPath();
                if (!folder_name.isEmpty())
                    folder += folder_name;
                Q_EMIT sig_receiveItems(this, folder, items);
            });

    QHBoxLayout* tools = new QHBoxLayout();
    tools->setSpacing(0);
    for (QAction* action :
         {ui_->action_up, ui_->action_refresh, ui_->action_add_folder, ui_->action_delete})
    {
        tools->addWidget(makeToolButton(action, this));
    }
    ui_->horizontalLayout->insertLayout(0, tools);

    send_button_ = makeToolButton(ui_->action_send, this);
    ui_->horizontalLayout->addWidget(send_button_);

    ui_->list->setFocus();
    // Has to come after send_button_ is made, because it sets the side of that button's icon.
    applyMirrored();
}

FilePanel::~FilePanel() = default;

AddressBar* FilePanel::addressBar() const
{
    return ui_->address_bar;
}

FileList* FilePanel::fileList() const
{
    return ui_->list;
}

QString FilePanel::currentPath() const
{
    return ui_->address_bar->currentPath();
}

void FilePanel::openPath(const QString& path)
{
    DCHECK_ON_OBJECT_THREAD(this);
    ui_->address_bar->setCurrentPath(path);
}

// The add-folder action serves as the mark of a finished listing: onPathChanged turns it off and a
// successful onFileList turns it on again.
bool FilePanel::isCurrentPathListed() const
{
    // Between refresh() and the reply, the rows shown may be out of date.
    if (drive_list_pending_)
        return false;
    // No current path means the drives are shown, and they need no listing.
    if (!ui_->address_bar->hasCurrentPath())
        return true;
    // A large listing is still being filled into the list after its reply.
    return ui_->action_add_folder->isEnabled() && !ui_->list->fileListModel()->isBusy();
}

void FilePanel::setPanelName(const QString& name)
{
    ui_->label_name->setText(name);
}

void FilePanel::setMimeType(const QString& mime_type)
{
    ui_->list->setMimeType(mime_type);
}

void FilePanel::setMirrored(bool mirrored)
{
    mirrored_ = mirrored;
    applyMirrored();
}

void FilePanel::setTransferAllowed(bool allowed)
{
    transfer_allowed_ = allowed;
    updateSendAction();
}

void FilePanel::setTransferEnabled(bool enabled)
{
    transfer_enabled_ = enabled;
    updateSendAction();
}

void FilePanel::updateSendAction()
{
    // Two independent conditions: "allowed" is set through setTransferAllowed, while "enabled"
    // follows the selection and is dropped on a change of path. Keeping them apart means that a
    // new selection cannot override a ban.
    ui_->action_send->setEnabled(transfer_allowed_ && transfer_enabled_);
}

QVariantMap FilePanel::saveState() const
{
    return ui_->list->saveState();
}

void FilePanel::restoreState(const QVariantMap& state)
{
    ui_->list->restoreState(state);
}

void FilePanel::refresh()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Set before the signal goes out: a reply delivered during the emit clears the flag, and
    // setting it afterwards would leave it on.
    drive_list_pending_ = true;
    Q_EMIT sig_driveList();
}

void FilePanel::onDriveList(proto::file_transfer::ErrorCode error_code,
                            const proto::file_transfer::DriveList& drive_list)
{
    DCHECK_ON_OBJECT_THREAD(this);

    drive_list_pending_ = false;
    if (error_code == proto::file_transfer::ERROR_CODE_SUCCESS)
        ui_->address_bar->setDriveList(drive_list);
    else
        showError(tr("Failed to get list of drives: %1").arg(fileErrorToString(error_code)));
    // Done after success and failure alike, as a panel disabled for the length of a request would
    // otherwise stay so after an error.
    setEnabled(true);
}

void FilePanel::onPathChanged(const QString& path)
{
    DCHECK_ON_OBJECT_THREAD(this);

    Q_EMIT sig_pathChanged(this, ui_->address_bar->currentPath());

    // The old rows stay visible until the reply comes. Without this, an action could join their
    // names to the new path and reach the wrong items.
    ui_->action_up->setEnabled(false);
    ui_->action_add_folder->setEnabled(false);
    ui_->action_delete->setEnabled(false);
    setTransferEnabled(false);

    if (path == AddressBarModel::computerPath())
    {
        ui_->list->showDriveList(ui_->address_bar->addressModel());
        ui_->label_status->clear();
        // Forgotten here so that opening the same folder from the drive list counts as a new
        // visit, not as a repeated listing.
        listed_path_.clear();
        return;
    }

    Q_EMIT sig_fileList(path);
}

void FilePanel::onFileList(proto::file_transfer::ErrorCode error_code,
                           const SharedFileList& file_list)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // The file worker published the listing on its thread before the queued signal took it; the
    // sanitizer cannot see Qt's locks in between, so it is told before the share is copied here.
    FYREL_TSAN_ACQUIRE(const_cast<proto::file_transfer::List*>(file_list.get()));

    if (error_code == proto::file_transfer::ERROR_CODE_SUCCESS)
    {
        return_path_.clear();
        ui_->action_up->setEnabled(true);
        ui_->action_add_folder->setEnabled(true);
        // Compared before listed_path_ is overwritten, or it would be true for every listing. It
        // is true when the folder already shown is listed again, as after a refresh.
        const bool same_folder = !listed_path_.isEmpty() && listed_path_ == currentPath();
        listed_path_ = currentPath();
        // Goes before the connect, which needs the selection model that belongs to this listing.
        // UniqueConnection keeps repeated listings from adding the handler again; Qt supports it
        // for member functions but not for lambdas.
        ui_->list->showFileList(file_list, same_folder);
        // The list makes a new selection model whenever it comes back from the drive list.
        connect(ui_->list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &FilePanel::onListSelectionChanged, Qt::UniqueConnection);
    }
    else
    {
        showError(tr("Failed to get list of files: %1").arg(fileErrorToString(error_code)));
        // When the way back fails too, going back again would bounce between the two folders
        // for good, with a box each time: the computer's drives always show.
        QString back = ui_->address_bar->previousPath();
        // Say "D:/b/" fails and the panel returns to "D:/a/", which is remembered. If "D:/a/"
        // fails too, the current path equals return_path_ and the drives are shown instead.
        if (!return_path_.isEmpty() && currentPath() == return_path_)
            back = AddressBarModel::computerPath();
        // Stored before the path is set, since setting it can start the request whose failure is
        // checked against this value.
        return_path_ = back;
        ui_->address_bar->setCurrentPath(back);
    }
    setEnabled(true);
}

void FilePanel::onCreateDirectory(proto::file_transfer::ErrorCode error_code)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (error_code != proto::file_transfer::ERROR_CODE_SUCCESS)
        showError(tr("Failed to create directory: %1").arg(fileErrorToString(error_code)));
    setEnabled(true);
}

void FilePanel::onRename(proto::file_transfer::ErrorCode error_code)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (error_code != proto::file_transfer::ERROR_CODE_SUCCESS)
        showError(tr("Failed to rename item: %1").arg(fileErrorToString(error_code)));
    setEnabled(true);
}

// Goes through the same checks as a name typed in the list. No editor closes here, so the refresh
// is asked for directly, and it happens even when the name was refused.
void FilePanel::createFolder(const QString& name)
{
    DCHECK_ON_OBJECT_THREAD(this);
    onCreateFolderRequest(name);
    refresh();
}

void FilePanel::renameItem(const QString& old_name, const QString& new_name)
{
    DCHECK_ON_OBJECT_THREAD(this);
    onNameChangeRequest(old_name, new_name);
    refresh();
}

void FilePanel::onListItemActivated(const QModelIndex& index)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (ui_->list->isFileListShown())
    {
        FileListModel* model = ui_->list->fileListModel();
        if (model->isFolder(index))
            toChildFolder(model->nameAt(index));
        return;
    }
    // With the drives shown, the index belongs to the address bar's model and has to be resolved
    // there.
    ui_->address_bar->setCurrentPath(ui_->address_bar->pathAt(index));
}

QModelIndexList FilePanel::selectedRows() const
{
    // Drives never count as selected items, so sending, deleting and the menu cannot act on them.
    // The selection model is tested as well because a view without a model has none.
    if (!ui_->list->isFileListShown() || !ui_->list->selectionModel())
        return QModelIndexList();
    return ui_->list->selectionModel()->selectedRows();
}

void FilePanel::onListSelectionChanged()
{
    DCHECK_ON_OBJECT_THREAD(this);

    const qsizetype count = selectedRows().size();
    ui_->label_status->setText(tr("%1 object(s) selected").arg(count));
    ui_->action_delete->setEnabled(count > 0);
    // The send action also needs setTransferAllowed, so a selection alone may leave it off.
    setTransferEnabled(count > 0);
}

void FilePanel::onListContextMenu(const QPoint& point)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (!ui_->address_bar->hasCurrentPath())
        return;

    QMenu* menu = new QMenu(this);
    // Both stay null without a selection. As chosen is tested for null before it is compared, it
    // cannot match them by accident.
    QAction* send_action = nullptr;
    QAction* delete_action = nullptr;
    if (!selectedRows().isEmpty())
    {
        // The text after the tab is shown as the shortcut; the key itself is handled in
        // keyPressEvent.
        send_action = menu->addAction(QIcon(QStringLiteral(":/img/send.svg")), tr("&Send\tF11"));
        send_action->setEnabled(transfer_allowed_ && transfer_enabled_);
        delete_action =
            menu->addAction(QIcon(QStringLiteral(":/img/close.svg")), tr("&Delete\tDelete"));
        menu->addSeparator();
    }
    QAction* create_action =
        menu->addAction(QIcon(QStringLiteral(":/img/add-folder.svg")), tr("&Create Folder"));

    QPointer<FilePanel> self(this);
    QPointer<QMenu> menu_guard(menu);
    QAction* chosen = menu->exec(ui_->list->viewport()->mapToGlobal(point));
    // The panel (and the menu with it) may have gone while the menu ran.
    if (!self)
        return;
    // The actions belong to the menu and go with it, so from here on chosen may be compared but
    // not dereferenced.
    delete menu_guard.data();

    if (!chosen)
        return;
    if (chosen == send_action)
        sendSelected();
    else if (chosen == delete_action)
        removeSelected();
    else if (chosen == create_action)
        addFolder();
}

void FilePanel::onNameChangeRequest(const QString& old_name, const QString& new_name)
{
    DCHECK_ON_OBJECT_THREAD(this);

    // Names also arrive through renameItem, without the list's editor, so they are checked here
    // whatever the editor has refused before.
    if (new_name.isEmpty())
    {
        showError(tr("Folder name can not be empty."));
        return;
    }
    // A change of case alone is not made: one side or the other may not tell them apart.
    if (old_name.compare(new_name, Qt::CaseInsensitive) == 0)
        return;
    if (!FilePlatformUtil::isValidFileName(new_name))
    {
        showError(tr("Name contains invalid characters."));
        return;
    }

    const QString path = currentPath();
    Q_EMIT sig_rename(path + old_name, path + new_name);
}

void FilePanel::onCreateFolderRequest(const QString& name)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (name.isEmpty())
    {
        showError(tr("Folder name can not be empty."));
        return;
    }
    if (!FilePlatformUtil::isValidFileName(name))
    {
        showError(tr("Name contains invalid characters."));
        return;
    }
    Q_EMIT sig_createDirectory(currentPath() + name);
}

void FilePanel::toChildFolder(const QString& child_name)
{
    DCHECK_ON_OBJECT_THREAD(this);

    LOG(LS_INFO) << "toChildFolder called:" << child_name;
    ui_->address_bar->setCurrentPath(currentPath() + child_name);
    // Has to follow the change of path, because onPathChanged turns the action off. Turned on
    // again, it lets the user leave a folder whose listing is still on its way.
    ui_->action_up->setEnabled(true);
}

void FilePanel::toParentFolder()
{
    DCHECK_ON_OBJECT_THREAD(this);

    LOG(LS_INFO) << "toParentFolder called";
    if (!ui_->action_up->isEnabled())
        return;

    const QString path = currentPath();
    // Skips a closing slash. "C:/Users/Docs/" has 14 characters, so the search runs back from 12,
    // finds the slash at 8 and leaves "C:/Users/". For "C:/" it starts at 1, finds none and ends
    // at the drives.
    const qsizetype from = path.endsWith(QLatin1Char('/')) ? path.size() - 2 : path.size() - 1;
    // lastIndexOf treats a negative start as counting from the end.
    const qsizetype slash = from < 0 ? -1 : path.lastIndexOf(QLatin1Char('/'), from);

    QString target = AddressBarModel::computerPath();
    if (slash >= 0)
    {
        target = path.left(slash + 1);
        // The shortened path may lie above the root of its drive: for a drive at "/mnt/data/" it
        // would be "/mnt/". That is on no listed drive unless another one covers it, and the
        // drives are shown.
        if (!ui_->address_bar->addressModel()->isOnDrive(target))
            target = AddressBarModel::computerPath();
    }
    ui_->address_bar->setCurrentPath(target);
}

void FilePanel::addFolder()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Just opens a row for typing; the request goes out from onCreateFolderRequest once the name
    // is committed.
    if (ui_->action_add_folder->isEnabled())
        ui_->list->createFolder();
}

void FilePanel::sendSelected()
{
    DCHECK_ON_OBJECT_THREAD(this);

    // F11 and sendSelection do not pass through the action, so its state has to be tested here.
    if (!ui_->action_send->isEnabled())
        return;

    const FileListModel* model = ui_->list->fileListModel();
    QList<FileTransfer::Item> items;
    for (const QModelIndex& index : selectedRows())
        items.append(
            FileTransfer::Item{model->nameAt(index), model->isFolder(index), model->sizeAt(index)});

    if (!items.isEmpty())
        Q_EMIT sig_sendItems(this, items);
}

// Tells whether sending was enabled, not whether the other side took the items.
bool FilePanel::sendSelection()
{
    DCHECK_ON_OBJECT_THREAD(this);

    const bool enabled = ui_->action_send->isEnabled();
    if (enabled)
        sendSelected();
    return enabled;
}

FileRemover::TaskList FilePanel::selectedRemoveTasks() const
{
    FileRemover::TaskList tasks;
    // Delete is off while a listing is awaited and while nothing is selected, so the result is
    // empty then and no old name is joined to a new path.
    if (!ui_->action_delete->isEnabled())
        return tasks;

    const FileListModel* model = ui_->list->fileListModel();
    const QString path = currentPath();
    for (const QModelIndex& index : selectedRows())
        tasks.append(FileRemover::Task(path + model->nameAt(index), model->isFolder(index)));
    return tasks;
}

void FilePanel::removeSelected()
{
    DCHECK_ON_OBJECT_THREAD(this);

    // Collected before the question is shown, so the answer applies to the items selected at that
    // time even if the list changes while the box is open.
    const FileRemover::TaskList tasks = selectedRemoveTasks();
    if (tasks.isEmpty())
        return;

    LOG(LS_INFO) << "[ACTION] Removing" << tasks.size() << "item(s) in" << currentPath();
    if (MsgBox::question(this, tr("Are you sure you want to delete the selected items?"),
                         MsgBox::Yes | MsgBox::No) != MsgBox::Yes)
    {
        LOG(LS_INFO) << "[ACTION] Removal rejected by user";
        return;
    }
    LOG(LS_INFO) << "[ACTION] Removal accepted by user";
    Q_EMIT sig_removeItems(this, tasks);
}

void FilePanel::removeSelectedConfirmed()
{
    DCHECK_ON_OBJECT_THREAD(this);

    // Asks nothing, so consent is up to the caller.
    const FileRemover::TaskList tasks = selectedRemoveTasks();
    if (!tasks.isEmpty())
        Q_EMIT sig_removeItems(this, tasks);
}

QList<FileTransfer::Item> FilePanel::items() const
{
    QList<FileTransfer::Item> result;
    if (ui_->list->isFileListShown())
    {
        const FileListModel* model = ui_->list->fileListModel();
        for (int row = 0; row < model->rowCount(); ++row)
        {
            const QModelIndex index = model->index(row, 0);
            result.append(FileTransfer::Item{model->nameAt(index), model->isFolder(index),
                                             model->sizeAt(index)});
        }
        return result;
    }

    // With the drives shown, each is reported as a folder of size 0 whose name is its whole path.
    for (const AddressBarModel::Drive& drive : ui_->address_bar->addressModel()->drives())
        result.append(FileTransfer::Item{drive.path, true, 0});
    return result;
}

// Selects all the names or none: the result lists those not found, and unless it is empty the
// selection stays as it was.
QStringList FilePanel::selectItems(const QStringList& names)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (!ui_->list->isFileListShown())
        return names;

    QStringList remaining = names;
    const FileListModel* model = ui_->list->fileListModel();
    QModelIndexList rows;
    // Each name found is crossed off, so a name given twice needs two rows: "a", "a" against a
    // single row "a" leaves one "a" over. The loop ends early once nothing remains.
    for (int row = 0; row < model->rowCount() && !remaining.isEmpty(); ++row)
    {
        const QModelIndex index = model->index(row, 0);
        const qsizetype found = remaining.indexOf(model->nameAt(index));
        if (found < 0)
            continue;
        remaining.removeAt(found);
        rows.append(index);
    }

    if (!remaining.isEmpty())
        return remaining;

    QItemSelection selection;
    for (const QModelIndex& index : std::as_const(rows)) selection.select(index, index);
    // Rows widens the name cells to whole rows, which selectedRows() requires. With no names
    // given, this clears the selection.
    ui_->list->selectionModel()->select(
        selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (!rows.isEmpty())
        ui_->list->scrollTo(rows.first(), QAbstractItemView::EnsureVisible);
    return remaining;
}

void FilePanel::showError(const QString& message)
{
    DCHECK_ON_OBJECT_THREAD(this);
    MsgBox::plainWarning(this, message, MsgBox::Ok);
}

void FilePanel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
        case Qt::Key_Backspace:
            toParentFolder();
            break;
        case Qt::Key_Delete:
            removeSelected();
            break;
        case Qt::Key_F4:
            ui_->address_bar->showPopup();
            break;
        case Qt::Key_F5:
            refresh();
            break;
        case Qt::Key_F11:
            sendSelected();
            break;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

void FilePanel::changeEvent(QEvent* event)
{
    // Qt sends this when the layout direction changes while the panel exists; the arrow depends on
    // it.
    if (event->type() == QEvent::LayoutDirectionChange)
        applyMirrored();
    QWidget::changeEvent(event);
}

void FilePanel::applyMirrored()
{
    const bool same = mirrored_ == (layoutDirection() == Qt::RightToLeft);
    if (same)
    {
        ui_->horizontalLayout->setDirection(QBoxLayout::LeftToRight);
        // Qt does not flip images with the layout direction, so the arrow is chosen here. A panel
        // that is not mirrored points right in a left-to-right window and left in a right-to-left
        // one.
        ui_->action_send->setIcon(QIcon(QStringLiteral(":/img/arrow-right.svg")));
        send_button_->setIconOnRight(true);
    }
    else
    {
        ui_->horizontalLayout->setDirection(QBoxLayout::RightToLeft);
        ui_->action_send->setIcon(QIcon(QStringLiteral(":/img/arrow-left.svg")));
        send_button_->setIconOnRight(false);
    }
}
