// Pictures of the desktop tool bar, expanded and collapsed, of each of its menus, of the reboot
// confirmation and of the statistics dialog, in the light and the dark theme, for a person to look
// at; the test checks that each picture exists and follows its theme, and that the grey icons
// show on the bar.

#include "base/gui/gui_application.h"
#include "client/ui/desktop/desktop_tool_bar.h"
#include "client/ui/desktop/statistics_dialog.h"
#include "common/ui/ui_test_util.h"
#include "tests/support/test_util.h"

#include <QAbstractButton>
#include <QCursor>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{

using namespace Qt::StringLiterals;

// Fills a real tool bar and a real statistics dialog with fixed data, once per theme, grabs them
// as images and saves those as PNG files under the test binary's directory. The theme is set
// before the widgets are made, and each round makes new ones. The checks are coarse: an average
// lightness on the proper side of a threshold, and a minimum contrast for two icons. The theme
// belongs to the whole application, so TearDown puts it back to auto, even when a failed ASSERT
// has left the test early.
class DesktopToolBarScreenshotsTest : public ::testing::Test
{
protected:
    void TearDown() override { GuiApplication::instance()->setTheme(u"auto"_s); }
};

TEST_F(DesktopToolBarScreenshotsTest, PanelMenusAndConfirmationInBothThemes)
{
    const QString out_dir = test::binaryDir() + u"/test_artifacts/gui"_s;
    ASSERT_TRUE(QDir().mkpath(out_dir));
    // A pointer resting on the bar would send it enter events and highlight a button, so it is
    // parked elsewhere first.
    QCursor::setPos(1000, 900);

    for (const QString& theme : {u"light"_s, u"dark"_s})
    {
        SCOPED_TRACE(theme.toStdString());
        GuiApplication::instance()->setTheme(theme);

        QWidget parent;
        parent.resize(1200, 300);
        // Declared after its parent, so it is destroyed first. The other way round, the parent
        // would delete an object that lives on the stack.
        DesktopToolBar bar(&parent);
        // Pinned, so that the bar does not collapse while the menus are being pictured.
        bar.restoreState({{u"pinned"_s, true}});
        bar.enablePowerControl(true);
        bar.enableRebootInSafeMode(true);
        bar.enableTerminal(true);
        bar.enableTextChat(true);
        bar.enableSystemInfo(true);
        bar.enableTaskManager(true);
        bar.enableCtrlAltDelFeature(true);
        bar.setHostOs(HostOs::WINDOWS);
        bar.setSendKeyCombinations(false);

        proto::screen::ScreenList screens;
        for (int id : {1, 2})
        {
            proto::screen::Screen* screen = screens.add_screen();
            screen->set_id(id);
        }
        screens.set_current_screen(1);
        screens.set_primary_screen(1);
        screens.set_full_desktop_supported(true);
        for (auto [w, h] : {std::pair{1280, 1024}, std::pair{1920, 1080}})
        {
            proto::screen::Size* size = screens.add_resolution();
            size->set_width(w);
            size->set_height(h);
        }
        bar.setScreenList(screens);

        proto::control::SessionList sessions;
        for (auto [id, user] : {std::pair{1u, "alice"}, std::pair{2u, "bob"}})
        {
            proto::control::Session* session = sessions.add_session();
            session->set_session_id(id);
            session->set_user_name(user);
            session->set_is_active(true);
        }
        sessions.set_console_session_id(1);
        sessions.set_current_session_id(1);
        bar.setSessionList(sessions);

        proto::tools::ToolList tools;
        // Scripts and tools are separate fields of the list, so one of each is needed to picture
        // both in the menu.
        proto::tools::Script* script = tools.add_script();
        script->set_id(1);
        script->set_name("Clear temporary files");
        proto::tools::Tool* tool = tools.add_tool();
        tool->set_id(2);
        tool->set_name("Registry editor");
        bar.setToolList(tools);

        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        // Lets pending layout and paint events run before the first grab.
        QTest::qWait(20);

        // Collected here and checked at the end, so a picture that fails its check does not keep
        // the later ones from being taken. The expanded bar has to stay first: the contrast check
        // reads front().
        std::vector<std::pair<QString, QImage>> pictures;
        pictures.emplace_back(u"desktop-toolbar-expanded"_s, bar.grab().toImage());

        // The grey one-colour icons stand out from the bar (3:1, the floor for graphics). Only
        // the icon is measured, not the arrow of a button with a menu.
        auto* toolbar = bar.findChild<QToolBar*>();
        ASSERT_NE(toolbar, nullptr);
        for (const char* name : {"action_menu", "action_tools"})
        {
            SCOPED_TRACE(name);
            auto* button = qobject_cast<QToolButton*>(
                toolbar->widgetForAction(bar.findChild<QAction*>(QLatin1String(name))));
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->isVisible());
            const QSize icon = button->iconSize();
            // Room for the menu arrow, which shifts the icon to the left of the button's centre.
            // For a 24-pixel icon without a menu the area starts 10 pixels left of the centre and
            // is 20 wide; with a menu it starts 14 pixels left and is 12 wide, which leaves the
            // arrow out. The 2 pixels taken off each side keep the icon's edge out as well.
            const int arrow = button->menu() ? 8 : 0;
            // In the bar's coordinates, because the picture is of the whole bar and not of the
            // button.
            const QPoint centre = button->mapTo(&bar, button->rect().center());
            const QRect area(centre.x() - arrow / 2 - icon.width() / 2 + 2,
                             centre.y() - icon.height() / 2 + 2, icon.width() - 4 - arrow,
                             icon.height() - 4);
            EXPECT_GE(test::contrastInArea(pictures.front().second, area), 3.0);
        }

        // Finds the action by its object name. The result is null for an action without a menu,
        // which the ASSERT in the loop reports by name.
        auto menu_of = [&](const char* name)
        {
            return bar.findChild<QAction*>(QLatin1String(name))->menu();
        };
        // Read only after the setters have run: the Power menu, for one, does not exist before
        // enablePowerControl(true).
        const std::pair<const char*, QMenu*> menus[] = {
            {"power", menu_of("action_power_control")},
            {"key-combinations", menu_of("action_key_combinations")},
            {"sessions", menu_of("action_switch_session")},
            {"tools", menu_of("action_tools")},
            {"advanced", menu_of("action_menu")},
        };
        for (const auto& [name, menu] : menus)
        {
            ASSERT_NE(menu, nullptr) << name;
            // popup() returns at once, unlike exec(), so the menu can be grabbed while it is open.
            menu->popup(bar.mapToGlobal(QPoint(0, bar.height())));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
            pictures.emplace_back(u"desktop-toolbar-menu-"_s + QLatin1String(name),
                                  menu->grab().toImage());
            menu->hide();
        }
        // The Scale submenu hangs off the advanced menu.
        QMenu* scale = menu_of("action_menu")->actions()[0]->menu();
        // The submenu was taken as the first action of the advanced menu, which holds as long as
        // createAdditionalMenu adds Scale before anything else.
        scale->popup(bar.mapToGlobal(QPoint(0, bar.height())));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(scale));
        pictures.emplace_back(u"desktop-toolbar-menu-scale"_s, scale->grab().toImage());
        scale->hide();

        test::withModal(
            [&]()
            {
                // Stands in for a click on Reboot, without opening the Power menu.
                Q_EMIT menu_of("action_power_control")
                    ->triggered(bar.findChild<QAction*>(u"action_reboot"_s));
                // onPowerControl is connected through a queue, so the emit returns before there is
                // a box. The box opens from the event loop that runs in this wait.
                QTest::qWait(300);
                return 0;
            },
            [&](QWidget* box)
            {
                QTest::qWait(20);
                pictures.emplace_back(u"desktop-toolbar-reboot-confirmation"_s,
                                      box->grab().toImage());
                // Ends the box's own loop with a refusal, so no power command is emitted. The cast
                // relies on the modal widget being the message box.
                static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
            });

        // The wait below is much shorter than the bar's usual one-second delay, so the picture
        // depends on restoreState collapsing the bar, not on the timer.
        bar.restoreState({{u"pinned"_s, false}});
        QTest::qWait(20);
        pictures.emplace_back(u"desktop-toolbar-collapsed"_s, bar.grab().toImage());

        for (const auto& [name, image] : pictures)
        {
            SCOPED_TRACE(name.toStdString());
            ASSERT_FALSE(image.isNull());
            // The theme is part of the name, as in desktop-toolbar-menu-scale-dark.png, so the
            // second round does not overwrite the first.
            EXPECT_TRUE(image.save(u"%1/%2-%3.png"_s.arg(out_dir, name, theme)));
            // The two limits leave a gap: an average from 110 to 120 fails in either theme.
            if (theme == u"light"_s)
                EXPECT_GT(test::averageLightness(image), 120);
            else
                EXPECT_LT(test::averageLightness(image), 110);
        }
    }
}

TEST_F(DesktopToolBarScreenshotsTest, StatisticsInBothThemes)
{
    const QString out_dir = test::binaryDir() + u"/test_artifacts/gui"_s;
    ASSERT_TRUE(QDir().mkpath(out_dir));

    for (const QString& theme : {u"light"_s, u"dark"_s})
    {
        SCOPED_TRACE(theme.toStdString());
        GuiApplication::instance()->setTheme(theme);

        StatisticsDialog dialog(nullptr);
        dialog.setDuration(3725);
        dialog.setMouseMetrics(1520, 12);
        dialog.setKeyMetrics(311);
        dialog.setTextMetrics(4);
        dialog.setClipboardMetrics(3, 5);
        NetworkWorker::Metrics network;
        // These products are computed as int: 48 * 1024 * 1024 is 50331648 and fits, but from 2048
        // * 1024 * 1024 on the product would overflow before it is stored.
        network.tcp_total_rx = 48 * 1024 * 1024;
        network.tcp_total_tx = 2 * 1024 * 1024;
        network.tcp_speed_rx = 900 * 1024;
        network.tcp_speed_tx = 12 * 1024;
        network.udp_method = 1;
        network.bandwidth_estimate = 4 * 1024 * 1024;
        dialog.onNetworkMetrics(network);
        VideoWorker::Metrics video;
        video.packet_count = 4410;
        video.min_packet_size = 120;
        video.max_packet_size = 96000;
        video.avg_packet_size = 8200;
        video.fps = 30;
        video.capture_fps = 30;
        // Unlike the video size below, so the two can be told apart in the picture.
        video.preferred_size = QSize(1600, 900);
        video.video_size = QSize(1920, 1080);
        video.capturer_type = proto::video::SCREEN_CAPTURER_TYPE_LINUX_X11;
        video.encoding = proto::video::ENCODING_VP9;
        dialog.onVideoMetrics(video);
        AudioWorker::Metrics audio;
        audio.packet_count = 9000;
        audio.min_packet_size = 80;
        audio.max_packet_size = 300;
        audio.avg_packet_size = 160;
        dialog.onAudioMetrics(audio);

        // Shown only after all the values are set, so the picture needs no further update of the
        // dialog.
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(20);
        const QImage image = dialog.grab().toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(u"%1/desktop-statistics-%2.png"_s.arg(out_dir, theme)));
        // The light limit is higher than the 120 used for the tool bar pictures; the dark one is
        // the same.
        if (theme == u"light"_s)
            EXPECT_GT(test::averageLightness(image), 150);
        else
            EXPECT_LT(test::averageLightness(image), 110);
    }
}

}  // namespace
