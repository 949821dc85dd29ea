#ifndef CLIENT_UI_FILE_TRANSFER_FILE_LIST_MODEL_H
#define CLIENT_UI_FILE_TRANSFER_FILE_LIST_MODEL_H

#include "base/sliced_runner.h"
#include "client/file_transfer/file_transfer.h"
#include "common/file/file_task.h"
#include "messages/file_transfer.pb.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QList>

#include <memory>

// The folders and files of the one folder a panel has listed, folders always ahead of files in
// both sort orders. It knows no paths and sends nothing: a committed name edit becomes a rename
// or create-folder request signal, and a drop from the other panel of the same window becomes
// sig_fileListDropped; the panel checks names and builds paths.
//
// A host decides how long a listing is, so a large listing is not built and sorted in one go:
// setFileList keeps a share of the listing and builds, sorts and inserts the rows in slices
// across event-loop passes, and a header click on a large model sorts the same way before the
// rows move. Meanwhile the window keeps answering; isBusy tells, and sig_ready ends it. A new listing or clear drops the work in progress, so two
// listings never mix; the rows they replace are deleted in slices in the passes after.
//
// GUI thread only; owned by its FileList.
class FileListModel final : public QAbstractItemModel
{
    Q_OBJECT

public:
    struct Folder
    {
        QString name;
        int64_t modification_time = 0;
    };

    struct File
    {
        int64_t size = 0;
        int64_t modification_time = 0;
        QIcon icon;
        QString name;
        QString type;
    };

    enum Column
    {
        COLUMN_NAME = 0,
        COLUMN_SIZE = 1,
        COLUMN_TYPE = 2,
        COLUMN_MODIFIED = 3,
        COLUMN_COUNT = 4,
    };

    explicit FileListModel(QObject* parent = nullptr);
    ~FileListModel() override;

    void setMimeType(const QString& mime_type) { mime_type_ = mime_type; }
    QString mimeType() const { return mime_type_; }

    void setSortOrder(int column, Qt::SortOrder order);
    // Keeps a share of |list| until its rows are made; a null list is an empty one.
    void setFileList(SharedFileList list);
    void clear();
    // A listing is still being filled or a sort worked across passes; sig_ready follows.
    bool isBusy() const { return job_ != nullptr; }
    // Adds the empty row a new folder is named in; the invalid index when one already exists.
    QModelIndex createFolder();

    // The row named |name|, in the Name column; the invalid index when there is none.
    QModelIndex indexOf(const QString& name) const;
    bool isFolder(const QModelIndex& index) const;
    QString nameAt(const QModelIndex& index) const;
    int64_t sizeAt(const QModelIndex& index) const;

    // Sorts without telling views; for a model that is being filled.
    void sortItems(int column, Qt::SortOrder order);

    // QAbstractItemModel implementation.
    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

Q_SIGNALS:
    void sig_nameChangeRequest(const QString& old_name, const QString& new_name);
    void sig_createFolderRequest(const QString& name);
    void sig_fileListDropped(const QString& folder_name, const QList<FileTransfer::Item>& files);
    // The rows are whole and in order after work that took more than one pass.
    void sig_ready();

private:
    struct Job;
    class RetiredRows;

    // Drops the work in progress, if any, for |job|.
    void startJob(std::unique_ptr<Job> job);
    void cancelJob();
    // The rows |job| holds are deleted in the slices that follow.
    void doRetireJob(std::unique_ptr<Job> job);
    void doSchedule();
    // One slice: replaced rows deleted, then the job worked on; true when nothing is left.
    bool doSlice(const QDeadlineTimer& deadline);
    void doFinishFill(Job* job);
    void doFinishSort(Job* job);
    // Rows were added or removed while a header sort was being worked: its positions are stale.
    void doRestartSort();

    bool isFolderRow(int row) const { return row < folders_.size(); }
    int fileRow(int row) const { return row - static_cast<int>(folders_.size()); }
    QVariant folderData(const Folder& folder, int column, int role) const;
    QVariant fileData(const File& file, int column, int role) const;

    QList<Folder> folders_;
    QList<File> files_;

    const QIcon folder_icon_;
    const QString folder_type_;

    std::unique_ptr<Job> job_;
    std::unique_ptr<RetiredRows> retired_;
    SlicedRunner runner_;

    int sort_column_ = COLUMN_NAME;
    Qt::SortOrder sort_order_ = Qt::AscendingOrder;
    QString mime_type_;
};

#endif  // CLIENT_UI_FILE_TRANSFER_FILE_LIST_MODEL_H
