#include "client/storage/credential_file.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/password_hash.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_memory.h"
#include "base/logging.h"
#include "base/serialization.h"
#include "client/config/record_limits.h"
#include "client/storage/storage_util.h"
#include "messages/storage.pb.h"

#include <QFile>
#include <QSet>

namespace
{

using Content = proto::storage::CredentialFile_Content;

// Overwrites the secrets of every record in place before the message is released.
void eraseSecretFields(Content* content)
{
    for (proto::storage::CredentialFile_Credential& credential : *content->mutable_credentials())
    {
        memZero(credential.mutable_username());
        memZero(credential.mutable_password());
    }
}

class ContentWiper
{
public:
    explicit ContentWiper(Content* content) : content_(content) {}
    ~ContentWiper() { eraseSecretFields(content_); }

private:
    Content* content_;
    Q_DISABLE_COPY_MOVE(ContentWiper)
};

QByteArrayView viewOf(const std::string& bytes)
{
    return QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

SecureByteArray deriveKey(const SecureString& password, const QByteArray& salt)
{
    return PasswordHash::hash(PasswordHash::ARGON2ID, password, salt);
}

}  // namespace

// static
CredentialFile::Result CredentialFile::exportToFile(const QList<CredentialConfig>& credentials,
                                                    const QString& path,
                                                    const SecureString& password)
{
    Content content;
    ContentWiper wiper(&content);

    for (const CredentialConfig& credential : credentials)
    {
        if (!credential.isValid())
            return Result::INVALID_RECORD;

        proto::storage::CredentialFile_Credential* item = content.add_credentials();
        item->set_guid(credential.guid.toStdString());
        item->set_type(static_cast<uint32_t>(credential.type));
        item->set_display_name(credential.name.toStdString());
        item->set_username(credential.username.toStdString());
        item->set_password(secureToStdString(credential.password));
    }

    const QByteArray salt = Random::byteArray(kSaltSize);
    DataCryptor cryptor(deriveKey(password, salt));

    std::optional<QByteArray> verifier;
    {
        const SecureByteArray verifier_plain(Random::byteArray(kSaltSize));
        verifier = cryptor.encrypt(verifier_plain.view());
    }

    std::optional<QByteArray> data;
    {
        SecureByteArray plain(QByteArray(static_cast<qsizetype>(content.ByteSizeLong()), 0));
        if (plain.isEmpty() ||
            content.SerializeToArray(plain.data(), static_cast<int>(plain.size())))
        {
            // An empty vault serialises to nothing, which the cryptor refuses to seal.
            data = cryptor.encrypt(plain.view());
        }
    }

    if (!verifier || !data)
    {
        LOG(LS_ERROR) << "Unable to encrypt credentials";
        return Result::ENCRYPTION_ERROR;
    }

    proto::storage::CredentialFile file;
    file.set_version(kVersion);
    file.set_salt(salt.toStdString());
    file.set_verifier(verifier->toStdString());
    file.set_data(data->toStdString());

    const QByteArray bytes = serialize(file);
    if (bytes.isEmpty())
    {
        LOG(LS_ERROR) << "Unable to serialize credentials file";
        return Result::ENCRYPTION_ERROR;
    }

    // Everything in it is sealed, but a file of passwords stays the user's own all the same.
    if (!writePrivateFile(path, bytes))
        return Result::FILE_ERROR;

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
        {
            LOG(LS_ERROR) << "The credentials file is too large:" << file.size();
            return Result::INVALID_FILE;
        }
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

    DataCryptor cryptor(deriveKey(password, QByteArray::fromStdString(file.salt())));
    {
        std::optional<QByteArray> verifier = cryptor.decrypt(viewOf(file.verifier()));
        if (!verifier)
            return Result::WRONG_PASSWORD;
        // Its bytes mean nothing; opening it proved the key.
        SecureByteArray wiped(std::move(*verifier));
    }

    std::optional<QByteArray> opened = cryptor.decrypt(viewOf(file.data()));
    if (!opened)
    {
        LOG(LS_ERROR) << "Unable to decrypt credentials";
        return Result::INVALID_FILE;
    }
    const SecureByteArray plain(std::move(*opened));

    Content content;
    ContentWiper wiper(&content);
    if (!content.ParseFromArray(plain.constData(), static_cast<int>(plain.size())))
    {
        LOG(LS_ERROR) << "Unable to parse credentials";
        return Result::INVALID_FILE;
    }

    QList<CredentialConfig> result;
    QSet<QString> guids;
    for (const proto::storage::CredentialFile_Credential& item : content.credentials())
    {
        CredentialConfig credential;
        credential.guid = QString::fromStdString(item.guid());
        credential.type =
            item.type() == 1 ? CredentialConfig::Type::OS : CredentialConfig::Type::ACCESS;
        credential.name = QString::fromStdString(item.display_name());
        credential.username = QString::fromStdString(item.username());
        credential.password = secureFromStdString(item.password());

        if (!credential.isValid() || item.type() > 1 || credential.guid.isEmpty() ||
            !isCanonicalGuid(credential.guid) || guids.contains(credential.guid))
        {
            LOG(LS_ERROR) << "The file carries an invalid record";
            return Result::INVALID_FILE;
        }

        guids.insert(credential.guid);
        result.append(std::move(credential));
    }

    *credentials = std::move(result);
    return Result::OK;
}
