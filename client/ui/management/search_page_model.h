#ifndef CLIENT_UI_MANAGEMENT_SEARCH_PAGE_MODEL_H
#define CLIENT_UI_MANAGEMENT_SEARCH_PAGE_MODEL_H

#include "client/ui/management/page_model.h"

#include <QList>

// Pages the concatenation of several result sources taken in a fixed order (on the search page:
// the local address book, then the router) and tells which part of which source makes up the
// current page.
//
// A plain value owned by the page that uses it; no thread of its own.
class SearchPageModel
{
public:
    struct Slice
    {
        int source = 0;
        // Within the source.
        qint64 offset = 0;
        // Always above 0.
        qint64 count = 0;

        bool operator==(const Slice& other) const = default;
    };

    // Drops every source; the page size stays.
    void clear();

    // |match_count| must not be negative. Returns the new source's index.
    int addSource(qint64 match_count);

    // The parts of the current page, in source order.
    QList<Slice> currentSlices() const;

    QList<qint64> match_counts;
    PageModel page;
};

#endif  // CLIENT_UI_MANAGEMENT_SEARCH_PAGE_MODEL_H
