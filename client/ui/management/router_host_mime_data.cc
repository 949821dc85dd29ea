/*
 * Keeps the hosts as a list; the MIME type is set with empty data, merely announcing them.
 */
#include "client/ui/management/router_host_mime_data.h"

RouterHostMimeData::RouterHostMimeData() = default;

RouterHostMimeData::~RouterHostMimeData() = default;

void RouterHostMimeData::setHosts(const QList<RouterHost>& hosts, const QString& mime_type)
{
    hosts_ = hosts;
    setData(mime_type, QByteArray());
}
