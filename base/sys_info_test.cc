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

using namespace Qt::StringLiterals;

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
                     {u"-c"_s,
                      u"import hashlib,sys; "_s
                      u"sys.stdout.write(hashlib.sha256(sys.stdin.buffer.read()).hexdigest())"_s});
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
         u"Debian GNU/Linux 12 (bookworm)"_s},
        {"PRETTY_NAME='Single Quoted'\n", u"Single Quoted"_s},
        {"PRETTY_NAME=\"Only opening\n", u"\"Only opening"_s},
        {"PRETTY_NAME=\"\n", u"\""_s},
        {"PRETTY_NAME='\"\n", u"'\""_s},
        {"PRETTY_NAME=Plain words  \n", u"Plain words"_s},
        {"   PRETTY_NAME=Indented\n", u"Indented"_s},
        {"PRETTY_NAME =Spaced\nPRETTY_NAME=Second\n", u"Second"_s},
        {"pretty_name=lower\n", system_name},
        {"PRETTY_NAME=\n", system_name},
        {"PRETTY_NAME=\"\"\n", system_name},
        {"NAME=Nothing pretty\n\n# comment\n", system_name},
        {"PRETTY_NAME=First\nPRETTY_NAME=Later\n", u"First"_s},
        {"PRETTY_NAME=\"Stra\xc3\x9f"
         "e OS\"\n",
         QString::fromUtf8("Stra\xc3\x9f"
                           "e OS")},
        {"PRETTY_NAME=a=b\n", u"a=b"_s},
    };
    for (const auto& c : cases)
    {
        writeFile(u"/etc/os-release"_s, c.content);
        EXPECT_EQ(SysInfo::operatingSystemNameFrom(root()), c.expected) << c.content.constData();
    }
}

TEST_F(SysInfoTest, UsrLibOsReleaseOnlyWhenEtcIsMissing)
{
    writeFile(u"/usr/lib/os-release"_s, "PRETTY_NAME=\"From usr lib\"\n");
    EXPECT_EQ(SysInfo::operatingSystemNameFrom(root()), u"From usr lib"_s);

    // An /etc file without a name still wins over /usr/lib: the kernel name is used then.
    writeFile(u"/etc/os-release"_s, "NAME=x\n");
    EXPECT_EQ(SysInfo::operatingSystemNameFrom(root()), unameSystemName());

    writeFile(u"/etc/os-release"_s, "PRETTY_NAME=From etc\n");
    EXPECT_EQ(SysInfo::operatingSystemNameFrom(root()), u"From etc"_s);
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
        EXPECT_EQ(
            SysInfo::normalizedArchitecture(QLatin1String(c.machine), QLatin1String(c.system)),
            QLatin1String(c.expected))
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

    writeFile(u"/var/lib/dbus/machine-id"_s, dbus_id + "\n");
    EXPECT_EQ(SysInfo::hardwareIdFrom(root()), referenceSha256(dbus_id));

    // An empty or blank machine-id is passed over.
    writeFile(u"/etc/machine-id"_s, " \n");
    EXPECT_EQ(SysInfo::hardwareIdFrom(root()), referenceSha256(dbus_id));

    // Trailing white space does not change the identity.
    writeFile(u"/etc/machine-id"_s, machine_id + "  \n\n");
    const QByteArray from_machine_id = SysInfo::hardwareIdFrom(root());
    EXPECT_EQ(from_machine_id.size(), 32);
    EXPECT_EQ(from_machine_id, referenceSha256(machine_id));
    writeFile(u"/etc/machine-id"_s, machine_id);
    EXPECT_EQ(SysInfo::hardwareIdFrom(root()), from_machine_id);

    // What only root can read (the firmware UUID) gives another identity than the machine-id.
    writeFile(u"/sys/class/dmi/id/product_uuid"_s, uuid + "\n");
    const QByteArray from_uuid = SysInfo::hardwareIdFrom(root());
    EXPECT_EQ(from_uuid, referenceSha256(uuid));
    EXPECT_NE(from_uuid, from_machine_id);
}

TEST_F(SysInfoTest, UnopenableSourceIsPassedOver)
{
    // A directory cannot be opened as a file, like product_uuid for an ordinary user.
    makeDirectory(u"/sys/class/dmi/id/product_uuid"_s);
    writeFile(u"/etc/machine-id"_s, "abc\n");
    EXPECT_EQ(SysInfo::hardwareIdFrom(root()), referenceSha256("abc"));
}

TEST_F(SysInfoTest, HardwareIdReadsOneBoundedLine)
{
    // Only the first line counts, and at most 255 bytes of it (a 256-byte buffer with its NUL).
    writeFile(u"/etc/machine-id"_s, "first\nsecond\n");
    EXPECT_EQ(SysInfo::hardwareIdFrom(root()), referenceSha256("first"));

    const QByteArray long_line(1000, 'x');
    writeFile(u"/etc/machine-id"_s, long_line);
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
