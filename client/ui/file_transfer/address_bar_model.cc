#include "client/ui/file_transfer/address_bar_model.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "common/file/file_platform_util.h"

#include <QDir>

namespace
{

using DriveType = proto::file_transfer::DriveList::Item::Type;
using DriveItem = proto::file_transfer::DriveList::Item;

constexpr int kColumnCount = 2;

// Drives shown by their name alone: well-known folders whose path says little to the user.
bool isNamedFolder(DriveType type)
{
    switch (type)
    {
        case DriveItem::TYPE_HOME_FOLDER:
        case DriveItem::TYPE_DESKTOP_FOLDER:
        case DriveItem::TYPE_DOWNLOADS_FOLDER:
        case DriveItem::TYPE_PICTURES_FOLDER:
        case DriveItem::TYPE_DOCUMENTS_FOLDER:
        case DriveItem::TYPE_CAMERA_FOLDER:
        case DriveItem::TYPE_FOLDER:
            return true;
        default:
            return false;
    }
}

QString driveName(DriveType type, const QString& received_path)
{
    switch (type)
    {
        case DriveItem::TYPE_HOME_FOLDER:
            return AddressBarModel::tr("Home Folder");
        case DriveItem::TYPE_DESKTOP_FOLDER:
            return AddressBarModel::tr("Desktop");
        case DriveItem::TYPE_DOWNLOADS_FOLDER:
            return AddressBarModel::tr("Downloads");
        case DriveItem::TYPE_PICTURES_FOLDER:
            return AddressBarModel::tr("Pictures");
        case DriveItem::TYPE_DOCUMENTS_FOLDER:
            return AddressBarModel::tr("Documents");
        case DriveItem::TYPE_CAMERA_FOLDER:
            return AddressBarModel::tr("Camera");
        case DriveItem::TYPE_INTERNAL_STORAGE:
            return AddressBarModel::tr("Internal Storage");
        case DriveItem::TYPE_SD_CARD:
            return AddressBarModel::tr("SD Card");
        case DriveItem::TYPE_FOLDER:
        {
            const QString cleaned = QDir::cleanPath(received_path);
            return cleaned.mid(cleaned.lastIndexOf(QLatin1Char('/')) + 1);
        }
        default:
            return QString();
    }
}

}  // namespace

AddressBarModel::AddressBarModel(QObject* parent)
    : QAbstractItemModel(parent), current_path_(computerPath())
{
}

AddressBarModel::~AddressBarModel() = default;

// static
QString AddressBarModel::computerPath()
{
    return QStringLiteral(":computer");
}

// static
QString AddressBarModel::typeToString(DriveType type)
{
    switch (type)
    {
        case DriveItem::TYPE_OPTICAL_DRIVE:
            return tr("Optical Drive");
        case DriveItem::TYPE_REMOVABLE_DRIVE:
            return tr("Removable Drive");
        case DriveItem::TYPE_FIXED_DRIVE:
            return tr("Fixed Drive");
        case DriveItem::TYPE_NETWORK_DRIVE:
            return tr("Network Drive");
        case DriveItem::TYPE_RAM_DRIVE:
            return tr("RAM Drive");
        case DriveItem::TYPE_HOME_FOLDER:
            return tr("Home Folder");
        case DriveItem::TYPE_DESKTOP_FOLDER:
            return tr("Desktop Folder");
        case DriveItem::TYPE_ROOT_DIRECTORY:
            return tr("Root Directory");
        case DriveItem::TYPE_DOWNLOADS_FOLDER:
            return tr("Downloads Folder");
        case DriveItem::TYPE_PICTURES_FOLDER:
            return tr("Pictures Folder");
        case DriveItem::TYPE_DOCUMENTS_FOLDER:
            return tr("Documents Folder");
        case DriveItem::TYPE_CAMERA_FOLDER:
            return tr("Camera Folder");
        case DriveItem::TYPE_INTERNAL_STORAGE:
            return tr("Internal Storage");
        case DriveItem::TYPE_SD_CARD:
            return tr("SD Card");
        case DriveItem::TYPE_FOLDER:
            return tr("Folder");
        default:
            return tr("Unknown Drive");
    }
}

// static
QString AddressBarModel::normalizePath(const QString& path)
{
    if (path.isEmpty())
        return path;

    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
}

bool AddressBarModel::isComputerPath(const QString& path) const
{
    return path == computerPath();
}

bool AddressBarModel::isDrivePath(const QString& path) const
{
    const QString normalized = normalizePath(path);
    for (const Drive& drive : drives_)
    {
        if (normalized.compare(drive.path, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool AddressBarModel::isOnDrive(const QString& path) const
{
    const QString normalized = normalizePath(path);
    for (const Drive& drive : drives_)
    {
        if (normalized.startsWith(drive.path, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool AddressBarModel::hasCurrentFolderItem() const
{
    return !isComputerPath(current_path_) && !isDrivePath(current_path_);
}

QModelIndex AddressBarModel::computerIndex() const
{
    return createIndex(hasCurrentFolderItem() ? 1 : 0, 0, COMPUTER_ITEM);
}

QModelIndex AddressBarModel::currentFolderIndex() const
{
    if (!hasCurrentFolderItem())
        return QModelIndex();
    return createIndex(0, 0, CURRENT_FOLDER_ITEM);
}

QModelIndex AddressBarModel::currentPathIndex() const
{
    if (isComputerPath(current_path_))
        return computerIndex();

    for (int i = 0; i < drives_.size(); ++i)
    {
        if (drives_[i].path.compare(current_path_, Qt::CaseInsensitive) == 0)
            return createIndex(i, 0, DRIVE_ITEM);
    }
    return currentFolderIndex();
}

QString AddressBarModel::pathAt(const QModelIndex& index) const
{
    return data(index, Qt::UserRole).toString();
}

void AddressBarModel::setDriveList(const proto::file_transfer::DriveList& list)
{
    DCHECK_ON_OBJECT_THREAD(this);

    beginResetModel();
    drives_.clear();
    drives_.reserve(list.item_size());
    for (const DriveItem& item : list.item())
    {
        const QString received_path = QString::fromStdString(item.path());
        Drive drive;
        drive.type = item.type();
        drive.icon = FilePlatformUtil::driveIcon(item.type());
        drive.name = driveName(item.type(), received_path);
        drive.path = normalizePath(received_path);
        drives_.append(std::move(drive));
    }
    endResetModel();
}

QModelIndex AddressBarModel::setCurrentPath(const QString& path)
{
    DCHECK_ON_OBJECT_THREAD(this);

    LOG(LS_INFO) << "Previous path:" << previous_path_;
    LOG(LS_INFO) << "New path:" << path;

    previous_path_ = current_path_;

    if (isComputerPath(path))
    {
        beginResetModel();
        current_path_ = path;
        endResetModel();
        return currentPathIndex();
    }

    const QString normalized = normalizePath(path);
    if (!FilePlatformUtil::isValidPath(normalized))
    {
        LOG(LS_ERROR) << "Invalid path entered:" << normalized;
        Q_EMIT sig_invalidPathEntered();
        return QModelIndex();
    }

    beginResetModel();
    current_path_ = normalized;
    endResetModel();
    return currentPathIndex();
}

QModelIndex AddressBarModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= kColumnCount || row < 0)
        return QModelIndex();

    if (!parent.isValid())
    {
        if (hasCurrentFolderItem())
        {
            if (row == 0)
                return createIndex(row, column, CURRENT_FOLDER_ITEM);
            if (row == 1)
                return createIndex(row, column, COMPUTER_ITEM);
            return QModelIndex();
        }
        return row == 0 ? createIndex(row, column, COMPUTER_ITEM) : QModelIndex();
    }

    if (parent.internalId() == COMPUTER_ITEM && parent.column() == 0 && row < drives_.size())
        return createIndex(row, column, DRIVE_ITEM);
    return QModelIndex();
}

QModelIndex AddressBarModel::parent(const QModelIndex& child) const
{
    if (child.isValid() && child.internalId() == DRIVE_ITEM)
        return computerIndex();
    return QModelIndex();
}

int AddressBarModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return hasCurrentFolderItem() ? 2 : 1;
    if (parent.internalId() == COMPUTER_ITEM && parent.column() == 0)
        return static_cast<int>(drives_.size());
    return 0;
}

int AddressBarModel::columnCount(const QModelIndex& /* parent */) const
{
    return kColumnCount;
}

QVariant AddressBarModel::computerData(int column, int role) const
{
    if (role == Qt::UserRole)
        return computerPath();
    if (column != 0)
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return tr("Computer");
    if (role == Qt::DecorationRole)
        return QIcon(QStringLiteral(":/img/computer.svg"));
    return QVariant();
}

QVariant AddressBarModel::currentFolderData(int column, int role) const
{
    if (role == Qt::UserRole)
        return current_path_;
    if (column != 0)
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return current_path_;
    if (role == Qt::DecorationRole)
        return QIcon(QStringLiteral(":/img/folder.svg"));
    return QVariant();
}

QVariant AddressBarModel::driveData(const Drive& drive, int column, int role) const
{
    if (role == Qt::UserRole)
        return drive.path;

    if (column == 1)
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return typeToString(drive.type);
        return QVariant();
    }

    switch (role)
    {
        case Qt::DecorationRole:
            return drive.icon;
        case Qt::DisplayRole:
            if (isNamedFolder(drive.type))
                return drive.name;
            if (!drive.name.isEmpty())
                return QStringLiteral("%1 (%2)").arg(drive.name, drive.path);
            return drive.path;
        case Qt::EditRole:
            return isNamedFolder(drive.type) ? drive.name : drive.path;
        default:
            return QVariant();
    }
}

QVariant AddressBarModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();

    switch (index.internalId())
    {
        case COMPUTER_ITEM:
            return computerData(index.column(), role);
        case CURRENT_FOLDER_ITEM:
            return currentFolderData(index.column(), role);
        case DRIVE_ITEM:
            if (index.row() < drives_.size())
                return driveData(drives_[index.row()], index.column(), role);
            return QVariant();
        default:
            return QVariant();
    }
}

bool AddressBarModel::setData(const QModelIndex& /* index */, const QVariant& value, int role)
{
    DCHECK_ON_OBJECT_THREAD(this);

    // The combo box's only way to hand over a typed path.
    if (role != Qt::EditRole)
        return false;

    QModelIndex index = setCurrentPath(value.toString());
    if (!index.isValid())
        index = setCurrentPath(previous_path_);

    Q_EMIT sig_pathIndexChanged(index);
    return true;
}

QVariant AddressBarModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return tr("Name");
    if (section == 1)
        return tr("Type");
    return QVariant();
}

bool AddressBarModel::insertRows(int /* row */, int /* count */, const QModelIndex& /* parent */)
{
    // The combo box inserts a typed text before writing it; the text arrives in setData and
    // never becomes a row of its own.
    return true;
}

Qt::ItemFlags AddressBarModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.internalId() == COMPUTER_ITEM)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}
