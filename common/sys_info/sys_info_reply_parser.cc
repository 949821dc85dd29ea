#include "common/sys_info/sys_info_reply_parser.h"

#include "base/serialization.h"
#include "common/sys_info/sys_info_requester.h"

#include <utility>

SysInfoReplyParser::SysInfoReplyParser(Handler handler)
    : handler_(std::move(handler)), worker_(new QObject())
{
    thread_.setObjectName(QStringLiteral("SysInfoReplyParser"));
    worker_->moveToThread(&thread_);
    thread_.start();
}

SysInfoReplyParser::~SysInfoReplyParser()
{
    thread_.quit();
    thread_.wait();
    // The thread is done: nothing else reaches the worker.
    delete worker_;
}

void SysInfoReplyParser::parse(const QByteArray& payload)
{
    // One thread takes the payloads in turn and hands the replies back in turn.
    QMetaObject::invokeMethod(
        worker_,
        [receiver = &receiver_, handler = handler_, payload]
        {
            // Lists longer than asked for or than any computer has are cut before the reply is
            // parsed: millions of entries would each become an object first.
            auto reply = std::make_shared<proto::system_info::SystemInfo>();
            if (!parseMessage(SysInfoRequester::cutLists(payload), reply.get(),
                              "Unable to parse system info"))
                return;
            // The receiver outlives the thread (the destructor waits for it), and an event still
            // queued for it when it goes is dropped with it.
            QMetaObject::invokeMethod(
                receiver,
                [handler, reply = std::shared_ptr<const proto::system_info::SystemInfo>(
                              std::move(reply))] { handler(reply); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}
