#include "client/sync/sync_test_util.h"

#include "client/storage/router_store.h"
#include "tests/support/crypto_reference.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>

namespace test
{

bool writeAttachedRouter(Database& database, const QByteArray& storage_id)
{
    RouterConfig router;
    router.address = QStringLiteral("router.local");
    router.username = QStringLiteral("operator");
    router.password = SecureString(QStringLiteral("secret"));
    router.sync_enabled = true;
    router.sync_storage_id = storage_id;
    return RouterStore(database).writeConfig(router);
}

QJsonArray runSyncReference(const QJsonArray& ops)
{
    const QJsonObject answer =
        runPythonReference(QStringLiteral("sync_reference.py"), {binaryDir()},
                           QJsonObject{{QStringLiteral("ops"), ops}});
    const QJsonArray results = answer.value(QStringLiteral("results")).toArray();
    if (results.size() != ops.size())
    {
        ADD_FAILURE() << "the reference gave " << results.size() << " results for " << ops.size()
                      << " ops";
        return QJsonArray();
    }
    return results;
}

}  // namespace test
