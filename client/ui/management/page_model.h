#ifndef CLIENT_UI_MANAGEMENT_PAGE_MODEL_H
#define CLIENT_UI_MANAGEMENT_PAGE_MODEL_H

#include <QtGlobal>

// The paging state of a list fetched one page at a time: the total, the page size and the
// zero-based page shown, which always lies within the page count (1 for an empty list). Owners
// read the fields directly, e.g. the offset of a page request is current_page * page_size.
//
// A plain value owned by the page that uses it; no thread of its own.
class PageModel
{
public:
    // Back to page 0 of an empty list; the page size stays.
    void clear();

    // 1 for an empty list.
    qint64 pageCount() const;

    // Clamped to the page count.
    void setCurrentPage(qint64 page);

    // Must be above 0 (a fixed choice of the caller). The page index stays, clamped.
    void setPageSize(qint64 page_size);

    // Must not be negative: a count from outside is clamped at 0 by the caller before it gets
    // here. True when the page shown no longer exists and the current page moved.
    bool setTotalCount(qint64 total_count);

    qint64 total_count = 0;
    qint64 page_size = 50;
    qint64 current_page = 0;
};

#endif  // CLIENT_UI_MANAGEMENT_PAGE_MODEL_H
