/*
 * Creates an Ed25519 key pair with the openssl tool and signs byte strings with it. create()
 * leaves the private key on disk and keeps its path and the raw public key; sign() runs the tool
 * on that path again, passing data and signature through temporary files. The folder given to
 * create() must therefore stay in place for as long as the key is used to sign.
 */
#include "tests/peers/test_signing_key.h"

#include "tests/peers/server_process.h"

#include <QFile>
#include <QTemporaryFile>

namespace
{

const QString kOpenssl = QStringLiteral("/usr/bin/openssl");

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

}  // namespace

// static
std::unique_ptr<TestSigningKey> TestSigningKey::create(const QString& dir, const QString& name)
{
    std::unique_ptr<TestSigningKey> key(new TestSigningKey());
    key->key_path_ = dir + u'/' + name + QStringLiteral(".pem");
    const QString public_path = dir + u'/' + name + QStringLiteral(".pub.der");
    if (!runTool(kOpenssl, {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                            QStringLiteral("ed25519"), QStringLiteral("-out"), key->key_path_}) ||
        !runTool(kOpenssl, {QStringLiteral("pkey"), QStringLiteral("-in"), key->key_path_,
                            QStringLiteral("-pubout"), QStringLiteral("-outform"),
                            QStringLiteral("DER"), QStringLiteral("-out"), public_path}))
    {
        return nullptr;
    }
    // The DER form is a fixed 12-byte header and the raw key.
    const QByteArray der = readFile(public_path);
    // 12 + 32 = 44 bytes. An unreadable file gives an empty array and is rejected here too, before
    // right(32) could return a shorter key.
    if (der.size() != 44)
        return nullptr;
    key->public_key_ = der.right(32);
    return key;
}

QByteArray TestSigningKey::sign(const QByteArray& data) const
{
    QTemporaryFile input;
    QTemporaryFile output;
    if (!input.open() || !output.open())
        return QByteArray();
    input.write(data);
    // openssl opens the file by name, so bytes still in this object's write buffer would be left
    // out of the signature.
    input.flush();
    if (!runTool(kOpenssl,
                 {QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"),
                  QStringLiteral("-inkey"), key_path_, QStringLiteral("-in"), input.fileName(),
                  QStringLiteral("-out"), output.fileName()}))
    {
        return QByteArray();
    }
    return readFile(output.fileName());
}

QByteArray TestSigningKey::signatureFile(const QByteArray& data) const
{
    // When sign() fails this is just "1:" and a newline, 3 bytes. UpdateServer::publish() tells
    // failure by that size.
    return "1:" + sign(data).toBase64() + "\n";
}
