/*
 * Maps the current page of the joined result list back to a range within each source. addSource
 * keeps the total in step with the counts, and currentSlices intersects each source with the page.
 */
#include "client/ui/management/search_page_model.h"

#include "base/logging.h"

#include <algorithm>

void SearchPageModel::clear()
{
    match_counts.clear();
    page.clear();
}

int SearchPageModel::addSource(qint64 match_count)
{
    CHECK_GE(match_count, 0);
    match_counts.append(match_count);
    page.setTotalCount(page.total_count + match_count);
    return static_cast<int>(match_counts.size()) - 1;
}

QList<SearchPageModel::Slice> SearchPageModel::currentSlices() const
{
    QList<Slice> slices;
    const qint64 start = page.current_page * page.page_size;
    const qint64 end = start + page.page_size;

    qint64 first = 0;
    // With counts 3 and 10 and a page size of 5, page 0 gives {0, 0, 3} and {1, 0, 2}, and page 1
    // gives {1, 2, 5}. An empty source has from equal to to and yields no slice.
    for (int i = 0; i < match_counts.size(); ++i)
    {
        const qint64 last = first + match_counts[i];
        const qint64 from = std::max(first, start);
        const qint64 to = std::min(last, end);
        if (from < to)
            slices.append({i, from - first, to - from});
        // The sources after the one that reaches the end of the page are not looked at.
        if (last >= end)
            break;
        first = last;
    }
    return slices;
}
