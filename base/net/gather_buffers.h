#ifndef BASE_NET_GATHER_BUFFERS_H
#define BASE_NET_GATHER_BUFFERS_H

#include "base/net/tcp_channel.h"

#include <asio/buffer.hpp>

#include <array>
#include <span>
#include <system_error>

// The buffer list of one gathered write of TcpChannel frames. Shared with the write operation,
// which reads the list between its steps, also after the channel is gone.
class GatherBuffers
{
public:
    void assign(const QByteArray* frames, qsizetype count)
    {
        count_ = std::min<size_t>(static_cast<size_t>(count), buffers_.size());
        for (size_t i = 0; i < count_; ++i)
            buffers_[i] =
                asio::buffer(frames[i].constData(), static_cast<size_t>(frames[i].size()));
    }

    std::span<const asio::const_buffer> buffers() const { return {buffers_.data(), count_}; }

    // A completion condition that lets each step send the whole rest of the list (asio's own
    // conditions cut a step at 64 KiB).
    static size_t transferAll(const std::error_code& error_code, size_t /* transferred */)
    {
        return error_code ? 0 : static_cast<size_t>(TcpChannel::kMaxFrameSize) * 64;
    }

private:
    std::array<asio::const_buffer, TcpChannel::kMaxWriteBatchFrames> buffers_;
    size_t count_ = 0;
};

#endif  // BASE_NET_GATHER_BUFFERS_H
