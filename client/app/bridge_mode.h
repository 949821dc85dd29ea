#ifndef CLIENT_APP_BRIDGE_MODE_H
#define CLIENT_APP_BRIDGE_MODE_H

// "--mcp": the stdio bridge an AI application starts to reach the running client's MCP
// connector. No window, database or worker is made. Main thread; owns nothing beyond the call.
class BridgeMode
{
public:
    // main()'s call: builds a console application and runs the bridge; its exit code.
    static int run(int& argc, char* argv[]);

private:
    BridgeMode() = delete;
};

#endif  // CLIENT_APP_BRIDGE_MODE_H
