#ifndef CLIENT_UI_ROUTER_ADMIN_ACCESS_LOG_QUERY_H
#define CLIENT_UI_ROUTER_ADMIN_ACCESS_LOG_QUERY_H

#include "messages/router_admin.pb.h"

#include <QDate>
#include <QString>

#include <optional>

class PageModel;

// The requests of the access log page, apart from its widgets: what the filter row sends, and the
// snapshot that keeps the pages of one listing still while the router logs new sessions. A
// listing starts with snapshot 0; the router answers with the highest entry id it counted, and
// only moving between the pages of that listing (or the clamp after a shrunken total) sends it
// back. Anything that starts another listing (showing the page, reload, a filter or page-size
// change) starts from 0 again.
//
// GUI thread only; a member of the access log page.
class AccessLogQuery
{
public:
    // What the filter row shows.
    struct Filter
    {
        std::optional<QDate> from;  // Checked "From" day.
        std::optional<QDate> to;    // Checked "To" day.
        int session_type = 0;       // 0: all session types.
        QString user;
        QString client;
        QString host;
    };

    // Days become the start of the local day, never a midnight built by hand: a day whose clock
    // jumps at 00:00 has no midnight. "To" is the start of the next day, so the day counts whole.
    // No check relates the two days. Texts are trimmed.
    static proto::router::AccessLogFilter makeFilter(const Filter& filter);

    // The request for the current page of |pages| with the snapshot held now.
    proto::router::AccessLogListRequest request(const Filter& filter, const PageModel& pages) const;

    // A new listing: the next request goes out with snapshot 0.
    void restart() { snapshot_id_ = 0; }
    // A good reply: its snapshot goes with the page moves that follow.
    void onReply(qint64 max_entry_id) { snapshot_id_ = max_entry_id; }
    qint64 snapshotId() const { return snapshot_id_; }

private:
    qint64 snapshot_id_ = 0;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ACCESS_LOG_QUERY_H
