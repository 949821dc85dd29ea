#include "client/ui/management/local_group_drag.h"

#include "client/ui/management/local_group_mime_data.h"

LocalGroupDrag::LocalGroupDrag(QObject* drag_source) : QDrag(drag_source) {}

LocalGroupDrag::~LocalGroupDrag() = default;

void LocalGroupDrag::setGroupItem(SidebarLocalGroup* item, const QString& mime_type)
{
    auto* mime_data = new LocalGroupMimeData();
    mime_data->setGroupItem(item, mime_type);
    setMimeData(mime_data);
}
