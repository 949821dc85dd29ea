#ifndef CLIENT_ROUTER_ROUTER_GROUP_FETCHER_H
#define CLIENT_ROUTER_ROUTER_GROUP_FETCHER_H

#include "base/threading/thread_checker.h"
#include "client/router/router_directory_limits.h"
#include "client/router/router_group.h"
#include "client/router/router_session.h"
#include "client/router/router_workspace.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <functional>
#include <vector>

class QTimer;

// Asks the signed-in router session for the group lists of workspaces and hands each list on,
// so that every reader of the router's directory takes it in the same way. It asks for at most
// kRouterGroupListsInFlight lists at a time, in the order given, and only while its user can take
// more (the hold); it leaves out groups that no tree can show (the id 0, or their own parent) and
// keeps the directory as a whole within kMaxRouterGroups, counting what each workspace's last
// list kept. What it asked for together is a round; when nothing of a round is awaited any more,
// it tells once what the round cut (and logs it), however many workspaces that was.
//
// A request the router leaves unanswered stops holding a place at a deadline. Without a deadline
// of the whole fetch (a tree kept in step with the router), that is the session's pending timeout
// from the moment it was sent: the request stays registered and its late list is still handed on.
// With one (a single listing, such as an agent's), no request goes out past it, and the requests
// still awaited are answered kRouterErrorTimeout at that moment, their late lists dropped.
//
// GUI thread; owned by its user, as a member or as a child of the router controller. Replies for
// a fetcher that is gone are dropped. The handlers run inside the fetcher's calls (a list from
// the cache inside fetch()); they may call fetch() and resume(), and must not destroy the fetcher
// before they return (deleteLater is fine).
class RouterGroupFetcher : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        RouterSession::CachePolicy policy = RouterSession::CachePolicy::RELOAD;
        // The end of the whole fetch; forever for a fetch that goes on with the session.
        QDeadlineTimer deadline{QDeadlineTimer::Forever};
        // Asks for no more lists once the directory's cap is full. A tree kept in step asks on:
        // a workspace whose list shrank gives its places to the next.
        bool stop_at_cap = false;
    };

    // One workspace's list as the user gets it.
    struct List
    {
        qint64 workspace_id = 0;
        // As received; kRouterErrorTimeout when the fetch's deadline passed first.
        QString error_code;
        // On "ok": the router's groups in its order, without those left out.
        QList<RouterGroup> groups;
        qsizetype sent = 0;       // The groups the router sent.
        qsizetype malformed = 0;  // Left out: the id 0, or their own parent.
        qsizetype cut = 0;        // Left out: past the directory's cap.
        bool late = false;        // Came after its request stopped holding a place.
    };

    // Why the lists of a round's last workspaces were not asked for.
    enum class Unasked
    {
        NONE,
        NO_SESSION,  // The router session ended.
        DEADLINE,    // The fetch's deadline passed.
        CAP          // The directory's cap was full (stop_at_cap).
    };

    // What one round left out.
    struct Round
    {
        // Workspaces whose lists the directory's cap cut, and the first of them.
        qsizetype cut_workspaces = 0;
        qint64 first_cut_workspace_id = 0;
        qsizetype first_cut_sent = 0;
        qsizetype first_cut_kept = 0;
        // Workspaces whose lists were never asked for, and why.
        qsizetype unasked = 0;
        Unasked why = Unasked::NONE;
    };

    using ListHandler = std::function<void(const List& list)>;
    using RoundHandler = std::function<void(const Round& round)>;
    // True while the user can take no more lists; the user calls resume() when it can again.
    using Hold = std::function<bool()>;

    explicit RouterGroupFetcher(const Options& options, QObject* parent = nullptr);
    ~RouterGroupFetcher() override;

    void setListHandler(ListHandler handler);
    void setRoundHandler(RoundHandler handler);
    void setHold(Hold hold);

    // Keeps the first kMaxRouterWorkspaces of |workspaces| and returns how many there were; the
    // caller says what was left out.
    static qsizetype takeWorkspaces(QList<RouterWorkspace>* workspaces);

    // Asks for the lists of |workspace_ids|, in order, as places free; a workspace already
    // waiting keeps its place. An empty list ends a round at once.
    void fetch(const QList<qint64>& workspace_ids);
    // Asks for what may go now, after the hold was lifted.
    void resume();
    // Forgets what waits and what is awaited (the session ended or began); answers to those are
    // ignored. What the workspaces hold against the cap stays.
    void reset();
    // Forgets a workspace that left the directory, or all of them: what it holds against the cap,
    // its place in the queue and in flight, and any list of it still to come.
    void forgetWorkspace(qint64 workspace_id);
    void forgetWorkspaces();

    // Requests that hold a place, and workspaces still to be asked for.
    int inFlight() const { return static_cast<int>(in_flight_.size()); }
    qsizetype waiting() const { return queue_.size(); }
    // The groups the workspaces' last lists kept, in all.
    qsizetype groupCount() const { return group_count_; }

private:
    struct Request
    {
        quint64 token;
        qint64 workspace_id;
        QDeadlineTimer deadline;  // When it stops holding a place; forever with a fetch deadline.
    };

    void pump();
    void stop(Unasked why);
    void onReply(qint64 workspace_id, quint64 token, const RouterGroupList& reply);
    // Takes the request out of those holding a place; false when it no longer held one.
    bool forgetRequest(quint64 token);
    void onRequestDeadline();
    void armTimer();
    void endRoundIfDone();

    const Options options_;
    ListHandler list_handler_;
    RoundHandler round_handler_;
    Hold hold_;

    QList<qint64> queue_;
    QSet<qint64> queued_;
    std::vector<Request> in_flight_;
    quint64 last_token_ = 0;
    // Raised by reset(): answers of an older generation are ignored.
    quint64 generation_ = 0;
    QTimer* timer_ = nullptr;  // A child.
    bool pumping_ = false;

    // The workspaces asked for and not forgotten since; lists of others are ignored.
    QSet<qint64> known_;
    QHash<qint64, qsizetype> workspace_group_counts_;
    qsizetype group_count_ = 0;

    bool round_open_ = false;
    Round round_;
    QSet<qint64> round_cut_;  // The workspaces the round's cut lists came from.

    ThreadChecker thread_checker_;

    Q_DISABLE_COPY(RouterGroupFetcher)
};

#endif  // CLIENT_ROUTER_ROUTER_GROUP_FETCHER_H
