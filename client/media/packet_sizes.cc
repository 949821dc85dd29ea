#include "client/media/packet_sizes.h"

#include <algorithm>

void addPacketSize(quint64 size, bool first, quint64* min, quint64* max, quint64* avg)
{
    *min = first ? size : std::min(*min, size);
    *max = std::max(*max, size);
    // The average starts at the first packet itself: begun from 0 it would sit below the
    // minimum for dozens of packets.
    *avg = first ? size
                 : static_cast<quint64>(static_cast<double>(*avg) * 0.9 +
                                        static_cast<double>(size) * 0.1);
}
