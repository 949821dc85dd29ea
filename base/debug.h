#ifndef BASE_DEBUG_H
#define BASE_DEBUG_H

// The platform's debugger-output hook; nothing to do on Linux.
void debugPrint(const char* str);

// Stops the process on a breakpoint trap (SIGTRAP unless a debugger takes it).
[[noreturn]] void debugBreak();

#endif // BASE_DEBUG_H
