#ifndef BASE_CRYPTO_SECURE_MEMORY_H
#define BASE_CRYPTO_SECURE_MEMORY_H

#include <QtGlobal>

#include <cstddef>
#include <string>

class QByteArray;
class QString;

// Overwrites memory that held a secret with zeros in a way the compiler may not drop. Used by
// the wiping types and directly on ordinary buffers that briefly held secrets.

// Does nothing for a null pointer or a size of 0.
void memZero(void* data, size_t size);

// Overwrites the string's characters (its size, not its capacity).
void memZero(std::string* str);

// A buffer shared with other holders (or borrowed raw data) is first made private, so the
// other holders keep their bytes and the wipe reaches the only copy this holder has.
void memZero(QByteArray* array);
void memZero(QString* str);

// Test hook: when set, called by the wiping types right after they zeroed a buffer and before
// they release it, with the buffer's address and size in bytes. Lets a test see the zeros
// without reading freed memory. Not thread-safe; tests only.
using WipeObserverForTesting = void (*)(const void* data, qsizetype size);
void setWipeObserverForTesting(WipeObserverForTesting observer);
void notifyWipeObserver(const void* data, qsizetype size);

#endif  // BASE_CRYPTO_SECURE_MEMORY_H
