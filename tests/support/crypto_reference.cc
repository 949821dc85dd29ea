/*
 * Passes a JSON request to a Python script on standard input and parses the JSON object it prints.
 * Failures are recorded in the running test with ADD_FAILURE, which does not stop it, so callers
 * go on with an empty object.
 */
#include "tests/support/crypto_reference.h"

#include "tests/support/test_util.h"

#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace test
{

QJsonObject runCryptoReference(const QJsonObject& request)
{
    return runPythonReference(QStringLiteral("crypto_reference.py"), {}, request);
}

QJsonObject runPythonReference(const QString& script, const QStringList& arguments,
                               const QJsonObject& request)
{
    QProcess process;
    process.start(python3(),
                  QStringList{sourceDir() + QStringLiteral("/tests/reference/") + script} +
                      arguments);
    if (!process.waitForStarted(10000))
    {
        ADD_FAILURE() << "python3 did not start";
        return QJsonObject();
    }
    process.write(QJsonDocument(request).toJson(QJsonDocument::Compact));
    // Marks the end of the request, so a script that reads its whole input can start to answer.
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
    {
        ADD_FAILURE() << "reference failed: " << process.readAllStandardError().toStdString();
        return QJsonObject();
    }

    QJsonParseError error;
    QJsonDocument answer = QJsonDocument::fromJson(process.readAllStandardOutput(), &error);
    // Valid JSON that is not an object, such as an array, is refused too; the error text then
    // reports no parse error.
    if (error.error != QJsonParseError::NoError || !answer.isObject())
    {
        ADD_FAILURE() << "reference answer is not JSON: " << error.errorString().toStdString();
        return QJsonObject();
    }
    return answer.object();
}

}  // namespace test
