#ifndef BASE_SERIALIZATION_H
#define BASE_SERIALIZATION_H

#include <QByteArray>

#include <google/protobuf/message_lite.h>

// A byte array of exactly the message's size; empty when every field has its default.
inline QByteArray serialize(const google::protobuf::MessageLite& message)
{
    const size_t size = message.ByteSizeLong();
    if (size == 0)
        return QByteArray();

    QByteArray buffer(static_cast<qsizetype>(size), Qt::Uninitialized);
    message.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(buffer.data()));
    return buffer;
}

#endif // BASE_SERIALIZATION_H
