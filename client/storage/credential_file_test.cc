/*
 * Runs credentials files through export and import and checks the result code, what lands on disk
 * and what happens to the caller's list. Tests that need unusual content build it by hand:
 * craftFile seals it under a cached key, writeFile puts it in the fixture's temporary directory
 * and import reads it back. Lists passed to a refused import are often filled beforehand, so that
 * an unwanted change shows. Other tests compare the format with a Python script, offer a
 * credentials file to the backup restore and export onto a full disk.
 */
#include "client/storage/credential_file.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/password_hash.h"
#include "base/crypto/random.h"
#include "base/serialization.h"
#include "client/storage/backup.h"
#include "client/storage/storage_test_util.h"
#include "messages/storage.pb.h"
#include "tests/support/captured_log.h"
#include "tests/support/full_file_system.h"
#include "tests/support/test_util.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The letter outside ASCII makes the text encoding of the password count: the Python script gets
// the same password and has to arrive at the same key.
const QString kPassword = QStringLiteral("file pässword");
// Lower case without braces is the spelling import accepts; the same guid in capitals or in braces
// is refused further down.
const char kGuid1[] = "0b7d3c1e-5a4f-4e2b-9c8d-7f6e5d4c3b2a";
const char kGuid2[] = "c0ffee00-1234-4abc-8def-0123456789ab";

// The id, the modification time and the extra fields are set to values that the file does not
// carry. The round trip can so show that they come back as -1, 0 and empty instead of slipping
// through.
CredentialConfig makeCredential(const QString& guid, CredentialConfig::Type type,
                                const QString& name, const QString& username,
                                const QString& password)
{
    CredentialConfig credential;
    credential.id = 42;
    credential.modify_time = 1700000000;
    credential.guid = guid;
    credential.type = type;
    credential.name = name;
    credential.username = username;
    credential.password = SecureString(password);
    credential.extra_fields = "not carried";
    return credential;
}

// One record of each type. The second name is exactly 64 characters, the longest accepted here,
// and takes 128 bytes in UTF-8, so a limit counted in bytes would show. Its password holds a
// character that needs two UTF-16 units.
QList<CredentialConfig> sampleCredentials()
{
    return {makeCredential(QLatin1String(kGuid1), CredentialConfig::Type::ACCESS, u"Office"_s,
                           u"admin"_s, u"s3cret"_s),
            makeCredential(QLatin1String(kGuid2), CredentialConfig::Type::OS,
                           QString(64, QChar(u'ж')), u"operator"_s, u"пароль 🔑"_s)};
}

// A file that cannot be opened reads as empty, so tests that expect no file ask QFile::exists
// instead.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Returns void because the ASSERT macros need it; a failure ends this helper and is recorded
// against the running test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Builds credentials files by hand, sealed under the key of kPassword and a fixed salt, so that
// a test can put anything into them. The key is derived once per process.
class CredentialFileTest : public testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test works with paths in a
    // directory that was not made.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString path(const QString& name) const { return dir_.filePath(name); }

    // Has to match the derivation in CredentialFile: the same hash type, password and salt, or
    // crafted files would be refused as having a wrong password. An import of such a file still
    // derives its own key.
    static const SecureByteArray& craftKey()
    {
        static const SecureByteArray key(
            PasswordHash::hash(PasswordHash::ARGON2ID, SecureString(QString(kPassword)), salt()));
        return key;
    }

    // The length equals kSaltSize, as import asks for. Being fixed is what lets one key serve all
    // crafted files.
    static QByteArray salt() { return QByteArray(32, '\x5a'); }

    // A failed encryption gives an empty field and does not stop the test by itself.
    static QByteArray seal(const QByteArray& plain)
    {
        DataCryptor cryptor(craftKey());
        return cryptor.encrypt(plain).value_or(QByteArray());
    }

    // The verifier seals random bytes, and files made here still import with the right password.
    // What counts is that it opens under the key, not which bytes it holds.
    static proto::storage::CredentialFile craftFile(const QByteArray& content)
    {
        proto::storage::CredentialFile file;
        file.set_salt(salt().toStdString());
        file.set_verifier(seal(Random::byteArray(32)).toStdString());
        file.set_data(seal(content).toStdString());
        file.set_version(1);
        return file;
    }

    // Uses the overload without a limit, so kMaxRecords applies; the test of the record cap calls
    // the other overload directly.
    CredentialFile::Result import(const QString& file_path, const QString& password,
                                  QList<CredentialConfig>* out)
    {
        return CredentialFile::importFromFile(file_path, SecureString(password), out);
    }

    // googletest makes a new fixture object for each test, so the directory is new each time and
    // tests can reuse short names such as "f".
    QTemporaryDir dir_;
};

TEST_F(CredentialFileTest, RoundTripsWithFreshSaltEveryTime)
{
    const QList<CredentialConfig> credentials = sampleCredentials();
    ASSERT_EQ(
        CredentialFile::exportToFile(credentials, path(u"a"_s), SecureString(QString(kPassword))),
        CredentialFile::Result::OK);
    ASSERT_EQ(
        CredentialFile::exportToFile(credentials, path(u"b"_s), SecureString(QString(kPassword))),
        CredentialFile::Result::OK);

    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(path(u"a"_s)).constData(), &info), 0);
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file type, so an
    // extra bit of any of these fails the check.
    EXPECT_EQ(info.st_mode & 07777, 0600u);

    // Fresh salt, verifier and IVs: no two files alike, and nothing in clear.
    const QByteArray a = readFile(path(u"a"_s));
    const QByteArray b = readFile(path(u"b"_s));
    EXPECT_NE(a, b);
    proto::storage::CredentialFile file_a;
    proto::storage::CredentialFile file_b;
    // The outer message is not encrypted, so salt and version can be read without the password.
    ASSERT_TRUE(file_a.ParseFromArray(a.constData(), static_cast<int>(a.size())));
    ASSERT_TRUE(file_b.ParseFromArray(b.constData(), static_cast<int>(b.size())));
    EXPECT_NE(file_a.salt(), file_b.salt());
    EXPECT_EQ(file_a.version(), 1u);
    EXPECT_FALSE(a.contains("s3cret"));
    EXPECT_FALSE(a.contains("Office"));

    // One password opens both files although their salts differ, since each import derives its key
    // from the salt in the file.
    for (const char* name : {"a", "b"})
    {
        QList<CredentialConfig> read;
        ASSERT_EQ(import(path(QLatin1String(name)), kPassword, &read), CredentialFile::Result::OK);
        ASSERT_EQ(read.size(), 2);
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_EQ(read[i].id, -1);
            EXPECT_EQ(read[i].modify_time, 0);
            EXPECT_EQ(read[i].guid, credentials[i].guid);
            EXPECT_EQ(read[i].type, credentials[i].type);
            EXPECT_EQ(read[i].name, credentials[i].name);
            EXPECT_EQ(read[i].username, credentials[i].username);
            EXPECT_EQ(read[i].password, credentials[i].password);
            EXPECT_TRUE(read[i].extra_fields.isEmpty());
        }
    }
}

TEST_F(CredentialFileTest, ExportRefusesWithoutWriting)
{
    // Each bad list is exported twice, to a name that does not exist and to this one. The first
    // must not appear and the second must keep its bytes.
    writeFile(path(u"kept"_s), "previous contents");

    struct Case
    {
        const char* what;
        QList<CredentialConfig> credentials;
        CredentialFile::Result result;
    };
    CredentialConfig no_name = sampleCredentials()[0];
    no_name.name.clear();
    CredentialConfig long_name = sampleCredentials()[0];
    // One character more than the 64 that sampleCredentials gets through.
    long_name.name = QString(65, u'x');
    CredentialConfig no_user = sampleCredentials()[0];
    no_user.username.clear();
    CredentialConfig no_password = sampleCredentials()[0];
    no_password.password.clear();

    // In the first case a valid record comes before the bad one, so the refusal happens when the
    // message already holds something. The other cases fail at their first record.
    const Case cases[] = {
        {"empty name", {sampleCredentials()[1], no_name}, CredentialFile::Result::INVALID_RECORD},
        {"65 characters", {long_name}, CredentialFile::Result::INVALID_RECORD},
        {"no user name", {no_user}, CredentialFile::Result::INVALID_RECORD},
        {"no password", {no_password}, CredentialFile::Result::INVALID_RECORD},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(
            CredentialFile::exportToFile(c.credentials, path(u"new"_s), SecureString(u"pw"_s)),
            c.result)
            << c.what;
        EXPECT_FALSE(QFile::exists(path(u"new"_s))) << c.what;
        EXPECT_EQ(
            CredentialFile::exportToFile(c.credentials, path(u"kept"_s), SecureString(u"pw"_s)),
            c.result)
            << c.what;
        EXPECT_EQ(readFile(path(u"kept"_s)), QByteArray("previous contents")) << c.what;
    }

    // An empty vault gives empty content, which cannot be sealed.
    EXPECT_EQ(CredentialFile::exportToFile({}, path(u"new"_s), SecureString(u"pw"_s)),
              CredentialFile::Result::ENCRYPTION_ERROR);
    EXPECT_FALSE(QFile::exists(path(u"new"_s)));

    // These records are valid, so the export gets as far as the write and fails there, because the
    // directories in the path do not exist.
    EXPECT_EQ(CredentialFile::exportToFile(sampleCredentials(), path(u"missing/dir/file"_s),
                                           SecureString(u"pw"_s)),
              CredentialFile::Result::FILE_ERROR);
}

TEST_F(CredentialFileTest, WrongPasswordLeavesTheListAlone)
{
    // The bytes 0a 00 are one empty record, which the right password would answer with
    // INVALID_FILE. Getting WRONG_PASSWORD shows that the key is judged before the records. The
    // size is given because a plain literal would end at the zero byte.
    writeFile(path(u"f"_s), serialize(craftFile(QByteArray("\x0a\x00", 2))));
    QList<CredentialConfig> out = {sampleCredentials()[0]};
    EXPECT_EQ(import(path(u"f"_s), u"wrong password"_s, &out),
              CredentialFile::Result::WRONG_PASSWORD);
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].guid, QLatin1String(kGuid1));
}

// Files refused on their structure alone, before any key is derived.
TEST_F(CredentialFileTest, StructureAndVersionRefusals)
{
    // This text is no valid content, which does not matter: the files below are refused before it
    // is opened.
    proto::storage::CredentialFile good = craftFile("content");
    const QByteArray good_bytes = serialize(good);

    // A backup file: its field 1 is the version number where a credentials file has its salt.
    proto::storage::BackupFile backup;
    // The salt, verifier and data are well formed, so only the place of the fields gives the file
    // away. INVALID_FILE, not UNSUPPORTED_VERSION, is expected although the version is 2.
    backup.set_version(2);
    backup.set_salt(salt().toStdString());
    backup.set_verifier(good.verifier());
    backup.set_data(good.data());

    // Changes a copy and returns its bytes, so one case cannot affect the next.
    auto with = [&](auto change)
    {
        proto::storage::CredentialFile file = good;
        change(&file);
        return serialize(file);
    };

    struct Case
    {
        const char* what;
        QByteArray bytes;
        CredentialFile::Result result;
    };
    // The cuts rely on the order of the fields, salt first and version last. Ten bytes are the
    // salt's tag and length and 8 of its 32 bytes. Taking 5 off the end removes the two-byte
    // version and 3 bytes of the data, whose length then runs past the end. Taking off only 2
    // leaves a well-formed message without a version, which reads as 0.
    const Case cases[] = {
        {"empty", QByteArray(), CredentialFile::Result::INVALID_FILE},
        {"garbage", QByteArray("\xff\xff\xff\xff garbage", 13),
         CredentialFile::Result::INVALID_FILE},
        {"backup file", serialize(backup), CredentialFile::Result::INVALID_FILE},
        {"16-byte salt, version 2",
         with(
             [](auto* f)
             {
                 // Two things are wrong at once, and the expected INVALID_FILE shows that the salt
                 // size is judged before the version.
                 f->set_salt(std::string(16, 'a'));
                 f->set_version(2);
             }),
         CredentialFile::Result::INVALID_FILE},
        {"no verifier", with([](auto* f) { f->clear_verifier(); }),
         CredentialFile::Result::INVALID_FILE},
        {"no data", with([](auto* f) { f->clear_data(); }), CredentialFile::Result::INVALID_FILE},
        {"version 2", with([](auto* f) { f->set_version(2); }),
         CredentialFile::Result::UNSUPPORTED_VERSION},
        {"no version", with([](auto* f) { f->clear_version(); }),
         CredentialFile::Result::UNSUPPORTED_VERSION},
        {"cut inside the data", good_bytes.left(good_bytes.size() - 5),
         CredentialFile::Result::INVALID_FILE},
        {"cut inside the salt", good_bytes.left(10), CredentialFile::Result::INVALID_FILE},
        {"cut before the version", good_bytes.left(good_bytes.size() - 2),
         CredentialFile::Result::UNSUPPORTED_VERSION},
    };

    for (const Case& c : cases)
    {
        writeFile(path(u"f"_s), c.bytes);
        QList<CredentialConfig> out = {sampleCredentials()[1]};
        EXPECT_EQ(import(path(u"f"_s), kPassword, &out), c.result) << c.what;
        ASSERT_EQ(out.size(), 1) << c.what;
        EXPECT_EQ(out[0].guid, QLatin1String(kGuid2)) << c.what;
    }

    QList<CredentialConfig> out;
    EXPECT_EQ(import(path(u"does-not-exist"_s), kPassword, &out),
              CredentialFile::Result::FILE_ERROR);

    // Sizes are checked before anything is read.
    QFile big(path(u"big"_s));
    ASSERT_TRUE(big.open(QFile::WriteOnly));
    // One byte over the limit. Resizing sets the length without 64 MiB having to be written from
    // here.
    ASSERT_TRUE(big.resize(CredentialFile::kMaxFileSize + 1));
    big.close();
    EXPECT_EQ(import(path(u"big"_s), kPassword, &out), CredentialFile::Result::INVALID_FILE);
    EXPECT_TRUE(out.isEmpty());
}

// Files that open with the password but carry content that must not be taken: each case costs
// one key derivation, so each is a test of its own and they run side by side.
struct BadContent
{
    // Gives the test its name and is also compared in the test body, where "tampered data" selects
    // the damage. Renaming that case in one place only would leave its file intact.
    const char* what;
    // A function, so that the bytes are made when the test runs and not when the cases are
    // registered; one of them is six million bytes long.
    std::function<QByteArray()> content;
};

// googletest finds this through the namespace of BadContent and prints the name of the case in
// place of the raw bytes of the struct.
void PrintTo(const BadContent& content, std::ostream* out)
{
    *out << content.what;
}

class CredentialFileContentTest : public CredentialFileTest,
                                  public testing::WithParamInterface<BadContent>
{
};

// Bypasses the checks of exportToFile, and takes the type as a bare number so that one without an
// enum value can be written. User name and password are always filled in, so a refusal comes from
// the values given in the row.
QByteArray contentWith(std::initializer_list<std::tuple<const char*, uint32_t, const char*>> rows)
{
    proto::storage::CredentialFile_Content content;
    for (const auto& [guid, type, name] : rows)
    {
        proto::storage::CredentialFile_Credential* c = content.add_credentials();
        c->set_guid(guid);
        c->set_type(type);
        c->set_display_name(name);
        c->set_username("user");
        c->set_password("password");
    }
    return serialize(content);
}

TEST_P(CredentialFileContentTest, RefusesTheWholeFile)
{
    proto::storage::CredentialFile file = craftFile(GetParam().content());
    // Flips one bit after sealing, so the content was valid and only its decryption can fail. The
    // verifier is untouched and still opens, which is why INVALID_FILE is expected and not
    // WRONG_PASSWORD. The record's 36-character guid alone makes the data long enough for index
    // 40.
    if (QByteArray(GetParam().what) == "tampered data")
        (*file.mutable_data())[40] ^= 1;
    writeFile(path(u"f"_s), serialize(file));

    QList<CredentialConfig> out = {sampleCredentials()[0]};
    EXPECT_EQ(import(path(u"f"_s), kPassword, &out), CredentialFile::Result::INVALID_FILE);
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].guid, QLatin1String(kGuid1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CredentialFileContentTest,
    testing::Values(
        BadContent{"type 2",
                   []
                   {
                       // The first record is valid, so this also shows that a later bad one takes
                       // the whole file with it.
                       return contentWith({{kGuid1, 0, "a"}, {kGuid2, 2, "b"}});
                   }},
        BadContent{"upper-case guid",
                   []
                   {
                       // This is kGuid1 in capitals. The check for duplicates compares strings
                       // exactly, so two spellings of one guid would pass as two records.
                       return contentWith({{"0B7D3C1E-5A4F-4E2B-9C8D-7F6E5D4C3B2A", 0, "a"}});
                   }},
        BadContent{"braced guid",
                   []
                   {
                       // The form that QUuid::toString gives by default.
                       return contentWith({{"{0b7d3c1e-5a4f-4e2b-9c8d-7f6e5d4c3b2a}", 0, "a"}});
                   }},
        BadContent{"empty guid",
                   []
                   {
                       return contentWith({{"", 0, "a"}});
                   }},
        BadContent{"guid used twice",
                   []
                   {
                       // The repeat is not next to the first use and differs in type and name, so
                       // the guid alone decides.
                       return contentWith({{kGuid1, 0, "a"}, {kGuid2, 1, "b"}, {kGuid1, 1, "c"}});
                   }},
        BadContent{"empty name",
                   []
                   {
                       return contentWith({{kGuid1, 0, ""}});
                   }},
        BadContent{"three million empty records",
                   []
                   {
                       // Refused at the first of them, without the rest being parsed first.
                       QByteArray content;
                       // Three million records of two bytes each. That is also more than
                       // kMaxRecords, but the first record is already invalid, so the cap is not
                       // reached.
                       content.reserve(6000000);
                       for (int i = 0; i < 3000000; ++i) content.append("\x0a\x00", 2);
                       return content;
                   }},
        BadContent{"a valid record, then one whose length claims 2^40 bytes",
                   []
                   {
                       // Five bytes of 80 carry 35 zero bits, and 20 then sets bit 5 of the next
                       // group: 35 + 5 gives 2^40. Only 6 bytes follow. The low 32 bits are zero,
                       // so a length cut to 32 bits would pass as an empty record.
                       return contentWith({{kGuid1, 0, "a"}}) +
                              QByteArray("\x0a\x80\x80\x80\x80\x80\x20record", 13);
                   }},
        BadContent{"a record whose length is 2^32 more than its size",
                   []
                   {
                       // Cut to 32 bits, the length would be the record's own and the file
                       // would be taken.
                       const QByteArray record = contentWith({{kGuid1, 0, "a"}}).mid(2);
                       // Dropping two bytes above removed the tag and the length, which is a
                       // single byte because the record is shorter than 128 bytes.
                       uint64_t length = (uint64_t{1} << 32) + static_cast<uint64_t>(record.size());
                       QByteArray content("\x0a");
                       // Writes the length as a varint, seven bits at a time with the lowest
                       // first; the high bit says that more follow. 300, for example, becomes ac
                       // 02. The length here takes five bytes.
                       while (length >= 0x80)
                       {
                           content.append(static_cast<char>((length & 0x7f) | 0x80));
                           length >>= 7;
                       }
                       content.append(static_cast<char>(length));
                       return content + record;
                   }},
        BadContent{"not a content message",
                   []
                   {
                       // Each byte announces another, so the tag never ends. ReadTag gives 0 at
                       // position 0 of 3, which is not the end of the content.
                       return QByteArray("\xff\xff\xff", 3);
                   }},
        BadContent{"tampered data",
                   []
                   {
                       // Valid as it stands; the test body damages it once it is sealed.
                       return contentWith({{kGuid1, 0, "a"}});
                   }}),
    [](const testing::TestParamInfo<BadContent>& info)
    {
        std::string name;
        // Test names cannot hold spaces or punctuation, so "type 2" becomes type_2. Two cases must
        // not end up with the same name. The cast is needed because isalnum is undefined for a
        // negative char.
        for (const char ch : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// Records are taken one at a time, but the content reads as the message would: fields unknown to
// this version are passed over, and a file of more records than allowed is refused whole.
TEST_F(CredentialFileTest, RecordCapAndUnknownFields)
{
    // Field 9 (a number) and field 10 (bytes) are no fields of the content.
    const QByteArray content = QByteArray("\x48\x07", 2) +
                               contentWith({{kGuid1, 0, "a"}, {kGuid2, 1, "b"}}) +
                               QByteArray("\x52\x03xyz", 5) +
                               contentWith({{"6f9619ff-8b86-4d01-b42d-00c04fc964ff", 0, "c"}});
    // The tag 48 is field 9 as a varint (9 * 8 + 0) and 52 is field 10 as bytes (10 * 8 + 2), here
    // three of them. The protobuf parser reads the same content first, to confirm that it skips
    // both and joins the records of the two messages into one list of 3.
    proto::storage::CredentialFile_Content parsed;
    ASSERT_TRUE(parsed.ParseFromArray(content.constData(), static_cast<int>(content.size())));
    ASSERT_EQ(parsed.credentials_size(), 3);
    writeFile(path(u"f"_s), serialize(craftFile(content)));

    QList<CredentialConfig> out;
    // A limit of 3 takes exactly three records, so the limit itself is allowed and the two unknown
    // fields do not count towards it.
    ASSERT_EQ(
        CredentialFile::importFromFile(path(u"f"_s), SecureString(QString(kPassword)), &out, 3),
        CredentialFile::Result::OK);
    ASSERT_EQ(out.size(), 3);
    EXPECT_EQ(out[0].guid, QLatin1String(kGuid1));
    EXPECT_EQ(out[1].type, CredentialConfig::Type::OS);
    EXPECT_EQ(out[2].name, u"c"_s);

    QList<CredentialConfig> kept = {sampleCredentials()[1]};
    const QString log = test::capturedLog(
        [&]
        {
            // With a limit of 2 the third record is refused after two good ones were read, and
            // neither of them may reach the list.
            EXPECT_EQ(CredentialFile::importFromFile(path(u"f"_s), SecureString(QString(kPassword)),
                                                     &kept, 2),
                      CredentialFile::Result::INVALID_FILE);
        });
    // INVALID_FILE has many causes; the message shows that it was the limit.
    EXPECT_TRUE(log.contains(u"The file carries more than 2 records"_s)) << log.toStdString();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].guid, QLatin1String(kGuid2));
    EXPECT_EQ(CredentialFile::kMaxRecords, 1000000);
}

// The two sealed file kinds are told apart by their structure alone: a credentials file given to
// the backup restore is refused and leaves the address book as it was.
class CredentialFileAsBackupTest : public AddressBookTest
{
};

TEST_F(CredentialFileAsBackupTest, IsNotRestored)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"vault.fyrel-credentials"_s);
    ASSERT_EQ(
        CredentialFile::exportToFile(sampleCredentials(), path, SecureString(QString(kPassword))),
        CredentialFile::Result::OK);

    // Counted beforehand because the address book may already hold profiles; the import must leave
    // that number as it is.
    const qint64 profiles = queryInt(u"SELECT COUNT(*) FROM profiles"_s);
    Backup::Report report;
    // The password is the one the file was sealed with, so the refusal cannot be put down to a
    // wrong password.
    EXPECT_EQ(Backup::importFromFile(db(), path, SecureString(QString(kPassword)), &report),
              Backup::Result::INVALID_FILE);
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM credentials"_s), 0);
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM profiles"_s), profiles);
}

// The format checked against an independent implementation (python3-cryptography, argon2).
TEST_F(CredentialFileTest, CrossCheckWithAnIndependentReaderAndWriter)
{
    const QString script = test::sourceDir() + u"/tests/reference/credentials_reference.py"_s;

    ASSERT_EQ(CredentialFile::exportToFile(sampleCredentials(), path(u"ours"_s),
                                           SecureString(QString(kPassword))),
              CredentialFile::Result::OK);
    QProcess reader;
    reader.start(test::python3(),
                 {script, test::binaryDir(), u"read"_s, path(u"ours"_s), kPassword});
    // The wait is bounded, so a script that hangs fails the test after 30 seconds.
    ASSERT_TRUE(reader.waitForFinished(30000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    // One line for each record in the order of the file, with tabs between guid, type number,
    // name, user name and password. Type 0 is ACCESS and 1 is OS.
    const QString expected = QLatin1String(kGuid1) + u"\t0\tOffice\tadmin\ts3cret\n"_s +
                             QLatin1String(kGuid2) + u"\t1\t"_s + QString(64, QChar(u'ж')) +
                             u"\toperator\tпароль 🔑\n"_s;
    EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()), expected);

    QProcess writer;
    // The other direction: the script writes a file of its own and import has to accept it.
    writer.start(test::python3(),
                 {script, test::binaryDir(), u"write"_s, path(u"theirs"_s), kPassword});
    ASSERT_TRUE(writer.waitForFinished(30000));
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();

    QList<CredentialConfig> read;
    ASSERT_EQ(import(path(u"theirs"_s), kPassword, &read), CredentialFile::Result::OK);
    ASSERT_EQ(read.size(), 2);
    // These values come from the script, so they have to be changed in both places together.
    EXPECT_EQ(read[0].guid, u"6f9619ff-8b86-4d01-b42d-00c04fc964ff"_s);
    EXPECT_EQ(read[0].type, CredentialConfig::Type::ACCESS);
    EXPECT_EQ(read[0].name, u"Python vault"_s);
    EXPECT_EQ(read[0].username, u"py-user"_s);
    // The bytes c3 a4 are one letter in UTF-8, so the password is five characters long.
    EXPECT_EQ(read[0].password.toString(), QString::fromUtf8("sn\xc3\xa4ke"));
    EXPECT_EQ(read[1].type, CredentialConfig::Type::OS);
    EXPECT_EQ(read[1].password.toString(), u"r00t"_s);
}

// The file's fields in field-number order, as any encoder of the message writes them: the bytes
// are the ones an independent encoder makes of the same field values.
TEST_F(CredentialFileTest, FileBytesAreWhatAnIndependentEncoderWrites)
{
    ASSERT_EQ(CredentialFile::exportToFile(sampleCredentials(), path(u"ours"_s),
                                           SecureString(QString(kPassword))),
              CredentialFile::Result::OK);
    QProcess encoder;
    // Works on the fields of the finished file and gets no password. The random salt and sealed
    // data are carried over, so the two files can be compared byte for byte.
    encoder.start(test::python3(),
                  {test::sourceDir() + u"/tests/reference/credentials_reference.py"_s,
                   test::binaryDir(), u"reencode"_s, path(u"ours"_s), path(u"theirs"_s)});
    ASSERT_TRUE(encoder.waitForFinished(30000));
    ASSERT_EQ(encoder.exitCode(), 0) << encoder.readAllStandardError().toStdString();

    const QByteArray ours = readFile(path(u"ours"_s));
    const QByteArray theirs = readFile(path(u"theirs"_s));
    // Sizes come first, so a field left out or added shows as such before the long dump is
    // compared.
    ASSERT_EQ(ours.size(), theirs.size());
    EXPECT_EQ(ours.toHex(' '), theirs.toHex(' '));
}

// A disk too full for the file: the export fails, and the name keeps what it had (an older file,
// or nothing), with no temporary file beside it.
TEST_F(CredentialFileTest, ExportOntoAFullDiskFailsAndKeepsTheTarget)
{
    test::FullFileSystem disk;
    ASSERT_TRUE(disk.isValid());
    const QString old_path = disk.filePath(u"old.fyrel-credentials"_s);
    const QString new_path = disk.filePath(u"new.fyrel-credentials"_s);
    // Has to be written before the disk is filled, while there is still room for it.
    writeFile(old_path, "an older export");
    ASSERT_TRUE(disk.fill(0)) << disk.kind();

    const QString log = test::capturedLog(
        [&]
        {
            // One target exists and the other does not; both exports have to fail in the same way.
            for (const QString& target : {old_path, new_path})
            {
                EXPECT_EQ(CredentialFile::exportToFile(sampleCredentials(), target,
                                                       SecureString(QString(kPassword))),
                          CredentialFile::Result::FILE_ERROR)
                    << disk.kind();
            }
        });
    // The log text is checked on tmpfs only; the result and the files are checked on each kind of
    // disk.
    if (disk.isTmpfs())
    {
        EXPECT_TRUE(log.contains(u"Unable to write file"_s)) << log.toStdString();
    }
    EXPECT_EQ(readFile(old_path), QByteArray("an older export"));
    EXPECT_FALSE(QFile::exists(new_path));
    // The list is cut down to names with the part both targets share, so that other files on the
    // disk do not count.
    EXPECT_EQ(QDir(QFileInfo(old_path).path()).entryList(QDir::Files).filter(u"fyrel"_s),
              QStringList{u"old.fyrel-credentials"_s});
}

}  // namespace
