#include "client/ui/router_admin/user_list_model.h"

#include "messages/router.pb.h"
#include "messages/router_admin.pb.h"

#include <QIcon>
#include <QStringList>

#include <utility>

namespace
{

bool isEnabled(const RouterUser& user)
{
    return (user.flags & 1u) != 0;
}

}  // namespace

UserListModel::UserListModel(QObject* parent)
    : RouterRowsModel(parent, COLUMN_COUNT, [](const RouterUser& user) { return user.entry_id; })
{
}

void UserListModel::setUsers(const proto::router::UserList& list)
{
    QList<RouterUser> users;
    users.reserve(list.user_size());
    for (const proto::router::User& user : list.user()) users.append(RouterUser::parseFrom(user));
    setRows(std::move(users));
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
        case COLUMN_COUNT:
            break;
    }
    return QString();
}

QVariant UserListModel::data(const QModelIndex& index, int role) const
{
    const RouterUser* user = userAt(index.row());
    if (!index.isValid() || !user || index.column() < 0 || index.column() >= COLUMN_COUNT)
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

void UserListModel::applySort()
{
    const int column = sortColumn();
    if (column == COLUMN_NAME)
        sortRowsByCollation<RouterUser>(&rows_, [](const RouterUser& user) { return user.name; });
    else if (column == COLUMN_ENABLED || column == COLUMN_SESSION_TYPES)
        sortRowsByText<RouterUser>(&rows_, [this, column](const RouterUser& user)
                                   { return textAt(user, static_cast<Column>(column)); });
}
