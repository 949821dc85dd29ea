#include "base/crypto/stream_key_ratchet.h"

#include "base/crypto/generic_hash.h"

SecureByteArray streamKeyRatchet(const SecureByteArray& key)
{
    GenericHash hash(GenericHash::BLAKE2s256);
    hash.addData(key);
    hash.addData(kStreamKeyRatchetLabel, sizeof(kStreamKeyRatchetLabel) - 1);
    return SecureByteArray(hash.result());
}
