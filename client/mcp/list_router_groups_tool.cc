#include "client/mcp/list_router_groups_tool.h"

#include "client/mcp/group_paths.h"
#include "client/mcp/mcp_utils.h"
#include "client/router/router_controller.h"
#include "client/router/router_directory_limits.h"
#include "client/router/router_group.h"
#include "client/router/router_group_fetcher.h"
#include "client/router/router_rpc.h"
#include "client/router/router_session.h"
#include "client/router/router_workspace.h"
#include "messages/router_constants.h"

#include <QHash>
#include <QJsonArray>
#include <QPointer>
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
// come from a RouterGroupFetcher, a few at a time in the order of the workspaces, until the
// groups received reach the cap or the call's deadline passes.
struct Listing
{
    explicit Listing(McpTool::Reply reply) : reply(std::move(reply)) {}

    McpTool::Reply reply;
    QList<RouterWorkspace> workspaces;
    qsizetype workspaces_sent = 0;  // How many the router sent.
    // The positions of each workspace id; a router may name one twice.
    QHash<qint64, QList<qsizetype>> positions;
    // Per workspace, its groups once they are in; none while not asked, awaited or refused.
    std::vector<std::optional<QList<RouterGroup>>> groups;
    QStringList failures;     // In the order the replies came.
    qsizetype groups_received = 0;
    qsizetype malformed = 0;  // Groups left out: the id 0, or their own parent.
    RouterGroupFetcher::Round round;
    QPointer<RouterGroupFetcher> fetcher;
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
    qsizetype groups_left_out = 0;  // Past the budget.
    qsizetype workspaces_left_out = 0;
    bool stopped = false;
    for (qsizetype i = 0; i < listing.workspaces.size(); ++i)
    {
        if (cancelled)
            return {};
        const RouterWorkspace& workspace = listing.workspaces[i];
        const std::optional<QList<RouterGroup>>& list = listing.groups[size_t(i)];
        // The fetcher kept the directory within its cap.
        const qsizetype taken = list ? list->size() : 0;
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
            table.reserve(taken);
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
    if (listing.malformed > 0)
    {
        notes.append(QStringLiteral("Groups left out because their id is 0 or they are their own "
                                    "parent: %1.")
                         .arg(listing.malformed));
    }
    using Unasked = RouterGroupFetcher::Unasked;
    const RouterGroupFetcher::Round& round = listing.round;
    const qsizetype cut = round.cut_workspaces + (round.why == Unasked::CAP ? round.unasked : 0);
    if (cut > 0)
    {
        notes.append(QStringLiteral("Only %1 groups of the router are listed in all: the groups "
                                    "of %2 workspaces are cut short or left out.")
                         .arg(kMaxRouterGroups)
                         .arg(cut));
    }
    if (round.why == Unasked::NO_SESSION)
    {
        notes.append(QStringLiteral("The router was disconnected: the groups of %1 workspaces "
                                    "were not asked for.")
                         .arg(round.unasked));
    }
    if (round.why == Unasked::DEADLINE)
    {
        notes.append(QStringLiteral("The router did not answer in time: the groups of %1 "
                                    "workspaces were not asked for.")
                         .arg(round.unasked));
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

void onGroups(const std::shared_ptr<Listing>& listing, const RouterGroupFetcher::List& list)
{
    const QList<qsizetype> positions = listing->positions.value(list.workspace_id);
    if (positions.isEmpty())
        return;
    const QString& name = listing->workspaces[positions.first()].name;
    if (list.error_code == QLatin1String(kRouterErrorTimeout))
    {
        listing->failures.append(
            QStringLiteral("The router did not send the groups of the workspace \"%1\" in time.")
                .arg(name));
    }
    else if (list.error_code != QLatin1String(proto::router::kErrorOk))
    {
        listing->failures.append(
            QStringLiteral("Unable to list the groups of the workspace \"%1\": %2.")
                .arg(name, list.error_code));
    }
    else
    {
        listing->malformed += list.malformed;
        listing->groups_received += list.groups.size();
        // Shared, not copied, by the positions of a workspace named twice.
        for (qsizetype position : positions) listing->groups[size_t(position)] = list.groups;
    }
}

void onWorkspaces(const std::shared_ptr<Listing>& listing, const QDeadlineTimer& deadline,
                  const RouterWorkspaceList& result)
{
    if (result.error_code == QLatin1String(kRouterErrorTimeout))
    {
        listing->reply(false, QStringLiteral("The router did not answer the list of workspaces "
                                             "in time. Try again later."));
        return;
    }
    if (result.error_code != QLatin1String(proto::router::kErrorOk))
    {
        listing->reply(false, QStringLiteral("Unable to list the workspaces of the router: %1.")
                                  .arg(result.error_code));
        return;
    }
    if (!RouterController::session())
    {
        listing->reply(false, QStringLiteral("The router is not connected."));
        return;
    }
    listing->workspaces = result.workspaces;
    listing->workspaces_sent = RouterGroupFetcher::takeWorkspaces(&listing->workspaces);
    listing->groups.resize(size_t(listing->workspaces.size()));
    QList<qint64> ids;
    ids.reserve(listing->workspaces.size());
    for (qsizetype i = 0; i < listing->workspaces.size(); ++i)
    {
        const qint64 id = listing->workspaces[i].entry_id;
        ids.append(id);
        listing->positions[id].append(i);
    }

    RouterGroupFetcher::Options options;
    options.policy = RouterSession::CachePolicy::USE_CACHE;
    options.deadline = deadline;
    options.stop_at_cap = true;
    // Dies with the router controller, and with it every reply still awaited: the call then
    // ends unanswered, as the service is being turned off.
    auto* fetcher = new RouterGroupFetcher(options, RouterController::instance());
    listing->fetcher = fetcher;
    fetcher->setListHandler([listing](const RouterGroupFetcher::List& list)
                            { onGroups(listing, list); });
    fetcher->setRoundHandler(
        [listing](const RouterGroupFetcher::Round& round)
        {
            listing->round = round;
            if (listing->fetcher)
                listing->fetcher->deleteLater();
            finish(listing);
        });
    fetcher->fetch(ids);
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

    // One deadline for the whole call: the workspace list and every group list.
    const QDeadlineTimer deadline(session->pendingTimeout());
    auto listing = std::make_shared<Listing>(reply);
    session->listWorkspaces(
        RouterSession::CachePolicy::USE_CACHE, 0,
        RouterCallback<RouterWorkspaceList>{RouterController::instance(),
                                            [listing, deadline](const RouterWorkspaceList& result)
                                            { onWorkspaces(listing, deadline, result); },
                                            deadline});
}
