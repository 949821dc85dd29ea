/*
 * Takes one package from an empty file to a running package manager. createPackageFile() drops the
 * previous package, sweeps old folders and makes a new one; the caller writes the download to the
 * returned path; install() hashes it and, on a match, lets startInstaller() launch the command.
 * package_dir_ and package_file_ tell what the object still has to delete: they are filled once
 * preparation has succeeded and emptied once the command has started. The sweep works on open
 * descriptors, not on paths. Package root and clock are shared by the whole process behind one
 * mutex.
 */
#include "base/update/update_installer.h"

#include "base/crypto/generic_hash.h"
#include "base/crypto/random.h"
#include "base/logging.h"
#include "base/update/package_tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

namespace
{

constexpr qint64 kReadChunkSize = 1024 * 1024;

// What the package manager gets instead of the caller's environment: it runs as root, and
// variables such as APT_CONFIG or LD_PRELOAD from the user's session must not reach it.
constexpr char kSystemPath[] = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin";
constexpr char kSystemLocale[] = "C.UTF-8";

std::mutex g_mutex;
QString g_package_root;
UpdateInstaller::Clock g_clock;

QString packageRoot()
{
    std::lock_guard lock(g_mutex);
    return g_package_root.isEmpty() ? QString::fromLatin1(UpdateInstaller::kPackageDirectory)
                                    : g_package_root;
}

// The clock runs with g_mutex held and the mutex is not recursive, so a clock function must not
// call back into setClockForTesting() or removeLeftovers().
std::chrono::system_clock::time_point now()
{
    std::lock_guard lock(g_mutex);
    return g_clock ? g_clock() : std::chrono::system_clock::now();
}

// Closes its descriptor on each return path. It accepts the negative result of a failed open(), so
// callers wrap first and test isValid() afterwards. A copy would close the same number twice.
class ScopedFd
{
public:
    explicit ScopedFd(int fd) : fd_(fd) {}
    ~ScopedFd()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    int get() const { return fd_; }
    bool isValid() const { return fd_ >= 0; }

private:
    const int fd_;
    Q_DISABLE_COPY_MOVE(ScopedFd)
};

// The names inside |dir_fd| and the newest modification time among them, when every entry is a
// regular file. Anything else (a link, a folder, a device) means we did not make this folder.
bool listPackageFiles(int dir_fd, std::vector<std::string>* names, time_t* newest)
{
    // fdopendir() takes over the descriptor and closedir() closes it, so the listing gets one of
    // its own. |dir_fd| stays open for fstatat() here and for the caller's unlinkat().
    const int list_fd = openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (list_fd < 0)
        return false;
    DIR* dir = fdopendir(list_fd);
    if (!dir)
    {
        close(list_fd);
        return false;
    }

    bool only_files = true;
    while (const dirent* entry = readdir(dir))
    {
        const std::string name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat info;
        if (fstatat(dir_fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode))
        {
            only_files = false;
            break;
        }
        *newest = std::max(*newest, info.st_mtime);
        names->push_back(name);
    }
    closedir(dir);
    return only_files;
}

// Removes the package folder |name| under |root_fd| when it is ours and old enough.
void removeLeftover(int root_fd, const std::string& name, time_t current_time)
{
    // The root is world-writable: the entry may be a link or a folder someone else planted.
    // Opening without following links and checking the opened folder itself leaves no window
    // in which the name could be swapped for something else.
    const ScopedFd dir_fd(openat(root_fd, name.c_str(),
                                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!dir_fd.isValid())
        return;

    struct stat info;
    // The folder must belong to our effective user and be closed to writes by group and others.
    // The 0755 set in createPackageFile() passes; with 0777 other users could have put the files
    // there.
    if (fstat(dir_fd.get(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid() ||
        (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    {
        return;
    }

    std::vector<std::string> files;
    // Starts from the folder's own time, which is all an empty folder has; listPackageFiles()
    // raises it to the newest file. A folder 7200 s old holding a file 3599 s old counts as 3599
    // s.
    time_t reference_time = info.st_mtime;
    if (!listPackageFiles(dir_fd.get(), &files, &reference_time))
        return;

    // An age of exactly kLeftoverAge goes, as 3600 < 3600 is false. A time in the future gives a
    // negative age and stays.
    if (current_time - reference_time < UpdateInstaller::kLeftoverAge.count())
        return;

    LOG(LS_INFO) << "Removing the package of a previous update:" << QFile::decodeName(name.c_str());
    // The results are not checked: a file that cannot be deleted makes AT_REMOVEDIR fail on the
    // non-empty folder, which then waits for a later sweep.
    for (const std::string& file : files) unlinkat(dir_fd.get(), file.c_str(), 0);
    unlinkat(root_fd, name.c_str(), AT_REMOVEDIR);
}

}  // namespace

UpdateInstaller::UpdateInstaller(Mode mode, QObject* parent) : QObject(parent), mode_(mode)
{
    LOG(LS_INFO) << "Ctor";
}

UpdateInstaller::~UpdateInstaller()
{
    LOG(LS_INFO) << "Dtor";
    cleanup();
}

// static
bool UpdateInstaller::isSupported(const QString& format)
{
    if (format == QLatin1String("deb"))
        return PackageTools::isExecutable(PackageTools::aptGet());
    if (format == QLatin1String("rpm"))
        return PackageTools::isExecutable(PackageTools::dnf()) || PackageTools::isAltLinux();
    return false;
}

// static
void UpdateInstaller::removeLeftovers()
{
    const time_t current_time = std::chrono::system_clock::to_time_t(now());
    const QByteArray root = QFile::encodeName(packageRoot());
    const ScopedFd root_fd(open(root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root_fd.isValid())
        return;

    // Names first, removal after: the listing must not be disturbed by its own deletions.
    std::vector<std::string> candidates;
    const int list_fd = openat(root_fd.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = list_fd >= 0 ? fdopendir(list_fd) : nullptr;
    if (!dir)
    {
        if (list_fd >= 0)
            close(list_fd);
        return;
    }
    const std::string_view prefix(kPackagePrefix);
    while (const dirent* entry = readdir(dir))
    {
        const std::string_view name(entry->d_name);
        if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix)
            candidates.emplace_back(name);
    }
    closedir(dir);

    for (const std::string& name : candidates) removeLeftover(root_fd.get(), name, current_time);
}

QString UpdateInstaller::createPackageFile(const UpdateInfo& update)
{
    // Comes first because the paths of the previous package are overwritten below. It also
    // precedes the format check, so a refused format still drops that package.
    cleanup();
    removeLeftovers();

    // The format becomes part of a file name that a root process hands on.
    if (update.format != QLatin1String("deb") && update.format != QLatin1String("rpm"))
    {
        LOG(LS_ERROR) << "Unsupported package format:" << update.format;
        return QString();
    }

    // mkdtemp() replaces the six X in this buffer and returns a pointer into it, so the array has
    // to outlive the last use of |created|.
    QByteArray path_template = QFile::encodeName(
        packageRoot() + QLatin1Char('/') + QLatin1String(kPackagePrefix) + QLatin1String("XXXXXX"));
    const char* created = mkdtemp(path_template.data());
    if (!created)
    {
        PLOG(LS_ERROR) << "mkdtemp failed";
        return QString();
    }

    const QString dir = QFile::decodeName(created);
    // mkdtemp() makes the folder 0700. With 0755 processes of other users can read the package but
    // not replace it, and removeLeftover() will accept the folder later.
    if (chmod(created, 0755) != 0)
    {
        PLOG(LS_ERROR) << "Unable to set permissions:" << dir;
        rmdir(created);
        return QString();
    }

    const QString name =
        QString::fromLatin1(Random::byteArray(16).toHex()) + QLatin1Char('.') + update.format;
    const QString file_path = QDir::toNativeSeparators(dir + QLatin1Char('/') + name);
    QFile file(file_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    {
        LOG(LS_ERROR) << "Unable to create file:" << file.errorString();
        rmdir(created);
        return QString();
    }
    file.close();

    update_ = update;
    package_dir_ = dir;
    package_file_ = file_path;
    return file_path;
}

// A failing result does not delete the package: it stays until the destructor or the next
// createPackageFile(), so install() may be repeated. After kStarted the path is empty and another
// call gives kFailed.
int UpdateInstaller::install()
{
    if (package_file_.isEmpty())
    {
        LOG(LS_ERROR) << "No package to install";
        return kFailed;
    }

    QFile file(package_file_);
    if (!file.open(QIODevice::ReadOnly))
    {
        LOG(LS_ERROR) << "Unable to open file:" << file.errorString();
        return kDamaged;
    }

    GenericHash hash(GenericHash::SHA256);
    while (!file.atEnd())
    {
        const QByteArray chunk = file.read(kReadChunkSize);
        // Data is still expected here, so an empty chunk is a read error, and carrying on could
        // loop without end. An empty file skips the loop and is judged by its hash.
        if (chunk.isEmpty())
        {
            LOG(LS_ERROR) << "Unable to read file:" << file.errorString();
            return kDamaged;
        }
        hash.addData(chunk);
    }
    file.close();

    // toHex() writes lower-case digits and the comparison is case-sensitive, so the manifest has
    // to give the hash as 64 lower-case hex digits.
    const QString digest = QString::fromLatin1(hash.result().toHex());
    if (digest != update_.sha256)
    {
        LOG(LS_ERROR) << "Hash of the downloaded file is" << digest << "and not" << update_.sha256;
        return kDamaged;
    }

    return startInstaller() ? kStarted : kFailed;
}

// True means that the first program of the command was launched, which is systemd-run where it
// exists. How the installation itself ends is not reported back.
bool UpdateInstaller::startInstaller()
{
    const QString& format = update_.format;
    const bool deb = format == QLatin1String("deb");
    QString manager;
    if (deb || (format == QLatin1String("rpm") && PackageTools::isAltLinux()))
        manager = PackageTools::aptGet();
    else if (format == QLatin1String("rpm"))
        manager = PackageTools::dnf();
    else
    {
        LOG(LS_ERROR) << "No package manager for format:" << format;
        return false;
    }

    QStringList command = {manager, QStringLiteral("install"), QStringLiteral("-y"), package_file_};
    const QString systemd_run = PackageTools::systemdRun();
    if (PackageTools::isExecutable(systemd_run))
    {
        QStringList wrapper = {
            systemd_run, QStringLiteral("--collect"), QStringLiteral("--quiet"),
            QStringLiteral("--unit=fyrel-update-%1").arg(QCoreApplication::applicationPid())};
        // A transient unit does not inherit the environment of systemd-run, so the variable is
        // passed as an option here; the process environment below serves the direct start.
        if (deb)
            wrapper.append(QStringLiteral("--setenv=DEBIAN_FRONTEND=noninteractive"));
        command = wrapper + command;
    }

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QString::fromLatin1(kSystemPath));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(kSystemLocale));
    if (deb)
        environment.insert(QStringLiteral("DEBIAN_FRONTEND"), QStringLiteral("noninteractive"));

    QProcess process;
    // takeFirst() also removes the program from the list, so it has to run before the rest is
    // passed as arguments.
    process.setProgram(command.takeFirst());
    process.setArguments(command);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QStringLiteral("/"));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());

    if (!process.startDetached())
    {
        LOG(LS_ERROR) << "Unable to create update process (cmd:" << process.program()
                      << process.arguments() << ")";
        return false;
    }

    LOG(LS_INFO) << "Update process started (cmd:" << process.program() << process.arguments()
                 << ")";
    // The package manager reads the file from now on; a later update's sweep removes it.
    package_file_.clear();
    package_dir_.clear();
    return true;
}

void UpdateInstaller::cleanup()
{
    // The file goes first because rmdir() refuses a folder that is not empty. Both paths are
    // cleared even when removal fails: there is no second try here, and the folder is left to the
    // sweep.
    if (!package_file_.isEmpty())
    {
        if (!QFile::remove(package_file_))
            LOG(LS_ERROR) << "Unable to remove file:" << package_file_;
        package_file_.clear();
    }
    if (!package_dir_.isEmpty())
    {
        if (!QDir().rmdir(package_dir_))
            LOG(LS_ERROR) << "Unable to remove directory:" << package_dir_;
        package_dir_.clear();
    }
}

// static
void UpdateInstaller::setPackageRootForTesting(const QString& root)
{
    std::lock_guard lock(g_mutex);
    g_package_root = root;
}

// static
void UpdateInstaller::setClockForTesting(Clock clock)
{
    std::lock_guard lock(g_mutex);
    g_clock = std::move(clock);
}
