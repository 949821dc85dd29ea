#include "base/memory/aligned_memory.h"

#include "base/logging.h"

#include <cstdlib>

void* alignedAlloc(size_t size, size_t alignment)
{
    void* ptr = tryAlignedAlloc(size, alignment);
    CHECK(ptr);
    return ptr;
}

void* tryAlignedAlloc(size_t size, size_t alignment)
{
    // posix_memalign takes only multiples of the pointer size; a stricter alignment holds the
    // smaller one too.
    if (alignment < sizeof(void*))
        alignment = sizeof(void*);
    void* ptr = nullptr;
    if (posix_memalign(&ptr, alignment, size) != 0)
        return nullptr;
    return ptr;
}
