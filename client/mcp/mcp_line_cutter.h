#ifndef CLIENT_MCP_MCP_LINE_CUTTER_H
#define CLIENT_MCP_MCP_LINE_CUTTER_H

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

// Cuts the bytes of one MCP connection into lines. A line, finished or not, may hold at most
// kMaxLine bytes before its line feed, so a connection never holds more than that plus one read.
// Lines are handed out in place and the consumed front is dropped once per push, so a burst of
// small lines costs no copying per line.
//
// Not thread-safe; owned by the connection it serves.
class McpLineCutter
{
public:
    static constexpr qsizetype kMaxLine = 4194304;

    using LineHandler = std::function<void(QByteArrayView line)>;

    // Appends |data| and hands every complete line (without its line feed) to |handler|, in
    // order. False as soon as a line is longer than kMaxLine: the lines before it were handed
    // out, nothing after it is, and the cutter must not be used again.
    bool push(QByteArrayView data, const LineHandler& handler);

    // The bytes of the unfinished line.
    qsizetype pending() const { return buffer_.size(); }

private:
    QByteArray buffer_;
};

#endif  // CLIENT_MCP_MCP_LINE_CUTTER_H
