#include "client/ui/management/local_group_mime_data.h"

LocalGroupMimeData::LocalGroupMimeData() = default;

LocalGroupMimeData::~LocalGroupMimeData() = default;

void LocalGroupMimeData::setGroupItem(SidebarLocalGroup* item, const QString& mime_type)
{
    item_ = item;
    setData(mime_type, QByteArray());
}
