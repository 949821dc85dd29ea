#ifndef BASE_SERIALIZATION_H
#define BASE_SERIALIZATION_H

#include <QByteArray>

#include "base/location.h"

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

// Parses one received payload straight from its array into |message|. A payload that does not
// parse writes exactly one ERROR line, |error_text|, attributed to the caller, leaves |message|
// empty and gives false; the caller then drops the payload and changes nothing else (no answer,
// no retry, no close). An empty payload parses as a message with no field set.
bool parseMessage(const QByteArray& payload, google::protobuf::MessageLite* message,
                  const char* error_text,
                  const Location& where = Location::current());

#endif  // BASE_SERIALIZATION_H
