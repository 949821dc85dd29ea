#include "base/net/tcp_channel_proxy.h"

#include "base/logging.h"
#include "base/net/authenticator.h"
#include "base/net/gather_buffers.h"
#include "base/net/tcp_channel_native.h"
#include "base/net/tcp_socket_tuning.h"
#include "base/threading/asio_event_dispatcher.h"

#include <asio/post.hpp>
#include <asio/write.hpp>

#include <net/if.h>

#include <limits>

namespace
{

bool isOperationAborted(const std::error_code& error_code)
{
    return error_code == std::error_code(asio::error::operation_aborted);
}

// "%scope" of an IPv6 address: the interface name for link-local addresses when known.
std::string scopeText(const asio::ip::address_v6& address)
{
    const unsigned long scope = address.scope_id();
    if (scope == 0)
        return std::string();
    if (address.is_link_local() || address.is_multicast_link_local())
    {
        char name[IF_NAMESIZE + 1] = {};
        if (if_indextoname(static_cast<unsigned int>(scope), name))
            return std::string("%") + name;
    }
    return "%" + std::to_string(scope);
}

std::string addressText(const asio::ip::address& address, bool brackets)
{
    if (address.is_v4())
        return address.to_v4().to_string();

    asio::ip::address_v6 v6 = address.to_v6();
    const std::string scope = scopeText(v6);
    v6.scope_id(0);
    const std::string text = v6.to_string() + scope;
    return brackets ? "[" + text + "]" : text;
}

std::string endpointToString(const asio::ip::tcp::endpoint& endpoint)
{
    return addressText(endpoint.address(), true) + ":" + std::to_string(endpoint.port());
}

bool isIpAddress(const QString& text)
{
    std::error_code error_code;
    asio::ip::make_address(text.toStdString(), error_code);
    return !error_code;
}

// A pre-resolved entry as curl reads it: "host:port:address[,address...]".
std::string resolveEntry(const QUrl& url, const std::vector<asio::ip::address>& addresses)
{
    std::string entry = url.host(QUrl::FullyDecoded).toUtf8().toStdString() + ":" +
                        std::to_string(url.port()) + ":";
    for (size_t i = 0; i < addresses.size(); ++i)
    {
        if (i != 0)
            entry += ",";
        entry += addressText(addresses[i], true);
    }
    return entry;
}

std::vector<asio::ip::address> addressesOf(const asio::ip::tcp::resolver::results_type& results)
{
    std::vector<asio::ip::address> addresses;
    for (const auto& result : results) addresses.push_back(result.endpoint().address());
    return addresses;
}

// SOCKS replies saying that the proxy could not or would not reach the address it was given;
// another address of the same peer may still work.
bool isRefusalOfTheAddress(long proxy_error)
{
    switch (proxy_error)
    {
        case CURLPX_REPLY_GENERAL_SERVER_FAILURE:
        case CURLPX_REPLY_NOT_ALLOWED:
        case CURLPX_REPLY_NETWORK_UNREACHABLE:
        case CURLPX_REPLY_HOST_UNREACHABLE:
        case CURLPX_REPLY_CONNECTION_REFUSED:
        case CURLPX_REPLY_TTL_EXPIRED:
        case CURLPX_REPLY_ADDRESS_TYPE_NOT_SUPPORTED:
        case CURLPX_REPLY_UNASSIGNED:
        case CURLPX_REQUEST_FAILED:  // SOCKS4: rejected or failed.
            return true;
        default:
            return false;
    }
}

template <typename Duration>
TimePoint saturatedDeadline(Duration duration)
{
    const TimePoint now = std::chrono::steady_clock::now();
    const auto room = std::chrono::duration_cast<std::chrono::nanoseconds>(TimePoint::max() - now);
    if (std::chrono::duration_cast<std::chrono::nanoseconds>(duration) >= room)
        return TimePoint::max();
    return now + std::chrono::duration_cast<TimePoint::duration>(duration);
}

const char* authMethodName(long method)
{
    switch (method)
    {
        case 0:
            return "none";
        case CURLAUTH_BASIC:
            return "Basic";
        case CURLAUTH_DIGEST:
            return "Digest";
        case CURLAUTH_NEGOTIATE:
            return "Negotiate";
        case CURLAUTH_NTLM:
            return "NTLM";
        default:
            return "unknown";
    }
}

}  // namespace

TcpChannelProxy::CurlSocket::~CurlSocket()
{
    std::error_code ignored;
    if (socket.is_open())
        socket.close(ignored);
}

// static
std::unique_ptr<TcpChannel> TcpChannelProxy::create(TcpChannel::Type type,
                                                    const ProxySettings& proxy_settings,
                                                    std::unique_ptr<Authenticator> authenticator)
{
    if (proxy_settings.enabled)
        return std::make_unique<TcpChannelProxy>(type, proxy_settings, std::move(authenticator));
    return std::make_unique<TcpChannelNative>(type, std::move(authenticator));
}

TcpChannelProxy::TcpChannelProxy(TcpChannel::Type type, const ProxySettings& proxy_settings,
                                 std::unique_ptr<Authenticator> authenticator, QObject* parent)
    : TcpChannel(type, std::move(authenticator), parent),
      io_context_(&AsioEventDispatcher::ioContext()),
      resolver_(*io_context_),
      connect_timer_(*io_context_),
      multi_timer_(*io_context_),
      proxy_settings_(proxy_settings)
{
    curl_multi_setopt(multi_.get(), CURLMOPT_SOCKETFUNCTION, &TcpChannelProxy::socketCallback);
    curl_multi_setopt(multi_.get(), CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi_.get(), CURLMOPT_TIMERFUNCTION, &TcpChannelProxy::timerCallback);
    curl_multi_setopt(multi_.get(), CURLMOPT_TIMERDATA, this);
}

TcpChannelProxy::~TcpChannelProxy()
{
    closeTransport();

    // The easy handle goes while the socket map still exists: its cleanup may call the
    // close-socket callback once more.
    curl_.reset();
}

void TcpChannelProxy::connectTo(const QString& address, quint16 port, std::chrono::seconds timeout)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (isConnected() || !ioState()->active)
        return;

    QUrl peer_url;
    peer_url.setScheme(QStringLiteral("http"));
    peer_url.setHost(address, QUrl::DecodedMode);
    peer_url.setPort(port);
    if (peer_url.isValid() && !peer_url.host(QUrl::FullyDecoded).isEmpty())
        peer_url_ = peer_url;
    else
        peer_url_ = QUrl();

    proxy_url_ = ScopedCURL::proxyUrl(proxy_settings_);

    if (!peer_url_.isValid() || !proxy_url_.isValid())
    {
        LOG(LS_ERROR) << logPrefix() << "Invalid address of the peer or of the proxy";
        postError(ErrorCode::SPECIFIED_HOST_NOT_FOUND);
        return;
    }

    peer_host_ = address.toUtf8().toStdString();

    CURL* curl = curl_.get();
    curl_easy_setopt(curl, CURLOPT_URL, peer_url_.toEncoded(QUrl::FullyEncoded).constData());
    curl_easy_setopt(curl, CURLOPT_HTTPPROXYTUNNEL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &TcpChannelProxy::openSocketCallback);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, &TcpChannelProxy::closeSocketCallback);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, this);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &TcpChannelProxy::debugCallback);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
    curl_.setProxy(proxy_settings_);

    connect_timer_.expires_at(saturatedDeadline(timeout));
    SharedPointer<IoState> state = ioState();
    connect_timer_.async_wait(
        [this, state](const std::error_code& error_code)
        {
            if (!state->active || error_code || isConnected())
                return;
            onErrorOccurred(FROM_HERE, ErrorCode::SOCKET_TIMEOUT);
        });

    LOG(LS_INFO) << logPrefix() << "Connecting to" << address << ":" << port << "through"
                 << proxy_settings_.type << "proxy" << proxy_settings_.address << ":"
                 << proxy_settings_.port;

    resolveProxy();
}

void TcpChannelProxy::resolveProxy()
{
    const QString host = proxy_url_.host(QUrl::FullyDecoded);
    if (isIpAddress(host))
    {
        resolvePeer();
        return;
    }

    SharedPointer<IoState> state = ioState();
    resolver_.async_resolve(host.toUtf8().toStdString(), std::to_string(proxy_url_.port()),
                            asio::ip::resolver_base::flags(),
                            [this, state](const std::error_code& error_code,
                                          const asio::ip::tcp::resolver::results_type& results)
                            {
                                if (!state->active)
                                    return;
                                const std::vector<asio::ip::address> addresses =
                                    addressesOf(results);
                                if (!onResolved(proxy_url_, error_code, addresses))
                                    return;
                                proxy_entry_ = resolveEntry(proxy_url_, addresses);
                                resolvePeer();
                            });
}

void TcpChannelProxy::resolvePeer()
{
    const ProxySettings::Type type = proxy_settings_.type;
    const QString host = peer_url_.host(QUrl::FullyDecoded);

    // SOCKS4A and SOCKS5H let the proxy resolve; HTTP proxies get the name in CONNECT.
    if ((type != ProxySettings::Type::SOCKS4 && type != ProxySettings::Type::SOCKS5) ||
        isIpAddress(host))
    {
        startTransfer();
        return;
    }

    SharedPointer<IoState> state = ioState();
    if (!peer_addresses_for_testing_.empty())
    {
        asio::post(*io_context_,
                   [this, state]()
                   {
                       if (state->active &&
                           onResolved(peer_url_, std::error_code(), peer_addresses_for_testing_))
                           onPeerResolved(peer_addresses_for_testing_);
                   });
        return;
    }

    resolver_.async_resolve(host.toUtf8().toStdString(), std::to_string(peer_url_.port()),
                            asio::ip::resolver_base::flags(),
                            [this, state](const std::error_code& error_code,
                                          const asio::ip::tcp::resolver::results_type& results)
                            {
                                if (!state->active)
                                    return;
                                const std::vector<asio::ip::address> addresses =
                                    addressesOf(results);
                                if (onResolved(peer_url_, error_code, addresses))
                                    onPeerResolved(addresses);
                            });
}

void TcpChannelProxy::setPeerAddressesForTesting(const std::vector<asio::ip::address>& addresses)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    peer_addresses_for_testing_ = addresses;
}

bool TcpChannelProxy::onResolved(const QUrl& url, const std::error_code& error_code,
                                 const std::vector<asio::ip::address>& addresses)
{
    if (error_code)
    {
        if (!isOperationAborted(error_code))
            onErrorOccurred(FROM_HERE, error_code);
        return false;
    }

    LOG(LS_INFO) << logPrefix() << "Resolved:" << resolveEntry(url, addresses).c_str();
    return true;
}

void TcpChannelProxy::onPeerResolved(const std::vector<asio::ip::address>& addresses)
{
    // curl hands the proxy only the first address of an entry, so the addresses go one per
    // attempt, in the resolver's order, as a direct connection would try them.
    peer_addresses_.clear();
    peer_attempt_ = 0;
    for (const asio::ip::address& address : addresses)
    {
        // A SOCKS4 request has room for an IPv4 address only.
        if (proxy_settings_.type != ProxySettings::Type::SOCKS4 || address.is_v4())
            peer_addresses_.push_back(address);
    }

    if (peer_addresses_.empty())
    {
        LOG(LS_ERROR) << logPrefix() << "No IPv4 address of the peer for a SOCKS4 proxy";
        onErrorOccurred(FROM_HERE, std::error_code(asio::error::host_not_found));
        return;
    }

    startTransfer();
}

void TcpChannelProxy::startTransfer()
{
    CURL* curl = curl_.get();

    // Rebuilt for every attempt; curl must not hold the old list while it is freed.
    curl_easy_setopt(curl, CURLOPT_RESOLVE, nullptr);
    resolve_list_.clear();
    bool listed = proxy_entry_.empty() || resolve_list_.append(proxy_entry_.c_str());
    if (listed && peer_attempt_ < peer_addresses_.size())
    {
        const std::string entry = resolveEntry(peer_url_, {peer_addresses_[peer_attempt_]});
        listed = resolve_list_.append(entry.c_str());
    }
    if (!listed)
    {
        postError(ErrorCode::UNKNOWN);
        return;
    }
    curl_easy_setopt(curl, CURLOPT_RESOLVE, resolve_list_.get());

    const CURLMcode result = curl_multi_add_handle(multi_.get(), curl);
    if (result != CURLM_OK)
    {
        LOG(LS_ERROR) << logPrefix()
                      << "curl_multi_add_handle failed:" << curl_multi_strerror(result);
        postError(ErrorCode::UNKNOWN);
    }
}

bool TcpChannelProxy::startNextPeerAttempt(CURLcode result, long proxy_error)
{
    if (result != CURLE_PROXY || !isRefusalOfTheAddress(proxy_error) ||
        peer_attempt_ + 1 >= peer_addresses_.size())
    {
        return false;
    }

    ++peer_attempt_;
    LOG(LS_INFO) << logPrefix() << "Trying the next address of the peer:"
                 << addressText(peer_addresses_[peer_attempt_], false).c_str();

    // The connect timer keeps running: it bounds the attempts together.
    curl_multi_remove_handle(multi_.get(), curl_.get());
    startTransfer();
    return true;
}

void TcpChannelProxy::onConnectDone(CURLcode result)
{
    multi_timer_.cancel();

    CURL* curl = curl_.get();

    if (result != CURLE_OK)
    {
        long response = 0;
        long proxy_error = 0;
        curl_easy_getinfo(curl, CURLINFO_HTTP_CONNECTCODE, &response);
        curl_easy_getinfo(curl, CURLINFO_PROXY_ERROR, &proxy_error);

        LOG(LS_ERROR) << logPrefix() << "Unable to open the tunnel:" << curl_easy_strerror(result)
                      << "(proxy response" << response << "proxy error" << proxy_error << ")";

        if (startNextPeerAttempt(result, proxy_error))
            return;
        connect_timer_.cancel();

        // The last address tried decides.
        ErrorCode code = ErrorCode::PROXY_ERROR;
        if (response == 407)
            code = ErrorCode::PROXY_AUTH_REQUIRED;
        else if (response == 502 || response == 503 || response == 504)
            code = ErrorCode::PROXY_DESTINATION_UNREACHABLE;
        else if (result == CURLE_COULDNT_RESOLVE_PROXY || result == CURLE_COULDNT_RESOLVE_HOST)
            code = ErrorCode::SPECIFIED_HOST_NOT_FOUND;
        else if (result == CURLE_COULDNT_CONNECT && response == 0)
            code = ErrorCode::CONNECTION_REFUSED;
        else if (result == CURLE_OPERATION_TIMEDOUT)
            code = ErrorCode::SOCKET_TIMEOUT;
        else if (result == CURLE_PROXY &&
                 (proxy_error == CURLPX_IDENTD || proxy_error == CURLPX_IDENTD_DIFFER ||
                  proxy_error == CURLPX_NO_AUTH || proxy_error == CURLPX_USER_REJECTED))
            code = ErrorCode::PROXY_AUTH_REQUIRED;

        onErrorOccurred(FROM_HERE, code);
        return;
    }

    connect_timer_.cancel();

    curl_socket_t active = CURL_SOCKET_BAD;
    if (curl_easy_getinfo(curl, CURLINFO_ACTIVESOCKET, &active) != CURLE_OK)
        active = CURL_SOCKET_BAD;

    auto it = sockets_.find(static_cast<int>(active));
    if (active == CURL_SOCKET_BAD || it == sockets_.end())
    {
        LOG(LS_ERROR) << logPrefix() << "Tunnel is opened on an unknown socket";
        onErrorOccurred(FROM_HERE, ErrorCode::UNKNOWN);
        return;
    }

    tunnel_socket_ = it->second;
    tunnel_socket_->events = 0;
    std::error_code ignored;
    tunnel_socket_->socket.cancel(ignored);

    asio::ip::tcp::socket& socket = tunnel_socket_->socket;
    TcpSocketTuning::tuneConnected(socket, logPrefix());

    std::error_code error_code;

    asio::ip::tcp::endpoint remote = socket.remote_endpoint(error_code);
    if (error_code)
        remote = asio::ip::tcp::endpoint(asio::ip::address_v4::any(), 0);
    asio::ip::tcp::endpoint local = socket.local_endpoint(error_code);
    if (error_code)
        local = asio::ip::tcp::endpoint(asio::ip::address_v4::any(), 0);

    const std::string remote_text = endpointToString(remote);
    const std::string local_text = endpointToString(local);

    const ProxySettings::Type type = proxy_settings_.type;
    if (type == ProxySettings::Type::HTTP || type == ProxySettings::Type::HTTPS)
    {
        long response = 0;
        long auth = 0;
        curl_easy_getinfo(curl, CURLINFO_HTTP_CONNECTCODE, &response);
        // This libcurl cannot say which method it used; it picks the strongest that the proxy
        // offered, in this order, and offers none without a user name.
        long offered = 0;
        curl_easy_getinfo(curl, CURLINFO_PROXYAUTH_AVAIL, &offered);
        if (!proxy_settings_.user_name.isEmpty())
        {
            for (long method : {CURLAUTH_NEGOTIATE, CURLAUTH_DIGEST, CURLAUTH_NTLM, CURLAUTH_BASIC})
            {
                if (offered & method)
                {
                    auth = method;
                    break;
                }
            }
        }
        LOG(LS_INFO) << logPrefix() << "Tunnel to" << peer_host_.c_str() << ":" << peer_url_.port()
                     << "is opened through" << remote_text.c_str() << "from" << local_text.c_str()
                     << "(proxy response" << response << "auth" << authMethodName(auth) << ")";
    }
    else
    {
        LOG(LS_INFO) << logPrefix() << "Tunnel to" << peer_host_.c_str() << ":" << peer_url_.port()
                     << "is opened through" << remote_text.c_str() << "from" << local_text.c_str();
    }

    setConnected(peer_host_);

    const SharedPointer<IoState> state = ioState();
    Q_EMIT sig_connected();
    if (!state->active)
        return;
    doAuthentication();
}

bool TcpChannelProxy::setReadBufferSize(int size)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!tunnel_socket_)
    {
        LOG(LS_ERROR) << logPrefix() << "Tunnel is not opened";
        return false;
    }

    return TcpSocketTuning::setReadBufferSize(tunnel_socket_->socket, size, logPrefix());
}

bool TcpChannelProxy::setWriteBufferSize(int size)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!tunnel_socket_)
    {
        LOG(LS_ERROR) << logPrefix() << "Tunnel is not opened";
        return false;
    }

    return TcpSocketTuning::setWriteBufferSize(tunnel_socket_->socket, size, logPrefix());
}

void TcpChannelProxy::readTransport(void* data, size_t size)
{
    SharedPointer<IoState> state = ioState();

    if (proxy_settings_.type != ProxySettings::Type::HTTPS)
    {
        tunnel_socket_->socket.async_read_some(
            asio::buffer(data, size),
            [this, state, tunnel = tunnel_socket_](const std::error_code& error_code, size_t bytes)
            {
                if (!state->active)
                    return;
                onReadCompleted(error_code, bytes);
            });
        return;
    }

    read_buffer_ = data;
    read_size_ = size;
    asio::post(*io_context_,
               [this, state]()
               {
                   if (state->active)
                       continueRead();
               });
}

void TcpChannelProxy::writeTransport(const QByteArray* frames, qsizetype count)
{
    SharedPointer<IoState> state = ioState();
    if (!write_buffers_)
        write_buffers_ = SharedPointer<GatherBuffers>::make();
    write_buffers_->assign(frames, count);

    if (proxy_settings_.type != ProxySettings::Type::HTTPS)
    {
        // The composed write touches the socket between its steps: it keeps the socket alive.
        asio::async_write(tunnel_socket_->socket, write_buffers_->buffers(),
                          &GatherBuffers::transferAll,
                          [this, state, tunnel = tunnel_socket_, buffers = write_buffers_](
                              const std::error_code& error_code, size_t bytes)
                          {
                              if (!state->active)
                                  return;
                              onWriteCompleted(error_code, bytes);
                          });
        return;
    }

    write_index_ = 0;
    write_offset_ = 0;
    write_done_ = 0;
    asio::post(*io_context_,
               [this, state]()
               {
                   if (state->active)
                       continueWrite();
               });
}

void TcpChannelProxy::continueRead()
{
    size_t received = 0;
    const CURLcode result =
        curl_easy_recv(curl_.get(), static_cast<char*>(read_buffer_), read_size_, &received);
    if (result == CURLE_AGAIN)
    {
        SharedPointer<IoState> state = ioState();
        tunnel_socket_->socket.async_wait(
            WaitType::wait_read,
            [this, state, tunnel = tunnel_socket_](const std::error_code& error_code)
            {
                if (!state->active)
                    return;
                if (error_code)
                    onReadCompleted(error_code, 0);
                else
                    continueRead();
            });
        return;
    }
    if (result != CURLE_OK)
    {
        onTransportError(result);
        return;
    }
    if (received == 0)
    {
        onErrorOccurred(FROM_HERE, ErrorCode::REMOTE_HOST_CLOSED);
        return;
    }

    onReadCompleted(std::error_code(), received);
}

void TcpChannelProxy::continueWrite()
{
    const std::span<const asio::const_buffer> buffers = write_buffers_->buffers();
    while (write_index_ < buffers.size())
    {
        const asio::const_buffer& buffer = buffers[write_index_];
        if (write_offset_ == buffer.size())
        {
            ++write_index_;
            write_offset_ = 0;
            continue;
        }

        size_t sent = 0;
        const CURLcode result =
            curl_easy_send(curl_.get(), static_cast<const char*>(buffer.data()) + write_offset_,
                           buffer.size() - write_offset_, &sent);
        if (result == CURLE_AGAIN)
        {
            SharedPointer<IoState> state = ioState();
            tunnel_socket_->socket.async_wait(
                WaitType::wait_write,
                [this, state, tunnel = tunnel_socket_](const std::error_code& error_code)
                {
                    if (!state->active)
                        return;
                    if (error_code)
                        onWriteCompleted(error_code, 0);
                    else
                        continueWrite();
                });
            return;
        }
        if (result != CURLE_OK)
        {
            onTransportError(result);
            return;
        }
        write_offset_ += sent;
        write_done_ += sent;
    }

    onWriteCompleted(std::error_code(), write_done_);
}

void TcpChannelProxy::onTransportError(CURLcode code)
{
    long os_error = 0;
    curl_easy_getinfo(curl_.get(), CURLINFO_OS_ERRNO, &os_error);

    LOG(LS_ERROR) << logPrefix() << "Transport error:" << curl_easy_strerror(code) << "("
                  << os_error << ")";

    if (os_error != 0)
        onErrorOccurred(FROM_HERE, std::error_code(static_cast<int>(os_error),
                                                   asio::error::get_system_category()));
    else
        onErrorOccurred(FROM_HERE, ErrorCode::NETWORK_ERROR);
}

void TcpChannelProxy::onDebugMessage(curl_infotype type, std::string_view text)
{
    // Outgoing headers carry the proxy credentials; data and TLS records are not for the log.
    if (type != CURLINFO_TEXT && type != CURLINFO_HEADER_IN)
        return;

    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    if (text.empty())
        return;

    LOG(LS_INFO) << logPrefix()
                 << "curl:" << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void TcpChannelProxy::postError(ErrorCode error_code)
{
    SharedPointer<IoState> state = ioState();
    asio::post(*io_context_,
               [this, state, error_code]()
               {
                   if (state->active)
                       onErrorOccurred(FROM_HERE, error_code);
               });
}

void TcpChannelProxy::closeTransport()
{
    ioState()->active = false;

    std::error_code ignored;
    connect_timer_.cancel();
    resolver_.cancel();
    multi_timer_.cancel();

    curl_multi_setopt(multi_.get(), CURLMOPT_SOCKETFUNCTION, nullptr);
    curl_multi_setopt(multi_.get(), CURLMOPT_TIMERFUNCTION, nullptr);
    if (curl_.get())
    {
        curl_multi_remove_handle(multi_.get(), curl_.get());
        curl_easy_setopt(curl_.get(), CURLOPT_VERBOSE, 0L);
    }

    for (auto& entry : sockets_) entry.second->socket.close(ignored);
    sockets_.clear();
}

// The bridge.

int TcpChannelProxy::openSocket(int family)
{
    const asio::ip::tcp protocol = family == AF_INET6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4();

    SharedPointer<CurlSocket> curl_socket = SharedPointer<CurlSocket>::make(*io_context_);
    std::error_code error_code;
    curl_socket->socket.open(protocol, error_code);
    if (error_code)
    {
        LOG(LS_ERROR) << logPrefix() << "Unable to open socket:" << error_code;
        return CURL_SOCKET_BAD;
    }

    const int descriptor = static_cast<int>(curl_socket->socket.native_handle());
    sockets_[descriptor] = curl_socket;
    return descriptor;
}

int TcpChannelProxy::closeSocket(int descriptor)
{
    auto it = sockets_.find(descriptor);
    if (it == sockets_.end())
        return 0;

    std::error_code ignored;
    it->second->socket.close(ignored);
    sockets_.erase(it);
    return 0;
}

void TcpChannelProxy::watchSocket(int descriptor, int what)
{
    if (tunnel_socket_)
        return;

    auto it = sockets_.find(descriptor);
    if (it == sockets_.end())
        return;

    const SharedPointer<CurlSocket> curl_socket = it->second;
    curl_socket->events = what & (CURL_POLL_IN | CURL_POLL_OUT);
    if (what & CURL_POLL_IN)
        waitSocket(curl_socket, WaitType::wait_read);
    if (what & CURL_POLL_OUT)
        waitSocket(curl_socket, WaitType::wait_write);
    if (curl_socket->events != 0)
        waitSocket(curl_socket, WaitType::wait_error);
}

void TcpChannelProxy::waitSocket(const SharedPointer<CurlSocket>& curl_socket, WaitType type)
{
    bool* pending = nullptr;
    switch (type)
    {
        case WaitType::wait_read:
            pending = &curl_socket->read_pending;
            break;
        case WaitType::wait_write:
            pending = &curl_socket->write_pending;
            break;
        default:
            pending = &curl_socket->error_pending;
            break;
    }
    if (*pending)
        return;
    *pending = true;

    SharedPointer<IoState> state = ioState();
    curl_socket->socket.async_wait(
        type,
        [this, state, curl_socket, type](const std::error_code& error_code)
        {
            int mask = 0;
            int event = 0;
            switch (type)
            {
                case WaitType::wait_read:
                    curl_socket->read_pending = false;
                    mask = CURL_POLL_IN;
                    event = CURL_CSELECT_IN;
                    break;
                case WaitType::wait_write:
                    curl_socket->write_pending = false;
                    mask = CURL_POLL_OUT;
                    event = CURL_CSELECT_OUT;
                    break;
                default:
                    curl_socket->error_pending = false;
                    mask = CURL_POLL_IN | CURL_POLL_OUT;
                    event = CURL_CSELECT_ERR;
                    break;
            }

            if (!state->active || isOperationAborted(error_code) ||
                !curl_socket->socket.is_open() || !(curl_socket->events & mask))
            {
                return;
            }

            const int descriptor = static_cast<int>(curl_socket->socket.native_handle());
            driveMulti(descriptor, error_code ? CURL_CSELECT_ERR : event);

            if (error_code)
                return;
            if (state->active && curl_socket->socket.is_open() && (curl_socket->events & mask))
                waitSocket(curl_socket, type);
        });
}

void TcpChannelProxy::setMultiTimeout(long milliseconds)
{
    multi_timer_.cancel();
    if (milliseconds < 0)
        return;

    multi_timer_.expires_at(saturatedDeadline(std::chrono::milliseconds(milliseconds)));
    SharedPointer<IoState> state = ioState();
    multi_timer_.async_wait(
        [this, state](const std::error_code& error_code)
        {
            if (!state->active || error_code)
                return;
            driveMulti(CURL_SOCKET_TIMEOUT, 0);
        });
}

void TcpChannelProxy::driveMulti(int descriptor, int events)
{
    if (tunnel_socket_)
        return;

    int running = 0;
    const CURLMcode code = curl_multi_socket_action(multi_.get(), descriptor, events, &running);
    if (code != CURLM_OK)
    {
        LOG(LS_ERROR) << logPrefix()
                      << "curl_multi_socket_action failed:" << curl_multi_strerror(code);
        onErrorOccurred(FROM_HERE, ErrorCode::UNKNOWN);
        return;
    }

    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_.get(), &left))
    {
        if (message->msg == CURLMSG_DONE)
        {
            onConnectDone(message->data.result);
            return;
        }
    }
}

// static
int TcpChannelProxy::socketCallback(CURL* /* easy */, curl_socket_t descriptor, int what,
                                    void* user, void* /* socket_data */)
{
    static_cast<TcpChannelProxy*>(user)->watchSocket(static_cast<int>(descriptor), what);
    return 0;
}

// static
int TcpChannelProxy::timerCallback(CURLM* /* multi */, long timeout_ms, void* user)
{
    static_cast<TcpChannelProxy*>(user)->setMultiTimeout(timeout_ms);
    return 0;
}

// static
curl_socket_t TcpChannelProxy::openSocketCallback(void* user, curlsocktype /* purpose */,
                                                  curl_sockaddr* address)
{
    return static_cast<TcpChannelProxy*>(user)->openSocket(address ? address->family : AF_INET);
}

// static
int TcpChannelProxy::closeSocketCallback(void* user, curl_socket_t descriptor)
{
    return static_cast<TcpChannelProxy*>(user)->closeSocket(static_cast<int>(descriptor));
}

// static
int TcpChannelProxy::debugCallback(CURL* /* easy */, curl_infotype type, char* data, size_t size,
                                   void* user)
{
    static_cast<TcpChannelProxy*>(user)->onDebugMessage(type, std::string_view(data, size));
    return 0;
}
