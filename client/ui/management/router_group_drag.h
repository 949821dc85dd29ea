#ifndef CLIENT_UI_MANAGEMENT_ROUTER_GROUP_DRAG_H
#define CLIENT_UI_MANAGEMENT_ROUTER_GROUP_DRAG_H

#include "client/ui/management/sidebar_router_group.h"

#include <QDrag>

// A drag of a router group inside the sidebar.
//
// GUI thread only; a child of the widget that starts it.
class RouterGroupDrag : public QDrag
{
    Q_OBJECT

public:
    explicit RouterGroupDrag(QObject* drag_source);
    ~RouterGroupDrag() override;

    // Hands the drag a new RouterGroupMimeData holding |item|.
    void setGroupItem(SidebarRouterGroup* item, const QString& mime_type);

private:
    Q_DISABLE_COPY(RouterGroupDrag)
};

#endif  // CLIENT_UI_MANAGEMENT_ROUTER_GROUP_DRAG_H
