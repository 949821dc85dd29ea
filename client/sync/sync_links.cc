/*
 * Translates links between records: row ids are local to a device, so a payload carries guids
 * instead. Outgoing links go from row id to guid through guidOf(), incoming ones from guid to row
 * id through idOf(), with one pair of public methods per store. An incoming link to an unknown
 * guid creates an empty row, so records can arrive in any order.
 */
#include "client/sync/sync_links.h"

#include "base/logging.h"
#include "client/storage/credential_store.h"
#include "client/storage/local_group_store.h"
#include "client/storage/profile_store.h"

namespace
{

// Log wording for one store, so both templates can be shared while the messages still name the
// kind of record.
struct LinkTexts
{
    const char* missing_before;  // INFO before the guid when a placeholder takes the link.
    const char* missing_after;
    const char* guid_failed;  // ERROR before the guid when the lookup fails.
    const char* row_failed;   // ERROR before the row id when the lookup fails.
};

constexpr LinkTexts kCredentialTexts{
    "Credentials with guid", "are not on the device, an empty row keeps the link",
    "Unable to read credentials with guid", "Unable to read credentials"};
constexpr LinkTexts kProfileTexts{"Profile with guid",
                                  "is not on the device, an empty row keeps the link",
                                  "Unable to read profile with guid", "Unable to read profile"};
constexpr LinkTexts kGroupTexts{"Group with guid",
                                "is not on the device, an empty row keeps its place",
                                "Unable to read group with guid", "Unable to read group"};

// An empty guid means no link, and a row that is gone gives the same. No value is kept for a
// failed lookup, so callers must not treat the two alike.
template <class Store>
std::optional<QString> guidOf(Database& database, qint64 id, const LinkTexts& texts)
{
    // Ids below 1 stand for no link and never reach the database.
    if (id < 1)
        return QString();

    QString guid;
    switch (Store(database).findGuidByRowId(id, &guid))
    {
        case Database::FindResult::FOUND:
            return guid;
        case Database::FindResult::NOT_FOUND:
            return QString();
        default:
            LOG(LS_ERROR) << texts.row_failed << id;
            return std::nullopt;
    }
}

// The reverse of guidOf(): an empty guid gives 0, which guidOf() turns back into an empty guid.
template <class Store>
std::optional<qint64> idOf(Database& database, const std::string& utf8_guid, const LinkTexts& texts)
{
    if (utf8_guid.empty())
        return 0;

    const QString guid =
        QString::fromUtf8(utf8_guid.data(), static_cast<qsizetype>(utf8_guid.size()));
    Store store(database);
    qint64 id = 0;
    switch (store.findRowIdByGuid(guid, &id))
    {
        case Database::FindResult::FOUND:
            return id;
        case Database::FindResult::NOT_FOUND:
            LOG(LS_INFO) << texts.missing_before << guid << texts.missing_after;
            // The placeholder's row id is returned like that of a found row, so the caller cannot
            // tell them apart. This writes to the database even though the method looks like a
            // plain lookup.
            if (!store.addEmptyRow(guid, &id))
                return std::nullopt;
            return id;
        default:
            LOG(LS_ERROR) << texts.guid_failed << guid;
            return std::nullopt;
    }
}

}  // namespace

// static
std::optional<QString> SyncLinks::credentialGuid(Database& database, qint64 id)
{
    return guidOf<CredentialStore>(database, id, kCredentialTexts);
}

// static
std::optional<QString> SyncLinks::profileGuid(Database& database, qint64 id)
{
    return guidOf<ProfileStore>(database, id, kProfileTexts);
}

// static
std::optional<QString> SyncLinks::groupGuid(Database& database, qint64 id)
{
    return guidOf<LocalGroupStore>(database, id, kGroupTexts);
}

// static
std::optional<qint64> SyncLinks::credentialId(Database& database, const std::string& guid)
{
    return idOf<CredentialStore>(database, guid, kCredentialTexts);
}

// static
std::optional<qint64> SyncLinks::profileId(Database& database, const std::string& guid)
{
    return idOf<ProfileStore>(database, guid, kProfileTexts);
}

// static
std::optional<qint64> SyncLinks::groupId(Database& database, const std::string& guid)
{
    return idOf<LocalGroupStore>(database, guid, kGroupTexts);
}
