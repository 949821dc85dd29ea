/*
 * Moves workspace ids from a queue into requests, and turns the replies into filtered, capped
 * lists for the user's handler. The control path runs through pump(): new ids, a lifted hold, a
 * reply to a request still holding its place and an expired request lead there, and it fills the
 * free places, rearms the timer and checks whether the round is over. A reply whose token has left
 * in_flight_ still counts, as a late one; generation_ and known_ decide which replies are dropped
 * instead. Everything runs on one thread, so the order of steps guards against handlers calling
 * back in, not against concurrent access.
 */
#include "client/router/router_group_fetcher.h"

#include "base/logging.h"
#include "client/router/router_controller.h"
#include "client/router/router_rpc.h"
#include "messages/router_constants.h"

#include <QTimer>

#include <algorithm>

RouterGroupFetcher::RouterGroupFetcher(const Options& options, QObject* parent)
    : QObject(parent), options_(options)
{
    // One timer serves every request: armTimer() sets it to the earliest deadline, so it is
    // single-shot and armed anew after each change.
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &RouterGroupFetcher::onRequestDeadline);
}

RouterGroupFetcher::~RouterGroupFetcher()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
}

void RouterGroupFetcher::setListHandler(ListHandler handler)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    list_handler_ = std::move(handler);
}

void RouterGroupFetcher::setRoundHandler(RoundHandler handler)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    round_handler_ = std::move(handler);
}

void RouterGroupFetcher::setHold(Hold hold)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    hold_ = std::move(hold);
}

// static
qsizetype RouterGroupFetcher::takeWorkspaces(QList<RouterWorkspace>* workspaces)
{
    const qsizetype sent = workspaces->size();
    if (sent > kMaxRouterWorkspaces)
        workspaces->resize(kMaxRouterWorkspaces);
    return sent;
}

void RouterGroupFetcher::fetch(const QList<qint64>& workspace_ids)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // Set even when no ids follow, so that pump() can end the round and the round handler still
    // hears of an empty fetch.
    round_open_ = true;
    for (qint64 workspace_id : workspace_ids)
    {
        known_.insert(workspace_id);
        // Only waiting ids are skipped. A workspace whose request is already in flight is queued
        // again and asked for a second time.
        if (queued_.contains(workspace_id))
            continue;
        queued_.insert(workspace_id);
        queue_.append(workspace_id);
    }
    pump();
}

void RouterGroupFetcher::resume()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    pump();
}

void RouterGroupFetcher::reset()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // Clearing in_flight_ alone would not silence old requests, since onReply() takes a reply
    // without a place as a late list. The handlers compare this number with the one they captured
    // when sent.
    ++generation_;
    queue_.clear();
    queued_.clear();
    in_flight_.clear();
    timer_->stop();
    round_open_ = false;
    round_ = Round();
    round_cut_.clear();
}

void RouterGroupFetcher::forgetWorkspace(qint64 workspace_id)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // take() gives 0 for a workspace with no counted list, so the total then stays as it is.
    group_count_ -= workspace_group_counts_.take(workspace_id);
    known_.remove(workspace_id);
    if (queued_.remove(workspace_id))
        queue_.removeOne(workspace_id);
    std::erase_if(in_flight_, [workspace_id](const Request& entry)
                  { return entry.workspace_id == workspace_id; });
    // The places it held go to the next.
    pump();
}

void RouterGroupFetcher::forgetWorkspaces()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    workspace_group_counts_.clear();
    group_count_ = 0;
    known_.clear();
    queue_.clear();
    queued_.clear();
    in_flight_.clear();
    // With nothing in flight this stops the timer. The queue is empty too, so there is nothing to
    // pump, but an open round can end here.
    armTimer();
    endRoundIfDone();
}

void RouterGroupFetcher::pump()
{
    // A list from the cache is handed on inside listGroups, and its handler lands here again:
    // the loop below goes on with it.
    if (pumping_)
        return;
    pumping_ = true;
    // With six ids and no cached lists, four requests go out and two ids wait; the first reply
    // frees a place for the fifth.
    while (!queue_.isEmpty() && in_flight_.size() < size_t(kRouterGroupListsInFlight))
    {
        // Leaves the queue as it is, unlike the stops below. The round stays open while ids wait,
        // so the user has to call resume().
        if (hold_ && hold_())
            break;
        RouterSession* session = RouterController::session();
        if (!session)
        {
            stop(Unasked::NO_SESSION);
            break;
        }
        if (options_.deadline.hasExpired())
        {
            stop(Unasked::DEADLINE);
            break;
        }
        if (options_.stop_at_cap && group_count_ >= kMaxRouterGroups)
        {
            stop(Unasked::CAP);
            break;
        }

        const qint64 workspace_id = queue_.takeFirst();
        queued_.remove(workspace_id);
        // The request is entered in in_flight_ before listGroups() is called: a cached list
        // reaches onReply() inside that call, and without its token there it would be taken for a
        // late one.
        const quint64 token = ++last_token_;
        // With a deadline of the whole fetch, the session answers at that deadline; without, a
        // request stops holding its place at the pending timeout but stays registered.
        in_flight_.push_back({token, workspace_id,
                              options_.deadline.isForever()
                                  ? QDeadlineTimer(session->pendingTimeout())
                                  : QDeadlineTimer(QDeadlineTimer::Forever)});

        RouterCallback<RouterGroupList> callback;
        callback.owner = this;
        callback.deadline = options_.deadline;
        callback.handler =
            [this, workspace_id, token, generation = generation_](const RouterGroupList& reply)
        {
            if (generation == generation_)
                onReply(workspace_id, token, reply);
        };
        session->listGroups(options_.policy, workspace_id, std::move(callback));
    }
    // Cleared before the round check, which does nothing while the flag is set; otherwise a round
    // answered wholly from the cache would never end.
    pumping_ = false;
    armTimer();
    endRoundIfDone();
}

void RouterGroupFetcher::stop(Unasked why)
{
    if (queue_.isEmpty())
        return;
    round_.unasked += queue_.size();
    // The first reason stands if a round is stopped more than once, while the unasked counts add
    // up.
    if (round_.why == Unasked::NONE)
        round_.why = why;
    queue_.clear();
    queued_.clear();
}

void RouterGroupFetcher::onReply(qint64 workspace_id, quint64 token, const RouterGroupList& reply)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    const bool counted = forgetRequest(token);
    if (!known_.contains(workspace_id))
    {
        // It left the directory meanwhile.
        if (counted)
            pump();
        return;
    }

    List list;
    list.workspace_id = workspace_id;
    list.error_code = reply.error_code;
    list.late = !counted;
    // On an error the workspace's earlier count is left alone, so it keeps its share of the cap
    // from its last good list.
    if (reply.error_code == QLatin1String(proto::router::kErrorOk))
    {
        list.sent = reply.groups.size();
        list.groups.reserve(reply.groups.size());
        for (const RouterGroup& group : reply.groups)
        {
            // No tree can hold such a group: the id 0 names the workspace's top, and a group
            // that is its own parent would take every sibling not yet placed as its child.
            if (group.entry_id == 0 || group.entry_id == group.parent_id)
                ++list.malformed;
            else
                list.groups.append(group);
        }
        if (list.malformed > 0)
        {
            LOG(LS_WARNING) << "Workspace" << workspace_id << "has" << list.malformed
                            << "groups with the id 0 or that are their own parent; they are "
                               "left out";
        }

        // The directory as a whole holds kMaxRouterGroups: what the other workspaces keep is
        // taken.
        const qsizetype own = workspace_group_counts_.value(workspace_id);
        // The workspace's own earlier groups are about to be replaced, so they do not count
        // against it. With 99990 groups in all, 20 of them its own, the others hold 99970 and the
        // budget is 30: a list of 50 loses 20, and the total becomes 100000.
        const qsizetype budget = std::max<qsizetype>(0, kMaxRouterGroups - (group_count_ - own));
        if (list.groups.size() > budget)
        {
            list.cut = list.groups.size() - budget;
            if (round_cut_.isEmpty())
            {
                round_.first_cut_workspace_id = workspace_id;
                round_.first_cut_sent = list.sent;
                round_.first_cut_kept = budget;
            }
            // A workspace listed twice in a round is one cut workspace.
            round_cut_.insert(workspace_id);
            round_.cut_workspaces = round_cut_.size();
            list.groups.resize(budget);
        }
        workspace_group_counts_[workspace_id] = list.groups.size();
        group_count_ += list.groups.size() - own;
    }
    // A late list still belongs to a round: its cut is told when nothing else is awaited.
    round_open_ = true;

    // The counts and the round are up to date by now, because the handler may call fetch() and so
    // enter pump() before this returns.
    if (list_handler_)
        list_handler_(list);
    // A late list held no place, so it frees none; it can only complete the round.
    if (counted)
        pump();
    else
        endRoundIfDone();
}

bool RouterGroupFetcher::forgetRequest(quint64 token)
{
    // Searched by token, not by workspace, since two requests for the same workspace can be in
    // flight.
    const auto request =
        std::find_if(in_flight_.begin(), in_flight_.end(),
                     [token](const Request& entry) { return entry.token == token; });
    if (request == in_flight_.end())
        return false;
    in_flight_.erase(request);
    return true;
}

void RouterGroupFetcher::onRequestDeadline()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // Still handed on when the answer comes, but no longer holding back the other workspaces.
    std::erase_if(in_flight_,
                  [](const Request& entry)
                  {
                      if (!entry.deadline.hasExpired())
                          return false;
                      LOG(LS_WARNING) << "The router did not answer the group list of workspace"
                                      << entry.workspace_id << "in time; asking for the next";
                      return true;
                  });
    // Also needed when nothing waits: it rearms the timer for the remaining requests, or ends the
    // round if none are left.
    pump();
}

void RouterGroupFetcher::armTimer()
{
    const auto first = std::min_element(in_flight_.cbegin(), in_flight_.cend(),
                                        [](const Request& left, const Request& right)
                                        { return left.deadline < right.deadline; });
    // A forever deadline has a remaining time of -1, which is no interval to start a timer with.
    if (first == in_flight_.cend() || first->deadline.isForever())
    {
        timer_->stop();
        return;
    }
    // An already expired deadline gives 0, so the timer fires on the next pass of the event loop.
    timer_->start(std::chrono::milliseconds(first->deadline.remainingTime()));
}

void RouterGroupFetcher::endRoundIfDone()
{
    if (pumping_ || !round_open_ || !queue_.isEmpty() || !in_flight_.empty())
        return;
    // The round is closed and its totals moved out before the handler runs, so that a fetch() made
    // from the handler opens a new round with totals at zero.
    round_open_ = false;
    const Round round = std::exchange(round_, Round());
    round_cut_.clear();
    if (round.cut_workspaces > 0)
    {
        LOG(LS_WARNING) << "Workspaces whose groups were cut to the directory's cap of"
                        << kMaxRouterGroups << "groups:" << round.cut_workspaces
                        << "- the first was workspace" << round.first_cut_workspace_id << "with"
                        << round.first_cut_sent << "groups, of which" << round.first_cut_kept
                        << "are kept";
    }
    if (round_handler_)
        round_handler_(round);
}
