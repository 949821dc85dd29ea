#ifndef CLIENT_SESSION_UDP_ATTEMPT_OUTCOME_H
#define CLIENT_SESSION_UDP_ATTEMPT_OUTCOME_H

#include "messages/peer.pb.h"

#include <QByteArray>

#include <utility>
#include <vector>

class FakeHostUdp;
class UdpAttempt;

// What one UDP attempt told its owner, for tests: its failures, its success with the first
// message, and its replies, which it hands on to the host's UDP side when there is one (as the
// network worker and the host's TCP side would).
//
// Lives on the attempt's thread.
struct UdpAttemptOutcome
{
    explicit UdpAttemptOutcome(UdpAttempt* attempt, FakeHostUdp* host = nullptr);

    int failed = 0;
    uint failed_id = 0;
    int connected = 0;
    uint connected_id = 0;
    std::pair<int, QByteArray> first;
    std::vector<proto::peer::UdpReply> replies;
};

#endif  // CLIENT_SESSION_UDP_ATTEMPT_OUTCOME_H
