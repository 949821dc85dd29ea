#include "client/mcp/list_router_groups_tool.h"

#include "client/mcp/group_paths.h"
#include "client/mcp/mcp_utils.h"
#include "client/router/router_controller.h"
#include "client/router/router_group.h"
#include "client/router/router_session.h"
#include "client/router/router_workspace.h"
#include "client/router/router_directory_limits.h"
#include "messages/router_constants.h"

#include <QHash>
#include <QJsonArray>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace
{

// Answers this small are written at once, inside the call when the cache holds everything.
constexpr qsizetype kInlineGroups = 2000;
// Kept from the budget for the warnings that follow the lists.
constexpr qsizetype kClosingBytes = 4096;

// What one call gathers, shared by the call and every reply handler it makes. The group lists
// are asked for a few at a time, in the order of the workspaces, until the groups received reach
// the cap; |pumping| keeps a reply from the cache, run inside the request, from asking again
// inside the loop that asks.
struct Listing
{
    explicit Listing(McpTool::Reply reply) : reply(std::move(reply)) {}

    McpTool::Reply reply;
    QList<RouterWorkspace> workspaces;
    qsizetype workspaces_sent = 0;  // How many the router sent.
    // Per workspace, its groups once they are in; none while not asked, awaited or refused.
    std::vector<std::optional<QList<RouterGroup>>> groups;
    QStringList failures;  // In the order the replies came.
    qsizetype next = 0;    // The next workspace to ask for.
    int in_flight = 0;
    qsizetype groups_received = 0;
    bool disconnected = false;  // Workspaces were left unasked for want of a session.
    bool pumping = false;
    bool finished = false;
};

// The answer from what |listing| gathered, as much as |budget| holds. Runs on any one thread.
McpTool::Answer buildAnswer(const Listing& listing, qsizetype budget,
                            const std::atomic<bool>& cancelled)
{
    qsizetype left = budget - kClosingBytes;
    JsonListText warnings(&left);
    qsizetype failures_left_out = 0;
    for (const QString& failure : listing.failures)
    {
        const QByteArray text = jsonValueText(failure);
        if (!warnings.appendText(text, text.size()))
            ++failures_left_out;
    }

    JsonListText workspaces(&left);
    qsizetype groups_taken = 0;     // Against kMaxRouterGroups, in the workspaces' order.
    qsizetype groups_over_cap = 0;  // Groups received past the cap.
    qsizetype groups_left_out = 0;  // Past the budget.
    qsizetype workspaces_left_out = 0;
    bool stopped = false;
    for (qsizetype i = 0; i < listing.workspaces.size(); ++i)
    {
        if (cancelled)
            return {};
        const RouterWorkspace& workspace = listing.workspaces[i];
        const std::optional<QList<RouterGroup>>& list = listing.groups[size_t(i)];
        const qsizetype sent = list ? list->size() : 0;
        const qsizetype taken = std::min(sent, kMaxRouterGroups - groups_taken);
        groups_taken += taken;
        groups_over_cap += sent - taken;
        if (stopped)
        {
            ++workspaces_left_out;
            groups_left_out += taken;
            continue;
        }

        const QByteArray name = jsonValueText(workspace.name);
        const QByteArray id = jsonValueText(workspace.entry_id);
        // {"groups":[…],"name":…,"workspace_id":…} around the groups.
        const qsizetype frame = 40 + name.size() + id.size();
        const qsizetype charge = frame + (workspaces.count() > 0 ? 1 : 0);
        if (charge > left)
        {
            stopped = true;
            ++workspaces_left_out;
            groups_left_out += taken;
            continue;
        }
        left -= charge;

        JsonListText group_list(&left);
        if (taken > 0)
        {
            // A later group with the same id replaces an earlier one.
            QHash<qint64, RouterGroup> table;
            table.reserve(sent);
            for (const RouterGroup& group : *list) table.insert(group.entry_id, group);
            GroupPaths paths(table);
            for (qsizetype k = 0; k < taken; ++k)
            {
                if ((k & 1023) == 0 && cancelled)
                    return {};
                const RouterGroup& group = list->at(k);
                if (!group_list.append(
                        QJsonObject{{QStringLiteral("group_id"), group.entry_id},
                                    {QStringLiteral("name"), group.name},
                                    {QStringLiteral("parent_id"), group.parent_id},
                                    {QStringLiteral("path"), paths.path(group.entry_id)}}))
                {
                    stopped = true;
                    groups_left_out += taken - k;
                    break;
                }
            }
        }
        const QString text =
            jsonObjectText({{"groups", group_list.text()}, {"name", name}, {"workspace_id", id}});
        // The frame's bytes were kept above; the groups took their own.
        left += charge;
        workspaces.appendText(text.toUtf8(), frame);
    }

    // The notes of what was left out, from the bytes kept for them.
    left += kClosingBytes;
    QStringList notes;
    if (failures_left_out > 0)
    {
        notes.append(QStringLiteral("The groups of %1 more workspaces could not be listed.")
                         .arg(failures_left_out));
    }
    if (listing.workspaces_sent > listing.workspaces.size())
    {
        notes.append(QStringLiteral("The router sent %1 workspaces; only the first %2 are listed.")
                         .arg(listing.workspaces_sent)
                         .arg(listing.workspaces.size()));
    }
    if (groups_over_cap > 0 || (listing.next < listing.workspaces.size() && !listing.disconnected))
    {
        notes.append(QStringLiteral("Only the first %1 groups of the router are listed; the "
                                    "groups of the workspaces after them are left out.")
                         .arg(kMaxRouterGroups));
    }
    if (listing.disconnected)
    {
        notes.append(QStringLiteral("The router was disconnected: the groups of %1 workspaces "
                                    "were not asked for.")
                         .arg(listing.workspaces.size() - listing.next));
    }
    if (stopped)
    {
        notes.append(QStringLiteral("The answer stops at its limit of %1 bytes: %2 more groups "
                                    "and %3 more workspaces are left out.")
                         .arg(budget)
                         .arg(groups_left_out)
                         .arg(workspaces_left_out));
    }
    for (const QString& note : notes)
    {
        const QByteArray text = jsonValueText(note);
        warnings.appendText(text, text.size());
    }

    QList<std::pair<const char*, QByteArray>> members;
    if (warnings.count() > 0)
        members.append({"warnings", warnings.text()});
    members.append({"workspaces", workspaces.text()});
    return {true, jsonObjectText(members)};
}

void finish(const std::shared_ptr<Listing>& listing)
{
    if (listing->finished)
        return;
    listing->finished = true;
    const qsizetype budget = answerBudget();
    if (listing->groups_received <= kInlineGroups && listing->workspaces.size() <= kInlineGroups)
    {
        const std::atomic<bool> running{false};
        const McpTool::Answer answer = buildAnswer(*listing, budget, running);
        listing->reply(answer.ok, answer.text);
        return;
    }
    // The reply stays on this thread; the lists go to the background.
    McpTool::Reply reply = std::move(listing->reply);
    listing->reply = McpTool::Reply(McpTool::Reply::Function());
    answerInBackground([listing, budget](const std::atomic<bool>& cancelled)
                       { return buildAnswer(*listing, budget, cancelled); },
                       std::move(reply));
}

void pump(const std::shared_ptr<Listing>& listing);

void onGroups(const std::shared_ptr<Listing>& listing, qsizetype position,
              const RouterGroupList& result)
{
    --listing->in_flight;
    if (result.error_code != QLatin1String(proto::router::kErrorOk))
    {
        listing->failures.append(
            QStringLiteral("Unable to list the groups of the workspace \"%1\": %2.")
                .arg(listing->workspaces[position].name, result.error_code));
    }
    else
    {
        listing->groups[size_t(position)] = result.groups;
        listing->groups_received += result.groups.size();
    }
    pump(listing);
}

void pump(const std::shared_ptr<Listing>& listing)
{
    if (listing->pumping || listing->finished)
        return;
    listing->pumping = true;
    while (listing->in_flight < kRouterGroupListsInFlight &&
           listing->next < listing->workspaces.size() &&
           listing->groups_received < kMaxRouterGroups)
    {
        RouterSession* session = RouterController::session();
        if (!session)
        {
            listing->disconnected = true;
            break;
        }
        const qsizetype position = listing->next++;
        ++listing->in_flight;
        session->listGroups(
            RouterSession::CachePolicy::USE_CACHE, listing->workspaces[position].entry_id,
            RouterCallback<RouterGroupList>{RouterController::instance(),
                                            [listing, position](const RouterGroupList& result)
                                            {
                                                onGroups(listing, position, result);
                                            }});
    }
    listing->pumping = false;
    const bool asked_all = listing->next == listing->workspaces.size() ||
                           listing->groups_received >= kMaxRouterGroups || listing->disconnected;
    if (listing->in_flight == 0 && asked_all)
        finish(listing);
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

    auto listing = std::make_shared<Listing>(reply);
    session->listWorkspaces(
        RouterSession::CachePolicy::USE_CACHE, 0,
        RouterCallback<RouterWorkspaceList>{
            RouterController::instance(), [listing](const RouterWorkspaceList& result)
            {
                if (result.error_code != QLatin1String(proto::router::kErrorOk))
                {
                    listing->reply(false,
                                   QStringLiteral("Unable to list the workspaces of the router: "
                                                  "%1.")
                                       .arg(result.error_code));
                    return;
                }
                if (!RouterController::session())
                {
                    listing->reply(false, QStringLiteral("The router is not connected."));
                    return;
                }
                listing->workspaces_sent = result.workspaces.size();
                listing->workspaces = result.workspaces.mid(0, kMaxRouterWorkspaces);
                listing->groups.resize(size_t(listing->workspaces.size()));
                pump(listing);
            }});
}
