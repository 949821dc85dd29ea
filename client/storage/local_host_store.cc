#include "client/storage/local_host_store.h"

#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "client/config/record_limits.h"
#include "client/config/record_sealing.h"
#include "client/storage/storage_util.h"
#include "client/storage/sync_rows.h"
#include "client/storage/sync_transaction.h"
#include "messages/storage.pb.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace
{

#define FYREL_LOCAL_HOST_COLUMNS                                                     \
    "id, guid, modify_time, IFNULL(group_id, 0), name, comment, data, create_time, " \
    "connect_time, IFNULL(credential_id, 0), IFNULL(os_credential_id, 0), "          \
    "IFNULL(profile_id, 0)"

constexpr SqlTableName kTable = "local_hosts";
constexpr SqlText kColumns = FYREL_LOCAL_HOST_COLUMNS;
constexpr int kColumnCount = 12;

// Fills |host| from the twelve columns; false when its sealed data does not open (the plain
// fields are filled either way).
bool readLocalHost(SqlQuery& query, LocalHostConfig* host)
{
    readRecordKeys(query, host);
    host->group_id = query.columnInt64(3);
    host->name = query.columnText(4);
    host->comment = query.columnText(5);
    host->create_time = query.columnInt64(7);
    host->connect_time = query.columnInt64(8);
    host->credential_id = query.columnInt64(9);
    host->os_credential_id = query.columnInt64(10);
    host->profile_id = query.columnInt64(11);

    if (!host->setEncryptedData(query.columnBlobView(6)))
    {
        LOG(LS_ERROR) << "Unable to read encrypted data of host" << host->id;
        return false;
    }
    return true;
}

// The text of a search, prepared once for the comparisons of every row. Host names, addresses
// and comments are nearly always ASCII, and so is what the user types: such a pair is compared
// in place, byte by byte, which for ASCII is what Qt's case-insensitive comparison does. Any other
// text goes through UTF-16 and Qt's comparison.
class SearchText
{
public:
    explicit SearchText(const QString& text) : text_(text)
    {
        ascii_ =
            std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (ascii_)
            lower_ = text.toLatin1().toLower().toStdString();
    }

    // Whether the text occurs in the UTF-8 |haystack|, ignoring case.
    bool foundIn(std::string_view haystack) const
    {
        if (ascii_ && std::all_of(haystack.cbegin(), haystack.cend(),
                                  [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        {
            const auto lower = [](char c)
            {
                return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            };
            const auto end = haystack.cend();
            return std::search(haystack.cbegin(), end, lower_.cbegin(), lower_.cend(),
                               [&lower](char a, char b) { return lower(a) == b; }) != end ||
                   lower_.empty();
        }
        return QString::fromUtf8(haystack.data(), static_cast<qsizetype>(haystack.size()))
            .contains(text_, Qt::CaseInsensitive);
    }

private:
    const QString& text_;
    bool ascii_ = false;
    std::string lower_;
};

// Whether the host on |query|'s row (the twelve columns) has |text| in its name, comment or
// address, compared without regard to case. The row is read in place and only the address is
// opened until it matches; a match is then read into |host| whole, and |whole| says whether its
// sealed data opened (its plain fields are there either way).
bool matchHost(SqlQuery& query, const SearchText& text, LocalHostConfig* host, bool* whole)
{
    bool matched = text.foundIn(query.columnTextView(4)) || text.foundIn(query.columnTextView(5));
    if (!matched)
    {
        const QByteArrayView sealed = query.columnBlobView(6);
        if (!sealed.isEmpty())
        {
            proto::storage::HostBlob blob;
            const bool opened = unsealRecordMessage(sealed, kLocalHostLabel, &blob);
            matched = opened && text.foundIn(blob.address());
            wipeString(blob.mutable_address());
            wipeString(blob.mutable_username());
            wipeString(blob.mutable_password());
            if (!opened)
            {
                // Matched by its plain texts alone, which did not match.
                LOG(LS_ERROR) << "Unable to read encrypted data of host" << query.columnInt64(0);
                return false;
            }
        }
        else
        {
            matched = text.foundIn(std::string_view());
        }
    }
    if (!matched)
        return false;
    *whole = readLocalHost(query, host);
    return true;
}

constexpr char kAllSql[] =
    "SELECT " FYREL_LOCAL_HOST_COLUMNS " FROM local_hosts WHERE sync_state=0 OR sync_state=?";

qint64 scopeState(LocalHostStore::Scope scope)
{
    return sqlValue(scope == LocalHostStore::Scope::LIVE_AND_WAITING ? SyncState::WAITING
                                                                     : SyncState::LIVE);
}

bool removeHost(Database& database, qint64 id)
{
    return SyncRows(database, kTable)
        .removeRow(id,
                   "group_id=NULL, name='', comment='', data=X'', credential_id=NULL, "
                   "os_credential_id=NULL, profile_id=NULL");
}

// Runs |write| for each of |ids| inside one write transaction and sorts the ids by its result.
// A transaction that the database ended itself (a rollback under a failing statement) or that
// does not commit leaves nothing written: all of the batch fails.
LocalHostStore::BatchResult writeMany(Database& database, const QList<qint64>& ids,
                                      const std::function<bool(qint64 id)>& write)
{
    LocalHostStore::BatchResult result;
    SqlDatabase& db = database.db();
    SqlTransaction transaction(db);
    if (!beginWriteTransaction(transaction))
    {
        result.failed = ids;
        return result;
    }
    for (qint64 id : ids)
    {
        if (write(id))
        {
            result.done.append(id);
            continue;
        }
        result.failed.append(id);
        if (!db.isTransactionActive())
        {
            LOG(LS_ERROR) << "The transaction of" << ids.size() << "hosts was rolled back";
            result.done.clear();
            result.failed = ids;
            return result;
        }
    }
    if (result.done.isEmpty())
        return result;
    if (!commitTransaction(transaction))
    {
        result.done.clear();
        result.failed = ids;
    }
    return result;
}

// Writes a record received with |revision| into row |id|, or into a new row when |id| is 0.
bool writeReceived(Database& database, const LocalHostConfig& host, qint64 revision, qint64 id)
{
    SqlDatabase& db = database.db();
    std::optional<QByteArray> data = host.encryptedData();
    if (!data)
        return false;

    SyncState group_state = SyncState::LIVE;
    if (host.group_id > 0)
    {
        SqlQuery query(db, "SELECT sync_state FROM local_groups WHERE id=?", SqlQuery::CACHED);
        query.addInt64(host.group_id);
        if (query.next() != SqlQuery::ROW)
        {
            LOG(LS_ERROR) << "Unable to read group" << host.group_id
                          << "of the received host:" << db.lastError();
            return false;
        }
        group_state = static_cast<SyncState>(query.columnInt64(0));
    }

    const SyncState state = (group_state == SyncState::EMPTY || group_state == SyncState::WAITING)
                                ? SyncState::WAITING
                                : SyncState::LIVE;

    // Both statements take the same values; the last one names the row.
    SqlQuery query(db,
                   id > 0 ? "UPDATE local_hosts SET group_id=NULLIF(?, 0), name=?, comment=?, "
                            "data=?, create_time=?, modify_time=?, credential_id=NULLIF(?, 0), "
                            "os_credential_id=NULLIF(?, 0), profile_id=NULLIF(?, 0), "
                            "sync_revision=?, sync_state=?, sync_dirty=0 WHERE id=?"
                          : "INSERT INTO local_hosts (group_id, name, comment, data, "
                            "create_time, modify_time, credential_id, os_credential_id, "
                            "profile_id, sync_revision, sync_state, guid) VALUES "
                            "(NULLIF(?, 0), ?, ?, ?, ?, ?, NULLIF(?, 0), NULLIF(?, 0), "
                            "NULLIF(?, 0), ?, ?, ?)",
                   SqlQuery::CACHED);
    query.addInt64(host.group_id)
        .addText(host.name)
        .addText(host.comment)
        .addBlob(*data)
        .addInt64(host.create_time)
        .addInt64(host.modify_time)
        .addInt64(host.credential_id)
        .addInt64(host.os_credential_id)
        .addInt64(host.profile_id)
        .addInt64(revision)
        .addInt64(sqlValue(state));
    if (id > 0)
        query.addInt64(id);
    else
        query.addText(host.guid);
    if (!execOrLog(db, query))
        return false;
    if (id == 0)
        id = db.lastInsertRowId();

    if (group_state == SyncState::REMOVED)
    {
        LOG(LS_INFO) << "Received host" << id
                     << "lies in a group removed on the device and is removed too";
        return removeHost(database, id);
    }
    if (state == SyncState::WAITING)
        LOG(LS_INFO) << "Received host" << id << "waits for group" << host.group_id;
    return true;
}

}  // namespace

Database::FindResult LocalHostStore::find(qint64 id, LocalHostConfig* host) const
{
    return findRecord(database_,
                      "SELECT " FYREL_LOCAL_HOST_COLUMNS
                      " FROM local_hosts WHERE id=? AND sync_state=0",
                      id, "the data of host", host, readLocalHost);
}

std::optional<HostCredentials> LocalHostStore::credentials(qint64 id) const
{
    return storedHostCredentials<LocalHostConfig>(database_, *this, id);
}

Database::ReadResult LocalHostStore::list(qint64 group_id, QList<LocalHostConfig>* hosts) const
{
    return listRecords(database_,
                       "SELECT " FYREL_LOCAL_HOST_COLUMNS
                       " FROM local_hosts WHERE group_id IS NULLIF(?, 0) AND sync_state=0 ORDER "
                       "BY casefold(name)",
                       hosts, readLocalHost, group_id);
}

Database::ReadResult LocalHostStore::listPage(qint64 group_id, qint64 after_id, int limit,
                                              QList<LocalHostConfig>* hosts) const
{
    return listRecords(database_,
                       "SELECT " FYREL_LOCAL_HOST_COLUMNS
                       " FROM local_hosts WHERE group_id IS NULLIF(?, 0) AND sync_state=0 AND "
                       "id>? ORDER BY id LIMIT ?",
                       hosts, readLocalHost, group_id, after_id, qint64{std::max(limit, 0)});
}

Database::ReadResult LocalHostStore::search(const QString& text,
                                            QList<LocalHostConfig>* hosts) const
{
    CHECK(hosts);
    hosts->clear();
    CHECK_DATABASE_VALID(database_, Database::ReadResult::FAILED);

    // Only the matches are sorted (by the folded name, as the lists are; equal names keep the
    // table's order).
    SqlDatabase& db = database_.db();
    SqlQuery query(db, "SELECT " FYREL_LOCAL_HOST_COLUMNS " FROM local_hosts WHERE sync_state=0",
                   SqlQuery::CACHED);

    struct Match
    {
        QByteArray key;
        LocalHostConfig host;
    };
    std::vector<Match> matches;

    const SearchText search_text(text);
    Database::ReadResult result = Database::ReadResult::OK;
    SqlQuery::StepResult step;
    while ((step = query.next()) == SqlQuery::ROW)
    {
        LocalHostConfig host;
        bool whole = true;
        if (!matchHost(query, search_text, &host, &whole))
            continue;
        if (!whole)
            result = Database::ReadResult::INCOMPLETE;
        QByteArray key = SqlDatabase::caseFoldKey(host.name);
        matches.push_back({std::move(key), std::move(host)});
    }
    if (step != SqlQuery::DONE)
    {
        LOG_QUERY_ERROR(db);
        return Database::ReadResult::FAILED;
    }

    std::stable_sort(matches.begin(), matches.end(),
                     [](const Match& a, const Match& b) { return a.key < b.key; });
    hosts->reserve(static_cast<qsizetype>(matches.size()));
    for (Match& match : matches) hosts->append(std::move(match.host));
    return result;
}

Database::ReadResult LocalHostStore::searchPage(const QString& text, qint64* after_id, int limit,
                                                QList<LocalHostConfig>* matches, bool* done) const
{
    CHECK(after_id);
    CHECK(matches);
    CHECK(done);
    *done = false;
    CHECK_DATABASE_VALID(database_, Database::ReadResult::FAILED);

    limit = std::max(limit, 1);
    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   "SELECT " FYREL_LOCAL_HOST_COLUMNS
                   " FROM local_hosts WHERE sync_state=0 AND id>? ORDER BY id LIMIT ?",
                   SqlQuery::CACHED);
    query.addInt64(*after_id).addInt64(limit);

    const SearchText search_text(text);
    Database::ReadResult result = Database::ReadResult::OK;
    int looked_at = 0;
    SqlQuery::StepResult step;
    while ((step = query.next()) == SqlQuery::ROW)
    {
        ++looked_at;
        *after_id = query.columnInt64(0);
        LocalHostConfig host;
        bool whole = true;
        if (!matchHost(query, search_text, &host, &whole))
            continue;
        if (!whole)
            result = Database::ReadResult::INCOMPLETE;
        matches->append(std::move(host));
    }
    if (step != SqlQuery::DONE)
    {
        LOG_QUERY_ERROR(db);
        return Database::ReadResult::FAILED;
    }
    *done = looked_at < limit;
    return result;
}

Database::ReadResult LocalHostStore::all(Scope scope, QList<LocalHostConfig>* hosts) const
{
    return listRecords(database_, kAllSql, hosts, readLocalHost, scopeState(scope));
}

Database::ReadResult LocalHostStore::forEach(
    Scope scope, const std::function<bool(const LocalHostConfig& host, bool whole)>& visit) const
{
    CHECK_DATABASE_VALID(database_, Database::ReadResult::FAILED);

    SqlDatabase& db = database_.db();
    SqlQuery query(db, kAllSql);
    query.addInt64(scopeState(scope));

    Database::ReadResult result = Database::ReadResult::OK;
    SqlQuery::StepResult step;
    while ((step = query.next()) == SqlQuery::ROW)
    {
        LocalHostConfig host;
        const bool whole = readLocalHost(query, &host);
        if (!whole)
            result = Database::ReadResult::INCOMPLETE;
        if (!visit(host, whole))
            return result;
    }
    if (step != SqlQuery::DONE)
    {
        LOG_QUERY_ERROR(db);
        return Database::ReadResult::FAILED;
    }
    return result;
}

Database::ReadResult LocalHostStore::unsynced(QList<Unsynced>* hosts) const
{
    return unsynced(keepAll(hosts));
}

Database::ReadResult LocalHostStore::unsynced(const std::function<bool(Unsynced& row)>& take,
                                              std::optional<qint64> after_row) const
{
    return SyncRows(database_, kTable)
        .unsynced<LocalHostConfig>(kColumns, kColumnCount, readLocalHost,
                                   readRecordKeys<LocalHostConfig>, take, after_row);
}

bool LocalHostStore::add(LocalHostConfig& host)
{
    CHECK_DATABASE_VALID(database_, false);

    if (!checkParameters(host.isValid()))
        return false;

    std::optional<QByteArray> data = host.encryptedData();
    if (!data)
        return false;

    const qint64 now = storageNow();
    host.connect_time = 0;
    host.create_time = now;
    host.modify_time = now;
    if (host.guid.isEmpty())
        host.guid = makeGuid();

    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   "INSERT INTO local_hosts (id, group_id, name, comment, data, create_time, "
                   "modify_time, connect_time, guid, credential_id, os_credential_id, profile_id, "
                   "sync_dirty) VALUES (NULL, NULLIF(?, 0), ?, ?, ?, ?, ?, ?, ?, NULLIF(?, 0), "
                   "NULLIF(?, 0), NULLIF(?, 0), 1)",
                   SqlQuery::CACHED);
    query.addInt64(host.group_id)
        .addText(host.name)
        .addText(host.comment)
        .addBlob(*data)
        .addInt64(host.create_time)
        .addInt64(host.modify_time)
        .addInt64(host.connect_time)
        .addText(host.guid)
        .addInt64(host.credential_id)
        .addInt64(host.os_credential_id)
        .addInt64(host.profile_id);
    if (!execOrLog(db, query))
        return false;

    host.id = db.lastInsertRowId();
    return true;
}

bool LocalHostStore::modify(LocalHostConfig& host)
{
    CHECK_DATABASE_VALID(database_, false);

    if (!checkParameters(host.isValid()))
        return false;

    SqlDatabase& db = database_.db();
    SqlTransaction transaction(db);
    if (!beginWriteTransaction(transaction))
        return false;

    LocalHostConfig stored;
    {
        SqlQuery query(db, "SELECT data FROM local_hosts WHERE id=? AND sync_state=0");
        query.addInt64(host.id);
        if (!readStoredRecord(db, query, "Local host", "host", host.id, &stored,
                              &LocalHostConfig::setEncryptedData))
        {
            return false;
        }
    }

    LocalHostConfig merged = host;
    merged.extra_fields = stored.extra_fields;
    std::optional<QByteArray> data = merged.encryptedData();
    if (!data)
        return false;

    host.modify_time = storageNow();
    SqlQuery query(db,
                   "UPDATE local_hosts SET group_id=NULLIF(?, 0), name=?, comment=?, data=?, "
                   "modify_time=?, credential_id=NULLIF(?, 0), profile_id=NULLIF(?, 0), "
                   "sync_dirty=sync_dirty+1 WHERE id=? AND sync_state=0");
    query.addInt64(host.group_id)
        .addText(host.name)
        .addText(host.comment)
        .addBlob(*data)
        .addInt64(host.modify_time)
        .addInt64(host.credential_id)
        .addInt64(host.profile_id)
        .addInt64(host.id);
    if (!execOrLog(db, query))
        return false;

    return commitTransaction(transaction);
}

bool LocalHostStore::move(qint64 id, qint64 group_id)
{
    CHECK_DATABASE_VALID(database_, false);

    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   "UPDATE local_hosts SET group_id=NULLIF(?, 0), modify_time=?, "
                   "sync_dirty=sync_dirty+1 WHERE id=? AND sync_state=0");
    query.addInt64(group_id).addInt64(storageNow()).addInt64(id);
    return execOnStoredRow(db, query, "Local host", id);
}

bool LocalHostStore::setConnectTime(qint64 id, qint64 time)
{
    return execStatement(
        database_, "UPDATE local_hosts SET connect_time=? WHERE id=? AND sync_state=0", time, id);
}

bool LocalHostStore::setOsCredentialId(qint64 id, qint64 os_credential_id)
{
    return execStatement(database_,
                         "UPDATE local_hosts SET os_credential_id=NULLIF(?, 0), "
                         "sync_dirty=sync_dirty+1 WHERE id=? AND sync_state=0",
                         os_credential_id, id);
}

bool LocalHostStore::remove(qint64 id)
{
    CHECK_DATABASE_VALID(database_, false);

    SqlTransaction transaction(database_.db());
    if (!beginWriteTransaction(transaction))
        return false;
    if (!removeHost(database_, id))
        return false;
    return commitTransaction(transaction);
}

bool LocalHostStore::listNames(qint64 group_id, QList<std::pair<qint64, QString>>* names) const
{
    CHECK(names);
    names->clear();
    CHECK_DATABASE_VALID(database_, false);

    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   "SELECT id, name FROM local_hosts WHERE group_id IS NULLIF(?, 0) AND "
                   "sync_state=0");
    query.addInt64(group_id);
    SqlQuery::StepResult step;
    while ((step = query.next()) == SqlQuery::ROW)
        names->append({query.columnInt64(0), query.columnText(1)});
    if (step != SqlQuery::DONE)
    {
        LOG_QUERY_ERROR(db);
        return false;
    }
    return true;
}

LocalHostStore::BatchResult LocalHostStore::removeMany(const QList<qint64>& ids)
{
    if (!database_.isValid())
    {
        LOG(LS_ERROR) << "Database is not valid";
        return BatchResult{{}, ids};
    }
    return writeMany(database_, ids, [this](qint64 id) { return removeHost(database_, id); });
}

LocalHostStore::BatchResult LocalHostStore::moveMany(const QList<qint64>& ids, qint64 group_id)
{
    if (!database_.isValid())
    {
        LOG(LS_ERROR) << "Database is not valid";
        return BatchResult{{}, ids};
    }
    SqlDatabase& db = database_.db();
    const qint64 now = storageNow();
    return writeMany(database_, ids,
                     [&db, group_id, now](qint64 id)
                     {
                         SqlQuery query(db,
                                        "UPDATE local_hosts SET group_id=NULLIF(?, 0), "
                                        "modify_time=?, sync_dirty=sync_dirty+1 WHERE id=? AND "
                                        "sync_state=0",
                                        SqlQuery::CACHED);
                         query.addInt64(group_id).addInt64(now).addInt64(id);
                         return execOnStoredRow(db, query, "Local host", id);
                     });
}

bool LocalHostStore::storeReceived(SyncTransaction& transaction, const LocalHostConfig& host,
                                   qint64 revision)
{
    return SyncRows(database_, kTable)
        .storeReceived(transaction, host.isValid() && !host.guid.isEmpty(), host.guid, revision,
                       [this, &host, revision](qint64 id)
                       { return writeReceived(database_, host, revision, id); });
}
