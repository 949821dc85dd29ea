/*
 * Keeps the row as a pointer; the MIME type is set with empty data, merely announcing it.
 */
#include "client/ui/management/router_group_mime_data.h"

RouterGroupMimeData::RouterGroupMimeData() = default;

RouterGroupMimeData::~RouterGroupMimeData() = default;

void RouterGroupMimeData::setGroupItem(SidebarRouterGroup* item, const QString& mime_type)
{
    item_ = item;
    setData(mime_type, QByteArray());
}
