#include "base/serializer_impl.h"

#include "base/serialization.h"
#include "messages/file_transfer.pb.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{

proto::file_transfer::Request packetOf(size_t size, char fill)
{
    proto::file_transfer::Request request;
    request.mutable_packet()->set_data(std::string(size, fill));
    return request;
}

TEST(SerializerImplTest, BytesMatchThePlainSerialiserForEverySize)
{
    SerializerImpl serializer;
    for (size_t size : {1, 100, 5, 4096, 0, 262144, 3, 70000, 1, 2, 9})
    {
        const proto::file_transfer::Request request = packetOf(size, 'a' + size % 26);
        EXPECT_EQ(serializer.serialize(request), serialize(request)) << size;
    }
}

TEST(SerializerImplTest, ReleasedBuffersAreReusedInRingOrderAndEmptyMessagesSkipTheRing)
{
    SerializerImpl serializer;
    std::vector<const char*> slots;
    for (size_t i = 0; i < SerializerImpl::kBufferCount; ++i)
    {
        const QByteArray bytes = serializer.serialize(packetOf(1000, 'x'));
        slots.push_back(bytes.constData());
    }

    // Empty messages go out as the shared empty array and leave the ring where it was.
    const proto::file_transfer::Request empty;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(serializer.serialize(empty).isEmpty());

    for (size_t i = 0; i < SerializerImpl::kBufferCount; ++i)
    {
        // Smaller messages fit into the old capacity: same memory, same slot order.
        const proto::file_transfer::Request request = packetOf(500 + i, 'y');
        const QByteArray bytes = serializer.serialize(request);
        EXPECT_EQ(bytes.constData(), slots[i]) << i;
        EXPECT_EQ(bytes, serialize(request));
    }
}

TEST(SerializerImplTest, BufferStillHeldByAReceiverIsNeverOverwritten)
{
    SerializerImpl serializer;
    const QByteArray held = serializer.serialize(packetOf(2000, 'h'));
    const QByteArray expected(held.constData(), held.size());  // a deep copy

    for (size_t i = 0; i < 3 * SerializerImpl::kBufferCount; ++i)
    {
        const QByteArray bytes = serializer.serialize(packetOf(1500, 'z'));
        EXPECT_NE(bytes.constData(), held.constData());
    }
    EXPECT_EQ(held, expected);

    // A slot whose buffer is too small for the next message grows.
    const QByteArray big = serializer.serialize(packetOf(100000, 'b'));
    EXPECT_EQ(big, serialize(packetOf(100000, 'b')));
}

}  // namespace
