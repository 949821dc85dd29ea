#ifndef BASE_PEER_HOST_ID_H
#define BASE_PEER_HOST_ID_H

#include <QString>

#include <cstdint>

// A host is addressed by an unsigned 64-bit number written in decimal. 0 is never a host.
using HostId = uint64_t;

inline constexpr HostId kInvalidHostId = 0;

// Hosts waiting for approval and quick-support hosts get IDs from this range.
bool isTempHostId(HostId host_id);

// Not empty, ASCII digits only, and not 0 once read.
bool isHostId(const QString& text);

// The number the text reads as in decimal; 0 for empty text, anything that is not a number,
// or a number out of range.
HostId stringToHostId(const QString& text);

// Decimal text without leading zeros; a null string for kInvalidHostId.
QString hostIdToString(HostId host_id);

#endif  // BASE_PEER_HOST_ID_H
