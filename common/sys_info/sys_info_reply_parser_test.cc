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
// does not parse is logged and leaves no gap.
TEST(SysInfoReplyParserTest, RepliesComeInOrderCutAndWithoutTheBadOnes)
{
    constexpr int kBound = static_cast<int>(SysInfoRequester::kMaxListEntries);
    SystemInfo long_list;
    long_list.mutable_header()->set_category(kSystemInfo_Routes);
    for (int i = 0; i < kBound + 10; ++i) long_list.mutable_routes()->add_route();

    std::vector<std::shared_ptr<const SystemInfo>> replies;
    const QString log = test::capturedLog(
        [&]
        {
            SysInfoReplyParser parser([&replies](std::shared_ptr<const SystemInfo> reply)
                                      { replies.push_back(std::move(reply)); });
            parser.parse(computer("first"));
            parser.parse(QByteArray("\xff\xff\xff", 3));
            parser.parse(QByteArray::fromStdString(long_list.SerializeAsString()));
            for (int i = 0; i < 20; ++i) parser.parse(computer("n" + std::to_string(i)));
            ASSERT_TRUE(test::waitFor([&replies] { return replies.size() >= 22; },
                                      std::chrono::minutes(1)));
            // Nothing more comes.
            for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
        });

    ASSERT_EQ(replies.size(), 22u);
    EXPECT_EQ(replies[0]->computer().name(), "first");
    EXPECT_EQ(replies[1]->routes().route_size(), kBound);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(replies[static_cast<size_t>(i) + 2]->computer().name(), "n" + std::to_string(i));
    EXPECT_EQ(log.count(QStringLiteral("Unable to parse system info")), 1) << log.toStdString();
}

// A parser that goes with payloads still queued hands over nothing after it.
TEST(SysInfoReplyParserTest, NothingComesAfterTheParserGoes)
{
    int handled = 0;
    {
        SysInfoReplyParser parser([&handled](std::shared_ptr<const SystemInfo>) { ++handled; });
        for (int i = 0; i < 200; ++i) parser.parse(computer("name"));
    }
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(handled, 0);
}

}  // namespace
