/*
 * Plays the storage side of synchronisation for the fake router, with one in-memory storage per
 * account, keyed by lower-case name. hook() gives the router a callback into onMessage(), which
 * parses and journals a request, has an answer* method fill the reply, alters that reply by the
 * next queued fault and sends it. mutex_ guards the storages, journals and fault queues; the
 * answer* methods expect it to be held, while the test's callback and the sending run without it.
 */
#include "tests/peers/fake_sync_storage.h"

#include "base/crypto/random.h"

#include <algorithm>
#include <chrono>

namespace
{

QByteArray bytesOf(const google::protobuf::MessageLite& message)
{
    return QByteArray::fromStdString(message.SerializeAsString());
}

}  // namespace

FakeSyncStorage::FakeSyncStorage() = default;

// The callback captures this, so the object must outlive whatever holds the hook.
FakeRouter::SyncPeerHook FakeSyncStorage::hook()
{
    return [this](const QByteArray& message, const FakeRouter::SyncCall& call)
    {
        onMessage(message, call);
    };
}

// Faults queue up, and each reply to an info or key request uses one. Queueing NONE lets a reply
// through unharmed, so NONE followed by DROP loses the second reply.
void FakeSyncStorage::fail(Fault fault)
{
    std::lock_guard lock(mutex_);
    faults_.push_back(fault);
}

// The same for record list and record requests, which share this second queue: a list request uses
// up a fault that was meant for a following upload.
void FakeSyncStorage::failRecords(Fault fault)
{
    std::lock_guard lock(mutex_);
    record_faults_.push_back(fault);
}

// Replaces the whole storage, records included, and sends no notice to clients.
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

// Holds info and key requests; list and record requests go to the other journal. Both getters
// return copies and leave the journals as they are.
std::vector<proto::router::SyncToRouter> FakeSyncStorage::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<proto::router::SyncToRouter> FakeSyncStorage::recordRequests() const
{
    std::lock_guard lock(mutex_);
    return record_requests_;
}

bool FakeSyncStorage::waitForRecordRequests(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return requests_changed_.wait_for(lock, timeout,
                                      [&] { return record_requests_.size() >= count; });
}

std::map<std::pair<int, std::string>, proto::router::SyncRecord> FakeSyncStorage::records(
    const QString& account) const
{
    std::lock_guard lock(mutex_);
    auto found = storages_.find(account.toLower());
    if (found == storages_.end())
        return {};
    return found->second.records;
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

// Leaves the request id unset; onMessage() fills it in last.
proto::router::SyncStorageInfo FakeSyncStorage::infoOf(const Storage& storage) const
{
    proto::router::SyncStorageInfo info;
    info.set_error_code("ok");
    info.set_storage_id(storage.id.toStdString());
    info.set_revision(storage.revision);
    info.set_key_revision(storage.key_revision);
    *info.mutable_key() = storage.key;
    info.set_reset(storage.reset);
    return info;
}

// Expects the account in lower case. *changed is written only on success, so the caller has to
// start it as false.
proto::router::SyncStorageInfo FakeSyncStorage::answerKeyRequest(
    const QString& account, const proto::router::SyncStorageKeyRequest& request, bool* changed)
{
    proto::router::SyncStorageInfo info;
    auto found = storages_.find(account);
    const bool exists = found != storages_.end();
    // Also false when there is no storage, which lets the modify branch use found without a
    // further check.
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
                // A conflict still carries the current key and both revisions, so the client can
                // see what it missed.
                info = infoOf(storage);
                info.set_error_code("conflict");
                return info;
            }
            storage.key = request.key();
            // A new key counts as a change of the storage too, so both revisions rise: key
            // revision 2 and revision 9 become 3 and 10.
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
            // A new id and an empty record set replace the old storage, but its revision carries
            // on: 12 becomes 13. Without a storage before, it starts at 1.
            storage.revision = exists ? found->second.revision + 1 : 1;
            storage.reset = true;
            storages_[account] = storage;
            *changed = true;
            return infoOf(storage);
        }
        default:
            info.set_error_code("invalid_request");
            return info;
    }
}

namespace
{

int64_t requestIdOf(const proto::router::SyncToRouter& request)
{
    if (request.has_storage_info_request())
        return request.storage_info_request().request_id();
    if (request.has_storage_key_request())
        return request.storage_key_request().request_id();
    if (request.has_record_list_request())
        return request.record_list_request().request_id();
    // The last case doubles as the fallback: a request with none of the four members yields the
    // default id 0.
    return request.record_request().request_id();
}

}  // namespace

// Reading changes nothing, hence false on every path. The pointers collected below refer into the
// storage and hold only while mutex_ stays locked.
bool FakeSyncStorage::answerListRequest(const QString& account,
                                        const proto::router::SyncRecordListRequest& request,
                                        proto::router::SyncRecordList* reply) const
{
    auto found = storages_.find(account);
    if (found == storages_.end() || request.storage_id() != found->second.id.toStdString())
    {
        reply->set_error_code("not_found");
        return false;
    }
    const Storage& storage = found->second;
    std::vector<const proto::router::SyncRecord*> newer;
    for (const auto& [key, record] : storage.records)
    {
        if (key.first == request.type() && record.revision() > request.revision())
            newer.push_back(&record);
    }
    // The map is ordered by type and id, but a page must run by revision, so that a client can
    // continue from the last record it got.
    std::sort(newer.begin(), newer.end(),
              [](const auto* a, const auto* b) { return a->revision() < b->revision(); });
    // With 150 newer records and a count of 0 this sends the oldest 100 and sets has_more; asking
    // again from the last one's revision gives the other 50.
    const size_t count = request.count() > 0 ? static_cast<size_t>(request.count()) : 100;
    reply->set_error_code("ok");
    // This is the revision of the storage, not of the page. While has_more is set, continuing from
    // it would skip the records still to come.
    reply->set_revision(storage.revision);
    reply->set_has_more(newer.size() > count);
    for (size_t i = 0; i < newer.size() && i < count; ++i) *reply->add_record() = *newer[i];
    return false;
}

// Returns whether something was stored. Each record sent gets one entry in the reply, in the same
// order: its new revision, or 0 if it was refused.
bool FakeSyncStorage::answerRecordRequest(const QString& account,
                                          const proto::router::SyncRecordRequest& request,
                                          proto::router::SyncRecordResult* reply, int64_t* revision,
                                          bool refuse_all)
{
    auto found = storages_.find(account);
    if (found == storages_.end() || request.storage_id() != found->second.id.toStdString())
    {
        reply->set_error_code("not_found");
        return false;
    }
    Storage& storage = found->second;
    // In seconds since the epoch: the client takes it over as the record's modification time.
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    bool changed = false;
    for (const proto::router::SyncRecord& sent : request.record())
    {
        const auto key = std::make_pair(static_cast<int>(sent.type()), sent.id());
        auto held = storage.records.find(key);
        // A record is stale if its revision is below the held one: against a held 7, a 5 is
        // refused and a 7 accepted. The same new record sent twice in one request with revision 0
        // is stored once, as the second then meets the revision just given, unless take_stale_ is
        // set.
        if (refuse_all || (held != storage.records.end() &&
                           sent.revision() < held->second.revision() && !take_stale_))
        {
            reply->add_record_revision(0);
            continue;
        }
        proto::router::SyncRecord record = sent;
        // Every stored record gets its own revision, so three records sent to a storage at 10
        // become 11, 12 and 13.
        record.set_revision(++storage.revision);
        record.set_time(now);
        storage.records[key] = record;
        reply->add_record_revision(record.revision());
        changed = true;
    }
    reply->set_error_code("ok");
    reply->set_revision(storage.revision);
    *revision = storage.revision;
    return changed;
}

void FakeSyncStorage::onMessage(const QByteArray& message, const FakeRouter::SyncCall& call)
{
    proto::router::SyncToRouter request;
    // Bytes that do not parse are dropped without a journal entry or a reply.
    if (!request.ParseFromArray(message.constData(), static_cast<int>(message.size())))
        return;
    if (request.has_record_list_request())
    {
        std::function<void()> before;
        {
            std::lock_guard lock(mutex_);
            // Copied under the lock but run outside it, so the callback can call this object's own
            // methods without a deadlock. What it changes is already part of the list answered
            // below.
            before = before_record_list_;
        }
        if (before)
            before();
    }

    const QString account = call.account.toLower();
    proto::router::RouterToSync reply;
    int64_t request_id = 0;
    bool changed = false;
    std::optional<Fault> fault;
    std::optional<int64_t> notify_revision;
    {
        std::lock_guard lock(mutex_);
        // Has to be read before the next line replaces it, since STALE_REQUEST_ID answers with it.
        // It is shared by all accounts and kinds of request.
        const int64_t previous_id = last_request_id_;
        last_request_id_ = requestIdOf(request);
        if (request.has_record_list_request() || request.has_record_request())
            record_requests_.push_back(request);
        else
            requests_.push_back(request);
        requests_changed_.notify_all();

        request_id = requestIdOf(request);
        if (request.has_storage_info_request())
        {
            proto::router::SyncStorageInfo* info = reply.mutable_storage_info();
            auto found = storages_.find(account);
            if (found == storages_.end())
                info->set_error_code("not_found");
            else
                *info = infoOf(found->second);
        }
        else if (request.has_storage_key_request())
        {
            *reply.mutable_storage_info() =
                answerKeyRequest(account, request.storage_key_request(), &changed);
            // The entry exists whenever changed is set, so the index operator does not create one.
            if (changed)
                notify_revision = storages_[account].revision;
        }
        else if (request.has_record_list_request())
        {
            answerListRequest(account, request.record_list_request(), reply.mutable_record_list());
        }
        else if (request.has_record_request())
        {
            int64_t revision = 0;
            // A refusal or an error stores nothing; a dropped reply was stored all the same.
            const bool refuse_all =
                !record_faults_.empty() && (record_faults_.front() == Fault::REFUSE_ALL ||
                                            record_faults_.front() == Fault::ERROR_CODE);
            if (answerRecordRequest(account, request.record_request(),
                                    reply.mutable_record_result(), &revision, refuse_all))
            {
                notify_revision = revision;
            }
        }
        else
        {
            // Such a request is journaled but gets no reply and uses up no fault.
            return;
        }

        std::deque<Fault>& faults = reply.has_storage_info() ? faults_ : record_faults_;
        if (!faults.empty())
        {
            // Faults act on a finished reply. A key request answered with an error has therefore
            // already changed its storage, unlike a record request, which was held back above.
            fault = faults.front();
            faults.pop_front();
        }
        // The storage faults touch only a storage reply.
        proto::router::SyncStorageInfo scratch;
        // Calling mutable_storage_info() on a record reply would create that member, and the
        // request id would then be set on the wrong one.
        proto::router::SyncStorageInfo* info =
            reply.has_storage_info() ? reply.mutable_storage_info() : &scratch;
        if (fault)
        {
            switch (*fault)
            {
                case Fault::STALE_REQUEST_ID:
                    request_id = previous_id;
                    break;
                case Fault::SHORT_ID:
                    // One byte short of the 16 that newId() produces.
                    info->set_storage_id(std::string(15, 'x'));
                    break;
                case Fault::ANOTHER_KEY:
                    *info->mutable_key() = another_key_;
                    break;
                case Fault::NO_KEY:
                    info->clear_key();
                    break;
                case Fault::ERROR_CODE:
                    if (reply.has_record_list())
                    {
                        reply.mutable_record_list()->Clear();
                        reply.mutable_record_list()->set_error_code(error_code_);
                    }
                    else if (reply.has_record_result())
                    {
                        reply.mutable_record_result()->Clear();
                        reply.mutable_record_result()->set_error_code(error_code_);
                    }
                    else
                    {
                        info->Clear();
                        info->set_error_code(error_code_);
                    }
                    break;
                case Fault::STILL_PAGE:
                    // An empty page that still promises more, which gives a paging client no later
                    // revision to go on from.
                    reply.mutable_record_list()->clear_record();
                    reply.mutable_record_list()->set_has_more(true);
                    break;
                case Fault::COUNT_MISMATCH:
                    // Leaves one revision fewer than records sent. The check is needed because
                    // RemoveLast() must not be called on an empty field.
                    if (reply.record_result().record_revision_size() > 0)
                        reply.mutable_record_result()->mutable_record_revision()->RemoveLast();
                    break;
                case Fault::REFUSE_ALL:  // Answered so, nothing stored.
                case Fault::NONE:
                case Fault::DROP:
                    break;
            }
        }
    }

    // The id is set after the faults because ERROR_CODE clears the whole member, id included.
    if (reply.has_storage_info())
        reply.mutable_storage_info()->set_request_id(request_id);
    else if (reply.has_record_list())
        reply.mutable_record_list()->set_request_id(request_id);
    else
        reply.mutable_record_result()->set_request_id(request_id);
    // With no fault queued the optional is empty, which also compares unequal to DROP, so the
    // reply goes out.
    if (fault != Fault::DROP)
        call.reply(bytesOf(reply));
    // Sent after the reply, and also when that was dropped: the change was stored, so the other
    // clients still have to hear of it.
    if (notify_revision)
    {
        proto::router::RouterToSync notice;
        notice.mutable_storage_notification()->set_revision(*notify_revision);
        call.notify_others(bytesOf(notice));
    }
}
