#ifndef CLIENT_ROUTER_ROUTER_STATUS_H
#define CLIENT_ROUTER_ROUTER_STATUS_H

#include <QMetaType>

// Where the client stands with its router, as the whole user interface shows it.
enum class RouterStatus
{
    OFFLINE = 0,     // No router, switched off, or refused (a newer router).
    CONNECTING = 1,  // Signing in, no question for the user open.
    TWO_FACTOR = 2,  // The sign-in waits for a code from the user.
    ONLINE = 3,      // Signed in.
    UNREADABLE = 4   // The stored record cannot be opened or is incomplete.
};

Q_DECLARE_METATYPE(RouterStatus)

#endif  // CLIENT_ROUTER_ROUTER_STATUS_H
