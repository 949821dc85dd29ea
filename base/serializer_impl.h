#ifndef BASE_SERIALIZER_IMPL_H
#define BASE_SERIALIZER_IMPL_H

#include <QByteArray>

#include <array>
#include <cstddef>

namespace google::protobuf
{
class MessageLite;
}  // namespace google::protobuf

// Serialises outgoing messages into a ring of eight send buffers that are reused in turn, so a
// busy send path (pointer moves, file packets) allocates nothing per message once warmed up.
// A buffer is handed out as an implicitly shared QByteArray; while a receiver still holds it
// (the bytes travel to the network worker through a queued signal) it is never written to, the
// slot gets a fresh allocation instead. Lives as a member of its user; not safe for concurrent
// use.
class SerializerImpl
{
public:
    static constexpr size_t kBufferCount = 8;

    SerializerImpl() = default;

    // The message serialised, exactly its size. A message of size 0 gives the one empty array
    // that every serializer shares and does not advance the ring.
    QByteArray serialize(const google::protobuf::MessageLite& message);

private:
    std::array<QByteArray, kBufferCount> buffers_;
    size_t index_ = 0;

    Q_DISABLE_COPY_MOVE(SerializerImpl)
};

#endif  // BASE_SERIALIZER_IMPL_H
