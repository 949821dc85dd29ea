#include "client/router/router_page_cut.h"

#include "base/logging.h"

#include <algorithm>

qsizetype routerPageRowCount(qsizetype received, qint64 asked, const char* what)
{
    const qint64 page = std::max<qint64>(asked, 0);
    if (received <= page)
        return received;
    LOG(LS_WARNING) << "Page of" << what << "cut to" << page << "of" << received << "rows";
    return static_cast<qsizetype>(page);
}
