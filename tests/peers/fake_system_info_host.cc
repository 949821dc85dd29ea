/*
 * Answers system-information requests from canned state, on channel 0 only. answer() parses and
 * records a request, then takes the first source that applies: silence, an override, a page cut
 * from an event log, the fixture, or a bare header. The setters and answer() share one mutex, so a
 * test can change replies while requests arrive. Event-log paging relies on eventCursor() and
 * cursorIndex() being exact inverses.
 */
#include "tests/peers/fake_system_info_host.h"

#include "messages/system_info_constants.h"

#include <algorithm>

namespace
{

// Cursors are this host's business: a tag, a byte that is no UTF-8, and the index scrambled so
// that a client reading them would learn nothing.
constexpr char kCursorTag[] = "fake-log\xff";
// XOR with the same mask undoes itself, so both cursor functions must use this one constant.
constexpr uint32_t kCursorMask = 0x5a3c96e1;

// Anything but the tag plus exactly four bytes gives nullopt, which eventLogPage() answers with an
// empty page.
std::optional<int> cursorIndex(const std::string& cursor)
{
    // Built from the C string, so the terminating zero is not part of it: the tag is 9 bytes and a
    // whole cursor 13.
    const std::string tag(kCursorTag);
    if (cursor.size() != tag.size() + 4 || cursor.compare(0, tag.size(), tag) != 0)
        return std::nullopt;
    uint32_t value = 0;
    // Lowest byte first, as eventCursor() writes them. The cast to uint8_t comes first because a
    // signed char of 0x80 or more would otherwise spread ones over the higher bytes.
    for (size_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(cursor[tag.size() + i])) << (8 * i);
    return static_cast<int>(value ^ kCursorMask);
}

}  // namespace

void FakeSystemInfoHost::setFixtures(const std::map<std::string, std::string>& fixtures)
{
    std::lock_guard lock(mutex_);
    // The map's names are ignored. Bytes that do not parse are skipped, and of two fixtures with
    // one category the later in name order stays. The bytes are stored as given, not encoded
    // again.
    for (const auto& [name, bytes] : fixtures)
    {
        proto::system_info::SystemInfo reply;
        if (reply.ParseFromString(bytes))
            replies_[reply.header().category()] = QByteArray::fromStdString(bytes);
    }
}

void FakeSystemInfoHost::setSilent(const std::string& category, bool silent)
{
    std::lock_guard lock(mutex_);
    if (silent)
        silent_.insert(category);
    else
        silent_.erase(category);
}

// The payload is not parsed, so it may be malformed. It wins over event logs and fixtures, but not
// over silence.
void FakeSystemInfoHost::setOverride(const std::string& category, const QByteArray& payload)
{
    std::lock_guard lock(mutex_);
    overrides_[category] = payload;
}

void FakeSystemInfoHost::clearOverride(const std::string& category)
{
    std::lock_guard lock(mutex_);
    overrides_.erase(category);
}

// An empty list still counts as set: the log is then answered with an empty page that is both
// newest and oldest.
void FakeSystemInfoHost::setEventLog(proto::system_info::EventLogs_Event_Type log,
                                     std::vector<proto::system_info::EventLogs_Event> events)
{
    std::lock_guard lock(mutex_);
    event_logs_[log] = std::move(events);
}

// static
std::string FakeSystemInfoHost::eventCursor(int index)
{
    std::string cursor(kCursorTag);
    // Index 0 becomes 0x5a3c96e1, stored after the tag as e1 96 3c 5a.
    const uint32_t value = static_cast<uint32_t>(index) ^ kCursorMask;
    for (int i = 0; i < 4; ++i) cursor.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    return cursor;
}

// The caller must hold mutex_, and must have checked that the log was set, since at() throws
// otherwise.
QByteArray FakeSystemInfoHost::eventLogPage(
    const proto::system_info::SystemInfoRequest& request) const
{
    const proto::system_info::EventLogsData& data = request.event_logs_data();
    const std::vector<proto::system_info::EventLogs_Event>& events = event_logs_.at(data.type());
    const int total = static_cast<int>(events.size());
    // The limit is applied while the count is unsigned, so a huge request cannot turn into a
    // negative int.
    const int count = static_cast<int>(std::min<uint32_t>(data.record_count(), 1000));
    const bool older = data.direction() == proto::system_info::EventLogsData::DIRECTION_OLDER;

    // The page is [begin, end) in newest-first order.
    int begin = 0;
    int end = 0;
    // Without a cursor the page starts from one end of the log. With 10 events and a count of 3,
    // older gives [0, 3) and the other direction [7, 10).
    if (data.cursor().empty())
    {
        begin = older ? 0 : std::max(0, total - count);
        end = older ? std::min(total, count) : total;
    }
    else if (const std::optional<int> at = cursorIndex(data.cursor()); at && *at < total)
    {
        // The cursor's own event is left out. With 10 events, a count of 3 and a cursor at 4,
        // older gives [5, 8) and newer [1, 4).
        begin = older ? *at + 1 : std::max(0, *at - count);
        end = older ? std::min(total, *at + 1 + count) : *at;
    }

    proto::system_info::SystemInfo reply;
    reply.mutable_header()->set_category(kSystemInfo_EventLogs);
    proto::system_info::EventLogs* page = reply.mutable_event_logs();
    page->set_type(data.type());
    for (int i = begin; i < end; ++i) *page->add_event() = events[static_cast<size_t>(i)];
    // An empty page has no events to point at, so it carries no cursors.
    if (begin < end)
    {
        page->set_first_cursor(eventCursor(begin));
        page->set_last_cursor(eventCursor(end - 1));
    }
    page->set_at_newest(begin == 0);
    page->set_at_oldest(end >= total);
    return QByteArray::fromStdString(reply.SerializeAsString());
}

std::optional<QByteArray> FakeSystemInfoHost::answer(uint8_t channel_id, const QByteArray& payload)
{
    if (channel_id != 0)
        return std::nullopt;

    proto::system_info::SystemInfoRequest request;
    if (!request.ParseFromArray(payload.constData(), static_cast<int>(payload.size())))
        return std::nullopt;

    std::lock_guard lock(mutex_);
    // Recorded before the silence check, so a test can see requests that got no answer. Both lists
    // grow together: one index means the same request in each.
    requests_.push_back(request);
    payloads_.push_back(payload);
    const std::string& category = request.category();
    if (silent_.count(category))
        return std::nullopt;
    if (auto it = overrides_.find(category); it != overrides_.end())
        return it->second;
    // The count() check is what lets eventLogPage() use at(). A log without a list falls through
    // to the fixture.
    if (category == kSystemInfo_EventLogs && request.has_event_logs_data() &&
        event_logs_.count(request.event_logs_data().type()))
    {
        return eventLogPage(request);
    }
    if (auto it = replies_.find(category); it != replies_.end())
        return it->second;

    // A category without a fixture: the header alone, as a host that does not report it.
    proto::system_info::SystemInfo reply;
    reply.mutable_header()->set_category(category);
    return QByteArray::fromStdString(reply.SerializeAsString());
}

std::vector<proto::system_info::SystemInfoRequest> FakeSystemInfoHost::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<QByteArray> FakeSystemInfoHost::payloads() const
{
    std::lock_guard lock(mutex_);
    return payloads_;
}

void FakeSystemInfoHost::clearRequests()
{
    std::lock_guard lock(mutex_);
    requests_.clear();
    payloads_.clear();
}

QByteArray FakeSystemInfoHost::fixture(const std::string& category) const
{
    std::lock_guard lock(mutex_);
    auto it = replies_.find(category);
    return it == replies_.end() ? QByteArray() : it->second;
}

// static
QByteArray FakeSystemInfoHost::replyOfSize(const std::string& category, int size)
{
    proto::system_info::SystemInfo reply;
    reply.mutable_header()->set_category(category);
    reply.mutable_computer()->set_name("x");
    const int base = static_cast<int>(reply.ByteSizeLong());
    // The name's length prefix grows with the name; settle it in a few steps.
    int name_size = size - base + 1;
    // For a size 299 above base, the first name has 300 letters. Both the name's and the computer
    // message's length prefixes grow to two bytes, so the reply is 2 over and the next round
    // settles on 298. A size below base never enters the loop and keeps the one-letter name.
    for (int i = 0; i < 4 && name_size > 0; ++i)
    {
        reply.mutable_computer()->set_name(std::string(static_cast<size_t>(name_size), 'n'));
        name_size += size - static_cast<int>(reply.ByteSizeLong());
    }
    return QByteArray::fromStdString(reply.SerializeAsString());
}
