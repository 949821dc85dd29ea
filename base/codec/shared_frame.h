#ifndef BASE_CODEC_SHARED_FRAME_H
#define BASE_CODEC_SHARED_FRAME_H

#include "base/codec/frame.h"

#include <QMetaType>
#include <QSize>

#include <memory>
#include <mutex>

// The one decoded frame that the video worker writes on its thread while the desktop window
// reads and paints it on the GUI thread. A cheap value: copies share one core (the frame and
// its mutex), which lives until the last copy is gone. The pixels are touched only while a guard
// from read() or write() holds the core's mutex; the size never changes (a new size comes as a
// new SharedFrame), so size() takes no lock.
//
// Copies may live on any thread; the reference count is atomic.
class SharedFrame
{
public:
    struct Core
    {
        explicit Core(std::unique_ptr<Frame> frame) : frame(std::move(frame)) {}

        const std::unique_ptr<Frame> frame;
        std::mutex mutex;
    };

    // Holds the core's mutex for its lifetime and gives the frame, read-only or writable.
    template <typename FrameType>
    class Guard
    {
    public:
        explicit Guard(Core* core) : lock_(core->mutex), frame_(core->frame.get()) {}

        FrameType* get() const { return frame_; }
        FrameType* operator->() const { return frame_; }
        FrameType& operator*() const { return *frame_; }

    private:
        std::unique_lock<std::mutex> lock_;
        FrameType* frame_;

        Q_DISABLE_COPY(Guard)
    };

    SharedFrame() = default;
    explicit SharedFrame(std::unique_ptr<Frame> frame);
    SharedFrame(const SharedFrame& other);
    SharedFrame& operator=(const SharedFrame& other);
    SharedFrame(SharedFrame&& other) noexcept = default;
    SharedFrame& operator=(SharedFrame&& other) noexcept = default;
    ~SharedFrame() = default;

    bool isEmpty() const { return !core_; }

    // (-1, -1) when empty.
    QSize size() const;

    // Not allowed on an empty SharedFrame.
    Guard<const Frame> read() const;
    Guard<Frame> write();

    // Whether both share one core.
    bool operator==(const SharedFrame& other) const { return core_ == other.core_; }

    // Copies that share this core, this one included (0 when empty).
    long useCount() const { return core_.use_count(); }

private:
    std::shared_ptr<Core> core_;
};

Q_DECLARE_METATYPE(SharedFrame)

#endif  // BASE_CODEC_SHARED_FRAME_H
