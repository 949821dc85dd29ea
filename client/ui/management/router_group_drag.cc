/*
 * Wraps a sidebar row in a new payload and passes it to QDrag, which takes ownership, so nothing
 * is deleted here.
 */
#include "client/ui/management/router_group_drag.h"

#include "client/ui/management/router_group_mime_data.h"

RouterGroupDrag::RouterGroupDrag(QObject* drag_source) : QDrag(drag_source) {}

RouterGroupDrag::~RouterGroupDrag() = default;

void RouterGroupDrag::setGroupItem(SidebarRouterGroup* item, const QString& mime_type)
{
    auto* mime_data = new RouterGroupMimeData();
    mime_data->setGroupItem(item, mime_type);
    setMimeData(mime_data);
}
