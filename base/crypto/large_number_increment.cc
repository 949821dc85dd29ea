/*
 * Increments big-endian numbers in place; the byte array form forwards to the pointer form.
 */
#include "base/crypto/large_number_increment.h"

#include <QByteArray>

void largeNumberIncrement(uint8_t* data, size_t size)
{
    if (!data)
        return;
    for (size_t i = size; i > 0; --i)
    {
        // A nonzero byte ends the carry: 01 FF becomes 02 00 in two steps.
        if (++data[i - 1] != 0)
            return;
    }
}

void largeNumberIncrement(QByteArray* data)
{
    if (!data || data->isEmpty())
        return;
    largeNumberIncrement(reinterpret_cast<uint8_t*>(data->data()),
                         static_cast<size_t>(data->size()));
}
