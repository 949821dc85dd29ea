#include "client/ui/router_admin/user_list_model.h"

#include "messages/router.pb.h"
#include "messages/router_admin.pb.h"

#include <QIcon>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace
{

bool isEnabled(const RouterUser& user)
{
    return (user.flags & 1u) != 0;
}

}  // namespace

UserListModel::UserListModel(QObject* parent)
    : RouterRowsModel(parent,
                      {
                          QT_TRANSLATE_NOOP("UserListModel", "Name"),
                          QT_TRANSLATE_NOOP("UserListModel", "Enabled"),
                          QT_TRANSLATE_NOOP("UserListModel", "Session Types"),
                      },
                      [](const RouterUser& user) { return user.entry_id; })
{
}

void UserListModel::setUsers(const proto::router::UserList& list, qsizetype count)
{
    const qsizetype shown =
        count < 0 ? list.user_size() : std::min<qsizetype>(count, list.user_size());
    QList<RouterUser> users;
    users.reserve(shown);
    for (int i = 0; i < shown; ++i) users.append(RouterUser::parseFrom(list.user(i)));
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

QString UserListModel::cellText(const RouterUser& row, int column) const
{
    return textAt(row, static_cast<Column>(column));
}

QVariant UserListModel::cellData(const RouterUser& row, int column, int role) const
{
    if (role == Qt::DecorationRole && column == COLUMN_NAME)
    {
        return QIcon(isEnabled(row) ? QStringLiteral(":/img/user.svg")
                                    : QStringLiteral(":/img/locked-user.svg"));
    }
    return QVariant();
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
