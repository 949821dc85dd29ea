#include "base/debug.h"

#include <csignal>
#include <cstdlib>

void debugPrint(const char* /* str */)
{
}

void debugBreak()
{
#if defined(__x86_64__) || defined(__i386__)
    __asm__ volatile("int3");
#elif defined(__aarch64__)
    __asm__ volatile("brk #0");
#else
    raise(SIGTRAP);
#endif
    // A debugger may step over the trap; the process must still not go on.
    std::abort();
}
