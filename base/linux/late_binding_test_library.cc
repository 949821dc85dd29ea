// A small shared library for the symbol table tests, built in two flavours: the full one has
// every function the tests ask for, the partial one lacks fyrel_test_multiply.

extern "C"
{
    __attribute__((visibility("default"))) int fyrel_test_add(int a, int b)
    {
        return a + b;
    }

#if !defined(FYREL_TEST_LIBRARY_PARTIAL)
    __attribute__((visibility("default"))) int fyrel_test_multiply(int a, int b)
    {
        return a * b;
    }
#endif

    __attribute__((visibility("default"))) const char* fyrel_test_flavour()
    {
#if defined(FYREL_TEST_LIBRARY_PARTIAL)
        return "partial";
#else
        return "full";
#endif
    }

}  // extern "C"

// An exported symbol whose address is zero: the loader finds it, yet the address is null.
__asm__(
    ".globl fyrel_test_null\n"
    ".set fyrel_test_null, 0\n");
