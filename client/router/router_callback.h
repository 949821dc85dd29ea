#ifndef CLIENT_ROUTER_ROUTER_CALLBACK_H
#define CLIENT_ROUTER_ROUTER_CALLBACK_H

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>

#include <functional>

// The callback of one router request: the object whose lifetime bounds the interest in the
// answer, the function that takes the answer, and when the asker stops waiting. The answer lives
// only for the call; a handler copies what it keeps. Destroying the callback releases the handler
// before the owner.
//
// With a deadline, a request the router has not answered by then is answered kRouterErrorTimeout
// (router_rpc.h) and forgotten, so a late answer is dropped; without one it waits for the router
// or the end of the session.
template <class T>
struct RouterCallback
{
    QPointer<QObject> owner;
    std::function<void(const T&)> handler;
    QDeadlineTimer deadline{QDeadlineTimer::Forever};
};

#endif  // CLIENT_ROUTER_ROUTER_CALLBACK_H
