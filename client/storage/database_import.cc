// The members of Database that rewrite a whole address book: re-sealing under a new key and
// replacing the content with a given set of records.

#include "client/storage/database.h"

#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "client/config/local_host_config.h"
#include "client/storage/address_book_busy.h"
#include "client/config/record_limits.h"
#include "client/storage/credential_store.h"
#include "client/storage/local_group_store.h"
#include "client/storage/profile_store.h"
#include "client/storage/router_host_store.h"
#include "client/storage/router_store.h"
#include "client/storage/settings_store.h"
#include "client/storage/storage_util.h"
#include "client/storage/sync_store.h"

#include <QHash>
#include <QScopeGuard>

namespace
{

// Set by tests before the import's thread starts.
std::function<void(Database& database)> g_import_hold;

}  // namespace

bool Database::rewriteEncryptedData(const QList<LocalHostConfig>& local_hosts,
                                    const std::optional<RouterConfig>& router,
                                    const QList<RouterHostConfig>& router_hosts,
                                    const QList<CredentialConfig>& credentials,
                                    const ProxyConfig& proxy)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    CHECK(db_.isTransactionActive());

    {
        SqlQuery query(db_, "UPDATE local_hosts SET data=? WHERE id=?");
        for (const LocalHostConfig& host : local_hosts)
        {
            std::optional<QByteArray> data = host.encryptedData();
            if (!data)
                return false;
            query.reset();
            query.addBlob(*data).addInt64(host.id);
            if (!query.exec())
            {
                LOG(LS_ERROR) << "Unable to re-encrypt host" << host.id << ":" << db_.lastError();
                return false;
            }
        }
    }

    if (router && !RouterStore(*this).writeConfig(*router))
    {
        LOG(LS_ERROR) << "Unable to re-encrypt the router";
        return false;
    }

    {
        SqlQuery query(db_, "UPDATE router_hosts SET data=? WHERE host_id=?");
        for (const RouterHostConfig& host : router_hosts)
        {
            std::optional<QByteArray> data = host.encryptedData();
            if (!data)
                return false;
            query.reset();
            query.addBlob(*data).addUInt64(host.host_id);
            if (!query.exec())
            {
                LOG(LS_ERROR) << "Unable to re-encrypt credentials of router host" << host.host_id
                              << ":" << db_.lastError();
                return false;
            }
        }
    }

    {
        SqlQuery query(db_, "UPDATE credentials SET data=? WHERE id=?");
        for (const CredentialConfig& credential : credentials)
        {
            std::optional<QByteArray> data = credential.encryptedData();
            if (!data)
                return false;
            query.reset();
            query.addBlob(*data).addInt64(credential.id);
            if (!query.exec())
            {
                LOG(LS_ERROR) << "Unable to re-encrypt credential" << credential.id << ":"
                              << db_.lastError();
                return false;
            }
        }
    }

    if (!SettingsStore(*this).setProxyConfig(proxy))
    {
        LOG(LS_ERROR) << "Unable to re-encrypt proxy";
        return false;
    }
    return true;
}

bool Database::import(const std::optional<RouterConfig>& router,
                      const QList<LocalGroupConfig>& groups,
                      const QList<LocalHostConfig>& local_hosts,
                      const QList<RouterHostConfig>& router_hosts,
                      const QList<CredentialConfig>& credentials,
                      const QList<ProfileConfig>& profiles)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    CHECK_DATABASE_VALID(*this, false);

    // Everything is replaced, so the deletions need no foreign-key action and the inserts make
    // their references themselves: with the keys off, a table is emptied at once instead of row by
    // row. The references are checked before the commit all the same. The setting only changes
    // outside a transaction, and comes back on whatever happens.
    ScopedPageCache page_cache(*this);
    if (!db_.exec("PRAGMA foreign_keys = OFF"))
        return false;
    const auto keys_on = qScopeGuard(
        [this]
        {
            if (!db_.exec("PRAGMA foreign_keys = ON"))
                LOG(LS_ERROR) << "Unable to enable foreign keys:" << db_.lastError();
        });

    // Raised before the write lock is taken and lowered once it is given back, so that a writer
    // on another thread that sees no restore does not meet its lock.
    const AddressBookBusy::Scope busy;
    SqlTransaction transaction(db_);
    if (!beginWriteTransaction(transaction))
        return false;

    RouterStore router_store(*this);
    RouterConfig current;
    const FindResult found = router_store.find(&current);
    if (found == FindResult::FAILED)
    {
        LOG(LS_ERROR) << "Unable to read the router";
        return false;
    }
    if (found != FindResult::FOUND)
        current = RouterConfig();

    const bool keep_sync = router.has_value() && current.sync_enabled;
    if (current.sync_enabled)
    {
        LOG(LS_INFO) << "Import into a database with the synchronization turned on, "
                        "synchronization kept:"
                     << (keep_sync ? "true" : "false");
    }

    // Real deletions: the content is replaced, not removed record by record. Children first.
    auto clear = [this](const char* sql)
    {
        if (db_.exec(sql))
            return true;
        LOG(LS_ERROR) << "Unable to clear the address book:" << db_.lastError();
        return false;
    };
    if (!router_store.clearConfig())
    {
        LOG(LS_ERROR) << "Unable to clear the address book:" << db_.lastError();
        return false;
    }
    if (!clear("DELETE FROM router_hosts") || !clear("DELETE FROM local_hosts") ||
        !clear("DELETE FROM local_groups") || !clear("DELETE FROM credentials") ||
        !clear("DELETE FROM profiles") || !clear("DELETE FROM sync_sent_records"))
    {
        return false;
    }
    if (!SyncStore(*this).clearReceivedRevisions())
    {
        LOG(LS_ERROR) << "Unable to clear the address book:" << db_.lastError();
        return false;
    }
    if (g_import_hold)
        g_import_hold(*this);

    QHash<qint64, qint64> credential_ids;
    CredentialStore credential_store(*this);
    for (const CredentialConfig& credential : credentials)
    {
        CredentialConfig copy = credential;
        if (!credential_store.add(copy))
            return false;
        credential_ids.insert(credential.id, copy.id);
    }

    QHash<qint64, qint64> profile_ids;
    ProfileStore profile_store(*this);
    for (const ProfileConfig& profile : profiles)
    {
        ProfileConfig copy = profile;
        if (!profile_store.add(copy))
            return false;
        profile_ids.insert(profile.id, copy.id);
    }
    if (!profile_store.ensureDefaultProfile())
        return false;

    if (router)
    {
        RouterConfig copy = *router;
        copy.sync_enabled = keep_sync;
        copy.sync_reset_pending = keep_sync;
        copy.sync_storage_id.clear();
        copy.sync_storage_key.clear();
        if (current.hasSameAccount(copy))
            copy.user_guid = current.user_guid;
        if (!router_store.writeConfig(copy))
        {
            LOG(LS_ERROR) << "Unable to write the router";
            return false;
        }
    }

    auto mapped = [](const QHash<qint64, qint64>& map, qint64 id)
    {
        return map.value(id, id);
    };

    QHash<qint64, qint64> group_ids;
    LocalGroupStore group_store(*this);
    for (const LocalGroupConfig& group : groups)
    {
        LocalGroupConfig copy = group;
        copy.parent_id = mapped(group_ids, group.parent_id);
        if (!group_store.add(copy))
            return false;
        group_ids.insert(group.id, copy.id);
    }

    {
        SqlQuery query(db_,
                       "INSERT INTO local_hosts (id, group_id, name, comment, data, create_time, "
                       "modify_time, connect_time, guid, credential_id, os_credential_id, "
                       "profile_id, sync_dirty) VALUES (NULL, NULLIF(?, 0), ?, ?, ?, ?, ?, ?, ?, "
                       "NULLIF(?, 0), NULLIF(?, 0), NULLIF(?, 0), 1)");
        for (const LocalHostConfig& host : local_hosts)
        {
            LocalHostConfig copy = host;
            copy.group_id = mapped(group_ids, host.group_id);
            copy.credential_id = mapped(credential_ids, host.credential_id);
            copy.os_credential_id = mapped(credential_ids, host.os_credential_id);
            copy.profile_id = mapped(profile_ids, host.profile_id);
            if (!copy.isValid())
            {
                LOG(LS_ERROR) << "Invalid parameters";
                return false;
            }
            std::optional<QByteArray> data = copy.encryptedData();
            if (!data)
                return false;
            if (copy.guid.isEmpty())
                copy.guid = makeGuid();

            query.reset();
            query.addInt64(copy.group_id)
                .addText(copy.name)
                .addText(copy.comment)
                .addBlob(*data)
                .addInt64(copy.create_time)
                .addInt64(copy.modify_time)
                .addInt64(copy.connect_time)
                .addText(copy.guid)
                .addInt64(copy.credential_id)
                .addInt64(copy.os_credential_id)
                .addInt64(copy.profile_id);
            if (!query.exec())
            {
                LOG_QUERY_ERROR(db_);
                return false;
            }
        }
    }

    RouterHostStore router_host_store(*this);
    for (const RouterHostConfig& host : router_hosts)
    {
        RouterHostConfig copy = host;
        copy.credential_id = mapped(credential_ids, host.credential_id);
        copy.os_credential_id = mapped(credential_ids, host.os_credential_id);
        copy.profile_id = mapped(profile_ids, host.profile_id);
        if (!router_host_store.add(copy))
            return false;
    }

    {
        SqlQuery check(db_, "PRAGMA foreign_key_check");
        const SqlQuery::StepResult step = check.next();
        if (step != SqlQuery::DONE)
        {
            LOG(LS_ERROR) << "The imported address book refers to missing records";
            return false;
        }
    }

    if (!transaction.commit())
        return false;
    // The log now holds the whole book once more; it goes into the file and off the disk here,
    // on the restore's thread, rather than at some later writer's commit.
    checkpoint();
    return true;
}

// static
void Database::setImportHoldForTesting(std::function<void(Database& database)> hold)
{
    g_import_hold = std::move(hold);
}
