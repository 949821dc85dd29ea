/*
 * Drives RouterRpc by hand, with no network and no waiting. Each test takes ids from nextRequestId
 * or sets its own, registers callbacks under them, and then plays the router through dispatch, or
 * the end of a connection through failAll and dropAll, or the passing of time through expire.
 * Handlers record what reaches them, and pendingCount tells which requests still wait, so a test
 * can tell an entry that was answered from one that was dropped silently.
 */
#include "client/router/router_rpc.h"

#include "client/router/router_host.h"
#include "client/router/router_test_util.h"
#include "messages/router_admin.pb.h"
#include "messages/router_client.pb.h"
#include "messages/router_manager.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{

using proto::router::GroupResult;
using proto::router::HostResult;
using proto::router::HostStatus;

// The pending entry is found by the id stored in the request message, so the tests build a real
// request of the matching type instead of passing a bare number.
template <class Request>
Request requestWithId(qint64 id)
{
    Request request;
    request.set_request_id(id);
    return request;
}

// What the handlers of one test received: error code and request id of each answer.
struct Answers
{
    // Answers made up locally carry request id 0, since nothing but their error code is filled in.
    // {"lost_connection", 0} is therefore such an answer, while {"ok", 7} came through dispatch.
    std::vector<std::pair<std::string, qint64>> received;

    // Fits any answer type with error_code() and request_id(). The handler captures this, so the
    // Answers object must stay where it is for as long as a registered callback can still run.
    template <class T>
    RouterCallback<T> callback(QObject* owner)
    {
        return {owner, [this](const T& answer)
                {
                    received.emplace_back(answer.error_code(), answer.request_id());
                }};
    }
};

// dispatch is given an id but no channel, so an id must be unique over all channels of one
// session. The counter belongs to the RouterRpc object, which is why a second object begins at 1
// again.
TEST(RouterRpcTest, IdsCountFromOneAcrossChannelsAndRestartPerSession)
{
    RouterRpc rpc;
    EXPECT_EQ(rpc.nextRequestId(), 1);  // A host-list request on channel 2...
    EXPECT_EQ(rpc.nextRequestId(), 2);  // ...a group request on 3...
    EXPECT_EQ(rpc.nextRequestId(), 3);  // ...a user request on 4.
    RouterRpc next_session;
    EXPECT_EQ(next_session.nextRequestId(), 1);
}

// Each row registers one HostResult request, delivers the same answer twice and compares what the
// handler saw. The second delivery must change nothing, whether the first was accepted, refused or
// ignored.
TEST(RouterRpcTest, AnswersReachTheirAskerAtMostOnce)
{
    struct Case
    {
        const char* name;
        qint64 registered;  // 0: nothing registered.
        // False destroys the owner between registration and delivery, so its death has to be
        // noticed at delivery time.
        bool owner_alive;
        // False registers with a null owner. Such an entry is removed by its answer like any
        // other, but the handler is not run.
        bool owner_at_registration;
        qint64 answered;
        // True answers the HostRequest with a GroupResult under the right id.
        bool wrong_type;
        std::vector<std::pair<std::string, qint64>> expected;
        bool mismatch_logged;
    };
    // On a type mismatch the asker is not left waiting: it gets a HostResult with
    // "lost_connection" and id 0. With the owner gone the same mismatch is neither answered nor
    // logged. Ids 0 and 8 do not match the registered 7, so those two rows leave the entry
    // pending.
    const Case cases[] = {
        {"match", 7, true, true, 7, false, {{"ok", 7}}, false},
        {"id 0", 7, true, true, 0, false, {}, false},
        {"never issued", 7, true, true, 8, false, {}, false},
        {"type mismatch", 7, true, true, 7, true, {{"lost_connection", 0}}, true},
        {"owner gone", 7, false, true, 7, false, {}, false},
        {"owner gone, wrong type", 7, false, true, 7, true, {}, false},
        {"no owner", 7, true, false, 7, false, {}, false},
    };

    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        RouterRpc rpc;
        Answers answers;
        auto owner = std::make_unique<QObject>();

        const auto request = requestWithId<proto::router::HostRequest>(test.registered);
        rpc.registerPending<HostResult>(
            &request,
            answers.callback<HostResult>(test.owner_at_registration ? owner.get() : nullptr));
        if (!test.owner_alive)
            owner.reset();

        // The log is captured over both deliveries, so the count of one below also shows that the
        // second delivery no longer finds an entry to complain about.
        const QString log = router_test::capturedLog(
            [&]()
            {
                for (int delivery = 0; delivery < 2; ++delivery)
                {
                    if (test.wrong_type)
                    {
                        GroupResult reply;
                        reply.set_request_id(test.answered);
                        reply.set_error_code("ok");
                        rpc.dispatch(test.answered, reply);
                    }
                    else
                    {
                        HostResult reply;
                        reply.set_request_id(test.answered);
                        reply.set_error_code("ok");
                        rpc.dispatch(test.answered, reply);
                    }
                }
            });

        EXPECT_EQ(answers.received, test.expected);
        EXPECT_EQ(log.contains(QStringLiteral("Router response type mismatch for request 7")),
                  test.mismatch_logged)
            << log.toStdString();
        EXPECT_EQ(log.count(QStringLiteral("mismatch")), test.mismatch_logged ? 1 : 0);
        // An answered or refused entry is gone; an unanswered one waits.
        EXPECT_EQ(rpc.pendingCount(), test.answered == test.registered ? 0 : 1);
    }
}

// The handler registers a new entry while dispatch is still running, so dispatch must not rely on
// the set of pending requests staying unchanged across the handler call. Request 1 is answered and
// registers request 2, which leaves one entry; answering 2 leaves none.
TEST(RouterRpcTest, HandlerMaySendAgainFromInsideDispatch)
{
    RouterRpc rpc;
    QObject owner;
    std::vector<qint64> seen;

    const auto first = requestWithId<proto::router::CheckHostStatus>(rpc.nextRequestId());
    rpc.registerPending<HostStatus>(
        &first,
        {&owner, [&](const HostStatus& status)
         {
             seen.push_back(status.request_id());
             const auto again = requestWithId<proto::router::CheckHostStatus>(rpc.nextRequestId());
             rpc.registerPending<HostStatus>(&again, {&owner, [&](const HostStatus& second)
                                                      {
                                                          seen.push_back(second.request_id());
                                                      }});
         }});

    HostStatus reply;
    // The handlers record the id inside the message, so it is set to match the id given to
    // dispatch.
    reply.set_request_id(1);
    rpc.dispatch(1, reply);
    EXPECT_EQ(rpc.pendingCount(), 1);
    reply.set_request_id(2);
    rpc.dispatch(2, reply);
    EXPECT_EQ(seen, (std::vector<qint64>{1, 2}));
    EXPECT_EQ(rpc.pendingCount(), 0);
}

// Three requests wait: id 1 with a live owner, id 2 whose owner is destroyed, and id 3 whose
// handler sends id 4. failAll answers 1 and 3, discards 2 without an answer and leaves 4 alone, so
// a handler that resends cannot keep failAll running forever. dropAll then removes 4 without
// calling its handler.
TEST(RouterRpcTest, FailAllAnswersLiveOwnersOnceAndDropAllAnswersNone)
{
    RouterRpc rpc;
    Answers answers;
    QObject owner_a;
    QObject owner_b;
    auto gone = std::make_unique<QObject>();
    int resent = 0;

    const auto r1 = requestWithId<proto::router::HostRequest>(rpc.nextRequestId());
    rpc.registerPending<HostResult>(&r1, answers.callback<HostResult>(&owner_a));
    const auto r2 = requestWithId<proto::router::GroupRequest>(rpc.nextRequestId());
    rpc.registerPending<GroupResult>(&r2, answers.callback<GroupResult>(gone.get()));
    // This asker sends again from its failure answer: the new request dies unanswered.
    const auto r3 = requestWithId<proto::router::CheckHostStatus>(rpc.nextRequestId());
    rpc.registerPending<HostStatus>(
        &r3, {&owner_b, [&](const HostStatus& status)
              {
                  answers.received.emplace_back(status.error_code(), status.request_id());
                  const auto again =
                      requestWithId<proto::router::CheckHostStatus>(rpc.nextRequestId());
                  rpc.registerPending<HostStatus>(&again, {&owner_b, [&](const HostStatus&)
                                                           {
                                                               ++resent;
                                                           }});
              }});
    gone.reset();

    rpc.failAll();
    std::sort(answers.received.begin(), answers.received.end());
    EXPECT_EQ(answers.received, (std::vector<std::pair<std::string, qint64>>{
                                    {"lost_connection", 0}, {"lost_connection", 0}}));
    EXPECT_EQ(rpc.pendingCount(), 1);  // Only the one sent from the handler.
    rpc.dropAll();
    EXPECT_EQ(rpc.pendingCount(), 0);
    EXPECT_EQ(resent, 0);

    // In the opposite order nothing is answered: dropAll has emptied the set before failAll looks
    // at it, so the two answers from above remain the total.
    RouterRpc dropped;
    const auto r4 = requestWithId<proto::router::HostRequest>(dropped.nextRequestId());
    dropped.registerPending<HostResult>(&r4, answers.callback<HostResult>(&owner_a));
    dropped.dropAll();
    dropped.failAll();
    EXPECT_EQ(answers.received.size(), 2u);
}

// Askers with a deadline are answered "timeout" once it has passed and the router's late answer
// finds nothing; askers without one wait on. A request sent from inside the time-out answer waits
// for the next round, even when it is overdue already.
TEST(RouterRpcTest, ExpireAnswersOverdueAskersOnceAndDropsTheirLateAnswers)
{
    RouterRpc rpc;
    Answers answers;
    QObject owner;
    auto gone = std::make_unique<QObject>();
    // deadline() gives the absolute time in milliseconds. The test passes such times to expire
    // itself, so it can step over the one-second and five-second limits without sleeping.
    const QDeadlineTimer soon(1000);
    const QDeadlineTimer later(5000);
    // Takes the callback by value, so the deadline is set on a private copy. r3 below skips this
    // helper and thereby has no deadline.
    const auto withDeadline = [](RouterCallback<HostStatus> callback, const QDeadlineTimer& at)
    {
        callback.deadline = at;
        return callback;
    };

    const auto r1 = requestWithId<proto::router::CheckHostStatus>(rpc.nextRequestId());
    rpc.registerPending<HostStatus>(&r1, withDeadline(answers.callback<HostStatus>(&owner), soon));
    const auto r2 = requestWithId<proto::router::CheckHostStatus>(rpc.nextRequestId());
    rpc.registerPending<HostStatus>(&r2, withDeadline(answers.callback<HostStatus>(&owner), later));
    const auto r3 = requestWithId<proto::router::CheckHostStatus>(rpc.nextRequestId());
    rpc.registerPending<HostStatus>(&r3, answers.callback<HostStatus>(&owner));
    const auto r4 = requestWithId<proto::router::CheckHostStatus>(rpc.nextRequestId());
    // Overdue at the same time as r1, but its owner is gone: the entry has to vanish without an
    // answer.
    rpc.registerPending<HostStatus>(&r4,
                                    withDeadline(answers.callback<HostStatus>(gone.get()), soon));
    gone.reset();
    int resent = 0;
    const auto r5 = requestWithId<proto::router::CheckHostStatus>(rpc.nextRequestId());
    rpc.registerPending<HostStatus>(
        &r5, withDeadline(
                 {&owner,
                  [&](const HostStatus& status)
                  {
                      // The time-out answer itself carries id 0, so the handler records 5 to tell
                      // this answer from the one for r1.
                      answers.received.emplace_back(status.error_code(), 5);
                      const auto again =
                          requestWithId<proto::router::CheckHostStatus>(rpc.nextRequestId());
                      rpc.registerPending<HostStatus>(&again, withDeadline({&owner,
                                                                            [&](const HostStatus&)
                                                                            {
                                                                                ++resent;
                                                                            }},
                                                                           soon));
                  }},
                 soon));
    EXPECT_EQ(rpc.nextDeadline(), soon.deadline());

    // Before the earliest deadline nothing is answered.
    rpc.expire(soon.deadline() - 1);
    EXPECT_TRUE(answers.received.empty());
    EXPECT_EQ(rpc.pendingCount(), 5);

    // A deadline counts as passed at exactly its own millisecond; one millisecond earlier nothing
    // happened. Ids 1, 4 and 5 are removed here, while 2, 3 and the new 6 remain.
    rpc.expire(soon.deadline());
    // Sorting keeps the check independent of the order in which overdue entries are answered.
    std::sort(answers.received.begin(), answers.received.end());
    EXPECT_EQ(answers.received,
              (std::vector<std::pair<std::string, qint64>>{{"timeout", 0}, {"timeout", 5}}));
    EXPECT_EQ(resent, 0);
    // Left: the later deadline, the one without, and the one sent from the handler.
    EXPECT_EQ(rpc.pendingCount(), 3);
    EXPECT_EQ(rpc.nextDeadline(), soon.deadline());

    // The router's answer after the deadline reaches no one.
    HostStatus reply;
    reply.set_request_id(1);
    reply.set_error_code("ok");
    rpc.dispatch(1, reply);
    EXPECT_EQ(answers.received.size(), 2u);

    // The same time is enough for id 6, because its deadline was already due when it was
    // registered. Once it is gone, the deadline of id 2 is the earliest.
    rpc.expire(soon.deadline());
    EXPECT_EQ(resent, 1);
    EXPECT_EQ(rpc.nextDeadline(), later.deadline());
    // An answer in time takes the entry and its deadline away.
    reply.set_request_id(2);
    rpc.dispatch(2, reply);
    EXPECT_EQ(answers.received.back(), (std::pair<std::string, qint64>{"ok", 2}));
    EXPECT_EQ(rpc.nextDeadline(), std::nullopt);
    // A QDeadlineTimer that never expires reports the largest qint64 as its deadline, so this is
    // the one time value at which "no deadline" could be mistaken for "due now".
    rpc.expire(std::numeric_limits<qint64>::max());
    EXPECT_EQ(rpc.pendingCount(), 1);  // The one without a deadline.
    EXPECT_EQ(answers.received.size(), 3u);
}

// registerPending can take a function that turns the wire message into the type the handler wants.
// Failures go through that function too: failAll supplies a HostList holding just the error code,
// and the handler receives a RouterHostList without hosts.
TEST(RouterRpcTest, ConvertingMembersFailWithAnEmptyConvertedList)
{
    RouterRpc rpc;
    QObject owner;
    std::vector<RouterHostList> lists;
    const auto convert = [](const proto::router::HostList& list)
    {
        RouterHostList result;
        result.error_code = QString::fromStdString(list.error_code());
        result.total_count = list.total_count();
        // Carries over the number of hosts alone; the entries are default-constructed, which is
        // enough for the size checks below.
        result.hosts.resize(list.host_size());
        return result;
    };

    const auto request = requestWithId<proto::router::HostListRequest>(rpc.nextRequestId());
    rpc.registerPending<proto::router::HostList>(
        &request,
        RouterCallback<RouterHostList>{&owner,
                                       [&](const RouterHostList& list)
                                       {
                                           lists.push_back(list);
                                       }},
        convert);
    const auto second = requestWithId<proto::router::HostListRequest>(rpc.nextRequestId());
    rpc.registerPending<proto::router::HostList>(
        &second,
        RouterCallback<RouterHostList>{&owner,
                                       [&](const RouterHostList& list)
                                       {
                                           lists.push_back(list);
                                       }},
        convert);

    proto::router::HostList reply;
    reply.set_request_id(1);
    reply.set_error_code("ok");
    reply.set_total_count(2);
    reply.add_host();
    reply.add_host();
    rpc.dispatch(1, reply);
    // Request 1 has been answered by now, so this reaches the second request alone.
    rpc.failAll();

    // An ASSERT, because the lines below index both elements and must not run on a shorter vector.
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].error_code, QStringLiteral("ok"));
    EXPECT_EQ(lists[0].hosts.size(), 2);
    EXPECT_EQ(lists[1].error_code, QStringLiteral("lost_connection"));
    EXPECT_TRUE(lists[1].hosts.isEmpty());
    EXPECT_EQ(lists[1].total_count, 0);
}

}  // namespace
