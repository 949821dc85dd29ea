#ifndef CLIENT_ROUTER_ROUTER_HOST_H
#define CLIENT_ROUTER_ROUTER_HOST_H

#include "base/peer/host_id.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One host of the router's directory, as the pages receive it. A plain value.
struct RouterHost
{
    qint64 revision = 0;
    quint64 host_id = kInvalidHostId;
    qint64 workspace_id = 0;
    qint64 group_id = 0;
    QString display_name;
    QString computer_name;
    QString cpu_arch;
    QString version;
    QString os_name;
    QString address;
    QString comment;
    qint64 last_connect = 0;
    qint64 last_modify = 0;
    bool online = false;
};

// One page of hosts (or search results) in the order the router sent them.
struct RouterHostList
{
    QString error_code;
    qint64 workspace_id = 0;
    qint64 group_id = 0;
    qint64 total_count = 0;  // Never negative.
    QList<RouterHost> hosts;
};

Q_DECLARE_METATYPE(RouterHost)
Q_DECLARE_METATYPE(RouterHostList)

#endif  // CLIENT_ROUTER_ROUTER_HOST_H
