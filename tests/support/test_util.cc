#include "tests/support/test_util.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace test {

QString sourceDir()
{
    QString dir = qEnvironmentVariable("FYREL_SOURCE_DIR");
    return dir.isEmpty() ? QStringLiteral(FYREL_TEST_SOURCE_DIR) : dir;
}

QString binaryDir()
{
    QString dir = qEnvironmentVariable("FYREL_BINARY_DIR");
    return dir.isEmpty() ? QStringLiteral(FYREL_TEST_BINARY_DIR) : dir;
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() >= timeout.count())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

QString python3()
{
    return QStringLiteral("/usr/bin/python3");
}

} // namespace test
