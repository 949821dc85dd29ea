// Linked into the fuzz targets that feed widgets. Qt's font engine, text shaping and collation
// fill caches on first use and keep them for the life of the process, in per-thread storage the
// leak checker does not see into; those are not leaks of ours. The list is built in, so that a
// target run by hand needs no LSAN_OPTIONS, and the checker does not print its table of used
// suppressions after every input it checks.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libharfbuzz.so\n"
           "leak:libQt6Gui.so\n"
           "leak:QCollator\n"
           "leak:libfreetype.so\n";
}

extern "C" const char* __lsan_default_options()
{
#ifdef FYREL_LIBFUZZER
    // libFuzzer checks for leaks after each input itself. What is left at exit is Qt's caches,
    // whose stacks the fast unwinder follows into the stack's own memory; the symbolizer then
    // prints a line of its own for that frame, on every clean exit.
    return "print_suppressions=0 leak_check_at_exit=0";
#else
    return "print_suppressions=0";
#endif
}
