/*
 * Tests sealing with the real machine identity and with substituted ones. The substitutes are
 * plain functions installed through the test hook, which lets one process play two machines or one
 * without identity. An outside reference also opens a sealed value, which pins the key derivation
 * and blob format rather than just the round trip.
 */
#include "base/crypto/os_crypt.h"

#include "base/crypto/generic_hash.h"
#include "base/sys_info.h"
#include "tests/support/crypto_reference.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

QByteArray machineA()
{
    return GenericHash::hash(GenericHash::SHA256, QByteArray("machine-a"));
}
QByteArray machineB()
{
    return GenericHash::hash(GenericHash::SHA256, QByteArray("machine-b"));
}
QByteArray noMachine()
{
    return QByteArray();
}

class OSCryptTest : public testing::Test
{
protected:
    // The hook is global, so each test must hand back the real source, even after a failed
    // assertion.
    void TearDown() override { OSCrypt::setHardwareIdSourceForTesting(nullptr); }
};

TEST_F(OSCryptTest, RoundTripsOnThisMachine)
{
    // A machine without an identity cannot seal anything, so the test is skipped there rather than
    // failed.
    if (SysInfo::hardwareId().isEmpty())
        GTEST_SKIP() << "this machine offers no hardware identity";

    QByteArray sealed, sealed_again, plain;
    ASSERT_TRUE(OSCrypt::encryptBytes("device token", &sealed));
    ASSERT_TRUE(OSCrypt::encryptBytes("device token", &sealed_again));
    // 12 characters of text plus 28 bytes that the blob adds make 40.
    EXPECT_EQ(sealed.size(), 12 + 28);
    // Equal plaintexts under the same key must not give equal blobs, or stored values could be
    // matched with each other.
    EXPECT_NE(sealed, sealed_again);
    ASSERT_TRUE(OSCrypt::decryptBytes(sealed, &plain));
    EXPECT_EQ(plain, QByteArray("device token"));
}

TEST_F(OSCryptTest, OnlyTheSameIdentityOpens)
{
    OSCrypt::setHardwareIdSourceForTesting(&machineA);
    QByteArray sealed;
    ASSERT_TRUE(OSCrypt::encryptBytes("data key", &sealed));

    // A recognizable value shows that a failed call leaves the output alone.
    QByteArray plain("untouched");
    OSCrypt::setHardwareIdSourceForTesting(&machineB);
    EXPECT_FALSE(OSCrypt::decryptBytes(sealed, &plain));
    EXPECT_EQ(plain, QByteArray("untouched"));

    OSCrypt::setHardwareIdSourceForTesting(&machineA);
    QByteArray changed = sealed;
    // Flips a single bit in the last byte; authentication has to notice even that.
    changed[changed.size() - 1] = char(changed[changed.size() - 1] ^ 1);
    EXPECT_FALSE(OSCrypt::decryptBytes(changed, &plain));
    // The unmodified blob still opens, so the refusals above came from the identity and the
    // changed bit.
    ASSERT_TRUE(OSCrypt::decryptBytes(sealed, &plain));
    EXPECT_EQ(plain, QByteArray("data key"));
}

TEST_F(OSCryptTest, SealedFormIsADataBlobUnderTheDerivedKey)
{
    OSCrypt::setHardwareIdSourceForTesting(&machineA);
    QByteArray sealed;
    ASSERT_TRUE(OSCrypt::encryptBytes("checked elsewhere", &sealed));

    // The reference derives the key from the label and identity on its own and opens the blob.
    const QByteArray key =
        GenericHash::hash(GenericHash::SHA256, QByteArray("fyrel.oscrypt.key1") + machineA());
    // Key, associated data and blob travel as hex, and the plaintext comes back as hex too.
    QJsonArray opened =
        test::runCryptoReference(
            {{u"op"_s, u"blob_open"_s},
             {u"key"_s, QString::fromLatin1(key.toHex())},
             {u"ad"_s, QString::fromLatin1(QByteArray("fyrel.oscrypt").toHex())},
             {u"blobs"_s, QJsonArray{QString::fromLatin1(sealed.toHex())}}})[u"plains"_s]
            .toArray();
    // Stops here if the reference returned nothing, before the first element is read.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString().toLatin1(), QByteArray("checked elsewhere").toHex());
}

TEST_F(OSCryptTest, WithoutIdentityOnlyEmptyInputPasses)
{
    OSCrypt::setHardwareIdSourceForTesting(&noMachine);
    QByteArray out("untouched");
    EXPECT_FALSE(OSCrypt::encryptBytes("secret", &out));
    // The content does not matter: any non-empty input needs the key, and deriving it fails first.
    EXPECT_FALSE(OSCrypt::decryptBytes(QByteArray(40, 'x'), &out));
    EXPECT_EQ(out, QByteArray("untouched"));

    // Empty input returns before the identity is asked for, so it succeeds and clears the old
    // content of |out|.
    EXPECT_TRUE(OSCrypt::encryptBytes(QByteArray(), &out));
    EXPECT_TRUE(out.isEmpty());
    // Refilled so that the next call has something to clear.
    out = "untouched";
    EXPECT_TRUE(OSCrypt::decryptBytes(QByteArray(), &out));
    EXPECT_TRUE(out.isEmpty());
}

}  // namespace
