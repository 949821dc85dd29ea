#include "tests/peers/fake_system_info_host.h"

void FakeSystemInfoHost::setFixtures(const std::map<std::string, std::string>& fixtures)
{
    std::lock_guard lock(mutex_);
    for (const auto& [name, bytes] : fixtures)
    {
        proto::system_info::SystemInfo reply;
        if (reply.ParseFromString(bytes))
            replies_[reply.header().category()] = QByteArray::fromStdString(bytes);
    }
}

void FakeSystemInfoHost::setSilent(const std::string& category, bool silent)
{
    std::lock_guard lock(mutex_);
    if (silent)
        silent_.insert(category);
    else
        silent_.erase(category);
}

void FakeSystemInfoHost::setOverride(const std::string& category, const QByteArray& payload)
{
    std::lock_guard lock(mutex_);
    overrides_[category] = payload;
}

void FakeSystemInfoHost::clearOverride(const std::string& category)
{
    std::lock_guard lock(mutex_);
    overrides_.erase(category);
}

std::optional<QByteArray> FakeSystemInfoHost::answer(uint8_t channel_id, const QByteArray& payload)
{
    if (channel_id != 0)
        return std::nullopt;

    proto::system_info::SystemInfoRequest request;
    if (!request.ParseFromArray(payload.constData(), static_cast<int>(payload.size())))
        return std::nullopt;

    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    const std::string& category = request.category();
    if (silent_.count(category))
        return std::nullopt;
    if (auto it = overrides_.find(category); it != overrides_.end())
        return it->second;
    if (auto it = replies_.find(category); it != replies_.end())
        return it->second;

    // A category without a fixture: the header alone, as a host that does not report it.
    proto::system_info::SystemInfo reply;
    reply.mutable_header()->set_category(category);
    return QByteArray::fromStdString(reply.SerializeAsString());
}

std::vector<proto::system_info::SystemInfoRequest> FakeSystemInfoHost::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

void FakeSystemInfoHost::clearRequests()
{
    std::lock_guard lock(mutex_);
    requests_.clear();
}

QByteArray FakeSystemInfoHost::fixture(const std::string& category) const
{
    std::lock_guard lock(mutex_);
    auto it = replies_.find(category);
    return it == replies_.end() ? QByteArray() : it->second;
}

// static
QByteArray FakeSystemInfoHost::replyOfSize(const std::string& category, int size)
{
    proto::system_info::SystemInfo reply;
    reply.mutable_header()->set_category(category);
    reply.mutable_computer()->set_name("x");
    const int base = static_cast<int>(reply.ByteSizeLong());
    // The name's length prefix grows with the name; settle it in a few steps.
    int name_size = size - base + 1;
    for (int i = 0; i < 4 && name_size > 0; ++i)
    {
        reply.mutable_computer()->set_name(std::string(static_cast<size_t>(name_size), 'n'));
        name_size += size - static_cast<int>(reply.ByteSizeLong());
    }
    return QByteArray::fromStdString(reply.SerializeAsString());
}
