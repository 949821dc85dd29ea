#ifndef CLIENT_UI_MANAGEMENT_LOCAL_GROUP_DRAG_H
#define CLIENT_UI_MANAGEMENT_LOCAL_GROUP_DRAG_H

#include "client/ui/management/sidebar_local_group.h"

#include <QDrag>

// A drag of a local group inside the sidebar.
//
// GUI thread only; a child of the widget that starts it.
class LocalGroupDrag : public QDrag
{
    Q_OBJECT

public:
    explicit LocalGroupDrag(QObject* drag_source);
    ~LocalGroupDrag() override;

    // Hands the drag a new LocalGroupMimeData holding |item|.
    void setGroupItem(SidebarLocalGroup* item, const QString& mime_type);

private:
    Q_DISABLE_COPY(LocalGroupDrag)
};

#endif  // CLIENT_UI_MANAGEMENT_LOCAL_GROUP_DRAG_H
