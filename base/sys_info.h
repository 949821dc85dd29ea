#ifndef BASE_SYS_INFO_H
#define BASE_SYS_INFO_H

#include <QByteArray>
#include <QString>

// Facts about the local machine: operating system, computer name, processors and a stable
// hardware identity. Every call reads the system afresh and keeps no state, so any thread may
// call at any time. The functions taking |root| read their files below that directory instead
// of "/", which lets tests feed them fixture files; the plain ones read the real system.
class SysInfo
{
public:
    // The distribution's display name (PRETTY_NAME of os-release), else the kernel's name.
    static QString operatingSystemName();
    static QString operatingSystemNameFrom(const QString& root);

    // The kernel release.
    static QString operatingSystemVersion();

    // The machine architecture, normalised (x86, x86_64, aarch64, ...).
    static QString operatingSystemArchitecture();
    static QString normalizedArchitecture(const QString& machine, const QString& system_name);

    static QString computerName();

    // Configured processors; 1 when the system cannot tell.
    static qint64 processorThreads();

    // 32 bytes that identify this machine (a SHA-256 of its identity text), or empty when no
    // identity source is readable. The identity text itself never leaves this function.
    static QByteArray hardwareId();
    static QByteArray hardwareIdFrom(const QString& root);

private:
    SysInfo() = delete;
};

#endif  // BASE_SYS_INFO_H
