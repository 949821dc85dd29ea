#ifndef CLIENT_UI_ROUTER_ADMIN_WORKSPACE_EDIT_MODEL_H
#define CLIENT_UI_ROUTER_ADMIN_WORKSPACE_EDIT_MODEL_H

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// What the space dialog edits of one router space: the access list as the router stores it, the
// grants and revocations made in the dialog on top of it, the users whose look-up found nobody,
// the names learnt so far, and the stored name, comment and revision with the names of the other
// spaces (to refuse a duplicate name). The access list to show and to save is always
//   (stored members ∪ granted) − revoked − missing,
// so a reload of the stored list never loses what the administrator did in the dialog.
//
// Lists derived from the sets come out in no particular order; the dialog sorts what it shows.
// A plain value owned by the dialog; no input or output of its own.
class WorkspaceEditModel
{
public:
    struct User
    {
        qint64 id = 0;
        QString name;  // Empty until learnt.
    };

    struct WorkspaceInfo
    {
        qint64 id = 0;
        qint64 revision = 0;
        QString name;
        QString comment;
        QSet<qint64> user_ids;
    };

    // |workspace_id| 0 or less: a space not stored yet.
    explicit WorkspaceEditModel(qint64 workspace_id);

    // Takes the edited space's stored state and the other spaces' names. False when the edited
    // space is stored but no longer in the list (then its state stays as it was); always true for
    // a new space. Either way the model counts the space list as loaded.
    bool applyWorkspaceList(const QList<WorkspaceInfo>& list);
    void applyUserPage(const QList<User>& users);
    // The look-up of |user| succeeded; an earlier "missing" for its id is forgotten.
    void applyMemberUser(const User& user);
    // The look-up of |id| found nobody: the id leaves the access list.
    void applyMissingUser(qint64 id);

    // Granting and revoking undo each other; the last action wins.
    void grantUser(qint64 id);
    void revokeUser(qint64 id);

    // A space list and a user page have both arrived.
    bool isLoaded() const { return workspace_loaded_ && users_loaded_; }

    // A looked-up user wins over the page entry with the same id; null when neither knows it.
    const User* knownUser(qint64 id) const;

    QSet<qint64> effectiveAccessIds() const;
    QList<qint64> accessUserIdsForSave() const;
    // Ids with access whose name is not known yet.
    QList<qint64> unresolvedMemberIds() const;
    // Users of the current page without access, in page order.
    QList<User> availableUsers() const;
    // Users with access; those not known carry an empty name.
    QList<User> memberUsers() const;

    qint64 workspaceId() const { return workspace_id_; }
    const QString& name() const { return name_; }
    const QString& comment() const { return comment_; }
    const QStringList& otherNames() const { return other_names_; }
    qint64 revision() const { return revision_; }

private:
    qint64 workspace_id_;
    QHash<qint64, User> known_users_;
    QList<User> users_;
    QSet<qint64> members_;
    QSet<qint64> granted_;
    QSet<qint64> revoked_;
    QSet<qint64> missing_;
    QString name_;
    QString comment_;
    QStringList other_names_;
    qint64 revision_ = 0;
    bool workspace_loaded_ = false;
    bool users_loaded_ = false;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_WORKSPACE_EDIT_MODEL_H
