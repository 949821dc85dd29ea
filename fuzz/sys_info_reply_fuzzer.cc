// Hostile system-information reply payloads through the session window's parser, counted against
// the channel's backlog as the network worker counts them: the worker reads no payload while the
// backlog is full and goes on once a release takes it below the low mark. Every payload is
// released exactly once, in the order given; the parser's queued bytes and the backlog both come
// back to zero; each reply handed over is the one a parse of the cut payload on this thread gives,
// with the same cuts, and nothing in it is left to cut.
//
// The first byte picks the marks (bit 0: the window's own, or small ones that an input of some
// kilobytes reaches, since the real ones take megabytes) and whether the parser is destroyed
// before its last replies are handed over (bit 1). Then frames (framed_input.h), up to the
// channel's frame size each: header bit 0 runs the event loop once after the payload is given.

#include "client/session/network_worker.h"
#include "common/sys_info/sys_info_reply_parser.h"
#include "common/sys_info/sys_info_requester.h"
#include "base/serialization.h"
#include "fuzz/framed_input.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace
{

constexpr qint64 kSmallHighMark = 1024;
constexpr qint64 kSmallLowMark = 512;
// Only catches a hang: a payload of the channel's size parses in well under a second.
constexpr int kWaitMs = 60000;

void check(bool condition)
{
    if (!condition)
        abort();
}

bool sameCuts(const SysInfoRequester::Cuts& a, const SysInfoRequester::Cuts& b)
{
    return a.lists == b.lists && a.fewest_kept == b.fewest_kept && a.most_kept == b.most_kept &&
           a.texts == b.texts;
}

// What a payload should come to: its cut reply written out, or nothing when it does not parse.
struct Expected
{
    std::optional<std::string> reply;
    SysInfoRequester::Cuts cuts;
    qint64 size = 0;
};

Expected expect(const QByteArray& payload)
{
    Expected expected;
    expected.size = payload.size();
    const QByteArray cut = SysInfoRequester::cutLists(payload, &expected.cuts);
    proto::system_info::SystemInfo reply;
    if (parseFromBytes(cut, &reply))
        expected.reply = reply.SerializeAsString();
    return expected;
}

// Runs the event loop until |done|, or aborts after kWaitMs.
template <typename Done>
void pumpUntil(Done done)
{
    const QDeadlineTimer deadline(kWaitMs);
    while (!done())
    {
        check(!deadline.hasExpired());
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /* argc */, char*** /* argv */)
{
    static int argc = 1;
    static char name[] = "sys_info_reply_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t mode = data[0];
    const bool small_marks = (mode & 1) != 0;
    const bool drop_early = (mode & 2) != 0;
    ReceiveBacklog backlog(small_marks ? kSmallHighMark : SysInfoReplyParser::kBacklogHighMark,
                           small_marks ? kSmallLowMark : SysInfoReplyParser::kBacklogLowMark);

    std::vector<Expected> expected;
    size_t released = 0;
    qint64 given_bytes = 0;
    qint64 released_bytes = 0;
    bool handed = false;  // The handler took the reply of the payload released next.
    {
        SysInfoReplyParser* parser_seen = nullptr;
        SysInfoReplyParser parser(
            [&](std::shared_ptr<const proto::system_info::SystemInfo> reply,
                const SysInfoRequester::Cuts& cuts)
            {
                // In order: the payload released next is the one this reply came from.
                check(released < expected.size() && !handed && reply);
                const Expected& next = expected[released];
                check(next.reply.has_value() && *next.reply == reply->SerializeAsString());
                check(sameCuts(cuts, next.cuts));
                SysInfoRequester::Cuts again;
                SysInfoRequester::cutLists(QByteArray::fromStdString(*next.reply), &again);
                check(again.lists == 0 && again.texts == 0);
                handed = true;
            });
        parser_seen = &parser;

        forEachFrame(data + 1, size - 1, TcpChannel::kMaxFrameSize,
                     [&](uint8_t header, const QByteArray& payload)
                     {
                         // As the worker: nothing is read while the backlog is full, until a
                         // release takes it below its low mark.
                         if (backlog.isFull())
                             pumpUntil([&] { return backlog.isBelowLowMark(); });
                         const size_t index = expected.size();
                         expected.push_back(expect(payload));
                         const qint64 bytes = payload.size();
                         backlog.add(bytes);
                         given_bytes += bytes;
                         parser.parse(payload,
                                      [&, index, bytes]
                                      {
                                          check(index == released);
                                          // A payload that parses is released right after its
                                          // reply, unless the parser drops it on its way out.
                                          check(handed == (parser_seen && expected[index].reply));
                                          handed = false;
                                          ++released;
                                          released_bytes += bytes;
                                          backlog.release(bytes);
                                          check(backlog.bytes() == given_bytes - released_bytes);
                                          check(!parser_seen || parser_seen->queuedBytes() ==
                                                                    given_bytes - released_bytes);
                                      });
                         check(parser.queuedBytes() <= given_bytes - released_bytes);
                         if (header & 1)
                             QCoreApplication::processEvents();
                     });

        if (!drop_early)
        {
            pumpUntil([&] { return released == expected.size(); });
            check(parser.queuedBytes() == 0);
        }
        else
        {
            // The destructor releases what it drops, with no reply.
            parser_seen = nullptr;
        }
    }
    check(released == expected.size());
    check(released_bytes == given_bytes);
    check(backlog.bytes() == 0 && !backlog.isFull());
    return 0;
}
