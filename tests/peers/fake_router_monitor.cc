/*
 * Answers three administration members of a fake router from lists held in memory: connected
 * clients, client disconnects and the access log. install() registers lambdas that run the list or
 * disconnect method on the request and assign the result to the reply member. Tests fill the lists
 * through setters, while the router's thread reads and changes them through the hooks, so both
 * sides take the same mutex. Each reply is built as a copy under that lock, and a later change to
 * the lists cannot reach it.
 */
#include "tests/peers/fake_router_monitor.h"

#include "messages/router_constants.h"

#include <QString>

#include <algorithm>

namespace
{

// An empty |part| matches any text, so an unset filter field lets every entry through. The
// comparison goes through QString to ignore case beyond ASCII too.
bool contains(const std::string& text, const std::string& part)
{
    return part.empty() ||
           QString::fromStdString(text).contains(QString::fromStdString(part), Qt::CaseInsensitive);
}

}  // namespace

FakeRouterMonitor::FakeRouterMonitor() = default;

FakeRouterMonitor::~FakeRouterMonitor() = default;

void FakeRouterMonitor::install(FakeRouter::Options* options)
{
    // The key is the field number of the request member. The lambda captures this, so the monitor
    // has to stay at its address while the router can still call it.
    options->admin_hooks[4] =
        [this](const proto::router::AdminToRouter& request, proto::router::RouterToAdmin* reply)
    {
        *reply->mutable_client_list() = listClients(request.client_list_request());
    };
    options->admin_hooks[5] =
        [this](const proto::router::AdminToRouter& request, proto::router::RouterToAdmin* reply)
    {
        *reply->mutable_client_result() = disconnect(request.client_request());
    };
    options->admin_hooks[13] =
        [this](const proto::router::AdminToRouter& request, proto::router::RouterToAdmin* reply)
    {
        *reply->mutable_access_log_list() = listAccessLog(request.access_log_list_request());
    };
}

void FakeRouterMonitor::setClients(std::vector<proto::router::ClientInfo> clients)
{
    std::lock_guard lock(mutex_);
    clients_ = std::move(clients);
}

std::vector<proto::router::ClientInfo> FakeRouterMonitor::clients() const
{
    std::lock_guard lock(mutex_);
    return clients_;
}

void FakeRouterMonitor::setDisconnectCode(int64_t entry_id, const std::string& error_code)
{
    std::lock_guard lock(mutex_);
    disconnect_codes_[entry_id] = error_code;
}

void FakeRouterMonitor::addLogEntries(std::vector<proto::router::AccessLogEntry> entries)
{
    std::lock_guard lock(mutex_);
    for (proto::router::AccessLogEntry& entry : entries)
    {
        // Id 0 means unassigned. The counter stays one past the highest id seen, so given and
        // assigned ids can mix: on a new monitor, ids 0, 7, 0 are stored as 1, 7, 8.
        if (entry.entry_id() == 0)
            entry.set_entry_id(next_log_id_);
        next_log_id_ = std::max(next_log_id_, entry.entry_id() + 1);
        log_.push_back(std::move(entry));
    }
}

proto::router::ClientList FakeRouterMonitor::listClients(
    const proto::router::ClientListRequest& request) const
{
    std::lock_guard lock(mutex_);
    proto::router::ClientList list;
    list.set_request_id(request.request_id());
    list.set_error_code(proto::router::kErrorOk);
    // The total counts the whole list, not the page, so a client can tell how many pages remain.
    list.set_total_count(static_cast<int64_t>(clients_.size()));
    const int64_t size = static_cast<int64_t>(clients_.size());
    // With five clients, offset 3 and count 10 give indexes 3 and 4. An offset past the end gives
    // an empty page that still carries the total.
    for (int64_t i = std::max<int64_t>(request.offset(), 0);
         i < size && i < request.offset() + request.count(); ++i)
        *list.add_client() = clients_[static_cast<size_t>(i)];
    return list;
}

proto::router::ClientResult FakeRouterMonitor::disconnect(
    const proto::router::ClientRequest& request)
{
    std::lock_guard lock(mutex_);
    proto::router::ClientResult result;
    result.set_request_id(request.request_id());
    result.set_command_name(request.command_name());
    // Without a scripted code the answer is ok, also for an id that is not in the list, in which
    // case nothing is erased.
    const auto code = disconnect_codes_.find(request.entry_id());
    const std::string error_code =
        code == disconnect_codes_.end() ? std::string(proto::router::kErrorOk) : code->second;
    result.set_error_code(error_code);
    if (error_code == proto::router::kErrorOk)
    {
        std::erase_if(clients_, [&](const proto::router::ClientInfo& client)
                      { return client.entry_id() == request.entry_id(); });
    }
    return result;
}

// static
bool FakeRouterMonitor::matches(const proto::router::AccessLogFilter& filter,
                                const proto::router::AccessLogEntry& entry)
{
    if (filter.time_from() != 0 && entry.time() < filter.time_from())
        return false;
    // The range is half open: from 100 to 200 takes times 100 and 199 but not 200. A bound of 0
    // leaves that side open.
    if (filter.time_to() != 0 && entry.time() >= filter.time_to())
        return false;
    if (filter.session_type() != 0 && entry.session_type() != filter.session_type())
        return false;
    if (!contains(entry.user_name(), filter.user_name()))
        return false;
    if (!filter.client().empty() && !contains(entry.client_address(), filter.client()) &&
        !contains(entry.client_computer_name(), filter.client()))
        return false;
    // One text is tried against the id, the computer name and the address, and a single hit is
    // enough. The id is compared as decimal text, so "23" finds host 1234.
    if (!filter.host().empty() && !contains(std::to_string(entry.host_id()), filter.host()) &&
        !contains(entry.host_computer_name(), filter.host()) &&
        !contains(entry.host_address(), filter.host()))
        return false;
    return true;
}

proto::router::AccessLogList FakeRouterMonitor::listAccessLog(
    const proto::router::AccessLogListRequest& request) const
{
    std::lock_guard lock(mutex_);
    proto::router::AccessLogList list;
    list.set_request_id(request.request_id());
    list.set_error_code(proto::router::kErrorOk);

    // Newest first, cut at the listing's snapshot.
    std::vector<const proto::router::AccessLogEntry*> listed;
    int64_t max_id = 0;
    // Newest means appended last: the order comes from walking the log backwards, not from
    // comparing times.
    for (auto it = log_.rbegin(); it != log_.rend(); ++it)
    {
        if (request.max_entry_id() != 0 && it->entry_id() > request.max_entry_id())
            continue;
        if (!matches(request.filter(), *it))
            continue;
        // Pointers avoid copying entries outside the page. They stay valid because log_ cannot
        // change while the lock is held.
        listed.push_back(&*it);
        max_id = std::max(max_id, it->entry_id());
    }
    list.set_total_count(static_cast<int64_t>(listed.size()));
    // With ids 1 to 5 and pages of two, the first page holds 5 and 4 and answers 5. If entry 6
    // then arrives, offset 2 with that 5 sent back still gives 3 and 2, and the total stays 5.
    list.set_max_entry_id(request.max_entry_id() != 0 ? request.max_entry_id() : max_id);
    const int64_t size = static_cast<int64_t>(listed.size());
    for (int64_t i = std::max<int64_t>(request.offset(), 0);
         i < size && i < request.offset() + request.count(); ++i)
        *list.add_entry() = *listed[static_cast<size_t>(i)];
    return list;
}
