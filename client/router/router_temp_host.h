#ifndef CLIENT_ROUTER_ROUTER_TEMP_HOST_H
#define CLIENT_ROUTER_ROUTER_TEMP_HOST_H

#include "base/peer/host_id.h"

#include <QList>
#include <QMetaType>
#include <QString>

// A host the router lists without a directory entry: one waiting for approval, or a
// quick-support host (portable). A plain value.
struct RouterTempHost
{
    quint64 temp_id = kInvalidHostId;
    QString computer_name;
    QString version;
    QString os_name;
    QString address;
    bool portable = false;
    qint64 connect_time = 0;
};

// Temporary hosts in the order the router sent them.
struct RouterTempHostList
{
    QString error_code;
    qint64 total_count = 0;  // Never negative.
    QList<RouterTempHost> hosts;
};

Q_DECLARE_METATYPE(RouterTempHost)
Q_DECLARE_METATYPE(RouterTempHostList)

#endif  // CLIENT_ROUTER_ROUTER_TEMP_HOST_H
