#include "client/storage/backup.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/password_hash.h"
#include "base/crypto/secure_memory.h"
#include "base/logging.h"
#include "base/serialization.h"
#include "client/config/credential_config.h"
#include "client/config/local_group_config.h"
#include "client/config/local_host_config.h"
#include "client/config/profile_config.h"
#include "client/config/record_limits.h"
#include "client/config/router_config.h"
#include "client/config/router_host_config.h"
#include "client/storage/credential_store.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/profile_store.h"
#include "client/storage/router_host_store.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_util.h"
#include "client/storage/unlock_store.h"
#include "messages/storage.pb.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QQueue>
#include <QSet>

namespace
{

using Content = proto::storage::BackupFile_Content;

constexpr qsizetype kSaltSize = 32;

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

SecureString toSecureString(const std::string& utf8)
{
    return SecureString::fromUtf8(
        SecureByteArray(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void eraseSecretFields(Content* content)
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

// Wipes the plain content however the caller leaves.
class ContentWiper
{
public:
    explicit ContentWiper(Content* content) : content_(content) {}
    ~ContentWiper() { eraseSecretFields(content_); }

private:
    Content* content_;
};

bool isValidGuid(const QString& guid)
{
    return !guid.isEmpty() && isCanonicalGuid(guid);
}

Backup::Result collectContent(Database& database, Content* content, Backup::Report* report)
{
    QList<CredentialConfig> credentials;
    QList<LocalHostConfig> local_hosts;
    QList<RouterHostConfig> router_hosts;
    QList<ProfileConfig> profiles;
    QList<LocalGroupConfig> groups;
    RouterConfig router;

    const Database::ReadResult results[] = {
        CredentialStore(database).list(&credentials),
        LocalHostStore(database).all(LocalHostStore::Scope::LIVE, &local_hosts),
        RouterHostStore(database).list(&router_hosts),
        ProfileStore(database).list(&profiles),
    };
    const bool groups_read = LocalGroupStore(database).all(&groups);
    const Database::FindResult router_result = RouterStore(database).find(&router);

    bool failed = !groups_read || router_result == Database::FindResult::FAILED;
    bool incomplete = router_result == Database::FindResult::UNREADABLE;
    for (Database::ReadResult result : results)
    {
        failed = failed || result == Database::ReadResult::FAILED;
        incomplete = incomplete || result == Database::ReadResult::INCOMPLETE;
    }
    if (failed)
    {
        LOG(LS_ERROR) << "Unable to read the address book";
        return Backup::Result::DATABASE_ERROR;
    }
    if (incomplete)
    {
        LOG(LS_ERROR) << "Unable to read the address book completely";
        return Backup::Result::DAMAGED_RECORDS;
    }

    QHash<qint64, QString> group_guids;
    for (const LocalGroupConfig& group : groups) group_guids.insert(group.id, group.guid);
    QHash<qint64, QString> credential_guids;
    for (const CredentialConfig& credential : credentials)
        credential_guids.insert(credential.id, credential.guid);
    QHash<qint64, QString> profile_guids;
    for (const ProfileConfig& profile : profiles) profile_guids.insert(profile.id, profile.guid);

    Backup::Report counts;

    if (router_result == Database::FindResult::FOUND)
    {
        proto::storage::BackupFile_Router* message = content->mutable_router();
        message->set_address(toStd(router.address));
        message->set_session_type(static_cast<uint32_t>(router.session_type));
        message->set_username(toStd(router.username));
        setSecret(message->mutable_password(), router.password);
        message->set_enabled(router.enabled);
        counts.router = true;
    }

    for (const RouterHostConfig& host : router_hosts)
    {
        const QString credential = credential_guids.value(host.credential_id);
        const QString os_credential = credential_guids.value(host.os_credential_id);
        const QString profile = profile_guids.value(host.profile_id);
        if (credential.isEmpty() && os_credential.isEmpty() && profile.isEmpty() &&
            host.username.isEmpty())
        {
            continue;
        }
        proto::storage::BackupFile_RouterHost* message = content->add_router_hosts();
        message->set_host_id(host.host_id);
        message->set_username(toStd(host.username));
        setSecret(message->mutable_password(), host.password);
        message->set_credential_guid(toStd(credential));
        message->set_os_credential_guid(toStd(os_credential));
        message->set_profile_guid(toStd(profile));
        ++counts.routerHosts;
    }

    for (const LocalGroupConfig& group : groups)
    {
        proto::storage::BackupFile_LocalGroup* message = content->add_local_groups();
        message->set_guid(toStd(group.guid));
        message->set_parent_guid(toStd(group_guids.value(group.parent_id)));
        message->set_name(toStd(group.name));
        message->set_comment(toStd(group.comment));
        ++counts.localGroups;
    }

    for (const LocalHostConfig& host : local_hosts)
    {
        proto::storage::BackupFile_LocalHost* message = content->add_local_hosts();
        message->set_guid(toStd(host.guid));
        message->set_group_guid(toStd(group_guids.value(host.group_id)));
        message->set_name(toStd(host.name));
        message->set_comment(toStd(host.comment));
        message->set_address(toStd(host.address));
        message->set_username(toStd(host.username));
        setSecret(message->mutable_password(), host.password);
        message->set_create_time(host.create_time);
        message->set_modify_time(host.modify_time);
        message->set_connect_time(host.connect_time);
        message->set_credential_guid(toStd(credential_guids.value(host.credential_id)));
        message->set_os_credential_guid(toStd(credential_guids.value(host.os_credential_id)));
        message->set_profile_guid(toStd(profile_guids.value(host.profile_id)));
        ++counts.localHosts;
    }

    for (const CredentialConfig& credential : credentials)
    {
        proto::storage::BackupFile_Credential* message = content->add_credentials();
        message->set_guid(toStd(credential.guid));
        message->set_type(static_cast<uint32_t>(credential.type));
        message->set_display_name(toStd(credential.name));
        message->set_username(toStd(credential.username));
        setSecret(message->mutable_password(), credential.password);
        ++counts.credentials;
    }

    for (const ProfileConfig& profile : profiles)
    {
        proto::storage::BackupFile_Profile* message = content->add_profiles();
        message->set_guid(toStd(profile.guid));
        message->set_name(toStd(profile.name));
        message->set_udp_methods(profile.udp_methods);
        *message->mutable_desktop() = profile.desktop;
        ++counts.profiles;
    }

    *report = counts;
    return Backup::Result::OK;
}

bool hasValidLocalGroups(const Content& content, const QSet<QString>& group_guids)
{
    QSet<QString> seen;
    QHash<QString, QString> parents;
    for (const auto& message : content.local_groups())
    {
        LocalGroupConfig group;
        group.name = fromStd(message.name());
        group.comment = fromStd(message.comment());
        const QString guid = fromStd(message.guid());
        const QString parent = fromStd(message.parent_guid());
        if (!group.isValid() || !isValidGuid(guid) || seen.contains(guid))
            return false;
        if (!parent.isEmpty() && !group_guids.contains(parent))
            return false;
        seen.insert(guid);
        parents.insert(guid, parent);
    }

    for (auto it = parents.cbegin(); it != parents.cend(); ++it)
    {
        QString parent = it.value();
        qsizetype steps = 0;
        while (!parent.isEmpty())
        {
            if (++steps > parents.size())
                return false;
            parent = parents.value(parent);
        }
    }
    return true;
}

bool hasValidContent(const Content& content)
{
    QSet<QString> group_guids;
    for (const auto& group : content.local_groups()) group_guids.insert(fromStd(group.guid()));
    QSet<QString> credential_guids;
    for (const auto& credential : content.credentials())
        credential_guids.insert(fromStd(credential.guid()));
    QSet<QString> profile_guids;
    for (const auto& profile : content.profiles()) profile_guids.insert(fromStd(profile.guid()));

    auto refersTo = [](const QSet<QString>& guids, const std::string& guid)
    {
        return guid.empty() || guids.contains(fromStd(guid));
    };

    if (content.has_router())
    {
        RouterConfig router;
        router.address = fromStd(content.router().address());
        router.username = fromStd(content.router().username());
        router.password = toSecureString(content.router().password());
        const uint32_t type = content.router().session_type();
        if (!router.isValid() || (type != static_cast<uint32_t>(proto::router::SESSION_TYPE_ADMIN) &&
                                  type != static_cast<uint32_t>(proto::router::SESSION_TYPE_OPERATOR) &&
                                  type != static_cast<uint32_t>(proto::router::SESSION_TYPE_MANAGER)))
        {
            return false;
        }
    }

    if (!hasValidLocalGroups(content, group_guids))
        return false;

    QSet<QString> host_guids;
    for (const auto& message : content.local_hosts())
    {
        LocalHostConfig host;
        host.name = fromStd(message.name());
        host.comment = fromStd(message.comment());
        host.address = fromStd(message.address());
        host.username = fromStd(message.username());
        host.password = toSecureString(message.password());
        const QString guid = fromStd(message.guid());
        if (!host.isValid() || !isValidGuid(guid) || host_guids.contains(guid))
            return false;
        host_guids.insert(guid);
        if (!refersTo(group_guids, message.group_guid()) ||
            !refersTo(credential_guids, message.credential_guid()) ||
            !refersTo(credential_guids, message.os_credential_guid()) ||
            !refersTo(profile_guids, message.profile_guid()))
        {
            return false;
        }
    }

    QSet<uint64_t> host_ids;
    for (const auto& message : content.router_hosts())
    {
        if (!refersTo(credential_guids, message.credential_guid()) ||
            !refersTo(credential_guids, message.os_credential_guid()) ||
            !refersTo(profile_guids, message.profile_guid()))
        {
            return false;
        }
        RouterHostConfig host;
        host.host_id = message.host_id();
        host.username = fromStd(message.username());
        host.password = toSecureString(message.password());
        if (!host.isValid() || host_ids.contains(host.host_id))
            return false;
        host_ids.insert(host.host_id);
    }

    QSet<QString> seen_credentials;
    for (const auto& message : content.credentials())
    {
        CredentialConfig credential;
        credential.name = fromStd(message.display_name());
        credential.username = fromStd(message.username());
        credential.password = toSecureString(message.password());
        const QString guid = fromStd(message.guid());
        if (!credential.isValid() || message.type() > 1 || !isValidGuid(guid) ||
            seen_credentials.contains(guid))
        {
            return false;
        }
        seen_credentials.insert(guid);
    }

    QSet<QString> seen_profiles;
    for (const auto& message : content.profiles())
    {
        ProfileConfig profile;
        profile.guid = fromStd(message.guid());
        profile.name = fromStd(message.name());
        if (!isValidGuid(profile.guid) || seen_profiles.contains(profile.guid) ||
            !profile.isValid())
        {
            return false;
        }
        seen_profiles.insert(profile.guid);
    }
    return true;
}

QList<LocalGroupConfig> buildLocalGroups(const Content& content, QHash<QString, qint64>* ids)
{
    QHash<QString, QList<int>> children;
    for (int i = 0; i < content.local_groups_size(); ++i)
        children[fromStd(content.local_groups(i).parent_guid())].append(i);

    QList<LocalGroupConfig> groups;
    ids->insert(QString(), 0);
    QQueue<QString> queue;
    queue.enqueue(QString());
    while (!queue.isEmpty())
    {
        const QString parent = queue.dequeue();
        for (int index : children.value(parent))
        {
            const auto& message = content.local_groups(index);
            LocalGroupConfig group;
            group.id = -(groups.size() + 1);
            group.parent_id = ids->value(parent);
            group.guid = fromStd(message.guid());
            group.name = fromStd(message.name());
            group.comment = fromStd(message.comment());
            ids->insert(group.guid, group.id);
            groups.append(group);
            queue.enqueue(group.guid);
        }
    }
    return groups;
}

qint64 idOf(const QHash<QString, qint64>& ids, const std::string& guid)
{
    if (guid.empty())
        return 0;
    return ids.value(fromStd(guid), 0);
}

}  // namespace

// static
Backup::Result Backup::exportToFile(Database& database, const QString& path, Report* report)
{
    if (!database.isValid())
        return Result::LOCKED;

    UnlockStore unlock(database);
    const QByteArray salt = unlock.masterPasswordSalt();
    const QByteArray verifier = unlock.masterPasswordVerifier();
    const SecureByteArray key = DataCryptor::instance().key();
    if (salt.isEmpty() || verifier.isEmpty() || key.isEmpty())
    {
        LOG(LS_ERROR) << "Address book is locked";
        return Result::LOCKED;
    }

    Content content;
    std::optional<QByteArray> sealed;
    Report counts;
    {
        ContentWiper wiper(&content);
        const Result collected = collectContent(database, &content, &counts);
        if (collected != Result::OK)
            return collected;

        SecureByteArray plain(
            QByteArray(static_cast<qsizetype>(content.ByteSizeLong()), Qt::Uninitialized));
        content.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(plain.data()));
        DataCryptor cryptor(key);
        sealed = cryptor.encrypt(plain.view());
    }
    if (!sealed)
    {
        LOG(LS_ERROR) << "Unable to encrypt address book";
        return Result::DATABASE_ERROR;
    }

    proto::storage::BackupFile file;
    file.set_version(kVersion);
    file.set_salt(salt.toStdString());
    file.set_verifier(verifier.toStdString());
    file.set_data(sealed->toStdString());
    const QByteArray bytes = serialize(file);
    if (bytes.isEmpty())
    {
        LOG(LS_ERROR) << "Unable to serialize backup";
        return Result::DATABASE_ERROR;
    }

    // The backup holds the whole address book, so it is the user's alone.
    if (!writePrivateFile(path, bytes))
        return Result::FILE_ERROR;

    if (report)
        *report = counts;
    return Result::OK;
}

// static
Backup::Result Backup::importFromFile(Database& database, const QString& path,
                                      const SecureString& password, Report* report)
{
    if (!database.isValid())
        return Result::LOCKED;

    QByteArray bytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
        {
            LOG(LS_ERROR) << "Unable to open file" << path << ":" << file.errorString();
            return Result::FILE_ERROR;
        }
        if (file.size() > kMaxFileSize)
        {
            LOG(LS_ERROR) << "The backup file is too large:" << file.size();
            return Result::INVALID_FILE;
        }
        bytes = file.readAll();
    }
    if (bytes.isEmpty())
        return Result::INVALID_FILE;

    proto::storage::BackupFile file;
    if (!file.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())))
    {
        LOG(LS_ERROR) << "Unable to parse backup file";
        return Result::INVALID_FILE;
    }

    if (file.salt().size() != static_cast<size_t>(kSaltSize) || file.verifier().empty() ||
        file.data().empty())
    {
        return Result::INVALID_FILE;
    }
    if (file.version() != kVersion)
        return Result::UNSUPPORTED_VERSION;

    const QByteArray salt = QByteArray::fromStdString(file.salt());
    const SecureByteArray key =
        password.isEmpty()
            ? DataCryptor::instance().key()
            : PasswordHash::hash(PasswordHash::ARGON2ID, password, salt);

    DataCryptor cryptor(key);
    if (!cryptor.isValid())
        return Result::WRONG_KEY;
    {
        std::optional<QByteArray> opened =
            cryptor.decrypt(QByteArrayView(file.verifier().data(), file.verifier().size()));
        if (!opened)
            return Result::WRONG_KEY;
        SecureByteArray wiped(std::move(*opened));
    }

    std::optional<QByteArray> opened =
        cryptor.decrypt(QByteArrayView(file.data().data(), file.data().size()));
    if (!opened)
    {
        LOG(LS_ERROR) << "Unable to decrypt address book";
        return Result::INVALID_FILE;
    }
    const SecureByteArray plain(std::move(*opened));

    Content content;
    ContentWiper wiper(&content);
    if (!content.ParseFromArray(plain.constData(), static_cast<int>(plain.size())))
    {
        LOG(LS_ERROR) << "Unable to parse address book";
        return Result::INVALID_FILE;
    }

    if (!hasValidContent(content))
    {
        LOG(LS_ERROR) << "The file does not carry an address book of this application";
        return Result::INVALID_FILE;
    }

    Report counts;
    std::optional<RouterConfig> router;
    if (content.has_router())
    {
        RouterConfig config;
        config.session_type = static_cast<proto::router::SessionType>(content.router().session_type());
        config.enabled = content.router().enabled();
        config.address = fromStd(content.router().address());
        config.username = fromStd(content.router().username());
        config.password = toSecureString(content.router().password());
        router = config;
        counts.router = true;
    }

    QHash<QString, qint64> group_ids;
    const QList<LocalGroupConfig> groups = buildLocalGroups(content, &group_ids);
    counts.localGroups = static_cast<int>(groups.size());

    QList<CredentialConfig> credentials;
    QHash<QString, qint64> credential_ids;
    for (const auto& message : content.credentials())
    {
        CredentialConfig credential;
        credential.id = -(credentials.size() + 1);
        credential.guid = fromStd(message.guid());
        credential.type = static_cast<CredentialConfig::Type>(message.type());
        credential.name = fromStd(message.display_name());
        credential.username = fromStd(message.username());
        credential.password = toSecureString(message.password());
        credential_ids.insert(credential.guid, credential.id);
        credentials.append(credential);
    }
    counts.credentials = static_cast<int>(credentials.size());

    QList<ProfileConfig> profiles;
    QHash<QString, qint64> profile_ids;
    for (const auto& message : content.profiles())
    {
        ProfileConfig profile;
        profile.id = -(profiles.size() + 1);
        profile.guid = fromStd(message.guid());
        profile.name = fromStd(message.name());
        profile.udp_methods = message.udp_methods();
        profile.desktop = message.desktop();
        profile_ids.insert(profile.guid, profile.id);
        profiles.append(profile);
    }
    counts.profiles = static_cast<int>(profiles.size());

    QList<LocalHostConfig> local_hosts;
    for (const auto& message : content.local_hosts())
    {
        LocalHostConfig host;
        host.id = -1;
        host.group_id = idOf(group_ids, message.group_guid());
        host.credential_id = idOf(credential_ids, message.credential_guid());
        host.os_credential_id = idOf(credential_ids, message.os_credential_guid());
        host.profile_id = idOf(profile_ids, message.profile_guid());
        host.guid = fromStd(message.guid());
        host.name = fromStd(message.name());
        host.comment = fromStd(message.comment());
        host.address = fromStd(message.address());
        host.username = fromStd(message.username());
        host.password = toSecureString(message.password());
        host.create_time = message.create_time();
        host.modify_time = message.modify_time();
        host.connect_time = message.connect_time();
        local_hosts.append(host);
    }
    counts.localHosts = static_cast<int>(local_hosts.size());

    QList<RouterHostConfig> router_hosts;
    for (const auto& message : content.router_hosts())
    {
        RouterHostConfig host;
        host.host_id = message.host_id();
        host.credential_id = idOf(credential_ids, message.credential_guid());
        host.os_credential_id = idOf(credential_ids, message.os_credential_guid());
        host.profile_id = idOf(profile_ids, message.profile_guid());
        host.username = fromStd(message.username());
        host.password = toSecureString(message.password());
        router_hosts.append(host);
    }
    counts.routerHosts = static_cast<int>(router_hosts.size());

    if (!counts.router && counts.localGroups + counts.localHosts + counts.routerHosts +
                                  counts.credentials + counts.profiles ==
                              0)
    {
        return Result::NO_DATA;
    }

    if (!database.import(router, groups, local_hosts, router_hosts, credentials, profiles))
    {
        LOG(LS_ERROR) << "Unable to write the address book of the file";
        return Result::DATABASE_ERROR;
    }

    if (report)
        *report = counts;
    return Result::OK;
}
