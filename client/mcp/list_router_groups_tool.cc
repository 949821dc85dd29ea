#include "client/mcp/list_router_groups_tool.h"

#include "client/mcp/group_paths.h"
#include "client/mcp/mcp_utils.h"
#include "client/router/router_controller.h"
#include "client/router/router_group.h"
#include "client/router/router_session.h"
#include "client/router/router_workspace.h"
#include "messages/router_constants.h"

#include <QHash>
#include <QJsonArray>

#include <functional>
#include <memory>

namespace
{

// What one call gathers, shared by the call and every reply handler it makes. |outstanding|
// starts at 1 for the workspace list itself, which gives up its share only once every groups
// request is sent, so replies from the cache (run inside the request call) cannot finish early.
struct Listing
{
    QList<QJsonObject> workspaces;
    QJsonArray warnings;
    int outstanding = 1;
};

QJsonArray groupObjects(const QList<RouterGroup>& list)
{
    // A later group with the same id replaces an earlier one.
    QHash<qint64, RouterGroup> groups;
    for (const RouterGroup& group : list) groups.insert(group.entry_id, group);
    GroupPaths paths(groups);
    QJsonArray objects;
    for (const RouterGroup& group : list)
    {
        objects.append(QJsonObject{{QStringLiteral("group_id"), group.entry_id},
                                   {QStringLiteral("name"), group.name},
                                   {QStringLiteral("parent_id"), group.parent_id},
                                   {QStringLiteral("path"), paths.path(group.entry_id)}});
    }
    return objects;
}

}  // namespace

QString ListRouterGroupsTool::name() const
{
    return QStringLiteral("list_router_groups");
}

QJsonObject ListRouterGroupsTool::definition() const
{
    return makeDefinition(
        name(),
        QStringLiteral("Lists the workspaces of the router saved in Fyrel Client that the user can "
                       "see, with the groups of hosts in each workspace. A group with parent_id 0 "
                       "is at the root of its workspace, and the path holds the names of the group "
                       "and its parents. The router must be connected. The local groups are listed "
                       "by list_local_groups. Comments and members of the workspaces are never "
                       "returned."));
}

void ListRouterGroupsTool::call(const QJsonObject& /* arguments */, Reply reply)
{
    RouterSession* session = routerSession(reply);
    if (!session)
        return;

    auto listing = std::make_shared<Listing>();
    std::function<void()> finish = [listing, reply]()
    {
        QJsonArray workspaces;
        for (const QJsonObject& workspace : listing->workspaces) workspaces.append(workspace);
        QJsonObject answer{{QStringLiteral("workspaces"), workspaces}};
        if (!listing->warnings.isEmpty())
            answer.insert(QStringLiteral("warnings"), listing->warnings);
        reply(true, jsonText(answer));
    };
    std::function<void()> countdown = [listing, finish]()
    {
        if (--listing->outstanding == 0)
            finish();
    };

    session->listWorkspaces(
        RouterSession::CachePolicy::USE_CACHE, 0,
        RouterCallback<RouterWorkspaceList>{
            RouterController::instance(),
            [listing, countdown, reply](const RouterWorkspaceList& result)
            {
                if (result.error_code != QLatin1String(proto::router::kErrorOk))
                {
                    reply(false, QStringLiteral("Unable to list the workspaces of the router: %1.")
                                     .arg(result.error_code));
                    return;
                }
                RouterSession* current = RouterController::session();
                if (!current)
                {
                    reply(false, QStringLiteral("The router is not connected."));
                    return;
                }
                for (const RouterWorkspace& workspace : result.workspaces)
                {
                    const qsizetype position = listing->workspaces.size();
                    listing->workspaces.append(
                        QJsonObject{{QStringLiteral("groups"), QJsonArray()},
                                    {QStringLiteral("name"), workspace.name},
                                    {QStringLiteral("workspace_id"), workspace.entry_id}});
                    ++listing->outstanding;
                    current->listGroups(
                        RouterSession::CachePolicy::USE_CACHE, workspace.entry_id,
                        RouterCallback<RouterGroupList>{
                            RouterController::instance(),
                            [listing, countdown, position](const RouterGroupList& groups)
                            {
                                QJsonObject& entry = listing->workspaces[position];
                                if (groups.error_code != QLatin1String(proto::router::kErrorOk))
                                {
                                    listing->warnings.append(
                                        QStringLiteral("Unable to list the groups of the "
                                                       "workspace \"%1\": %2.")
                                            .arg(entry.value(QStringLiteral("name")).toString(),
                                                 groups.error_code));
                                }
                                else
                                {
                                    entry.insert(QStringLiteral("groups"),
                                                 groupObjects(groups.groups));
                                }
                                countdown();
                            }});
                }
                countdown();
            }});
}
