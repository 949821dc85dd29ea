#ifndef CLIENT_ROUTER_ROUTER_RPC_H
#define CLIENT_ROUTER_ROUTER_RPC_H

#include "base/logging.h"
#include "client/router/router_callback.h"
#include "messages/router_constants.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <typeinfo>
#include <utility>

// Numbers the requests of one router session and hands each answer to its asker, at most once.
// An entry remembers who asked and which reply message it expects; an answer of another type gives
// the asker "lost_connection" instead, and whatever is still pending when the session ends gets
// "lost_connection" too (failAll), unless the asker is gone. There is no time-out.
//
// A member of RouterSession on the GUI thread; lives exactly as long as the session. Handlers may
// send new requests from inside dispatch and failAll: the entry being answered has already left
// the table.
class RouterRpc
{
public:
    struct Pending
    {
        QPointer<QObject> owner;
        const std::type_info* type = nullptr;  // The reply message on the wire.
        std::function<void(const void*)> invoke;
        std::function<void()> fail;
    };

    RouterRpc() = default;

    qint64 nextRequestId() { return ++last_request_id_; }

    // For answers delivered as they arrive. The key is the request's request_id.
    template <class Result, class Request>
    void registerPending(const Request* request, RouterCallback<Result> callback)
    {
        Pending pending;
        pending.owner = callback.owner;
        pending.type = &typeid(Result);
        pending.invoke = [callback](const void* reply)
        {
            callback.handler(*static_cast<const Result*>(reply));
        };
        pending.fail = [callback = std::move(callback)]()
        {
            Result reply;
            reply.set_error_code(proto::router::kErrorLostConnection);
            callback.handler(reply);
        };
        pending_.insert(request->request_id(), std::move(pending));
    }

    // For answers the caller receives converted: |convert| turns a Reply into a Result.
    template <class Reply, class Result, class Request, class Convert>
    void registerPending(const Request* request, RouterCallback<Result> callback, Convert convert)
    {
        Pending pending;
        pending.owner = callback.owner;
        pending.type = &typeid(Reply);
        pending.invoke = [callback, convert](const void* reply)
        {
            callback.handler(convert(*static_cast<const Reply*>(reply)));
        };
        pending.fail = [callback = std::move(callback), convert = std::move(convert)]()
        {
            Reply reply;
            reply.set_error_code(proto::router::kErrorLostConnection);
            callback.handler(convert(reply));
        };
        pending_.insert(request->request_id(), std::move(pending));
    }

    template <class Reply>
    void dispatch(qint64 id, const Reply& reply)
    {
        // Taken out first: the entry is gone whatever the handler does, so a second answer with
        // this id and a request sent from inside the handler both find a clean table.
        const Pending pending = pending_.take(id);
        if (!pending.owner)
            return;

        if (!pending.type || *pending.type != typeid(Reply))
        {
            LOG(LS_ERROR) << "Router response type mismatch for request" << id;
            if (pending.fail)
                pending.fail();
            return;
        }

        pending.invoke(&reply);
    }

    void failAll()
    {
        // Requests that a handler sends from here on go into the fresh table and are dropped
        // unanswered with the session.
        const QHash<qint64, Pending> pending = std::exchange(pending_, {});
        for (const Pending& entry : pending)
        {
            if (entry.owner && entry.fail)
                entry.fail();
        }
    }

    void dropAll() { pending_.clear(); }

    qsizetype pendingCount() const { return pending_.size(); }

private:
    qint64 last_request_id_ = 0;
    QHash<qint64, Pending> pending_;

    Q_DISABLE_COPY(RouterRpc)
};

#endif  // CLIENT_ROUTER_ROUTER_RPC_H
