/*
 * Keeps unread bytes in one buffer with two offsets, start_ and scan_, which append() rebases and
 * next() moves forward; push() is append() followed by next() until no complete line is left.
 */
#include "client/mcp/mcp_line_cutter.h"

void McpLineCutter::append(QByteArrayView data)
{
    if (start_ > 0)
    {
        buffer_.remove(0, start_);
        // scan_ is never below start_, so it cannot turn negative here.
        scan_ -= start_;
        start_ = 0;
    }
    buffer_.append(data.data(), data.size());
}

McpLineCutter::Next McpLineCutter::next(QByteArrayView* line)
{
    const qsizetype end = buffer_.indexOf('\n', scan_);
    if (end < 0)
    {
        // All of this was searched, so a line that comes in many pieces is not scanned again from
        // its start.
        scan_ = buffer_.size();
        return buffer_.size() - start_ > max_line_ ? Next::TOO_LONG : Next::MORE;
    }
    if (end - start_ > max_line_)
        return Next::TOO_LONG;
    *line = QByteArrayView(buffer_.constData() + start_, end - start_);
    start_ = end + 1;
    scan_ = start_;
    return Next::LINE;
}

bool McpLineCutter::push(QByteArrayView data, const LineHandler& handler)
{
    append(data);
    for (;;)
    {
        QByteArrayView line;
        switch (next(&line))
        {
            case Next::LINE:
                handler(line);
                break;
            case Next::MORE:
                return true;
            case Next::TOO_LONG:
                return false;
        }
    }
}
