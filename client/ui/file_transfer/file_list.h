#ifndef CLIENT_UI_FILE_TRANSFER_FILE_LIST_H
#define CLIENT_UI_FILE_TRANSFER_FILE_LIST_H

#include "client/file_transfer/file_transfer.h"
#include "common/file/file_task.h"
#include "messages/file_transfer.pb.h"

#include <QTreeView>
#include <QVariantMap>

#include <memory>

class AddressBarModel;
class FileItemDelegate;
class FileListModel;
class TreeViewProxyStyle;

// The list of one file panel: either the drives of its computer, shown through the address
// bar's model, or the listing of one folder in its own FileListModel. Keeps the column layout
// of each of the two apart, opens the name editor for renames and new folders, and forwards
// the model's requests to the panel.
//
// GUI thread only; a child of its FilePanel.
class FileList final : public QTreeView
{
    Q_OBJECT

public:
    explicit FileList(QWidget* parent = nullptr);
    ~FileList() override;

    void setMimeType(const QString& mime_type);
    bool isDriveListShown() const;
    bool isFileListShown() const;

    void showDriveList(AddressBarModel* model);
    // The list keeps a share of the listing until its rows are made; a null one is empty.
    // With |keep_place| (the listing is the folder shown, listed again) the list stays scrolled
    // where it was and keeps its current row, if that is still there; otherwise it opens at its
    // top.
    void showFileList(const SharedFileList& file_list, bool keep_place = false);
    void createFolder();

    void saveColumnsState();
    QVariantMap saveState() const;
    void restoreState(const QVariantMap& state);

    FileListModel* fileListModel() const { return file_list_model_; }
    FileItemDelegate* itemDelegate() const { return item_delegate_; }

    void keyboardSearch(const QString& search) override;

Q_SIGNALS:
    void sig_nameChangeRequest(const QString& old_name, const QString& new_name);
    void sig_createFolderRequest(const QString& name);
    void sig_fileListDropped(const QString& folder_name, const QList<FileTransfer::Item>& files);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Where the user is in a listing; the default is its top, with no current row.
    struct Place
    {
        QString current_name;
        int vertical = 0;
        int horizontal = 0;
    };

    void doSetModel(QAbstractItemModel* model);
    // The rows of a listing are all in.
    void onListingReady();
    // Widens the Name column to the names shown, once, up to a share of the list's width.
    void fitNameColumn();

    FileListModel* file_list_model_;   // Owned as a child.
    FileItemDelegate* item_delegate_;  // Owned as a child.
    std::unique_ptr<TreeViewProxyStyle> proxy_style_;

    QByteArray drive_list_state_;
    QByteArray file_list_state_;

    // A listing shown whose rows are not all in yet, and where to be in it once they are.
    bool listing_pending_ = false;
    Place pending_place_;
    bool name_column_fitted_ = false;
};

#endif  // CLIENT_UI_FILE_TRANSFER_FILE_LIST_H
