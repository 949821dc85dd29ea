#ifndef CLIENT_UI_ROUTER_ADMIN_USER_EDIT_MODEL_H
#define CLIENT_UI_ROUTER_ADMIN_USER_EDIT_MODEL_H

#include "base/peer/router_user.h"
#include "messages/router.pb.h"

#include <QString>

#include <optional>

// What the user dialog edits of one router user: the user as last loaded (the snapshot) kept
// apart from what the operator chose (the intents), so that a reload while the operator types
// loses no edit and a save sends only what was touched. For an existing user an intent lives only
// while it differs from the snapshot. A plain value owned by the dialog.
class UserEditModel
{
public:
    // |user_id| 0 or less: a user the router does not have yet.
    explicit UserEditModel(qint64 user_id);

    bool isNewUser() const { return user_id_ <= 0; }
    bool isLoaded() const { return loaded_; }

    bool snapshotEnabled() const;
    // Administrator wins over manager; neither bit reads as operator.
    proto::router::SessionType snapshotAccessLevel() const;
    QString snapshotEmail() const;
    const RouterUser& snapshot() const { return snapshot_; }

    // False, changing nothing, when an existing user was not |found|. A new user ignores both
    // arguments and keeps the empty snapshot.
    bool applySnapshot(const RouterUser& user, bool found);

    void setEnabledIntent(bool enabled);
    void setAccessLevelIntent(proto::router::SessionType level);
    // The dialog passes the address trimmed; compared case-sensitively.
    void setEmailIntent(const QString& email);

    bool hasEmailIntent() const { return email_intent_.has_value(); }

    bool desiredEnabled() const;
    proto::router::SessionType desiredAccessLevel() const;
    QString desiredEmail() const;

    // The whole flags word: no other bit of the snapshot is carried over.
    quint32 flagsForSave() const;
    // 0 and empty tell the router "unchanged".
    quint32 sessionsForSave() const;
    QString emailForSave() const;

    bool isNoOpSave() const;

    // The operator is changing name and password; every such save is a real one.
    bool accountChanged() const { return account_changed_; }
    void setAccountChanged(bool changed) { account_changed_ = changed; }

private:
    qint64 user_id_;
    RouterUser snapshot_;
    std::optional<bool> enabled_intent_;
    std::optional<proto::router::SessionType> access_level_intent_;
    std::optional<QString> email_intent_;
    bool account_changed_ = true;
    bool loaded_ = false;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_USER_EDIT_MODEL_H
