#ifndef CLIENT_UI_MANAGEMENT_ROUTER_GROUP_MIME_DATA_H
#define CLIENT_UI_MANAGEMENT_ROUTER_GROUP_MIME_DATA_H

#include "client/ui/management/sidebar_router_group.h"

#include <QMimeData>

// The payload of a drag of a router group inside the sidebar: the dragged row (not owned; the
// sidebar holds its refreshes back while the drag runs, so the row outlives it). In-process only.
//
// GUI thread only; owned by its drag.
class RouterGroupMimeData : public QMimeData
{
    Q_OBJECT

public:
    RouterGroupMimeData();
    ~RouterGroupMimeData() override;

    void setGroupItem(SidebarRouterGroup* item, const QString& mime_type);
    SidebarRouterGroup* groupItem() const { return item_; }

private:
    SidebarRouterGroup* item_ = nullptr;

    Q_DISABLE_COPY(RouterGroupMimeData)
};

#endif  // CLIENT_UI_MANAGEMENT_ROUTER_GROUP_MIME_DATA_H
