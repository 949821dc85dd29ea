#ifndef COMMON_TEXT_SESSION_NAME_H
#define COMMON_TEXT_SESSION_NAME_H

#include "messages/peer.pb.h"

#include <QIcon>
#include <QString>

// The user's name of a session type, translated in the context "SessionType", for menus, tabs,
// titles and lists. Anything but a single known type (unknown, all, a combination) is empty.
QString sessionName(proto::peer::SessionType session_type);

// The icon of a session type from the built-in images; a null icon where sessionName is empty.
QIcon sessionIcon(proto::peer::SessionType session_type);

#endif  // COMMON_TEXT_SESSION_NAME_H
