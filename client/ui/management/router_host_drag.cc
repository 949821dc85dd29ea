/*
 * Wraps the hosts in a new payload and passes it to QDrag, which takes ownership, so nothing is
 * deleted here.
 */
#include "client/ui/management/router_host_drag.h"

#include "client/ui/management/router_host_mime_data.h"

RouterHostDrag::RouterHostDrag(QObject* drag_source) : QDrag(drag_source) {}

RouterHostDrag::~RouterHostDrag() = default;

void RouterHostDrag::setHosts(const QList<RouterHost>& hosts, const QString& mime_type)
{
    auto* mime_data = new RouterHostMimeData();
    mime_data->setHosts(hosts, mime_type);
    setMimeData(mime_data);
}
