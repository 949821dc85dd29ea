/*
 * Seals a list of credentials into a file under a password and reads such a file back. Export
 * validates the records, packs them into a Content message, derives a key from the password and a
 * fresh salt, and hands the lot to SealedFile::write. Import gives SealedFile::read two callbacks:
 * one turns the file's salt into the key, the other, readRecords, walks the opened content.
 * Records gather in a local list that reaches the caller only after everything has succeeded.
 */
#include "client/storage/credential_file.h"

#include "base/crypto/password_hash.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_memory.h"
#include "base/serialization.h"
#include "base/logging.h"
#include "client/config/record_messages.h"
#include "client/storage/key_verifier.h"
#include "client/storage/sealed_file.h"

#include <QScopeGuard>
#include <QSet>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

namespace
{

using Content = proto::storage::CredentialFile_Content;

static_assert(CredentialFile::kSaltSize == SealedFile::kSaltSize);

constexpr SealedFile::Format kFormat{CredentialFile::kVersion, CredentialFile::kMaxFileSize,
                                     "credentials", "credentials"};

// Export and import both get their key here, so a change of hash type would leave files written
// before it unreadable.
SecureByteArray deriveKey(const SecureString& password, const QByteArray& salt)
{
    return PasswordHash::hash(PasswordHash::ARGON2ID, password, salt);
}

// SEAL_ERROR leaves the switch and shares ENCRYPTION_ERROR with a value that no case names.
// WRONG_KEY becomes WRONG_PASSWORD because the key comes from the password.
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

// Takes the records of the plain content |plain| (a serialised CredentialFile_Content) one at a
// time, each checked as it comes: the first bad record, or one more than any vault holds, ends
// the read. A file of millions of tiny records so costs what was kept before that point, where
// parsing the whole message first would cost a few hundred bytes for each.
bool readRecords(QByteArrayView plain, qsizetype max_records, QList<CredentialConfig>* result)
{
    using google::protobuf::internal::WireFormatLite;

    google::protobuf::io::CodedInputStream input(reinterpret_cast<const uint8_t*>(plain.data()),
                                                 static_cast<int>(plain.size()));
    proto::storage::CredentialFile_Credential item;
    auto wipe = [&item]()
    {
        memZero(item.mutable_username());
        memZero(item.mutable_password());
    };
    // Covers the return after a failed parse, which leaves before the wipe() in the loop and may
    // have filled part of the message.
    const auto wipe_last = qScopeGuard(wipe);
    QSet<QString> guids;

    for (;;)
    {
        // ReadTag gives 0 both at the end of the input and for a tag it cannot read, so the
        // position before it decides. For the three bytes ff ff ff it is 0 against a size of 3, a
        // failure; after a whole last record it equals the size.
        const int start = input.CurrentPosition();
        const uint32_t tag = input.ReadTag();
        if (tag == 0)
        {
            if (start == plain.size())
                return true;
            LOG(LS_ERROR) << "Unable to parse credentials";
            return false;
        }

        // The whole tag is compared, wire type included: the credentials number with another wire
        // type counts as unknown and is skipped.
        if (tag != WireFormatLite::MakeTag(Content::kCredentialsFieldNumber,
                                           WireFormatLite::WIRETYPE_LENGTH_DELIMITED))
        {
            // Fields this version does not know are passed over, as the message parser would.
            if (WireFormatLite::GetTagFieldNumber(tag) == 0 ||
                !WireFormatLite::SkipField(&input, tag))
            {
                LOG(LS_ERROR) << "Unable to parse credentials";
                return false;
            }
            continue;
        }

        // Read as 64 bits: a length of 2^40 must not wrap into a small one.
        uint64_t length = 0;
        // The limit is what remains after the length itself, so the pointer and the int cast below
        // stay within the buffer.
        if (!input.ReadVarint64(&length) ||
            length > static_cast<uint64_t>(plain.size() - input.CurrentPosition()))
        {
            LOG(LS_ERROR) << "Unable to parse credentials";
            return false;
        }
        // Checked before the parse: with a limit of 2, the third record is refused unparsed.
        if (result->size() >= max_records)
        {
            LOG(LS_ERROR) << "The file carries more than" << max_records << "records";
            return false;
        }

        const bool parsed = parseFromBytes(plain.data() + input.CurrentPosition(), length, &item);
        // The parse reads from the buffer and does not move the stream, so the stream has to step
        // over the record itself.
        input.Skip(static_cast<int>(length));
        if (!parsed)
        {
            LOG(LS_ERROR) << "Unable to parse credentials";
            return false;
        }

        CredentialConfig credential = fromMessage(item);
        wipe();
        if (!isValidFileCredential(credential, item.type()) || guids.contains(credential.guid))
        {
            LOG(LS_ERROR) << "The file carries an invalid record";
            return false;
        }
        // Has to come before the move, which may empty credential.guid; a later duplicate would
        // then go unnoticed.
        guids.insert(credential.guid);
        result->append(std::move(credential));
    }
}

}  // namespace

// static
CredentialFile::Result CredentialFile::exportToFile(const QList<CredentialConfig>& credentials,
                                                    const QString& path,
                                                    const SecureString& password)
{
    Content content;
    // Runs on each way out, also when a record fails after others were already added.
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
    return importFromFile(path, password, credentials, kMaxRecords);
}

// static
CredentialFile::Result CredentialFile::importFromFile(const QString& path,
                                                      const SecureString& password,
                                                      QList<CredentialConfig>* credentials,
                                                      qsizetype max_records)
{
    CHECK(credentials);

    // The salt is known only once the file has been read, so the derivation is passed in as a
    // function.
    auto keyForSalt = [&password](const QByteArray& salt)
    {
        return deriveKey(password, salt);
    };

    // A file that fails at its third record has already put two in here; the caller's list sees
    // none of them.
    QList<CredentialConfig> result;
    const Result opened = fromSealedFile(SealedFile::read<proto::storage::CredentialFile>(
        kFormat, path, keyForSalt,
        [&result, max_records](QByteArrayView plain)
        { return readRecords(plain, max_records, &result); }));
    if (opened != Result::OK)
        return opened;

    *credentials = std::move(result);
    return Result::OK;
}
