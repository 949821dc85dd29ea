#ifndef BASE_NET_TCP_CHANNEL_PROXY_H
#define BASE_NET_TCP_CHANNEL_PROXY_H

#include "base/net/proxy_settings.h"
#include "base/net/scoped_curl.h"
#include "base/net/scoped_curl_slist.h"
#include "base/net/scoped_curlm.h"
#include "base/net/tcp_channel.h"

class GatherBuffers;

#include <QUrl>

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <curl/curl.h>

// The transport of TcpChannel through an HTTP (CONNECT), HTTPS, SOCKS4, SOCKS4A, SOCKS5 or
// SOCKS5H proxy. libcurl opens the tunnel with a connect-only transfer, but waits on nothing
// itself: its sockets are asio sockets opened by this transport, and its socket and timer
// requests become asio waits on the worker thread's I/O context. Host names curl would look up
// are resolved here first and handed over as pre-resolved entries. Once the tunnel is open the
// transport takes curl's socket over: frames then flow on the asio socket directly, or through
// curl's receive and send calls for an HTTPS proxy, where curl holds the TLS session.
//
// Lives on the worker thread that made it; takes no locks. create() is the one factory of TCP
// channels, giving the direct transport when the proxy settings are not enabled.
class TcpChannelProxy final : public TcpChannel
{
    Q_OBJECT

public:
    static std::unique_ptr<TcpChannel> create(TcpChannel::Type type,
                                              const ProxySettings& proxy_settings,
                                              std::unique_ptr<Authenticator> authenticator);

    TcpChannelProxy(TcpChannel::Type type, const ProxySettings& proxy_settings,
                    std::unique_ptr<Authenticator> authenticator, QObject* parent = nullptr);
    ~TcpChannelProxy() override;

    void connectTo(const QString& address, quint16 port, std::chrono::seconds timeout) override;
    bool setReadBufferSize(int size) override;
    bool setWriteBufferSize(int size) override;

    // Stands in for the resolver's answer for the peer's name (tests use it to check the
    // fall-back to later addresses without controlling the system's resolver).
    void setPeerAddressesForTesting(const std::vector<asio::ip::address>& addresses);

protected:
    void readTransport(void* data, size_t size) override;
    void writeTransport(const QByteArray* frames, qsizetype count) override;
    void closeTransport() override;

private:
    // One socket curl works with and the waits it asked for on it.
    struct CurlSocket
    {
        explicit CurlSocket(asio::io_context& io_context) : socket(io_context) {}
        ~CurlSocket();

        asio::ip::tcp::socket socket;
        int events = 0;
        bool read_pending = false;
        bool write_pending = false;
        bool error_pending = false;
    };
    using WaitType = asio::socket_base::wait_type;

    void resolveProxy();
    void resolvePeer();
    bool onResolved(const QUrl& url, const std::error_code& error_code,
                    const std::vector<asio::ip::address>& addresses);
    void onPeerResolved(const std::vector<asio::ip::address>& addresses);
    void startTransfer();
    bool startNextPeerAttempt(CURLcode result, long proxy_error);
    void onConnectDone(CURLcode result);
    void continueRead();
    void continueWrite();
    void onTransportError(CURLcode code);
    void onDebugMessage(curl_infotype type, std::string_view text);
    void postError(ErrorCode error_code);

    // The bridge between curl's multi interface and the I/O context.
    int openSocket(int family);
    int closeSocket(int descriptor);
    void watchSocket(int descriptor, int what);
    void waitSocket(const SharedPointer<CurlSocket>& curl_socket, WaitType type);
    void setMultiTimeout(long milliseconds);
    void driveMulti(int descriptor, int events);

    static int socketCallback(CURL* easy, curl_socket_t descriptor, int what, void* user,
                              void* socket_data);
    static int timerCallback(CURLM* multi, long timeout_ms, void* user);
    static curl_socket_t openSocketCallback(void* user, curlsocktype purpose,
                                            curl_sockaddr* address);
    static int closeSocketCallback(void* user, curl_socket_t descriptor);
    static int debugCallback(CURL* easy, curl_infotype type, char* data, size_t size, void* user);

    asio::io_context* io_context_;  // Not owned: the constructing thread's dispatcher context.
    asio::ip::tcp::resolver resolver_;
    asio::steady_timer connect_timer_;
    asio::steady_timer multi_timer_;
    ScopedCURLM multi_;
    ScopedCurlSlist resolve_list_;
    ScopedCURL curl_;
    ProxySettings proxy_settings_;
    QUrl proxy_url_;
    QUrl peer_url_;
    std::string peer_host_;
    std::string proxy_entry_;  // The proxy's pre-resolved entry; empty for an IP address.
    // The peer's addresses that a proxy resolving nothing itself is asked for, one per attempt.
    std::vector<asio::ip::address> peer_addresses_;
    size_t peer_attempt_ = 0;
    std::vector<asio::ip::address> peer_addresses_for_testing_;
    std::map<int, SharedPointer<CurlSocket>> sockets_;
    SharedPointer<CurlSocket> tunnel_socket_;

    void* read_buffer_ = nullptr;
    size_t read_size_ = 0;
    SharedPointer<GatherBuffers> write_buffers_;
    size_t write_index_ = 0;  // The buffer of write_buffers_ being sent, and the bytes of it sent.
    size_t write_offset_ = 0;
    size_t write_done_ = 0;
};

#endif  // BASE_NET_TCP_CHANNEL_PROXY_H
