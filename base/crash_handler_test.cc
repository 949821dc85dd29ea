#include "base/crash_handler.h"

#include <csignal>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string report(int signal, int code, const void* address, unsigned long size = 512)
{
    std::string buffer(size, '\xff');
    unsigned long length = formatCrashReport(buffer.data(), size, signal, code, address);
    EXPECT_LT(length, size);
    EXPECT_EQ(buffer[length], '\0');
    return buffer.substr(0, length);
}

TEST(CrashHandlerTest, ReportLayout)
{
    EXPECT_EQ(report(SIGBUS, 2, reinterpret_cast<void*>(0xDEADBEEFCAFEull)),
              "=========================== CRASH REPORT ===========================\n"
              "  Signal     : SIGBUS (7)\n"
              "  Code       : 2\n"
              "  Address    : 0x0000DEADBEEFCAFE\n\n");
    EXPECT_NE(report(SIGTRAP, 0, nullptr).find("  Signal     : UNKNOWN (5)\n"), std::string::npos);
    EXPECT_NE(report(SIGABRT, -6, nullptr).find("  Code       : -6\n"), std::string::npos);
    EXPECT_NE(report(SIGFPE, -2147483647 - 1, nullptr).find("  Code       : -2147483648\n"),
              std::string::npos);
}

TEST(CrashHandlerTest, ReportIsCutAtTheBuffer)
{
    const std::string full = report(SIGSEGV, 1, nullptr);
    for (unsigned long size : { 1ul, 2ul, 40ul, 100ul })
    {
        const std::string cut = report(SIGSEGV, 1, nullptr, size);
        EXPECT_EQ(cut, full.substr(0, size - 1));
    }
}

} // namespace
