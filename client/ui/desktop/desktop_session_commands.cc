#include "client/ui/desktop/desktop_session_commands.h"

#include "base/logging.h"
#include "base/serialization.h"
#include "base/threading/thread_checker.h"
#include "client/media/video_worker.h"
#include "client/session/session_state.h"
#include "client/ui/desktop/screen_entries.h"
#include "messages/desktop_power.h"
#include "messages/desktop_screen.h"
#include "messages/desktop_user.pb.h"

DesktopSessionCommands::DesktopSessionCommands(QObject* parent) : QObject(parent) {}

DesktopSessionCommands::~DesktopSessionCommands() = default;

void DesktopSessionCommands::setSessionState(std::shared_ptr<SessionState> session_state)
{
    DCHECK_ON_OBJECT_THREAD(this);
    session_state_ = std::move(session_state);
}

void DesktopSessionCommands::setVideoWorker(VideoWorker* video_worker)
{
    DCHECK_ON_OBJECT_THREAD(this);
    video_worker_ = video_worker;
}

void DesktopSessionCommands::onScreenMessage(const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::screen::HostToClient message;
    if (!parseMessage(buffer, &message, "Unable to parse screen message"))
        return;
    if (!message.has_screen_list())
    {
        LOG(LS_WARNING) << "Unhandled screen message";
        return;
    }
    // Kept for the MCP tools as well as shown: no more than the tool bar offers.
    ScreenEntries::cut(message.mutable_screen_list());
    screen_list_ = std::move(*message.mutable_screen_list());
    Q_EMIT sig_screenListChanged(screen_list_);
}

void DesktopSessionCommands::onCurrentScreenChanged(const proto::screen::Screen& screen)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Current screen changed:" << screen.id();
    proto::screen::ClientToHost message;
    *message.mutable_screen() = screen;
    Q_EMIT sig_sendMessage(kScreenChannel, serialize(message));
}

void DesktopSessionCommands::onPowerAction(proto::power::Control_Action action, bool wait)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (action == proto::power::Control::ACTION_REBOOT ||
        action == proto::power::Control::ACTION_REBOOT_SAFE_MODE)
    {
        // The session keeps trying to reach the host while it restarts only when the user chose
        // to wait for it.
        if (session_state_)
            session_state_->setAutoReconnect(wait);
    }
    onPowerControl(action);
}

void DesktopSessionCommands::onPowerControl(proto::power::Control_Action action)
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Power control:" << action;
    proto::power::ClientToHost message;
    message.mutable_power_control()->set_action(action);
    Q_EMIT sig_sendMessage(kPowerChannel, serialize(message));
}

void DesktopSessionCommands::onRecordingChanged(bool enable, const QString& folder,
                                                const QString& computer_name)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (enable)
        LOG(LS_INFO) << "Video recording is enabled:" << folder;
    else
        LOG(LS_INFO) << "Video recording is disabled";

    if (VideoWorker* video_worker = video_worker_.data())
    {
        QMetaObject::invokeMethod(
            video_worker,
            [video_worker, enable, folder, computer_name]()
            { video_worker->onSetRecording(enable, folder, computer_name); },
            Qt::QueuedConnection);
    }

    proto::user::ClientToHost message;
    message.mutable_video_recording()->set_action(
        enable ? proto::user::VideoRecording::ACTION_STARTED
               : proto::user::VideoRecording::ACTION_STOPPED);
    Q_EMIT sig_sendMessage(kUserChannel, serialize(message));
}
