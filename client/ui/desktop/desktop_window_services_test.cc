// The desktop window's screens, power actions, recording, clipboard counters and statistics
// against a host on loopback.

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/settings_store.h"

#include "client/ui/desktop/desktop_window.h"

#include "client/config/profile_config.h"
#include "client/router/router_controller.h"
#include "client/session/session_state.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/desktop/desktop_tool_bar.h"
#include "client/ui/desktop/statistics_dialog.h"
#include "messages/desktop_clipboard.pb.h"
#include "messages/desktop_power.pb.h"
#include "messages/desktop_screen.pb.h"
#include "messages/desktop_user.pb.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_desktop_host.h"
#include "tests/support/test_util.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using test::pumpUntil;

namespace
{

const QString kUser = QStringLiteral("operator");
const QString kPassword = QStringLiteral("session password");

template <typename Message>
std::vector<Message> parsedAll(const std::vector<QByteArray>& payloads)
{
    std::vector<Message> result;
    for (const QByteArray& payload : payloads)
    {
        Message message;
        EXPECT_TRUE(message.ParseFromArray(payload.constData(), int(payload.size())));
        result.push_back(message);
    }
    return result;
}

proto::control::Capabilities capabilities()
{
    proto::control::Capabilities result;
    for (const char* name : {"linux", "select_screen", "power_control"})
    {
        proto::control::Capabilities_Flag* flag = result.add_flag();
        flag->set_name(name);
        flag->set_value(true);
    }
    return result;
}

class DesktopWindowServicesTest : public ClientUiTest
{
protected:
    void SetUp() override
    {
        ClientUiTest::SetUp();
        controller_ = std::make_unique<RouterController>();
        FakeHost::Options options;
        options.accounts.push_back(
            {kUser, kPassword, QStringLiteral("4096"), proto::peer::SESSION_TYPE_DESKTOP, {}});
        host_ = std::make_unique<FakeDesktopHost>(options, capabilities(),
                                                  proto::control::SessionList());

        window_ = std::make_unique<DesktopWindow>(defaultDesktopConfig(), nullptr);
        window_->resize(800, 600);
        HostConfig target;
        target.address = QStringLiteral("127.0.0.1:%1").arg(host_->port());
        target.name = QStringLiteral("Office PC");
        target.username = kUser;
        target.password = SecureString(kPassword);
        ASSERT_TRUE(window_->connectToHost(target, ProfileConfig(), QString()));
        ASSERT_TRUE(pumpUntil(
            [&]()
            {
                for (const auto& message : host_->controlMessages())
                {
                    if (message.has_config())
                        return true;
                }
                return false;
            }));
    }

    void TearDown() override
    {
        window_->close();
        window_.reset();
        host_.reset();
        controller_.reset();
        ClientUiTest::TearDown();
    }

    std::unique_ptr<RouterController> controller_;
    std::unique_ptr<FakeDesktopHost> host_;
    std::unique_ptr<DesktopWindow> window_;
};

TEST_F(DesktopWindowServicesTest, ScreensPowerAndRecordingReachTheHost)
{
    // The host's screen list becomes tool bar entries and the MCP tools' list.
    EXPECT_EQ(window_->mcpScreenList().screen_size(), 0);
    proto::screen::HostToClient screens;
    for (int id : {4, 5}) screens.mutable_screen_list()->add_screen()->set_id(id);
    screens.mutable_screen_list()->set_current_screen(4);
    host_->host().send(2, QByteArray::fromStdString(screens.SerializeAsString()));
    ASSERT_TRUE(pumpUntil([&]() { return window_->mcpScreenList().screen_size() == 2; }));
    proto::screen::Screen chosen;
    chosen.set_id(5);
    Q_EMIT window_->toolBar()->sig_screenSelected(chosen);
    ASSERT_TRUE(pumpUntil([&]() { return !host_->host().payloads(2).empty(); }));
    EXPECT_EQ(parsedAll<proto::screen::ClientToHost>(host_->host().payloads(2))[0].screen().id(),
              5);

    // A reboot with waiting turns the automatic reconnection on; a shutdown leaves it.
    std::shared_ptr<SessionState> state = window_->sessionState();
    state->setAutoReconnect(false);
    Q_EMIT window_->toolBar()->sig_powerControl(proto::power::Control::ACTION_REBOOT, true);
    EXPECT_TRUE(state->isAutoReconnect());
    Q_EMIT window_->toolBar()->sig_powerControl(proto::power::Control::ACTION_SHUTDOWN, false);
    EXPECT_TRUE(state->isAutoReconnect());
    ASSERT_TRUE(pumpUntil([&]() { return host_->host().payloads(8).size() == 2; }));
    const auto power = parsedAll<proto::power::ClientToHost>(host_->host().payloads(8));
    EXPECT_EQ(power[0].power_control().action(), proto::power::Control::ACTION_REBOOT);
    EXPECT_EQ(power[1].power_control().action(), proto::power::Control::ACTION_SHUTDOWN);

    // Recording started and stopped from the tool bar: 1 then 2 on the user channel.
    window_->toolBar()->startRecording(true);
    window_->toolBar()->startRecording(false);
    ASSERT_TRUE(pumpUntil([&]() { return host_->host().payloads(9).size() == 2; }));
    const auto user = parsedAll<proto::user::ClientToHost>(host_->host().payloads(9));
    EXPECT_EQ(user[0].video_recording().action(), proto::user::VideoRecording::ACTION_STARTED);
    EXPECT_EQ(user[1].video_recording().action(), proto::user::VideoRecording::ACTION_STOPPED);
}

TEST_F(DesktopWindowServicesTest, StatisticsShowTheWindowsCountersAndCloseOnReset)
{
    // Clipboard events of the host are counted (the clipboard is on by default).
    proto::clipboard::HostToClient clipboard;
    proto::clipboard::Event_Format* format = clipboard.mutable_event()->add_format();
    format->set_mime_type("text/plain; charset=UTF-8");
    format->set_data("from the host");
    host_->host().send(6, QByteArray::fromStdString(clipboard.SerializeAsString()));

    Q_EMIT window_->toolBar()->sig_startStatistics();
    StatisticsDialog* dialog = window_->findChild<StatisticsDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Statistics - Office PC"));
    ASSERT_TRUE(pumpUntil([&]() { return dialog->value(19) == QStringLiteral("1 / 0"); }, 5s));
    EXPECT_EQ(dialog->value(16), QStringLiteral("0 / 0 (0 %)"));
    EXPECT_FALSE(dialog->value(0).isEmpty());

    // A second request refreshes the same dialog.
    Q_EMIT window_->toolBar()->sig_startStatistics();
    EXPECT_EQ(window_->findChildren<StatisticsDialog*>().size(), 1);

    // The session goes down: the dialog closes; the clipboard count survives.
    QPointer<StatisticsDialog> guard(dialog);
    host_.reset();
    ASSERT_TRUE(pumpUntil([&]() { return guard.isNull(); }, 10s));
    Q_EMIT window_->toolBar()->sig_startStatistics();
    StatisticsDialog* again = window_->findChild<StatisticsDialog*>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->value(19), QStringLiteral("1 / 0"));
}

}  // namespace
