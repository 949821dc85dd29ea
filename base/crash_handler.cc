#include "base/crash_handler.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int kFatalSignals[] = { SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGSYS };
constexpr size_t kAltStackSize = 65536;
constexpr size_t kReportSize = 512;

alignas(16) char g_alt_stack[kAltStackSize];
std::atomic<long long> g_crash_log_fd{ -1 };
std::atomic_flag g_in_handler = ATOMIC_FLAG_INIT;

// Everything below runs inside a signal handler: no allocation, no locks, no stdio.
class ReportWriter
{
public:
    ReportWriter(char* buffer, unsigned long size) : buffer_(buffer), size_(size) {}

    void text(const char* str)
    {
        while (*str && pos_ + 1 < size_)
            buffer_[pos_++] = *str++;
    }

    void decimal(long long value)
    {
        char digits[24];
        int count = 0;
        unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value);
        do
        {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);

        if (value < 0)
            text("-");
        while (count > 0 && pos_ + 1 < size_)
            buffer_[pos_++] = digits[--count];
    }

    void hex16(uintptr_t value)
    {
        static const char kDigits[] = "0123456789ABCDEF";
        for (int shift = 60; shift >= 0; shift -= 4)
        {
            if (pos_ + 1 >= size_)
                break;
            buffer_[pos_++] = kDigits[(static_cast<unsigned long long>(value) >> shift) & 0xF];
        }
    }

    unsigned long finish()
    {
        if (size_ != 0)
            buffer_[pos_] = '\0';
        return pos_;
    }

private:
    char* buffer_;
    unsigned long size_;
    unsigned long pos_ = 0;
};

const char* signalName(int signal)
{
    switch (signal)
    {
        case SIGSEGV: return "SIGSEGV";
        case SIGBUS: return "SIGBUS";
        case SIGILL: return "SIGILL";
        case SIGFPE: return "SIGFPE";
        case SIGABRT: return "SIGABRT";
        case SIGSYS: return "SIGSYS";
        default: return "UNKNOWN";
    }
}

void writeAll(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        ssize_t written = write(fd, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<size_t>(written);
    }
}

void signalHandler(int signal, siginfo_t* info, void* /* context */)
{
    if (!g_in_handler.test_and_set())
    {
        char report[kReportSize];
        unsigned long length = formatCrashReport(report, sizeof(report), signal,
                                                 info ? info->si_code : 0,
                                                 info ? info->si_addr : nullptr);
        long long fd = g_crash_log_fd.load();
        if (fd != -1)
            writeAll(static_cast<int>(fd), report, length);
        writeAll(STDERR_FILENO, report, length);
    }

    ::signal(signal, SIG_DFL);
    raise(signal);
}

} // namespace

unsigned long formatCrashReport(char* buffer, unsigned long size, int signal, int code,
                                const void* address)
{
    ReportWriter writer(buffer, size);
    writer.text("=========================== CRASH REPORT ===========================\n");
    writer.text("  Signal     : ");
    writer.text(signalName(signal));
    writer.text(" (");
    writer.decimal(signal);
    writer.text(")\n");
    writer.text("  Code       : ");
    writer.decimal(code);
    writer.text("\n");
    writer.text("  Address    : 0x");
    writer.hex16(reinterpret_cast<uintptr_t>(address));
    writer.text("\n\n");
    return writer.finish();
}

void installCrashHandler()
{
    stack_t stack;
    memset(&stack, 0, sizeof(stack));
    stack.ss_sp = g_alt_stack;
    stack.ss_size = sizeof(g_alt_stack);
    stack.ss_flags = 0;
    sigaltstack(&stack, nullptr);

    struct sigaction action;
    memset(&action, 0, sizeof(action));
    action.sa_sigaction = signalHandler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals)
        sigaddset(&action.sa_mask, signal);

    for (int signal : kFatalSignals)
        sigaction(signal, &action, nullptr);
}

void setCrashLogHandle(long long fd)
{
    g_crash_log_fd.store(fd);
}
