#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_HOST_TABLE_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_HOST_TABLE_H

#include "client/config/host_config.h"
#include "client/router/router_host.h"
#include "client/ui/management/viewport_drag_gesture.h"

#include <QList>
#include <QString>
#include <Qt>

#include <functional>

class HostListModel;
class QDrag;
class QEvent;
class QObject;
class QTreeView;

// The table of router hosts that the group page and the approved-hosts page share: which hosts
// are selected, a new list shown with the selection kept on the same host ids, F2 to edit, and
// dragging the selected hosts (with the tab's MIME type of router hosts) onto the sidebar.
//
// GUI thread only; a member of its page, which owns the tree and the model.
class RouterHostTable
{
public:
    // What runs a drag; QDrag::exec by default.
    using DragExec = std::function<Qt::DropAction(QDrag* drag, Qt::DropActions actions)>;

    // |page| is the drag's source; neither it, |tree| nor |model| is owned.
    RouterHostTable(QObject* page, QTreeView* tree, HostListModel* model);

    // In the order of the selection model's selected rows.
    QList<RouterHost> selectedHosts() const;
    // The address book entry of the one host of |hosts|, named after its display name or, when
    // that is empty, its computer name; empty unless |hosts| holds exactly one valid host.
    static HostConfig hostConfig(const QList<RouterHost>& hosts);

    // Replaces the rows; the selected and current rows stay on the hosts still listed.
    void setHostsKeepingSelection(const QList<RouterHost>& hosts);

    const QString& mimeType() const { return mime_type_; }
    void setMimeType(const QString& mime_type) { mime_type_ = mime_type; }
    void setDragExec(DragExec exec) { drag_exec_ = std::move(exec); }

    // For the page's event filter on the tree and its viewport: F2 on the tree runs |edit|, and
    // the viewport's drag gesture drags the selected hosts, if |may_drag| (when given) allows it
    // at that moment. True when |event| is consumed.
    bool filterEvent(QObject* watched, QEvent* event, const std::function<void()>& edit,
                     const std::function<bool()>& may_drag = {});

private:
    void startDrag();

    QObject* const page_;         // Not owned.
    QTreeView* const tree_;       // Not owned.
    HostListModel* const model_;  // Not owned.
    QString mime_type_;
    ViewportDragGesture drag_gesture_;
    DragExec drag_exec_;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_HOST_TABLE_H
