#ifndef BASE_NET_TCP_CHANNEL_NATIVE_H
#define BASE_NET_TCP_CHANNEL_NATIVE_H

#include "base/net/tcp_channel.h"

class GatherBuffers;

#include <asio/ip/tcp.hpp>

#include <memory>
#include <vector>

namespace asio
{
class io_context;
}  // namespace asio

// The transport of TcpChannel for connections made straight to the peer: resolves the host,
// connects within the time-out (trying the resolved addresses in order), tunes the socket and
// then carries the channel's reads and writes. Lives on the worker thread that made it and runs
// every operation on that thread's asio I/O context. Made by TcpChannelProxy::create.
class TcpChannelNative final : public TcpChannel
{
    Q_OBJECT

public:
    TcpChannelNative(Type type, std::unique_ptr<Authenticator> authenticator,
                     QObject* parent = nullptr);
    ~TcpChannelNative() override;

    void connectTo(const QString& address, quint16 port, std::chrono::seconds timeout) override;
    bool setReadBufferSize(int size) override;
    bool setWriteBufferSize(int size) override;

    // Connects over |endpoints| as if the resolver had returned them (tests use it to check the
    // fall-back to later addresses without controlling the system's resolver).
    void connectToEndpointsForTesting(const std::vector<asio::ip::tcp::endpoint>& endpoints,
                                      std::chrono::milliseconds timeout);

protected:
    void readTransport(void* data, size_t size) override;
    void writeTransport(const QByteArray* frames, qsizetype count) override;
    void closeTransport() override;
    void setReadLowWater(size_t bytes) override;

private:
    using ConnectTimer = SharedPointer<asio::steady_timer>;

    ConnectTimer startConnectTimer(std::chrono::milliseconds timeout);
    void connectToResolved(const asio::ip::tcp::resolver::results_type& endpoints,
                           const ConnectTimer& timer);
    template <typename Endpoints>
    void connectToList(const Endpoints& endpoints, const ConnectTimer& timer);
    void onConnectCompleted(const std::error_code& error_code,
                            const asio::ip::tcp::endpoint& endpoint, const ConnectTimer& timer);
    void onConnected();

    asio::io_context& io_context_;  // Not owned: the calling thread's dispatcher context.
    // Shared with every pending operation: asio's composed reads, writes and connects touch the
    // socket between their steps, also after the channel is gone.
    SharedPointer<asio::ip::tcp::socket> socket_;
    std::unique_ptr<asio::ip::tcp::resolver> resolver_;
    SharedPointer<GatherBuffers> write_buffers_;
    size_t read_low_water_ = 1;  // What the socket has; 1 is the system's default.
};

#endif  // BASE_NET_TCP_CHANNEL_NATIVE_H
