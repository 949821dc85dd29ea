#include "tests/peers/fake_sync_storage.h"

#include "base/crypto/random.h"

namespace
{

QByteArray bytesOf(const google::protobuf::MessageLite& message)
{
    return QByteArray::fromStdString(message.SerializeAsString());
}

}  // namespace

FakeSyncStorage::FakeSyncStorage() = default;

FakeRouter::SyncPeerHook FakeSyncStorage::hook()
{
    return [this](const QByteArray& message, const FakeRouter::SyncCall& call)
    {
        onMessage(message, call);
    };
}

void FakeSyncStorage::fail(Fault fault)
{
    std::lock_guard lock(mutex_);
    faults_.push_back(fault);
}

void FakeSyncStorage::setStorage(const QString& account, const Storage& storage)
{
    std::lock_guard lock(mutex_);
    storages_[account.toLower()] = storage;
}

void FakeSyncStorage::clear(const QString& account)
{
    std::lock_guard lock(mutex_);
    storages_.erase(account.toLower());
}

std::optional<FakeSyncStorage::Storage> FakeSyncStorage::storage(const QString& account) const
{
    std::lock_guard lock(mutex_);
    auto found = storages_.find(account.toLower());
    if (found == storages_.end())
        return std::nullopt;
    return found->second;
}

std::vector<proto::router::SyncToRouter> FakeSyncStorage::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

bool FakeSyncStorage::waitForRequests(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return requests_changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

// static
QByteArray FakeSyncStorage::newId()
{
    return Random::byteArray(16);
}

proto::router::SyncStorageInfo FakeSyncStorage::infoOf(const Storage& storage) const
{
    proto::router::SyncStorageInfo info;
    info.set_error_code("ok");
    info.set_storage_id(storage.id.toStdString());
    info.set_revision(storage.revision);
    info.set_key_revision(storage.key_revision);
    *info.mutable_key() = storage.key;
    return info;
}

proto::router::SyncStorageInfo FakeSyncStorage::answerKeyRequest(
    const QString& account, const proto::router::SyncStorageKeyRequest& request, bool* changed)
{
    proto::router::SyncStorageInfo info;
    auto found = storages_.find(account);
    const bool exists = found != storages_.end();
    const bool same_id = exists && request.storage_id() == found->second.id.toStdString();

    switch (request.mode())
    {
        case proto::router::SyncStorageKeyRequest::MODE_CREATE:
        {
            if (exists)
            {
                info.set_error_code("already_exists");
                return info;
            }
            Storage storage;
            storage.id = newId();
            storage.key = request.key();
            storages_[account] = storage;
            *changed = true;
            return infoOf(storage);
        }
        case proto::router::SyncStorageKeyRequest::MODE_MODIFY:
        {
            if (!same_id)
            {
                info.set_error_code("not_found");
                return info;
            }
            Storage& storage = found->second;
            if (request.key_revision() != storage.key_revision)
            {
                info = infoOf(storage);
                info.set_error_code("conflict");
                return info;
            }
            storage.key = request.key();
            ++storage.key_revision;
            ++storage.revision;
            *changed = true;
            return infoOf(storage);
        }
        case proto::router::SyncStorageKeyRequest::MODE_RESET:
        {
            // An empty id asks for a storage where there is none; a stale one finds none.
            if (request.storage_id().empty() ? exists : !same_id)
            {
                info.set_error_code(exists ? "already_exists" : "not_found");
                return info;
            }
            Storage storage;
            storage.id = newId();
            storage.key = request.key();
            storage.revision = exists ? found->second.revision + 1 : 1;
            storages_[account] = storage;
            *changed = true;
            info = infoOf(storage);
            info.set_reset(true);
            return info;
        }
        default:
            info.set_error_code("invalid_request");
            return info;
    }
}

void FakeSyncStorage::onMessage(const QByteArray& message, const FakeRouter::SyncCall& call)
{
    proto::router::SyncToRouter request;
    if (!request.ParseFromArray(message.constData(), static_cast<int>(message.size())))
        return;

    const QString account = call.account.toLower();
    proto::router::SyncStorageInfo info;
    int64_t request_id = 0;
    bool changed = false;
    std::optional<Fault> fault;
    std::optional<int64_t> notify_revision;
    {
        std::lock_guard lock(mutex_);
        const int64_t previous_id = requests_.empty() ? 0
                                    : requests_.back().has_storage_info_request()
                                        ? requests_.back().storage_info_request().request_id()
                                        : requests_.back().storage_key_request().request_id();
        requests_.push_back(request);
        requests_changed_.notify_all();

        if (request.has_storage_info_request())
        {
            request_id = request.storage_info_request().request_id();
            auto found = storages_.find(account);
            if (found == storages_.end())
                info.set_error_code("not_found");
            else
                info = infoOf(found->second);
        }
        else if (request.has_storage_key_request())
        {
            request_id = request.storage_key_request().request_id();
            info = answerKeyRequest(account, request.storage_key_request(), &changed);
            if (changed)
                notify_revision = storages_[account].revision;
        }
        else
        {
            // Records are not kept here.
            return;
        }

        if (!faults_.empty())
        {
            fault = faults_.front();
            faults_.pop_front();
        }
        if (fault)
        {
            switch (*fault)
            {
                case Fault::STALE_REQUEST_ID:
                    request_id = previous_id;
                    break;
                case Fault::SHORT_ID:
                    info.set_storage_id(std::string(15, 'x'));
                    break;
                case Fault::ANOTHER_KEY:
                    *info.mutable_key() = another_key_;
                    break;
                case Fault::NO_KEY:
                    info.clear_key();
                    break;
                case Fault::ERROR_CODE:
                    info.Clear();
                    info.set_error_code(error_code_);
                    break;
                case Fault::NONE:
                case Fault::DROP:
                    break;
            }
        }
    }

    info.set_request_id(request_id);
    if (fault != Fault::DROP)
    {
        proto::router::RouterToSync reply;
        *reply.mutable_storage_info() = info;
        call.reply(bytesOf(reply));
    }
    if (notify_revision)
    {
        proto::router::RouterToSync notice;
        notice.mutable_storage_notification()->set_revision(*notify_revision);
        call.notify_others(bytesOf(notice));
    }
}
