#include "base/threading/asio_event_dispatcher.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "base/threading/thread_sanitizer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimerEvent>

#include <asio/post.hpp>

#include <algorithm>
#include <climits>

namespace
{

// Starts the hash maps large and sparse so that registering rarely rehashes.
constexpr float kMaxLoadFactor = 0.5f;
constexpr size_t kMinBuckets = 512;

// Far beyond any real timer and still far from overflowing the clock's nanoseconds.
constexpr qint64 kMaxIntervalMs = qint64(1000) * 60 * 60 * 24 * 365 * 100;

// Delivers a zero-interval timer. Carries the serial of the registration it was posted for, so
// that an event still queued for a killed timer whose id was reused does nothing.
class ZeroTimerEvent final : public QTimerEvent
{
public:
    ZeroTimerEvent(int timer_id, quint64 serial) : QTimerEvent(timer_id), serial_(serial)
    {
        t = QEvent::ZeroTimerEvent;
    }

    quint64 serial() const { return serial_; }

private:
    const quint64 serial_;
};

asio::posix::descriptor_base::wait_type waitTypeFor(QSocketNotifier::Type type)
{
    switch (type)
    {
        case QSocketNotifier::Read:
            return asio::posix::descriptor_base::wait_read;
        case QSocketNotifier::Write:
            return asio::posix::descriptor_base::wait_write;
        case QSocketNotifier::Exception:
            break;
    }
    return asio::posix::descriptor_base::wait_error;
}

}  // namespace

AsioEventDispatcher::Timer::Timer(quint64 serial, asio::io_context& io_context, qint64 interval,
                                  Clock::time_point expiry, QObject* object, Qt::TimerType type)
    : serial(serial),
      timer(io_context),
      interval(interval),
      expiry(expiry),
      object(object),
      type(type)
{
}

AsioEventDispatcher::SocketData::SocketData(quint64 serial, asio::io_context& io_context)
    : serial(serial), descriptor(io_context)
{
}

AsioEventDispatcher::SocketData::~SocketData()
{
    cancel();
    // Takes the descriptor out of the reactor; closing it is its owner's business.
    descriptor.release();
}

QSocketNotifier* AsioEventDispatcher::SocketData::notifierFor(WaitType type) const
{
    switch (type)
    {
        case asio::posix::descriptor_base::wait_read:
            return read_notifier;
        case asio::posix::descriptor_base::wait_write:
            return write_notifier;
        case asio::posix::descriptor_base::wait_error:
            return exception_notifier;
    }
    return nullptr;
}

bool& AsioEventDispatcher::SocketData::armedFor(WaitType type)
{
    switch (type)
    {
        case asio::posix::descriptor_base::wait_read:
            return read_armed;
        case asio::posix::descriptor_base::wait_write:
            return write_armed;
        case asio::posix::descriptor_base::wait_error:
            break;
    }
    return exception_armed;
}

void AsioEventDispatcher::SocketData::cancel()
{
    std::error_code ignored;
    descriptor.cancel(ignored);
}

AsioEventDispatcher::AsioEventDispatcher(QObject* parent)
    : QAbstractEventDispatcher(parent), work_guard_(asio::make_work_guard(io_context_))
{
    timers_.max_load_factor(kMaxLoadFactor);
    timers_.rehash(kMinBuckets);
    sockets_.max_load_factor(kMaxLoadFactor);
    sockets_.rehash(kMinBuckets);
}

AsioEventDispatcher::~AsioEventDispatcher()
{
    work_guard_.reset();
    io_context_.stop();
    sockets_.clear();
    zero_timers_.clear();
    timers_.clear();
    // The last thing the finishing thread does here; Thread::stop and Worker::join acquire it.
    FYREL_TSAN_RELEASE(thread());
    // io_context_ goes last: handlers still queued in it are destroyed without running.
}

// static
asio::io_context& AsioEventDispatcher::ioContext()
{
    AsioEventDispatcher* dispatcher =
        qobject_cast<AsioEventDispatcher*>(QAbstractEventDispatcher::instance());
    CHECK(dispatcher);
    return dispatcher->io_context_;
}

quint64 AsioEventDispatcher::uniqueId()
{
    DCHECK_ON_OBJECT_THREAD(this);
    return ++last_id_;
}

bool AsioEventDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags)
{
    DCHECK_ON_OBJECT_THREAD(this);
    interrupted_.store(false);
    Q_EMIT awake();
    // Qt calls wakeUp after queueing an event; see thread_sanitizer.h.
    FYREL_TSAN_ACQUIRE(this);
    QCoreApplication::sendPostedEvents();

    if (interrupted_.load())
        return false;

    const bool may_wait = flags.testFlag(QEventLoop::WaitForMoreEvents);
    size_t total = 0;

    for (;;)
    {
        FYREL_TSAN_ACQUIRE(this);
        QCoreApplication::sendPostedEvents();
        size_t count = io_context_.poll();

        if (may_wait)
        {
            postZeroTimers();

            // Block only when a whole pass found nothing to do. The work guard keeps run_one from
            // returning for lack of work; a posted event, a timer, a ready descriptor or wakeUp
            // ends the wait.
            if (!interrupted_.load() && count == 0 && total == 0)
            {
                Q_EMIT aboutToBlock();
                count = io_context_.run_one();
                Q_EMIT awake();
            }
        }

        total += count;
        if (interrupted_.load() || count == 0)
            break;
    }

    postZeroTimers();
    return total > 0;
}

void AsioEventDispatcher::registerSocketNotifier(QSocketNotifier* notifier)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!notifier)
        return;

    const qintptr socket = notifier->socket();
    const WaitType type = waitTypeFor(notifier->type());

    auto it = sockets_.find(socket);
    if (it == sockets_.end())
    {
        auto data = std::make_unique<SocketData>(uniqueId(), io_context_);
        std::error_code error;
        data->descriptor.assign(static_cast<int>(socket), error);
        if (error)
            LOG(LS_ERROR) << "Unable to watch socket:" << error << "socket:" << socket;
        it = sockets_.emplace(socket, std::move(data)).first;
    }

    SocketData& data = *it->second;
    QSocketNotifier** slot = nullptr;
    switch (type)
    {
        case asio::posix::descriptor_base::wait_read:
            slot = &data.read_notifier;
            break;
        case asio::posix::descriptor_base::wait_write:
            slot = &data.write_notifier;
            break;
        case asio::posix::descriptor_base::wait_error:
            slot = &data.exception_notifier;
            break;
    }

    if (*slot)
    {
        LOG(LS_ERROR) << "Multiple socket notifiers for" << socket;
        return;
    }

    *slot = notifier;
    if (!data.armedFor(type) && data.descriptor.is_open())
        asyncWaitSocket(data, type);
}

void AsioEventDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!notifier)
        return;

    auto it = sockets_.find(notifier->socket());
    if (it == sockets_.end())
        return;

    SocketData& data = *it->second;
    bool found = false;
    for (QSocketNotifier** slot :
         {&data.read_notifier, &data.write_notifier, &data.exception_notifier})
    {
        if (*slot == notifier)
        {
            *slot = nullptr;
            found = true;
        }
    }

    if (!found)
        return;

    // A wait of the cleared kind may stay outstanding; it finds no notifier and is not renewed.
    if (data.read_notifier || data.write_notifier || data.exception_notifier)
        return;

    sockets_.erase(it);
}

void AsioEventDispatcher::registerTimer(int timer_id, qint64 interval, Qt::TimerType timer_type,
                                        QObject* object)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!object)
        return;

    Clock::time_point start = Clock::now();
    interval = std::clamp<qint64>(interval, 0, kMaxIntervalMs);

    if (interval == 0)
    {
        timer_type = Qt::CoarseTimer;
    }
    else if (timer_type == Qt::PreciseTimer)
    {
        if (interval > 100)
            timer_type = Qt::CoarseTimer;
    }
    else if (timer_type == Qt::VeryCoarseTimer)
    {
        interval = (interval + 999) / 1000 * 1000;
        start =
            Clock::time_point(std::chrono::floor<std::chrono::seconds>(start.time_since_epoch()));
    }

    const Clock::time_point expiry = start + std::chrono::milliseconds(interval);
    const quint64 serial = uniqueId();

    // Qt never registers an id twice; should it, the old registration is dropped with its wait.
    timers_.erase(timer_id);
    auto it =
        timers_.try_emplace(timer_id, serial, io_context_, interval, expiry, object, timer_type)
            .first;

    if (interval > 0)
        asyncWaitTimer(it->second.timer, expiry, timer_id, serial);
    else
        QCoreApplication::postEvent(this, new ZeroTimerEvent(timer_id, serial));
}

bool AsioEventDispatcher::unregisterTimer(int timer_id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Destroying the steady timer cancels its wait; the completion comes as "operation aborted".
    return timers_.erase(timer_id) != 0;
}

bool AsioEventDispatcher::unregisterTimers(QObject* object)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const size_t removed = std::erase_if(
        timers_, [object](const auto& entry) { return entry.second.object == object; });
    return removed != 0;
}

QList<QAbstractEventDispatcher::TimerInfo> AsioEventDispatcher::registeredTimers(
    QObject* object) const
{
    DCHECK_ON_OBJECT_THREAD(this);
    QList<TimerInfo> result;
    for (const auto& [id, timer] : timers_)
    {
        if (timer.object != object)
            continue;
        const int interval = static_cast<int>(std::min<qint64>(timer.interval, INT_MAX));
        result.append(TimerInfo(id, interval, timer.type));
    }
    return result;
}

int AsioEventDispatcher::remainingTime(int timer_id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    auto it = timers_.find(timer_id);
    if (it == timers_.end())
        return -1;

    const Clock::time_point now = Clock::now();
    if (it->second.expiry <= now)
        return 0;

    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(it->second.expiry - now).count();
    return static_cast<int>(std::min<qint64>(left, INT_MAX));
}

void AsioEventDispatcher::wakeUp()
{
    FYREL_TSAN_RELEASE(this);
    // One queued wake-up handler is enough however many threads call this.
    if (wakeup_pending_.exchange(true))
        return;
    asio::post(io_context_, [this]() { wakeup_pending_.store(false); });
}

void AsioEventDispatcher::interrupt()
{
    interrupted_.store(true);
    wakeUp();
}

bool AsioEventDispatcher::event(QEvent* event)
{
    if (event->type() != QEvent::ZeroTimerEvent)
        return QAbstractEventDispatcher::event(event);

    const auto* zero_event = dynamic_cast<const ZeroTimerEvent*>(event);
    if (!zero_event)
        return QAbstractEventDispatcher::event(event);

    const int timer_id = zero_event->timerId();
    const quint64 serial = zero_event->serial();

    auto it = timers_.find(timer_id);
    if (it == timers_.end() || it->second.serial != serial)
        return true;

    QTimerEvent timer_event(timer_id);
    QCoreApplication::sendEvent(it->second.object, &timer_event);

    // Posted again by processEvents, not from here: a zero timer fires once per delivery of
    // posted events and cannot starve the rest of the loop.
    it = timers_.find(timer_id);
    if (it != timers_.end() && it->second.serial == serial)
        zero_timers_.emplace_back(timer_id, serial);
    return true;
}

void AsioEventDispatcher::asyncWaitTimer(SteadyTimer& timer, Clock::time_point expiry, int timer_id,
                                         quint64 serial)
{
    timer.expires_at(expiry);
    timer.async_wait(
        [this, timer_id, serial](const std::error_code& error)
        {
            if (error)
            {
                if (error != asio::error::operation_aborted)
                    LOG(LS_ERROR) << "Timer wait error:" << error << "timer:" << timer_id;
                return;
            }
            onTimerExpired(timer_id, serial);
        });
}

void AsioEventDispatcher::onTimerExpired(int timer_id, quint64 serial)
{
    // The serial matters even here: a completion that had already fired when its timer was
    // killed still runs, and Qt hands the freed id to the next timer at once.
    auto it = timers_.find(timer_id);
    if (it == timers_.end() || it->second.serial != serial)
        return;

    QTimerEvent timer_event(timer_id);
    QCoreApplication::sendEvent(it->second.object, &timer_event);

    // The handler may have killed or replaced the timer.
    it = timers_.find(timer_id);
    if (it == timers_.end() || it->second.serial != serial)
        return;

    Timer& timer = it->second;
    const std::chrono::milliseconds interval(timer.interval);

    // Keep the phase of the first start; after a stall skip the missed periods instead of
    // delivering them in a burst.
    timer.expiry += interval;
    const Clock::time_point now = Clock::now();
    if (now >= timer.expiry)
        timer.expiry = now + interval;

    asyncWaitTimer(timer.timer, timer.expiry, timer_id, serial);
}

void AsioEventDispatcher::asyncWaitSocket(SocketData& data, WaitType type)
{
    data.armedFor(type) = true;
    data.descriptor.async_wait(type, [this, socket = qintptr(data.descriptor.native_handle()), type,
                                      serial = data.serial](const std::error_code& error)
                               { onSocketReady(socket, type, serial, error); });
}

void AsioEventDispatcher::onSocketReady(qintptr socket, WaitType type, quint64 serial,
                                        const std::error_code& error)
{
    auto it = sockets_.find(socket);
    if (it == sockets_.end() || it->second->serial != serial)
        return;  // The entry this wait was made for is gone, perhaps made anew.

    it->second->armedFor(type) = false;

    if (error)
    {
        if (error != asio::error::operation_aborted)
            LOG(LS_ERROR) << "Socket wait error:" << error << "socket:" << socket;
        return;
    }

    QSocketNotifier* notifier = it->second->notifierFor(type);
    if (!notifier)
        return;

    QEvent event(QEvent::SockAct);
    QCoreApplication::sendEvent(notifier, &event);

    // The handler may have removed the notifier, the entry, or re-registered (which arms at once).
    it = sockets_.find(socket);
    if (it == sockets_.end() || it->second->serial != serial)
        return;

    SocketData& data = *it->second;
    if (data.notifierFor(type) && !data.armedFor(type))
        asyncWaitSocket(data, type);
}

void AsioEventDispatcher::postZeroTimers()
{
    if (zero_timers_.empty())
        return;

    for (const auto& [timer_id, serial] : zero_timers_)
    {
        auto it = timers_.find(timer_id);
        if (it != timers_.end() && it->second.serial == serial)
            QCoreApplication::postEvent(this, new ZeroTimerEvent(timer_id, serial));
    }
    zero_timers_.clear();
}
