#ifndef CLIENT_ROUTER_ROUTER_RPC_H
#define CLIENT_ROUTER_ROUTER_RPC_H

#include "base/logging.h"
#include "client/router/router_callback.h"
#include "messages/router_constants.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <optional>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

// The error code of an answer the router did not give before its asker's deadline. Made by the
// client, never sent by a router, like "lost_connection".
inline constexpr char kRouterErrorTimeout[] = "timeout";

// Numbers the requests of one router session and hands each answer to its asker, at most once.
// An entry remembers who asked and which reply message it expects; an answer of another type gives
// the asker "lost_connection" instead, and whatever is still pending when the session ends gets
// "lost_connection" too (failAll), unless the asker is gone. An entry whose asker set a deadline
// is answered kRouterErrorTimeout once expire() finds it past that deadline, and leaves the table:
// the router's late answer finds nothing and is dropped. Entries without a deadline wait for the
// router or the end of the session.
//
// A member of RouterSession on the GUI thread; lives exactly as long as the session, which runs
// the timer that calls expire(). Handlers may send new requests from inside dispatch, expire and
// failAll: the entry being answered has already left the table.
class RouterRpc
{
public:
    struct Pending
    {
        QPointer<QObject> owner;
        const std::type_info* type = nullptr;  // The reply message on the wire.
        std::function<void(const void*)> invoke;
        // Answers the asker with a reply that carries only |error_code|.
        std::function<void(const char* error_code)> fail;
        // Milliseconds of the steady clock (QDeadlineTimer::deadline()); none: waits unbounded.
        std::optional<qint64> deadline;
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
        pending.deadline = deadlineOf(callback);
        pending.invoke = [callback](const void* reply)
        {
            callback.handler(*static_cast<const Result*>(reply));
        };
        pending.fail = [callback = std::move(callback)](const char* error_code)
        {
            Result reply;
            reply.set_error_code(error_code);
            callback.handler(reply);
        };
        insert(request->request_id(), std::move(pending));
    }

    // For answers the caller receives converted: |convert| turns a Reply into a Result.
    template <class Reply, class Result, class Request, class Convert>
    void registerPending(const Request* request, RouterCallback<Result> callback, Convert convert)
    {
        Pending pending;
        pending.owner = callback.owner;
        pending.type = &typeid(Reply);
        pending.deadline = deadlineOf(callback);
        pending.invoke = [callback, convert](const void* reply)
        {
            callback.handler(convert(*static_cast<const Reply*>(reply)));
        };
        pending.fail =
            [callback = std::move(callback), convert = std::move(convert)](const char* error_code)
        {
            Reply reply;
            reply.set_error_code(error_code);
            callback.handler(convert(reply));
        };
        insert(request->request_id(), std::move(pending));
    }

    template <class Reply>
    void dispatch(qint64 id, const Reply& reply)
    {
        // Taken out first: the entry is gone whatever the handler does, so a second answer with
        // this id and a request sent from inside the handler both find a clean table.
        const Pending pending = take(id);
        if (!pending.owner)
            return;

        if (!pending.type || *pending.type != typeid(Reply))
        {
            LOG(LS_ERROR) << "Router response type mismatch for request" << id;
            if (pending.fail)
                pending.fail(proto::router::kErrorLostConnection);
            return;
        }

        pending.invoke(&reply);
    }

    // Answers kRouterErrorTimeout to every entry whose deadline is at or before |now_ms| (the
    // steady clock's milliseconds, as QDeadlineTimer::current() gives them). Requests that the
    // handlers send meanwhile wait for the next call, even when already overdue.
    void expire(qint64 now_ms)
    {
        std::vector<qint64> overdue;
        for (auto it = deadlines_.begin(); it != deadlines_.end() && it->first <= now_ms; ++it)
            overdue.push_back(it->second);
        std::vector<Pending> entries;
        entries.reserve(overdue.size());
        for (qint64 id : overdue) entries.push_back(take(id));
        for (const Pending& entry : entries)
        {
            if (entry.owner && entry.fail)
                entry.fail(kRouterErrorTimeout);
        }
    }

    // The earliest deadline of the entries waiting, in the steady clock's milliseconds.
    std::optional<qint64> nextDeadline() const
    {
        if (deadlines_.empty())
            return std::nullopt;
        return deadlines_.begin()->first;
    }

    void failAll()
    {
        // Requests that a handler sends from here on go into the fresh table and are dropped
        // unanswered with the session.
        const QHash<qint64, Pending> pending = std::exchange(pending_, {});
        deadlines_.clear();
        for (const Pending& entry : pending)
        {
            if (entry.owner && entry.fail)
                entry.fail(proto::router::kErrorLostConnection);
        }
    }

    void dropAll()
    {
        pending_.clear();
        deadlines_.clear();
    }

    qsizetype pendingCount() const { return pending_.size(); }

private:
    template <class Result>
    static std::optional<qint64> deadlineOf(const RouterCallback<Result>& callback)
    {
        if (callback.deadline.isForever())
            return std::nullopt;
        return callback.deadline.deadline();
    }

    void insert(qint64 id, Pending pending)
    {
        if (pending.deadline)
            deadlines_.insert({*pending.deadline, id});
        pending_.insert(id, std::move(pending));
    }

    Pending take(qint64 id)
    {
        Pending pending = pending_.take(id);
        if (pending.deadline)
            deadlines_.erase({*pending.deadline, id});
        return pending;
    }

    qint64 last_request_id_ = 0;
    QHash<qint64, Pending> pending_;
    // The entries with a deadline, earliest first: (deadline, request id).
    std::set<std::pair<qint64, qint64>> deadlines_;

    Q_DISABLE_COPY(RouterRpc)
};

#endif  // CLIENT_ROUTER_ROUTER_RPC_H
