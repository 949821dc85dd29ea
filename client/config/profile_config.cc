#include "client/config/profile_config.h"

#include "base/serialization.h"
#include "client/config/record_limits.h"
#include "messages/storage.pb.h"

#include <QStandardPaths>

bool ProfileConfig::isValid() const
{
    if (guid == QLatin1String(kDefaultGuid))
        return name.isEmpty();
    return !name.isEmpty() && name.size() <= kMaxNameLength;
}

QByteArray ProfileConfig::serializedData() const
{
    proto::storage::ProfileData data;
    data.set_udp_methods(udp_methods);
    *data.mutable_desktop() = desktop;
    data.set_extra_fields(extra_fields.toStdString());
    return serialize(data);
}

bool ProfileConfig::setSerializedData(const QByteArray& bytes)
{
    proto::storage::ProfileData data;
    if (!parseFromBytes(bytes, &data))
        return false;
    if (data.has_desktop())
        desktop = data.desktop();
    else
        desktop = proto::control::Config();
    udp_methods = data.udp_methods();
    extra_fields = QByteArray::fromStdString(data.extra_fields());
    return true;
}

proto::control::Config defaultDesktopConfig()
{
    proto::control::Config config;
    config.set_audio(true);
    config.set_cursor_shape(true);
    config.set_cursor_position(false);
    config.set_clipboard(true);
    config.set_effects(false);
    config.set_wallpaper(false);
    config.set_block_input(false);
    config.set_lock_at_disconnect(false);
    config.set_quality(0);
    config.set_disable_preferred_size(false);
    config.set_disable_key_combinations(false);
    config.set_record_sessions(false);
    return config;
}

QString recordingPath(const proto::control::Config& config)
{
    if (!config.recording_path().empty())
        return QString::fromStdString(config.recording_path());
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) +
           QStringLiteral("/Fyrel");
}
