#ifndef CLIENT_MCP_MCP_BRIDGE_H
#define CLIENT_MCP_MCP_BRIDGE_H

// The stdio bridge: the process an AI application starts ("--mcp") to reach the running
// client's MCP connector. It joins its standard input and output to the user's MCP service and
// copies bytes both ways without looking into them, except that it counts the length of each
// input line, so that a line the service would refuse is not sent on whole. Input is held back
// by the same rule as the service's (McpInputGate): while too much of it has not reached the
// service, standard input is not read, so an agent that writes without end waits in its writes.
//
// Plain functions; run() runs on the main thread, in the event loop of its QCoreApplication,
// with one detached thread of its own that reads standard input.
class McpBridge
{
public:
    // Needs a QCoreApplication whose event loop it runs; returns the exit code: 1 when no
    // service answers within |connect_timeout_ms| (tests shorten it) or an input line was too
    // long, else 0. At the end of input it disconnects at once: answers still being worked out
    // are not waited for.
    static int run(int connect_timeout_ms = 5000);

private:
    McpBridge() = delete;
};

#endif  // CLIENT_MCP_MCP_BRIDGE_H
