/*
 * Opens one message per call by giving openGcm() the context and IV that the ratchet currently
 * holds, then steps the ratchet. Calls must follow the order of sealing, because the IV is not
 * part of the message.
 */
#include "base/crypto/stream_decryptor.h"

#include "base/logging.h"

#include <climits>

StreamDecryptor::StreamDecryptor(StreamKeyRatchet ratchet) : ratchet_(std::move(ratchet))
{
    // Made wherever the keys are agreed and handed to the channel: bound to it on first use.
    thread_checker_.detach();
}

StreamDecryptor::~StreamDecryptor() = default;

// static
std::unique_ptr<StreamDecryptor> StreamDecryptor::create(const SecureByteArray& key,
                                                         const QByteArray& iv)
{
    std::optional<StreamKeyRatchet> ratchet =
        StreamKeyRatchet::create(CipherMode::DECRYPT, key, iv);
    if (!ratchet)
        return nullptr;

    // The constructor is private, so std::make_unique can't reach it.
    return std::unique_ptr<StreamDecryptor>(new StreamDecryptor(std::move(*ratchet)));
}

bool StreamDecryptor::decrypt(const void* in, int64_t in_size, const void* ad, int64_t ad_size,
                              void* out)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // Also catches negative sizes. Exactly 16 bytes is valid: the tag of an empty message.
    if (in_size < int64_t(kStreamTagSize))
    {
        LOG(LS_ERROR) << "Ciphertext shorter than authentication tag:" << in_size;
        return false;
    }
    if (in_size > INT_MAX || ad_size > INT_MAX)
    {
        LOG(LS_ERROR) << "Invalid message size:" << in_size << ad_size;
        return false;
    }

    if (!openGcm(ratchet_.context(), ratchet_.iv(), in, in_size, ad, ad_size, kStreamTagSize, out))
        return false;

    // Reached only after openGcm() succeeded; stepping sooner would let a forged message use up
    // the IV that the genuine one needs.
    return ratchet_.advance();
}
