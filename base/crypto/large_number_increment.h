#ifndef BASE_CRYPTO_LARGE_NUMBER_INCREMENT_H
#define BASE_CRYPTO_LARGE_NUMBER_INCREMENT_H

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

class QByteArray;

// Adds one to a big-endian unsigned number of any length: the last byte first, carrying towards
// the first; all 0xFF bytes wrap to all zeros. A zero-length buffer is left alone.
void largeNumberIncrement(uint8_t* data, size_t size);
// Same on a byte array, whose buffer is made private first.
void largeNumberIncrement(QByteArray* data);

#endif  // BASE_CRYPTO_LARGE_NUMBER_INCREMENT_H
