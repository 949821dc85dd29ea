/*
 * Seals one message per call with the context and IV that the ratchet currently holds, then steps
 * the ratchet. The IV is not written to the output, so the receiver must open messages in the same
 * order.
 */
#include "base/crypto/stream_encryptor.h"

#include "base/logging.h"

#include <climits>

StreamEncryptor::StreamEncryptor(StreamKeyRatchet ratchet) : ratchet_(std::move(ratchet))
{
    // Made wherever the keys are agreed and handed to the channel: bound to it on first use.
    thread_checker_.detach();
}

StreamEncryptor::~StreamEncryptor() = default;

// static
std::unique_ptr<StreamEncryptor> StreamEncryptor::create(const SecureByteArray& key,
                                                         const QByteArray& iv)
{
    std::optional<StreamKeyRatchet> ratchet =
        StreamKeyRatchet::create(CipherMode::ENCRYPT, key, iv);
    if (!ratchet)
        return nullptr;

    return std::unique_ptr<StreamEncryptor>(new StreamEncryptor(std::move(*ratchet)));
}

bool StreamEncryptor::encrypt(const void* in, int64_t in_size, const void* ad, int64_t ad_size,
                              void* out)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // Zero is allowed and gives a bare tag. The upper limit is there because OpenSSL's cipher
    // calls take lengths as int.
    if (in_size < 0 || in_size > INT_MAX || ad_size > INT_MAX)
    {
        LOG(LS_ERROR) << "Invalid message size:" << in_size << ad_size;
        return false;
    }

    if (!sealGcm(ratchet_.context(), ratchet_.iv(), in, in_size, ad, ad_size, kStreamTagSize, out))
        return false;

    // GCM loses its protection when an IV repeats under one key, so the step must follow every
    // sealed message.
    return ratchet_.advance();
}
