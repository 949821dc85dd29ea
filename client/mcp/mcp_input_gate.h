#ifndef CLIENT_MCP_MCP_INPUT_GATE_H
#define CLIENT_MCP_MCP_INPUT_GATE_H

#include <QtGlobal>

// The one rule by which both ends of the MCP connector stop taking an agent's input: while too
// many of its requests wait for an answer, or too many bytes wait to go on (answers the agent
// has not taken, or for the bridge, input the service has not taken). The agent is then held
// in its own writes, and what it costs us stays bounded, rather than being served into memory.
//
// A plain value; the service asks it on its worker's thread, the bridge under its input lock.
class McpInputGate
{
public:
    // |max_in_flight| of 0 counts no requests (the bridge never sees any).
    constexpr McpInputGate(int max_in_flight, qint64 max_waiting)
        : max_in_flight_(max_in_flight), max_waiting_(max_waiting)
    {
    }

    // Whether another line, or chunk, may be taken now.
    constexpr bool isOpen(int in_flight, qint64 waiting) const
    {
        return (max_in_flight_ <= 0 || in_flight < max_in_flight_) && waiting < max_waiting_;
    }

    constexpr int maxInFlight() const { return max_in_flight_; }
    constexpr qint64 maxWaiting() const { return max_waiting_; }

private:
    int max_in_flight_;
    qint64 max_waiting_;
};

#endif  // CLIENT_MCP_MCP_INPUT_GATE_H
