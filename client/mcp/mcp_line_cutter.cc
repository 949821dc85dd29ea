#include "client/mcp/mcp_line_cutter.h"

bool McpLineCutter::push(QByteArrayView data, const LineHandler& handler)
{
    // The buffer holds no line feed between pushes, so only the new bytes need a search.
    qsizetype scan = buffer_.size();
    buffer_.append(data.data(), data.size());

    qsizetype start = 0;
    for (;;)
    {
        const qsizetype end = buffer_.indexOf('\n', scan);
        if (end < 0)
            break;
        if (end - start > kMaxLine)
            return false;
        handler(QByteArrayView(buffer_.constData() + start, end - start));
        start = end + 1;
        scan = start;
    }
    if (buffer_.size() - start > kMaxLine)
        return false;
    if (start > 0)
        buffer_.remove(0, start);
    return true;
}
