#ifndef CLIENT_CONFIG_PROFILE_CONFIG_H
#define CLIENT_CONFIG_PROFILE_CONFIG_H

#include "messages/desktop_control.pb.h"

#include <QByteArray>
#include <QString>

// A connection profile: the desktop configuration and the UDP methods a session may use.
// Stored serialised, not sealed. The default profile has the nil guid and no name.
struct ProfileConfig
{
    static constexpr char kDefaultGuid[] = "00000000-0000-0000-0000-000000000000";

    // UDP method bits.
    static constexpr uint32_t kUdpDirect = 1;
    static constexpr uint32_t kUdpHolePunching = 2;
    static constexpr uint32_t kUdpPcp = 4;
    static constexpr uint32_t kUdpNatPmp = 8;
    static constexpr uint32_t kUdpUpnp = 16;
    static constexpr uint32_t kUdpAll = 31;

    bool isValid() const;
    bool isDefault() const { return guid == QLatin1String(kDefaultGuid); }

    QByteArray serializedData() const;
    bool setSerializedData(const QByteArray& data);

    qint64 id = -1;
    QString guid;
    qint64 modify_time = 0;
    QString name;
    proto::control::Config desktop;
    uint32_t udp_methods = 0;
    QByteArray extra_fields;
};

// The configuration of a desktop session when no profile gives one.
proto::control::Config defaultDesktopConfig();

// The folder for session recordings of |config|.
QString recordingPath(const proto::control::Config& config);

#endif  // CLIENT_CONFIG_PROFILE_CONFIG_H
