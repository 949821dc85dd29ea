#include "client/ui/desktop/frame_error_state.h"

#include <QCoreApplication>

FrameErrorState::Action FrameErrorState::report(proto::video::ErrorCode code, bool has_frame)
{
    if (code == reported_)
        return Action::NONE;
    reported_ = code;
    if (has_frame)
        return Action::START_TIMER;
    shown_ = code;
    return Action::SHOW_NOW;
}

bool FrameErrorState::delayExpired()
{
    if (reported_ == proto::video::ERROR_CODE_OK)
        return false;
    shown_ = reported_;
    return true;
}

bool FrameErrorState::frameArrived()
{
    const bool was_shown = isCardShown();
    reported_ = proto::video::ERROR_CODE_OK;
    shown_ = proto::video::ERROR_CODE_OK;
    return was_shown;
}

// static
QString FrameErrorState::message(proto::video::ErrorCode code)
{
    switch (code)
    {
        case proto::video::ERROR_CODE_PAUSED:
            return QCoreApplication::translate("DesktopWidget",
                                               "The session was paused by a remote user");
        case proto::video::ERROR_CODE_TEMPORARY:
            return QCoreApplication::translate("DesktopWidget",
                                               "The session is temporarily unavailable");
        case proto::video::ERROR_CODE_PERMANENT:
            return QCoreApplication::translate("DesktopWidget",
                                               "The session is permanently unavailable");
        case proto::video::ERROR_CODE_CONFIRMATION_PENDING:
            return QCoreApplication::translate(
                "DesktopWidget", "Waiting for the remote user to confirm screen capture");
        case proto::video::ERROR_CODE_SCREEN_LOCKED:
            return QCoreApplication::translate("DesktopWidget",
                                               "The remote device screen is locked");
        default:
            return QCoreApplication::translate("DesktopWidget",
                                               "Error while receiving video stream: %1")
                .arg(static_cast<int>(code));
    }
}
