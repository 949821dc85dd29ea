/*
 * Checks MasterPassword together with the stores whose records it re-seals, from the strength rule
 * to setting, unlocking, changing and remembering a key. The tests work on three shared things:
 * the test database, the key in the process-wide DataCryptor and the hardware identity that
 * OSCrypt uses. Setting an empty key stands for a locked program, and switching the identity for a
 * move to another machine. snapshot() before and after a call shows whether sealed data was
 * rewritten or left alone.
 */
#include "base/crypto/data_cryptor.h"
#include "base/crypto/os_crypt.h"
#include "client/storage/credential_store.h"
#include "client/storage/database_reencryption.h"
#include "client/storage/local_host_store.h"
#include "client/storage/master_password.h"
#include "client/storage/router_host_store.h"
#include "client/storage/router_store.h"
#include "client/storage/settings_store.h"
#include "client/storage/storage_test_util.h"
#include "client/storage/unlock_store.h"

using namespace Qt::StringLiterals;

namespace
{

// Both would pass isSafePassword(), though setNew() and change() themselves refuse only an empty
// password.
const SecureString kPassword(QString(u"Correct1Horse"_s));
const SecureString kNewPassword(QString(u"Battery2Staple"_s));

// A plain function, because OSCrypt takes the source of the identity as a function pointer.
QByteArray machineA()
{
    return QByteArray("machine-a-hardware-identity");
}

QByteArray machineB()
{
    return QByteArray("machine-b-hardware-identity");
}

class MasterPasswordTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        AddressBookTest::SetUp();
        // A fixed identity makes wrapping the key independent of the real hardware, and lets a
        // test change machines by naming machineB.
        OSCrypt::setHardwareIdSourceForTesting(&machineA);
    }

    void TearDown() override
    {
        // The source is process-wide, so it is reset here or it would carry over into tests of
        // other fixtures.
        OSCrypt::setHardwareIdSourceForTesting(nullptr);
        AddressBookTest::TearDown();
    }

    // One sealed record of every kind, plus sync bookkeeping to check that a change of key
    // leaves it alone.
    void addSealedRecords()
    {
        LocalHostConfig host;
        host.name = u"host"_s;
        host.address = u"10.0.0.1"_s;
        host.username = u"u"_s;
        host.password = SecureString(QString(u"p"_s));
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(LocalHostStore(db()).add(host));

        RouterHostConfig router_host;
        router_host.host_id = 42;
        router_host.username = u"ru"_s;
        router_host.password = SecureString(QString(u"rp"_s));
        ASSERT_TRUE(RouterHostStore(db()).add(router_host));

        CredentialConfig credential;
        credential.name = u"c"_s;
        credential.username = u"cu"_s;
        credential.password = SecureString(QString(u"cp"_s));
        ASSERT_TRUE(CredentialStore(db()).add(credential));

        RouterConfig router;
        router.address = u"router"_s;
        router.username = u"admin"_s;
        router.password = SecureString(QString(u"secret"_s));
        ASSERT_TRUE(RouterStore(db()).writeConfig(router));

        ProxyConfig proxy;
        proxy.enabled = true;
        proxy.address = u"proxy"_s;
        ASSERT_TRUE(SettingsStore(db()).setProxyConfig(proxy));

        // Recognisable values, so that a change of key that touched them would show. They are
        // written by SQL because an edit through the stores would set these columns itself.
        ASSERT_TRUE(
            exec(u"UPDATE local_hosts SET sync_dirty=5, sync_revision=7, modify_time=111"_s));
        ASSERT_TRUE(
            exec(u"UPDATE credentials SET sync_dirty=3, sync_revision=9, modify_time=222"_s));
    }

    // Gives two parts split by "|": the hex of the sealed blobs of three tables, then four
    // settings values, both joined by commas. The version row is left out because it stays the
    // same when the password changes, while the test below expects each value listed here to
    // differ. The remembered key is not covered either.
    QString snapshot()
    {
        return queryText(
                   u"SELECT group_concat(hex(data)) FROM (SELECT data FROM local_hosts UNION ALL "_s
                   u"SELECT data FROM router_hosts UNION ALL SELECT data FROM credentials)"_s) +
               u"|"_s +
               queryText(
                   u"SELECT group_concat(value) FROM settings WHERE name IN "_s
                   u"('router', 'proxy', 'master_password_salt', "_s
                   u"'master_password_verifier')"_s);
    }
};

// Uses no fixture: the rule is a static function that needs neither database nor key.
TEST(MasterPasswordStrengthTest, Rule)
{
    struct Case
    {
        const char16_t* password;
        bool safe;
    };
    // Most of the refused cases miss a single demand, so each demand is tested alone: "Abcdef1"
    // has a capital, a small letter and a digit and fails only by its 7 units. The Arabic-Indic
    // digit with "Abcdefg" makes 8 units and is the only digit there.
    const Case cases[] = {
        {u"Abcdef1", false},                             // 7 units
        {u"Abcdefg1", true},      {u"abcdefg1", false},  // no capital
        {u"ABCDEFG1", false},                            // no small letter
        {u"Abcdefgh", false},                            // no digit
        {u"\u00C4bcdefg1", true},                        // non-ASCII capital counts
        {u"\u00E4BCDEFG1", true},                        // non-ASCII small letter counts
        {u"Ab1!!!!!", true},      {u"!!!!!!!!", false},
        {u"\u0661Abcdefg", true},  // Arabic-Indic digit one
    };
    for (const Case& c : cases)
    {
        const QString text = QString::fromUtf16(c.password);
        EXPECT_EQ(MasterPassword::isSafePassword(SecureString(text)), c.safe) << text.toStdString();
    }
}

TEST_F(MasterPasswordTest, SetUnlockAndChange)
{
    // The records are sealed before there is a master password, so setNew() has existing data to
    // carry over to the derived key.
    addSealedRecords();
    EXPECT_FALSE(MasterPassword(db()).isSet());
    ASSERT_EQ(MasterPassword(db()).setNew(kPassword), MasterPassword::Result::DONE);
    EXPECT_TRUE(MasterPassword(db()).isSet());
    // 32 bytes of salt make 44 characters in Base64: eleven groups of four for 33 bytes, the last
    // one padded.
    EXPECT_EQ(queryText(u"SELECT value FROM settings WHERE name='master_password_salt'"_s).size(),
              44);
    EXPECT_EQ(
        queryText(u"SELECT value FROM settings WHERE name='master_password_verifier'"_s).size(),
        80);
    EXPECT_EQ(queryText(u"SELECT value FROM settings WHERE name='master_password_version'"_s),
              u"1"_s);
    // Refused even with the same password, because one is already set.
    EXPECT_EQ(MasterPassword(db()).setNew(kPassword), MasterPassword::Result::FAILED);

    const SecureByteArray key = MasterPassword::currentKey();
    ASSERT_EQ(key.size(), 32);

    // A wrong password leaves the key as it is.
    EXPECT_EQ(MasterPassword(db()).unlock(SecureString(QString(u"nope"_s))),
              MasterPassword::Result::INVALID_PASSWORD);
    EXPECT_TRUE(MasterPassword::currentKey() == key);
    // Empties the key first; otherwise the comparison below would pass even if unlock() installed
    // nothing.
    DataCryptor::instance().setKey(SecureByteArray());
    ASSERT_EQ(MasterPassword(db()).unlock(kPassword), MasterPassword::Result::DONE);
    // The same password with the stored salt gives the same key again.
    EXPECT_TRUE(MasterPassword::currentKey() == key);

    // Automatic unlock on, then a change of password.
    ASSERT_TRUE(MasterPassword(db()).setAutoUnlockEnabled(true));
    // Taken after setNew(), so the comparisons that follow concern the change of password alone.
    const QString before = snapshot();
    // The current password is checked before anything is written, so the stored data stays byte
    // for byte the same.
    EXPECT_EQ(MasterPassword(db()).change(SecureString(QString(u"wrong"_s)), kNewPassword),
              MasterPassword::Result::INVALID_PASSWORD);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(MasterPassword(db()).change(kPassword, SecureString()),
              MasterPassword::Result::FAILED);
    ASSERT_EQ(MasterPassword(db()).change(kPassword, kNewPassword), MasterPassword::Result::DONE);

    // Every blob, the salt and the verifier are new; sync flags and times are not touched.
    const QStringList old_parts = before.split(u'|');
    const QStringList new_parts = snapshot().split(u'|');
    const QStringList old_blobs = old_parts[0].split(u',');
    const QStringList new_blobs = new_parts[0].split(u',');
    // One record in each of the three tables, so three blobs.
    ASSERT_EQ(old_blobs.size(), 3);
    ASSERT_EQ(new_blobs.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_NE(old_blobs[i], new_blobs[i]);
    // The router, the proxy, the salt and the verifier. The salt differs because change() draws a
    // new one.
    const QStringList old_rows = old_parts[1].split(u',');
    const QStringList new_rows = new_parts[1].split(u',');
    ASSERT_EQ(old_rows.size(), new_rows.size());
    for (int i = 0; i < old_rows.size(); ++i) EXPECT_NE(old_rows[i], new_rows[i]);
    // Two columns in one number: 5 * 1000 + 7 = 5007, the values that addSealedRecords() set.
    EXPECT_EQ(queryInt(u"SELECT sync_dirty * 1000 + sync_revision FROM local_hosts"_s), 5007);
    EXPECT_EQ(queryInt(u"SELECT modify_time FROM credentials"_s), 222);

    QList<LocalHostConfig> hosts;
    // OK, and not INCOMPLETE, means the host was opened with the new key; the router read below
    // checks the same for a sealed setting.
    EXPECT_EQ(LocalHostStore(db()).all(LocalHostStore::Scope::LIVE, &hosts),
              Database::ReadResult::OK);
    RouterConfig router;
    EXPECT_EQ(RouterStore(db()).find(&router), Database::FindResult::FOUND);

    // The old password no longer opens the file; the remembered key follows the new one.
    DataCryptor::instance().setKey(SecureByteArray());
    EXPECT_EQ(MasterPassword(db()).unlock(kPassword), MasterPassword::Result::INVALID_PASSWORD);
    // Works only because change() wrapped the new key again; the blob stored before it held the
    // old one.
    EXPECT_TRUE(MasterPassword(db()).autoUnlock());
    EXPECT_EQ(LocalHostStore(db()).all(LocalHostStore::Scope::LIVE, &hosts),
              Database::ReadResult::OK);

    // Another machine cannot use the remembered key, and the row stays.
    DataCryptor::instance().setKey(SecureByteArray());
    OSCrypt::setHardwareIdSourceForTesting(&machineB);
    // The blob does not unwrap under the other identity, so autoUnlock() gives up before trying a
    // key and leaves the row for the first machine.
    EXPECT_FALSE(MasterPassword(db()).autoUnlock());
    EXPECT_TRUE(MasterPassword(db()).isAutoUnlockEnabled());
}

TEST_F(MasterPasswordTest, OneUnreadableRecordBlocksAChange)
{
    struct Case
    {
        const char* what;
        const char* sql;
    };
    // Each statement spoils one kind of record. The router host and the credential get the local
    // host's blob, which is sealed with the right key but belongs to another table: that counts as
    // unreadable too. The subquery gives one value because there is just one local host.
    const Case cases[] = {
        {"local host",
         "UPDATE local_hosts SET "
         "data=X'00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF'"},
        {"router host", "UPDATE router_hosts SET data=(SELECT data FROM local_hosts)"},
        {"credential", "UPDATE credentials SET data=(SELECT data FROM local_hosts)"},
        {"router", "UPDATE settings SET value='AAAA' WHERE name='router'"},
        {"proxy", "UPDATE settings SET value='AAAA' WHERE name='proxy'"},
    };

    addSealedRecords();
    ASSERT_EQ(MasterPassword(db()).setNew(kPassword), MasterPassword::Result::DONE);
    // Kept to show at the end that the refused change left the installed key alone.
    const SecureByteArray key = MasterPassword::currentKey();

    for (const Case& c : cases)
    {
        ASSERT_TRUE(exec(QString::fromUtf8(c.sql))) << c.what;
        // Taken after the damage, so the comparison tells whether begin() wrote anything to the
        // damaged file.
        const QString damaged = snapshot();
        // The re-encryption refuses before it writes; every change of key goes through it.
        Database::Reencryption reencryption(db());
        EXPECT_EQ(reencryption.begin(), Database::ReencryptResult::UNREADABLE_RECORD) << c.what;
        EXPECT_EQ(snapshot(), damaged) << c.what;

        // Undo the damage for the next case: a fresh set of records.
        ASSERT_TRUE(
            exec(u"DELETE FROM local_hosts; DELETE FROM router_hosts; DELETE FROM credentials"_s));
        // Writes the router and proxy settings again as well, which is why the statement above
        // clears only the three tables. The new records are sealed with the key that setNew()
        // installed.
        addSealedRecords();
    }

    // Once through the whole change, which must leave the file and the key alone.
    ASSERT_TRUE(exec(QString::fromUtf8(cases[0].sql)));
    const QString damaged = snapshot();
    // The current password is right, so the refusal comes from the re-encryption, before the new
    // key is installed.
    EXPECT_EQ(MasterPassword(db()).change(kPassword, kNewPassword),
              MasterPassword::Result::UNREADABLE_RECORD);
    EXPECT_EQ(snapshot(), damaged);
    EXPECT_TRUE(MasterPassword::currentKey() == key);
}

TEST_F(MasterPasswordTest, NoKeyOverSealedDataIsRefusedNotFatal)
{
    // A damaged or edited file: sealed rows but no master-password rows, and nothing unlocked.
    addSealedRecords();
    // Without a key the existing records cannot be read, so they cannot be sealed again under a
    // new one.
    DataCryptor::instance().setKey(SecureByteArray());
    const QString before = snapshot();
    // isSet() is false here, so setNew() gets as far as the re-encryption, which turns it down.
    // Going on would leave records that the new password does not open.
    EXPECT_EQ(MasterPassword(db()).setNew(kPassword), MasterPassword::Result::UNREADABLE_RECORD);
    EXPECT_EQ(snapshot(), before);
    // A refused attempt must leave no salt or verifier behind, or the file would seem to have a
    // password.
    EXPECT_FALSE(MasterPassword(db()).isSet());
    EXPECT_TRUE(MasterPassword::currentKey().isEmpty());
}

TEST_F(MasterPasswordTest, VersionsAndMissingRows)
{
    ASSERT_EQ(MasterPassword(db()).setNew(kPassword), MasterPassword::Result::DONE);
    const SecureByteArray key = MasterPassword::currentKey();

    // The password and the key are both right; the version alone makes both ways in fail, and the
    // result is FAILED and not INVALID_PASSWORD.
    ASSERT_TRUE(exec(u"UPDATE settings SET value='2' WHERE name='master_password_version'"_s));
    EXPECT_EQ(MasterPassword(db()).unlock(kPassword), MasterPassword::Result::FAILED);
    EXPECT_FALSE(MasterPassword(db()).unlockWithKey(key));
    // An empty value is not version 1 either, so it is refused in the same way.
    ASSERT_TRUE(exec(u"UPDATE settings SET value='' WHERE name='master_password_version'"_s));
    EXPECT_EQ(MasterPassword(db()).unlock(kPassword), MasterPassword::Result::FAILED);
    ASSERT_TRUE(exec(u"UPDATE settings SET value='1' WHERE name='master_password_version'"_s));

    // Without the salt no key can be derived from the password. A key given directly needs only
    // the verifier and the version, so unlockWithKey() still works.
    ASSERT_TRUE(exec(u"DELETE FROM settings WHERE name='master_password_salt'"_s));
    EXPECT_EQ(MasterPassword(db()).unlock(kPassword), MasterPassword::Result::FAILED);
    EXPECT_TRUE(MasterPassword(db()).unlockWithKey(key));
    // The length is right but the bytes are not, so it is the verifier that refuses this key.
    EXPECT_FALSE(MasterPassword(db()).unlockWithKey(SecureByteArray(QByteArray(32, 'x'))));

    // Nothing unlocked: no key to remember. Turning it off leaves an empty row.
    DataCryptor::instance().setKey(SecureByteArray());
    // An empty key is not wrapped, so the call fails and stores nothing.
    EXPECT_FALSE(MasterPassword(db()).setAutoUnlockEnabled(true));
    EXPECT_TRUE(MasterPassword(db()).setAutoUnlockEnabled(false));
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM settings WHERE name='auto_unlock' AND value=''"_s),
              1);
}

TEST_F(MasterPasswordTest, StaleRememberedKeyIsForgotten)
{
    ASSERT_EQ(MasterPassword(db()).setNew(kPassword), MasterPassword::Result::DONE);
    // A key that fits no longer (the password was changed elsewhere).
    DataCryptor::instance().setKey(randomKey());
    // Wraps whatever key is installed without checking it against the verifier, which is how the
    // test gets a remembered key that does not fit.
    ASSERT_TRUE(MasterPassword(db()).setAutoUnlockEnabled(true));
    DataCryptor::instance().setKey(SecureByteArray());
    // The machine is the same, so the blob unwraps; its key then fails at the verifier and the
    // blob is cleared. With a different machine the blob would have stayed.
    EXPECT_FALSE(MasterPassword(db()).autoUnlock());
    EXPECT_FALSE(MasterPassword(db()).isAutoUnlockEnabled());
}

}  // namespace
