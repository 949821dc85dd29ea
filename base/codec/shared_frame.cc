#include "base/codec/shared_frame.h"

#include "base/logging.h"
#include "base/threading/thread_sanitizer.h"

SharedFrame::SharedFrame(std::unique_ptr<Frame> frame)
    : core_(std::make_shared<Core>(std::move(frame)))
{
    // Copies travel to other threads inside Qt's queued signals, whose locks the thread
    // sanitizer cannot see: the core is published here and every copy takes it up.
    FYREL_TSAN_RELEASE(core_.get());
}

SharedFrame::SharedFrame(const SharedFrame& other)
{
    FYREL_TSAN_ACQUIRE(other.core_.get());
    core_ = other.core_;
}

SharedFrame& SharedFrame::operator=(const SharedFrame& other)
{
    FYREL_TSAN_ACQUIRE(other.core_.get());
    core_ = other.core_;
    return *this;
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
