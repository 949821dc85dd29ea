#ifndef CLIENT_CONFIG_HOST_ID_H
#define CLIENT_CONFIG_HOST_ID_H

#include <QString>

#include <cstdint>

// Router host IDs as the address book handles them. Temporary IDs, which the router hands out
// to hosts that are not registered, are never stored.
bool isTempHostId(uint64_t host_id);
// The decimal value; 0 for an empty text or one that does not convert.
uint64_t stringToHostId(const QString& text);
// A non-empty text of ASCII digits only that converts to a non-zero value.
bool isHostId(const QString& text);
// The decimal form; empty for 0.
QString hostIdToString(uint64_t host_id);

#endif  // CLIENT_CONFIG_HOST_ID_H
