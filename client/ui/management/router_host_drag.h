#ifndef CLIENT_UI_MANAGEMENT_ROUTER_HOST_DRAG_H
#define CLIENT_UI_MANAGEMENT_ROUTER_HOST_DRAG_H

#include "client/router/router_host.h"

#include <QList>

#include <QDrag>

// A drag of router hosts from a router host page to the sidebar.
//
// GUI thread only; a child of the widget that starts it.
class RouterHostDrag : public QDrag
{
    Q_OBJECT

public:
    explicit RouterHostDrag(QObject* drag_source);
    ~RouterHostDrag() override;

    // Hands the drag a new RouterHostMimeData holding |hosts|.
    void setHosts(const QList<RouterHost>& hosts, const QString& mime_type);

private:
    Q_DISABLE_COPY(RouterHostDrag)
};

#endif  // CLIENT_UI_MANAGEMENT_ROUTER_HOST_DRAG_H
