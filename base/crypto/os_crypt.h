#ifndef BASE_CRYPTO_OS_CRYPT_H
#define BASE_CRYPTO_OS_CRYPT_H

#include <QByteArray>

// Seals small secrets (the data key for automatic unlock, the router's device token) so that
// only this machine opens them again, without asking the user: the wrapping key is a SHA-256 of
// a fixed label and the machine's hardware identity, derived afresh for every call and wiped
// after it. Anyone who can read the same identity on the same machine can open the data; it
// guards against copying the files elsewhere, not against the machine's own users. Output is a
// data-cryptor blob. No state; any thread.
class OSCrypt
{
public:
    // Empty input gives empty output and true, without needing an identity.
    static bool encryptBytes(const QByteArray& plain, QByteArray* sealed);
    static bool decryptBytes(const QByteArray& sealed, QByteArray* plain);

    // Test hook: where the hardware identity comes from (SysInfo::hardwareId when null).
    using HardwareIdSource = QByteArray (*)();
    static void setHardwareIdSourceForTesting(HardwareIdSource source);

private:
    OSCrypt() = delete;
};

#endif  // BASE_CRYPTO_OS_CRYPT_H
