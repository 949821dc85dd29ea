// Hostile bytes where the program opens what others sent or stored: signature files, sealed
// blobs, stream messages and datagrams. Nothing may crash, and nothing forged may open.

#include "base/crypto/data_cryptor.h"
#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/signature.h"
#include "base/crypto/stream_decryptor.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const SecureByteArray key(QByteArray(32, '\x5a'));
    static const QByteArray iv(12, '\x11');
    static const QByteArray public_key = QByteArray::fromHex(
        "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");

    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));

    const QByteArray signature = Signature::untagged(input);
    if (Signature::verify(public_key, "message", signature))
        abort(); // nobody without the private key can sign

    DataCryptor cryptor(key);
    if (cryptor.decrypt(input, "ad"))
        abort();

    auto stream = StreamDecryptor::create(key, iv);
    auto datagram = DatagramDecryptor::create(key, iv);
    std::vector<uint8_t> out(size + 1);
    if (stream->decrypt(data, int64_t(size), data, int64_t(size) / 2, out.data()))
        abort();
    if (datagram->decrypt(size, data, int64_t(size), nullptr, 0, out.data()))
        abort();
    return 0;
}
