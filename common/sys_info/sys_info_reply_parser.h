#ifndef COMMON_SYS_INFO_SYS_INFO_REPLY_PARSER_H
#define COMMON_SYS_INFO_SYS_INFO_REPLY_PARSER_H

#include "common/sys_info/sys_info_requester.h"
#include "messages/system_info.pb.h"

#include <QByteArray>
#include <QObject>
#include <QThread>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

// Turns the host's reply payloads into replies on a thread of its own: a list of 100,000
// processes takes tens of milliseconds to parse, which the GUI thread spends on the pass that
// shows it instead. Each payload has its lists cut first (SysInfoRequester::cutLists); one that
// does not parse is logged and dropped. The replies reach the handler on the thread that made the
// parser, in the order their payloads were given.
//
// The parser holds no bound of its own: each payload comes with a release that runs, on the
// caller's thread, once its reply has been handed over (or the payload dropped), so that the
// channel's backlog counts the payload until then and the network worker stops reading while
// the parser is behind.
//
// Made, used and destroyed on one thread with an event loop.
class SysInfoReplyParser
{
public:
    // Given each reply with what the cut dropped of its payload.
    using Handler = std::function<void(std::shared_ptr<const proto::system_info::SystemInfo>,
                                       const SysInfoRequester::Cuts&)>;
    // Runs once the payload it came with is done with.
    using Release = std::function<void()>;

    // The marks of the channel's backlog that a session window counts its payloads against until
    // their replies are handed over: the network worker stops reading at the high one and goes
    // on below the low one. One reply per category asked for; the largest (event logs, process
    // lists) stay well below the high mark, so only a host that sends unasked waits.
    static constexpr qint64 kBacklogHighMark = 8 << 20;
    static constexpr qint64 kBacklogLowMark = 4 << 20;

    explicit SysInfoReplyParser(Handler handler);
    // Waits for the payload being parsed; the rest, and replies not yet handed over, are dropped
    // (their releases run here).
    ~SysInfoReplyParser();

    SysInfoReplyParser(const SysInfoReplyParser&) = delete;
    SysInfoReplyParser& operator=(const SysInfoReplyParser&) = delete;

    // |release| (may be null) runs on this thread right after the handler has taken the reply
    // of |payload|, or when the payload does not parse.
    void parse(const QByteArray& payload, Release release = {});

    // Bytes of the payloads given whose replies have not been handed over yet. Any thread.
    qint64 queuedBytes() const;

    // Test seam: |hook| runs on the parser's thread before each payload is cut and parsed, so
    // that a test can make the parser as slow as it likes. Null for none.
    void setBeforeParseForTesting(std::function<void()> hook);

private:
    using Reply = std::shared_ptr<const proto::system_info::SystemInfo>;

    // Gets an empty event for each payload or reply waiting and takes the oldest from the queue.
    // The data goes through the queues under the lock, not through the events: the thread
    // sanitizer sees the lock, and Qt's own hand-off of an event it cannot see.
    class Ear : public QObject
    {
    public:
        explicit Ear(std::function<void()> heard) : heard_(std::move(heard)) {}

    protected:
        void customEvent(QEvent*) override { heard_(); }

    private:
        const std::function<void()> heard_;
    };

    struct Payload
    {
        QByteArray bytes;
        Release release;
    };
    struct Parsed
    {
        Reply reply;  // Null for a payload that did not parse.
        SysInfoRequester::Cuts cuts;
        Release release;
        qint64 size = 0;
    };

    void onPayload();  // On |thread_|.
    void onReply();    // On the caller's thread.

    const Handler handler_;
    mutable std::mutex lock_;
    std::deque<Payload> payloads_;        // Under |lock_|.
    std::deque<Parsed> replies_;          // Under |lock_|.
    qint64 queued_bytes_ = 0;             // Under |lock_|.
    std::function<void()> before_parse_;  // Under |lock_|.
    // Lives on the caller's thread: the replies are handed over through it.
    Ear receiver_;
    QThread thread_;
    // Lives on |thread_|: the payloads are parsed through it.
    Ear* worker_;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_REPLY_PARSER_H
