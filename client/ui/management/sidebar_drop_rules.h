#ifndef CLIENT_UI_MANAGEMENT_SIDEBAR_DROP_RULES_H
#define CLIENT_UI_MANAGEMENT_SIDEBAR_DROP_RULES_H

#include "client/config/local_host_config.h"
#include "client/router/router_host.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QTreeWidgetItem;
class SidebarRouterGroup;

// What the sidebar decides about drops, apart from the tree widget: which row takes which
// payload, which router hosts a drop moves, and the messages a finished move leaves. Works on
// bare rows so that a test needs no window.
//
// Stateless apart from Batch; GUI thread only.
class SidebarDropRules
{
public:
    // Where a router group or router hosts would go: a workspace and a group in it (0: the
    // workspace's top level).
    struct Place
    {
        qint64 workspace_id = 0;
        qint64 group_id = 0;
    };

    // The replies of one router host move, counted as they arrive.
    class Batch
    {
    public:
        explicit Batch(int sent) : sent_(sent), awaited_(sent) {}

        // Counts a reply; true when it was the last one awaited.
        bool onReply(bool ok);
        int sent() const { return sent_; }
        int failures() const { return failures_; }
        // Something moved: fewer hosts failed than were sent.
        bool anyMoved() const { return failures_ < sent_; }

    private:
        const int sent_;
        int awaited_;
        int failures_ = 0;
    };

    // A local group row that |dragged| may be dropped on: any other local group row, the local
    // root and the current parent included, that is not below |dragged|. |root| is the tree's
    // invisible root.
    static bool isAllowedLocalGroupTarget(const QTreeWidgetItem* target,
                                          const QTreeWidgetItem* dragged,
                                          const QTreeWidgetItem* root);

    // Where |dragged| goes when dropped on |target|: a group of the same workspace or that
    // workspace's row, but neither the group itself, nor one below it, nor its current parent.
    static std::optional<Place> routerGroupPlace(const QTreeWidgetItem* target,
                                                 const SidebarRouterGroup* dragged,
                                                 const QTreeWidgetItem* root);

    // A router group row or a workspace row as the place of dropped router hosts.
    static std::optional<Place> routerHostPlace(const QTreeWidgetItem* target);

    // A local group row (the root included) that some of |hosts| are not in yet.
    static bool acceptsLocalHosts(const QTreeWidgetItem* target,
                                  const QList<LocalHostConfig>& hosts);
    // The hosts of |hosts| not yet in |group_id|, in order.
    static QList<LocalHostConfig> localHostsToMove(const QList<LocalHostConfig>& hosts,
                                                   qint64 group_id);

    // The hosts that a drop on |place| moves: those of that workspace that are in another group,
    // and for an administrator also those of other workspaces; in order.
    static QList<RouterHost> hostsToMove(const QList<RouterHost>& hosts, const Place& place,
                                         bool administrator);

    // The lines of the one warning after a local host move (none when all moved).
    static QStringList localHostMoveMessages(int to_move, int namesakes, int failures);
    // The warning after a local host move that could not read the target group.
    static QString localHostReadFailure(int to_move);
    // The warning after a router host move; empty without failures.
    static QString routerHostMoveMessage(const Batch& batch);

private:
    static bool isBelow(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor);
};

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_DROP_RULES_H
