/*
 * Seals and opens byte arrays with a key hashed from a label and the machine's identity. Both
 * directions derive the key through the same helper and pass the same associated data to the data
 * cryptor, so a value opens only where the identity is unchanged. Output arguments are assigned
 * only on success.
 */
#include "base/crypto/os_crypt.h"

#include "base/crypto/data_cryptor.h"
#include "base/crypto/generic_hash.h"
#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_memory.h"
#include "base/logging.h"
#include "base/sys_info.h"

#include <atomic>

namespace
{

// Both labels are part of the sealed format: changing either makes every value sealed before
// unreadable.
constexpr char kKeyLabel[] = "fyrel.oscrypt.key1";
constexpr char kAssociatedData[] = "fyrel.oscrypt";
// sizeof counts the terminating zero, which is neither hashed nor authenticated; the lengths 18
// and 13 are without it.
static_assert(sizeof(kKeyLabel) - 1 == 18);
static_assert(sizeof(kAssociatedData) - 1 == 13);

// Atomic because a test may replace the source while another thread derives a key.
std::atomic<OSCrypt::HardwareIdSource> g_hardware_id_source{nullptr};

// The wrapping key, or empty when the machine offers no identity.
SecureByteArray wrappingKey()
{
    OSCrypt::HardwareIdSource source = g_hardware_id_source.load();
    QByteArray identity = source ? source() : SysInfo::hardwareId();
    if (identity.isEmpty())
    {
        LOG(LS_ERROR) << "No hardware identity to derive the key from";
        return SecureByteArray();
    }

    GenericHash hash(GenericHash::SHA256);
    // Label first, then identity: the order is part of the format just as the label is.
    hash.addData(kKeyLabel, sizeof(kKeyLabel) - 1);
    hash.addData(identity);
    memZero(&identity);
    return SecureByteArray(hash.result());
}

QByteArrayView associatedData()
{
    return QByteArrayView(kAssociatedData, sizeof(kAssociatedData) - 1);
}

}  // namespace

// static
bool OSCrypt::encryptBytes(const QByteArray& plain, QByteArray* sealed)
{
    if (plain.isEmpty())
    {
        *sealed = QByteArray();
        return true;
    }

    const SecureByteArray key = wrappingKey();
    // The cause has already been logged by wrappingKey().
    if (key.isEmpty())
        return false;

    DataCryptor cryptor(key);
    std::optional<QByteArray> result = cryptor.encrypt(plain, associatedData());
    if (!result)
    {
        LOG(LS_ERROR) << "Failed to encrypt";
        return false;
    }
    *sealed = std::move(*result);
    return true;
}

// static
bool OSCrypt::decryptBytes(const QByteArray& sealed, QByteArray* plain)
{
    // Mirrors encryptBytes(), which stores an empty value as empty.
    if (sealed.isEmpty())
    {
        *plain = QByteArray();
        return true;
    }

    const SecureByteArray key = wrappingKey();
    if (key.isEmpty())
        return false;

    DataCryptor cryptor(key);
    // The associated data must match that used for sealing, or the blob is refused even under the
    // right key.
    std::optional<QByteArray> result = cryptor.decrypt(sealed, associatedData());
    if (!result)
    {
        LOG(LS_ERROR) << "Failed to decrypt";
        return false;
    }
    *plain = std::move(*result);
    return true;
}

// static
void OSCrypt::setHardwareIdSourceForTesting(HardwareIdSource source)
{
    g_hardware_id_source.store(source);
}
