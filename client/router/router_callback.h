#ifndef CLIENT_ROUTER_ROUTER_CALLBACK_H
#define CLIENT_ROUTER_ROUTER_CALLBACK_H

#include <QObject>
#include <QPointer>

#include <functional>

// The callback of one router request: the object whose lifetime bounds the interest in the
// answer, and the function that takes the answer. The answer lives only for the call; a handler
// copies what it keeps. Destroying the callback releases the handler before the owner.
template <class T>
struct RouterCallback
{
    QPointer<QObject> owner;
    std::function<void(const T&)> handler;
};

#endif  // CLIENT_ROUTER_ROUTER_CALLBACK_H
