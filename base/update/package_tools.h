#ifndef BASE_UPDATE_PACKAGE_TOOLS_H
#define BASE_UPDATE_PACKAGE_TOOLS_H

#include <QString>

// The system programs that install an update, and the facts that choose between them. They are
// named by absolute path: the installer runs them as root, and a root process must not trust
// whatever PATH its caller left. Tests point the paths at stand-ins with setForTesting(); there
// is deliberately no environment variable for it. Any thread (the paths are set before threads
// that read them start).
class PackageTools
{
public:
    struct Paths
    {
        QString apt_get = QStringLiteral("/usr/bin/apt-get");
        QString dnf = QStringLiteral("/usr/bin/dnf");
        QString systemd_run = QStringLiteral("/usr/bin/systemd-run");
        QString pkexec = QStringLiteral("/usr/bin/pkexec");
        // Present on ALT Linux, whose RPM packages are installed through apt-get.
        QString alt_linux_release = QStringLiteral("/etc/altlinux-release");
    };

    static QString aptGet();
    static QString dnf();
    static QString systemdRun();
    static QString pkexec();

    // True on ALT Linux, whose RPM packages are installed through apt-get.
    static bool isAltLinux();
    // True for an existing regular file that this process may execute.
    static bool isExecutable(const QString& path);

    // The package format this system installs: "rpm" on ALT Linux, else "deb" where apt-get
    // exists, else "rpm" where dnf exists, else empty.
    static QString packageFormat();

    // Replaces the paths until the next call; Paths() restores the real ones.
    static void setForTesting(const Paths& paths);

private:
    PackageTools() = delete;
};

#endif  // BASE_UPDATE_PACKAGE_TOOLS_H
