#include "client/storage/credential_file.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/password_hash.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_memory.h"
#include "base/logging.h"
#include "base/serialization.h"
#include "client/config/record_limits.h"
#include "messages/storage.pb.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>

namespace
{

constexpr qsizetype kSaltSize = 32;

void eraseSecretFields(proto::storage::CredentialFile_Content* content)
{
    for (auto& credential : *content->mutable_credentials())
    {
        memZero(credential.mutable_username());
        memZero(credential.mutable_password());
    }
}

}  // namespace

// static
CredentialFile::Result CredentialFile::exportToFile(const QList<CredentialConfig>& credentials,
                                                    const QString& path,
                                                    const SecureString& password)
{
    proto::storage::CredentialFile_Content content;
    for (const CredentialConfig& credential : credentials)
    {
        if (!credential.isValid())
        {
            eraseSecretFields(&content);
            return Result::INVALID_RECORD;
        }
        proto::storage::CredentialFile_Credential* message = content.add_credentials();
        message->set_guid(credential.guid.toStdString());
        message->set_type(static_cast<uint32_t>(credential.type));
        message->set_display_name(credential.name.toStdString());
        message->set_username(credential.username.toStdString());
        const SecureByteArray password_utf8 = credential.password.toUtf8();
        message->set_password(password_utf8.constData(), static_cast<size_t>(password_utf8.size()));
    }

    const QByteArray salt = Random::byteArray(kSaltSize);
    DataCryptor cryptor(
        SecureByteArray(PasswordHash::hash(PasswordHash::ARGON2ID, password, salt)));

    const SecureByteArray random(Random::byteArray(32));
    std::optional<QByteArray> verifier = cryptor.encrypt(random.view());

    std::optional<QByteArray> data;
    {
        SecureByteArray plain(
            QByteArray(static_cast<qsizetype>(content.ByteSizeLong()), Qt::Uninitialized));
        if (!plain.isEmpty())
            content.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(plain.data()));
        data = cryptor.encrypt(plain.view());
    }
    eraseSecretFields(&content);

    if (!verifier || !data)
    {
        LOG(LS_ERROR) << "Unable to encrypt credentials";
        return Result::ENCRYPTION_ERROR;
    }

    proto::storage::CredentialFile file;
    file.set_salt(salt.toStdString());
    file.set_verifier(verifier->toStdString());
    file.set_data(data->toStdString());
    file.set_version(kVersion);
    const QByteArray bytes = serialize(file);
    if (bytes.isEmpty())
    {
        LOG(LS_ERROR) << "Unable to serialize credentials file";
        return Result::ENCRYPTION_ERROR;
    }

    QSaveFile save(path);
    save.setDirectWriteFallback(true);
    if (!save.open(QIODevice::WriteOnly))
    {
        LOG(LS_ERROR) << "Unable to open file" << path << ":" << save.errorString();
        return Result::FILE_ERROR;
    }
    save.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (save.write(bytes) != bytes.size() || !save.commit())
    {
        LOG(LS_ERROR) << "Unable to write file" << path << ":" << save.errorString();
        save.cancelWriting();
        return Result::FILE_ERROR;
    }
    return Result::OK;
}

// static
CredentialFile::Result CredentialFile::importFromFile(const QString& path,
                                                      const SecureString& password,
                                                      QList<CredentialConfig>* credentials)
{
    CHECK(credentials);

    QByteArray bytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
        {
            LOG(LS_ERROR) << "Unable to open file" << path << ":" << file.errorString();
            return Result::FILE_ERROR;
        }
        if (file.size() > kMaxFileSize)
            return Result::INVALID_FILE;
        bytes = file.readAll();
    }

    proto::storage::CredentialFile file;
    if (bytes.isEmpty() || !file.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())))
        return Result::INVALID_FILE;

    if (file.salt().size() != static_cast<size_t>(kSaltSize) || file.verifier().empty() ||
        file.data().empty())
    {
        return Result::INVALID_FILE;
    }
    if (file.version() != kVersion)
        return Result::UNSUPPORTED_VERSION;

    DataCryptor cryptor(SecureByteArray(PasswordHash::hash(
        PasswordHash::ARGON2ID, password, QByteArray::fromStdString(file.salt()))));
    {
        std::optional<QByteArray> opened =
            cryptor.decrypt(QByteArrayView(file.verifier().data(), file.verifier().size()));
        if (!opened)
            return Result::WRONG_PASSWORD;
        SecureByteArray wiped(std::move(*opened));
    }

    std::optional<QByteArray> opened =
        cryptor.decrypt(QByteArrayView(file.data().data(), file.data().size()));
    if (!opened)
    {
        LOG(LS_ERROR) << "Unable to decrypt credentials";
        return Result::INVALID_FILE;
    }
    const SecureByteArray plain(std::move(*opened));

    proto::storage::CredentialFile_Content content;
    if (!content.ParseFromArray(plain.constData(), static_cast<int>(plain.size())))
    {
        LOG(LS_ERROR) << "Unable to parse credentials";
        eraseSecretFields(&content);
        return Result::INVALID_FILE;
    }

    QList<CredentialConfig> records;
    QSet<QString> guids;
    for (const auto& message : content.credentials())
    {
        CredentialConfig credential;
        credential.guid = QString::fromStdString(message.guid());
        credential.type = static_cast<CredentialConfig::Type>(message.type());
        credential.name = QString::fromStdString(message.display_name());
        credential.username = QString::fromStdString(message.username());
        credential.password = SecureString::fromUtf8(SecureByteArray(
            message.password().data(), static_cast<qsizetype>(message.password().size())));

        if (!credential.isValid() || message.type() > 1 || credential.guid.isEmpty() ||
            !isCanonicalGuid(credential.guid) || guids.contains(credential.guid))
        {
            LOG(LS_ERROR) << "The file carries an invalid record";
            eraseSecretFields(&content);
            return Result::INVALID_FILE;
        }
        guids.insert(credential.guid);
        records.append(credential);
    }

    eraseSecretFields(&content);
    *credentials = records;
    return Result::OK;
}
