#include "base/crypto/password_hash.h"

#include "base/crypto/secure_byte_array.h"
#include "base/logging.h"

#include <argon2.h>
#include <openssl/evp.h>

namespace
{

SecureByteArray argon2id(const SecureByteArray& password, const QByteArray& salt)
{
    SecureByteArray key(QByteArray(PasswordHash::kKeySize, Qt::Uninitialized));

    argon2_context context = {};
    context.out = reinterpret_cast<uint8_t*>(key.data());
    context.outlen = static_cast<uint32_t>(key.size());
    // The library only reads the password (it would wipe it only with a flag we do not set;
    // the secure array wipes it when the caller is done).
    context.pwd = reinterpret_cast<uint8_t*>(const_cast<char*>(password.constData()));
    context.pwdlen = static_cast<uint32_t>(password.size());
    context.salt = reinterpret_cast<uint8_t*>(const_cast<char*>(salt.constData()));
    context.saltlen = static_cast<uint32_t>(salt.size());
    context.t_cost = PasswordHash::kArgon2Iterations;
    context.m_cost = PasswordHash::kArgon2MemoryKiB;
    context.lanes = PasswordHash::kArgon2Lanes;
    context.threads = PasswordHash::kArgon2Threads;
    context.version = ARGON2_VERSION_13;
    context.flags = ARGON2_DEFAULT_FLAGS;

    const int result = argon2_ctx(&context, Argon2_id);
    CHECK_EQ(result, static_cast<int>(ARGON2_OK))
        << "argon2_ctx(ARGON2ID) failed:" << argon2_error_message(result);
    return key;
}

SecureByteArray scrypt(const SecureByteArray& password, const QByteArray& salt)
{
    SecureByteArray key(QByteArray(PasswordHash::kKeySize, Qt::Uninitialized));
    const int result = EVP_PBE_scrypt(
        password.constData(), static_cast<size_t>(password.size()),
        reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<size_t>(salt.size()),
        16384, 8, 2, 32 * 1024 * 1024, reinterpret_cast<unsigned char*>(key.data()),
        static_cast<size_t>(key.size()));
    CHECK_EQ(result, 1) << "EVP_PBE_scrypt failed";
    return key;
}

}  // namespace

// static
SecureByteArray PasswordHash::hash(Type type, const SecureString& password, const QByteArray& salt)
{
    if (type != SCRYPT && type != ARGON2ID)
        return SecureByteArray();

    if (salt.size() < kMinSaltSize)
    {
        // Salts are read back from backup and credentials files; a damaged one is an error
        // for the caller to report, not a reason to end the program.
        LOG(LS_ERROR) << "Salt too short:" << salt.size();
        return SecureByteArray();
    }

    const SecureByteArray utf8 = password.toUtf8();
    return type == ARGON2ID ? argon2id(utf8, salt) : scrypt(utf8, salt);
}
