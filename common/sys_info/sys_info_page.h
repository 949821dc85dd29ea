#ifndef COMMON_SYS_INFO_SYS_INFO_PAGE_H
#define COMMON_SYS_INFO_SYS_INFO_PAGE_H

#include <QString>

// One category page as the system-information view lists it: its key (the name under which the
// saved state and the MCP connector know it), its text in the category tree and the text of the
// group above it (empty for a top-level page), whether its tree shows anything, and whether a
// reply it waits for is still missing or still going into its tree. A plain value without widgets,
// so that the MCP connector can read the list; the view calls it SysInfoView::Page.
struct SysInfoPage
{
    QString key;
    QString name;
    QString group;
    bool has_data = false;
    bool refreshing = false;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_PAGE_H
