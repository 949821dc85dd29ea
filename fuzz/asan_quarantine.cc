// Linked into the targets whose inputs allocate and free many short-lived objects on several
// threads (the MCP service's worker and the GUI thread). ASan keeps freed memory in quarantine so
// that a late use of it is caught; its default of 256 MB, with what the allocator keeps per size
// class and thread, took these targets past 1 GB of RSS within minutes while their live heap
// stayed near 30 MB, and towards the fuzzer's 2 GB limit over a longer campaign. A quarantine of
// 64 MB still holds thousands of inputs' worth of freed memory, so a use after free within an
// input, or across a few, is still caught. Shorter allocation stacks keep ASan's stack store
// small as well.

extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=64:malloc_context_size=10";
}
