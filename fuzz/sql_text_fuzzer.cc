// Any bytes, split in two, go through casefold() and the natural collation as SQL text. Names
// come from old databases and from peers, so neither may fault on malformed UTF-8 or on
// surrogates, and the collation must stay antisymmetric (ORDER BY relies on it).

#include "base/sql/sql_database.h"
#include "base/sql/sql_query.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace
{

SqlDatabase& database()
{
    static SqlDatabase* db = []
    {
        auto* db = new SqlDatabase();
        if (!db->open(QStringLiteral(":memory:"), SqlDatabase::READ_WRITE,
                      std::chrono::milliseconds(0)))
        {
            std::abort();
        }
        return db;
    }();
    return *db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = size / 2;
    const std::string_view first = input.substr(0, split);
    const std::string_view second = input.substr(split);

    static SqlQuery* query = new SqlQuery(database(),
                                          "SELECT casefold(?1), casefold(?2), "
                                          "CASE WHEN ?1 < ?2 COLLATE natural_nocase THEN -1 "
                                          "WHEN ?1 = ?2 COLLATE natural_nocase THEN 0 ELSE 1 END, "
                                          "CASE WHEN ?2 < ?1 COLLATE natural_nocase THEN -1 "
                                          "WHEN ?2 = ?1 COLLATE natural_nocase THEN 0 ELSE 1 END, "
                                          "casefold(CAST(?3 AS TEXT))");

    query->reset();
    query->addText(first).addText(second).addBlob(QByteArray(input.data(), int(input.size())));
    if (query->next() != SqlQuery::ROW)
        std::abort();

    // The order of two texts does not depend on which comes first.
    if (query->columnInt64(2) != -query->columnInt64(3))
        std::abort();

    // Folding is idempotent on what it produced.
    const QString folded = query->columnText(0);
    SqlQuery again(database(), "SELECT casefold(?) = ?");
    again.addText(folded).addText(folded);
    if (again.next() != SqlQuery::ROW || again.columnInt64(0) != 1)
        std::abort();

    return 0;
}
