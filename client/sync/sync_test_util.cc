#include "client/sync/sync_test_util.h"

#include "tests/support/crypto_reference.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>

namespace test
{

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
