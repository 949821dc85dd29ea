#ifndef BASE_NET_PEER_FACTS_H
#define BASE_NET_PEER_FACTS_H

#include <QVersionNumber>

#include <string>

// What the handshake established about the other end: the facts the peer reports about itself
// (checked by the authenticator before they are kept) and the session type the connection was
// opened for. The authenticator fills it; the channel takes it over when the handshake succeeds.
struct PeerFacts
{
    QVersionNumber version;
    std::string os_name;  // UTF-8, as are the other strings.
    std::string computer_name;
    std::string arch;
    std::string display_name;
    quint32 session_type = 0;
};

#endif  // BASE_NET_PEER_FACTS_H
