#ifndef CLIENT_UI_MANAGEMENT_HOST_CONNECT_CHECK_H
#define CLIENT_UI_MANAGEMENT_HOST_CONNECT_CHECK_H

#include <QCoreApplication>
#include <QString>

class Database;
struct HostConfig;

// Whether a session to a host can be attempted at all, before the management tab asks the main
// window for one: a host ID needs a readable, enabled router record (whether the router is
// online is the session window's business); anything else must be an address, with the default
// port when it names none.
//
// Stateless; GUI thread with the GUI thread's database.
class HostConnectCheck
{
    Q_DECLARE_TR_FUNCTIONS(HostConnectCheck)

public:
    // What the user is told when the host cannot be connected to; empty when it can.
    static QString check(const HostConfig& config, Database& database);
};

#endif  // CLIENT_UI_MANAGEMENT_HOST_CONNECT_CHECK_H
