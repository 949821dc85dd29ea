#include "client/config/record_messages.h"

#include "base/crypto/secure_memory.h"
#include "client/config/record_limits.h"

namespace
{

std::string toStd(const QString& text)
{
    return text.toStdString();
}

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

void setSecret(std::string* field, const SecureString& secret)
{
    const SecureByteArray utf8 = secret.toUtf8();
    field->assign(utf8.constData(), static_cast<size_t>(utf8.size()));
}

// Both files carry a vault entry in a message of the same fields.
template <class Message>
void credentialToMessage(const CredentialConfig& credential, Message* message)
{
    message->set_guid(toStd(credential.guid));
    message->set_type(static_cast<uint32_t>(credential.type));
    message->set_display_name(toStd(credential.name));
    message->set_username(toStd(credential.username));
    setSecret(message->mutable_password(), credential.password);
}

template <class Message>
CredentialConfig credentialFromMessage(const Message& message)
{
    CredentialConfig credential;
    credential.guid = fromStd(message.guid());
    // Files check the type; an unknown one reads as the default here rather than as a value
    // outside the enumeration.
    credential.type =
        message.type() == 1 ? CredentialConfig::Type::OS : CredentialConfig::Type::ACCESS;
    credential.name = fromStd(message.display_name());
    credential.username = fromStd(message.username());
    credential.password = secureFromStdString(message.password());
    return credential;
}

}  // namespace

void toMessage(const RouterConfig& router, proto::storage::BackupFile_Router* message)
{
    message->set_address(toStd(router.address));
    message->set_session_type(static_cast<uint32_t>(router.session_type));
    message->set_username(toStd(router.username));
    setSecret(message->mutable_password(), router.password);
    message->set_enabled(router.enabled);
}

RouterConfig fromMessage(const proto::storage::BackupFile_Router& message)
{
    RouterConfig router;
    router.session_type = static_cast<proto::router::SessionType>(message.session_type());
    router.enabled = message.enabled();
    router.address = fromStd(message.address());
    router.username = fromStd(message.username());
    router.password = secureFromStdString(message.password());
    return router;
}

void toMessage(const RouterHostConfig& host, proto::storage::BackupFile_RouterHost* message)
{
    message->set_host_id(host.host_id);
    message->set_username(toStd(host.username));
    setSecret(message->mutable_password(), host.password);
}

RouterHostConfig fromMessage(const proto::storage::BackupFile_RouterHost& message)
{
    RouterHostConfig host;
    host.host_id = message.host_id();
    host.username = fromStd(message.username());
    host.password = secureFromStdString(message.password());
    return host;
}

void toMessage(const LocalGroupConfig& group, proto::storage::BackupFile_LocalGroup* message)
{
    message->set_guid(toStd(group.guid));
    message->set_name(toStd(group.name));
    message->set_comment(toStd(group.comment));
}

LocalGroupConfig fromMessage(const proto::storage::BackupFile_LocalGroup& message)
{
    LocalGroupConfig group;
    group.guid = fromStd(message.guid());
    group.name = fromStd(message.name());
    group.comment = fromStd(message.comment());
    return group;
}

void toMessage(const LocalHostConfig& host, proto::storage::BackupFile_LocalHost* message)
{
    message->set_guid(toStd(host.guid));
    message->set_name(toStd(host.name));
    message->set_comment(toStd(host.comment));
    message->set_address(toStd(host.address));
    message->set_username(toStd(host.username));
    setSecret(message->mutable_password(), host.password);
    message->set_create_time(host.create_time);
    message->set_modify_time(host.modify_time);
    message->set_connect_time(host.connect_time);
}

LocalHostConfig fromMessage(const proto::storage::BackupFile_LocalHost& message)
{
    LocalHostConfig host;
    host.guid = fromStd(message.guid());
    host.name = fromStd(message.name());
    host.comment = fromStd(message.comment());
    host.address = fromStd(message.address());
    host.username = fromStd(message.username());
    host.password = secureFromStdString(message.password());
    host.create_time = message.create_time();
    host.modify_time = message.modify_time();
    host.connect_time = message.connect_time();
    return host;
}

void toMessage(const CredentialConfig& credential, proto::storage::BackupFile_Credential* message)
{
    credentialToMessage(credential, message);
}

CredentialConfig fromMessage(const proto::storage::BackupFile_Credential& message)
{
    return credentialFromMessage(message);
}

void toMessage(const CredentialConfig& credential,
               proto::storage::CredentialFile_Credential* message)
{
    credentialToMessage(credential, message);
}

CredentialConfig fromMessage(const proto::storage::CredentialFile_Credential& message)
{
    return credentialFromMessage(message);
}

void toMessage(const ProfileConfig& profile, proto::storage::BackupFile_Profile* message)
{
    message->set_guid(toStd(profile.guid));
    message->set_name(toStd(profile.name));
    message->set_udp_methods(profile.udp_methods);
    *message->mutable_desktop() = profile.desktop;
}

ProfileConfig fromMessage(const proto::storage::BackupFile_Profile& message)
{
    ProfileConfig profile;
    profile.guid = fromStd(message.guid());
    profile.name = fromStd(message.name());
    profile.udp_methods = message.udp_methods();
    profile.desktop = message.desktop();
    return profile;
}

bool isValidRecordGuid(const QString& guid)
{
    return !guid.isEmpty() && isCanonicalGuid(guid);
}

bool isValidFileCredential(const CredentialConfig& credential, uint32_t message_type)
{
    return credential.isValid() && message_type <= 1 && isValidRecordGuid(credential.guid);
}

void wipeSecrets(proto::storage::BackupFile_Content* content)
{
    if (content->has_router())
    {
        memZero(content->mutable_router()->mutable_address());
        memZero(content->mutable_router()->mutable_username());
        memZero(content->mutable_router()->mutable_password());
    }
    for (auto& host : *content->mutable_local_hosts())
    {
        memZero(host.mutable_address());
        memZero(host.mutable_username());
        memZero(host.mutable_password());
    }
    for (auto& host : *content->mutable_router_hosts())
    {
        memZero(host.mutable_username());
        memZero(host.mutable_password());
    }
    for (auto& credential : *content->mutable_credentials())
    {
        memZero(credential.mutable_username());
        memZero(credential.mutable_password());
    }
}

void wipeSecrets(proto::storage::CredentialFile_Content* content)
{
    for (auto& credential : *content->mutable_credentials())
    {
        memZero(credential.mutable_username());
        memZero(credential.mutable_password());
    }
}
