#include "base/net/tcp_socket_tuning.h"

#include "base/logging.h"

// static
void TcpSocketTuning::tuneConnected(asio::ip::tcp::socket& socket, const char* log_prefix)
{
    std::error_code error_code;

    socket.set_option(asio::ip::tcp::no_delay(true), error_code);
    if (!error_code)
        LOG(LS_TRACE) << log_prefix << "Nagle's algorithm is disabled";

    asio::socket_base::receive_buffer_size receive_size;
    socket.get_option(receive_size, error_code);
    if (!error_code)
        LOG(LS_TRACE) << log_prefix << "Read buffer size:" << receive_size.value();

    asio::socket_base::send_buffer_size send_size;
    socket.get_option(send_size, error_code);
    if (!error_code)
        LOG(LS_TRACE) << log_prefix << "Write buffer size:" << send_size.value();
}

// static
bool TcpSocketTuning::setReadBufferSize(asio::ip::tcp::socket& socket, int size,
                                        const char* log_prefix)
{
    std::error_code error_code;
    socket.set_option(asio::socket_base::receive_buffer_size(size), error_code);
    if (error_code)
    {
        LOG(LS_ERROR) << log_prefix << "Failed to set read buffer size:" << error_code;
        return false;
    }
    LOG(LS_INFO) << log_prefix << "Read buffer size is changed:" << size;
    return true;
}

// static
bool TcpSocketTuning::setWriteBufferSize(asio::ip::tcp::socket& socket, int size,
                                         const char* log_prefix)
{
    std::error_code error_code;
    socket.set_option(asio::socket_base::send_buffer_size(size), error_code);
    if (error_code)
    {
        LOG(LS_ERROR) << log_prefix << "Failed to set write buffer size:" << error_code;
        return false;
    }
    LOG(LS_INFO) << log_prefix << "Write buffer size is changed:" << size;
    return true;
}
