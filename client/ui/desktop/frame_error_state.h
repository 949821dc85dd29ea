#ifndef CLIENT_UI_DESKTOP_FRAME_ERROR_STATE_H
#define CLIENT_UI_DESKTOP_FRAME_ERROR_STATE_H

#include "messages/desktop_video.pb.h"

#include <QString>

#include <chrono>

// When the drawing widget covers the picture with an error card: a host's video error shows at
// once when there is no picture; over a picture it shows only when no new frame follows within
// the delay, so a short hiccup never flashes a card. The next frame removes the card.
//
// Lives on the GUI thread as a member of the drawing widget, which owns the timer.
class FrameErrorState
{
public:
    static constexpr std::chrono::milliseconds kDelay{1500};

    enum class Action
    {
        NONE,         // the same code again: nothing changes
        START_TIMER,  // (re)start the delay; the picture stays meanwhile
        SHOW_NOW      // show the card now (stop the timer, repaint all)
    };
    Action report(proto::video::ErrorCode code, bool has_frame);

    // The delay ran out: true when a card is to be shown now (take the snapshot of the picture
    // under it). Either way the caller stops the timer and repaints.
    bool delayExpired();

    // A frame arrived: true when a card was shown and is now gone.
    bool frameArrived();

    proto::video::ErrorCode reported() const { return reported_; }
    proto::video::ErrorCode shown() const { return shown_; }
    bool isCardShown() const { return shown_ != proto::video::ERROR_CODE_OK; }

    // The card's text for |code|, translated in the drawing widget's context.
    static QString message(proto::video::ErrorCode code);

private:
    proto::video::ErrorCode reported_ = proto::video::ERROR_CODE_OK;
    proto::video::ErrorCode shown_ = proto::video::ERROR_CODE_OK;
};

#endif  // CLIENT_UI_DESKTOP_FRAME_ERROR_STATE_H
