#include "client/ui/management/page_model.h"

#include "base/logging.h"

#include <algorithm>

void PageModel::clear()
{
    total_count = 0;
    current_page = 0;
}

qint64 PageModel::pageCount() const
{
    if (total_count <= 0)
        return 1;
    return (total_count + page_size - 1) / page_size;
}

void PageModel::setCurrentPage(qint64 page)
{
    current_page = std::max<qint64>(std::min(page, pageCount() - 1), 0);
}

void PageModel::setPageSize(qint64 page_size)
{
    // The names make the check's text.
    CHECK_GT(page_size, 0);
    this->page_size = page_size;
    setCurrentPage(current_page);
}

bool PageModel::setTotalCount(qint64 total_count)
{
    CHECK_GE(total_count, 0);
    this->total_count = total_count;
    const qint64 old_page = current_page;
    setCurrentPage(current_page);
    return current_page != old_page;
}
