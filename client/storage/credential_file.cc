#include "client/storage/credential_file.h"

#include "base/crypto/password_hash.h"
#include "base/crypto/random.h"
#include "base/logging.h"
#include "client/config/record_messages.h"
#include "client/storage/key_verifier.h"
#include "client/storage/sealed_file.h"

#include <QScopeGuard>
#include <QSet>

namespace
{

using Content = proto::storage::CredentialFile_Content;

static_assert(CredentialFile::kSaltSize == SealedFile::kSaltSize);

constexpr SealedFile::Format kFormat{CredentialFile::kVersion, CredentialFile::kMaxFileSize,
                                     "credentials", "credentials"};

SecureByteArray deriveKey(const SecureString& password, const QByteArray& salt)
{
    return PasswordHash::hash(PasswordHash::ARGON2ID, password, salt);
}

CredentialFile::Result fromSealedFile(SealedFile::Result result)
{
    switch (result)
    {
        case SealedFile::Result::OK:
            return CredentialFile::Result::OK;
        case SealedFile::Result::FILE_ERROR:
            return CredentialFile::Result::FILE_ERROR;
        case SealedFile::Result::INVALID_FILE:
            return CredentialFile::Result::INVALID_FILE;
        case SealedFile::Result::UNSUPPORTED_VERSION:
            return CredentialFile::Result::UNSUPPORTED_VERSION;
        case SealedFile::Result::WRONG_KEY:
            return CredentialFile::Result::WRONG_PASSWORD;
        case SealedFile::Result::SEAL_ERROR:
            break;
    }
    return CredentialFile::Result::ENCRYPTION_ERROR;
}

}  // namespace

// static
CredentialFile::Result CredentialFile::exportToFile(const QList<CredentialConfig>& credentials,
                                                    const QString& path,
                                                    const SecureString& password)
{
    Content content;
    const auto wipe = qScopeGuard([&content] { wipeSecrets(&content); });

    for (const CredentialConfig& credential : credentials)
    {
        if (!credential.isValid())
            return Result::INVALID_RECORD;
        toMessage(credential, content.add_credentials());
    }

    const QByteArray salt = Random::byteArray(kSaltSize);
    const SecureByteArray key = deriveKey(password, salt);
    // Everything in it is sealed, but a file of passwords stays the user's own all the same.
    return fromSealedFile(SealedFile::write<proto::storage::CredentialFile>(
        kFormat, path, key, salt, KeyVerifier::make(key).value_or(QByteArray()), content));
}

// static
CredentialFile::Result CredentialFile::importFromFile(const QString& path,
                                                      const SecureString& password,
                                                      QList<CredentialConfig>* credentials)
{
    CHECK(credentials);

    auto keyForSalt = [&password](const QByteArray& salt)
    {
        return deriveKey(password, salt);
    };

    Content content;
    const auto wipe = qScopeGuard([&content] { wipeSecrets(&content); });
    const Result opened = fromSealedFile(
        SealedFile::read<proto::storage::CredentialFile>(kFormat, path, keyForSalt, &content));
    if (opened != Result::OK)
        return opened;

    QList<CredentialConfig> result;
    QSet<QString> guids;
    for (const proto::storage::CredentialFile_Credential& item : content.credentials())
    {
        CredentialConfig credential = fromMessage(item);
        if (!isValidFileCredential(credential, item.type()) || guids.contains(credential.guid))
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
