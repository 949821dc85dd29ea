#include "client/ui/router_admin/workspace_edit_model.h"

WorkspaceEditModel::WorkspaceEditModel(qint64 workspace_id) : workspace_id_(workspace_id) {}

bool WorkspaceEditModel::applyWorkspaceList(const QList<WorkspaceInfo>& list)
{
    other_names_.clear();
    bool found = false;
    for (const WorkspaceInfo& workspace : list)
    {
        if (workspace_id_ > 0 && workspace.id == workspace_id_)
        {
            name_ = workspace.name;
            comment_ = workspace.comment;
            members_ = workspace.user_ids;
            revision_ = workspace.revision;
            found = true;
        }
        else
        {
            other_names_.append(workspace.name);
        }
    }
    workspace_loaded_ = true;
    return found || workspace_id_ < 1;
}

void WorkspaceEditModel::applyUserPage(const QList<User>& users)
{
    users_ = users;
    users_loaded_ = true;
}

void WorkspaceEditModel::applyMemberUser(const User& user)
{
    missing_.remove(user.id);
    known_users_.insert(user.id, user);
}

void WorkspaceEditModel::applyMissingUser(qint64 id)
{
    known_users_.remove(id);
    missing_.insert(id);
}

void WorkspaceEditModel::grantUser(qint64 id)
{
    revoked_.remove(id);
    granted_.insert(id);
}

void WorkspaceEditModel::revokeUser(qint64 id)
{
    granted_.remove(id);
    revoked_.insert(id);
}

const WorkspaceEditModel::User* WorkspaceEditModel::knownUser(qint64 id) const
{
    const auto known = known_users_.constFind(id);
    if (known != known_users_.cend())
        return &known.value();
    for (const User& user : users_)
    {
        if (user.id == id)
            return &user;
    }
    return nullptr;
}

QSet<qint64> WorkspaceEditModel::effectiveAccessIds() const
{
    QSet<qint64> ids = members_;
    ids.unite(granted_);
    ids.subtract(revoked_);
    ids.subtract(missing_);
    return ids;
}

QList<qint64> WorkspaceEditModel::accessUserIdsForSave() const
{
    return effectiveAccessIds().values();
}

QList<qint64> WorkspaceEditModel::unresolvedMemberIds() const
{
    // The page is searched through an index here: the naive per-id scan of the page is quadratic
    // for a large space.
    QSet<qint64> on_page;
    on_page.reserve(users_.size());
    for (const User& user : users_) on_page.insert(user.id);

    QList<qint64> ids;
    for (qint64 id : effectiveAccessIds())
    {
        if (!known_users_.contains(id) && !on_page.contains(id))
            ids.append(id);
    }
    return ids;
}

QList<WorkspaceEditModel::User> WorkspaceEditModel::availableUsers() const
{
    const QSet<qint64> access = effectiveAccessIds();
    QList<User> users;
    for (const User& user : users_)
    {
        if (!access.contains(user.id))
            users.append(user);
    }
    return users;
}

QList<WorkspaceEditModel::User> WorkspaceEditModel::memberUsers() const
{
    // The first page entry of an id is the one knownUser() finds.
    QHash<qint64, const User*> on_page;
    on_page.reserve(users_.size());
    for (const User& user : users_)
    {
        if (!on_page.contains(user.id))
            on_page.insert(user.id, &user);
    }

    const QSet<qint64> access = effectiveAccessIds();
    QList<User> users;
    users.reserve(access.size());
    for (qint64 id : access)
    {
        const auto known = known_users_.constFind(id);
        if (known != known_users_.cend())
            users.append(known.value());
        else if (const User* page_user = on_page.value(id))
            users.append(*page_user);
        else
            users.append(User{id, QString()});
    }
    return users;
}
