#ifndef CLIENT_ONLINE_CHECKER_ONLINE_STATUS_H
#define CLIENT_ONLINE_CHECKER_ONLINE_STATUS_H

#include <QMetaType>

// What an online check found out about one host. Travels by value through queued connections
// between the probe thread and the GUI thread, registered under the name "OnlineStatus".
enum class OnlineStatus
{
    ONLINE = 1,   // The probe authenticated, or the router said "ok".
    OFFLINE = 2,  // No answer, a failed connection or handshake, or any other router answer.
    SKIPPED = 3   // Not checked: no address, no router session, or the router run ran out of time.
};

Q_DECLARE_METATYPE(OnlineStatus)

#endif  // CLIENT_ONLINE_CHECKER_ONLINE_STATUS_H
