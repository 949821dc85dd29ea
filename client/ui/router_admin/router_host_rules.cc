#include "client/ui/router_admin/router_host_rules.h"

#include "base/peer/host_id.h"
#include "messages/router.pb.h"

// static
RouterHostRules::Rights RouterHostRules::rights(bool has_session, int session_type, quint64 host_id)
{
    const int type = has_session ? session_type : 0;
    const bool operator_account = type == proto::router::SESSION_TYPE_OPERATOR;
    const bool temporary = isTempHostId(host_id);

    Rights rights;
    rights.workspace_enabled = type == proto::router::SESSION_TYPE_ADMIN;
    rights.group_enabled = !operator_account;
    rights.names_editable = !operator_account;
    rights.sends_edit = has_session && !operator_account;
    rights.credentials_enabled = !temporary;
    rights.profile_enabled = !temporary;
    return rights;
}

// static
RouterHostRules::CredentialsStep RouterHostRules::credentialsStep(const CredentialsInput& input)
{
    if (input.temporary || !input.storage_available || !input.changed)
        return CredentialsStep::KEEP;
    if (input.found == Database::FindResult::FAILED)
        return CredentialsStep::FAIL;
    // Nothing to keep and nothing readable to replace: a damaged record stays as it is.
    if (input.user_name_empty && input.credential_id <= 0 &&
        input.found != Database::FindResult::FOUND)
        return CredentialsStep::KEEP;
    return input.found == Database::FindResult::NOT_FOUND ? CredentialsStep::ADD
                                                          : CredentialsStep::MODIFY;
}

// static
bool RouterHostRules::savesProfile(bool storage_available, bool profile_changed)
{
    return storage_available && profile_changed;
}
