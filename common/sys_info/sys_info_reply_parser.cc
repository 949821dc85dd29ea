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
}

void SysInfoReplyParser::parse(const QByteArray& payload)
{
    // One thread takes the payloads in turn and hands the replies back in turn.
    {
        const std::lock_guard<std::mutex> hold(lock_);
        payloads_.push_back(payload);
    }
    QCoreApplication::postEvent(worker_, new QEvent(QEvent::User));
}

void SysInfoReplyParser::onPayload()
{
    QByteArray payload;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        if (payloads_.empty())
            return;
        payload = std::move(payloads_.front());
        payloads_.pop_front();
    }
    // Lists longer than asked for or than any computer has are cut before the reply is parsed:
    // millions of entries would each become an object first.
    auto reply = std::make_shared<proto::system_info::SystemInfo>();
    const bool parsed =
        parseMessage(SysInfoRequester::cutLists(payload), reply.get(), "Unable to parse system info");
    payload.clear();
    if (!parsed)
        return;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        replies_.push_back(std::move(reply));
    }
    // The receiver outlives the thread (the destructor waits for it).
    QCoreApplication::postEvent(&receiver_, new QEvent(QEvent::User));
}

void SysInfoReplyParser::onReply()
{
    Reply reply;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        if (replies_.empty())
            return;
        reply = std::move(replies_.front());
        replies_.pop_front();
    }
    handler_(reply);
}
