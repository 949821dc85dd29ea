#include "base/sys_info.h"

#include <QCryptographicHash>
#include <QFile>

#include <cstring>
#include <sys/utsname.h>
#include <unistd.h>

namespace
{

// A utsname field up to its first NUL, never past the field itself.
QString utsField(const char* field, size_t capacity)
{
    const size_t length = strnlen(field, capacity);
    return QString::fromLocal8Bit(field, static_cast<qsizetype>(length));
}

QString prettyNameFrom(const QString& root)
{
    // The second file is a fallback for systems without the first, not a second opinion.
    QFile file(root + QStringLiteral("/etc/os-release"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        file.setFileName(root + QStringLiteral("/usr/lib/os-release"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QString();
    }

    while (true)
    {
        const QByteArray raw = file.readLine();
        if (raw.isEmpty())
            break;

        const QByteArray line = raw.trimmed();
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        if (line.left(equals) != "PRETTY_NAME")
            continue;

        QByteArray value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
        {
            value = value.mid(1, value.size() - 2);
        }
        return QString::fromUtf8(value);
    }
    return QString();
}

}  // namespace

// static
QString SysInfo::operatingSystemName()
{
    return operatingSystemNameFrom(QString());
}

// static
QString SysInfo::operatingSystemNameFrom(const QString& root)
{
    const QString pretty_name = prettyNameFrom(root);
    if (!pretty_name.isEmpty())
        return pretty_name;

    struct utsname info;
    if (uname(&info) != 0)
        return QString();
    return utsField(info.sysname, sizeof(info.sysname));
}

// static
QString SysInfo::operatingSystemVersion()
{
    struct utsname info;
    if (uname(&info) != 0)
        return QString();
    return utsField(info.release, sizeof(info.release));
}

// static
QString SysInfo::operatingSystemArchitecture()
{
    struct utsname info;
    if (uname(&info) != 0)
        return QString();
    return normalizedArchitecture(utsField(info.machine, sizeof(info.machine)),
                                  utsField(info.sysname, sizeof(info.sysname)));
}

// static
QString SysInfo::normalizedArchitecture(const QString& machine, const QString& system_name)
{
    if (machine == QLatin1String("i386") || machine == QLatin1String("i486") ||
        machine == QLatin1String("i586") || machine == QLatin1String("i686"))
    {
        return QStringLiteral("x86");
    }
    if (machine == QLatin1String("amd64"))
        return QStringLiteral("x86_64");
    if (system_name == QLatin1String("AIX"))
        return QStringLiteral("ppc64");
    return machine;
}

// static
QString SysInfo::computerName()
{
    char buffer[256];
    if (gethostname(buffer, sizeof(buffer)) != 0)
        return QString();
    return utsField(buffer, sizeof(buffer));
}

// static
qint64 SysInfo::processorThreads()
{
    const long count = sysconf(_SC_NPROCESSORS_CONF);
    if (count == -1)
        return 1;
    return count;
}

// static
QByteArray SysInfo::hardwareId()
{
    return hardwareIdFrom(QString());
}

// static
QByteArray SysInfo::hardwareIdFrom(const QString& root)
{
    // The firmware's UUID first: it survives a reinstall. It is readable by root only, so an
    // ordinary user falls through to the machine-id written at installation.
    static const char* const kSources[] = {
        "/sys/class/dmi/id/product_uuid",
        "/etc/machine-id",
        "/var/lib/dbus/machine-id",
    };

    for (const char* source : kSources)
    {
        QFile file(root + QLatin1String(source));
        if (!file.open(QIODevice::ReadOnly))
            continue;

        // Identities are a few dozen characters; the bound only stops an odd file early.
        const QByteArray text = file.readLine(256).trimmed();
        if (text.isEmpty())
            continue;

        return QCryptographicHash::hash(text, QCryptographicHash::Sha256);
    }
    return QByteArray();
}
