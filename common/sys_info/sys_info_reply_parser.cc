#include "common/sys_info/sys_info_reply_parser.h"

#include "base/serialization.h"
#include "common/sys_info/sys_info_requester.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

SysInfoReplyParser::SysInfoReplyParser(Handler handler)
    : handler_(std::move(handler)),
      receiver_([this] { onReply(); }),
      worker_(new Ear([this] { onPayload(); }))
{
    thread_.setObjectName(QStringLiteral("SysInfoReplyParser"));
    worker_->moveToThread(&thread_);
    thread_.start();
}

SysInfoReplyParser::~SysInfoReplyParser()
{
    thread_.quit();
    thread_.wait();
    // The thread is done: nothing else reaches the worker. Events still queued for the receiver
    // go with it.
    delete worker_;
    // What was given and not handed over is done with all the same, in the order it was given:
    // the parsed replies came from the older payloads.
    for (Parsed& parsed : replies_)
    {
        if (parsed.release)
            parsed.release();
    }
    for (Payload& payload : payloads_)
    {
        if (payload.release)
            payload.release();
    }
}

void SysInfoReplyParser::parse(const QByteArray& payload, Release release)
{
    // One thread takes the payloads in turn and hands the replies back in turn.
    {
        const std::lock_guard<std::mutex> hold(lock_);
        payloads_.push_back(Payload{payload, std::move(release)});
        queued_bytes_ += payload.size();
    }
    QCoreApplication::postEvent(worker_, new QEvent(QEvent::User));
}

qint64 SysInfoReplyParser::queuedBytes() const
{
    const std::lock_guard<std::mutex> hold(lock_);
    return queued_bytes_;
}

void SysInfoReplyParser::setBeforeParseForTesting(std::function<void()> hook)
{
    const std::lock_guard<std::mutex> hold(lock_);
    before_parse_ = std::move(hook);
}

void SysInfoReplyParser::onPayload()
{
    Payload payload;
    std::function<void()> before_parse;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        if (payloads_.empty())
            return;
        payload = std::move(payloads_.front());
        payloads_.pop_front();
        before_parse = before_parse_;
    }
    if (before_parse)
        before_parse();
    // Lists longer than asked for or than any computer has are cut before the reply is parsed:
    // millions of entries would each become an object first.
    auto reply = std::make_shared<proto::system_info::SystemInfo>();
    // One that does not parse is handed back all the same, for its release to run on the
    // caller's thread.
    Parsed parsed{nullptr, {}, std::move(payload.release), payload.bytes.size()};
    if (parseMessage(SysInfoRequester::cutLists(payload.bytes, &parsed.cuts), reply.get(),
                     "Unable to parse system info"))
        parsed.reply = std::move(reply);
    payload.bytes.clear();
    {
        const std::lock_guard<std::mutex> hold(lock_);
        replies_.push_back(std::move(parsed));
    }
    // The receiver outlives the thread (the destructor waits for it).
    QCoreApplication::postEvent(&receiver_, new QEvent(QEvent::User));
}

void SysInfoReplyParser::onReply()
{
    Parsed parsed;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        if (replies_.empty())
            return;
        parsed = std::move(replies_.front());
        replies_.pop_front();
    }
    if (parsed.reply)
        handler_(std::move(parsed.reply), parsed.cuts);
    {
        const std::lock_guard<std::mutex> hold(lock_);
        queued_bytes_ -= parsed.size;
    }
    if (parsed.release)
        parsed.release();
}
