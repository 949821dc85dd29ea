/*
 * Builds the router's row and maps a status number to its icon; the constructor calls setStatus,
 * so the icon and the stored status are set from the start.
 */
#include "client/ui/management/sidebar_router.h"

#include <QIcon>

SidebarRouter::SidebarRouter(QTreeWidget* parent) : SidebarItem(ROUTER, -1, parent)
{
    setText(0, tr("Router"));
    setStatus(OFFLINE);
}

SidebarRouter::~SidebarRouter() = default;

void SidebarRouter::setStatus(int status)
{
    const char* icon = nullptr;
    switch (status)
    {
        case OFFLINE:
            icon = ":/img/router-offline.svg";
            break;
        case CONNECTING:
            icon = ":/img/router-connecting.svg";
            break;
        case TWO_FACTOR:
            icon = ":/img/router-lock.svg";
            break;
        case ONLINE:
            icon = ":/img/router-online.svg";
            break;
        case UNREADABLE:
            icon = ":/img/router-warning.svg";
            break;
        default:
            // Leaving before both setters keeps the stored status too, so it still matches the
            // icon.
            return;
    }
    setIcon(0, QIcon(QString::fromLatin1(icon)));
    setData(0, Qt::UserRole, status);
}
