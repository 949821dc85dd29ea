#include "messages/message_parse.h"

#include "messages/desktop_video.pb.h"
#include "messages/peer.pb.h"

#include <algorithm>
#include <cstdint>
#include <limits>

QVersionNumber parse(const proto::peer::Version& version)
{
    return QVersionNumber(static_cast<int>(version.major()), static_cast<int>(version.minor()),
                          static_cast<int>(version.patch()));
}

QRect parse(const proto::video::Rect& rect)
{
    // The far edges are worked out in 64 bits and held to the int range: a peer may send any
    // int32 in each field, and QRect's own x + width - 1 would overflow.
    auto edge = [](int32_t start, int32_t length)
    {
        const int64_t end = int64_t{start} + length - 1;
        return static_cast<int>(std::clamp<int64_t>(end, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
    };
    return QRect(QPoint(rect.x(), rect.y()),
                 QPoint(edge(rect.x(), rect.width()), edge(rect.y(), rect.height())));
}
