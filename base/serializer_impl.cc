#include "base/serializer_impl.h"

#include "base/logging.h"

#include <google/protobuf/message_lite.h>

#include <limits>

QByteArray SerializerImpl::serialize(const google::protobuf::MessageLite& message)
{
    static const QByteArray kEmpty;

    const size_t size = message.ByteSizeLong();
    if (size == 0)
        return kEmpty;
    CHECK(size <= static_cast<size_t>(std::numeric_limits<qsizetype>::max()));

    QByteArray& buffer = buffers_[index_];
    index_ = (index_ + 1) % kBufferCount;

    const qsizetype length = static_cast<qsizetype>(size);
    if (!buffer.isDetached() || buffer.capacity() < length)
    {
        // Still held by a receiver (or too small): writing into it would either change bytes
        // someone else reads or make Qt copy the old contents first. Start over.
        buffer = QByteArray(length, Qt::Uninitialized);
    }
    else
    {
        buffer.resize(length);
    }

    message.SerializeWithCachedSizesToArray(reinterpret_cast<uint8_t*>(buffer.data()));
    return buffer;
}
