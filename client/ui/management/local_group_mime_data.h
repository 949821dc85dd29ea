#ifndef CLIENT_UI_MANAGEMENT_LOCAL_GROUP_MIME_DATA_H
#define CLIENT_UI_MANAGEMENT_LOCAL_GROUP_MIME_DATA_H

#include "client/ui/management/sidebar_local_group.h"

#include <QMimeData>

// The payload of a drag of a local group inside the sidebar: the dragged row (not owned; the
// sidebar holds its refreshes back while the drag runs, so the row outlives it). In-process only.
//
// GUI thread only; owned by its drag.
class LocalGroupMimeData : public QMimeData
{
    Q_OBJECT

public:
    LocalGroupMimeData();
    ~LocalGroupMimeData() override;

    void setGroupItem(SidebarLocalGroup* item, const QString& mime_type);
    SidebarLocalGroup* groupItem() const { return item_; }

private:
    SidebarLocalGroup* item_ = nullptr;

    Q_DISABLE_COPY(LocalGroupMimeData)
};

#endif  // CLIENT_UI_MANAGEMENT_LOCAL_GROUP_MIME_DATA_H
