#ifndef TESTS_PEERS_FAKE_DESKTOP_HOST_H
#define TESTS_PEERS_FAKE_DESKTOP_HOST_H

#include "messages/desktop_control.pb.h"
#include "messages/desktop_input.pb.h"
#include "messages/desktop_tools.pb.h"
#include "messages/desktop_video.pb.h"
#include "tests/peers/fake_host.h"
#include "tests/peers/fake_host_task_manager.h"

#include <QSize>

#include <memory>
#include <mutex>
#include <vector>

// The desktop side of a host, written from the channel rules rather than the client's code: on
// the control channel (1) it answers the client's capabilities with its own and a sessions
// request with its session list; it sends credential requests, real VP8/VP9 pictures (encoded by
// vpxenc) on the video channel (3) and cursor messages (4) on demand; and it reads back what
// the client sent on channels 1, 3 and 5 (configurations, session requests, credentials,
// preferred sizes and all input). It plays the task manager on channel 11
// (FakeTaskManagerHost), and sends tool lists and script output and results on channel 12.
//
// Owns its FakeHost; safe to call from any thread.
class FakeDesktopHost
{
public:
    FakeDesktopHost(FakeHost::Options options, proto::control::Capabilities capabilities,
                    proto::control::SessionList session_list);
    ~FakeDesktopHost();

    FakeHost& host() { return *host_; }
    uint16_t port() const { return host_->port(); }

    // Packets of a moving test pattern: the first is a key frame that carries the format.
    static std::vector<proto::video::Packet> videoPackets(proto::video::Encoding encoding,
                                                          const QSize& size, int frames);

    void sendVideoPacket(const proto::video::Packet& packet);
    void sendVideoError(proto::video::ErrorCode error_code);
    void sendControl(const proto::control::HostToClient& message);
    void sendCredentialsRequest(proto::control::CredentialsRequest::Reason reason);

    // What the client sent, parsed, oldest first.
    std::vector<proto::control::ClientToHost> controlMessages() const;
    std::vector<proto::input::ClientToHost> inputMessages() const;
    std::vector<proto::video::ClientToHost> videoMessages() const;
    // The raw input payloads, for byte checks.
    std::vector<QByteArray> inputPayloads() const;

    // The task manager channel (11): lists and commands.
    FakeTaskManagerHost& taskManager() { return task_manager_; }
    // The tools channel (12): tool lists, script output and results from the host, and what the
    // client asked for.
    void sendTools(const proto::tools::HostToClient& message);
    std::vector<proto::tools::ClientToHost> toolsMessages() const;

private:
    std::optional<QByteArray> answer(uint8_t channel_id, const QByteArray& payload);

    mutable std::mutex mutex_;
    const proto::control::Capabilities capabilities_;
    const proto::control::SessionList session_list_;
    FakeTaskManagerHost task_manager_;
    std::unique_ptr<FakeHost> host_;
};

#endif  // TESTS_PEERS_FAKE_DESKTOP_HOST_H
