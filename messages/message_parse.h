#ifndef MESSAGES_MESSAGE_PARSE_H
#define MESSAGES_MESSAGE_PARSE_H

#include <QRect>
#include <QVersionNumber>

namespace proto::peer
{
class Version;
}  // namespace proto::peer

namespace proto::video
{
class Rect;
}  // namespace proto::video

// major.minor.patch of a peer's version; the revision (build number) takes no part in comparisons.
QVersionNumber parse(const proto::peer::Version& version);

// The pixels x .. x + width - 1 and y .. y + height - 1; no checks.
QRect parse(const proto::video::Rect& rect);

#endif  // MESSAGES_MESSAGE_PARSE_H
