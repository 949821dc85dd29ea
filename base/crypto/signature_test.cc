/*
 * Checks Signature against files signed by the openssl command line tool, so the expected values
 * don't come from the code under test. For each test the fixture makes a fresh key in a temporary
 * directory, takes the raw public key out of its DER form and signs a fixed content. The tests
 * then feed untagged() and verify() with the genuine data, with single changed bits, and with
 * wrong versions, lengths and text. The openssl program must be on the path and its pkeyutl must
 * support -rawin.
 */
#include "base/crypto/signature.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// An Ed25519 key made by the openssl tool, a file and its ".sig" signed by the same tool.
class SignatureTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running, so the tests can rely on
        // the key and the signature file being there.
        ASSERT_TRUE(dir_.isValid());
        key_path_ = dir_.filePath(u"key.pem"_s);
        ASSERT_TRUE(run({u"genpkey"_s, u"-algorithm"_s, u"ed25519"_s, u"-out"_s, key_path_}));

        QByteArray der;
        ASSERT_TRUE(
            run({u"pkey"_s, u"-in"_s, key_path_, u"-pubout"_s, u"-outform"_s, u"DER"_s}, &der));
        ASSERT_GE(der.size(), 32);
        public_key_ = der.right(32);  // the raw key ends the SubjectPublicKeyInfo

        // 18 bytes repeated 50 times make 900 bytes, so the last index the tests change is 899.
        content_ = QByteArray("{\"rules\":[1,2,3]}\n").repeated(50);
        signature_file_ = sign(content_);
    }

    // Runs openssl and waits up to 10 seconds. A program that can't start, a timeout or a nonzero
    // exit code adds a test failure with the tool's error output and returns false; |out| is then
    // left untouched.
    bool run(const QStringList& arguments, QByteArray* out = nullptr)
    {
        QProcess process;
        process.start(u"openssl"_s, arguments);
        if (!process.waitForFinished(10000) || process.exitCode() != 0)
        {
            ADD_FAILURE() << process.readAllStandardError().toStdString();
            return false;
        }
        if (out)
            *out = process.readAllStandardOutput();
        return true;
    }

    // "1:" and the Base64 of the tool's signature, with a trailing newline.
    QByteArray sign(const QByteArray& content)
    {
        const QString in = dir_.filePath(u"content"_s);
        const QString out = dir_.filePath(u"signature"_s);
        QFile file(in);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        // Closing flushes the buffered content to disk before the tool opens the file.
        file.close();
        // -rawin passes the message itself rather than a digest of it, which is the pure Ed25519
        // that verify() expects.
        EXPECT_TRUE(run({u"pkeyutl"_s, u"-sign"_s, u"-rawin"_s, u"-inkey"_s, key_path_, u"-in"_s,
                         in, u"-out"_s, out}));
        QFile sig(out);
        EXPECT_TRUE(sig.open(QIODevice::ReadOnly));
        return "1:" + sig.readAll().toBase64() + "\n";
    }

    QTemporaryDir dir_;
    QString key_path_;
    QByteArray public_key_;
    QByteArray content_;
    QByteArray signature_file_;
};

TEST_F(SignatureTest, ToolSignaturesVerify)
{
    const QByteArray signature = Signature::untagged(signature_file_);
    // The 64 bytes were written as 88 Base64 characters, the last two of them padding.
    ASSERT_EQ(signature.size(), 64);
    EXPECT_TRUE(Signature::verify(public_key_, content_, signature));
    EXPECT_TRUE(Signature::verify(public_key_, content_,
                                  Signature::untagged("  \r\n" + signature_file_ + "\t ")));
}

TEST_F(SignatureTest, AnyChangedByteIsRefused)
{
    const QByteArray signature = Signature::untagged(signature_file_);
    for (int i : {0, 17, int(content_.size()) - 1})
    {
        QByteArray changed = content_;
        changed[i] = char(changed[i] ^ 0x20);
        EXPECT_FALSE(Signature::verify(public_key_, changed, signature)) << "content byte " << i;
    }
    // An Ed25519 signature is two 32-byte halves, so these are the first and last byte of each
    // half.
    for (int i : {0, 31, 32, 63})
    {
        QByteArray changed = signature;
        changed[i] = char(changed[i] ^ 0x01);
        EXPECT_FALSE(Signature::verify(public_key_, content_, changed)) << "signature byte " << i;
    }
    // A changed key may no longer decode to a curve point or may be a different key; verify() has
    // to return false either way.
    QByteArray other_key = public_key_;
    other_key[5] = char(other_key[5] ^ 0x01);
    EXPECT_FALSE(Signature::verify(other_key, content_, signature));
    EXPECT_FALSE(Signature::verify(public_key_, content_ + "x", signature));
}

TEST_F(SignatureTest, MalformedFilesAndSizesAreRefused)
{
    // Cuts off "1:" and keeps the Base64 with its newline. Base64 has no colon, so the body alone
    // tests the missing separator.
    const QByteArray body = signature_file_.mid(2);
    EXPECT_TRUE(Signature::untagged("2:" + body).isEmpty());
    EXPECT_TRUE(Signature::untagged(":" + body).isEmpty());
    EXPECT_TRUE(Signature::untagged("11:" + body).isEmpty());
    EXPECT_TRUE(Signature::untagged(body).isEmpty()) << "no colon";
    EXPECT_TRUE(Signature::untagged("").isEmpty());

    // Broken Base64 decodes leniently to something that is not a 64-byte signature.
    for (const QByteArray& bad : {QByteArray("1:!!!!"), QByteArray("1:") + body.left(40),
                                  QByteArray("1:") + body.trimmed() + "QUFB"})
    {
        // The three inputs decode to 0, 30 (40 characters of 6 bits) and 67 bytes; in the last one
        // the padding in the middle is skipped and the extra characters are decoded too.
        const QByteArray decoded = Signature::untagged(bad);
        EXPECT_NE(decoded.size(), 64);
        EXPECT_FALSE(Signature::verify(public_key_, content_, decoded));
    }

    const QByteArray signature = Signature::untagged(signature_file_);
    // One byte too few or too many must stop at the size checks, before OpenSSL reads a fixed
    // length from the pointer.
    EXPECT_FALSE(Signature::verify(public_key_.left(31), content_, signature));
    EXPECT_FALSE(Signature::verify(public_key_ + "x", content_, signature));
    EXPECT_FALSE(Signature::verify(public_key_, content_, signature.left(63)));
}

}  // namespace
