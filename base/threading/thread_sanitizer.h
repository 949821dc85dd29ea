#ifndef BASE_THREADING_THREAD_SANITIZER_H
#define BASE_THREADING_THREAD_SANITIZER_H

// Qt hands events from thread to thread under its own locks, which ThreadSanitizer cannot see
// in the system's uninstrumented Qt library. Where our code sits on both ends of such a hand-off
// it tells the sanitizer about the ordering itself. In other builds the macros do nothing but
// name their argument (a plain pointer, without side effects), so that a lambda that captures
// it only for them does not capture it in vain.
//
// FYREL_TSAN_RELEASE(p): everything this thread did so far happens before whatever follows a
// later FYREL_TSAN_ACQUIRE(p) on any thread.

#if defined(__SANITIZE_THREAD__)
#define FYREL_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define FYREL_THREAD_SANITIZER 1
#endif
#endif

#if defined(FYREL_THREAD_SANITIZER)
#include <sanitizer/tsan_interface.h>
#define FYREL_TSAN_RELEASE(address)                   \
    do                                                \
    {                                                 \
        if (void* sync = static_cast<void*>(address)) \
            __tsan_release(sync);                     \
    } while (false)
#define FYREL_TSAN_ACQUIRE(address)                   \
    do                                                \
    {                                                 \
        if (void* sync = static_cast<void*>(address)) \
            __tsan_acquire(sync);                     \
    } while (false)
#else
#define FYREL_TSAN_RELEASE(address) static_cast<void>(address)
#define FYREL_TSAN_ACQUIRE(address) static_cast<void>(address)
#endif

#endif  // BASE_THREADING_THREAD_SANITIZER_H
