#ifndef BASE_CRASH_HANDLER_H
#define BASE_CRASH_HANDLER_H

// Installs the handler that writes a short "CRASH REPORT" for SIGSEGV, SIGBUS, SIGILL, SIGFPE,
// SIGABRT and SIGSYS into the log file and standard error, then lets the signal end the process.
void installCrashHandler();

// The log file's descriptor for the report; -1 when no log file is open.
void setCrashLogHandle(long long fd);

// Builds the report text for |signal|, |code| and |address| into |buffer| (async-signal-safe).
// Returns the number of characters written, at most size - 1; the buffer is NUL-terminated.
unsigned long formatCrashReport(char* buffer, unsigned long size, int signal, int code,
                                const void* address);

#endif // BASE_CRASH_HANDLER_H
