/*
 * Turns the filter row and the page position into the router's list request. An unchecked day
 * leaves its time field at 0, and the snapshot id goes out as restart() or onReply() last left it.
 */
#include "client/ui/router_admin/access_log_query.h"

#include "client/ui/management/page_model.h"

#include <QDateTime>

// static
proto::router::AccessLogFilter AccessLogQuery::makeFilter(const Filter& filter)
{
    proto::router::AccessLogFilter result;
    if (filter.from)
        result.set_time_from(filter.from->startOfDay().toSecsSinceEpoch());
    // The end is exclusive: in UTC, 31 December 2023 gives 1704067200, the first second of 2024.
    if (filter.to)
        result.set_time_to(filter.to->addDays(1).startOfDay().toSecsSinceEpoch());
    result.set_session_type(static_cast<proto::peer::SessionType>(filter.session_type));
    result.set_user_name(filter.user.trimmed().toStdString());
    result.set_client(filter.client.trimmed().toStdString());
    result.set_host(filter.host.trimmed().toStdString());
    return result;
}

proto::router::AccessLogListRequest AccessLogQuery::request(const Filter& filter,
                                                            const PageModel& pages) const
{
    proto::router::AccessLogListRequest request;
    // Pages count from 0: page 2 of 25 rows starts at offset 50.
    request.set_offset(pages.current_page * pages.page_size);
    request.set_count(pages.page_size);
    request.set_max_entry_id(snapshot_id_);
    *request.mutable_filter() = makeFilter(filter);
    return request;
}
