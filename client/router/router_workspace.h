#ifndef CLIENT_ROUTER_ROUTER_WORKSPACE_H
#define CLIENT_ROUTER_ROUTER_WORKSPACE_H

#include <QList>
#include <QMetaType>
#include <QString>

// One workspace of the router's directory. A plain value.
struct RouterWorkspace
{
    qint64 revision = 0;
    qint64 entry_id = 0;  // 0 for a workspace still to be added.
    QString name;
    QString comment;
    QList<qint64> user_ids;  // The router users with access, in the router's order.
};

// Workspaces sorted by name.
struct RouterWorkspaceList
{
    QString error_code;
    QList<RouterWorkspace> workspaces;
};

Q_DECLARE_METATYPE(RouterWorkspace)
Q_DECLARE_METATYPE(RouterWorkspaceList)

#endif  // CLIENT_ROUTER_ROUTER_WORKSPACE_H
