#include "client/ui/router_admin/user_edit_model.h"

UserEditModel::UserEditModel(qint64 user_id) : user_id_(user_id) {}

bool UserEditModel::snapshotEnabled() const
{
    return (snapshot_.flags & 1u) != 0;
}

proto::router::SessionType UserEditModel::snapshotAccessLevel() const
{
    if (snapshot_.sessions & proto::router::SESSION_TYPE_ADMIN)
        return proto::router::SESSION_TYPE_ADMIN;
    if (snapshot_.sessions & proto::router::SESSION_TYPE_MANAGER)
        return proto::router::SESSION_TYPE_MANAGER;
    return proto::router::SESSION_TYPE_OPERATOR;
}

QString UserEditModel::snapshotEmail() const
{
    return snapshot_.email;
}

bool UserEditModel::applySnapshot(const RouterUser& user, bool found)
{
    if (!isNewUser())
    {
        if (!found)
            return false;

        snapshot_ = user;
        if (enabled_intent_ && *enabled_intent_ == snapshotEnabled())
            enabled_intent_.reset();
        if (access_level_intent_ && *access_level_intent_ == snapshotAccessLevel())
            access_level_intent_.reset();
        if (email_intent_ && *email_intent_ == snapshotEmail())
            email_intent_.reset();
    }

    loaded_ = true;
    return true;
}

void UserEditModel::setEnabledIntent(bool enabled)
{
    if (isNewUser() || enabled != snapshotEnabled())
        enabled_intent_ = enabled;
    else
        enabled_intent_.reset();
}

void UserEditModel::setAccessLevelIntent(proto::router::SessionType level)
{
    if (isNewUser() || level != snapshotAccessLevel())
        access_level_intent_ = level;
    else
        access_level_intent_.reset();
}

void UserEditModel::setEmailIntent(const QString& email)
{
    if (isNewUser() || email != snapshotEmail())
        email_intent_ = email;
    else
        email_intent_.reset();
}

bool UserEditModel::desiredEnabled() const
{
    if (enabled_intent_)
        return *enabled_intent_;
    return isNewUser() ? true : snapshotEnabled();
}

proto::router::SessionType UserEditModel::desiredAccessLevel() const
{
    if (access_level_intent_)
        return *access_level_intent_;
    return isNewUser() ? proto::router::SESSION_TYPE_OPERATOR : snapshotAccessLevel();
}

QString UserEditModel::desiredEmail() const
{
    if (email_intent_)
        return *email_intent_;
    return isNewUser() ? QString() : snapshotEmail();
}

quint32 UserEditModel::flagsForSave() const
{
    return desiredEnabled() ? 1u : 0u;
}

quint32 UserEditModel::sessionsForSave() const
{
    if (isNewUser() || access_level_intent_)
        return static_cast<quint32>(desiredAccessLevel());
    return 0;
}

QString UserEditModel::emailForSave() const
{
    if (isNewUser() || email_intent_)
        return desiredEmail();
    return QString();
}

bool UserEditModel::isNoOpSave() const
{
    return !isNewUser() && !account_changed_ && desiredEnabled() == snapshotEnabled() &&
           desiredAccessLevel() == snapshotAccessLevel() && emailForSave().isEmpty();
}
