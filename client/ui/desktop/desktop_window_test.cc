// The desktop window against a host on loopback: the control exchange, the picture from real
// VP8 and VP9 streams, scaling and the preferred size, input on the wire, and the reset.

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/settings_store.h"

#include "client/ui/desktop/desktop_window.h"

#include "client/mcp/desktop_client_tool.h"
#include "client/mcp/mcp_test_main_window.h"
#include "client/settings/user_settings.h"
#include "client/ui/credentials/credential_test_util.h"

#include "client/config/profile_config.h"
#include "client/router/router_controller.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/credentials/credential_panel.h"
#include "client/ui/desktop/desktop_geometry.h"
#include "client/ui/desktop/desktop_tool_bar.h"
#include "client/ui/desktop/desktop_widget.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_desktop_host.h"

#include "base/codec/frame_aligned.h"
#include "client/ui/file_dialog.h"

#include <QComboBox>
#include <QFile>
#include <QJsonObject>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>

#include <array>
#include <cstdlib>
#include <cstring>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using test::pumpUntil;

namespace
{

// Both the account registered with the host in SetUp() and the target that open() connects to use
// these two values. Change them here and not in one of those places, or the sign-in no longer
// matches the account.
const QString kUser = QStringLiteral("operator");
const QString kPassword = QStringLiteral("session password");

// The tests rely on these flags: "linux" is what makes hostOs() report LINUX, and "file_clipboard"
// what makes hostFileClipboard() true in the control exchange test.
proto::control::Capabilities hostCapabilities()
{
    proto::control::Capabilities capabilities;
    for (const char* name : {"linux", "file_clipboard", "select_screen"})
    {
        proto::control::Capabilities_Flag* flag = capabilities.add_flag();
        flag->set_name(name);
        flag->set_value(true);
    }
    return capabilities;
}

proto::control::SessionList hostSessions()
{
    proto::control::SessionList list;
    proto::control::Session* session = list.add_session();
    session->set_session_id(7);
    session->set_user_name("admin");
    session->set_is_active(true);
    list.set_current_session_id(7);
    list.set_console_session_id(7);
    return list;
}

// Runs a host on loopback for each test but makes no window of its own accord. Tests that need a
// connection call open(), then waitForConfig() and, where pixels or coordinates matter,
// showPicture(). Tests that check the window alone build a local DesktopWindow and leave window_
// null.
class DesktopWindowTest : public ClientUiTest
{
protected:
    void SetUp() override
    {
        ClientUiTest::SetUp();
        controller_ = std::make_unique<RouterController>();
        FakeHost::Options options;
        options.accounts.push_back(
            {kUser, kPassword, QStringLiteral("4096"), proto::peer::SESSION_TYPE_DESKTOP, {}});
        host_ = std::make_unique<FakeDesktopHost>(options, hostCapabilities(), hostSessions());
    }

    // The window goes first, so that taking the host down cannot drive its handling of a lost
    // connection while the test is ending. The null check covers the tests that never call open().
    void TearDown() override
    {
        if (window_)
            window_->close();
        window_.reset();
        host_.reset();
        controller_.reset();
        ClientUiTest::TearDown();
    }

    // Replaces window_ and starts connecting. The fixture keeps ownership, so the returned pointer
    // is good until TearDown() or the next open(). The connection is not up yet on return;
    // waitForConfig() is what waits for it.
    DesktopWindow* open(proto::control::Config config = defaultDesktopConfig())
    {
        window_ = std::make_unique<DesktopWindow>(config, nullptr);
        window_->resize(800, 600);
        // Shortens the wait before a preferred size is sent. Waits elsewhere are chosen against
        // these 100 ms, such as the 150 ms and 300 ms ones that check that nothing more is sent.
        window_->setResizeInterval(100ms);
        HostConfig target;
        target.address = QStringLiteral("127.0.0.1:%1").arg(host_->port());
        target.username = kUser;
        target.password = SecureString(kPassword);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and so do not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(window_->connectToHost(target, ProfileConfig(), QString()));
        return window_.get();
    }

    // Waits for the client's configuration, which follows the host's capabilities.
    void waitForConfig()
    {
        // A failed ASSERT leaves this helper and not the test that called it, so after a timeout
        // the test goes on and fails again further down.
        ASSERT_TRUE(pumpUntil(
            [&]()
            {
                for (const auto& message : host_->controlMessages())
                {
                    // The sessions request is the last of the three opening messages
                    // (capabilities, configuration, request). Waiting for it means that the
                    // configuration has arrived too, and that a message count taken afterwards is
                    // not upset by the opening exchange.
                    if (message.has_sessions_request())
                        return true;
                }
                return false;
            }));
    }

    // Sends three encoded packets and waits until the widget holds a frame of this size. The size
    // is the sole sign of success, so a second call in a test needs a size other than the one
    // already shown; with the same size it would return before the new packets are decoded.
    void showPicture(proto::video::Encoding encoding, const QSize& size)
    {
        const std::vector<proto::video::Packet> packets =
            FakeDesktopHost::videoPackets(encoding, size, 3);
        ASSERT_EQ(packets.size(), 3u);
        for (const proto::video::Packet& packet : packets) host_->sendVideoPacket(packet);
        ASSERT_TRUE(
            pumpUntil([&]() { return window_->desktopWidget()->frameSize() == size; }, 10s));
    }

    // Members are destroyed in reverse order: window, host, controller. That is the order
    // TearDown() uses as well, so keep the declarations in this order.
    std::unique_ptr<RouterController> controller_;
    std::unique_ptr<FakeDesktopHost> host_;
    std::unique_ptr<DesktopWindow> window_;
};

TEST_F(DesktopWindowTest, ControlExchangeOnConnection)
{
    open();
    waitForConfig();
    ASSERT_TRUE(
        pumpUntil([&]() { return window_->toolBar()->findChildren<QAction*>().size() > 0; }));

    // A copy, so that the indexes below keep pointing at the same messages if the host receives
    // more in the meantime. For the same reason the next check asks for at least three and not
    // exactly three.
    const std::vector<proto::control::ClientToHost> sent = host_->controlMessages();
    ASSERT_GE(sent.size(), 3u);
    // Capabilities first, then the configuration, then a sessions request with 1.
    ASSERT_TRUE(sent[0].has_capabilities());
    ASSERT_EQ(sent[0].capabilities().flag_size(), 3);
    EXPECT_EQ(sent[0].capabilities().flag(0).name(), "vp8");
    EXPECT_EQ(sent[0].capabilities().flag(2).name(), "opus");
    ASSERT_TRUE(sent[1].has_config());
    EXPECT_TRUE(sent[1].config().audio());
    EXPECT_TRUE(sent[1].config().clipboard());
    ASSERT_TRUE(sent[2].has_sessions_request());
    EXPECT_EQ(sent[2].sessions_request().dummy(), 1u);
    // A protobuf message with no field set serializes to zero bytes, so this catches an empty
    // message being sent.
    for (const auto& message : sent) EXPECT_EQ(message.ByteSizeLong() > 0, true);

    EXPECT_EQ(window_->desktopWidget()->hostOs(), HostOs::LINUX);
    EXPECT_TRUE(window_->hostFileClipboard());

    // The MCP sign-in does nothing while the host asked for nothing.
    const size_t before = host_->controlMessages().size();
    EXPECT_EQ(window_->mcpSignIn(), McpController::SignInResult::NOT_REQUESTED);
    // That something is not sent cannot be polled for. The pause gives a wrongly sent message time
    // to reach the host before the count is compared.
    QTest::qWait(100);
    EXPECT_EQ(host_->controlMessages().size(), before);
}

// Sends two useless messages and then a good one on the same channel. The good one doubles as a
// marker: once its answers are in, the earlier two have been handled as well.
TEST_F(DesktopWindowTest, UnreadableControlMessagesAreDropped)
{
    open();
    waitForConfig();
    const size_t before = host_->controlMessages().size();
    // In these bytes the top bit says that more bytes follow, so the first field tag never ends
    // and protobuf refuses the message.
    host_->host().send(1, QByteArray("\xff\xff\xff", 3));
    // A message with none of the known fields (only an unknown field 4).
    host_->host().send(1, QByteArray("\x20\x01", 2));
    // A message with both: only the capabilities are read, so a configuration follows.
    proto::control::HostToClient both;
    *both.mutable_capabilities() = hostCapabilities();
    *both.mutable_session_list() = hostSessions();
    host_->sendControl(both);
    // Two answers are expected, as on connection: the configuration and the sessions request. An
    // answer of another kind to one of the dropped messages would have arrived earlier and taken
    // the index |before|, which the next line checks.
    ASSERT_TRUE(pumpUntil([&]() { return host_->controlMessages().size() >= before + 2; }));
    EXPECT_TRUE(host_->controlMessages()[before].has_config());
}

TEST_F(DesktopWindowTest, PictureScalesAndThePreferredSizeIsDebounced)
{
    open();
    waitForConfig();
    window_->show();
    showPicture(proto::video::ENCODING_VP9, QSize(320, 240));
    EXPECT_EQ(window_->remoteScreenSize(), QSize(320, 240));
    // The first picture sizes the detached window; the picture follows the tool bar's scale.
    auto expectedSize = [&]()
    {
        // Worked out afresh on each call from the current window size, scale and picture size. The
        // test changes these as it goes, so a size stored once would be out of date by the last
        // check.
        return DesktopGeometry::widgetSize(window_->remoteScreenSize(), window_->size(),
                                           static_cast<int>(window_->toolBar()->scale()));
    };
    EXPECT_EQ(window_->desktopWidget()->size(), expectedSize());
    EXPECT_FALSE(window_->mcpScreenshot().isNull());
    // The tools see the size of the frame itself, whatever scale the widget is drawn at.
    EXPECT_EQ(window_->mcpFrameSize(), QSize(320, 240));

    // The first picture asks for a preferred size once the timer runs out, and only once.
    auto preferredSizes = [&]()
    {
        size_t n = 0;
        // has_preferred_size() adds 1 or 0, so other messages on the video channel do not count.
        for (const auto& message : host_->videoMessages()) n += message.has_preferred_size();
        return n;
    };
    ASSERT_TRUE(pumpUntil([&]() { return preferredSizes() > 0; }));
    // Longer than the 100 ms interval set in open(), so a timer that started itself again would
    // send its second size within this wait.
    QTest::qWait(150);
    EXPECT_EQ(preferredSizes(), 1u);

    // Two resizes close together send one size, after the second. A longer interval here: a
    // busy machine can hold a 50 ms wait past 100 ms.
    window_->setResizeInterval(1s);
    window_->resize(900, 700);
    QTest::qWait(50);
    window_->resize(1000, 700);
    ASSERT_TRUE(pumpUntil([&]() { return preferredSizes() == 2; }));
    // If each resize had a timer of its own, the two sizes would go out about 50 ms apart, and the
    // wait above would end at the first of them. These 200 ms leave room for the other one to show
    // up.
    QTest::qWait(200);
    EXPECT_EQ(preferredSizes(), 2u);

    // A VP8 stream of another size replaces the picture.
    showPicture(proto::video::ENCODING_VP8, QSize(240, 160));
    // showPicture() waits for the widget's frame; the window's own idea of the remote size is
    // waited for here, before the widget's size is compared with a value derived from it.
    ASSERT_TRUE(pumpUntil([&]() { return window_->remoteScreenSize() == QSize(240, 160); }));
    EXPECT_EQ(window_->desktopWidget()->size(), expectedSize());
}

TEST_F(DesktopWindowTest, InputReachesTheHostInFramePixels)
{
    open();
    waitForConfig();
    window_->show();
    showPicture(proto::video::ENCODING_VP9, QSize(320, 240));

    // Half size: the widget's last pixel is the frame's last pixel.
    window_->desktopWidget()->resize(160, 120);
    // Plain doubling would turn this point into 318, 238. The 319, 239 expected below needs the
    // last pixel of the widget to map to the last pixel of the frame.
    window_->onMouseEvent(QPoint(159, 119), 0x1);
    window_->onKeyEvent(0x70004, 4);
    // Three moves within the flush interval: one goes, the last.
    window_->onMouseEvent(QPoint(10, 10), 0x1);
    window_->onMouseEvent(QPoint(11, 10), 0x1);
    window_->onMouseEvent(QPoint(12, 10), 0x1);
    // Text typed into the window is cut, not split: of these 200 characters the host gets one
    // message of 128. Text from the desktop tool goes out in several messages instead, as the 300
    // character case further down shows.
    window_->onTextEvent(QString(200, QLatin1Char('x')));
    window_->mcpSendMouseEvent(
        []
        {
            // A position far outside the 320x240 frame, with its own width and height. It has to
            // reach the host with these numbers, which shows that events from the tools are not
            // scaled as the widget's events are.
            proto::input::MouseEvent event;
            event.set_mask(1);
            event.set_x(1919);
            event.set_y(1079);
            event.set_width(1920);
            event.set_height(1080);
            return event;
        }());

    ASSERT_TRUE(pumpUntil([&]() { return host_->inputMessages().size() >= 5; }));
    // Five messages are the full set: the first mouse event, the key, the text, the tool's mouse
    // event and the last move. The pause lets a sixth arrive, for instance a move that should have
    // been merged, so that the exact count below can fail.
    QTest::qWait(100);
    const std::vector<proto::input::ClientToHost> input = host_->inputMessages();
    ASSERT_EQ(input.size(), 5u);
    EXPECT_EQ(input[0].mouse_event().x(), 319);
    EXPECT_EQ(input[0].mouse_event().y(), 239);
    EXPECT_EQ(input[0].mouse_event().width(), 320);
    EXPECT_EQ(input[1].key_event().usb_keycode(), 0x70004u);
    EXPECT_EQ(input[2].text_event().text().size(), 128u);
    // The coalesced move goes out on the tick, after what was sent at once.
    EXPECT_EQ(input[4].mouse_event().x(), 24);
    // The moves to 10 and 11 were replaced before the tick; the move to 12 went out and became 24
    // in the frame.
    EXPECT_EQ(window_->mouseEventsDropped(), 2);

    // The bytes of a key event and of a mouse event as the host reads them.
    const std::vector<QByteArray> payloads = host_->inputPayloads();
    // The checks above parse with the same message definitions that the window serializes with, so
    // they would still pass if a field were renumbered. Comparing the raw bytes pins the wire
    // format itself.
    EXPECT_EQ(payloads[1].toHex(' '), QByteArrayLiteral("12 06 08 84 80 1c 10 04"));
    EXPECT_EQ(payloads[3].toHex(' '),
              QByteArrayLiteral("0a 0e 08 01 10 ff 0e 18 b7 08 20 80 0f 28 b8 08"));
}

TEST_F(DesktopWindowTest, CredentialRequestOpensThePanelWithTheReason)
{
    open();
    waitForConfig();
    window_->show();
    // The panel offers stored credentials only; with none it stays hidden.
    host_->sendCredentialsRequest(proto::control::CredentialsRequest::REASON_INVALID_CREDENTIALS);
    // Time for the request to arrive and be handled, since a panel that stays hidden gives nothing
    // to wait for.
    QTest::qWait(200);
    EXPECT_TRUE(window_->credentialPanel()->isHidden());
    // The host has asked by now, but with the panel hidden the tool gets the same answer as if it
    // had not.
    EXPECT_EQ(window_->mcpSignIn(), McpController::SignInResult::NOT_REQUESTED);

    // Credentials leave on channel 1 and nothing of them stays in the message.
    window_->onSendCredentials(QStringLiteral("admin"), SecureString(QStringLiteral("pw")));
    // The first message with credentials decides: if its name or password is wrong, the condition
    // stays false and the wait runs out.
    ASSERT_TRUE(pumpUntil(
        [&]()
        {
            for (const auto& message : host_->controlMessages())
            {
                if (message.has_credentials())
                    return message.credentials().username() == "admin" &&
                           message.credentials().password() == "pw";
            }
            return false;
        }));
}

TEST_F(DesktopWindowTest, ResetClearsThePictureAndTheInputCounters)
{
    open();
    waitForConfig();
    window_->show();
    showPicture(proto::video::ENCODING_VP9, QSize(320, 240));
    window_->onKeyEvent(0x70004, 4);
    window_->onMouseEvent(QPoint(1, 1), 0x1);
    // The window counts what it sends, so there is no need to wait for the host. The mouse event
    // is the first one and goes out at once, not on the tick.
    EXPECT_EQ(window_->keyEventsSent(), 1);
    EXPECT_EQ(window_->mouseEventsSent(), 1);

    // The host goes away: the window resets before it shows the error.
    host_->host().stop();
    // The frame is the one thing waited for. No events are processed between this wait and the
    // checks below, so the counters and sizes must have been cleared by the time the frame is
    // gone.
    ASSERT_TRUE(pumpUntil([&]() { return !window_->desktopWidget()->hasFrame(); }, 10s));
    EXPECT_EQ(window_->keyEventsSent(), 0);
    EXPECT_EQ(window_->mouseEventsSent(), 0);
    // QSize(-1, -1) is what Qt gives for a default, invalid size: no picture, as opposed to an
    // empty one.
    EXPECT_EQ(window_->remoteScreenSize(), QSize(-1, -1));
    EXPECT_EQ(window_->mcpFrameSize(), QSize(-1, -1));
    EXPECT_TRUE(window_->mcpScreenshot().isNull());
}

TEST_F(DesktopWindowTest, ToolBarStateIsSavedUnderItsKey)
{
    DesktopWindow window(defaultDesktopConfig(), nullptr);
    const QVariantMap state = window.saveState();
    ASSERT_TRUE(state.contains(QStringLiteral("toolbar")));
    // A second key in the saved state fails here on purpose of this count, so whoever adds one has
    // to extend this test too.
    EXPECT_EQ(state.size(), 1);
    // A map without the "toolbar" key has to be accepted. After that the saved state is put back,
    // and saving again must give an equal map.
    window.restoreState(QVariantMap());
    window.restoreState(state);
    EXPECT_EQ(window.saveState(), state);
}

TEST_F(DesktopWindowTest, PanelFollowsTheWindowsWidth)
{
    DesktopWindow window(defaultDesktopConfig(), nullptr);
    window.resize(800, 600);
    window.show();
    // Starts at the width the window already has, then grows and shrinks, so the bar has to follow
    // in both directions.
    for (const int width : {800, 1600, 500})
    {
        window.resize(width, 600);
        const DesktopToolBar* bar = window.toolBar();
        // The panel may still be collapsing: wait for its animation to end there.
        const auto centred = [&]
        {
            // Integer halves lose up to a pixel. A bar 301 wide in a window of 800 sits at x 249,
            // and 249 + 150 is 399, one short of the middle at 400.
            return bar->y() == 0 && std::abs(bar->x() + bar->width() / 2 - width / 2) <= 1;
        };
        EXPECT_TRUE(QTest::qWaitFor(centred, 10000))
            << width << ": " << bar->x() << "," << bar->y() << " " << bar->width();
    }
}

TEST_F(DesktopWindowTest, ScreenshotFollowsTheChosenFilter)
{
    DesktopWindow window(defaultDesktopConfig(), nullptr);
    std::unique_ptr<FrameAligned> frame = FrameAligned::create(QSize(64, 32), 32);
    // Rows are stride() bytes apart, which can be more than the pixels of a row take, so the fill
    // covers stride times the 32 rows and not width times height.
    std::memset(frame->data(), 0x80, static_cast<size_t>(frame->stride()) * 32);
    // The frame is moved into the SharedFrame, so |frame| is empty from here on.
    window.onFrameChanged(QSize(64, 32), SharedFrame(std::move(frame)));

    QTemporaryDir dir;
    struct Case
    {
        QString filter;
        QString name;
        QByteArray format;  // empty: nothing may be written
    };
    // Each case has a file name of its own. With a shared name, the cases that must write nothing
    // would find the file of an earlier case.
    const Case cases[] = {
        {QStringLiteral("PNG Image (*.png)"), QStringLiteral("shot.png"), "png"},
        {QStringLiteral("BMP Image (*.bmp)"), QStringLiteral("shot.bmp"), "bmp"},
        // The format comes from the filter, not from the name.
        {QStringLiteral("BMP Image (*.bmp)"), QStringLiteral("named.png"), "bmp"},
        {QStringLiteral("JPEG Image (*.jpg)"), QStringLiteral("shot.jpg"), QByteArray()},
        {QString(), QStringLiteral("nofilter.png"), QByteArray()},
    };
    for (const Case& c : cases)
    {
        const QString path = dir.filePath(c.name);
        // Stands in for the save dialog, which would otherwise wait for a user. It is installed
        // anew for each case because it refers to that case's |path| and |c|.
        FileDialog::setSaveDialogForTesting(
            [&](QWidget*, const QString& caption, const QString&, const QString& filter,
                QString* selected)
            {
                EXPECT_EQ(caption, QStringLiteral("Save File"));
                EXPECT_EQ(filter, QStringLiteral("PNG Image (*.png);;BMP Image (*.bmp)"));
                *selected = c.filter;
                return path;
            });
        window.onTakeScreenshot();
        // The reader reports the format it could read the file with, so named.png has to come back
        // as "bmp".
        QImageReader reader(path);
        if (c.format.isEmpty())
        {
            EXPECT_FALSE(QFile::exists(path)) << c.name.toStdString();
            continue;
        }
        EXPECT_EQ(reader.format(), c.format) << c.name.toStdString();
        EXPECT_EQ(reader.size(), QSize(64, 32));
    }
    // The hook is set through a static function and outlives this test, while the variables it
    // refers to do not. Without this line a later save dialog would call into dead variables.
    FileDialog::setSaveDialogForTesting({});
}

// The host's capability flags as the real tool bar shows them.
TEST_F(DesktopWindowTest, CapabilitiesSwitchTheToolBarsActions)
{
    // The positions here are those of |after| in the cases below: after[4], for instance, belongs
    // to "action_cad". A new action needs an entry in both, and an enable call in the loop.
    const char* const kActions[] = {"action_text_chat",   "action_terminal",
                                    "action_system_info", "action_reboot_safe_mode",
                                    "action_cad",         "action_power_control"};
    struct Case
    {
        std::vector<std::pair<const char*, bool>> flags;
        // The state all six actions are put in before the message comes. It tells an action that
        // was set from one that was left alone, which is why the case without flags runs with both
        // values.
        bool before;
        std::array<bool, 6> after;
    };
    // The rows show that flags differ in how they are read. "windows" works even when false,
    // "power_control" follows its value, "portable" turns all six off, and "elevated" beside it
    // leaves Ctrl+Alt+Del and the power actions on.
    const Case cases[] = {
        // No flags: nothing changes.
        {{}, true, {true, true, true, true, true, true}},
        {{}, false, {false, false, false, false, false, false}},
        // "windows" counts whatever its value: Ctrl+Alt+Del and safe mode come on.
        {{{"windows", false}}, false, {false, false, false, true, true, false}},
        {{{"portable", true}}, true, {false, false, false, false, false, false}},
        {{{"portable", true}, {"elevated", true}}, true, {false, false, false, false, true, true}},
        {{{"power_control", false}}, true, {true, true, true, true, true, false}},
    };
    for (const Case& c : cases)
    {
        // A new window for each case, so that flags from one case cannot affect the next.
        DesktopWindow window(defaultDesktopConfig(), nullptr);
        DesktopToolBar* bar = window.toolBar();
        bar->enableTextChat(c.before);
        bar->enableTerminal(c.before);
        bar->enableSystemInfo(c.before);
        bar->enableRebootInSafeMode(c.before);
        bar->enableCtrlAltDelFeature(c.before);
        bar->enablePowerControl(c.before);

        proto::control::HostToClient message;
        // Looks like it does nothing, but it marks the capabilities as present. Without it, the
        // cases with no flags would send an empty message and not an empty list of capabilities.
        message.mutable_capabilities();
        for (const auto& [name, value] : c.flags)
        {
            proto::control::Capabilities_Flag* flag = message.mutable_capabilities()->add_flag();
            flag->set_name(name);
            flag->set_value(value);
        }
        const std::string bytes = message.SerializeAsString();
        // Handed straight to the handler, so no host or event loop is involved and the actions can
        // be checked right away.
        window.onControlMessage(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));

        for (size_t i = 0; i < std::size(kActions); ++i)
        {
            const QAction* action = bar->findChild<QAction*>(QString::fromLatin1(kActions[i]));
            ASSERT_NE(action, nullptr) << kActions[i];
            EXPECT_EQ(action->isEnabled(), c.after[i])
                << kActions[i] << " with " << c.flags.size() << " flags, before " << c.before;
        }
    }
}

TEST_F(DesktopWindowTest, McpInputTakesTheWindowsPaths)
{
    DesktopWindow window(defaultDesktopConfig(), nullptr);
    // A fixed answer, so that the flags checked below do not depend on the lock keys of the
    // machine running the test.
    window.desktopWidget()->setLockFlagsReader([]() { return 0x2u; });
    std::vector<proto::input::ClientToHost> sent;
    // Without a connection, the signal is the way to see what would go to the host. Each message
    // is parsed back as the host would do it.
    QObject::connect(&window, &ClientWindow::sig_sendMessage,
                     [&](quint8 channel_id, const QByteArray& buffer)
                     {
                         ASSERT_EQ(channel_id, DesktopWindow::kInputChannel);
                         proto::input::ClientToHost message;
                         ASSERT_TRUE(message.ParseFromArray(buffer.constData(),
                                                            static_cast<int>(buffer.size())));
                         sent.push_back(message);
                     });

    // A key pressed through the tool is held like a typed one: the focus loss releases it.
    window.mcpSendKeyEvent(0x700E2, true);
    // One key is held, yet three key events follow: the first for 0x700E0, the third for 0x700E2.
    // With the press before them that makes the four that keyEventsSent() reports, and it puts the
    // text at index 4.
    window.desktopWidget()->userLeftFromWindow();
    window.mcpSendText(QStringLiteral("hello"));
    ASSERT_EQ(sent.size(), 5u);
    // The 2 comes from the lock flags reader. The 4 added to it marks a press; the release at
    // index 3 has the 2 alone.
    EXPECT_EQ(sent[0].key_event().flags(), 0x6u);
    EXPECT_EQ(sent[1].key_event().usb_keycode(), 0x700E0u);
    EXPECT_EQ(sent[3].key_event().usb_keycode(), 0x700E2u);
    EXPECT_EQ(sent[3].key_event().flags(), 0x2u);
    EXPECT_EQ(sent[4].text_event().text(), "hello");
    EXPECT_EQ(window.keyEventsSent(), 4);
    EXPECT_EQ(window.textEventsSent(), 1);

    // A mouse event from the tool goes as it is, even without a picture.
    proto::input::MouseEvent event;
    event.set_x(5);
    event.set_width(10);
    window.mcpSendMouseEvent(event);
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[5].mouse_event().x(), 5);
    EXPECT_EQ(sent[5].mouse_event().width(), 10);
}

TEST_F(DesktopWindowTest, WindowInATabIsNeverAutosized)
{
    QWidget tab;
    tab.resize(700, 500);
    // The tab is its parent, so Qt deletes the window along with |tab|, and having a parent is
    // what sets this window apart from the detached ones above.
    auto* window = new DesktopWindow(defaultDesktopConfig(), &tab);
    window->resize(700, 500);
    tab.show();
    // The first picture is what sizes a detached window, and the next line asks for the same thing
    // outright. Neither may change the 700x500 that the window has in its tab.
    window->onFrameChanged(QSize(640, 480), SharedFrame(FrameAligned::create(QSize(640, 480), 32)));
    window->onAutosizeWindow();
    EXPECT_EQ(window->size(), QSize(700, 500));
    EXPECT_FALSE(window->isMaximized());
}

TEST_F(DesktopWindowTest, SettingsThatAllowThePreferredSizeAgainSendItAtOnce)
{
    proto::control::Config config = defaultDesktopConfig();
    // Turned off through the configuration given to open(), not through a stored profile. That
    // lets applySettings() bring back a configuration in which it is allowed.
    config.set_disable_preferred_size(true);
    open(config);
    waitForConfig();
    window_->show();
    showPicture(proto::video::ENCODING_VP9, QSize(320, 240));
    // Three times the resize interval, so a timer started by the picture would have run out by
    // now.
    QTest::qWait(300);
    for (const auto& message : host_->videoMessages()) EXPECT_FALSE(message.has_preferred_size());

    // The host's profile (the default one) allows it: sent without waiting for the timer, with
    // the configuration and a sessions request.
    window_->setResizeInterval(std::chrono::hours(1));
    // The number of messages so far is also the index of the next one: the new configuration is
    // expected at |configs| and the sessions request right after it.
    const size_t configs = host_->controlMessages().size();
    window_->applySettings();
    ASSERT_TRUE(pumpUntil(
        [&]()
        {
            for (const auto& message : host_->videoMessages())
            {
                if (message.has_preferred_size())
                    return true;
            }
            return false;
        }));
    ASSERT_TRUE(pumpUntil([&]() { return host_->controlMessages().size() >= configs + 2; }));
    EXPECT_FALSE(host_->controlMessages()[configs].config().disable_preferred_size());
    EXPECT_EQ(host_->controlMessages()[configs + 1].sessions_request().dummy(), 1u);
}

// The desktop tool driving this window, as an agent would, against the host on loopback.
class DesktopClientToolWindowTest : public DesktopWindowTest
{
protected:
    void SetUp() override
    {
        DesktopWindowTest::SetUp();
        // The controller is given no tools, since call() uses tool_ directly. It holds a pointer
        // to main_window_, which is declared before it and so outlives it.
        mcp_ = std::make_unique<McpController>(&main_window_, nullptr,
                                               std::vector<std::unique_ptr<McpTool>>());
    }

    void TearDown() override
    {
        mcp_.reset();
        DesktopWindowTest::TearDown();
    }

    void openAndShow(const QSize& size)
    {
        open();
        waitForConfig();
        window_->show();
        showPicture(proto::video::ENCODING_VP9, size);
        main_window_.clients = {
            test::mcpClient(window_->clientId(), McpController::ClientState::CONNECTED)};
        main_window_.desktop_windows.insert(window_->clientId(), window_.get());
    }

    // Runs one tool action on the window as a request would, with the client id filled in. The
    // answer comes through a callback, so this waits up to two seconds for it.
    test::McpAnswers::Answer call(QJsonObject arguments)
    {
        arguments.insert(QStringLiteral("client_id"), window_->clientId());
        test::McpAnswers answers;
        tool_.call(arguments, answers.reply());
        EXPECT_TRUE(QTest::qWaitFor([&]() { return !answers.list.isEmpty(); }, 2000));
        // value(0) gives a default answer when none came, where reading the first element of an
        // empty list would be undefined.
        return answers.list.value(0);
    }

    // The input the host got after the first |skip| messages, once |count| have come.
    std::vector<proto::input::ClientToHost> inputAfter(size_t skip, size_t count)
    {
        EXPECT_TRUE(pumpUntil([&]() { return host_->inputMessages().size() >= skip + count; }));
        const std::vector<proto::input::ClientToHost> all = host_->inputMessages();
        // If the wait ran out there may be fewer than |skip| messages, and the smaller of the two
        // keeps the start within the vector. More than |count| messages can be returned, so the
        // callers check the size themselves.
        return std::vector<proto::input::ClientToHost>(all.begin() + std::min(skip, all.size()),
                                                       all.end());
    }

    test::McpMainWindow main_window_;
    std::unique_ptr<McpController> mcp_;
    DesktopClientTool tool_;
};

TEST_F(DesktopClientToolWindowTest, PointerActionsReachTheHostInFramePixels)
{
    openAndShow(QSize(1600, 900));
    const test::McpAnswers::Answer shot =
        call({{QStringLiteral("action"), QStringLiteral("screenshot")}});
    ASSERT_TRUE(shot.ok) << shot.text.toStdString();
    // The tool shrinks the 1600x900 frame to 1280x720, and the actions below take their positions
    // in that picture. One of its pixels is 1.25 frame pixels: 640 becomes 800, and 719 becomes
    // 898.75, cut to 898.
    EXPECT_EQ(QImage::fromData(shot.image, "PNG").size(), QSize(1280, 720));

    const size_t before = host_->inputMessages().size();
    EXPECT_TRUE(call({{QStringLiteral("action"), QStringLiteral("click")},
                      {QStringLiteral("x"), 640},
                      {QStringLiteral("y"), 719},
                      {QStringLiteral("button"), QStringLiteral("right")}})
                    .ok);
    EXPECT_TRUE(call({{QStringLiteral("action"), QStringLiteral("drag")},
                      {QStringLiteral("x"), 0},
                      {QStringLiteral("y"), 0},
                      {QStringLiteral("to_x"), 1279},
                      {QStringLiteral("to_y"), 719}})
                    .ok);
    EXPECT_TRUE(call({{QStringLiteral("action"), QStringLiteral("scroll")},
                      {QStringLiteral("x"), 10},
                      {QStringLiteral("y"), 10},
                      {QStringLiteral("direction"), QStringLiteral("up")},
                      {QStringLiteral("amount"), 2}})
                    .ok);
    // A click is a move, a press and a release. A drag is a move, a press, ten steps and a
    // release, 13 in all. Scrolling by 2 is a move and two wheel events.
    const std::vector<proto::input::ClientToHost> input = inputAfter(before, 3 + 13 + 3);
    ASSERT_EQ(input.size(), 19u);
    // Each row is mask, x, y, width, height. The drag's steps are rounded in screenshot pixels
    // before they are scaled: the sixth is 1279 * 6 / 10 = 767.4, so 767, and 767 * 1.25 = 958.75
    // gives 958. Scaling first would lead to other numbers.
    const std::vector<std::array<int, 5>> expected = {
        {0, 800, 898, 1600, 900},  {4, 800, 898, 1600, 900},  {0, 800, 898, 1600, 900},
        {0, 0, 0, 1600, 900},      {1, 0, 0, 1600, 900},      {1, 160, 90, 1600, 900},
        {1, 320, 180, 1600, 900},  {1, 480, 270, 1600, 900},  {1, 640, 360, 1600, 900},
        {1, 800, 450, 1600, 900},  {1, 958, 538, 1600, 900},  {1, 1118, 628, 1600, 900},
        {1, 1278, 718, 1600, 900}, {1, 1438, 808, 1600, 900}, {1, 1598, 898, 1600, 900},
        {0, 1598, 898, 1600, 900}, {0, 12, 12, 1600, 900},    {8, 12, 12, 1600, 900},
        {8, 12, 12, 1600, 900},
    };
    for (size_t i = 0; i < expected.size(); ++i)
    {
        ASSERT_TRUE(input[i].has_mouse_event()) << i;
        const proto::input::MouseEvent& e = input[i].mouse_event();
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // between the macro's arguments.
        EXPECT_EQ(
            (std::array<int, 5>{static_cast<int>(e.mask()), e.x(), e.y(), e.width(), e.height()}),
            expected[i])
            << i;
    }
}

TEST_F(DesktopClientToolWindowTest, KeysTextScreensAndSignInReachTheHost)
{
    openAndShow(QSize(320, 240));
    // Adds 1 to the flags of each key event whatever the machine's lock keys are, so a press reads
    // 5 and a release 1 below.
    window_->desktopWidget()->setLockFlagsReader([]() { return 0x1u; });
    size_t before = host_->inputMessages().size();
    EXPECT_TRUE(call({{QStringLiteral("action"), QStringLiteral("key")},
                      {QStringLiteral("keys"), QStringLiteral("ctrl+alt+delete")}})
                    .ok);
    std::vector<proto::input::ClientToHost> input = inputAfter(before, 6);
    // Keys go down in the order they are named and come up in reverse, so the modifiers are held
    // for as long as the last key is down.
    const std::vector<std::pair<quint32, quint32>> keys = {
        {0x700E0, 5}, {0x700E2, 5}, {0x7004C, 5}, {0x7004C, 1}, {0x700E2, 1}, {0x700E0, 1}};
    ASSERT_EQ(input.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
    {
        EXPECT_EQ(input[i].key_event().usb_keycode(), keys[i].first) << i;
        EXPECT_EQ(input[i].key_event().flags(), keys[i].second) << i;
    }

    // 300 characters, the last of them a pair, arrive whole.
    QString text;
    // The alphabet repeats every 26 letters, which does not divide 128. Pieces of that length that
    // were swapped, lost or doubled would therefore change the text.
    for (int i = 0; i < 298; ++i) text += QChar(u'a' + i % 26);
    text += QString::fromUtf8("\xF0\x9F\x98\x80");
    before = host_->inputMessages().size();
    EXPECT_TRUE(
        call({{QStringLiteral("action"), QStringLiteral("type")}, {QStringLiteral("text"), text}})
            .ok);
    // At 128 characters a message, 300 need three.
    input = inputAfter(before, 3);
    std::string typed;
    // Joined as bytes and decoded once at the end, so the comparison does not depend on where the
    // text was divided.
    for (const proto::input::ClientToHost& message : input) typed += message.text_event().text();
    EXPECT_EQ(QString::fromStdString(typed), text);

    // The host's monitors, and the choice of one going back on the screen channel.
    proto::screen::HostToClient screens;
    for (int id : {4, 5}) screens.mutable_screen_list()->add_screen()->set_id(id);
    screens.mutable_screen_list()->set_current_screen(4);
    screens.mutable_screen_list()->set_primary_screen(4);
    host_->host().send(DesktopWindow::kScreenChannel,
                       QByteArray::fromStdString(screens.SerializeAsString()));
    ASSERT_TRUE(pumpUntil([&]() { return window_->mcpScreenList().screen_size() == 2; }));
    // Screen fields that the host left out appear as 0 or an empty string, not as missing keys.
    // The keys are in alphabetical order because QJsonObject keeps them sorted, which makes
    // comparing the text reliable.
    EXPECT_EQ(call({{QStringLiteral("action"), QStringLiteral("list_screens")}}).text,
              QStringLiteral(R"({"screens":[{"current":true,"height":0,"primary":true,)"
                             R"("screen_id":4,"title":"","width":0,"x":0,"y":0},)"
                             R"({"current":false,"height":0,"primary":false,"screen_id":5,)"
                             R"("title":"","width":0,"x":0,"y":0}]})"));
    EXPECT_TRUE(call({{QStringLiteral("action"), QStringLiteral("select_screen")},
                      {QStringLiteral("screen_id"), 5}})
                    .ok);
    ASSERT_TRUE(pumpUntil(
        [&]() { return !host_->host().payloads(DesktopWindow::kScreenChannel).empty(); }));
    proto::screen::ClientToHost chosen;
    const QByteArray payload = host_->host().payloads(DesktopWindow::kScreenChannel).back();
    ASSERT_TRUE(chosen.ParseFromArray(payload.constData(), static_cast<int>(payload.size())));
    EXPECT_EQ(chosen.screen().id(), 5);

    // The host asks for credentials; the saved one the user chose goes to the host.
    test::addCredential(QStringLiteral("console"), CredentialConfig::Type::OS);
    host_->sendCredentialsRequest(proto::control::CredentialsRequest::REASON_INVALID_CREDENTIALS);
    // Unlike the earlier test with no stored credentials, there is one to offer here, so the same
    // request brings the panel up.
    ASSERT_TRUE(pumpUntil([&]() { return window_->credentialPanel()->isVisible(); }));
    // One credential is stored, but none is chosen in the panel yet. The tool does not pick it by
    // itself and leaves the sign-in to the user.
    EXPECT_EQ(call({{QStringLiteral("action"), QStringLiteral("sign_in")}}).text,
              QStringLiteral("No saved credentials are chosen for the host of the client %1, the "
                             "user signs in.")
                  .arg(window_->clientId()));
    // Turned off before a credential is chosen, so that the refusal below can be put down to the
    // setting and not to a missing choice. The panel stays open, and the user can still sign in by
    // hand.
    UserSettings().setMcpSignInEnabled(false);
    auto* box = window_->credentialPanel()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    box->setCurrentIndex(box->findText(QStringLiteral("console")));
    EXPECT_FALSE(call({{QStringLiteral("action"), QStringLiteral("sign_in")}}).ok);
    EXPECT_TRUE(window_->credentialPanel()->isVisible());
    // The same call with the same choice now succeeds, the setting being the one thing that
    // changed.
    UserSettings().setMcpSignInEnabled(true);
    EXPECT_TRUE(call({{QStringLiteral("action"), QStringLiteral("sign_in")}}).ok);
    ASSERT_TRUE(pumpUntil(
        [&]()
        {
            for (const auto& message : host_->controlMessages())
            {
                if (message.has_credentials())
                    return message.credentials().username() == "console user" &&
                           message.credentials().password() == "console password";
            }
            return false;
        }));
    // Signing in through the tool closes the panel, so the user is not left with a request that
    // has been answered.
    EXPECT_TRUE(window_->credentialPanel()->isHidden());
}

}  // namespace
