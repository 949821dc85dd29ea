#include "base/memory/aligned_memory.h"

#include "base/logging.h"

#include <cstdlib>

void* alignedAlloc(size_t size, size_t alignment)
{
    void* ptr = nullptr;
    if (posix_memalign(&ptr, alignment, size) != 0)
        ptr = nullptr;
    CHECK(ptr);
    return ptr;
}
