#ifndef COMMON_SYS_INFO_SYS_INFO_REQUESTER_H
#define COMMON_SYS_INFO_SYS_INFO_REQUESTER_H

#include "base/threading/thread_checker.h"
#include "messages/system_info.pb.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

// The asking side of a system-information session, without any window: it builds the request of
// a category and of each move through an event log, keeps the categories whose reply has not
// come yet, and keeps the cursors of the last event-log page with the moves that page offers.
// Replies are matched by the category in their header, never by order. Lives on the thread that
// made it (the session window's GUI thread); owned by whoever sends its requests.
class SysInfoRequester
{
public:
    // The ways through an event log: FIRST is its newest page (also the first page of a log just
    // chosen), PREVIOUS the page just newer than the last one, NEXT the page just older, LAST the
    // oldest page. The event-log page offers them under these names and numbers.
    enum class EventLogMove
    {
        FIRST = 0,
        PREVIOUS = 1,
        NEXT = 2,
        LAST = 3
    };

    // Events asked for per page: enough for a screen, never the whole log.
    static constexpr uint32_t kEventLogRecordCount = 1000;
    // Entries kept of any other list of a reply (processes, applications, connections, open
    // files, ...): well above what a busy server lists, so that no honest list is cut, and few
    // enough that its page is built in seconds rather than the minutes a flood of millions takes.
    static constexpr int64_t kMaxListEntries = 100000;
    // Entries kept of a list inside one entry (an adapter's addresses, a drive's attributes, a
    // user's groups, a monitor's timings, ...) and of each of the processor's lists: honest ones
    // hold some dozens at most, and a page shows each as a row of its entry.
    static constexpr int64_t kMaxNestedEntries = 1000;
    // Records kept of each table of the DMI reply (its BIOS, processors, memory devices, ...): a
    // computer has some dozens of a type at most.
    static constexpr int64_t kMaxDmiRecords = 1000;
    // The longest text of a reply that is kept whole, in bytes of UTF-8: more than a cell shows.
    // A longer one keeps what fits before kCutMark, whole characters only, and ends with the mark.
    static constexpr int64_t kMaxTextBytes = 64 * 1024;
    static constexpr char kCutMark[] = "\xE2\x80\xA6";  // U+2026, an ellipsis.

    // What cutLists dropped of one payload, for the page that shows it to say so.
    struct Cuts
    {
        // Lists cut (the one event past those asked for, which the event-log page tells of
        // itself, not counted), and the fewest and the most entries a cut list kept.
        int64_t lists = 0;
        int64_t fewest_kept = 0;
        int64_t most_kept = 0;
        // Texts cut to kMaxTextBytes.
        int64_t texts = 0;

        // Counts one more list cut to |kept| entries.
        void addList(int64_t kept);
    };

    SysInfoRequester();

    // The request for |category|, which is outstanding from now on (once, however often it is
    // asked for). For the event-log category it asks again for the page asked for last: at
    // first the newest page of the system log.
    proto::system_info::SystemInfoRequest request(std::string_view category);

    // Chooses another log (or the same one again) and asks for its newest page.
    proto::system_info::SystemInfoRequest selectEventLog(
        proto::system_info::EventLogs_Event_Type log);
    proto::system_info::EventLogs_Event_Type eventLog() const;

    // Whether the last event-log reply offers |move|: none before the first page, none after a
    // reply without a page, and otherwise none towards an end the page already holds.
    bool canMove(EventLogMove move) const;
    // The request of |move| from the last page; nothing when that page does not offer it.
    std::optional<proto::system_info::SystemInfoRequest> move(EventLogMove move);

    // Parses one payload from the host into |reply| and takes it as onReply does. A payload that
    // does not parse is logged and changes nothing: its category cannot be read, so it stays
    // outstanding.
    bool onPayload(const QByteArray& payload, proto::system_info::SystemInfo* reply);

    // A reply payload whose lists are cut before anything is parsed, so that parsing a list of
    // millions costs a walk over its bytes, not an object per entry. Each list of the category
    // field keeps its first kMaxListEntries entries (the processor's lists kMaxNestedEntries);
    // the event-log page keeps the kEventLogRecordCount events asked for and one more (which
    // tells the page that the host sent too many), and each table of the DMI reply its first
    // kMaxDmiRecords. A list inside an entry keeps its first kMaxNestedEntries, and
    // kMaxListEntries across the category's entries (kMaxDmiRecords across a DMI table's). Every text longer than kMaxTextBytes is cut
    // to that length with kCutMark at its end, at any depth of the reply. Each cut list gets a
    // log line, and the cut texts one. Every other byte is kept as sent; a payload within the
    // bounds, and one that does not read as a message, comes back unchanged. What was cut is
    // counted into |cuts| when it is not null.
    static QByteArray cutLists(const QByteArray& payload, Cuts* cuts = nullptr);
    // The reply's category is no longer outstanding (whether or not it was); an event-log reply
    // replaces the cursors and the moves on offer, and one without a page offers no move.
    void onReply(const proto::system_info::SystemInfo& reply);

    bool isPending(std::string_view category) const;
    size_t pendingCount() const;

    // The number of the SystemInfo field that carries |category|; 0 for a text that names no
    // category (texts are compared byte for byte: no case folding, braces or trimming).
    static int replyField(std::string_view category);
    // Whether |reply| holds the field that carries |category|, present even when empty.
    static bool carries(const proto::system_info::SystemInfo& reply, std::string_view category);

private:
    proto::system_info::SystemInfoRequest doMakeRequest(std::string_view category);

    std::set<std::string, std::less<>> pending_;

    // The page asked for last; a refresh asks for it again.
    proto::system_info::EventLogs_Event_Type log_;
    std::string cursor_;
    proto::system_info::EventLogsData_Direction direction_;

    // The two ends of the last page received: first the newest event, last the oldest.
    std::string first_cursor_;
    std::string last_cursor_;
    bool has_page_ = false;
    bool at_newest_ = false;
    bool at_oldest_ = false;

    ThreadChecker thread_checker_;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_REQUESTER_H
