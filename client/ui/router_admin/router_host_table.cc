#include "client/ui/router_admin/router_host_table.h"

#include "client/ui/management/router_host_drag.h"
#include "client/ui/router_admin/host_list_model.h"
#include "client/ui/router_admin/router_page_frame.h"

#include <QIcon>
#include <QKeyEvent>
#include <QTreeView>

RouterHostTable::RouterHostTable(QObject* page, QTreeView* tree, HostListModel* model)
    : page_(page), tree_(tree), model_(model)
{
}

QList<RouterHost> RouterHostTable::selectedHosts() const
{
    QList<RouterHost> hosts;
    for (const QModelIndex& index : tree_->selectionModel()->selectedRows())
    {
        if (const RouterHost* host = model_->hostAt(index.row()))
            hosts.append(*host);
    }
    return hosts;
}

// static
HostConfig RouterHostTable::hostConfig(const QList<RouterHost>& hosts)
{
    if (hosts.size() != 1 || hosts.first().host_id == kInvalidHostId)
        return HostConfig();
    const RouterHost& host = hosts.first();
    return HostConfig::forRouterHost(
        host.host_id, host.display_name.isEmpty() ? host.computer_name : host.display_name);
}

void RouterHostTable::setHostsKeepingSelection(const QList<RouterHost>& hosts)
{
    const RouterPageFrame::KeptSelection kept =
        RouterPageFrame::keepSelection(tree_,
                                       [this](int row, quint64* id)
                                       {
                                           const RouterHost* host = model_->hostAt(row);
                                           if (host)
                                               *id = host->host_id;
                                           return host != nullptr;
                                       });
    model_->setHosts(hosts);
    RouterPageFrame::restoreSelection(tree_, kept,
                                      [this](quint64 id) { return model_->rowOf(id); });
}

bool RouterHostTable::filterEvent(QObject* watched, QEvent* event,
                                  const std::function<void()>& edit,
                                  const std::function<bool()>& may_drag)
{
    if (watched == tree_ && event->type() == QEvent::KeyPress)
    {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2)
        {
            edit();
            return true;
        }
    }
    else if (watched == tree_->viewport())
    {
        return drag_gesture_.filter(event,
                                    [this, &may_drag]()
                                    {
                                        if (!may_drag || may_drag())
                                            startDrag();
                                    });
    }
    return false;
}

void RouterHostTable::startDrag()
{
    const QModelIndex index = tree_->indexAt(drag_gesture_.startPos());
    if (!index.isValid() || !tree_->selectionModel()->isRowSelected(index.row(), index.parent()))
        return;
    const QList<RouterHost> hosts = selectedHosts();
    if (hosts.isEmpty())
        return;

    auto* drag = new RouterHostDrag(page_);
    drag->setHosts(hosts, mime_type_);
    const QIcon icon = model_->index(index.row(), 0).data(Qt::DecorationRole).value<QIcon>();
    drag->setPixmap(icon.pixmap(icon.actualSize(QSize(16, 16)), QIcon::Normal, QIcon::Off));
    if (drag_exec_)
        drag_exec_(drag, Qt::MoveAction);
    else
        drag->exec(Qt::MoveAction);
}
