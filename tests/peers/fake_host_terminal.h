#ifndef TESTS_PEERS_FAKE_HOST_TERMINAL_H
#define TESTS_PEERS_FAKE_HOST_TERMINAL_H

#include "messages/terminal.pb.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class FakeHost;
struct ZSTD_CCtx_s;

// The terminal side of a host, written from the terminal channel's wire rules: it checks the
// sign-in against one account (a wrong one gets result 2), then runs a real shell in a pseudo
// terminal sized by every Resize, writes the client's Data into it and sends everything the shell
// prints as one zstd stream, chunk after chunk, on channel 0 (one stream for the object's life:
// it plays one connection). Tests may also send output and
// results of their own into the same stream.
//
// Plug answer() into FakeHost::Options::responder and attach() the host once it exists. Safe to
// call from any thread; the shell's output is read on a thread of its own. The shell is killed by
// the process id it was started with.
class FakeTerminalHost
{
public:
    struct Options
    {
        std::string user_name = "user";
        std::string password = "password";
        std::string shell = "/bin/bash";
        // Where the shell starts; the current folder when empty.
        std::string working_dir;
    };

    explicit FakeTerminalHost(Options options);
    ~FakeTerminalHost();

    void attach(FakeHost* host);
    // Kills the shell, joins the reader and sends nothing more; before the host goes away.
    void stop();

    // For FakeHost::Options::responder.
    std::optional<QByteArray> answer(uint8_t channel_id, const QByteArray& payload);

    // Output of the host's own, compressed into the connection's stream.
    void sendOutput(const QByteArray& output);
    void sendResult(int code);

    std::vector<proto::terminal::ClientToHost> received() const;
    bool shellRunning() const;
    QSize ptySize() const;
    // Everything the shell printed so far, uncompressed.
    QByteArray shellOutput() const;

private:
    void startShell();
    void readLoop();
    void sendCompressed(const QByteArray& output);

    const Options options_;
    FakeHost* host_ = nullptr;  // Not owned.

    mutable std::mutex mutex_;
    std::vector<proto::terminal::ClientToHost> received_;
    QByteArray shell_output_;
    QSize size_{80, 24};
    int master_fd_ = -1;
    int pid_ = -1;

    std::mutex stream_mutex_;  // Guards the compression stream and the order of the chunks.
    ZSTD_CCtx_s* cctx_ = nullptr;

    std::atomic<bool> stop_{false};
    std::thread reader_;
};

#endif  // TESTS_PEERS_FAKE_HOST_TERMINAL_H
