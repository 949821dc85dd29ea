#ifndef COMMON_SYS_INFO_SYS_INFO_REPLY_PARSER_H
#define COMMON_SYS_INFO_SYS_INFO_REPLY_PARSER_H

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
// Made, used and destroyed on one thread with an event loop.
class SysInfoReplyParser
{
public:
    using Handler = std::function<void(std::shared_ptr<const proto::system_info::SystemInfo>)>;

    explicit SysInfoReplyParser(Handler handler);
    // Waits for the payload being parsed; the rest, and replies not yet handed over, are dropped.
    ~SysInfoReplyParser();

    SysInfoReplyParser(const SysInfoReplyParser&) = delete;
    SysInfoReplyParser& operator=(const SysInfoReplyParser&) = delete;

    void parse(const QByteArray& payload);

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

    void onPayload();  // On |thread_|.
    void onReply();    // On the caller's thread.

    const Handler handler_;
    std::mutex lock_;
    std::deque<QByteArray> payloads_;  // Under |lock_|.
    std::deque<Reply> replies_;        // Under |lock_|.
    // Lives on the caller's thread: the replies are handed over through it.
    Ear receiver_;
    QThread thread_;
    // Lives on |thread_|: the payloads are parsed through it.
    Ear* worker_;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_REPLY_PARSER_H
