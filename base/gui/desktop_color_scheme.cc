#include "base/gui/desktop_color_scheme.h"

#include "base/logging.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>

const char DesktopColorScheme::kService[] = "org.freedesktop.portal.Desktop";
const char DesktopColorScheme::kPath[] = "/org/freedesktop/portal/desktop";
const char DesktopColorScheme::kInterface[] = "org.freedesktop.portal.Settings";
const char DesktopColorScheme::kNamespace[] = "org.freedesktop.appearance";
const char DesktopColorScheme::kKey[] = "color-scheme";

namespace
{

// The portal wraps the value in one variant for ReadOne and two for Read; peel them all.
QVariant unwrap(QVariant value)
{
    for (int depth = 0; depth < 4; ++depth)
    {
        if (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        {
            value = value.value<QDBusVariant>().variant();
            continue;
        }
        if (value.userType() == qMetaTypeId<QDBusArgument>())
        {
            QDBusVariant inner;
            value.value<QDBusArgument>() >> inner;
            value = inner.variant();
            continue;
        }
        break;
    }
    return value;
}

bool toValue(const QVariant& wrapped, uint* out)
{
    const QVariant value = unwrap(wrapped);
    bool ok = false;
    const uint number = value.toUInt(&ok);
    if (!ok)
        return false;
    *out = number;
    return true;
}

}  // namespace

DesktopColorScheme::DesktopColorScheme(const QDBusConnection& connection, int timeout_ms,
                                       QObject* parent)
    : QObject(parent), connection_(connection)
{
    if (!connection_.isConnected())
    {
        LOG(LS_INFO) << "No D-Bus session: the desktop colour scheme is unknown";
        return;
    }

    QDBusMessage request =
        QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                       QString::fromLatin1(kInterface), QStringLiteral("Read"));
    request << QString::fromLatin1(kNamespace) << QString::fromLatin1(kKey);

    const QDBusMessage reply = connection_.call(request, QDBus::Block, timeout_ms);
    uint value = 0;
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
        toValue(reply.arguments().constFirst(), &value))
    {
        has_portal_ = true;
        preference_ = preferenceFromValue(value);
    }
    else
    {
        LOG(LS_INFO) << "Desktop portal gives no colour scheme:" << reply.errorMessage();
    }

    // Any sender: the portal may well start after us (it is bus-activated), and a match on its
    // well-known name made while the name has no owner never sees it.
    // The slot's argument type is looked up by name; the first connection of the process may
    // come before anything else registered it, and then the connection silently fails.
    qRegisterMetaType<QDBusVariant>();
    if (!connection_.connect(QString(), QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
                             QStringLiteral("SettingChanged"), this,
                             SLOT(onSettingChanged(QString, QString, QDBusVariant))))
    {
        LOG(LS_WARNING) << "Unable to follow the desktop portal:"
                        << connection_.lastError().message();
    }
}

DesktopColorScheme::~DesktopColorScheme()
{
    if (connection_.isConnected())
    {
        connection_.disconnect(QString(), QString::fromLatin1(kPath),
                               QString::fromLatin1(kInterface), QStringLiteral("SettingChanged"),
                               this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    }
}

// static
DesktopColorScheme::Preference DesktopColorScheme::preferenceFromValue(uint value)
{
    switch (value)
    {
        case 1:
            return Preference::PREFER_DARK;
        case 2:
            return Preference::PREFER_LIGHT;
        default:
            // 0 and values a later portal may add: follow nothing in particular.
            return Preference::NO_PREFERENCE;
    }
}

void DesktopColorScheme::onSettingChanged(const QString& name_space, const QString& key,
                                          const QDBusVariant& value)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (name_space != QLatin1String(kNamespace) || key != QLatin1String(kKey))
        return;

    uint number = 0;
    if (!toValue(value.variant(), &number))
    {
        LOG(LS_WARNING) << "Unreadable colour scheme from the desktop portal";
        return;
    }

    const Preference preference = preferenceFromValue(number);
    has_portal_ = true;
    if (preference == preference_)
        return;

    LOG(LS_INFO) << "Desktop colour scheme changed to" << number;
    preference_ = preference;
    Q_EMIT sig_changed();
}
