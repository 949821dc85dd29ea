#ifndef CLIENT_CONFIG_HOST_CONFIG_H
#define CLIENT_CONFIG_HOST_CONFIG_H

#include "base/crypto/secure_string.h"

#include <QMetaType>
#include <QString>

#include <cstdint>

struct LocalHostConfig;

// The target of one session: a local host or a router host. Never stored; it travels in the
// signal with which tabs and windows ask the main window to connect.
struct HostConfig
{
    static HostConfig forLocalHost(const LocalHostConfig& host);
    static HostConfig forRouterHost(uint64_t host_id, const QString& display_name);

    qint64 id = 0;
    QString address;
    QString name;
    QString username;
    SecureString password;
    bool portable = false;
};

Q_DECLARE_METATYPE(HostConfig)

#endif  // CLIENT_CONFIG_HOST_CONFIG_H
