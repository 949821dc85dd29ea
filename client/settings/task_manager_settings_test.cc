#include "client/settings/task_manager_settings.h"

#include "client/settings/user_settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace
{

class TaskManagerSettingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.filePath(u"user"_s));
    }

    QTemporaryDir dir_;
};

TEST_F(TaskManagerSettingsTest, MissingKeysGiveTheDefaults)
{
    TaskManagerSettings settings;
    EXPECT_EQ(settings.updateSpeed(), 1000ms);
    EXPECT_TRUE(settings.windowState().isEmpty());
    EXPECT_TRUE(settings.processColumnState().isEmpty());
    EXPECT_TRUE(settings.serviceColumnState().isEmpty());
    EXPECT_TRUE(settings.userColumnState().isEmpty());
}

TEST_F(TaskManagerSettingsTest, ValuesSurviveInTheUserFileUnderTheirKeys)
{
    {
        TaskManagerSettings settings;
        settings.setWindowState("window"_ba);
        settings.setProcessColumnState("process"_ba);
        settings.setServiceColumnState("service"_ba);
        settings.setUserColumnState("user"_ba);
        settings.setUpdateSpeed(0ms);
    }

    TaskManagerSettings settings;
    // A stopped timer is stored as 0 and must not come back as the default.
    EXPECT_EQ(settings.updateSpeed(), 0ms);
    EXPECT_EQ(settings.windowState(), "window"_ba);
    EXPECT_EQ(settings.processColumnState(), "process"_ba);
    EXPECT_EQ(settings.serviceColumnState(), "service"_ba);
    EXPECT_EQ(settings.userColumnState(), "user"_ba);

    // The same file as the user's other settings, private to the user.
    const QString path = UserSettings().filePath();
    EXPECT_EQ(settings.fileName(), path);
    QSettings raw(path, QSettings::IniFormat);
    EXPECT_EQ(raw.value(u"TaskManager/UpdateSpeed"_s).toInt(), 0);
    EXPECT_EQ(raw.value(u"TaskManager/UserColumnState"_s).toByteArray(), "user"_ba);
    struct stat info
    {
    };
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(TaskManagerSettingsTest, UpdateSpeedThatIsNoNumberReadsAsZero)
{
    {
        TaskManagerSettings settings;
        settings.setValue(u"TaskManager/UpdateSpeed"_s, u"fast"_s);
    }
    EXPECT_EQ(TaskManagerSettings().updateSpeed(), 0ms);
}

}  // namespace
