#ifndef CLIENT_SYNC_SYNC_LINKS_H
#define CLIENT_SYNC_SYNC_LINKS_H

#include <QString>

#include <optional>
#include <string>

class Database;

// Turns the row ids by which address-book records refer to each other into the guids that
// synchronised payloads carry, and back. A guid this device does not hold yet gets an empty
// placeholder row, so the link has a row id at once and the record that arrives later fills the
// row. No value only when the database could not be read or written; a missing row is never a
// failure. Stateless; called on the sync worker's thread with that thread's connection.
class SyncLinks
{
public:
    // An empty guid for a row id below 1 or a row that no longer exists.
    static std::optional<QString> credentialGuid(Database& database, qint64 id);
    static std::optional<QString> profileGuid(Database& database, qint64 id);
    static std::optional<QString> groupGuid(Database& database, qint64 id);

    // 0 for an empty guid; a new placeholder row for a guid not on the device.
    static std::optional<qint64> credentialId(Database& database, const std::string& guid);
    static std::optional<qint64> profileId(Database& database, const std::string& guid);
    static std::optional<qint64> groupId(Database& database, const std::string& guid);

private:
    SyncLinks() = delete;
};

#endif  // CLIENT_SYNC_SYNC_LINKS_H
