/*
 * Pins down what the access log page sends: the filter fields, the day limits in a given time
 * zone, and the snapshot id over the life of a listing. Days are turned to seconds in the local
 * zone, so the tests that check times first switch TZ through a scoped guard. The others leave
 * days unset and need no guard.
 */
#include "client/ui/router_admin/access_log_query.h"

#include "client/ui/management/page_model.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// Runs a test in another time zone and puts the old one back.
class ScopedTimeZone
{
public:
    // Remembers whether TZ existed at all, because qgetenv gives an empty value both for a missing
    // variable and for an empty one.
    explicit ScopedTimeZone(const char* zone) : had_(qEnvironmentVariableIsSet("TZ"))
    {
        // The old value must be read before it is overwritten; tzset then makes the C library take
        // up the new zone.
        old_ = qgetenv("TZ");
        qputenv("TZ", zone);
        ::tzset();
    }
    // A variable that did not exist is removed again, not left behind empty.
    ~ScopedTimeZone()
    {
        if (had_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        ::tzset();
    }

private:
    const bool had_;
    QByteArray old_;
};

std::string bytesOf(const google::protobuf::MessageLite& message)
{
    return message.SerializeAsString();
}

TEST(AccessLogQueryTest, FilterFieldsAsTheRouterReadsThem)
{
    const ScopedTimeZone zone("UTC");
    using Filter = AccessLogQuery::Filter;
    // One filter and the message fields expected from it; the name is printed when a check fails.
    struct Case
    {
        const char* what;
        Filter filter;
        int64_t time_from;
        int64_t time_to;
        int session_type;
        std::string user, client, host;
    };
    Filter trimmed;
    trimmed.user = u"  ann \t"_s;
    trimmed.client = u" 10.0.0.1 "_s;
    trimmed.host = u"\n42"_s;
    Filter days;
    days.from = QDate(2024, 3, 9);
    days.to = QDate(2024, 3, 9);
    // Nothing swaps the days: From gives 10 March, 1710028800, and To gives the start of 2 March,
    // 1709337600.
    Filter reversed;
    reversed.from = QDate(2024, 3, 10);
    reversed.to = QDate(2024, 3, 1);
    Filter year_end;
    year_end.to = QDate(2023, 12, 31);
    Filter chat;
    chat.session_type = 16;
    Filter unicode;
    unicode.user = u"Пётр"_s;
    const std::vector<Case> cases = {
        {"every filter off", {}, 0, 0, 0, "", "", ""},
        {"texts trimmed", trimmed, 0, 0, 0, "ann", "10.0.0.1", "42"},
        {"one day covered whole", days, 1709942400, 1710028800, 0, "", "", ""},
        {"a To before From goes out unchanged", reversed, 1710028800, 1709337600, 0, "", "", ""},
        {"the last day of a year ends on the next 1 January", year_end, 0, 1704067200, 0, "", "",
         ""},
        {"chat", chat, 0, 0, 16, "", "", ""},
        {"UTF-8 texts", unicode, 0, 0, 0, "Пётр", "", ""},
    };
    for (const Case& c : cases)
    {
        const proto::router::AccessLogFilter filter = AccessLogQuery::makeFilter(c.filter);
        EXPECT_EQ(filter.time_from(), c.time_from) << c.what;
        EXPECT_EQ(filter.time_to(), c.time_to) << c.what;
        EXPECT_EQ(filter.session_type(), c.session_type) << c.what;
        EXPECT_EQ(filter.user_name(), c.user) << c.what;
        EXPECT_EQ(filter.client(), c.client) << c.what;
        EXPECT_EQ(filter.host(), c.host) << c.what;
    }
}

TEST(AccessLogQueryTest, EveryFilterOffStillSendsAnEmptyFilter)
{
    AccessLogQuery query;
    PageModel pages;
    pages.setPageSize(100);
    const proto::router::AccessLogListRequest request = query.request({}, pages);
    EXPECT_TRUE(request.has_filter());
    // Field 5, length 0: the router tells "no filter" from "filter absent".
    const std::string bytes = bytesOf(request);
    // The length 2 is needed: without it the string would end at the zero byte and hold only the
    // tag.
    EXPECT_NE(bytes.find(std::string("\x2A\x00", 2)), std::string::npos);
}

TEST(AccessLogQueryTest, DaysStartAtTheLocalStartOfDayWhereMidnightDoesNotExist)
{
    // The clocks there jump from 00:00 to 01:00 on 10 March 2024: that day starts at 01:00.
    const ScopedTimeZone zone("America/Havana");
    AccessLogQuery::Filter from;
    from.from = QDate(2024, 3, 10);
    // The 9th ends where the 10th starts, so both filters must give the same second, 05:00 UTC.
    AccessLogQuery::Filter to;
    to.to = QDate(2024, 3, 9);
    EXPECT_EQ(AccessLogQuery::makeFilter(from).time_from(), 1710046800);
    EXPECT_EQ(AccessLogQuery::makeFilter(to).time_to(), 1710046800);
}

TEST(AccessLogQueryTest, OnlyPageMovesOfOneListingCarryItsSnapshot)
{
    AccessLogQuery query;
    PageModel pages;
    pages.setPageSize(25);
    pages.setTotalCount(100);

    EXPECT_EQ(query.request({}, pages).max_entry_id(), 0);
    // Stands in for a good reply; the move to page 2 that follows must carry this id.
    query.onReply(4711);
    pages.setCurrentPage(2);
    const proto::router::AccessLogListRequest moved = query.request({}, pages);
    EXPECT_EQ(moved.max_entry_id(), 4711);
    EXPECT_EQ(moved.offset(), 50);
    EXPECT_EQ(moved.count(), 25);

    // The page model still stands on page 2, which shows that the snapshot is dropped by restart()
    // and not by a page change.
    query.restart();
    EXPECT_EQ(query.request({}, pages).max_entry_id(), 0);
}

}  // namespace
