#include "base/gui/desktop_color_scheme.h"

#include "base/gui/gui_application.h"
#include "base/gui/gui_test_util.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using Preference = DesktopColorScheme::Preference;

TEST(DesktopColorSchemeTest, PreferenceValues)
{
    EXPECT_EQ(DesktopColorScheme::preferenceFromValue(0), Preference::NO_PREFERENCE);
    EXPECT_EQ(DesktopColorScheme::preferenceFromValue(1), Preference::PREFER_DARK);
    EXPECT_EQ(DesktopColorScheme::preferenceFromValue(2), Preference::PREFER_LIGHT);
    EXPECT_EQ(DesktopColorScheme::preferenceFromValue(3), Preference::NO_PREFERENCE);
}

TEST(DesktopColorSchemeTest, WithoutBusOrPortal)
{
    const QDBusConnection nowhere = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("fyrel_test_nowhere"));
    DesktopColorScheme no_bus(nowhere, 500);
    EXPECT_FALSE(no_bus.hasPortal());
    EXPECT_EQ(no_bus.preference(), Preference::NO_PREFERENCE);
    QDBusConnection::disconnectFromBus(QStringLiteral("fyrel_test_nowhere"));

    // The tests' private bus has no portal until a test starts one.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no private bus (dbus-daemon missing)";
    DesktopColorScheme no_portal(bus, 500);
    EXPECT_FALSE(no_portal.hasPortal());
    EXPECT_EQ(no_portal.preference(), Preference::NO_PREFERENCE);
}

// A fake desktop portal, in its own process, on the tests' private session bus.
class DesktopPortalIntegrationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no private bus (dbus-daemon missing)";
    }

    void TearDown() override { GuiApplication::instance()->setTheme(QStringLiteral("auto")); }

    std::unique_ptr<test::GuiChild> startPortal(uint value)
    {
        auto portal = std::make_unique<test::GuiChild>(
            QStringList{QStringLiteral("portal"), QString::number(value)},
            test::guiChildEnvironment(temp_.path()));
        EXPECT_FALSE(portal->waitForLine(u"PORTAL"_s).isEmpty()) << portal->errors().toStdString();
        // The service is on the bus before the portal says so; wait until we see it too.
        test::waitFor(
            []
            {
                return QDBusConnection::sessionBus().interface()->isServiceRegistered(
                    QString::fromLatin1(DesktopColorScheme::kService));
            });
        return portal;
    }

    static void stopPortal(std::unique_ptr<test::GuiChild> portal)
    {
        portal->closeInput();
        portal->waitForExit();
        test::waitFor(
            []
            {
                return !QDBusConnection::sessionBus().interface()->isServiceRegistered(
                    QString::fromLatin1(DesktopColorScheme::kService));
            });
    }

    QTemporaryDir temp_;
};

TEST_F(DesktopPortalIntegrationTest, ReadsAndFollowsThePortal)
{
    auto portal = startPortal(1);

    DesktopColorScheme scheme(QDBusConnection::sessionBus(), 2000);
    EXPECT_TRUE(scheme.hasPortal());
    EXPECT_EQ(scheme.preference(), Preference::PREFER_DARK);

    QSignalSpy changed(&scheme, &DesktopColorScheme::sig_changed);
    portal->writeLine("set 2");
    ASSERT_TRUE(test::waitFor([&] { return changed.count() == 1; }));
    EXPECT_EQ(scheme.preference(), Preference::PREFER_LIGHT);

    // Other settings and a value that does not change the preference are not news.
    portal->writeLine("other");
    portal->writeLine("set 2");
    portal->writeLine("set 0");
    ASSERT_TRUE(test::waitFor([&] { return changed.count() == 2; }));
    EXPECT_EQ(scheme.preference(), Preference::NO_PREFERENCE);
    EXPECT_EQ(changed.count(), 2);

    stopPortal(std::move(portal));
}

TEST_F(DesktopPortalIntegrationTest, AutoThemeFollowsTheDesktop)
{
    GuiApplication* app = GuiApplication::instance();
    app->setTheme(QStringLiteral("auto"));
    const QColor light_window = QApplication::palette().color(QPalette::Window);
    ASSERT_NE(light_window, QColor(53, 53, 53));

    auto portal = startPortal(0);
    QSignalSpy changed(app, &GuiApplication::sig_themeChanged);

    // The desktop turns dark: no setTheme call, yet the theme follows.
    portal->writeLine("set 1");
    ASSERT_TRUE(
        test::waitFor([&] { return app->colorScheme() == GuiApplication::ColorScheme::DARK; }));
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(53, 53, 53));
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), QColor(42, 130, 218));

    // A fixed theme ignores the desktop.
    app->setTheme(QStringLiteral("light"));
    changed.clear();
    portal->writeLine("set 2");
    portal->writeLine("set 1");
    ASSERT_FALSE(portal->waitForLine(u"CHANGED"_s).isEmpty());
    test::waitFor([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(app->colorScheme(), GuiApplication::ColorScheme::LIGHT);

    // Back to auto on a dark desktop, then the desktop turns light.
    app->setTheme(QStringLiteral("auto"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(53, 53, 53));
    portal->writeLine("set 2");
    ASSERT_TRUE(
        test::waitFor([&] { return app->colorScheme() == GuiApplication::ColorScheme::LIGHT; }));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), light_window);

    stopPortal(std::move(portal));
}
