#ifndef BASE_NET_TCP_SOCKET_TUNING_H
#define BASE_NET_TCP_SOCKET_TUNING_H

#include <asio/ip/tcp.hpp>

// The socket options every TCP channel transport sets, in one place so the direct and the proxy
// transport tune their sockets alike. Stateless; each call acts on the socket it is given, on
// the caller's thread, and logs under the caller's |log_prefix|.
class TcpSocketTuning
{
public:
    // For a socket that has just connected: turns Nagle's algorithm off (the channel writes whole
    // frames and keep-alives must not wait) and logs the buffer sizes the system chose. Failures
    // are left unlogged: the connection works without them.
    static void tuneConnected(asio::ip::tcp::socket& socket, const char* log_prefix);

    // Set the socket's receive or send buffer; false (with the reason logged) when refused.
    static bool setReadBufferSize(asio::ip::tcp::socket& socket, int size, const char* log_prefix);
    static bool setWriteBufferSize(asio::ip::tcp::socket& socket, int size, const char* log_prefix);

private:
    TcpSocketTuning() = delete;
};

#endif  // BASE_NET_TCP_SOCKET_TUNING_H
