#include "tests/peers/fake_host_terminal.h"

#include "tests/peers/fake_host.h"

#include <pty.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zstd.h>

#include <cstring>

FakeTerminalHost::FakeTerminalHost(Options options)
    : options_(std::move(options)), cctx_(ZSTD_createCCtx())
{
}

FakeTerminalHost::~FakeTerminalHost()
{
    stop();
    ZSTD_freeCCtx(cctx_);
}

void FakeTerminalHost::attach(FakeHost* host)
{
    std::lock_guard lock(mutex_);
    host_ = host;
}

std::optional<QByteArray> FakeTerminalHost::answer(uint8_t channel_id, const QByteArray& payload)
{
    if (channel_id != 0)
        return std::nullopt;
    proto::terminal::ClientToHost message;
    if (!message.ParseFromArray(payload.constData(), static_cast<int>(payload.size())))
        return std::nullopt;
    {
        std::lock_guard lock(mutex_);
        received_.push_back(message);
    }

    if (message.has_credentials())
    {
        if (message.credentials().user_name() != options_.user_name ||
            message.credentials().password() != options_.password)
        {
            proto::terminal::HostToClient reply;
            reply.mutable_result()->set_code(proto::terminal::Result::CODE_ACCESS_DENIED);
            return QByteArray::fromStdString(reply.SerializeAsString());
        }
        if (!shellRunning())
            startShell();
        return std::nullopt;
    }

    std::lock_guard lock(mutex_);
    if (message.has_resize())
    {
        size_ = QSize(static_cast<int>(message.resize().columns()),
                      static_cast<int>(message.resize().rows()));
        if (master_fd_ >= 0)
        {
            winsize ws = {};
            ws.ws_col = static_cast<unsigned short>(size_.width());
            ws.ws_row = static_cast<unsigned short>(size_.height());
            ::ioctl(master_fd_, TIOCSWINSZ, &ws);
        }
    }
    else if (message.has_data() && master_fd_ >= 0)
    {
        const std::string& data = message.data().data();
        size_t written = 0;
        while (written < data.size())
        {
            const ssize_t n = ::write(master_fd_, data.data() + written, data.size() - written);
            if (n <= 0)
                break;
            written += static_cast<size_t>(n);
        }
    }
    return std::nullopt;
}

void FakeTerminalHost::startShell()
{
    // Everything the child needs is made before the fork: after it only exec-safe calls run.
    const std::string shell = options_.shell;
    const std::string dir = options_.working_dir;
    std::vector<std::string> env_strings = {"TERM=xterm-256color", "PS1=$ ", "HOME=/tmp",
                                            "PATH=/usr/local/bin:/usr/bin:/bin", "LANG=C.UTF-8"};
    std::vector<char*> envp;
    for (std::string& entry : env_strings) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string arg0 = shell, arg1 = "--norc", arg2 = "--noprofile", arg3 = "-i";
    char* argv[] = {arg0.data(), arg1.data(), arg2.data(), arg3.data(), nullptr};

    winsize ws = {};
    {
        std::lock_guard lock(mutex_);
        ws.ws_col = static_cast<unsigned short>(size_.width());
        ws.ws_row = static_cast<unsigned short>(size_.height());
    }
    int master = -1;
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, &ws);
    if (pid < 0)
        return;
    if (pid == 0)
    {
        if (!dir.empty() && ::chdir(dir.c_str()) != 0)
            ::_exit(126);
        ::execve(shell.c_str(), argv, envp.data());
        ::_exit(127);
    }

    {
        std::lock_guard lock(mutex_);
        master_fd_ = master;
        pid_ = pid;
    }
    stop_ = false;
    reader_ = std::thread([this] { readLoop(); });
}

void FakeTerminalHost::stop()
{
    {
        std::lock_guard stream_lock(stream_mutex_);
        std::lock_guard lock(mutex_);
        host_ = nullptr;
    }
    int pid = -1;
    {
        std::lock_guard lock(mutex_);
        pid = pid_;
    }
    if (pid > 0)
        ::kill(pid, SIGKILL);
    stop_ = true;
    if (reader_.joinable())
        reader_.join();
    std::lock_guard lock(mutex_);
    if (pid_ > 0)
        ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    if (master_fd_ >= 0)
        ::close(master_fd_);
    master_fd_ = -1;
}

void FakeTerminalHost::readLoop()
{
    int fd = -1;
    {
        std::lock_guard lock(mutex_);
        fd = master_fd_;
    }
    char buffer[16384];
    while (!stop_)
    {
        pollfd pfd = {fd, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, 50);
        if (ready <= 0)
            continue;
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n <= 0)
            break;
        const QByteArray chunk(buffer, static_cast<qsizetype>(n));
        {
            std::lock_guard lock(mutex_);
            shell_output_ += chunk;
        }
        sendCompressed(chunk);
    }
}

void FakeTerminalHost::sendCompressed(const QByteArray& output)
{
    std::lock_guard stream_lock(stream_mutex_);
    FakeHost* host = nullptr;
    {
        std::lock_guard lock(mutex_);
        host = host_;
    }
    if (!host)
        return;

    QByteArray compressed;
    ZSTD_inBuffer in = {output.constData(), static_cast<size_t>(output.size()), 0};
    std::vector<char> out_buffer(ZSTD_CStreamOutSize());
    size_t remaining = 0;
    do
    {
        ZSTD_outBuffer out = {out_buffer.data(), out_buffer.size(), 0};
        remaining = ZSTD_compressStream2(cctx_, &out, &in, ZSTD_e_flush);
        if (ZSTD_isError(remaining))
            return;
        compressed.append(out_buffer.data(), static_cast<qsizetype>(out.pos));
    } while (remaining != 0 || in.pos < in.size);

    proto::terminal::HostToClient message;
    message.mutable_data()->set_data(compressed.constData(),
                                     static_cast<size_t>(compressed.size()));
    host->send(0, QByteArray::fromStdString(message.SerializeAsString()));
}

void FakeTerminalHost::sendOutput(const QByteArray& output)
{
    sendCompressed(output);
}

void FakeTerminalHost::sendResult(int code)
{
    FakeHost* host = nullptr;
    {
        std::lock_guard lock(mutex_);
        host = host_;
    }
    if (!host)
        return;
    proto::terminal::HostToClient message;
    message.mutable_result()->set_code(static_cast<proto::terminal::Result_Code>(code));
    host->send(0, QByteArray::fromStdString(message.SerializeAsString()));
}

std::vector<proto::terminal::ClientToHost> FakeTerminalHost::received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

bool FakeTerminalHost::shellRunning() const
{
    std::lock_guard lock(mutex_);
    return pid_ > 0;
}

QSize FakeTerminalHost::ptySize() const
{
    std::lock_guard lock(mutex_);
    return size_;
}

QByteArray FakeTerminalHost::shellOutput() const
{
    std::lock_guard lock(mutex_);
    return shell_output_;
}
