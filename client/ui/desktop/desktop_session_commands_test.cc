// The desktop session's screen, power and recording commands: what reaches the host on which
// channel, and what a reboot does to the automatic reconnection.

#include "client/ui/desktop/desktop_session_commands.h"

#include "client/config/profile_config.h"
#include "client/media/video_worker.h"
#include "client/session/session_state.h"
#include "messages/desktop_user.pb.h"
#include "tests/support/captured_log.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

template <typename Message>
Message parsed(const QVariant& bytes)
{
    Message message;
    const QByteArray data = bytes.toByteArray();
    EXPECT_TRUE(message.ParseFromArray(data.constData(), int(data.size())));
    return message;
}

class DesktopSessionCommandsTest : public ::testing::Test
{
protected:
    DesktopSessionCommandsTest()
        : session_state_(std::make_shared<SessionState>(
              HostConfig(), ProfileConfig(), proto::peer::SESSION_TYPE_DESKTOP, QString())),
          sent_(&commands_, &DesktopSessionCommands::sig_sendMessage)
    {
        commands_.setSessionState(session_state_);
    }

    std::shared_ptr<SessionState> session_state_;
    DesktopSessionCommands commands_{nullptr};
    QSignalSpy sent_;
};

TEST_F(DesktopSessionCommandsTest, AListLongerThanAnyComputerHasIsCutWithALogLine)
{
    QSignalSpy changed(&commands_, &DesktopSessionCommands::sig_screenListChanged);
    proto::screen::HostToClient message;
    for (int id = 0; id < 100000; ++id) message.mutable_screen_list()->add_screen()->set_id(id);
    for (int i = 0; i < 1000; ++i) message.mutable_screen_list()->add_resolution()->set_width(i);
    const QString log = test::capturedLog(
        [&]()
        { commands_.onScreenMessage(QByteArray::fromStdString(message.SerializeAsString())); });

    EXPECT_TRUE(log.contains(QStringLiteral("Screen list cut to 64 of 100000 screens")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Resolution list cut to 256 of 1000 resolutions")));
    ASSERT_EQ(changed.count(), 1);
    // What the tool bar and the MCP tools get is the first of them, in the host's order.
    const proto::screen::ScreenList& kept = commands_.screenList();
    ASSERT_EQ(kept.screen_size(), 64);
    EXPECT_EQ(kept.screen(63).id(), 63);
    ASSERT_EQ(kept.resolution_size(), 256);
    EXPECT_EQ(kept.resolution(255).width(), 255);

    // A list within the bounds stays whole and says nothing.
    proto::screen::HostToClient real;
    for (int id : {7, 8}) real.mutable_screen_list()->add_screen()->set_id(id);
    const QString quiet = test::capturedLog(
        [&]() { commands_.onScreenMessage(QByteArray::fromStdString(real.SerializeAsString())); });
    EXPECT_FALSE(quiet.contains(QStringLiteral("cut to")));
    EXPECT_EQ(commands_.screenList().screen_size(), 2);
}

TEST_F(DesktopSessionCommandsTest, ScreenListsAreKeptAndChoicesSentAsGiven)
{
    QSignalSpy changed(&commands_, &DesktopSessionCommands::sig_screenListChanged);
    EXPECT_EQ(commands_.screenList().screen_size(), 0);

    proto::screen::HostToClient message;
    proto::screen::Screen* screen = message.mutable_screen_list()->add_screen();
    screen->set_id(0);
    screen->set_title("Built-in");
    screen->mutable_dpi()->set_x(144);
    message.mutable_screen_list()->set_current_screen(0);
    message.mutable_screen_type()->set_type(proto::screen::ScreenType::TYPE_LOCK);
    commands_.onScreenMessage(QByteArray::fromStdString(message.SerializeAsString()));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(commands_.screenList().screen(0).title(), "Built-in");

    // Only a screen type, or nothing that parses: the list stays.
    proto::screen::HostToClient type_only;
    type_only.mutable_screen_type()->set_type(proto::screen::ScreenType::TYPE_DESKTOP);
    const QString log = test::capturedLog(
        [&]()
        {
            commands_.onScreenMessage(QByteArray::fromStdString(type_only.SerializeAsString()));
            commands_.onScreenMessage(QByteArray("\x0a\x05", 2));
        });
    EXPECT_TRUE(log.contains(QStringLiteral("Unhandled screen message"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Unable to parse screen message")));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(commands_.screenList().screen_size(), 1);

    // The whole screen goes back; id 0 is the default and is not written.
    commands_.onCurrentScreenChanged(commands_.screenList().screen(0));
    proto::screen::Screen full;
    full.set_id(-1);
    commands_.onCurrentScreenChanged(full);
    ASSERT_EQ(sent_.count(), 2);
    EXPECT_EQ(sent_[0][0].value<quint8>(), 2);
    const auto first = parsed<proto::screen::ClientToHost>(sent_[0][1]);
    EXPECT_EQ(first.screen().title(), "Built-in");
    EXPECT_EQ(first.screen().dpi().x(), 144);
    const QByteArray whole = sent_[1][1].toByteArray();
    // Field 1 (screen), then field 1 of the screen as a ten-byte varint of -1.
    EXPECT_EQ(whole.toHex(), QByteArray("0a0b08ffffffffffffffffff01"));
}

TEST_F(DesktopSessionCommandsTest, ARebootSetsTheReconnectionBeforeThePowerMessage)
{
    struct Case
    {
        proto::power::Control_Action action;
        bool wait;
        bool reconnect_before;
        bool reconnect_after;
    };
    const Case cases[] = {
        {proto::power::Control::ACTION_REBOOT, true, false, true},
        {proto::power::Control::ACTION_REBOOT, false, true, false},
        {proto::power::Control::ACTION_REBOOT_SAFE_MODE, true, false, true},
        {proto::power::Control::ACTION_SHUTDOWN, false, true, true},
        {proto::power::Control::ACTION_LOGOFF, false, false, false},
        {proto::power::Control::ACTION_LOCK, true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.action));
        session_state_->setAutoReconnect(c.reconnect_before);
        bool reconnect_when_sent = !c.reconnect_after;
        QMetaObject::Connection connection =
            QObject::connect(&commands_, &DesktopSessionCommands::sig_sendMessage,
                             [&]() { reconnect_when_sent = session_state_->isAutoReconnect(); });
        sent_.clear();
        commands_.onPowerAction(c.action, c.wait);
        QObject::disconnect(connection);
        ASSERT_EQ(sent_.count(), 1);
        EXPECT_EQ(sent_[0][0].value<quint8>(), 8);
        EXPECT_EQ(parsed<proto::power::ClientToHost>(sent_[0][1]).power_control().action(),
                  c.action);
        EXPECT_EQ(reconnect_when_sent, c.reconnect_after);
        EXPECT_EQ(session_state_->isAutoReconnect(), c.reconnect_after);
    }
}

TEST_F(DesktopSessionCommandsTest, RecordingIsToldToTheHostWithOrWithoutTheWorker)
{
    // No worker: the host still hears of it.
    commands_.onRecordingChanged(true, QStringLiteral("/tmp/rec"), QStringLiteral("pc"));
    commands_.onRecordingChanged(false, QString(), QStringLiteral("pc"));
    ASSERT_EQ(sent_.count(), 2);
    EXPECT_EQ(sent_[0][0].value<quint8>(), 9);
    EXPECT_EQ(parsed<proto::user::ClientToHost>(sent_[0][1]).video_recording().action(),
              proto::user::VideoRecording::ACTION_STARTED);
    EXPECT_EQ(parsed<proto::user::ClientToHost>(sent_[1][1]).video_recording().action(),
              proto::user::VideoRecording::ACTION_STOPPED);
    EXPECT_EQ(sent_[0][1].toByteArray().toHex(), QByteArray("0a020801"));

    // A worker that went away is not called.
    {
        VideoWorker worker;
        commands_.setVideoWorker(&worker);
    }
    commands_.onRecordingChanged(true, QStringLiteral("/tmp/rec"), QStringLiteral("pc"));
    QCoreApplication::processEvents();
    EXPECT_EQ(sent_.count(), 3);
}

}  // namespace
