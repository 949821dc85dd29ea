#ifndef BASE_THREADING_THREAD_H
#define BASE_THREADING_THREAD_H

#include "base/threading/thread_checker.h"

#include <QThread>

// A QThread whose event loop runs on the asio-based dispatcher (or, for comparison, on Qt's own).
// Lives on the thread that created it; its owner stops it, or its destructor does.
class Thread : public QThread
{
    Q_OBJECT

public:
    enum EventDispatcher
    {
        ASIO = 0,
        QT = 1
    };

    explicit Thread(EventDispatcher event_dispatcher, QObject* parent = nullptr);
    ~Thread() override;

    // Asks the event loop to quit and waits for the thread to end, without limit.
    bool stop();

Q_SIGNALS:
    // Both are emitted on the new thread, around its event loop.
    void sig_beforeRunning();
    void sig_afterRunning();

protected:
    void run() override;

private:
    const EventDispatcher event_dispatcher_;

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(Thread)
};

#endif  // BASE_THREADING_THREAD_H
