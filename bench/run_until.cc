/*
 * Polls a predicate between short rounds of Qt event processing; the predicate is tested before
 * the deadline, so a late success still counts.
 */
#include "bench/run_until.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace bench
{

bool runUntil(const std::function<bool()>& done, qint64 timeout_ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done())
    {
        if (timer.elapsed() > timeout_ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

}  // namespace bench
