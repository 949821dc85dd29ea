#include "base/update/update_installer.h"

#include "base/update/package_tools.h"
#include "tests/support/stand_in_tool.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace
{

using namespace std::chrono_literals;

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

class UpdateInstallerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.filePath(q("root"));
        tools_ = dir_.filePath(q("tools"));
        ASSERT_TRUE(QDir().mkpath(root_));
        ASSERT_TRUE(QDir().mkpath(tools_));
        UpdateInstaller::setPackageRootForTesting(root_);

        apt_ = std::make_unique<test::StandInTool>(tools_, q("apt-get"));
        dnf_ = std::make_unique<test::StandInTool>(tools_, q("dnf"));
        systemd_run_ = std::make_unique<test::StandInTool>(tools_, q("systemd-run"));
        ASSERT_TRUE(apt_->isValid() && dnf_->isValid() && systemd_run_->isValid());
        setTools(true, true, true, false);
    }

    // The overrides are static and outlive the fixture; without this the next test would start
    // with paths into a deleted folder. The clock is set by the derived fixture but reset here for
    // both.
    void TearDown() override
    {
        PackageTools::setForTesting(PackageTools::Paths());
        UpdateInstaller::setPackageRootForTesting(QString());
        UpdateInstaller::setClockForTesting(nullptr);
    }

    void setTools(bool apt, bool dnf, bool systemd_run, bool alt_linux)
    {
        // Nothing creates this path, so a tool pointed at it counts as absent.
        const QString missing = dir_.filePath(q("missing"));
        PackageTools::Paths paths;
        paths.apt_get = apt ? apt_->path() : missing;
        paths.dnf = dnf ? dnf_->path() : missing;
        paths.systemd_run = systemd_run ? systemd_run_->path() : missing;
        paths.alt_linux_release = alt_linux ? apt_->path() : missing;
        PackageTools::setForTesting(paths);
    }

    // The hash is lower-case hex, the form install() compares with. |package| is what the download
    // should contain; a test may write something else.
    static UpdateInfo update(const QByteArray& package, const char* format)
    {
        UpdateInfo info;
        info.has_update = true;
        info.format = q(format);
        info.sha256 = QString::fromLatin1(
            QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex());
        return info;
    }

    // |file| is closed on return, so the bytes are written out before install() opens the same
    // path. A short write gives false.
    static bool write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(content) == content.size();
    }

    QTemporaryDir dir_;
    QString root_;
    QString tools_;
    std::unique_ptr<test::StandInTool> apt_;
    std::unique_ptr<test::StandInTool> dnf_;
    std::unique_ptr<test::StandInTool> systemd_run_;
};

TEST_F(UpdateInstallerTest, SupportsFormatsItHasAPackageManagerFor)
{
    // The format has to match exactly, hence "DEB" and the empty string. A deb package needs
    // apt-get and dnf does not help; for rpm it is the reverse, except on ALT Linux.
    struct Case
    {
        bool apt, dnf, alt;
        const char* format;
        bool supported;
    } const cases[] = {
        {true, false, false, "deb", true},  {false, true, false, "deb", false},
        {true, true, false, "DEB", false},  {false, true, false, "rpm", true},
        {true, false, false, "rpm", false}, {true, false, true, "rpm", true},
        {false, false, true, "rpm", true},  {true, true, false, "tar", false},
        {true, true, false, "", false},
    };
    for (const Case& c : cases)
    {
        setTools(c.apt, c.dnf, false, c.alt);
        EXPECT_EQ(UpdateInstaller::isSupported(q(c.format)), c.supported)
            << c.format << " apt=" << c.apt << " dnf=" << c.dnf << " alt=" << c.alt;
    }
}

TEST_F(UpdateInstallerTest, PreparesAnEmptyPackageFileInAPrivateFolder)
{
    UpdateInstaller installer(UpdateInstaller::Mode::DEFAULT);
    // The content "x" plays no part here: createPackageFile() stores the hash but does not read
    // it.
    const QString path = installer.createPackageFile(update("x", "deb"));
    ASSERT_FALSE(path.isEmpty());

    const QFileInfo file(path);
    EXPECT_TRUE(file.isFile());
    EXPECT_EQ(file.size(), 0);
    // 16 random bytes written as hex give the 32 digits.
    EXPECT_TRUE(QRegularExpression(q("^[0-9a-f]{32}\\.deb$")).match(file.fileName()).hasMatch())
        << file.fileName().toStdString();

    const QFileInfo folder(file.absolutePath());
    EXPECT_EQ(folder.absolutePath(), QFileInfo(root_).absoluteFilePath());
    EXPECT_TRUE(QRegularExpression(q("^fyrel_update_.{6}$")).match(folder.fileName()).hasMatch())
        << folder.fileName().toStdString();
    struct stat info;
    ASSERT_EQ(stat(QFile::encodeName(folder.absoluteFilePath()).constData(), &info), 0);
    // The mask drops the file type but keeps the setuid, setgid and sticky bits, so equality with
    // 0755 also proves that none of those is set.
    EXPECT_EQ(info.st_mode & 07777, 0755u);

    // A second package replaces the first.
    const QString second = installer.createPackageFile(update("x", "rpm"));
    // The same object deletes its earlier package at once; the age limit applies to the sweep
    // alone.
    EXPECT_TRUE(second.endsWith(q(".rpm")));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(folder.absoluteFilePath()));
    EXPECT_EQ(QDir(root_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
}

TEST_F(UpdateInstallerTest, RefusesFormatsThatAreNoPackageKindAndLeavesNothing)
{
    UpdateInstaller installer(UpdateInstaller::Mode::DEFAULT);
    // "deb/../../x" shows why the whole format is compared: it ends up behind the dot of the file
    // name, where its slashes would lead out of the package folder.
    for (const char* format : {"DEB", "", "deb/../../x", "tar.gz"})
        EXPECT_TRUE(installer.createPackageFile(update("x", format)).isEmpty()) << format;

    // Now the format is good but the root is missing, so mkdtemp() fails. The last check looks at
    // the first root and shows that the refused formats created nothing in it.
    UpdateInstaller::setPackageRootForTesting(dir_.filePath(q("no-such-folder")));
    EXPECT_TRUE(installer.createPackageFile(update("x", "deb")).isEmpty());
    EXPECT_TRUE(QDir(root_).isEmpty());
}

TEST_F(UpdateInstallerTest, StartsThePackageManagerWithItsCommandLine)
{
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString unit = q("--unit=fyrel-update-") + pid;
    const QString frontend = q("--setenv=DEBIAN_FRONTEND=noninteractive");

    struct Case
    {
        const char* format;
        bool systemd_run;
        bool alt;
        QStringList prefix;  // before "install -y FILE"
        bool debian_frontend;
    } const cases[] = {
        {"deb",
         true,
         false,
         {systemd_run_->path(), q("--collect"), q("--quiet"), unit, frontend, apt_->path()},
         true},
        {"deb", false, false, {apt_->path()}, true},
        {"rpm",
         true,
         true,
         {systemd_run_->path(), q("--collect"), q("--quiet"), unit, apt_->path()},
         false},
        {"rpm",
         true,
         false,
         {systemd_run_->path(), q("--collect"), q("--quiet"), unit, dnf_->path()},
         false},
        {"rpm", false, false, {dnf_->path()}, false},
        {"rpm", false, true, {apt_->path()}, false},
    };

    // Nothing of the caller's environment may reach a program that runs as root.
    const QByteArray old_path = qgetenv("PATH");
    // Both variables are planted in this process so that a leak would show up in the environment
    // the started tool records.
    qputenv("PATH", QFile::encodeName(tools_) + ":" + old_path);
    qputenv("APT_CONFIG", QFile::encodeName(dir_.filePath(q("evil.conf"))));

    // Larger than one read: install() hashes it as three chunks of 1 MiB and a last one of 17
    // bytes.
    const QByteArray package = QByteArray(3 * 1024 * 1024 + 17, 'p');
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.format << " systemd-run=" << c.systemd_run << " alt=" << c.alt);
        // apt-get and dnf are both present in each case, so the recorded command proves which one
        // was chosen and not which one was available.
        setTools(true, true, c.systemd_run, c.alt);
        for (auto* tool : {apt_.get(), dnf_.get(), systemd_run_.get()}) tool->reset();

        QString file;
        {
            // The installer is destroyed at the end of this scope, before the file is looked for:
            // the destructor must leave a started package alone.
            UpdateInstaller installer(UpdateInstaller::Mode::DEFAULT);
            file = installer.createPackageFile(update(package, c.format));
            ASSERT_TRUE(write(file, package));
            EXPECT_EQ(installer.install(), UpdateInstaller::kStarted);
        }
        // Started: the package stays for the package manager.
        EXPECT_TRUE(QFileInfo::exists(file));

        // With systemd-run the manager is a mere argument, and the wrapper is the program that
        // runs and records. Without it the last entry of |prefix| is the program itself.
        const test::StandInTool& started = c.systemd_run                     ? *systemd_run_
                                           : c.prefix.last() == apt_->path() ? *apt_
                                                                             : *dnf_;
        // The tool starts detached, so install() can return before it has recorded anything.
        ASSERT_TRUE(started.waitForRun());
        const QStringList expected = c.prefix + QStringList{q("install"), q("-y"), file};
        EXPECT_EQ(started.arguments(), expected);
        EXPECT_TRUE(started.input().isEmpty());

        const QMap<QString, QString> environment = started.environment();
        EXPECT_FALSE(environment.contains(q("APT_CONFIG")));
        EXPECT_EQ(environment.value(q("PATH")),
                  q("/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"));
        EXPECT_EQ(environment.value(q("LANG")), q("C.UTF-8"));
        // value() returns a null string for a missing key, so the rpm cases expect the variable to
        // be unset or empty.
        EXPECT_EQ(environment.value(q("DEBIAN_FRONTEND")),
                  c.debian_frontend ? q("noninteractive") : QString());
    }

    qputenv("PATH", old_path);
    qunsetenv("APT_CONFIG");
}

TEST_F(UpdateInstallerTest, DamagedOrUninstallablePackagesAreRemoved)
{
    const QByteArray package("the package");
    // "the packagE" has the right length and one wrong letter, so the hash alone can tell. The
    // empty file skips the read loop and fails on the hash of no bytes. The third case passes the
    // hash check and fails when the missing program is started.
    struct Case
    {
        const char* name;
        QByteArray content;
        bool apt_present;
        int result;
    } const cases[] = {
        {"wrong digest", "the packagE", true, UpdateInstaller::kDamaged},
        {"empty download", "", true, UpdateInstaller::kDamaged},
        {"package manager missing", package, false, UpdateInstaller::kFailed},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without systemd-run the manager is started directly, so its absence is what makes the
        // start fail.
        setTools(c.apt_present, false, false, false);
        apt_->reset();
        QString file;
        {
            UpdateInstaller installer(UpdateInstaller::Mode::DEFAULT);
            file = installer.createPackageFile(update(package, "deb"));
            ASSERT_TRUE(write(file, c.content));
            EXPECT_EQ(installer.install(), c.result);
            // install() itself keeps the file; it is the destructor at the end of this scope that
            // deletes file and folder, as the checks below show.
            EXPECT_TRUE(QFileInfo::exists(file));
        }
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_TRUE(QDir(root_).isEmpty());
        EXPECT_FALSE(apt_->hasRun());
    }
}

TEST_F(UpdateInstallerTest, UnreadablePackagesAndMissingOnesFail)
{
    UpdateInstaller installer(UpdateInstaller::Mode::DEFAULT);
    // Nothing has been prepared yet, so the empty path gives kFailed before a file is opened.
    // Later calls have a path and fail on what lies there.
    EXPECT_EQ(installer.install(), UpdateInstaller::kFailed);

    const QString file = installer.createPackageFile(update("x", "deb"));
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_EQ(installer.install(), UpdateInstaller::kDamaged);
    ASSERT_TRUE(QDir().mkdir(file));  // read() on a folder fails
    EXPECT_EQ(installer.install(), UpdateInstaller::kDamaged);
    // Leaves the package folder empty, so that the destructor's rmdir() can remove it.
    ASSERT_TRUE(QDir().rmdir(file));
    EXPECT_FALSE(apt_->hasRun());
}

class UpdateLeftoversTest : public UpdateInstallerTest
{
protected:
    // The tests use differences to this moment. Files they have just made carry the machine's real
    // time, normally a later one, and would look too young for the sweep: whatever should count as
    // old has to go through age().
    static constexpr auto kNow =
        std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));

    void SetUp() override
    {
        UpdateInstallerTest::SetUp();
        UpdateInstaller::setClockForTesting([]() { return kNow; });
    }

    // Sets the modification time of |path| (not following a link) to |age| before kNow.
    static void age(const QString& path, std::chrono::seconds age)
    {
        const timespec time{std::chrono::system_clock::to_time_t(kNow) - age.count(), 0};
        const timespec times[2] = {time, time};
        ASSERT_EQ(
            utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
            << path.toStdString();
    }

    QString makeDir(const char* name)
    {
        const QString path = QDir(root_).filePath(q(name));
        EXPECT_TRUE(QDir().mkdir(path));
        // mkdir() is subject to the umask: 002, for example, would give 0775, and the sweep would
        // skip the folder for its group write bit instead of the reason under test.
        chmod(QFile::encodeName(path).constData(), 0755);
        return path;
    }

    bool exists(const char* name) const
    {
        // exists() follows links and is false for one whose target is gone, so the link itself is
        // asked about as well.
        return QFileInfo(QDir(root_).filePath(q(name))).exists() ||
               QFileInfo(QDir(root_).filePath(q(name))).isSymLink();
    }
};

TEST_F(UpdateLeftoversTest, RemovesOurFoldersOnceTheyAreAnHourOld)
{
    const QString old_dir = makeDir("fyrel_update_old");
    ASSERT_TRUE(write(old_dir + q("/a.deb"), "a"));
    age(old_dir + q("/a.deb"), 3600s);
    // The folder comes after its content, because creating a file inside sets the folder's
    // modification time anew.
    age(old_dir, 3600s);

    // The newest file inside decides, not the folder.
    const QString young_file = makeDir("fyrel_update_young_file");
    ASSERT_TRUE(write(young_file + q("/a.deb"), "a"));
    ASSERT_TRUE(write(young_file + q("/b.deb"), "b"));
    age(young_file + q("/a.deb"), 7200s);
    // One second short of the limit. The newest of 7200, 7200 and 3599 s decides, so the folder
    // stays whole, with the older a.deb in it.
    age(young_file + q("/b.deb"), 3599s);
    age(young_file, 7200s);

    age(makeDir("fyrel_update_empty_old"), 3600s);
    age(makeDir("fyrel_update_empty_young"), 3599s);
    // Old enough, so the missing prefix is what saves it.
    age(makeDir("other_update_old"), 7200s);

    UpdateInstaller::removeLeftovers();

    EXPECT_FALSE(exists("fyrel_update_old"));
    EXPECT_FALSE(exists("fyrel_update_empty_old"));
    EXPECT_TRUE(exists("fyrel_update_young_file"));
    EXPECT_TRUE(QFileInfo::exists(young_file + q("/b.deb")));
    EXPECT_TRUE(exists("fyrel_update_empty_young"));
    EXPECT_TRUE(exists("other_update_old"));
}

TEST_F(UpdateLeftoversTest, LeavesWhatOthersPlantedUnderOurNames)
{
    // What a planter would like removed, all old enough.
    const QString victims = dir_.filePath(q("victims"));
    ASSERT_TRUE(QDir().mkpath(victims));
    const QString victim_file = victims + q("/precious");
    ASSERT_TRUE(write(victim_file, "keep me"));
    age(victim_file, 7200s);
    age(victims, 7200s);

    // The sweep opens names with O_NOFOLLOW, so this one fails to open and the folder behind it is
    // not touched. age() dates the link itself, leaving its youth no part in the result.
    ASSERT_TRUE(QFile::link(victims, QDir(root_).filePath(q("fyrel_update_link"))));
    age(QDir(root_).filePath(q("fyrel_update_link")), 7200s);

    // A plain file under our prefix: O_DIRECTORY makes the open fail.
    ASSERT_TRUE(write(QDir(root_).filePath(q("fyrel_update_file")), "x"));
    age(QDir(root_).filePath(q("fyrel_update_file")), 7200s);

    const QString with_link = makeDir("fyrel_update_with_link");
    // The folder passes the checks on owner, mode and age; the link in it makes listPackageFiles()
    // return false, and the whole folder stays.
    ASSERT_TRUE(QFile::link(victim_file, with_link + q("/a.deb")));
    age(with_link + q("/a.deb"), 7200s);
    age(with_link, 7200s);

    const QString with_folder = makeDir("fyrel_update_with_folder");
    // The sweep does not descend into folders: a subfolder is no regular file and rules out its
    // parent.
    ASSERT_TRUE(QDir().mkdir(with_folder + q("/sub")));
    ASSERT_TRUE(write(with_folder + q("/sub/a.deb"), "a"));
    age(with_folder + q("/sub/a.deb"), 7200s);
    age(with_folder + q("/sub"), 7200s);
    age(with_folder, 7200s);

    const QString writable = makeDir("fyrel_update_writable");
    // Owner and age are right, so the write bits for group and others are the reason it stays.
    // chmod() leaves the modification time alone.
    chmod(QFile::encodeName(writable).constData(), 0777);
    age(writable, 7200s);

    UpdateInstaller::removeLeftovers();

    for (const char* name : {"fyrel_update_link", "fyrel_update_file", "fyrel_update_with_link",
                             "fyrel_update_with_folder", "fyrel_update_writable"})
        EXPECT_TRUE(exists(name)) << name;
    // The content is still complete too, because the sweep checks all entries before it deletes
    // the first.
    EXPECT_TRUE(QFileInfo::exists(with_link + q("/a.deb")));
    EXPECT_TRUE(QFileInfo::exists(with_folder + q("/sub/a.deb")));
    EXPECT_TRUE(QFileInfo::exists(victim_file));
}

TEST_F(UpdateLeftoversTest, LeavesFoldersOfOtherUsers)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root";
    const QString foreign = makeDir("fyrel_update_foreign");
    ASSERT_TRUE(write(foreign + q("/a.deb"), "a"));
    // Root could delete the folder whoever owns it, so the comparison with geteuid() is what keeps
    // it. The remaining conditions for removal are met: mode 0755, one regular file, 7200 s old.
    ASSERT_EQ(chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    age(foreign + q("/a.deb"), 7200s);
    age(foreign, 7200s);

    UpdateInstaller::removeLeftovers();
    EXPECT_TRUE(QFileInfo::exists(foreign + q("/a.deb")));
}

}  // namespace
