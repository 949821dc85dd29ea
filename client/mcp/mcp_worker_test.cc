#include "client/mcp/mcp_worker.h"

#include <gtest/gtest.h>

namespace
{

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(McpWorkerTest, CommandLineQuotesTheWholePath)
{
    const struct
    {
        const char* path;
        const char* command;
    } cases[] = {
        {"/usr/bin/fyrel-client", "\"/usr/bin/fyrel-client\" --mcp"},
        {"/opt/My Apps/fyrel client", "\"/opt/My Apps/fyrel client\" --mcp"},
        {"/home/ünï/bin/fyrel", "\"/home/ünï/bin/fyrel\" --mcp"},
        // A %1 in a folder name must not be taken for a placeholder.
        {"/tmp/%1/fyrel", "\"/tmp/%1/fyrel\" --mcp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(McpWorker::commandLine(q(c.path)), q(c.command)) << c.path;
}

}  // namespace
