#include "client/ui/router_admin/user_list_model.h"

#include "messages/router.pb.h"
#include "messages/router_admin.pb.h"

#include <QIcon>
#include <QStringList>

#include <algorithm>

namespace
{

constexpr int kColumnCount = 3;

bool isEnabled(const RouterUser& user)
{
    return (user.flags & 1u) != 0;
}

}  // namespace

UserListModel::UserListModel(QObject* parent) : QAbstractTableModel(parent)
{
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    collator_.setNumericMode(true);
}

void UserListModel::setUsers(const proto::router::UserList& list)
{
    beginResetModel();
    users_.clear();
    users_.reserve(list.user_size());
    for (const proto::router::User& user : list.user()) users_.append(RouterUser::parseFrom(user));
    applySort();
    endResetModel();
}

void UserListModel::clear()
{
    beginResetModel();
    users_.clear();
    endResetModel();
}

const RouterUser* UserListModel::userAt(int row) const
{
    if (row < 0 || row >= users_.size())
        return nullptr;
    return &users_[row];
}

int UserListModel::rowOf(qint64 entry_id) const
{
    for (int row = 0; row < users_.size(); ++row)
    {
        if (users_[row].entry_id == entry_id)
            return row;
    }
    return -1;
}

QString UserListModel::textAt(const RouterUser& user, Column column) const
{
    switch (column)
    {
        case COLUMN_NAME:
            return user.name;
        case COLUMN_ENABLED:
            return isEnabled(user) ? tr("Yes") : tr("No");
        case COLUMN_SESSION_TYPES:
        {
            QStringList names;
            if (user.sessions & proto::router::SESSION_TYPE_ADMIN)
                names.append(tr("Administrator"));
            if (user.sessions & proto::router::SESSION_TYPE_MANAGER)
                names.append(tr("Manager"));
            if (user.sessions & proto::router::SESSION_TYPE_OPERATOR)
                names.append(tr("Operator"));
            return names.join(QStringLiteral(", "));
        }
    }
    return QString();
}

int UserListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(users_.size());
}

int UserListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant UserListModel::data(const QModelIndex& index, int role) const
{
    const RouterUser* user = userAt(index.row());
    if (!index.isValid() || !user || index.column() < 0 || index.column() >= kColumnCount)
        return QVariant();

    if (role == Qt::DisplayRole)
        return textAt(*user, static_cast<Column>(index.column()));

    if (role == Qt::DecorationRole && index.column() == COLUMN_NAME)
    {
        return QIcon(isEnabled(*user) ? QStringLiteral(":/img/user.svg")
                                      : QStringLiteral(":/img/locked-user.svg"));
    }
    return QVariant();
}

QVariant UserListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();

    switch (section)
    {
        case COLUMN_NAME:
            return tr("Name");
        case COLUMN_ENABLED:
            return tr("Enabled");
        case COLUMN_SESSION_TYPES:
            return tr("Session Types");
        default:
            return QVariant();
    }
}

void UserListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= kColumnCount)
        return;

    sort_column_ = column;
    sort_order_ = order;

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList persistent = persistentIndexList();
    QList<qint64> ids;
    ids.reserve(persistent.size());
    for (const QModelIndex& index : persistent)
    {
        const RouterUser* user = userAt(index.row());
        ids.append(user ? user->entry_id : 0);
    }

    applySort();

    QModelIndexList moved;
    moved.reserve(persistent.size());
    for (int i = 0; i < persistent.size(); ++i)
    {
        const int row = rowOf(ids[i]);
        moved.append(row < 0 ? QModelIndex() : index(row, persistent[i].column()));
    }
    changePersistentIndexList(persistent, moved);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void UserListModel::applySort()
{
    if (sort_column_ < 0 || sort_column_ >= kColumnCount)
        return;

    const Column column = static_cast<Column>(sort_column_);
    const auto compare = [this, column](const RouterUser& a, const RouterUser& b)
    {
        if (column == COLUMN_NAME)
            return collator_.compare(a.name, b.name);
        return QString::compare(textAt(a, column), textAt(b, column), Qt::CaseSensitive);
    };

    if (sort_order_ == Qt::AscendingOrder)
    {
        std::stable_sort(users_.begin(), users_.end(),
                         [&compare](const auto& a, const auto& b) { return compare(a, b) < 0; });
    }
    else
    {
        std::stable_sort(users_.begin(), users_.end(),
                         [&compare](const auto& a, const auto& b) { return compare(b, a) < 0; });
    }
}
