#include "client/ui/management/local_host_drag.h"

#include "client/ui/management/local_host_mime_data.h"

LocalHostDrag::LocalHostDrag(QObject* drag_source) : QDrag(drag_source) {}

LocalHostDrag::~LocalHostDrag() = default;

void LocalHostDrag::setHosts(const QList<LocalHostConfig>& hosts, const QString& mime_type)
{
    auto* mime_data = new LocalHostMimeData();
    mime_data->setHosts(hosts, mime_type);
    setMimeData(mime_data);
}
