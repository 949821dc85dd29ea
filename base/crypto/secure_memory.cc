/*
 * Zeroes memory through OPENSSL_cleanse: the string and array overloads work out a writable
 * pointer and a byte count and pass both to the raw-memory overload. The observer pointer stays
 * null until a test sets it, and until then notifyWipeObserver does nothing.
 */
#include "base/crypto/secure_memory.h"

#include <QByteArray>
#include <QString>

#include <openssl/crypto.h>

namespace
{

WipeObserverForTesting g_wipe_observer = nullptr;

}  // namespace

void memZero(void* data, size_t size)
{
    if (!data || !size)
        return;
    OPENSSL_cleanse(data, size);
}

void memZero(std::string* str)
{
    if (!str)
        return;
    memZero(str->data(), str->size());
}

void memZero(QByteArray* array)
{
    if (!array || array->isEmpty())
        return;
    // data() detaches a shared or borrowed buffer before handing out a writable pointer.
    char* data = array->data();
    memZero(data, static_cast<size_t>(array->size()));
}

void memZero(QString* str)
{
    if (!str || str->isEmpty())
        return;
    QChar* data = str->data();
    // size() counts UTF-16 units of 2 bytes, so 8 of them need 16 bytes zeroed.
    memZero(data, static_cast<size_t>(str->size()) * sizeof(QChar));
}

void setWipeObserverForTesting(WipeObserverForTesting observer)
{
    g_wipe_observer = observer;
}

void notifyWipeObserver(const void* data, qsizetype size)
{
    if (g_wipe_observer)
        g_wipe_observer(data, size);
}
