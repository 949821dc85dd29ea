#ifndef TESTS_PEERS_FAKE_HOST_CHAT_H
#define TESTS_PEERS_FAKE_HOST_CHAT_H

#include "messages/chat.pb.h"

#include <QByteArray>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class FakeHost;

// The chat side of a host: keeps every envelope the client sends on channel 0 (and counts what
// does not parse) and sends messages, statuses or raw payloads as the host's user would.
//
// Plug answer() into FakeHost::Options::responder and attach() the host once it exists. Safe to
// call from any thread.
class FakeChatHost
{
public:
    void attach(FakeHost* host);

    // For FakeHost::Options::responder; never answers by itself.
    std::optional<QByteArray> answer(uint8_t channel_id, const QByteArray& payload);

    void sendMessage(const std::string& source, const std::string& text, int64_t timestamp);
    void sendStatus(const std::string& source, proto::chat::Status_Code code);
    void sendRaw(const QByteArray& payload);

    std::vector<proto::chat::Chat> received() const;
    int unparsedCount() const;

private:
    mutable std::mutex mutex_;
    FakeHost* host_ = nullptr;  // Not owned.
    std::vector<proto::chat::Chat> received_;
    int unparsed_ = 0;
};

#endif  // TESTS_PEERS_FAKE_HOST_CHAT_H
