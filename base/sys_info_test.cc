#include "base/sys_info.h"

#include "tests/support/test_util.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/utsname.h>
#include <unistd.h>

namespace
{

class SysInfoTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(root_.isValid()); }

    void writeFile(const QString& relative, const QByteArray& content)
    {
        const QString path = root_.path() + relative;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    }

    void makeDirectory(const QString& relative)
    {
        ASSERT_TRUE(QDir().mkpath(root_.path() + relative));
    }

    QString root() const { return root_.path(); }

    static QString unameSystemName()
    {
        struct utsname info;
        if (uname(&info) != 0)
            return QString();
        return QString::fromLocal8Bit(info.sysname);
    }

    // SHA-256 computed by Python's hashlib, not by the code under test.
    static QByteArray referenceSha256(const QByteArray& text)
    {
        QProcess python;
        python.start(test::python3(),
                     {"-c",
                      "import hashlib,sys; "
                      "sys.stdout.write(hashlib.sha256(sys.stdin.buffer.read()).hexdigest())"});
        if (!python.waitForStarted())
            return QByteArray();
        python.write(text);
        python.closeWriteChannel();
        if (!python.waitForFinished())
            return QByteArray();
        return QByteArray::fromHex(python.readAllStandardOutput());
    }

private:
    QTemporaryDir root_;
};

TEST_F(SysInfoTest, PrettyNameFromOsRelease)
{
    const QString system_name = unameSystemName();
    ASSERT_FALSE(system_name.isEmpty());

    const struct
    {
        QByteArray content;
        QString expected;
    } cases[] = {
        {"NAME=Debian\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"PRETTY_NAME='Single Quoted'\n", "Single Quoted"},
        {"PRETTY_NAME=\"Only opening\n", "\"Only opening"},
        {"PRETTY_NAME=\"\n", "\""},
        {"PRETTY_NAME='\"\n", "'\""},
        {"PRETTY_NAME=Plain words  \n", "Plain words"},
        {"   PRETTY_NAME=Indented\n", "Indented"},
        {"PRETTY_NAME =Spaced\nPRETTY_NAME=Second\n", "Second"},
        {"pretty_name=lower\n", system_name},
        {"PRETTY_NAME=\n", system_name},
        {"PRETTY_NAME=\"\"\n", system_name},
        {"NAME=Nothing pretty\n\n# comment\n", system_name},
        {"PRETTY_NAME=First\nPRETTY_NAME=Later\n", "First"},
        {"PRETTY_NAME=\"Stra\xc3\x9f"
         "e OS\"\n",
         QString::fromUtf8("Stra\xc3\x9f"
                           "e OS")},
        {"PRETTY_NAME=a=b\n", "a=b"},
    };
    for (const auto& c : cases)
    {
        writeFile("/etc/os-release", c.content);
        EXPECT_EQ(SysInfo::operatingSystemNameFrom(root()), c.expected) << c.content.constData();
    }
}

TEST_F(SysInfoTest, UsrLibOsReleaseOnlyWhenEtcIsMissing)
{
    writeFile("/usr/lib/os-release", "PRETTY_NAME=\"From usr lib\"\n");
    EXPECT_EQ(SysInfo::operatingSystemNameFrom(root()), "From usr lib");

    // An /etc file without a name still wins over /usr/lib: the kernel name is used then.
    writeFile("/etc/os-release", "NAME=x\n");
    EXPECT_EQ(SysInfo::operatingSystemNameFrom(root()), unameSystemName());

    writeFile("/etc/os-release", "PRETTY_NAME=From etc\n");
    EXPECT_EQ(SysInfo::operatingSystemNameFrom(root()), "From etc");
}

TEST_F(SysInfoTest, NoOsReleaseGivesKernelName)
{
    EXPECT_EQ(SysInfo::operatingSystemNameFrom(root()), unameSystemName());
}

TEST_F(SysInfoTest, ArchitectureNormalisation)
{
    const struct
    {
        const char* machine;
        const char* system;
        const char* expected;
    } cases[] = {
        {"i386", "Linux", "x86"},        {"i486", "Linux", "x86"},
        {"i586", "Linux", "x86"},        {"i686", "Linux", "x86"},
        {"amd64", "Linux", "x86_64"},    {"x86_64", "Linux", "x86_64"},
        {"aarch64", "Linux", "aarch64"}, {"I686", "Linux", "I686"},
        {"powerpc", "AIX", "ppc64"},     {"i686", "AIX", "x86"},
        {"armv7l", "aix", "armv7l"},     {"", "Linux", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(SysInfo::normalizedArchitecture(c.machine, c.system), c.expected)
            << c.machine << " " << c.system;
    }
}

TEST_F(SysInfoTest, LiveSystemFacts)
{
    struct utsname info;
    ASSERT_EQ(uname(&info), 0);
    EXPECT_EQ(SysInfo::operatingSystemVersion(), QString::fromLocal8Bit(info.release));
    EXPECT_EQ(SysInfo::operatingSystemArchitecture(),
              SysInfo::normalizedArchitecture(QString::fromLocal8Bit(info.machine),
                                              QString::fromLocal8Bit(info.sysname)));

    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof(host) - 1), 0);
    EXPECT_EQ(SysInfo::computerName(), QString::fromLocal8Bit(host));

    EXPECT_EQ(SysInfo::processorThreads(), sysconf(_SC_NPROCESSORS_CONF));
    EXPECT_GE(SysInfo::processorThreads(), 1);
}

TEST_F(SysInfoTest, HardwareIdSourcesInOrder)
{
    const QByteArray uuid = "4c4c4544-0042-3510-8052-b4c04f563432";
    const QByteArray machine_id = "0123456789abcdef0123456789abcdef";
    const QByteArray dbus_id = "fedcba9876543210fedcba9876543210";

    EXPECT_TRUE(SysInfo::hardwareIdFrom(root()).isEmpty());

    writeFile("/var/lib/dbus/machine-id", dbus_id + "\n");
    EXPECT_EQ(SysInfo::hardwareIdFrom(root()), referenceSha256(dbus_id));

    // An empty or blank machine-id is passed over.
    writeFile("/etc/machine-id", " \n");
    EXPECT_EQ(SysInfo::hardwareIdFrom(root()), referenceSha256(dbus_id));

    // Trailing white space does not change the identity.
    writeFile("/etc/machine-id", machine_id + "  \n\n");
    const QByteArray from_machine_id = SysInfo::hardwareIdFrom(root());
    EXPECT_EQ(from_machine_id.size(), 32);
    EXPECT_EQ(from_machine_id, referenceSha256(machine_id));
    writeFile("/etc/machine-id", machine_id);
    EXPECT_EQ(SysInfo::hardwareIdFrom(root()), from_machine_id);

    // What only root can read (the firmware UUID) gives another identity than the machine-id.
    writeFile("/sys/class/dmi/id/product_uuid", uuid + "\n");
    const QByteArray from_uuid = SysInfo::hardwareIdFrom(root());
    EXPECT_EQ(from_uuid, referenceSha256(uuid));
    EXPECT_NE(from_uuid, from_machine_id);
}

TEST_F(SysInfoTest, UnopenableSourceIsPassedOver)
{
    // A directory cannot be opened as a file, like product_uuid for an ordinary user.
    makeDirectory("/sys/class/dmi/id/product_uuid");
    writeFile("/etc/machine-id", "abc\n");
    EXPECT_EQ(SysInfo::hardwareIdFrom(root()), referenceSha256("abc"));
}

TEST_F(SysInfoTest, HardwareIdReadsOneBoundedLine)
{
    // Only the first line counts, and at most 255 bytes of it (a 256-byte buffer with its NUL).
    writeFile("/etc/machine-id", "first\nsecond\n");
    EXPECT_EQ(SysInfo::hardwareIdFrom(root()), referenceSha256("first"));

    const QByteArray long_line(1000, 'x');
    writeFile("/etc/machine-id", long_line);
    const QByteArray id = SysInfo::hardwareIdFrom(root());
    EXPECT_EQ(id, referenceSha256(long_line.left(255)));
}

TEST_F(SysInfoTest, LiveHardwareIdIsStable)
{
    const QByteArray id = SysInfo::hardwareId();
    EXPECT_TRUE(id.isEmpty() || id.size() == 32);
    EXPECT_EQ(SysInfo::hardwareId(), id);
}

}  // namespace
