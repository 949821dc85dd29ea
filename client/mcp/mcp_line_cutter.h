#ifndef CLIENT_MCP_MCP_LINE_CUTTER_H
#define CLIENT_MCP_MCP_LINE_CUTTER_H

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

// Cuts the bytes of one MCP connection into lines. A line, finished or not, may hold at most
// maxLine() bytes before its line feed, so a connection never holds more than that plus one read.
// Lines are handed out in place, one at a time, so that the reader may stop between two of them
// and go on later; the consumed front is dropped once per append, so a burst of small lines costs
// no copying per line.
//
// Not thread-safe; owned by the connection it serves.
class McpLineCutter
{
public:
    static constexpr qsizetype kMaxLine = 4194304;

    enum class Next
    {
        LINE,      // a complete line was handed out
        MORE,      // no complete line is left: append more bytes
        TOO_LONG,  // a line is longer than the limit: the cutter must not be used again
    };

    using LineHandler = std::function<void(QByteArrayView line)>;

    explicit McpLineCutter(qsizetype max_line = kMaxLine) : max_line_(max_line) {}

    // Appends |data| behind the bytes not yet handed out.
    void append(QByteArrayView data);

    // The next complete line, without its line feed, in |line|; it stays valid until the next
    // append.
    Next next(QByteArrayView* line);

    // Appends |data| and hands every complete line to |handler|, in order. False as soon as a
    // line is too long: the lines before it were handed out, nothing after it is.
    bool push(QByteArrayView data, const LineHandler& handler);

    // The bytes appended and not yet handed out as lines.
    qsizetype pending() const { return buffer_.size() - start_; }

    qsizetype maxLine() const { return max_line_; }

private:
    qsizetype max_line_;
    QByteArray buffer_;
    // Where the bytes not yet handed out begin.
    qsizetype start_ = 0;
    // Where the search for the next line feed goes on: no line feed lies between start_ and it.
    qsizetype scan_ = 0;
};

#endif  // CLIENT_MCP_MCP_LINE_CUTTER_H
