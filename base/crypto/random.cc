#include "base/crypto/random.h"

#include "base/logging.h"

#include <openssl/rand.h>

#include <climits>

// static
bool Random::fillBuffer(void* buffer, size_t size)
{
    if (!buffer || !size)
        return false;

    // RAND_bytes takes an int; fill larger buffers in pieces.
    unsigned char* out = static_cast<unsigned char*>(buffer);
    while (size > 0)
    {
        const int chunk = size > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
        if (RAND_bytes(out, chunk) != 1)
            return false;
        out += chunk;
        size -= static_cast<size_t>(chunk);
    }
    return true;
}

// static
QByteArray Random::byteArray(qsizetype size)
{
    if (size <= 0)
        return QByteArray();

    QByteArray buffer(size, Qt::Uninitialized);
    CHECK(fillBuffer(buffer.data(), static_cast<size_t>(buffer.size())));
    return buffer;
}

// static
uint32_t Random::number32()
{
    uint32_t number = 0;
    CHECK(fillBuffer(&number, sizeof(number)));
    return number;
}
