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

// Parses |size| bytes into |message| with the protobuf library's own logger kept quiet: it
// reports some failures (invalid UTF-8 in a string field) on standard error by itself, and
// bytes from a host, a router or a file must not be able to write there. Writes no line of its
// own either; the caller reports the failure in its own words. Every parse of bytes from outside
// goes through here or through parseMessage() below.
bool parseFromBytes(const void* data, size_t size, google::protobuf::MessageLite* message);

inline bool parseFromBytes(const QByteArray& bytes, google::protobuf::MessageLite* message)
{
    return parseFromBytes(bytes.constData(), static_cast<size_t>(bytes.size()), message);
}

// Parses one received payload straight from its array into |message|. A payload that does not
// parse writes exactly one ERROR line, |error_text|, attributed to the caller, leaves |message|
// empty and gives false; the caller then drops the payload and changes nothing else (no answer,
// no retry, no close). An empty payload parses as a message with no field set.
bool parseMessage(const QByteArray& payload, google::protobuf::MessageLite* message,
                  const char* error_text,
                  const Location& where = Location::current());

#endif  // BASE_SERIALIZATION_H
