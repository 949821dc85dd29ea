/*
 * Plays the desktop side of a host for tests on top of FakeHost. Incoming payloads reach answer()
 * through the responder set in the constructor; it replies from the capabilities and session list
 * fixed at construction, or passes task manager traffic to its own object. The send methods
 * serialize a protobuf message and push it on the matching channel when a test asks. The message
 * getters parse again, on each call, the payloads that host_ returns for a channel.
 */
#include "tests/peers/fake_desktop_host.h"

#include "tests/support/codec_tools.h"

namespace
{

constexpr uint8_t kControl = 1;
constexpr uint8_t kVideo = 3;
constexpr uint8_t kInput = 5;
constexpr uint8_t kTaskManager = 11;
constexpr uint8_t kTools = 12;

QByteArray bytes(const google::protobuf::MessageLite& message)
{
    const std::string data = message.SerializeAsString();
    return QByteArray(data.data(), static_cast<qsizetype>(data.size()));
}

// Payloads that don't parse are dropped silently, so the result can be shorter than the input and
// its positions need not match those of inputPayloads().
template <typename Message>
std::vector<Message> parseAll(const std::vector<QByteArray>& payloads)
{
    std::vector<Message> messages;
    for (const QByteArray& payload : payloads)
    {
        Message message;
        if (message.ParseFromArray(payload.constData(), static_cast<int>(payload.size())))
            messages.push_back(std::move(message));
    }
    return messages;
}

}  // namespace

FakeDesktopHost::FakeDesktopHost(FakeHost::Options options,
                                 proto::control::Capabilities capabilities,
                                 proto::control::SessionList session_list)
    : capabilities_(std::move(capabilities)), session_list_(std::move(session_list))
{
    // These three settings replace whatever the caller put in |options|. The host is made last,
    // when the members that answer() reads are already built.
    options.echo_user_data = false;
    options.record_payloads = true;
    options.responder = [this](uint8_t channel_id, const QByteArray& payload)
    {
        return answer(channel_id, payload);
    };
    host_ = std::make_unique<FakeHost>(std::move(options));
}

FakeDesktopHost::~FakeDesktopHost()
{
    // The responder points back at this object, so the host goes before the members that answer()
    // uses.
    host_.reset();
}

std::optional<QByteArray> FakeDesktopHost::answer(uint8_t channel_id, const QByteArray& payload)
{
    if (channel_id == kTaskManager)
        return task_manager_.answer(payload);
    if (channel_id != kControl)
        return std::nullopt;
    // A payload that doesn't parse, or that asks for neither of the two things below, gets no
    // reply.
    proto::control::ClientToHost message;
    if (!message.ParseFromArray(payload.constData(), static_cast<int>(payload.size())))
        return std::nullopt;

    proto::control::HostToClient reply;
    if (message.has_capabilities())
        *reply.mutable_capabilities() = capabilities_;
    else if (message.has_sessions_request())
        *reply.mutable_session_list() = session_list_;
    else
        return std::nullopt;
    return bytes(reply);
}

// static
std::vector<proto::video::Packet> FakeDesktopHost::videoPackets(proto::video::Encoding encoding,
                                                                const QSize& size, int frames)
{
    std::vector<proto::video::Packet> packets;
    test::EncodeOptions options;
    // Any encoding but VP8 is made with the VP9 codec, while the packet keeps the value the caller
    // passed.
    options.codec =
        encoding == proto::video::ENCODING_VP8 ? QStringLiteral("vp8") : QStringLiteral("vp9");
    options.size = size;
    options.frames = frames;
    // No stream means an empty vector, so a caller must check for packets before using the first.
    std::optional<test::IvfStream> stream = test::makeTestStream(options);
    if (!stream)
        return packets;

    for (const test::IvfFrame& frame : stream->frames)
    {
        proto::video::Packet packet;
        packet.set_encoding(encoding);
        packet.set_data(frame.data.constData(), static_cast<size_t>(frame.data.size()));
        // Format and key flag go only on key frames. For 640x480, video rect and screen size are
        // both 640x480, so the picture fills the screen.
        if (frame.key_frame)
        {
            proto::video::PacketFormat* format = packet.mutable_format();
            format->mutable_video_rect()->set_width(size.width());
            format->mutable_video_rect()->set_height(size.height());
            format->mutable_screen_size()->set_width(size.width());
            format->mutable_screen_size()->set_height(size.height());
            packet.set_flags(proto::video::PACKET_FLAG_IS_KEY_FRAME);
        }
        // Every packet marks the whole picture as changed; the position is left unset.
        proto::video::Rect* rect = packet.add_dirty_rect();
        rect->set_width(size.width());
        rect->set_height(size.height());
        packets.push_back(std::move(packet));
    }
    return packets;
}

void FakeDesktopHost::sendVideoPacket(const proto::video::Packet& packet)
{
    proto::video::HostToClient message;
    *message.mutable_packet() = packet;
    host_->send(kVideo, bytes(message));
}

void FakeDesktopHost::sendVideoError(proto::video::ErrorCode error_code)
{
    proto::video::HostToClient message;
    // The packet carries just the error code, with no data or format.
    message.mutable_packet()->set_error_code(error_code);
    host_->send(kVideo, bytes(message));
}

void FakeDesktopHost::sendControl(const proto::control::HostToClient& message)
{
    host_->send(kControl, bytes(message));
}

void FakeDesktopHost::sendCredentialsRequest(proto::control::CredentialsRequest::Reason reason)
{
    proto::control::HostToClient message;
    message.mutable_credentials_request()->set_screen_type(
        proto::control::CredentialsRequest::SCREEN_TYPE_LOGON);
    message.mutable_credentials_request()->set_reason(reason);
    sendControl(message);
}

std::vector<proto::control::ClientToHost> FakeDesktopHost::controlMessages() const
{
    return parseAll<proto::control::ClientToHost>(host_->payloads(kControl));
}

std::vector<proto::input::ClientToHost> FakeDesktopHost::inputMessages() const
{
    return parseAll<proto::input::ClientToHost>(host_->payloads(kInput));
}

std::vector<proto::video::ClientToHost> FakeDesktopHost::videoMessages() const
{
    return parseAll<proto::video::ClientToHost>(host_->payloads(kVideo));
}

std::vector<QByteArray> FakeDesktopHost::inputPayloads() const
{
    return host_->payloads(kInput);
}

void FakeDesktopHost::sendTools(const proto::tools::HostToClient& message)
{
    host_->send(kTools, bytes(message));
}

std::vector<proto::tools::ClientToHost> FakeDesktopHost::toolsMessages() const
{
    return parseAll<proto::tools::ClientToHost>(host_->payloads(kTools));
}
