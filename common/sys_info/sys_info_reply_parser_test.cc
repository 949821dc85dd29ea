#include "common/sys_info/sys_info_reply_parser.h"

#include "common/sys_info/sys_info_requester.h"
#include "messages/system_info_constants.h"
#include "tests/support/captured_log.h"
#include "tests/support/test_util.h"

#include <QByteArray>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using proto::system_info::SystemInfo;

QByteArray computer(const std::string& name)
{
    SystemInfo reply;
    reply.mutable_header()->set_category(kSystemInfo_Computer);
    reply.mutable_computer()->set_name(name);
    return QByteArray::fromStdString(reply.SerializeAsString());
}

// The replies come back in the order their payloads went in, with their lists cut; a payload that
// does not parse is logged and leaves no gap. Each payload is released in turn once its reply has
// been handed over (the bad one once it failed), and then nothing is queued.
TEST(SysInfoReplyParserTest, RepliesComeInOrderCutAndWithoutTheBadOnes)
{
    constexpr int kBound = static_cast<int>(SysInfoRequester::kMaxListEntries);
    SystemInfo long_list;
    long_list.mutable_header()->set_category(kSystemInfo_Routes);
    for (int i = 0; i < kBound + 10; ++i) long_list.mutable_routes()->add_route();

    std::vector<std::shared_ptr<const SystemInfo>> replies;
    // For each release in turn: its payload, and the replies handed over by then.
    std::vector<std::pair<int, size_t>> released;
    const QString log = test::capturedLog(
        [&]
        {
            SysInfoReplyParser parser([&replies](std::shared_ptr<const SystemInfo> reply,
                                          const SysInfoRequester::Cuts&)
                                      { replies.push_back(std::move(reply)); });
            int next = 0;
            const auto release = [&]
            {
                return [&, payload = next++]
                {
                    released.emplace_back(payload, replies.size());
                };
            };
            parser.parse(computer("first"), release());
            parser.parse(QByteArray("\xff\xff\xff", 3), release());
            parser.parse(QByteArray::fromStdString(long_list.SerializeAsString()), release());
            for (int i = 0; i < 20; ++i) parser.parse(computer("n" + std::to_string(i)), release());
            EXPECT_GT(parser.queuedBytes(), 2 * kBound);
            ASSERT_TRUE(test::waitFor([&released] { return released.size() >= 23; },
                                      std::chrono::minutes(1)));
            // Nothing more comes.
            for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
            EXPECT_EQ(parser.queuedBytes(), 0);
        });

    ASSERT_EQ(replies.size(), 22u);
    EXPECT_EQ(replies[0]->computer().name(), "first");
    EXPECT_EQ(replies[1]->routes().route_size(), kBound);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(replies[static_cast<size_t>(i) + 2]->computer().name(), "n" + std::to_string(i));
    EXPECT_EQ(log.count(QStringLiteral("Unable to parse system info")), 1) << log.toStdString();

    ASSERT_EQ(released.size(), 23u);
    for (int i = 0; i < 23; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(released[static_cast<size_t>(i)].first, i);
        // The bad payload is the second: it hands nothing over.
        EXPECT_EQ(released[static_cast<size_t>(i)].second, static_cast<size_t>(i < 2 ? 1 : i));
    }
}

// A parser that goes with payloads still queued hands over nothing after it, and releases them.
TEST(SysInfoReplyParserTest, NothingComesAfterTheParserGoes)
{
    int handled = 0;
    int released = 0;
    {
        SysInfoReplyParser parser([&handled](std::shared_ptr<const SystemInfo>, const SysInfoRequester::Cuts&) { ++handled; });
        for (int i = 0; i < 200; ++i) parser.parse(computer("name"), [&released] { ++released; });
    }
    EXPECT_EQ(released, 200);
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(released, 200);
}

}  // namespace
