/*
 * Plays a proxy that speaks HTTP CONNECT, SOCKS4/4a or SOCKS5 on loopback and answers as its
 * script says. An accepted connection gets a Session and is parsed by a chain of asynchronous
 * reads into the session's buffer. The chain ends in a scripted refusal or in connectAndRelay(),
 * which dials the target, replies and hands both sockets to a Relay. Handlers hold the session by
 * shared_ptr, so it lives while an operation on it is pending, and its socket closes when a
 * handler returns without starting another. What the client asked for is recorded under a mutex
 * for the test's thread to read.
 */
#include "tests/peers/scripted_proxy.h"

#include "tests/peers/loopback_server.h"

#include <asio.hpp>

#include <array>
#include <mutex>
#include <thread>

namespace
{

using asio::ip::tcp;

// Copies bytes both ways until either side closes.
class Relay : public std::enable_shared_from_this<Relay>
{
public:
    Relay(tcp::socket client, tcp::socket target)
        : client_(std::move(client)), target_(std::move(target))
    {
    }

    void start()
    {
        // The Relay must already be owned by a shared_ptr, since pump() calls shared_from_this().
        // The two directions run side by side, each with its own buffer, so neither overwrites
        // bytes the other is still sending.
        pump(client_, target_, up_);
        pump(target_, client_, down_);
    }

private:
    void pump(tcp::socket& from, tcp::socket& to, std::array<char, 65536>& buffer)
    {
        auto self = shared_from_this();
        from.async_read_some(
            asio::buffer(buffer),
            [this, self, &from, &to, &buffer](std::error_code error, size_t n)
            {
                if (error)
                {
                    close();
                    return;
                }
                // The next read into this buffer starts in the write's handler, after all |n|
                // bytes have gone out. The buffer is therefore not overwritten in the middle of a
                // write, and a slow receiver holds back its sender instead of making a queue grow.
                // |from|, |to| and |buffer| are members of this Relay, which |self| keeps alive.
                asio::async_write(to, asio::buffer(buffer.data(), n),
                                  [this, self, &from, &to, &buffer](std::error_code error, size_t)
                                  {
                                      if (error)
                                      {
                                          close();
                                          return;
                                      }
                                      pump(from, to, buffer);
                                  });
            });
    }

    // End of file or an error in one direction closes both sockets; there is no half-closed state.
    // The other direction's pending operation then fails too, and its handler gives up the last
    // reference to the Relay. That handler calls close() a second time, which does no harm on
    // closed sockets.
    void close()
    {
        std::error_code ignored;
        client_.close(ignored);
        target_.close(ignored);
    }

    tcp::socket client_;
    tcp::socket target_;
    std::array<char, 65536> up_;
    std::array<char, 65536> down_;
};

}  // namespace

// Owns the server and the record of what clients sent. The recorded fields are written on the
// server's thread and read by ScriptedProxy's getters on the caller's, so both sides take
// |mutex_|. Sessions share one record: target, user and password are what some session wrote last,
// while the connection count adds up.
class ScriptedProxy::Impl
{
public:
    explicit Impl(Script script) : script_(script)
    {
        // The server's thread can call onAccepted() before this constructor returns, so it is
        // started from the body, when all the fields have been built.
        server_.start([this](tcp::socket socket) { onAccepted(std::move(socket)); });
    }

    // Sessions a script left hanging are abandoned rather than waited for.
    ~Impl() { server_.stop({}, /*abandon_pending=*/true); }

    uint16_t port() const { return server_.port(); }

    mutable std::mutex mutex_;
    std::string target_;
    std::string user_;
    std::string password_;
    int connections_ = 0;

private:
    // One client connection. |bytes| receives a single read, and |buffer| gathers what has been
    // read and not yet erased, since a message may arrive in pieces or together with the next one.
    struct Session
    {
        explicit Session(tcp::socket s) : socket(std::move(s)) {}
        tcp::socket socket;
        std::string buffer;
        std::array<uint8_t, 512> bytes{};
    };
    using SessionPtr = std::shared_ptr<Session>;

    void onAccepted(tcp::socket socket)
    {
        {
            // Counted before anything is read, so a client that sends nothing or is left hanging
            // is counted too.
            std::lock_guard lock(mutex_);
            ++connections_;
        }
        auto session = std::make_shared<Session>(std::move(socket));
        if (script_.hang)
            hang(session);
        else if (script_.protocol == Protocol::HTTP)
            readHttp(session);
        else if (script_.protocol == Protocol::SOCKS4)
            readSocks4(session);
        else
            readSocks5Greeting(session);
    }

    // Reads and discards without answering, so the client sees an open but silent connection. The
    // pending read is what holds the session; the loop ends when the client closes, the socket
    // fails or the server is stopped.
    void hang(const SessionPtr& session)
    {
        session->socket.async_read_some(asio::buffer(session->bytes),
                                        [this, session](std::error_code error, size_t)
                                        {
                                            if (!error)
                                                hang(session);
                                        });
    }

    void setTarget(const std::string& target)
    {
        std::lock_guard lock(mutex_);
        target_ = target;
    }

    // Connects to |host|:|port| and then relays; |reply| is written to the client first.
    void connectAndRelay(const SessionPtr& session, const std::string& host, uint16_t port,
                         std::function<std::string(bool)> reply)
    {
        // The resolver is captured by its own handler, because destroying it would cancel the
        // lookup. |host| may be a name or an address in text form.
        auto resolver = std::make_shared<tcp::resolver>(server_.context());
        resolver->async_resolve(
            host, std::to_string(port),
            [this, session, resolver, reply](std::error_code error,
                                             tcp::resolver::results_type results)
            {
                if (error)
                {
                    // asio does not copy the buffer it writes from, so the text is shared with the
                    // write's handler to outlive this function. That handler also holds the
                    // session, whose socket closes once the write is done.
                    auto text = std::make_shared<std::string>(reply(false));
                    asio::async_write(session->socket, asio::buffer(*text),
                                      [session, text](std::error_code, size_t) {});
                    return;
                }
                auto target = std::make_shared<tcp::socket>(server_.context());
                // Tries the resolved addresses in turn and reports an error when none of them
                // accepts. The client is answered after that, so a success reply means the target
                // is already connected.
                asio::async_connect(
                    *target, results,
                    [session, target, reply](std::error_code error, const tcp::endpoint&)
                    {
                        auto text = std::make_shared<std::string>(reply(!error));
                        asio::async_write(
                            session->socket, asio::buffer(*text),
                            [session, target, text, ok = !error](std::error_code error, size_t)
                            {
                                if (error || !ok)
                                    return;
                                // The reply is fully written before the relay starts, so no byte
                                // from the target can get ahead of it. From here the sockets
                                // belong to the Relay, which stays alive through its pending
                                // reads.
                                std::make_shared<Relay>(std::move(session->socket),
                                                        std::move(*target))
                                    ->start();
                            });
                    });
            });
    }

    // Gathers the request up to the blank line, records the target, then answers with the scripted
    // status or connects. The whole buffer is searched after each read, because the four end bytes
    // may be split between two reads.
    void readHttp(const SessionPtr& session)
    {
        session->socket.async_read_some(
            asio::buffer(session->bytes),
            [this, session](std::error_code error, size_t n)
            {
                if (error)
                    return;
                session->buffer.append(reinterpret_cast<const char*>(session->bytes.data()), n);
                const size_t end = session->buffer.find("\r\n\r\n");
                if (end == std::string::npos)
                {
                    readHttp(session);
                    return;
                }

                // "CONNECT host:port HTTP/1.1"
                const std::string line = session->buffer.substr(0, session->buffer.find("\r\n"));
                // For "CONNECT a.b:443 HTTP/1.1" the spaces are at 7 and 15, so the target is
                // substr(8, 7), "a.b:443".
                const size_t first = line.find(' ');
                const size_t second = line.find(' ', first + 1);
                const std::string target = line.substr(first + 1, second - first - 1);
                setTarget(target);

                const size_t auth = session->buffer.find("Proxy-Authorization: Basic ");
                if (auth != std::string::npos)
                {
                    // Notes that credentials were offered without decoding them: offeredUser()
                    // gives this marker and the password is left as it was. The status sent below
                    // comes from the script, whatever the client offered.
                    std::lock_guard lock(mutex_);
                    user_ = "(basic)";
                }

                if (script_.http_status != 200)
                {
                    auto text = std::make_shared<std::string>(
                        "HTTP/1.1 " + std::to_string(script_.http_status) + " Scripted\r\n" +
                        (script_.http_status == 407 ? "Proxy-Authenticate: Basic realm=\"test\"\r\n"
                                                    : "") +
                        "Content-Length: 0\r\nConnection: close\r\n\r\n");
                    asio::async_write(session->socket, asio::buffer(*text),
                                      [session, text](std::error_code, size_t)
                                      {
                                          std::error_code ignored;
                                          session->socket.shutdown(tcp::socket::shutdown_both,
                                                                   ignored);
                                      });
                    return;
                }

                // The last colon is taken because an IPv6 host has colons of its own. In
                // "[::1]:443" it is at 5, the host part is "[::1]", and dropping the brackets
                // leaves "::1" for the resolver.
                const size_t colon = target.rfind(':');
                std::string host = target.substr(0, colon);
                if (host.size() > 2 && host.front() == '[')
                    host = host.substr(1, host.size() - 2);
                const uint16_t port = static_cast<uint16_t>(std::stoi(target.substr(colon + 1)));
                connectAndRelay(
                    session, host, port,
                    [](bool ok)
                    {
                        return ok ? std::string("HTTP/1.1 200 Connection established\r\n\r\n")
                                  : std::string(
                                        "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
                    });
            });
    }

    // Reads until |count| bytes are buffered, then calls |next|.
    void need(const SessionPtr& session, size_t count, std::function<void()> next)
    {
        // With enough bytes already buffered, |next| runs at once, inside this call. A read takes
        // whatever has arrived, up to 512 bytes, so the buffer may hold more than |count|, and
        // callers must not take its size for the length of the message. On a read error the chain
        // is dropped and |next| is not called.
        if (session->buffer.size() >= count)
        {
            next();
            return;
        }
        session->socket.async_read_some(
            asio::buffer(session->bytes),
            [this, session, count, next](std::error_code error, size_t n)
            {
                if (error)
                    return;
                session->buffer.append(reinterpret_cast<const char*>(session->bytes.data()), n);
                need(session, count, next);
            });
    }

    // Reads until a NUL at or after |from|, then calls |next| with its position.
    void needNul(const SessionPtr& session, size_t from, std::function<void(size_t)> next)
    {
        const size_t nul = session->buffer.find('\0', from);
        if (nul != std::string::npos)
        {
            next(nul);
            return;
        }
        // Asking for one byte more than is buffered forces a read; the scan then starts again at
        // |from|.
        need(session, session->buffer.size() + 1,
             [this, session, from, next]() { needNul(session, from, next); });
    }

    // The fixed part is 8 bytes: version, command, port and IPv4 address. The user name follows,
    // ended by a NUL, and in SOCKS4a a host name comes after it, ended by another.
    void readSocks4(const SessionPtr& session)
    {
        need(session, 8,
             [this, session]()
             {
                 const std::string& b = session->buffer;
                 // The port is big-endian: bytes 0x1F 0x90 give 0x1F00 | 0x90 = 8080. The casts to
                 // uint8_t keep bytes above 0x7F from turning negative where char is signed.
                 const uint16_t port = static_cast<uint16_t>((uint8_t(b[2]) << 8) | uint8_t(b[3]));
                 const std::string ip =
                     std::to_string(uint8_t(b[4])) + "." + std::to_string(uint8_t(b[5])) + "." +
                     std::to_string(uint8_t(b[6])) + "." + std::to_string(uint8_t(b[7]));
                 const bool socks4a = b[4] == 0 && b[5] == 0 && b[6] == 0 && b[7] != 0;

                 needNul(session, 8,
                         [this, session, port, ip, socks4a](size_t user_end)
                         {
                             {
                                 std::lock_guard lock(mutex_);
                                 // With the user "bob" at 8 the NUL is at 11, which gives
                                 // substr(8, 3).
                                 user_ = session->buffer.substr(8, user_end - 8);
                             }
                             auto finish = [this, session, port](const std::string& host)
                             {
                                 setTarget(host + ":" + std::to_string(port));
                                 auto reply = [granted = script_.socks4_grant,
                                               refusal = script_.socks4_refusal](bool ok)
                                 {
                                     std::string r(8, '\0');
                                     // The result is in the second byte: 0x5A when the target was
                                     // reached, otherwise the scripted refusal code, which
                                     // therefore also answers a failed connect. The port and
                                     // address bytes stay zero.
                                     r[1] = static_cast<char>(ok && granted ? 0x5A : refusal);
                                     return r;
                                 };
                                 // A scripted refusal goes out without contacting the target,
                                 // which has been recorded by this point.
                                 if (!script_.socks4_grant)
                                 {
                                     auto text = std::make_shared<std::string>(reply(false));
                                     asio::async_write(session->socket, asio::buffer(*text),
                                                       [session, text](std::error_code, size_t) {});
                                     return;
                                 }
                                 connectAndRelay(session, host, port, reply);
                             };

                             if (!socks4a)
                             {
                                 finish(ip);
                                 return;
                             }
                             needNul(session, user_end + 1,
                                     [session, user_end, finish](size_t host_end) {
                                         // After "bob" with its NUL at 11, the host "example.com"
                                         // fills 12 to 22 and its NUL is at 23, which gives
                                         // substr(12, 11).
                                         finish(session->buffer.substr(user_end + 1,
                                                                       host_end - user_end - 1));
                                     });
                         });
             });
    }

    // The greeting is the version, a count of methods and one byte for each method: 05 02 00 02
    // offers no authentication and user/password. The reply is the version and the chosen method.
    void readSocks5Greeting(const SessionPtr& session)
    {
        need(session, 2,
             [this, session]()
             {
                 const size_t methods = uint8_t(session->buffer[1]);
                 need(session, 2 + methods,
                      [this, session, methods]()
                      {
                          const std::string offered = session->buffer.substr(2, methods);
                          // Just the greeting is removed, so the next message starts at index 0
                          // whether it is still to come or was read along with this one.
                          session->buffer.erase(0, 2 + methods);

                          // 0xFF tells the client that no method is acceptable, and the session
                          // ends once it is sent. When the script wants authentication, 0x02 is
                          // chosen if the client offered it and 0xFF if not. When it does not,
                          // 0x00 is sent without looking at the offer.
                          uint8_t choice = 0x00;
                          if (script_.socks5_no_method)
                              choice = 0xFF;
                          else if (script_.socks5_auth)
                              choice = offered.find('\x02') != std::string::npos ? 0x02 : 0xFF;

                          auto text = std::make_shared<std::string>(
                              std::string("\x05", 1) + std::string(1, static_cast<char>(choice)));
                          asio::async_write(
                              session->socket, asio::buffer(*text),
                              [this, session, text, choice](std::error_code error, size_t)
                              {
                                  if (error || choice == 0xFF)
                                      return;
                                  if (choice == 0x02)
                                      readSocks5Auth(session);
                                  else
                                      readSocks5Request(session);
                              });
                      });
             });
    }

    // The message is a version byte, the user's length, the user, the password's length and the
    // password. The sizes become known one at a time, hence the three nested reads. For "bob" and
    // "pw" the second length is at 2 + 3 = 5, the password starts at 6 and the whole takes 3 + 3 +
    // 2 = 8 bytes.
    void readSocks5Auth(const SessionPtr& session)
    {
        need(session, 2,
             [this, session]()
             {
                 const size_t user_size = uint8_t(session->buffer[1]);
                 need(session, 3 + user_size,
                      [this, session, user_size]()
                      {
                          const size_t password_size = uint8_t(session->buffer[2 + user_size]);
                          need(session, 3 + user_size + password_size,
                               [this, session, user_size, password_size]()
                               {
                                   {
                                       std::lock_guard lock(mutex_);
                                       user_ = session->buffer.substr(2, user_size);
                                       password_ =
                                           session->buffer.substr(3 + user_size, password_size);
                                   }
                                   session->buffer.erase(0, 3 + user_size + password_size);
                                   // The script decides the outcome, not the credentials, which
                                   // are recorded either way. Status 0 means success and lets the
                                   // request follow; after status 1 the session ends.
                                   const bool ok = script_.socks5_accept_auth;
                                   auto text = std::make_shared<std::string>(
                                       std::string("\x01", 1) + std::string(1, ok ? '\0' : '\x01'));
                                   asio::async_write(
                                       session->socket, asio::buffer(*text),
                                       [this, session, text, ok](std::error_code error, size_t)
                                       {
                                           if (!error && ok)
                                               readSocks5Request(session);
                                       });
                               });
                      });
             });
    }

    void readSocks5Request(const SessionPtr& session)
    {
        // Byte 3 is the address type, and byte 4 is the first byte of the address or, for a host
        // name, its length. Five bytes are thus enough to work out the full size.
        need(session, 5,
             [this, session]()
             {
                 const uint8_t type = uint8_t(session->buffer[3]);
                 size_t address_size = 0;
                 size_t header = 4;
                 if (type == 1)
                     address_size = 4;
                 else if (type == 4)
                     address_size = 16;
                 else
                 {
                     address_size = uint8_t(session->buffer[4]);
                     header = 5;
                 }
                 // The final 2 bytes are the port. IPv4 needs 4 + 4 + 2 = 10 bytes, IPv6 4 + 16 +
                 // 2 = 22, and the name "localhost" 5 + 9 + 2 = 16, with its port at index 14.
                 need(session, header + address_size + 2,
                      [this, session, type, header, address_size]()
                      {
                          const std::string& b = session->buffer;
                          std::string host;
                          if (type == 1)
                          {
                              host = std::to_string(uint8_t(b[4])) + "." +
                                     std::to_string(uint8_t(b[5])) + "." +
                                     std::to_string(uint8_t(b[6])) + "." +
                                     std::to_string(uint8_t(b[7]));
                          }
                          else if (type == 4)
                          {
                              asio::ip::address_v6::bytes_type bytes;
                              std::copy(b.begin() + 4, b.begin() + 20, bytes.begin());
                              host = asio::ip::address_v6(bytes).to_string();
                          }
                          else
                          {
                              host = b.substr(5, address_size);
                          }
                          const size_t port_at = header + address_size;
                          const uint16_t port = static_cast<uint16_t>((uint8_t(b[port_at]) << 8) |
                                                                      uint8_t(b[port_at + 1]));
                          // An IPv6 address is recorded without brackets: ::1 with port 443 gives
                          // "::1:443".
                          setTarget(host + ":" + std::to_string(port));

                          auto reply = [code = script_.socks5_reply](bool ok)
                          {
                              // The length is given because the literal contains NULs, and the
                              // string would otherwise stop at the first. Byte 1 is the result:
                              // the scripted code when it is not zero, else 0 for success or 5 for
                              // a target that could not be resolved or reached.
                              std::string r("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10);
                              r[1] = static_cast<char>(code != 0 ? code : (ok ? 0 : 5));
                              return r;
                          };
                          if (script_.socks5_reply != 0)
                          {
                              auto text = std::make_shared<std::string>(reply(false));
                              asio::async_write(session->socket, asio::buffer(*text),
                                                [session, text](std::error_code, size_t) {});
                              return;
                          }
                          connectAndRelay(session, host, port, reply);
                      });
             });
    }

    const Script script_;
    // Declared last, so it is built after the state its handlers use and destroyed before it.
    // Handlers abandoned by stop() are freed with its event loop, and their sessions and relays
    // with them.
    LoopbackServer server_;
};

ScriptedProxy::ScriptedProxy(Script script) : impl_(std::make_unique<Impl>(script)) {}

// Defaulted here, where Impl is a complete type, as unique_ptr needs to delete it. Impl's
// destructor joins the server's thread, so no handler is running once this returns.
ScriptedProxy::~ScriptedProxy() = default;

uint16_t ScriptedProxy::port() const
{
    return impl_->port();
}

// Returns a copy made under the lock. The target is recorded before any attempt to connect, so it
// can be read after a refusal as well; it is empty until a request has been parsed.
std::string ScriptedProxy::requestedTarget() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->target_;
}

// The name as sent for SOCKS4 and SOCKS5, or the fixed "(basic)" marker for HTTP.
std::string ScriptedProxy::offeredUser() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->user_;
}

// Filled by the SOCKS5 user/password exchange alone; the other protocols leave it empty.
std::string ScriptedProxy::offeredPassword() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->password_;
}

int ScriptedProxy::connections() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->connections_;
}
