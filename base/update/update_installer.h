#ifndef BASE_UPDATE_UPDATE_INSTALLER_H
#define BASE_UPDATE_UPDATE_INSTALLER_H

#include "base/update/update_info.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

// Prepares the file a downloaded update package is written into, verifies the package against
// the SHA-256 of its manifest and hands it to the system's package manager, which runs detached
// (inside a transient systemd unit where systemd-run exists) and outlives this process. Also
// clears the package folders earlier updates left behind.
//
// It runs as root in the elevated updater, so everything it starts is named by absolute path
// with a fixed environment, and the leftover sweep in the world-writable package root touches
// nothing but folders this user made.
//
// GUI thread of the installing process; owned by its Qt parent (one per installation attempt).
class UpdateInstaller : public QObject
{
    Q_OBJECT

public:
    enum class Mode
    {
        DEFAULT = 0
    };

    // install() results.
    static constexpr int kStarted = 0;
    static constexpr int kDamaged = 1;
    static constexpr int kFailed = 2;

    static constexpr const char kPackageDirectory[] = "/var/tmp";
    static constexpr const char kPackagePrefix[] = "fyrel_update_";
    static constexpr std::chrono::seconds kLeftoverAge{3600};

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit UpdateInstaller(Mode mode, QObject* parent = nullptr);
    ~UpdateInstaller() override;

    static bool isSupported(const QString& format);
    static void removeLeftovers();

    // A fresh private folder with an empty package file in it; the file's path, or empty on
    // failure (nothing left behind then).
    QString createPackageFile(const UpdateInfo& update);
    // kStarted, kDamaged (unreadable or wrong SHA-256) or kFailed (nothing prepared, no package
    // manager for the format, or it did not start).
    int install();

    Mode mode() const { return mode_; }
    QString packageFile() const { return package_file_; }

    // Where package folders go and leftovers are searched; empty restores kPackageDirectory.
    static void setPackageRootForTesting(const QString& root);
    // The time the leftover sweep compares against; null restores the system clock.
    static void setClockForTesting(Clock clock);

private:
    bool startInstaller();
    void cleanup();

    const Mode mode_;
    UpdateInfo update_;
    QString package_dir_;
    QString package_file_;

    Q_DISABLE_COPY(UpdateInstaller)
};

#endif  // BASE_UPDATE_UPDATE_INSTALLER_H
