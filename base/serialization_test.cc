#include "base/serialization.h"

#include "messages/key_exchange.pb.h"
#include "messages/peer.pb.h"

#include <QTemporaryFile>

#include <unistd.h>

#include <cstdio>

#include <gtest/gtest.h>

namespace
{

// Everything written to standard error while |action| runs (ERROR lines land there when no log
// destination is set up).
template <typename Action>
QByteArray captureStderr(Action action)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    action();
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    file.seek(0);
    return file.readAll();
}

TEST(SerializationTest, ParseMessageAcceptsValidAndEmptyPayloads)
{
    proto::peer::HostToClient message;
    message.mutable_metrics()->set_bandwidth(5);
    const QByteArray bytes = serialize(message);

    proto::peer::HostToClient parsed;
    QByteArray log = captureStderr(
        [&] { EXPECT_TRUE(parseMessage(bytes, &parsed, "Unable to parse control message")); });
    EXPECT_EQ(parsed.metrics().bandwidth(), 5u);
    EXPECT_TRUE(log.isEmpty());

    // An empty payload is an envelope without fields, and replaces what the message held.
    EXPECT_TRUE(parseMessage(QByteArray(), &parsed, "Unable to parse control message"));
    EXPECT_FALSE(parsed.has_metrics());
}

// A reader of its own, so the line can be checked for the caller's function name.
bool readScreenMessage(const QByteArray& payload, proto::key_exchange::SessionChallenge* message)
{
    return parseMessage(payload, message, "Unable to parse screen message");
}

TEST(SerializationTest, ParseFailureWritesOneLineWithTheReadersText)
{
    const QByteArray bad_utf8("\x22\x02\xC3\x28", 4);  // os_name with invalid UTF-8
    const QByteArray truncated("\x0A\x05\x08", 3);     // sub-message longer than the payload

    for (const QByteArray& payload : {bad_utf8, truncated})
    {
        proto::key_exchange::SessionChallenge message;
        message.set_cpu_cores(4);
        bool result = true;
        const QByteArray log = captureStderr(
            [&] { result = readScreenMessage(payload, &message); });
        EXPECT_FALSE(result);
        EXPECT_EQ(message.cpu_cores(), 0u) << "nothing half-parsed or stale remains";
        EXPECT_EQ(log.count('\n'), 1) << log.toStdString();
        EXPECT_TRUE(log.contains("Unable to parse screen message")) << log.toStdString();
        EXPECT_TRUE(log.contains("ERROR")) << log.toStdString();
        EXPECT_TRUE(log.contains(" readScreenMessage : ")) << "the caller's function names the line";
        EXPECT_FALSE(log.contains("libprotobuf"));
    }
}

}  // namespace
