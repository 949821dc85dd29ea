#ifndef CLIENT_ROUTER_ROUTER_PAGE_CUT_H
#define CLIENT_ROUTER_ROUTER_PAGE_CUT_H

#include <QList>
#include <QtGlobal>

// A router answers a page request with the rows it chooses to send. Whoever asked for |asked|
// rows keeps that many at most, so a router that sends a flood costs a page and no more.

// How many of |received| rows to keep for a page of |asked| (a negative size asks for none).
// When the router sent more, logs "Page of <what> cut to N of M rows" at warning level.
qsizetype routerPageRowCount(qsizetype received, qint64 asked, const char* what);

// The first rows of |rows| that a page of |asked| keeps, in the router's order.
template <class Row, class Rows>
QList<Row> routerPageRows(const Rows& rows, qint64 asked, const char* what)
{
    const qsizetype count = routerPageRowCount(static_cast<qsizetype>(rows.size()), asked, what);
    return QList<Row>(rows.begin(), rows.begin() + count);
}

#endif  // CLIENT_ROUTER_ROUTER_PAGE_CUT_H
