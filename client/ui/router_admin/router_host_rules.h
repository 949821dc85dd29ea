#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_HOST_RULES_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_HOST_RULES_H

#include "client/storage/database.h"

#include <QtGlobal>

// What the router host dialog lets an account change, and what its OK keeps in the local address
// book. Plain rules without widgets, so that each can be read as one table.
class RouterHostRules
{
public:
    // What the dialog offers, from the signed-in account and the host.
    struct Rights
    {
        bool workspace_enabled = false;  // The space may change (administrators only).
        bool group_enabled = false;      // The group may change once a space is chosen.
        bool names_editable = false;     // Display name and comment.
        bool sends_edit = false;         // OK sends the router's record of the host.
        bool credentials_enabled = false;
        bool profile_enabled = false;
    };

    // |session_type| is the account's proto::router::SessionType, read only with a session.
    static Rights rights(bool has_session, int session_type, quint64 host_id);

    // What OK does with the host's own user name, password and credential reference.
    enum class CredentialsStep
    {
        KEEP,    // Nothing is written.
        ADD,     // A new record.
        MODIFY,  // The record's sealed user name and password and its credential reference are
                 // replaced; its profile reference stays.
        FAIL     // The record could not be looked up: nothing is written and OK stays.
    };

    struct CredentialsInput
    {
        bool temporary = false;          // A temporary host keeps nothing.
        bool storage_available = false;  // The record could be looked up when the dialog opened.
        bool changed = false;            // The user touched a credential control.
        Database::FindResult found = Database::FindResult::NOT_FOUND;  // Looked up again at OK.
        bool user_name_empty = true;
        qint64 credential_id = 0;  // The chosen stored credential; 0 for none.
    };

    static CredentialsStep credentialsStep(const CredentialsInput& input);
    // Whether OK stores the profile reference (adding the record when there is none).
    static bool savesProfile(bool storage_available, bool profile_changed);

private:
    RouterHostRules() = delete;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_HOST_RULES_H
