#include "client/settings/system_settings.h"

#include "tests/support/test_util.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

QByteArray readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return QByteArray();
    return file.readAll();
}

int modeOf(const QString& path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return info.st_mode & 07777;
}

class SystemSettingsTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Stands for "/etc/fyrel", which tests never touch.
    QString configDir() const { return dir_.filePath(u"etc/fyrel"_s); }

    QTemporaryDir dir_;
};

TEST_F(SystemSettingsTest, MissingFileReadsEmptyAndIsNotCreated)
{
    {
        SystemSettings settings(configDir());
        EXPECT_EQ(settings.filePath(), configDir() + u"/client.ini"_s);
        EXPECT_TRUE(settings.updateServer().isEmpty());
        EXPECT_TRUE(settings.updatePublicKey().isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath(u"etc"_s)));
}

TEST_F(SystemSettingsTest, SyncCreatesTheFolderAndStoresHexadecimal)
{
    {
        SystemSettings settings(configDir());
        settings.setUpdateServer(u"https://update.example:443"_s);
        settings.setUpdatePublicKey(QByteArray("\x0a\xff", 2));
        EXPECT_TRUE(settings.sync());
    }

    const QByteArray text = readText(configDir() + u"/client.ini"_s);
    EXPECT_TRUE(text.contains("[update]\n")) << text.constData();
    EXPECT_TRUE(text.contains("\npublic_key=0aff\n")) << text.constData();
    EXPECT_TRUE(text.contains("address=\"https://update.example:443\"\n") ||
                text.contains("address=https://update.example:443\n"))
        << text.constData();
    // Every user's client reads this file.
    EXPECT_EQ(modeOf(configDir() + u"/client.ini"_s), 0644);

    SystemSettings settings(configDir());
    EXPECT_EQ(settings.updateServer(), u"https://update.example:443"_s);
    EXPECT_EQ(settings.updatePublicKey(), QByteArray("\x0a\xff", 2));
}

TEST_F(SystemSettingsTest, KeyDecodingIsLenient)
{
    struct Case
    {
        QByteArray stored;
        QByteArray key;
    };
    const Case cases[] = {
        {"0AFF", QByteArray("\x0a\xff", 2)},
        {"0aFf", QByteArray("\x0a\xff", 2)},
        {"0a:ff", QByteArray("\x0a\xff", 2)},
        {"", QByteArray()},
    };
    QDir().mkpath(configDir());
    int tick = 0;
    for (const Case& c : cases)
    {
        QFile file(configDir() + u"/client.ini"_s);
        ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
        file.write("[update]\npublic_key=" + c.stored + "\n");
        file.flush();
        // QSettings reads a file again only when its time or size changed.
        file.setFileTime(QDateTime::currentDateTime().addDays(1).addSecs(++tick),
                         QFileDevice::FileModificationTime);
        file.close();

        SystemSettings settings(configDir());
        EXPECT_EQ(settings.updatePublicKey().toHex(), c.key.toHex()) << c.stored.constData();
    }
}

// Runs the writer in its own process, optionally as "nobody", and gives its exit code and
// standard error.
struct ChildResult
{
    int exit_code = -1;
    QByteArray errors;
};

ChildResult runSync(const QString& directory, const QString& address, bool as_nobody)
{
    const QString child = test::binaryDir() + u"/client/settings/system_settings_sync_child"_s;
    const QStringList arguments = {directory, address};
    QProcess process;
    if (as_nobody)
        test::startAsUser(&process, test::kNobody, child, arguments);
    else
        process.start(child, arguments);
    ChildResult result;
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exit_code = process.exitCode();
    result.errors = process.readAllStandardError();
    return result;
}

TEST_F(SystemSettingsTest, SyncNeedsAdministrativeRights)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to compare root with an ordinary user";

    // The temporary folder is private to root; "nobody" must be able to reach the folder below
    // it, so that only the write permission decides.
    const QString etc = dir_.filePath(u"etc"_s);
    ASSERT_TRUE(QDir().mkpath(etc));
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(etc).constData(), 0755), 0);
    const QString file_path = configDir() + u"/client.ini"_s;

    // The folder is missing and nobody may create it.
    ChildResult result = runSync(configDir(), u"user.example"_s, true);
    EXPECT_EQ(result.exit_code, 1) << result.errors.constData();
    EXPECT_TRUE(result.errors.contains("Unable to create the directory for \"" +
                                       QFile::encodeName(file_path) + "\""))
        << result.errors.constData();
    EXPECT_FALSE(QFileInfo::exists(configDir()));

    // Root may, and does.
    result = runSync(configDir(), u"root.example"_s, false);
    EXPECT_EQ(result.exit_code, 0) << result.errors.constData();
    const QByteArray written = readText(file_path);
    EXPECT_TRUE(written.contains("address=root.example")) << written.constData();

    // The folder exists now, but an ordinary user cannot write in it or the file.
    result = runSync(configDir(), u"user.example"_s, true);
    EXPECT_EQ(result.exit_code, 1) << result.errors.constData();
    EXPECT_TRUE(result.errors.contains("Unable to write \"" + QFile::encodeName(file_path) + "\""))
        << result.errors.constData();
    EXPECT_EQ(readText(file_path), written);

    // What root wrote, every user reads.
    EXPECT_EQ(modeOf(file_path), 0644);
}

}  // namespace
