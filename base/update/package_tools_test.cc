/*
 * Checks the default tool paths and the order in which packageFormat() looks for a marker file,
 * apt-get and dnf. Each case builds a full set of paths out of files in a temporary folder, so the
 * tools of the machine running the test play no part. The paths are process-wide, so both tests
 * set them explicitly.
 */
#include "base/update/package_tools.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(PackageToolsTest, NamesTheSystemToolsByAbsolutePath)
{
    PackageTools::setForTesting(PackageTools::Paths());
    EXPECT_EQ(PackageTools::aptGet(), q("/usr/bin/apt-get"));
    EXPECT_EQ(PackageTools::dnf(), q("/usr/bin/dnf"));
    EXPECT_EQ(PackageTools::systemdRun(), q("/usr/bin/systemd-run"));
    EXPECT_EQ(PackageTools::pkexec(), q("/usr/bin/pkexec"));
}

TEST(PackageToolsTest, ChoosesThePackageFormatFromWhatIsInstalled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Only the execute bit separates a program from a plain file here; the content is never run.
    const auto make = [&](const char* name, bool executable)
    {
        const QString path = dir.filePath(q(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        QFile::setPermissions(path,
                              executable ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
        return path;
    };
    const QString apt = make("apt-get", true);
    const QString dnf = make("dnf", true);
    const QString not_executable = make("plain", false);
    const QString alt = make("altlinux-release", false);
    const QString missing = dir.filePath(q("missing"));

    // An empty format means that no supported installer was found. With a non-executable apt-get
    // and a working dnf, the choice falls through to "rpm".
    struct Case
    {
        QString apt_get;
        QString dnf;
        QString marker;
        const char* format;
    } const cases[] = {
        {apt, dnf, missing, "deb"},
        {apt, missing, missing, "deb"},
        {missing, dnf, missing, "rpm"},
        {apt, missing, alt, "rpm"},  // ALT Linux installs RPMs through apt-get
        {missing, missing, alt, "rpm"},
        {not_executable, dnf, missing, "rpm"},
        {dir.path(), missing, missing, ""},  // a folder is no program
        {missing, missing, missing, ""},
    };
    for (const Case& c : cases)
    {
        PackageTools::Paths paths;
        paths.apt_get = c.apt_get;
        paths.dnf = c.dnf;
        paths.alt_linux_release = c.marker;
        PackageTools::setForTesting(paths);
        EXPECT_EQ(PackageTools::packageFormat(), q(c.format))
            << c.apt_get.toStdString() << " " << c.dnf.toStdString() << " "
            << c.marker.toStdString();
    }
    // Puts the real paths back for tests that run later in this process.
    PackageTools::setForTesting(PackageTools::Paths());
}

}  // namespace
