#ifndef CLIENT_ROUTER_ROUTER_EVENT_H
#define CLIENT_ROUTER_ROUTER_EVENT_H

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One dated message about the router link for the user, as the router status page lists it. A
// plain value; made only by RouterController::addEvent.
struct RouterEvent
{
    enum Severity
    {
        INFO = 0,
        WARNING = 1,
        ERROR = 2
    };

    QDateTime time;  // Local time at which the event was added.
    Severity severity = INFO;
    QString text;  // Already translated.
};

Q_DECLARE_METATYPE(RouterEvent)

#endif  // CLIENT_ROUTER_ROUTER_EVENT_H
