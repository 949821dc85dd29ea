#include "base/net/tcp_channel_native.h"

#include "base/logging.h"
#include "base/net/authenticator.h"
#include "base/net/gather_buffers.h"
#include "base/net/tcp_socket_tuning.h"
#include "base/threading/asio_event_dispatcher.h"

#include <asio/connect.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <QStringList>

#include <algorithm>
#include <climits>

namespace
{

bool isOperationAborted(const std::error_code& error_code)
{
    return error_code == std::error_code(asio::error::operation_aborted);
}

std::string addressText(const asio::ip::address& address)
{
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
    return address.to_string();
}

}  // namespace

TcpChannelNative::TcpChannelNative(Type type, std::unique_ptr<Authenticator> authenticator,
                                   QObject* parent)
    : TcpChannel(type, std::move(authenticator), parent),
      io_context_(AsioEventDispatcher::ioContext()),
      socket_(SharedPointer<asio::ip::tcp::socket>::make(io_context_)),
      resolver_(std::make_unique<asio::ip::tcp::resolver>(io_context_)),
      write_buffers_(SharedPointer<GatherBuffers>::make())
{
}

TcpChannelNative::~TcpChannelNative()
{
    closeTransport();
}

TcpChannelNative::ConnectTimer TcpChannelNative::startConnectTimer(
    std::chrono::milliseconds timeout)
{
    ConnectTimer timer = ConnectTimer::make(io_context_);
    timer->expires_after(timeout);

    // The handler holds no reference to its own timer: when the resolution or connection that
    // keeps the timer ends, the timer goes and its wait completes as cancelled.
    SharedPointer<IoState> state = ioState();
    timer->async_wait(
        [this, state](const std::error_code& error_code)
        {
            // Any error, a cancellation included, means the attempt ended some other way.
            if (!state->active || error_code || isConnected())
                return;
            onErrorOccurred(FROM_HERE, ErrorCode::SOCKET_TIMEOUT);
        });
    return timer;
}

void TcpChannelNative::connectTo(const QString& address, quint16 port, std::chrono::seconds timeout)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (isConnected() || !resolver_)
        return;

    const std::string host = address.toLocal8Bit().toStdString();
    const std::string service = std::to_string(port);

    ConnectTimer timer = startConnectTimer(timeout);
    SharedPointer<IoState> state = ioState();

    std::error_code parse_error;
    const asio::ip::address ip = asio::ip::make_address(host, parse_error);
    if (!parse_error)
    {
        LOG(LS_TRACE) << logPrefix() << "Address is an IP, skipping resolve for" << host.c_str()
                      << ":" << port;

        const asio::ip::tcp::endpoint endpoint(ip, port);
        std::error_code open_error;
        if (socket_->is_open())
            socket_->close(open_error);
        socket_->open(endpoint.protocol(), open_error);
        if (open_error)
        {
            // Reported from the I/O context, never from inside connectTo.
            asio::post(io_context_,
                       [this, state, endpoint, timer, open_error]()
                       {
                           if (!state->active)
                               return;
                           onConnectCompleted(open_error, endpoint, timer);
                       });
            return;
        }

        socket_->async_connect(endpoint,
                               [this, state, endpoint, timer](const std::error_code& error_code)
                               {
                                   if (!state->active)
                                       return;
                                   onConnectCompleted(error_code, endpoint, timer);
                               });
        return;
    }

    LOG(LS_TRACE) << logPrefix() << "Start resolving for" << host.c_str() << ":" << port;

    resolver_->async_resolve(
        host, service, asio::ip::resolver_base::flags(),
        [this, state, timer](const std::error_code& error_code,
                             const asio::ip::tcp::resolver::results_type& endpoints)
        {
            if (!state->active)
                return;

            if (error_code)
            {
                if (isOperationAborted(error_code))
                    return;
                timer->cancel();
                onErrorOccurred(FROM_HERE, error_code);
                return;
            }

            QStringList list;
            for (const auto& entry : endpoints)
                list.append(QString::fromStdString(entry.endpoint().address().to_string()));
            LOG(LS_INFO) << logPrefix() << "Resolved:" << list;

            connectToResolved(endpoints, timer);
        });
}

void TcpChannelNative::connectToEndpointsForTesting(
    const std::vector<asio::ip::tcp::endpoint>& endpoints, std::chrono::milliseconds timeout)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (isConnected() || !resolver_)
        return;
    connectToList(endpoints, startConnectTimer(timeout));
}

void TcpChannelNative::connectToResolved(const asio::ip::tcp::resolver::results_type& endpoints,
                                         const ConnectTimer& timer)
{
    connectToList(endpoints, timer);
}

template <typename Endpoints>
void TcpChannelNative::connectToList(const Endpoints& endpoints, const ConnectTimer& timer)
{
    SharedPointer<IoState> state = ioState();

    // Closes, reopens for the endpoint's family and connects, one endpoint after another; the
    // last attempt's error is the result when none accepts.
    asio::async_connect(
        *socket_, endpoints,
        [this, state, timer, socket = socket_](const std::error_code& error_code,
                                               const asio::ip::tcp::endpoint& endpoint)
        {
            if (!state->active)
                return;
            onConnectCompleted(error_code, endpoint, timer);
        });
}

void TcpChannelNative::onConnectCompleted(const std::error_code& error_code,
                                          const asio::ip::tcp::endpoint& endpoint,
                                          const ConnectTimer& timer)
{
    if (error_code)
    {
        if (isOperationAborted(error_code))
            return;
        timer->cancel();
        onErrorOccurred(FROM_HERE, error_code);
        return;
    }

    LOG(LS_TRACE) << logPrefix() << "Connected to:" << endpoint.address().to_string().c_str() << ":"
                  << endpoint.port();

    timer->cancel();
    onConnected();

    const SharedPointer<IoState> state = ioState();
    Q_EMIT sig_connected();
    if (!state->active)
        return;
    doAuthentication();
}

void TcpChannelNative::onConnected()
{
    TcpSocketTuning::tuneConnected(*socket_, logPrefix());

    std::error_code error_code;
    std::string peer_address;
    const asio::ip::tcp::endpoint peer = socket_->remote_endpoint(error_code);
    if (error_code)
        LOG(LS_ERROR) << logPrefix() << "Unable to get peer address:" << error_code;
    else
        peer_address = addressText(peer.address());

    setConnected(peer_address);
}

bool TcpChannelNative::setReadBufferSize(int size)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return TcpSocketTuning::setReadBufferSize(*socket_, size, logPrefix());
}

bool TcpChannelNative::setWriteBufferSize(int size)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return TcpSocketTuning::setWriteBufferSize(*socket_, size, logPrefix());
}

void TcpChannelNative::readTransport(void* data, size_t size)
{
    SharedPointer<IoState> state = ioState();
    socket_->async_read_some(
        asio::buffer(data, size),
        [this, state, socket = socket_](const std::error_code& error_code, size_t bytes_transferred)
        {
            if (!state->active)
                return;
            onReadCompleted(error_code, bytes_transferred);
        });
}

void TcpChannelNative::writeTransport(const QByteArray* frames, qsizetype count)
{
    SharedPointer<IoState> state = ioState();
    write_buffers_->assign(frames, count);
    asio::async_write(*socket_, write_buffers_->buffers(), &GatherBuffers::transferAll,
                      [this, state, socket = socket_, buffers = write_buffers_](
                          const std::error_code& error_code, size_t bytes_transferred)
                      {
                          if (!state->active)
                              return;
                          onWriteCompleted(error_code, bytes_transferred);
                      });
}

void TcpChannelNative::setReadLowWater(size_t bytes)
{
    if (bytes == read_low_water_ || !socket_->is_open())
        return;

    // The system caps the mark at what the receive buffer can hold, and reports readable at once
    // when a lowered mark is already met. A refusal leaves the default: every byte wakes.
    std::error_code ignored;
    socket_->set_option(asio::socket_base::receive_low_watermark(
                            static_cast<int>(std::min<size_t>(bytes, INT_MAX))),
                        ignored);
    read_low_water_ = bytes;
}

void TcpChannelNative::closeTransport()
{
    ioState()->active = false;

    if (resolver_)
    {
        resolver_->cancel();
        resolver_.reset();
    }

    if (socket_->is_open())
    {
        std::error_code ignored;
        socket_->cancel(ignored);
        socket_->close(ignored);
    }
}
