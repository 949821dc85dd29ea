#ifndef BASE_PEER_SRP_GROUPS_H
#define BASE_PEER_SRP_GROUPS_H

#include <string_view>

// One SRP group: the prime N and the generator g, each as big-endian bytes. The views point at
// constant data that lives as long as the program.
struct SrpNgPair
{
    std::string_view N;
    std::string_view g;
};

// The three groups a peer may offer during the handshake: 512-, 768- and 1024-byte primes with
// the generators 5, 5 and 19. Constant-initialised, so usable from any static initialiser.
extern const SrpNgPair kSrpNgPair_4096;
extern const SrpNgPair kSrpNgPair_6144;
extern const SrpNgPair kSrpNgPair_8192;

#endif  // BASE_PEER_SRP_GROUPS_H
