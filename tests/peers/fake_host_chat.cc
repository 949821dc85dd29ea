#include "tests/peers/fake_host_chat.h"

#include "tests/peers/fake_host.h"

void FakeChatHost::attach(FakeHost* host)
{
    std::lock_guard lock(mutex_);
    host_ = host;
}

std::optional<QByteArray> FakeChatHost::answer(uint8_t channel_id, const QByteArray& payload)
{
    if (channel_id != 0)
        return std::nullopt;
    proto::chat::Chat chat;
    std::lock_guard lock(mutex_);
    if (chat.ParseFromArray(payload.constData(), static_cast<int>(payload.size())))
        received_.push_back(chat);
    else
        ++unparsed_;
    return std::nullopt;
}

void FakeChatHost::sendMessage(const std::string& source, const std::string& text,
                               int64_t timestamp)
{
    proto::chat::Chat chat;
    chat.mutable_chat_message()->set_source(source);
    chat.mutable_chat_message()->set_text(text);
    chat.mutable_chat_message()->set_timestamp(timestamp);
    sendRaw(QByteArray::fromStdString(chat.SerializeAsString()));
}

void FakeChatHost::sendStatus(const std::string& source, proto::chat::Status_Code code)
{
    proto::chat::Chat chat;
    chat.mutable_chat_status()->set_source(source);
    chat.mutable_chat_status()->set_code(code);
    sendRaw(QByteArray::fromStdString(chat.SerializeAsString()));
}

void FakeChatHost::sendRaw(const QByteArray& payload)
{
    FakeHost* host = nullptr;
    {
        std::lock_guard lock(mutex_);
        host = host_;
    }
    if (host)
        host->send(0, payload);
}

std::vector<proto::chat::Chat> FakeChatHost::received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

int FakeChatHost::unparsedCount() const
{
    std::lock_guard lock(mutex_);
    return unparsed_;
}
