#include "client/ui/file_transfer/file_list_model.h"

#include "base/threading/thread_checker.h"
#include "client/ui/file_transfer/file_mime_data.h"
#include "common/file/file_platform_util.h"
#include "common/text/formatter.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{

// Sorts |list| by a key taken once per entry, so that a large listing does not lower a name
// again for every comparison.
template <typename T, typename KeyFn>
void sortByKey(QList<T>* list, Qt::SortOrder order, KeyFn key_fn)
{
    using Key = decltype(key_fn(list->front()));
    if (list->size() < 2)
        return;

    std::vector<std::pair<Key, qsizetype>> keys;
    keys.reserve(static_cast<size_t>(list->size()));
    for (qsizetype i = 0; i < list->size(); ++i) keys.emplace_back(key_fn(list->at(i)), i);

    if (order == Qt::AscendingOrder)
        std::sort(keys.begin(), keys.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    else
        std::sort(keys.begin(), keys.end(),
                  [](const auto& a, const auto& b) { return b.first < a.first; });

    QList<T> sorted;
    sorted.reserve(list->size());
    for (const auto& key : keys) sorted.append(std::move((*list)[key.second]));
    *list = std::move(sorted);
}

constexpr Qt::ItemFlags kRowFlags =
    Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;

}  // namespace

FileListModel::FileListModel(QObject* parent)
    : QAbstractItemModel(parent),
      folder_icon_(FilePlatformUtil::directoryIcon()),
      folder_type_(tr("Folder"))
{
}

FileListModel::~FileListModel() = default;

void FileListModel::setSortOrder(int column, Qt::SortOrder order)
{
    DCHECK_ON_OBJECT_THREAD(this);
    sort_column_ = column;
    sort_order_ = order;
}

void FileListModel::setFileList(const proto::file_transfer::List& list)
{
    DCHECK_ON_OBJECT_THREAD(this);

    clear();
    if (list.item_size() == 0)
        return;

    beginInsertRows(QModelIndex(), 0, list.item_size() - 1);
    for (const proto::file_transfer::List::Item& item : list.item())
    {
        const QString name = QString::fromStdString(item.name());
        if (item.is_directory())
        {
            folders_.append(Folder{name, item.modification_time()});
        }
        else
        {
            const QPair<QIcon, QString> type_info = FilePlatformUtil::fileTypeInfo(name);
            // A size past the signed range cannot be a real file; keep it sortable.
            const int64_t size = static_cast<int64_t>(
                std::min<uint64_t>(item.size(), static_cast<uint64_t>(INT64_MAX)));
            files_.append(
                File{size, item.modification_time(), type_info.first, name, type_info.second});
        }
    }
    sortItems(sort_column_, sort_order_);
    endInsertRows();
}

void FileListModel::clear()
{
    DCHECK_ON_OBJECT_THREAD(this);

    const int count = rowCount();
    if (count == 0)
        return;

    beginRemoveRows(QModelIndex(), 0, count - 1);
    folders_.clear();
    files_.clear();
    endRemoveRows();
}

QModelIndex FileListModel::createFolder()
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (!folders_.isEmpty() && folders_.last().name.isEmpty())
        return QModelIndex();

    const int row = static_cast<int>(folders_.size());
    beginInsertRows(QModelIndex(), row, row);
    folders_.append(Folder{QString(), 0});
    endInsertRows();
    return index(row, COLUMN_NAME);
}

bool FileListModel::isFolder(const QModelIndex& index) const
{
    return index.isValid() && isFolderRow(index.row());
}

QString FileListModel::nameAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QString();
    if (isFolderRow(index.row()))
        return folders_[index.row()].name;
    return files_[fileRow(index.row())].name;
}

int64_t FileListModel::sizeAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount() || isFolderRow(index.row()))
        return 0;
    return files_[fileRow(index.row())].size;
}

void FileListModel::sortItems(int column, Qt::SortOrder order)
{
    sort_column_ = column;
    sort_order_ = order;

    switch (column)
    {
        case COLUMN_NAME:
            sortByKey(&folders_, order, [](const Folder& f) { return f.name.toLower(); });
            sortByKey(&files_, order, [](const File& f) { return f.name.toLower(); });
            break;
        case COLUMN_SIZE:
            sortByKey(&files_, order, [](const File& f) { return f.size; });
            break;
        case COLUMN_TYPE:
            sortByKey(&files_, order, [](const File& f) { return f.type; });
            break;
        case COLUMN_MODIFIED:
            sortByKey(&folders_, order, [](const Folder& f) { return f.modification_time; });
            sortByKey(&files_, order, [](const File& f) { return f.modification_time; });
            break;
        default:
            break;
    }
}

void FileListModel::sort(int column, Qt::SortOrder order)
{
    DCHECK_ON_OBJECT_THREAD(this);

    Q_EMIT layoutAboutToBeChanged();

    struct Key
    {
        QString name;
        bool is_folder = false;
        bool valid = false;
    };

    const QModelIndexList old_indexes = persistentIndexList();
    QList<Key> keys;
    keys.reserve(old_indexes.size());
    for (const QModelIndex& index : old_indexes)
    {
        if (!index.isValid() || index.row() >= rowCount())
            keys.append(Key());
        else
            keys.append(Key{nameAt(index), isFolderRow(index.row()), true});
    }

    sortItems(column, order);

    QModelIndexList new_indexes;
    new_indexes.reserve(old_indexes.size());
    for (qsizetype i = 0; i < old_indexes.size(); ++i)
    {
        const Key& key = keys[i];
        int row = -1;
        if (key.valid)
        {
            if (key.is_folder)
            {
                for (qsizetype j = 0; j < folders_.size() && row < 0; ++j)
                {
                    if (folders_[j].name == key.name)
                        row = static_cast<int>(j);
                }
            }
            else
            {
                for (qsizetype j = 0; j < files_.size() && row < 0; ++j)
                {
                    if (files_[j].name == key.name)
                        row = static_cast<int>(folders_.size() + j);
                }
            }
        }
        new_indexes.append(row < 0 ? QModelIndex() : index(row, old_indexes[i].column()));
    }
    changePersistentIndexList(old_indexes, new_indexes);

    Q_EMIT layoutChanged();
}

QModelIndex FileListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= COLUMN_COUNT)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex FileListModel::parent(const QModelIndex& /* child */) const
{
    return QModelIndex();
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(folders_.size() + files_.size());
}

int FileListModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return COLUMN_COUNT;
}

QVariant FileListModel::folderData(const Folder& folder, int column, int role) const
{
    if (role == Qt::DecorationRole)
        return column == COLUMN_NAME ? QVariant(folder_icon_) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();

    switch (column)
    {
        case COLUMN_NAME:
            return folder.name;
        case COLUMN_TYPE:
            return folder_type_;
        case COLUMN_MODIFIED:
            return Formatter::timeToString(folder.modification_time);
        default:
            return QVariant();
    }
}

QVariant FileListModel::fileData(const File& file, int column, int role) const
{
    if (role == Qt::DecorationRole)
        return column == COLUMN_NAME ? QVariant(file.icon) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();

    switch (column)
    {
        case COLUMN_NAME:
            return file.name;
        case COLUMN_SIZE:
            return Formatter::sizeToString(static_cast<uint64_t>(file.size));
        case COLUMN_TYPE:
            return file.type;
        case COLUMN_MODIFIED:
            return Formatter::timeToString(file.modification_time);
        default:
            return QVariant();
    }
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= COLUMN_COUNT)
        return QVariant();
    if (isFolderRow(index.row()))
        return folderData(folders_[index.row()], index.column(), role);
    return fileData(files_[fileRow(index.row())], index.column(), role);
}

bool FileListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (!index.isValid() || index.row() >= rowCount() || index.column() != COLUMN_NAME ||
        role != Qt::EditRole)
    {
        return false;
    }

    const QString old_name = nameAt(index);
    const QString new_name = value.toString();

    if (!old_name.isEmpty())
    {
        // The row keeps its name until the next listing shows what the side really did.
        Q_EMIT sig_nameChangeRequest(old_name, new_name);
        return true;
    }

    const int row = index.row();
    beginRemoveRows(QModelIndex(), row, row);
    folders_.removeAt(row);
    endRemoveRows();

    Q_EMIT sig_createFolderRequest(new_name);
    return true;
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();

    switch (section)
    {
        case COLUMN_NAME:
            return tr("Name");
        case COLUMN_SIZE:
            return tr("Size");
        case COLUMN_TYPE:
            return tr("Type");
        case COLUMN_MODIFIED:
            return tr("Modified");
        default:
            return QVariant();
    }
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;

    if (index.column() == COLUMN_NAME)
    {
        if (isFolderRow(index.row()))
            return kRowFlags | Qt::ItemIsEditable | Qt::ItemIsDropEnabled;
        return kRowFlags | Qt::ItemIsEditable;
    }
    return kRowFlags | Qt::ItemIsDropEnabled;
}

QStringList FileListModel::mimeTypes() const
{
    return QStringList{mime_type_};
}

QMimeData* FileListModel::mimeData(const QModelIndexList& indexes) const
{
    QList<FileTransfer::Item> items;
    for (const QModelIndex& index : indexes)
    {
        if (!index.isValid() || index.column() != COLUMN_NAME || index.row() >= rowCount())
            continue;
        items.append(FileTransfer::Item{nameAt(index), isFolder(index), sizeAt(index)});
    }

    if (items.isEmpty())
        return nullptr;

    FileMimeData* mime_data = new FileMimeData();
    mime_data->setMimeType(mime_type_);
    mime_data->setFileList(items);
    mime_data->setSource(this);
    return mime_data;
}

bool FileListModel::canDropMimeData(const QMimeData* data, Qt::DropAction /* action */,
                                    int /* row */, int /* column */,
                                    const QModelIndex& /* parent */) const
{
    if (!data || mime_type_.isEmpty() || !data->hasFormat(mime_type_))
        return false;

    const FileMimeData* file_data = qobject_cast<const FileMimeData*>(data);
    if (!file_data)
        return false;

    // Only from the other panel of the same window: both panels share the window's type.
    const FileListModel* source = file_data->source();
    return source && source != this && source->mimeType() == mime_type_;
}

bool FileListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent)
{
    DCHECK_ON_OBJECT_THREAD(this);

    if (!canDropMimeData(data, action, row, column, parent))
        return false;

    const FileMimeData* file_data = qobject_cast<const FileMimeData*>(data);
    QString folder_name;
    if (parent.isValid() && parent.row() < rowCount() && isFolderRow(parent.row()))
        folder_name = folders_[parent.row()].name;

    Q_EMIT sig_fileListDropped(folder_name, file_data->fileList());
    return true;
}

Qt::DropActions FileListModel::supportedDropActions() const
{
    return Qt::CopyAction;
}

Qt::DropActions FileListModel::supportedDragActions() const
{
    return Qt::CopyAction;
}
