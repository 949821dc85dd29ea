/*
 * Keeps the hosts as plain objects and registers an empty byte array, so that QMimeData lists the
 * type.
 */
#include "client/ui/management/local_host_mime_data.h"

LocalHostMimeData::LocalHostMimeData() = default;

LocalHostMimeData::~LocalHostMimeData() = default;

void LocalHostMimeData::setHosts(const QList<LocalHostConfig>& hosts, const QString& mime_type)
{
    hosts_ = hosts;
    setData(mime_type, QByteArray());
}
