// Feeds arbitrary bytes to what crosses into the program from another process of this machine.
// The first byte picks the reader:
//   0: the rest as the proxy argument of the elevated updater (the text after "--proxy=" on the
//      command line of the process that runs as root), decoded, then applied to a curl handle as
//      the updater's downloads do; whatever decodes must survive writing and reading back.
//   1: the rest as a script of local peers talking to the single-instance guard's socket:
//      connect, write, hang up, run the loop. Whatever the guard hands on must be exactly the
//      body that one peer framed, at most once per peer.
//   2: the rest as the elevated updater's command line, each argument ended by a NUL byte as the
//      kernel passes them, through the classification main() makes of it; an updater command's
//      locale is then applied and its proxy argument read as road 0 reads it.
//   3: the rest as the elevated updater's standard input, a pipe, from which the updater mode
//      reads the proxy password: it must be the first line, whatever follows it.

#include "base/gui/single_instance_guard.h"
#include "base/gui/translation_manager.h"
#include "base/net/proxy_settings.h"
#include "base/net/scoped_curl.h"
#include "client/start/start_command.h"
#include "client/start/updater_input.h"
#include "fuzz/scratch_files.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace
{

// The kernel's limit for one argument (MAX_ARG_STRLEN).
constexpr size_t kMaxArgumentSize = 131072;
// A script moves at most this much through the guard's socket: its largest message and then some.
constexpr size_t kMaxScriptSize = SingleInstanceGuard::kMaxMessageSize + 65536;
constexpr size_t kMaxOpenPeers = 4;
constexpr int kMaxConnections = 8;
constexpr std::chrono::milliseconds kNever = std::chrono::hours(1);

// What a pipe takes before its writer would wait for a reader: the default, or as much as the
// pipe is grown to (enough to pass the password's bound).
constexpr size_t kDefaultPipeSize = 65536;
constexpr int kGrownPipeSize = 1024 * 1024;

void readProxyArgument(const QString& argument)
{
    const std::optional<ProxySettings> decoded = ProxySettings::proxyFromArgument(argument);
    if (!decoded)
        return;
    if (static_cast<int>(decoded->type) < 0 || static_cast<int>(decoded->type) > 5)
        abort();

    // The client writes what it read back for the copy it starts; that copy must read the same.
    const std::optional<ProxySettings> again =
        ProxySettings::proxyFromArgument(ProxySettings::proxyArgument(*decoded));
    if (!again || again->enabled != decoded->enabled || again->type != decoded->type ||
        again->address != decoded->address || again->port != decoded->port ||
        again->user_name != decoded->user_name || !again->password.isEmpty())
        abort();

    const QUrl url = ScopedCURL::proxyUrl(*decoded);
    if (!url.isEmpty() && url.host().isEmpty())
        abort();
    ScopedCURL curl;
    curl.setProxy(*decoded);
}

void proxyArgumentRoad(const uint8_t* data, size_t size)
{
    if (size > kMaxArgumentSize)
        return;
    // As QCoreApplication::arguments() gives it.
    readProxyArgument(
        QString::fromLocal8Bit(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}

void commandLineRoad(const uint8_t* data, size_t size)
{
    // The kernel's limits: the whole command line, and each argument.
    if (size > 4 * kMaxArgumentSize)
        return;
    std::vector<std::vector<char>> strings;
    strings.push_back({'f', 'y', 'r', 'e', 'l', '\0'});
    for (size_t pos = 0; pos < size;)
    {
        const auto* end = static_cast<const uint8_t*>(std::memchr(data + pos, 0, size - pos));
        const size_t length = end ? static_cast<size_t>(end - (data + pos)) : size - pos;
        if (length + 1 > kMaxArgumentSize)
            return;
        strings.emplace_back(data + pos, data + pos + length);
        strings.back().push_back('\0');
        pos += length + 1;
    }
    std::vector<char*> argv;
    for (std::vector<char>& string : strings) argv.push_back(string.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(strings.size());

    const StartCommand command = StartCommand::classify(argc, argv.data());
    const auto argument = [&](int index)
    {
        return QByteArray(argv[static_cast<size_t>(index)]);
    };
    switch (command.mode)
    {
        case StartCommand::Mode::MCP:
            if (argc != 2 || argument(1) != "--mcp")
                abort();
            return;
        case StartCommand::Mode::CLIENT:
            if (command.update_server || command.has_proxy || !command.channel.isEmpty() ||
                !command.locale.isEmpty() || !command.proxy_argument.isEmpty())
                abort();
            return;
        case StartCommand::Mode::UPDATER:
            break;
        default:
            abort();
    }

    // Only the two or three arguments of the updater, in their order, run as root.
    if (argc != 3 && argc != 4)
        abort();
    if (command.update_server != (argument(1) == "--update-server") ||
        command.update_server == !command.channel.isEmpty() ||
        (!command.update_server && !argument(1).startsWith("--channel=")) ||
        !argument(2).startsWith("--locale=") || command.locale.isEmpty() ||
        command.has_proxy != (argc == 4))
        abort();

    TranslationManager translations;
    translations.setLocale(command.locale);
    if (command.has_proxy)
        readProxyArgument(command.proxy_argument);
}

void standardInputRoad(const uint8_t* data, size_t size)
{
    // As the updater reads it: a QFile over the stream of a pipe that the client wrote and closed.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        abort();
    const int pipe_size = ::fcntl(fds[1], F_SETPIPE_SZ, kGrownPipeSize);
    if (size > (pipe_size > 0 ? static_cast<size_t>(pipe_size) : kDefaultPipeSize))
    {
        ::close(fds[0]);
        ::close(fds[1]);
        return;
    }
    for (size_t written = 0; written < size;)
    {
        const ssize_t result = ::write(fds[1], data + written, size - written);
        if (result <= 0)
            abort();
        written += static_cast<size_t>(result);
    }
    ::close(fds[1]);
    FILE* stream = ::fdopen(fds[0], "r");
    if (!stream)
        abort();
    std::optional<SecureString> password;
    {
        QFile input;
        if (!input.open(stream, QIODevice::ReadOnly))
            abort();
        password = UpdaterInput::readPassword(&input);
    }
    std::fclose(stream);

    const auto* end = static_cast<const uint8_t*>(std::memchr(data, '\n', size));
    const QByteArray line(reinterpret_cast<const char*>(data),
                          static_cast<qsizetype>(end ? end - data : size));
    if (line.size() > UpdaterInput::kMaxPasswordBytes)
    {
        if (password)
            abort();
    }
    else if (!password || password->toString() != QString::fromUtf8(line))
    {
        abort();
    }
}

class GuardScript
{
public:
    GuardScript(SingleInstanceGuard* guard, const QString& server_path)
        : guard_(guard), server_path_(server_path)
    {
        connection_ = QObject::connect(guard_, &SingleInstanceGuard::sig_messageReceived,
                                       [this](const QByteArray& message) { onDelivered(message); });
    }

    ~GuardScript()
    {
        QObject::disconnect(connection_);
        peers_.clear();
    }

    void run(const uint8_t* data, size_t size)
    {
        size_t pos = 0;
        auto next = [&]() -> uint8_t
        {
            return pos < size ? data[pos++] : 0;
        };

        // Either limit may run out at any turn of the loop, or never within the script.
        const uint8_t config = next();
        SingleInstanceGuard::Timeouts timeouts;
        timeouts.transfer = (config & 1) ? std::chrono::milliseconds(0) : kNever;
        timeouts.disconnect = (config & 2) ? std::chrono::milliseconds(0) : kNever;
        guard_->setTimeouts(timeouts);

        while (pos < size)
        {
            const uint8_t op = next();
            switch (op % 5)
            {
                case 0:
                    connectPeer();
                    break;
                case 1:
                case 2:
                {
                    Peer* peer = pick(next());
                    // A length of one byte, or the rest of the script.
                    size_t length = op % 5 == 1 ? next() : size - pos;
                    length = std::min(length, size - pos);
                    if (peer)
                        write(peer, data + pos, length);
                    pos += length;
                    break;
                }
                case 3:
                {
                    const uint8_t which = next();
                    if (Peer* peer = pick(which))
                    {
                        if (which & 0x80)
                            peer->socket->abort();
                        else
                            peer->socket->disconnectFromServer();
                    }
                    break;
                }
                case 4:
                    pump(1 + next() % 4);
                    break;
            }
        }
        pump(2);

        // Everyone hangs up; the guard finishes with each and serves the next.
        for (Peer& peer : peers_) peer.socket->abort();
        pump(4 * kMaxConnections);

        // Then it must be idle: a well-behaved second process gets its answer and its message
        // through without any limit running out.
        guard_->setTimeouts({kNever, kNever});
        const int before = deliveries_;
        connections_ = 0;
        connectPeer();
        Peer& probe = peers_.back();
        const QByteArray message(SingleInstanceGuard::kActivateWindow);
        QByteArray framed(4, Qt::Uninitialized);
        qToBigEndian<qint32>(static_cast<qint32>(message.size()), framed.data());
        framed.append(message);
        write(&probe, reinterpret_cast<const uint8_t*>(framed.constData()),
              static_cast<size_t>(framed.size()));
        for (int i = 0; i < 20 && probe.socket->bytesAvailable() < 2; ++i)
        {
            pump(1);
            probe.socket->waitForReadyRead(0);
        }
        if (probe.socket->readAll() != SingleInstanceGuard::kOkMessage)
            abort();
        probe.socket->disconnectFromServer();
        for (int i = 0; i < 20 && deliveries_ == before; ++i) pump(1);
        if (deliveries_ != before + 1 || !probe.delivered)
            abort();
        peers_.clear();
        pump(2);
    }

private:
    struct Peer
    {
        std::unique_ptr<QLocalSocket> socket;
        QByteArray written;
        bool delivered = false;
    };

    void connectPeer()
    {
        if (connections_ >= kMaxConnections || openPeers() >= kMaxOpenPeers)
            return;
        ++connections_;
        Peer peer;
        peer.socket = std::make_unique<QLocalSocket>();
        peer.socket->connectToServer(server_path_);
        if (!peer.socket->waitForConnected(1000))
            abort();  // The guard's server must take every local connection.
        peers_.push_back(std::move(peer));
    }

    size_t openPeers() const
    {
        size_t open = 0;
        for (const Peer& peer : peers_)
            open += peer.socket->state() == QLocalSocket::ConnectedState ? 1 : 0;
        return open;
    }

    Peer* pick(uint8_t which)
    {
        if (peers_.empty())
            return nullptr;
        return &peers_[which % peers_.size()];
    }

    void write(Peer* peer, const uint8_t* data, size_t length)
    {
        if (peer->socket->state() != QLocalSocket::ConnectedState || length == 0)
            return;
        const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
        peer->socket->write(bytes);
        peer->socket->flush();
        peer->written.append(bytes);
    }

    static void pump(int rounds)
    {
        for (int i = 0; i < rounds; ++i)
        {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // A message is handed on only whole, as its sender framed it, and once per sender.
    void onDelivered(const QByteArray& message)
    {
        if (message.isEmpty() || message.size() > SingleInstanceGuard::kMaxMessageSize)
            abort();
        // Newest first: the end-of-script probe sends what others may have sent before it.
        for (auto it = peers_.rbegin(); it != peers_.rend(); ++it)
        {
            Peer& peer = *it;
            const QByteArray& written = peer.written;
            if (peer.delivered || written.size() < 4 + message.size())
                continue;
            if (qFromBigEndian<qint32>(written.constData()) != message.size())
                continue;
            if (written.mid(4, message.size()) == message)
            {
                peer.delivered = true;
                ++deliveries_;
                return;
            }
        }
        abort();
    }

    SingleInstanceGuard* const guard_;
    const QString server_path_;
    QMetaObject::Connection connection_;
    std::vector<Peer> peers_;
    int connections_ = 0;
    int deliveries_ = 0;
};

struct Guard
{
    std::unique_ptr<QTemporaryDir> dir = memoryScratchDir("privilege_boundary_fuzzer");
    std::unique_ptr<SingleInstanceGuard> guard;
    QString server_path;
};

Guard* guard()
{
    // One first instance for the whole run, as in the program: every peer talks to the same
    // server, which must be idle again after each script.
    static Guard* const instance = []()
    {
        auto* made = new Guard;
        made->guard = std::make_unique<SingleInstanceGuard>(
            SingleInstanceGuard::lockDirectoryFor(made->dir->path(), ::getuid()),
            QStringLiteral("fuzz"));
        made->guard->setInstanceKey(QStringLiteral("db"));
        if (made->guard->isRunning())
            abort();
        made->server_path =
            made->guard->lockDirectory() + QLatin1Char('/') + made->guard->serverName();
        return made;
    }();
    return instance;
}

void guardRoad(const uint8_t* data, size_t size)
{
    if (size > kMaxScriptSize)
        return;
    GuardScript script(guard()->guard.get(), guard()->server_path);
    script.run(data, size);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /* argc */, char*** /* argv */)
{
    static int argc = 1;
    static char name[] = "privilege_boundary_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    guard();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    switch (data[0] % 4)
    {
        case 0:
            proxyArgumentRoad(data + 1, size - 1);
            break;
        case 1:
            guardRoad(data + 1, size - 1);
            break;
        case 2:
            commandLineRoad(data + 1, size - 1);
            break;
        case 3:
            standardInputRoad(data + 1, size - 1);
            break;
    }
    return 0;
}
