// A child process for the logging tests: logging is process-wide state (environment, the log
// file, the crash handler), so each case runs in a fresh process started by logging_test.cc.
// Prints the source lines of its statements on standard output so the test can build the
// expected text byte for byte.

#include "base/logging.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Writes through an address the optimiser cannot see, so the fault happens exactly there.
void crashAt(uintptr_t address)
{
    volatile uintptr_t where = address;
    *reinterpret_cast<volatile int*>(where) = 1;
}

void writeLines()
{
    std::vector<int> lines;
    lines.push_back(__LINE__ + 1);
    LOG(LS_TRACE) << "trace line";
    lines.push_back(__LINE__ + 1);
    LOG(LS_INFO) << "info" << u"quoted \"text\"\\"_s << 42 << 'c';
    lines.push_back(__LINE__ + 1);
    LOG(LS_WARNING) << QStringList{u"a"_s, u"b"_s};
    lines.push_back(__LINE__ + 1);
    LOG(LS_ERROR) << "error" << Location::createFromHere("func", "C:\\dir\\file.cc", 7);
    lines.push_back(__LINE__ + 1);
    LogMessage(__FILE__, __LINE__, __func__, 7).stream() << "odd severity";
    errno = ENOENT;
    lines.push_back(__LINE__ + 1);
    PLOG(LS_ERROR) << "open failed";
    const int saved = errno;
    // A Qt warning with no context: the function is unknown and the minimum level is ignored.
    QMessageLogger(nullptr, 0, nullptr).warning("qt warning");

    for (int line : lines)
        printf("%d\n", line);
    printf("errno %d\n", saved);
}

int errnoThreads()
{
    std::vector<std::thread> threads;
    std::atomic<int> failures{ 0 };
    for (int t = 0; t < 8; ++t)
    {
        threads.emplace_back([t, &failures]()
        {
            for (int i = 0; i < 200; ++i)
            {
                errno = 1000 + t * 1000 + i;
                LOG(LS_INFO) << "thread" << t << "line" << i;
                PLOG(LS_WARNING) << "with error";
                if (errno != 1000 + t * 1000 + i)
                    ++failures;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    printf("failures %d\n", failures.load());
    return failures.load() == 0 ? 0 : 1;
}

// Lines from many threads at once, each numbered by its thread and its place in that thread, so
// the test can tell that every line is whole and which ones a file holds.
void floodLines()
{
    const QString padding(60, u'x');
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
    {
        threads.emplace_back([t, &padding]()
        {
            for (int i = 0; i < 200; ++i)
                LOG(LS_INFO) << "flood" << t << i << padding;
        });
    }
    for (auto& thread : threads)
        thread.join();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromUtf8(argv[1]) : QString();

    LoggingSettings settings;
    if (argc > 2)
        settings.log_dir = QString::fromUtf8(argv[2]);

    const bool started = initLogging(settings);
    printf("started %d\n", started ? 1 : 0);
    printf("file %s\n", qPrintable(loggingFile()));
    fflush(stdout);

    int result = 0;
    if (mode == u"lines"_s)
    {
        writeLines();
    }
    else if (mode == u"flood"_s)
    {
        floodLines();
    }
    else if (mode == u"errno"_s)
    {
        result = errnoThreads();
    }
    else if (mode == u"check"_s)
    {
        int value = argc;
        CHECK(value == 100) << "extra";
    }
    else if (mode == u"check_eq"_s)
    {
        CHECK_EQ(argc, 100);
    }
    else if (mode == u"segv"_s)
    {
        fflush(stdout);
        crashAt(0x10);
    }
    else if (mode == u"abort"_s)
    {
        fflush(stdout);
        abort();
    }
    else if (mode == u"after_shutdown"_s)
    {
        shutdownLogging();
        fflush(stdout);
        crashAt(0x10);
    }

    fflush(stdout);
    if (started)
        shutdownLogging();
    // The file that took the last line, "Logging finished" included.
    printf("last %s\n", qPrintable(loggingFile()));
    return result;
}
