#include "base/crypto/data_cryptor.h"
#include "base/crypto/password_hash.h"
#include "client/config/record_limits.h"
#include "client/storage/credential_file.h"
#include "messages/storage.pb.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

namespace
{

const SecureString kPassword(QString("File1Password"));

class CredentialFileTest : public testing::Test
{
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }

    static CredentialConfig credential(const QString& name, CredentialConfig::Type type)
    {
        CredentialConfig config;
        config.id = 17;
        config.guid = makeGuid();
        config.type = type;
        config.name = name;
        config.username = "user-" + name;
        config.password = SecureString(QString("pässword-" + name));
        return config;
    }

    QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir_;
};

TEST_F(CredentialFileTest, RoundTripAndRefusals)
{
    const QList<CredentialConfig> records = {credential("one", CredentialConfig::Type::ACCESS),
                                             credential("two", CredentialConfig::Type::OS)};
    ASSERT_EQ(CredentialFile::exportToFile(records, path("a"), kPassword),
              CredentialFile::Result::OK);
    ASSERT_EQ(CredentialFile::exportToFile(records, path("b"), kPassword),
              CredentialFile::Result::OK);
    EXPECT_NE(read(path("a")), read(path("b")));  // fresh salt, IVs and verifier
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path("a")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    QList<CredentialConfig> imported;
    ASSERT_EQ(CredentialFile::importFromFile(path("a"), kPassword, &imported),
              CredentialFile::Result::OK);
    ASSERT_EQ(imported.size(), 2);
    EXPECT_EQ(imported[0].id, -1);
    EXPECT_EQ(imported[0].guid, records[0].guid);
    EXPECT_EQ(imported[1].type, CredentialConfig::Type::OS);
    EXPECT_EQ(imported[1].name, "two");
    EXPECT_TRUE(imported[1].password == records[1].password);

    QList<CredentialConfig> untouched = {credential("keep", CredentialConfig::Type::ACCESS)};
    EXPECT_EQ(
        CredentialFile::importFromFile(path("a"), SecureString(QString("Wrong1")), &untouched),
        CredentialFile::Result::WRONG_PASSWORD);
    ASSERT_EQ(untouched.size(), 1);
    EXPECT_EQ(untouched[0].name, "keep");

    // Nothing to export, or an invalid record: no file.
    EXPECT_EQ(CredentialFile::exportToFile({}, path("empty"), kPassword),
              CredentialFile::Result::ENCRYPTION_ERROR);
    EXPECT_FALSE(QFile::exists(path("empty")));
    QList<CredentialConfig> invalid = records;
    invalid[1].name = QString(65, 'x');
    EXPECT_EQ(CredentialFile::exportToFile(invalid, path("invalid"), kPassword),
              CredentialFile::Result::INVALID_RECORD);
    invalid[1].name = "ok";
    invalid[1].password.clear();
    EXPECT_EQ(CredentialFile::exportToFile(invalid, path("invalid"), kPassword),
              CredentialFile::Result::INVALID_RECORD);
    EXPECT_FALSE(QFile::exists(path("invalid")));
}

TEST_F(CredentialFileTest, DamagedAndForeignFilesAreRefusedWhole)
{
    // A file sealed like the program seals it, with the records given: the way to make a file
    // whose structure is right and whose records are not.
    const QByteArray salt(32, 's');
    const SecureByteArray key(PasswordHash::hash(PasswordHash::ARGON2ID, kPassword, salt));
    auto sealedFile = [&](const std::function<void(proto::storage::CredentialFile_Content&)>& fill,
                          uint32_t version = 1, qsizetype salt_size = 32)
    {
        proto::storage::CredentialFile_Content content;
        fill(content);
        DataCryptor cryptor(key);
        proto::storage::CredentialFile file;
        file.set_salt(std::string(salt_size, 's'));
        file.set_verifier(cryptor.encrypt(QByteArray(32, 'v'))->toStdString());
        file.set_data(
            cryptor.encrypt(QByteArray::fromStdString(content.SerializeAsString()))->toStdString());
        file.set_version(version);
        return QByteArray::fromStdString(file.SerializeAsString());
    };
    auto add =
        [](proto::storage::CredentialFile_Content& content, const QString& guid, uint32_t type)
    {
        auto* c = content.add_credentials();
        c->set_guid(guid.toStdString());
        c->set_type(type);
        c->set_display_name("name");
        c->set_username("user");
        c->set_password("pass");
    };
    const QString guid = makeGuid();

    // A backup file given as a credentials file.
    proto::storage::BackupFile backup;
    backup.set_version(2);
    backup.set_salt(std::string(32, 's'));
    backup.set_verifier("verifier");
    backup.set_data("data");

    struct Case
    {
        const char* what;
        QByteArray bytes;
        CredentialFile::Result result;
    };
    const Case cases[] = {
        {"good", sealedFile([&](auto& c) { add(c, guid, 0); }), CredentialFile::Result::OK},
        {"empty", QByteArray(), CredentialFile::Result::INVALID_FILE},
        {"truncated", sealedFile([&](auto& c) { add(c, guid, 0); }).left(50),
         CredentialFile::Result::INVALID_FILE},
        {"a backup", QByteArray::fromStdString(backup.SerializeAsString()),
         CredentialFile::Result::INVALID_FILE},
        {"salt of 16, version 2", sealedFile([&](auto& c) { add(c, guid, 0); }, 2, 16),
         CredentialFile::Result::INVALID_FILE},
        {"version 2", sealedFile([&](auto& c) { add(c, guid, 0); }, 2),
         CredentialFile::Result::UNSUPPORTED_VERSION},
        {"type 2",
         sealedFile(
             [&](auto& c)
             {
                 add(c, guid, 0);
                 add(c, makeGuid(), 2);
             }),
         CredentialFile::Result::INVALID_FILE},
        {"duplicate guid",
         sealedFile(
             [&](auto& c)
             {
                 add(c, guid, 0);
                 add(c, guid, 1);
             }),
         CredentialFile::Result::INVALID_FILE},
        {"upper-case guid", sealedFile([&](auto& c) { add(c, guid.toUpper(), 0); }),
         CredentialFile::Result::INVALID_FILE},
        {"braced guid", sealedFile([&](auto& c) { add(c, "{" + guid + "}", 0); }),
         CredentialFile::Result::INVALID_FILE},
    };
    for (const Case& c : cases)
    {
        write(path("f"), c.bytes);
        QList<CredentialConfig> out = {CredentialConfig()};
        EXPECT_EQ(CredentialFile::importFromFile(path("f"), kPassword, &out), c.result) << c.what;
        if (c.result != CredentialFile::Result::OK)
            EXPECT_EQ(out.size(), 1) << c.what;
    }
    QList<CredentialConfig> out;
    EXPECT_EQ(CredentialFile::importFromFile(path("missing"), kPassword, &out),
              CredentialFile::Result::FILE_ERROR);
}

}  // namespace
