#ifndef TESTS_SUPPORT_CRYPTO_REFERENCE_H
#define TESTS_SUPPORT_CRYPTO_REFERENCE_H

#include <QJsonObject>
#include <QStringList>

namespace test
{

// Runs the independent Python reference (tests/reference/crypto_reference.py, Debian's python3
// with python3-cryptography) with one JSON request and returns its answer; an empty object
// when it failed, with the failure recorded in the running test.
QJsonObject runCryptoReference(const QJsonObject& request);

// The same for another script of tests/reference/, given |arguments| after the script's path.
QJsonObject runPythonReference(const QString& script, const QStringList& arguments,
                               const QJsonObject& request);

}  // namespace test

#endif  // TESTS_SUPPORT_CRYPTO_REFERENCE_H
