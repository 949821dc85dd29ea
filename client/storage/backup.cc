/*
 * Exports the address book to a sealed file and replaces the address book with the content of such
 * a file. The export collects all but the local hosts first, then feeds the sealed file piece by
 * piece while it reads the hosts. The import opens the file, checks every record and reference,
 * turns guids into temporary ids, and only then makes its single call that writes to the database.
 * Both report through an optional Progress, whose atomic word settles whether a cancel or the
 * writing came first.
 */
#include "client/storage/backup.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/password_hash.h"
#include "base/logging.h"
#include "client/config/record_limits.h"
#include "client/config/record_messages.h"
#include "client/config/record_sealing.h"
#include "client/storage/credential_store.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/profile_store.h"
#include "client/storage/router_host_store.h"
#include "client/storage/router_store.h"
#include "base/sql/sql_query.h"
#include "client/storage/sealed_file.h"
#include "client/storage/unlock_store.h"

#include <QHash>
#include <QQueue>
#include <QScopeGuard>
#include <QSet>

#include <vector>

namespace
{

using Content = proto::storage::BackupFile_Content;

// Used by both the export and the import, so that the two cannot drift apart in version or size
// limit.
constexpr SealedFile::Format kFormat{Backup::kVersion, Backup::kMaxFileSize, "backup",
                                     "address book"};

// Both this and fromStd convert through UTF-8, so guids compare equal after a round trip through
// the file.
std::string toStd(const QString& text)
{
    return text.toStdString();
}

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// The operation's side of a progress that the caller may not have given.
class Steps
{
public:
    // With a null |progress|, begin() does nothing and step() and beginWriting() return true, so
    // an operation that nobody follows is never cancelled and needs no null checks of its own.
    explicit Steps(Backup::Progress* progress) : progress_(progress) {}

    void begin(Backup::Progress::Stage stage, qint64 total)
    {
        if (progress_)
            progress_->begin(stage, total);
    }
    // |count| records more; false once the caller asked to stop.
    bool step(qint64 count = 1) { return !progress_ || progress_->step(count); }
    bool isCancelled() const { return progress_ && progress_->isCancelled(); }
    bool beginWriting() { return !progress_ || progress_->beginWriting(); }

private:
    Backup::Progress* progress_;  // Not owned; may be null.
};

// Keeps a cancel apart from a bad record, since the import answers CANCELLED for one and
// INVALID_FILE for the other.
enum class Check
{
    VALID,
    INVALID,
    CANCELLED
};

// Everything of the address book but its local hosts, which may be most of it: those are
// written one by one (see exportToFile). The router, router hosts and groups go into |head|,
// the credentials and profiles into |tail|: the content's fields before and after its hosts.
struct ExportParts
{
    Content head;
    Content tail;
    // Row id to guid. The file names records by guid, as row ids have no meaning in another
    // database. An id without an entry looks up as an empty string, which the import reads as no
    // reference.
    QHash<qint64, QString> group_guids;
    QHash<qint64, QString> credential_guids;
    QHash<qint64, QString> profile_guids;
    Backup::Report counts;
    // Set when a record could not be read in full. The export then ends with an error rather than
    // write a backup that lacks something.
    bool incomplete = false;
};

// A failed read returns DATABASE_ERROR at once. A damaged record only sets |incomplete| and still
// returns OK, because the caller has yet to find out whether the hosts can be read, and a failing
// database outranks damage.
Backup::Result collectParts(Database& database, ExportParts* parts)
{
    QList<CredentialConfig> credentials;
    QList<RouterHostConfig> router_hosts;
    QList<ProfileConfig> profiles;
    QList<LocalGroupConfig> groups;
    RouterConfig router;

    const Database::ReadResult results[] = {
        CredentialStore(database).list(&credentials),
        RouterHostStore(database).list(&router_hosts),
        ProfileStore(database).list(&profiles),
    };
    const bool groups_read = LocalGroupStore(database).all(&groups);
    const Database::FindResult router_result = RouterStore(database).find(&router);

    // An address book without a router is neither failed nor incomplete: it is exported without
    // one.
    bool failed = !groups_read || router_result == Database::FindResult::FAILED;
    parts->incomplete = router_result == Database::FindResult::UNREADABLE;
    for (Database::ReadResult result : results)
    {
        failed = failed || result == Database::ReadResult::FAILED;
        parts->incomplete = parts->incomplete || result == Database::ReadResult::INCOMPLETE;
    }
    if (failed)
    {
        LOG(LS_ERROR) << "Unable to read the address book";
        return Backup::Result::DATABASE_ERROR;
    }

    // The three lookups must be full before the loops below: router hosts resolve their references
    // through them, and a group may be listed before its parent.
    for (const LocalGroupConfig& group : groups) parts->group_guids.insert(group.id, group.guid);
    for (const CredentialConfig& credential : credentials)
        parts->credential_guids.insert(credential.id, credential.guid);
    for (const ProfileConfig& profile : profiles)
        parts->profile_guids.insert(profile.id, profile.guid);

    Backup::Report& counts = parts->counts;
    Content* content = &parts->head;

    if (router_result == Database::FindResult::FOUND)
    {
        toMessage(router, content->mutable_router());
        counts.router = true;
    }

    for (const RouterHostConfig& host : router_hosts)
    {
        const QString credential = parts->credential_guids.value(host.credential_id);
        const QString os_credential = parts->credential_guids.value(host.os_credential_id);
        const QString profile = parts->profile_guids.value(host.profile_id);
        // A router host with no reference that resolves and no user name has nothing to carry into
        // the backup, so it is neither written nor counted. One with only a user name is kept.
        if (credential.isEmpty() && os_credential.isEmpty() && profile.isEmpty() &&
            host.username.isEmpty())
        {
            continue;
        }
        proto::storage::BackupFile_RouterHost* message = content->add_router_hosts();
        toMessage(host, message);
        message->set_credential_guid(toStd(credential));
        message->set_os_credential_guid(toStd(os_credential));
        message->set_profile_guid(toStd(profile));
        ++counts.routerHosts;
    }

    for (const LocalGroupConfig& group : groups)
    {
        proto::storage::BackupFile_LocalGroup* message = content->add_local_groups();
        toMessage(group, message);
        // A top-level group gets an empty parent guid, and so does one whose parent id has no
        // entry.
        message->set_parent_guid(toStd(parts->group_guids.value(group.parent_id)));
        ++counts.localGroups;
    }

    content = &parts->tail;
    for (const CredentialConfig& credential : credentials)
    {
        toMessage(credential, content->add_credentials());
        ++counts.credentials;
    }

    for (const ProfileConfig& profile : profiles)
    {
        toMessage(profile, content->add_profiles());
        ++counts.profiles;
    }
    return Backup::Result::OK;
}

// Checks each group by itself, then the tree they form. |group_guids| must already hold the guids
// of all groups of the file.
Check hasValidLocalGroups(const Content& content, const QSet<QString>& group_guids, Steps* steps)
{
    const int count = content.local_groups_size();
    QHash<QString, int> indexes;
    indexes.reserve(count);
    for (int i = 0; i < count; ++i)
    {
        if (!steps->step())
            return Check::CANCELLED;
        const auto& message = content.local_groups(i);
        const LocalGroupConfig group = fromMessage(message);
        const QString& guid = group.guid;
        if (!group.isValid() || !isValidRecordGuid(guid) || indexes.contains(guid))
            return Check::INVALID;
        // Looked up in the full set and not in |indexes|, which holds only the groups passed so
        // far: a child may stand before its parent in the file.
        if (!message.parent_guid().empty() && !group_guids.contains(fromStd(message.parent_guid())))
            return Check::INVALID;
        indexes.insert(guid, i);
    }

    // Every parent is a group of the file, so a walk up from any group either reaches the top or
    // comes back to a group it passed: a group that is its own ancestor. A walk ends at the first
    // group already known to reach the top, so each group is walked once however deep the tree.
    std::vector<int> parents(static_cast<size_t>(count), -1);
    // A second pass, since |indexes| is complete only now. The -1 of a top-level group is left in
    // place and ends a walk.
    for (int i = 0; i < count; ++i)
    {
        const std::string& parent = content.local_groups(i).parent_guid();
        if (!parent.empty())
            parents[static_cast<size_t>(i)] = indexes.value(fromStd(parent));
    }

    enum : char
    {
        UNKNOWN,
        ON_WALK,
        REACHES_TOP
    };
    std::vector<char> states(static_cast<size_t>(count), UNKNOWN);
    std::vector<int> walk;
    for (int i = 0; i < count; ++i)
    {
        walk.clear();
        int group = i;
        // With parents {-1, 0, 1}, the walk from 0 ends at the top, and the walk from 1 stops at
        // once at 0, already known. With parents {1, 0}, the walk from 0 marks 0 and 1 and comes
        // back to 0, which is still ON_WALK: a cycle.
        while (group >= 0 && states[static_cast<size_t>(group)] == UNKNOWN)
        {
            states[static_cast<size_t>(group)] = ON_WALK;
            walk.push_back(group);
            group = parents[static_cast<size_t>(group)];
        }
        if (group >= 0 && states[static_cast<size_t>(group)] == ON_WALK)
            return Check::INVALID;
        // No group may stay ON_WALK after its walk, or a later walk that meets it would take it
        // for a cycle.
        for (int walked : walk) states[static_cast<size_t>(walked)] = REACHES_TOP;
    }
    return Check::VALID;
}

// Each record of the file is a step of |steps|.
Check hasValidContent(const Content& content, Steps* steps)
{
    // All guids are gathered before any record is checked, because hosts are checked before the
    // credentials and profiles they name. A repeated guid disappears in these sets; the loops
    // below find it with sets of their own.
    QSet<QString> group_guids;
    for (const auto& group : content.local_groups()) group_guids.insert(fromStd(group.guid()));
    QSet<QString> credential_guids;
    for (const auto& credential : content.credentials())
        credential_guids.insert(fromStd(credential.guid()));
    QSet<QString> profile_guids;
    for (const auto& profile : content.profiles()) profile_guids.insert(fromStd(profile.guid()));

    // An empty guid means no reference and is valid. Any other must name a record of the file, or
    // idOf would later turn it into 0 and the link would be lost without a word.
    auto refersTo = [](const QSet<QString>& guids, const std::string& guid)
    {
        return guid.empty() || guids.contains(fromStd(guid));
    };

    if (content.has_router())
    {
        const RouterConfig router = fromMessage(content.router());
        // The session type is compared as the raw number of the message, apart from the converted
        // config's own check. Only the three types listed below are accepted.
        const uint32_t type = content.router().session_type();
        if (!router.isValid() ||
            (type != static_cast<uint32_t>(proto::router::SESSION_TYPE_ADMIN) &&
             type != static_cast<uint32_t>(proto::router::SESSION_TYPE_OPERATOR) &&
             type != static_cast<uint32_t>(proto::router::SESSION_TYPE_MANAGER)))
        {
            return Check::INVALID;
        }
    }

    // INVALID and CANCELLED both go back to the caller unchanged.
    if (const Check groups = hasValidLocalGroups(content, group_guids, steps);
        groups != Check::VALID)
    {
        return groups;
    }

    QSet<QString> host_guids;
    for (const auto& message : content.local_hosts())
    {
        if (!steps->step())
            return Check::CANCELLED;
        const LocalHostConfig host = fromMessage(message);
        const QString& guid = host.guid;
        if (!host.isValid() || !isValidRecordGuid(guid) || host_guids.contains(guid))
            return Check::INVALID;
        host_guids.insert(guid);
        if (!refersTo(group_guids, message.group_guid()) ||
            !refersTo(credential_guids, message.credential_guid()) ||
            !refersTo(credential_guids, message.os_credential_guid()) ||
            !refersTo(profile_guids, message.profile_guid()))
        {
            return Check::INVALID;
        }
    }

    // Router hosts are told apart by host id, not by guid, so two entries for the same host id
    // make the file invalid.
    QSet<uint64_t> host_ids;
    for (const auto& message : content.router_hosts())
    {
        if (!steps->step())
            return Check::CANCELLED;
        if (!refersTo(credential_guids, message.credential_guid()) ||
            !refersTo(credential_guids, message.os_credential_guid()) ||
            !refersTo(profile_guids, message.profile_guid()))
        {
            return Check::INVALID;
        }
        const RouterHostConfig host = fromMessage(message);
        if (!host.isValid() || host_ids.contains(host.host_id))
            return Check::INVALID;
        host_ids.insert(host.host_id);
    }

    // Separate from |credential_guids|, which already holds every credential of the file and so
    // could not show that one comes twice.
    QSet<QString> seen_credentials;
    for (const auto& message : content.credentials())
    {
        if (!steps->step())
            return Check::CANCELLED;
        const CredentialConfig credential = fromMessage(message);
        // The type goes along as the number stored in the message, next to the converted
        // credential.
        if (!isValidFileCredential(credential, message.type()) ||
            seen_credentials.contains(credential.guid))
        {
            return Check::INVALID;
        }
        seen_credentials.insert(credential.guid);
    }

    QSet<QString> seen_profiles;
    for (const auto& message : content.profiles())
    {
        if (!steps->step())
            return Check::CANCELLED;
        const ProfileConfig profile = fromMessage(message);
        if (!isValidRecordGuid(profile.guid) || seen_profiles.contains(profile.guid) ||
            !profile.isValid())
        {
            return Check::INVALID;
        }
        seen_profiles.insert(profile.guid);
    }
    return Check::VALID;
}

// Walks the tree from the top, level by level, so that a parent has its temporary id before its
// children need it and precedes them in the list. For a file with B (child of A) before A, A gets
// id -1 and parent 0, then B gets id -2 and parent -1. The content must have passed
// hasValidLocalGroups: groups in a cycle are never reached from the top and would be left out.
QList<LocalGroupConfig> buildLocalGroups(const Content& content, QHash<QString, qint64>* ids)
{
    QHash<QString, QList<int>> children;
    for (int i = 0; i < content.local_groups_size(); ++i)
        children[fromStd(content.local_groups(i).parent_guid())].append(i);

    QList<LocalGroupConfig> groups;
    // The empty guid stands for the top level, which gives top-level groups the parent id 0.
    ids->insert(QString(), 0);
    QQueue<QString> queue;
    queue.enqueue(QString());
    while (!queue.isEmpty())
    {
        const QString parent = queue.dequeue();
        for (int index : children.value(parent))
        {
            LocalGroupConfig group = fromMessage(content.local_groups(index));
            group.id = -(groups.size() + 1);
            group.parent_id = ids->value(parent);
            ids->insert(group.guid, group.id);
            groups.append(group);
            queue.enqueue(group.guid);
        }
    }
    return groups;
}

// The records of |messages| with the temporary ids -1, -2, ... that references use until the
// import gives them rows; |ids| maps each guid to its id.
template <class Config, class Messages>
QList<Config> buildRecords(const Messages& messages, QHash<QString, qint64>* ids)
{
    QList<Config> records;
    for (const auto& message : messages)
    {
        Config record = fromMessage(message);
        // Each kind of record counts from -1 on its own: the first credential and the first
        // profile are both -1, told apart by the field that refers to them.
        record.id = -(records.size() + 1);
        ids->insert(record.guid, record.id);
        records.append(record);
    }
    return records;
}

// 0 means no reference. A guid missing from |ids| gives 0 too, but hasValidContent has refused
// such a file before this is called.
qint64 idOf(const QHash<QString, qint64>& ids, const std::string& guid)
{
    if (guid.empty())
        return 0;
    return ids.value(fromStd(guid), 0);
}

// SEAL_ERROR has no counterpart in Backup::Result and becomes DATABASE_ERROR. When the export's
// producer gives up, the export looks at its own flags before it uses this result.
Backup::Result fromSealedFile(SealedFile::Result result)
{
    switch (result)
    {
        case SealedFile::Result::OK:
            return Backup::Result::OK;
        case SealedFile::Result::FILE_ERROR:
            return Backup::Result::FILE_ERROR;
        case SealedFile::Result::INVALID_FILE:
            return Backup::Result::INVALID_FILE;
        case SealedFile::Result::UNSUPPORTED_VERSION:
            return Backup::Result::UNSUPPORTED_VERSION;
        case SealedFile::Result::WRONG_KEY:
            return Backup::Result::WRONG_KEY;
        case SealedFile::Result::SEAL_ERROR:
            break;
    }
    return Backup::Result::DATABASE_ERROR;
}

// The live hosts, as the export will list them; only the size of a progress bar.
qint64 liveHostCount(Database& database)
{
    // A count that fails gives 0, which only makes the total too small; the export goes on.
    SqlQuery query(database.db(), "SELECT COUNT(*) FROM local_hosts WHERE sync_state=0");
    return query.next() == SqlQuery::ROW ? query.columnInt64(0) : 0;
}

}  // namespace

Backup::Progress::Stage Backup::Progress::stage() const
{
    // The mask drops the cancel request: a state of 5 is CHECKING (5 & 3 = 1) with the cancel bit
    // (5 & 4) set.
    return static_cast<Stage>(state_.load(std::memory_order_acquire) & kStageMask);
}

qint64 Backup::Progress::done() const
{
    // Relaxed, as the numbers are only for display. begin() stores total, count and stage one
    // after another, so a reader may briefly see values of two stages together.
    return done_.load(std::memory_order_relaxed);
}

qint64 Backup::Progress::total() const
{
    return total_.load(std::memory_order_relaxed);
}

bool Backup::Progress::cancel()
{
    // A failed exchange reloads |state|, so the stage is tested again before each try and WRITING
    // cannot be missed. READING goes from 0 to 4, CHECKING from 1 to 5; a second cancel leaves the
    // bit set and returns true again.
    quint32 state = state_.load(std::memory_order_acquire);
    do
    {
        if ((state & kStageMask) == static_cast<quint32>(Stage::WRITING))
            return false;
    } while (!state_.compare_exchange_weak(state, state | kCancelled, std::memory_order_acq_rel));
    return true;
}

bool Backup::Progress::isCancelled() const
{
    return state_.load(std::memory_order_acquire) & kCancelled;
}

void Backup::Progress::begin(Stage stage, qint64 total)
{
    // WRITING must be entered through beginWriting(), which refuses after a cancel; this method
    // never refuses.
    DCHECK(stage != Stage::WRITING);
    total_.store(total, std::memory_order_relaxed);
    done_.store(0, std::memory_order_relaxed);
    quint32 state = state_.load(std::memory_order_acquire);
    // Carries the cancel bit into the new stage: a cancel during READING (4) becomes 5 on entering
    // CHECKING. Overwriting the word would lose the request.
    while (!state_.compare_exchange_weak(state, (state & kCancelled) | static_cast<quint32>(stage),
                                         std::memory_order_acq_rel))
    {
    }
}

bool Backup::Progress::step(qint64 count)
{
    done_.fetch_add(count, std::memory_order_relaxed);
    return !(state_.load(std::memory_order_relaxed) & kCancelled);
}

bool Backup::Progress::beginWriting()
{
    // Writing has no count of records, so the total returns to 0, which stands for not known.
    total_.store(0, std::memory_order_relaxed);
    done_.store(0, std::memory_order_relaxed);
    // A cancel that lands between this load and the exchange changes the word, so the exchange
    // fails, |state| is reloaded and the cancel is seen on the next turn.
    quint32 state = state_.load(std::memory_order_acquire);
    do
    {
        if (state & kCancelled)
            return false;
    } while (!state_.compare_exchange_weak(state, static_cast<quint32>(Stage::WRITING),
                                           std::memory_order_acq_rel));
    return true;
}

// static
Backup::Result Backup::exportToFile(Database& database, const QString& path, Report* report,
                                    Progress* progress)
{
    if (!database.isValid())
        return Result::LOCKED;
    Steps steps(progress);
    // The total is not known until the records have been read; the stage begins again with it
    // below.
    steps.begin(Progress::Stage::READING, 0);

    UnlockStore unlock(database);
    const QByteArray salt = unlock.masterPasswordSalt();
    const QByteArray verifier = unlock.masterPasswordVerifier();
    const SecureByteArray key = DataCryptor::instance().key();
    // The salt and verifier go into the file for an installation that has only the password, and
    // the key seals it, so none of the three may be missing.
    if (salt.isEmpty() || verifier.isEmpty() || key.isEmpty())
    {
        LOG(LS_ERROR) << "Address book is locked";
        return Result::LOCKED;
    }

    ExportParts parts;
    // Set up before the messages are filled, so that their secrets are wiped on every return
    // below, the failed ones included.
    const auto wipe = qScopeGuard(
        [&parts]
        {
            wipeSecrets(&parts.head);
            wipeSecrets(&parts.tail);
        });
    const Result collected = collectParts(database, &parts);
    if (collected != Result::OK)
        return collected;
    const Report& collected_counts = parts.counts;
    // With 3 router hosts, 2 groups, 4 credentials, 1 profile and 90 live hosts the total is 100:
    // the count starts at 5, reaches 95 with the last host and 100 with the tail. The router is
    // not counted.
    steps.begin(Progress::Stage::READING, collected_counts.routerHosts +
                                              collected_counts.localGroups +
                                              collected_counts.credentials +
                                              collected_counts.profiles + liveHostCount(database));
    // The router hosts and the groups go first, the credentials and profiles last.
    steps.step(collected_counts.routerHosts + collected_counts.localGroups);

    // The hosts are read, converted and sealed one at a time, so that the export holds about one
    // copy of the file (the sealed content) rather than the whole address book several times.
    LocalHostStore hosts(database);
    // Set by the producer and read after the write, to tell a failing or damaged address book from
    // a file that could not be written.
    Database::ReadResult hosts_read = Database::ReadResult::OK;
    // Turns false when the sink refuses a piece or a cancel arrives; no further piece is handed
    // over after that.
    bool sealed_all = true;
    // Hands over the head, one piece for each host, then the tail. Each is a serialized Content of
    // its own; protobuf parses such messages placed end to end as one, with repeated fields
    // appended. Returning false gives up the export.
    auto produce = [&](const SealedFile::PieceSink& sink)
    {
        if (parts.incomplete)
            return false;
        if (!sink(serializeToSecure(parts.head).view()))
        {
            sealed_all = false;
            return false;
        }

        hosts_read = hosts.forEach(
            LocalHostStore::Scope::LIVE,
            [&](const LocalHostConfig& host, bool whole)
            {
                // A damaged record spoils the export; the pass goes on only to tell a failing
                // database from it.
                if (!whole || !sealed_all)
                    return true;
                // A cancel ends the pass at once, whereas after a refused piece the pass runs on
                // to the end.
                if (!steps.step())
                {
                    sealed_all = false;
                    return false;
                }

                Content piece;
                proto::storage::BackupFile_LocalHost* message = piece.add_local_hosts();
                toMessage(host, message);
                message->set_group_guid(toStd(parts.group_guids.value(host.group_id)));
                message->set_credential_guid(
                    toStd(parts.credential_guids.value(host.credential_id)));
                message->set_os_credential_guid(
                    toStd(parts.credential_guids.value(host.os_credential_id)));
                message->set_profile_guid(toStd(parts.profile_guids.value(host.profile_id)));
                const SecureByteArray bytes = serializeToSecure(piece);
                // Wiped here and not by the guard above, which covers only the head and tail. From
                // here on only |bytes| is needed.
                wipeSecrets(&piece);
                // Counted as hosts are handed over, so the report does not depend on the earlier
                // count made for the progress.
                ++parts.counts.localHosts;
                sealed_all = sink(bytes.view());
                return true;
            });
        if (hosts_read != Database::ReadResult::OK)
            return false;

        // The order matters: the tail goes out only if every piece before it was taken, and its
        // step is the last look at a cancel before beginWriting() decides.
        sealed_all = sealed_all && sink(serializeToSecure(parts.tail).view()) &&
                     steps.step(parts.counts.credentials + parts.counts.profiles);
        // Past this point the file is written: a cancel comes too late.
        return sealed_all && steps.beginWriting();
    };

    // The backup holds the whole address book, so it is the user's alone.
    const Result written = fromSealedFile(SealedFile::writeInPieces<proto::storage::BackupFile>(
        kFormat, path, key, salt, verifier, produce));
    // Asked before |hosts_read|, since a cancelled pass did not see all hosts. Once WRITING has
    // begun the cancel bit can no longer be set, so a write that fails later is not taken for a
    // cancel.
    if (written != Result::OK && steps.isCancelled())
        return Result::CANCELLED;

    if (parts.incomplete && hosts_read == Database::ReadResult::OK)
    {
        // The hosts were not read: only a failing read of them would change the answer.
        hosts_read = hosts.forEach(LocalHostStore::Scope::LIVE,
                                   [](const LocalHostConfig&, bool) { return true; });
    }
    // The causes are tested from the strongest down: a failing database, then damaged records,
    // then the file's own result. A producer that gave up also spoils |written|, which would hide
    // the real reason if it were looked at first.
    if (hosts_read == Database::ReadResult::FAILED)
    {
        LOG(LS_ERROR) << "Unable to read the address book";
        return Result::DATABASE_ERROR;
    }
    if (parts.incomplete || hosts_read == Database::ReadResult::INCOMPLETE)
    {
        LOG(LS_ERROR) << "Unable to read the address book completely";
        return Result::DAMAGED_RECORDS;
    }
    if (written != Result::OK)
        return written;

    // Filled only on success; on any other result the caller's report stays as it was.
    if (report)
        *report = parts.counts;
    return Result::OK;
}

// static
Backup::Result Backup::importFromFile(Database& database, const QString& path,
                                      const SecureString& password, Report* report,
                                      Progress* progress)
{
    if (!database.isValid())
        return Result::LOCKED;
    Steps steps(progress);
    steps.begin(Progress::Stage::READING, 0);

    // An empty password opens the file with the key in use: a backup of this installation.
    auto keyForSalt = [&password](const QByteArray& salt)
    {
        // A password is hashed with the salt from the file, so it must be the one in force when
        // the backup was written, not the current one here.
        return password.isEmpty() ? DataCryptor::instance().key()
                                  : PasswordHash::hash(PasswordHash::ARGON2ID, password, salt);
    };

    Content content;
    // The opened content holds the secrets of the whole address book; the guard wipes it on every
    // way out.
    const auto wipe = qScopeGuard([&content] { wipeSecrets(&content); });
    const Result opened = fromSealedFile(
        SealedFile::read<proto::storage::BackupFile>(kFormat, path, keyForSalt, &content));
    if (opened != Result::OK)
        return opened;
    // Reading the file takes no progress, so a cancel made meanwhile is noticed only here.
    if (steps.isCancelled())
        return Result::CANCELLED;

    // The first operand is widened so that the sum is made in 64 bits.
    steps.begin(Progress::Stage::CHECKING,
                qint64(content.local_groups_size()) + content.local_hosts_size() +
                    content.router_hosts_size() + content.credentials_size() +
                    content.profiles_size());
    // Must come before anything is built: the code below relies on unique guids, on references
    // that resolve and on a group tree without cycles.
    const Check check = hasValidContent(content, &steps);
    if (check == Check::CANCELLED)
        return Result::CANCELLED;
    if (check == Check::INVALID)
    {
        LOG(LS_ERROR) << "The file does not carry an address book of this application";
        return Result::INVALID_FILE;
    }

    Report counts;
    std::optional<RouterConfig> router;
    if (content.has_router())
    {
        router = fromMessage(content.router());
        counts.router = true;
    }

    // Groups, credentials and profiles are built before the hosts, which look up their temporary
    // ids in these maps.
    QHash<QString, qint64> group_ids;
    const QList<LocalGroupConfig> groups = buildLocalGroups(content, &group_ids);
    counts.localGroups = static_cast<int>(groups.size());

    QHash<QString, qint64> credential_ids;
    const QList<CredentialConfig> credentials =
        buildRecords<CredentialConfig>(content.credentials(), &credential_ids);
    counts.credentials = static_cast<int>(credentials.size());

    QHash<QString, qint64> profile_ids;
    const QList<ProfileConfig> profiles =
        buildRecords<ProfileConfig>(content.profiles(), &profile_ids);
    counts.profiles = static_cast<int>(profiles.size());

    QList<LocalHostConfig> local_hosts;
    for (const auto& message : content.local_hosts())
    {
        // Only asks and does not step: the check has already counted each record, and stepping
        // again would carry the count past the total.
        if (steps.isCancelled())
            return Result::CANCELLED;
        LocalHostConfig host = fromMessage(message);
        // Nothing in the file refers to a local host, so all of them can share one temporary id.
        host.id = -1;
        // A host in the second group built gets -2; a host without a group gets 0.
        host.group_id = idOf(group_ids, message.group_guid());
        host.credential_id = idOf(credential_ids, message.credential_guid());
        host.os_credential_id = idOf(credential_ids, message.os_credential_guid());
        host.profile_id = idOf(profile_ids, message.profile_guid());
        local_hosts.append(host);
    }
    counts.localHosts = static_cast<int>(local_hosts.size());

    QList<RouterHostConfig> router_hosts;
    for (const auto& message : content.router_hosts())
    {
        RouterHostConfig host = fromMessage(message);
        host.credential_id = idOf(credential_ids, message.credential_guid());
        host.os_credential_id = idOf(credential_ids, message.os_credential_guid());
        host.profile_id = idOf(profile_ids, message.profile_guid());
        router_hosts.append(host);
    }
    counts.routerHosts = static_cast<int>(router_hosts.size());

    // A file with neither a router nor any record passes the check, but importing it would replace
    // the whole address book with nothing.
    if (!counts.router && counts.localGroups + counts.localHosts + counts.routerHosts +
                                  counts.credentials + counts.profiles ==
                              0)
    {
        return Result::NO_DATA;
    }

    // The last point at which a cancel can win. It stands directly before the import so that
    // CANCELLED means the database was not touched.
    if (!steps.beginWriting())
        return Result::CANCELLED;
    // |router| is empty when the file has none.
    if (!database.import(router, groups, local_hosts, router_hosts, credentials, profiles))
    {
        LOG(LS_ERROR) << "Unable to write the address book of the file";
        return Result::DATABASE_ERROR;
    }

    if (report)
        *report = counts;
    return Result::OK;
}
