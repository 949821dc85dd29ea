#ifndef CLIENT_UI_MANAGEMENT_LOCAL_HOST_MIME_DATA_H
#define CLIENT_UI_MANAGEMENT_LOCAL_HOST_MIME_DATA_H

#include "client/config/local_host_config.h"

#include <QList>
#include <QMimeData>

// The payload of a drag of local hosts: copies of the records, announced under the MIME type of
// the page that started the drag, so only the matching sidebar takes it. In-process only:
// nothing is encoded.
//
// GUI thread only; owned by its drag.
class LocalHostMimeData : public QMimeData
{
    Q_OBJECT

public:
    LocalHostMimeData();
    ~LocalHostMimeData() override;

    void setHosts(const QList<LocalHostConfig>& hosts, const QString& mime_type);
    const QList<LocalHostConfig>& hosts() const { return hosts_; }

private:
    QList<LocalHostConfig> hosts_;

    Q_DISABLE_COPY(LocalHostMimeData)
};

#endif  // CLIENT_UI_MANAGEMENT_LOCAL_HOST_MIME_DATA_H
