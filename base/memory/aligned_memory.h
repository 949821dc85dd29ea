#ifndef BASE_MEMORY_ALIGNED_MEMORY_H
#define BASE_MEMORY_ALIGNED_MEMORY_H

#include <cstddef>

// Memory aligned to |alignment| (a power of two), freed with free(). Stops the process when
// the allocation fails.
void* alignedAlloc(size_t size, size_t alignment);

#endif // BASE_MEMORY_ALIGNED_MEMORY_H
