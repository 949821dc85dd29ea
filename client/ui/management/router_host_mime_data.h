#ifndef CLIENT_UI_MANAGEMENT_ROUTER_HOST_MIME_DATA_H
#define CLIENT_UI_MANAGEMENT_ROUTER_HOST_MIME_DATA_H

#include "client/router/router_host.h"

#include <QList>
#include <QMimeData>

// The payload of a drag of router hosts from a router host page: copies of the hosts, announced
// under the MIME type of the page that started the drag. In-process only: nothing is encoded.
//
// GUI thread only; owned by its drag.
class RouterHostMimeData : public QMimeData
{
    Q_OBJECT

public:
    RouterHostMimeData();
    ~RouterHostMimeData() override;

    void setHosts(const QList<RouterHost>& hosts, const QString& mime_type);
    const QList<RouterHost>& hosts() const { return hosts_; }

private:
    QList<RouterHost> hosts_;

    Q_DISABLE_COPY(RouterHostMimeData)
};

#endif  // CLIENT_UI_MANAGEMENT_ROUTER_HOST_MIME_DATA_H
