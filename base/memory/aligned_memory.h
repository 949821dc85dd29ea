#ifndef BASE_MEMORY_ALIGNED_MEMORY_H
#define BASE_MEMORY_ALIGNED_MEMORY_H

#include <cstddef>

// Memory aligned to |alignment| (a power of two), freed with free(). Stops the process when
// the allocation fails.
void* alignedAlloc(size_t size, size_t alignment);

// The same, but null when the memory cannot be had: for blocks whose size a peer chooses (a
// video frame), where running out must fail the one operation rather than end the process.
void* tryAlignedAlloc(size_t size, size_t alignment);

#endif  // BASE_MEMORY_ALIGNED_MEMORY_H
