#ifndef CLIENT_UI_FILE_TRANSFER_FILE_PANEL_H
#define CLIENT_UI_FILE_TRANSFER_FILE_PANEL_H

#include "client/file_transfer/file_remover.h"
#include "client/file_transfer/file_transfer.h"
#include "common/file/file_task.h"
#include "messages/file_transfer.pb.h"

#include <QAbstractItemModel>
#include <QVariantMap>
#include <QWidget>

#include <memory>

class AddressBar;
class FileList;
class IconTextButton;
class Ui_FilePanel;

// One side of the file-transfer window: its name, address bar, tool row, file list and status
// line. It does not know which computer it shows and never touches a file: navigation and
// commands leave as signals, which the window turns into requests of its side or into copy and
// removal tasks, and replies come back through the on... operations. The panel checks names
// and builds full paths (current folder + name) before asking.
//
// GUI thread only; a child of its FileTransferWindow.
class FilePanel final : public QWidget
{
    Q_OBJECT

public:
    explicit FilePanel(QWidget* parent = nullptr);
    ~FilePanel() override;

    QString currentPath() const;
    void openPath(const QString& path);
    bool isCurrentPathListed() const;

    void setPanelName(const QString& name);
    void setMimeType(const QString& mime_type);
    void setMirrored(bool mirrored);
    void setTransferAllowed(bool allowed);
    void setTransferEnabled(bool enabled);
    bool isTransferAllowed() const { return transfer_allowed_; }

    QVariantMap saveState() const;
    void restoreState(const QVariantMap& state);

    void onDriveList(proto::file_transfer::ErrorCode error_code,
                     const proto::file_transfer::DriveList& drive_list);
    // A null listing is an empty one.
    void onFileList(proto::file_transfer::ErrorCode error_code, const SharedFileList& file_list);
    void onCreateDirectory(proto::file_transfer::ErrorCode error_code);
    void onRename(proto::file_transfer::ErrorCode error_code);

    void createFolder(const QString& name);
    void renameItem(const QString& old_name, const QString& new_name);

    QList<FileTransfer::Item> items() const;
    QStringList selectItems(const QStringList& names);
    bool sendSelection();
    FileRemover::TaskList selectedRemoveTasks() const;
    void removeSelected();
    void removeSelectedConfirmed();

    void showError(const QString& message);

    AddressBar* addressBar() const;
    FileList* fileList() const;

public Q_SLOTS:
    void refresh();
    void onPathChanged(const QString& path);
    void onListItemActivated(const QModelIndex& index);
    void onListSelectionChanged();
    void onListContextMenu(const QPoint& point);
    void onNameChangeRequest(const QString& old_name, const QString& new_name);
    void onCreateFolderRequest(const QString& name);
    void toChildFolder(const QString& child_name);
    void toParentFolder();
    void addFolder();
    void sendSelected();

Q_SIGNALS:
    void sig_driveList();
    void sig_fileList(const QString& path);
    void sig_rename(const QString& old_name, const QString& new_name);
    void sig_createDirectory(const QString& path);
    void sig_removeItems(FilePanel* sender, const FileRemover::TaskList& items);
    void sig_sendItems(FilePanel* sender, const QList<FileTransfer::Item>& items);
    void sig_receiveItems(FilePanel* sender, const QString& folder,
                          const QList<FileTransfer::Item>& items);
    void sig_pathChanged(FilePanel* sender, const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyMirrored();
    void updateSendAction();
    QModelIndexList selectedRows() const;

    std::unique_ptr<Ui_FilePanel> ui_;
    IconTextButton* send_button_ = nullptr;  // Owned by the tool row.

    bool transfer_allowed_ = false;
    bool transfer_enabled_ = false;
    bool mirrored_ = false;
    bool drive_list_pending_ = false;
    // Where a failed listing sent the panel back to, until a listing succeeds.
    QString return_path_;
    // The folder the list shows; empty while it shows the drives. A listing of the same folder
    // (a refresh, as after every copy) keeps the list's place.
    QString listed_path_;
};

#endif  // CLIENT_UI_FILE_TRANSFER_FILE_PANEL_H
