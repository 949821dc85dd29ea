/*
 * Derives the data key from a password and a stored salt, checks it against a stored verifier and
 * installs it in the process-wide DataCryptor. The three ways to unlock meet in installKey(),
 * which changes the installed key only after the verifier has opened. Setting and changing a
 * password meet in changeKeyAndReencrypt(), where the old key must be in place while the records
 * are read and the new one while they are written. Automatic unlock keeps the key itself, wrapped
 * by OSCrypt, so it needs neither password nor salt.
 */
#include "client/storage/master_password.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/os_crypt.h"
#include "base/crypto/password_hash.h"
#include "base/crypto/random.h"
#include "base/logging.h"
#include "client/storage/database.h"
#include "client/storage/database_reencryption.h"
#include "client/storage/key_verifier.h"
#include "client/storage/unlock_store.h"

namespace
{

// Must give the same key for the same password and salt: unlock() has to arrive at the key that
// setNew() or change() made. Another hash kind here would make the right password fail against
// verifiers already stored.
SecureByteArray deriveKey(const SecureString& password, const QByteArray& salt)
{
    return PasswordHash::hash(PasswordHash::ARGON2ID, password, salt);
}

}  // namespace

// static
bool MasterPassword::isSafePassword(const SecureString& password)
{
    // The length is in UTF-16 units, so a character outside the basic plane counts as two.
    if (password.size() < kSafePasswordLength)
        return false;

    bool upper = false;
    bool lower = false;
    bool digit = false;
    for (QChar ch : password.view())
    {
        const char16_t unit = ch.unicode();
        if (unit >= 'A' && unit <= 'Z')
            upper = true;
        else if (unit >= 'a' && unit <= 'z')
            lower = true;
        else if (unit >= '0' && unit <= '9')
            digit = true;
        else if (unit >= 128)
        {
            // Only units beyond ASCII get here. Half of a surrogate pair falls to the default, so
            // a capital or digit outside the basic plane adds to the length but meets none of the
            // three demands.
            switch (ch.category())
            {
                case QChar::Letter_Uppercase:
                    upper = true;
                    break;
                case QChar::Letter_Lowercase:
                    lower = true;
                    break;
                case QChar::Number_DecimalDigit:
                    digit = true;
                    break;
                default:
                    break;
            }
        }
    }
    // Other characters are neither needed nor refused: "Ab1!!!!!" passes, "!!!!!!!!" does not.
    return upper && lower && digit;
}

bool MasterPassword::isSet() const
{
    // The validity test comes first so that the store is not asked through a database that is not
    // open.
    return database_.isValid() && UnlockStore(database_).isMasterPasswordSet();
}

// static
SecureByteArray MasterPassword::currentKey()
{
    return DataCryptor::instance().key();
}

bool MasterPassword::isAutoUnlockEnabled() const
{
    // Tells only that a wrapped key is stored, not that it opens on this machine or still fits the
    // database.
    return !UnlockStore(database_).autoUnlockBlob().isEmpty();
}

bool MasterPassword::setAutoUnlockEnabled(bool enabled)
{
    UnlockStore store(database_);
    // Off is stored as an empty blob, which is what isAutoUnlockEnabled() and autoUnlock() test
    // for.
    if (!enabled)
        return store.setAutoUnlockBlob(QByteArray());

    const SecureByteArray key = currentKey();
    QByteArray wrapped;
    // An empty key means nothing is unlocked. An empty wrapped blob would be read back as "off",
    // so it counts as a failure and is not stored.
    if (key.isEmpty() || !OSCrypt::encryptBytes(key.toByteArray(), &wrapped) || wrapped.isEmpty())
    {
        LOG(LS_ERROR) << "Unable to wrap the key";
        return false;
    }
    return store.setAutoUnlockBlob(wrapped);
}

MasterPassword::Result MasterPassword::setNew(const SecureString& password)
{
    if (password.isEmpty())
    {
        LOG(LS_ERROR) << "Empty password";
        return Result::FAILED;
    }
    // A password that is already set can only be replaced through change(), which asks for the
    // current one.
    if (isSet())
    {
        LOG(LS_ERROR) << "Master password is already set";
        return Result::FAILED;
    }

    const QByteArray salt = Random::byteArray(kSaltSize);
    const SecureByteArray key = deriveKey(password, salt);
    // Made before anything is changed, so a failure here leaves the installed key and the database
    // as they were.
    std::optional<QByteArray> verifier = KeyVerifier::make(key);
    if (!verifier)
        return Result::FAILED;

    return changeKeyAndReencrypt(key, salt, *verifier);
}

MasterPassword::Result MasterPassword::unlock(const SecureString& password)
{
    if (!database_.isValid())
    {
        LOG(LS_ERROR) << "Database is not valid";
        return Result::FAILED;
    }

    // The salt is needed to derive the key at all, so a missing one ends in FAILED and not in
    // INVALID_PASSWORD.
    const QByteArray salt = UnlockStore(database_).masterPasswordSalt();
    if (salt.isEmpty())
    {
        LOG(LS_ERROR) << "Master password is not set";
        return Result::FAILED;
    }

    const Result result = installKey(deriveKey(password, salt));
    if (result == Result::INVALID_PASSWORD)
        LOG(LS_INFO) << "Invalid master password";
    return result;
}

bool MasterPassword::unlockWithKey(const SecureByteArray& key)
{
    const Result result = installKey(key);
    if (result == Result::INVALID_PASSWORD)
        LOG(LS_INFO) << "Invalid key";
    return result == Result::DONE;
}

MasterPassword::Result MasterPassword::installKey(const SecureByteArray& key)
{
    if (!database_.isValid())
    {
        LOG(LS_ERROR) << "Database is not valid";
        return Result::FAILED;
    }

    UnlockStore store(database_);
    const QByteArray verifier = store.masterPasswordVerifier();
    if (verifier.isEmpty())
    {
        LOG(LS_ERROR) << "Master password is not set";
        return Result::FAILED;
    }

    // Checked before the verifier, so that data of another version is not reported as a wrong
    // password.
    const uint32_t version = store.masterPasswordVersion();
    if (version != kVersion)
    {
        LOG(LS_ERROR) << "Unsupported master password version:" << version;
        return Result::FAILED;
    }

    if (!KeyVerifier::opens(key, verifier))
        return Result::INVALID_PASSWORD;

    // The returns above all leave the key that was installed before, so a wrong password does not
    // lock an open address book.
    DataCryptor::instance().setKey(key);
    return Result::DONE;
}

bool MasterPassword::autoUnlock()
{
    if (!database_.isValid())
    {
        LOG(LS_ERROR) << "Database is not valid";
        return false;
    }

    UnlockStore store(database_);
    const QByteArray blob = store.autoUnlockBlob();
    if (blob.isEmpty())
        return false;

    QByteArray unwrapped;
    // A blob that does not unwrap is kept: it may have been wrapped on another machine and still
    // open there.
    if (!OSCrypt::decryptBytes(blob, &unwrapped))
    {
        LOG(LS_WARNING) << "Remembered key does not open here";
        return false;
    }

    const SecureByteArray key(std::move(unwrapped));
    if (unlockWithKey(key))
        return true;

    LOG(LS_WARNING) << "Remembered key does not unlock the database";
    // Unlike the case above, the blob did unwrap but its key was refused, so it is dropped and not
    // tried again.
    store.setAutoUnlockBlob(QByteArray());
    return false;
}

MasterPassword::Result MasterPassword::change(const SecureString& current,
                                              const SecureString& password)
{
    if (password.isEmpty())
    {
        LOG(LS_ERROR) << "Empty password";
        return Result::FAILED;
    }

    // Proves the current password and also installs its key, which the re-encryption needs to read
    // the existing records.
    const Result unlocked = unlock(current);
    if (unlocked != Result::DONE)
        return unlocked;

    const QByteArray salt = Random::byteArray(kSaltSize);
    const SecureByteArray key = deriveKey(password, salt);
    std::optional<QByteArray> verifier = KeyVerifier::make(key);
    if (!verifier)
        return Result::FAILED;

    // On success the new key is the installed one, which is what setAutoUnlockEnabled() wraps; the
    // blob must therefore be renewed after this call and not before.
    const Result result = changeKeyAndReencrypt(key, salt, *verifier);

    // The remembered key must follow the new one, or automatic unlock would stop working.
    if (result == Result::DONE && isAutoUnlockEnabled())
        setAutoUnlockEnabled(true);
    return result;
}

MasterPassword::Result MasterPassword::changeKeyAndReencrypt(const SecureByteArray& key,
                                                             const QByteArray& salt,
                                                             const QByteArray& verifier)
{
    Database::Reencryption reencryption(database_);
    // Runs while the old key is installed and stops at a record that cannot be read, before
    // anything is written.
    switch (reencryption.begin())
    {
        case Database::ReencryptResult::DONE:
            break;
        case Database::ReencryptResult::UNREADABLE_RECORD:
            return Result::UNREADABLE_RECORD;
        default:
            return Result::FAILED;
    }

    DataCryptor& cryptor = DataCryptor::instance();
    // Kept for the way back: if commit() fails, the records are still sealed with this key.
    const SecureByteArray old_key = cryptor.key();
    cryptor.setKey(key);

    // The salt, verifier and version go in with the re-sealed records; a new verifier beside old
    // records would unlock a key that opens none of them.
    if (!reencryption.commit(salt, verifier, kVersion))
    {
        LOG(LS_ERROR) << "Unable to re-encrypt the database";
        cryptor.setKey(old_key);
        return Result::FAILED;
    }
    return Result::DONE;
}
