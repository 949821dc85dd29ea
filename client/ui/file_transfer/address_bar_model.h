#ifndef CLIENT_UI_FILE_TRANSFER_ADDRESS_BAR_MODEL_H
#define CLIENT_UI_FILE_TRANSFER_ADDRESS_BAR_MODEL_H

#include "messages/file_transfer.pb.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QList>

// Where one file panel is: the computer root (":computer", the list of drives), a drive, or a
// folder. As a tree it holds the current folder (when it is not a drive) and the computer with
// its drives under it; the address bar drops it down and the panel's list shows its drives.
// Paths use "/" and a folder or drive path ends with "/". Whether a path exists is left to the
// listing; the model only refuses paths that can never be valid.
//
// GUI thread only; owned by its AddressBar.
class AddressBarModel final : public QAbstractItemModel
{
    Q_OBJECT

public:
    struct Drive
    {
        proto::file_transfer::DriveList::Item::Type type =
            proto::file_transfer::DriveList::Item::TYPE_UNKNOWN;
        QIcon icon;
        QString name;
        QString path;
    };

    explicit AddressBarModel(QObject* parent = nullptr);
    ~AddressBarModel() override;

    static QString computerPath();
    static QString typeToString(proto::file_transfer::DriveList::Item::Type type);
    // "\" becomes "/" and a trailing "/" is added; an empty path stays empty.
    static QString normalizePath(const QString& path);

    bool isComputerPath(const QString& path) const;
    bool isDrivePath(const QString& path) const;
    bool isOnDrive(const QString& path) const;

    QModelIndex computerIndex() const;
    QModelIndex currentFolderIndex() const;
    QModelIndex currentPathIndex() const;
    QString pathAt(const QModelIndex& index) const;
    QString currentPath() const { return current_path_; }
    QString previousPath() const { return previous_path_; }
    const QList<Drive>& drives() const { return drives_; }

    void setDriveList(const proto::file_transfer::DriveList& list);
    QModelIndex setCurrentPath(const QString& path);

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
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    void sig_pathIndexChanged(const QModelIndex& index);
    void sig_invalidPathEntered();

private:
    enum ItemKind : quintptr
    {
        COMPUTER_ITEM = 1,
        DRIVE_ITEM = 2,
        CURRENT_FOLDER_ITEM = 3,
    };

    bool hasCurrentFolderItem() const;
    QVariant computerData(int column, int role) const;
    QVariant currentFolderData(int column, int role) const;
    QVariant driveData(const Drive& drive, int column, int role) const;

    QString current_path_;
    QString previous_path_;
    QList<Drive> drives_;
};

#endif  // CLIENT_UI_FILE_TRANSFER_ADDRESS_BAR_MODEL_H
