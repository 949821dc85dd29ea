// The error lines of the cryptographic classes: each failure names what failed, and the
// quiet cases log nothing.

#include "base/crypto/data_cryptor.h"
#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/key_pair.h"
#include "base/crypto/os_crypt.h"
#include "base/crypto/signature.h"
#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// What |action| wrote to standard error, where error lines go when no log file is set.
std::string errorOutput(const std::function<void()>& action)
{
    // GoogleTest holds one stderr capture at a time, so the two calls form a pair and |action|
    // must not start a capture itself.
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

// An empty identity makes the key derivation stop with its own log line.
QByteArray noMachine()
{
    return QByteArray();
}

// A fixed, non-empty identity lets the key derivation succeed, so the failure comes from the
// decryption after it.
QByteArray someMachine()
{
    return QByteArray(32, 'm');
}

// One row of the table: |action| runs with stderr captured, and |name| tells which row failed.
struct LogCase
{
    const char* name;
    std::function<void()> action;
    const char* expected;  // empty: nothing may be logged
};

TEST(CryptoLogLinesTest, FailuresNameTheirCause)
{
    // A valid key and IV length, so that each size case spoils just one of them: a 16-byte key is
    // reported with IV size 12, an 8-byte IV with key size 32.
    const SecureByteArray key32(QByteArray(32, 'k'));
    const QByteArray iv12(12, 'i');
    // The decryptors and the pair are made outside the captured actions, so lines logged while
    // creating them cannot mix with a case's output. The actions hold them by reference, so they
    // must outlive the loop.
    auto stream_decryptor = StreamDecryptor::create(key32, iv12);
    auto datagram_decryptor = DatagramDecryptor::create(key32, iv12);
    KeyPair pair = KeyPair::create(KeyPair::Type::X25519);
    // Zero bytes that serve as input and output of the decrypt cases. Lengths 15 and 3 fall short
    // of the tag; 20 is long enough to reach the final tag check, which fails because nothing was
    // ever sealed.
    char out[64] = {};

    // Some rows work in pairs. Without a key, a 29-byte blob reports the missing cipher but a
    // 28-byte one the missing header, which shows that the length is checked first. Likewise a
    // 16-byte data key is an error, while an empty one is accepted silently.
    const LogCase cases[] = {
        {"stream key size",
         [&] { StreamEncryptor::create(SecureByteArray(QByteArray(16, 'k')), iv12); },
         "Key size: 16 IV size: 12"},
        {"stream IV size", [&] { StreamDecryptor::create(key32, QByteArray(8, 'i')); },
         "Key size: 32 IV size: 8"},
        {"short stream input", [&] { stream_decryptor->decrypt(out, 15, nullptr, 0, out); },
         "Ciphertext shorter than authentication tag: 15"},
        {"forged stream input", [&] { stream_decryptor->decrypt(out, 20, nullptr, 0, out); },
         "EVP_DecryptFinal_ex failed"},
        {"short datagram", [&] { datagram_decryptor->decrypt(1, out, 3, nullptr, 0, out); },
         "Ciphertext shorter than authentication tag: 3"},
        {"empty peer key", [&] { pair.sessionKey(QByteArray()); }, "Empty peer public key"},
        {"short peer key", [&] { pair.sessionKey(QByteArray(31, 'p')); },
         "EVP_PKEY_new_raw_public_key failed"},
        {"no key to seal with", [&] { DataCryptor().encrypt("data"); },
         "Encrypt cipher is not initialized"},
        {"no key to open with", [&] { DataCryptor().decrypt(QByteArray(29, 'b')); },
         "Decrypt cipher is not initialized"},
        {"short blob before missing key", [&] { DataCryptor().decrypt(QByteArray(28, 'b')); },
         "Header missed"},
        {"empty plaintext", [&] { DataCryptor(key32).encrypt(QByteArray()); },
         "Empty buffer passed"},
        {"wrong data key size", [&] { DataCryptor(SecureByteArray(QByteArray(16, 'k'))); },
         "Wrong key size: 16"},
        {"empty data key", [&] { DataCryptor cryptor{ SecureByteArray() }; }, ""},
        {"signature without version", [&] { Signature::untagged("AAAA"); },
         "Signature without a version"},
        {"signature of another version", [&] { Signature::untagged("2:AAAA"); },
         "Signature of version \"2\" and we check version 1"},
        {"short public key",
         [&] { Signature::verify(QByteArray(31, 'k'), "m", QByteArray(64, 's')); },
         "Invalid public key size: 31"},
        {"short signature",
         [&] { Signature::verify(QByteArray(32, 'k'), "m", QByteArray(40, 's')); },
         "Invalid signature size: 40"},
        {"no hardware identity",
         [&]
         {
             // The source stays installed after the action; the next case replaces it.
             OSCrypt::setHardwareIdSourceForTesting(&noMachine);
             QByteArray sealed;
             OSCrypt::encryptBytes("x", &sealed);
         },
         "No hardware identity to derive the key from"},
        {"other machine's value",
         [&]
         {
             OSCrypt::setHardwareIdSourceForTesting(&someMachine);
             QByteArray plain;
             // 40 bytes exceed the 28 that count as too short above, so the blob is refused for
             // its content and not its length.
             OSCrypt::decryptBytes(QByteArray(40, 'x'), &plain);
         },
         "Failed to decrypt"},
    };

    for (const LogCase& test_case : cases)
    {
        const std::string output = errorOutput(test_case.action);
        // A substring is enough for a failure, since the output may hold more than the expected
        // text. A quiet case needs the output to be exactly empty.
        if (*test_case.expected)
            EXPECT_NE(output.find(test_case.expected), std::string::npos)
                << test_case.name << ": " << output;
        else
            EXPECT_EQ(output, "") << test_case.name;
    }
    // The source is global to the process, so without this reset later tests would derive keys
    // from someMachine().
    OSCrypt::setHardwareIdSourceForTesting(nullptr);
}

}  // namespace
