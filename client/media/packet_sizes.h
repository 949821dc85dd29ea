#ifndef CLIENT_MEDIA_PACKET_SIZES_H
#define CLIENT_MEDIA_PACKET_SIZES_H

#include <QtGlobal>

// Takes one packet of |size| bytes into a media worker's figures: the smallest and the largest
// so far, and a moving average in which the new packet weighs a tenth, truncated to whole bytes.
// The |first| packet sets all three to its size.
void addPacketSize(quint64 size, bool first, quint64* min, quint64* max, quint64* avg);

#endif  // CLIENT_MEDIA_PACKET_SIZES_H
