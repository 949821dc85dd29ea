#ifndef CLIENT_UI_MANAGEMENT_LOCAL_HOST_DRAG_H
#define CLIENT_UI_MANAGEMENT_LOCAL_HOST_DRAG_H

#include "client/config/local_host_config.h"

#include <QDrag>
#include <QList>

// A drag of local hosts from the local group page to the sidebar.
//
// GUI thread only; a child of the widget that starts it.
class LocalHostDrag : public QDrag
{
    Q_OBJECT

public:
    explicit LocalHostDrag(QObject* drag_source);
    ~LocalHostDrag() override;

    // Hands the drag a new LocalHostMimeData holding |hosts|.
    void setHosts(const QList<LocalHostConfig>& hosts, const QString& mime_type);

private:
    Q_DISABLE_COPY(LocalHostDrag)
};

#endif  // CLIENT_UI_MANAGEMENT_LOCAL_HOST_DRAG_H
