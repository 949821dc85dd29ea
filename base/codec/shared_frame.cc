#include "base/codec/shared_frame.h"

#include "base/logging.h"

SharedFrame::SharedFrame(std::unique_ptr<Frame> frame)
    : core_(std::make_shared<Core>(std::move(frame)))
{
}

QSize SharedFrame::size() const
{
    if (!core_ || !core_->frame)
        return QSize(-1, -1);
    return core_->frame->size();
}

SharedFrame::Guard<const Frame> SharedFrame::read() const
{
    CHECK(core_);
    return Guard<const Frame>(core_.get());
}

SharedFrame::Guard<Frame> SharedFrame::write()
{
    CHECK(core_);
    return Guard<Frame>(core_.get());
}
