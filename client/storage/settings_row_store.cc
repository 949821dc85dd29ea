#include "client/storage/settings_row_store.h"

#include "base/sql/sql_query.h"
#include "client/storage/storage_util.h"

QString SettingsRowStore::readSetting(const char* name) const
{
    CHECK_DATABASE_VALID(database_, QString());

    SqlQuery query(database_.db(), "SELECT value FROM settings WHERE name=?");
    query.addText(QString::fromLatin1(name));
    if (query.next() != SqlQuery::ROW)
        return QString();
    return query.columnText(0);
}

bool SettingsRowStore::writeSetting(const char* name, const QString& value)
{
    CHECK_DATABASE_VALID(database_, false);

    SqlDatabase& db = database_.db();
    SqlQuery query(db, "INSERT OR REPLACE INTO settings (name, value) VALUES (?, ?)");
    query.addText(QString::fromLatin1(name)).addText(value);
    return execOrLog(db, query);
}
