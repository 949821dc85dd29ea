#ifndef CLIENT_ROUTER_ROUTER_GROUP_H
#define CLIENT_ROUTER_ROUTER_GROUP_H

#include <QList>
#include <QMetaType>
#include <QString>

// One host group of a router workspace; groups nest through parent_id (0 at the top). A plain
// value.
struct RouterGroup
{
    qint64 revision = 0;
    qint64 entry_id = 0;  // 0 for a group still to be added.
    qint64 workspace_id = 0;
    qint64 parent_id = 0;
    QString name;
    QString comment;
};

// The groups of one workspace, sorted by name.
struct RouterGroupList
{
    QString error_code;
    qint64 workspace_id = 0;
    QList<RouterGroup> groups;
};

Q_DECLARE_METATYPE(RouterGroup)
Q_DECLARE_METATYPE(RouterGroupList)

#endif  // CLIENT_ROUTER_ROUTER_GROUP_H
