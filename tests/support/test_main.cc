// The main() of every test executable: a Qt application object exists for the whole run
// (widgets use the offscreen platform unless a test asks for X11), then GoogleTest runs.

#include <gtest/gtest.h>

#if defined(FYREL_TEST_GUI)
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <cstdlib>

#if defined(__SANITIZE_THREAD__)
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

// Qt starts child processes (QProcess) with clone(CLONE_VM | CLONE_VFORK): until it execs, the
// child runs on the parent's memory and on the calling thread's thread-local storage. The thread
// sanitizer's clone interceptor does its after-fork bookkeeping in the child, which here is the
// parent's own state: from then on the thread that started the process has its locks ignored
// (every hand-off it makes is reported as a data race, asio's locked queue included) and the
// process believes it forked while multi-threaded (it dies when it next starts a thread). A
// clone that shares the memory therefore goes straight to the C library; any other clone still
// goes through the sanitizer. Test executables only, and only in the thread-sanitizer build.
extern "C" int clone(int (*function)(void*), void* stack, int flags, void* argument, ...) noexcept
{
    va_list rest;
    va_start(rest, argument);
    pid_t* parent_tid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    pid_t* child_tid = va_arg(rest, pid_t*);
    va_end(rest);

    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    static const Clone libc_clone = []() {
        void* libc = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
        return libc ? reinterpret_cast<Clone>(dlsym(libc, "clone")) : nullptr;
    }();
    static const Clone sanitizer_clone = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));

    const Clone target = (flags & CLONE_VM) && libc_clone ? libc_clone : sanitizer_clone;
    return target(function, stack, flags, argument, parent_tid, tls, child_tid);
}
#endif

int main(int argc, char* argv[])
{
    // Death tests fork from a process that already runs threads (Qt's, asio's): re-executing
    // the binary is the only safe way to do that.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleTest(&argc, argv);

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
