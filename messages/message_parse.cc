#include "messages/message_parse.h"

#include "messages/desktop_video.pb.h"
#include "messages/peer.pb.h"

QVersionNumber parse(const proto::peer::Version& version)
{
    return QVersionNumber(static_cast<int>(version.major()), static_cast<int>(version.minor()),
                          static_cast<int>(version.patch()));
}

QRect parse(const proto::video::Rect& rect)
{
    return QRect(rect.x(), rect.y(), rect.width(), rect.height());
}
