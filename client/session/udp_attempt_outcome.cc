#include "client/session/udp_attempt_outcome.h"

#include "client/session/udp_attempt.h"
#include "tests/peers/fake_host_udp.h"

#include <gtest/gtest.h>

UdpAttemptOutcome::UdpAttemptOutcome(UdpAttempt* attempt, FakeHostUdp* host)
{
    QObject::connect(attempt, &UdpAttempt::sig_failed, attempt,
                     [this](uint request_id)
                     {
                         ++failed;
                         failed_id = request_id;
                     });
    QObject::connect(attempt, &UdpAttempt::sig_connected, attempt,
                     [this](uint request_id, uchar channel_id, const QByteArray& buffer)
                     {
                         ++connected;
                         connected_id = request_id;
                         first = {channel_id, buffer};
                     });
    QObject::connect(attempt, &UdpAttempt::sig_message, attempt,
                     [this, host](const QByteArray& buffer)
                     {
                         proto::peer::ClientToHost message;
                         ASSERT_TRUE(message.ParseFromArray(buffer.constData(),
                                                            static_cast<int>(buffer.size())));
                         ASSERT_TRUE(message.has_udp_reply());
                         replies.push_back(message.udp_reply());
                         if (host)
                             host->acceptReply(message.udp_reply());
                     });
}
