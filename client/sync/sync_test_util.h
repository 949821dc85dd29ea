#ifndef CLIENT_SYNC_SYNC_TEST_UTIL_H
#define CLIENT_SYNC_SYNC_TEST_UTIL_H

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class Database;

namespace test
{

// Writes a router record with synchronisation on, attached to |storage_id|.
bool writeAttachedRouter(Database& database, const QByteArray& storage_id);

// Runs the independent reference (tests/reference/sync_reference.py) over |ops| and gives one
// result per op; an empty array, with the failure recorded in the running test, when it failed.
QJsonArray runSyncReference(const QJsonArray& ops);

inline QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

inline QByteArray unhex(const QJsonValue& value)
{
    return QByteArray::fromHex(value.toString().toLatin1());
}

}  // namespace test

#endif  // CLIENT_SYNC_SYNC_TEST_UTIL_H
