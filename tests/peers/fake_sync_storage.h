#ifndef TESTS_PEERS_FAKE_SYNC_STORAGE_H
#define TESTS_PEERS_FAKE_SYNC_STORAGE_H

#include "messages/router_sync.pb.h"
#include "tests/peers/fake_router.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The storage side of the fake router's channel 5: one storage per account (a 16-byte id, a key
// revision and the wrapped key as the device sent it), "not_found" before the first, created,
// wrapped anew and reset by storage-key requests ("already_exists" for a second storage,
// "conflict" for a stale key revision, a reset gives a new id and says so in every answer about
// it), and a notification to the account's other connections after each change. It can be told
// to get its next reply wrong. Install hook() as FakeRouter::Options::sync_peer_hook.
//
// The hook runs on the router's thread; every public method is safe from any thread.
class FakeSyncStorage
{
public:
    struct Storage
    {
        QByteArray id;
        int64_t revision = 1;
        int64_t key_revision = 1;
        proto::router::SyncStorageKey key;
        // Made by a reset: every answer about it says so, for the devices still attached to the
        // storage it replaced.
        bool reset = false;
        // The latest record of each (type, id), carrying the storage-wide revision it got.
        std::map<std::pair<int, std::string>, proto::router::SyncRecord> records{};
    };

    // What the next storage reply gets wrong; each applies to one reply.
    enum class Fault
    {
        NONE,              // Answered as it should be: lets a later fault hit a later reply.
        STALE_REQUEST_ID,  // Carries the id of the request before.
        SHORT_ID,          // A 15-byte storage id.
        ANOTHER_KEY,       // Another wrapped key than the stored one (set with setAnotherKey).
        NO_KEY,            // Without its key.
        ERROR_CODE,        // The error code set with setErrorCode instead of the answer.
        DROP,              // Not sent at all.
        // Record replies only.
        STILL_PAGE,      // A page that says there is more but holds nothing new.
        COUNT_MISMATCH,  // A result with one revision fewer than records sent.
        REFUSE_ALL       // Every sent record refused (revision 0).
    };

    FakeSyncStorage();

    FakeRouter::SyncPeerHook hook();

    // Queues a fault for the next storage-info or storage-key reply.
    void fail(Fault fault);
    // Queues one for the next record-list or record reply.
    void failRecords(Fault fault);
    void setErrorCode(const std::string& code)
    {
        std::lock_guard lock(mutex_);
        error_code_ = code;
    }
    void setAnotherKey(const proto::router::SyncStorageKey& key)
    {
        std::lock_guard lock(mutex_);
        another_key_ = key;
    }

    // Whether a record based on an older revision than the one held is taken (true) or refused as
    // a conflict (false, the default).
    void setTakeStale(bool take)
    {
        std::lock_guard lock(mutex_);
        take_stale_ = take;
    }

    // Runs |action| on the router's thread before each record list is answered (none: nothing).
    void setBeforeRecordList(std::function<void()> action)
    {
        std::lock_guard lock(mutex_);
        before_record_list_ = std::move(action);
    }

    // By account name in lower case.
    void setStorage(const QString& account, const Storage& storage);
    void clear(const QString& account);
    std::optional<Storage> storage(const QString& account) const;

    // Every storage-info and storage-key envelope received, in order.
    std::vector<proto::router::SyncToRouter> requests() const;
    // Blocks until |count| of those arrived, or |timeout| passed.
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout) const;
    // The record-list and record envelopes, apart, in order.
    std::vector<proto::router::SyncToRouter> recordRequests() const;
    bool waitForRecordRequests(size_t count, std::chrono::milliseconds timeout) const;
    // What the account's storage holds, by (type, id): the dump of the router's side.
    std::map<std::pair<int, std::string>, proto::router::SyncRecord> records(
        const QString& account) const;

private:
    void onMessage(const QByteArray& message, const FakeRouter::SyncCall& call);
    proto::router::SyncStorageInfo answerKeyRequest(
        const QString& account, const proto::router::SyncStorageKeyRequest& request, bool* changed);
    proto::router::SyncStorageInfo infoOf(const Storage& storage) const;
    // Each fills |reply| for the account's storage (or "not_found"); true when records changed.
    bool answerListRequest(const QString& account,
                           const proto::router::SyncRecordListRequest& request,
                           proto::router::SyncRecordList* reply) const;
    bool answerRecordRequest(const QString& account,
                             const proto::router::SyncRecordRequest& request,
                             proto::router::SyncRecordResult* reply, int64_t* revision,
                             bool refuse_all);
    static QByteArray newId();

    mutable std::mutex mutex_;
    mutable std::condition_variable requests_changed_;
    std::map<QString, Storage> storages_;
    std::vector<proto::router::SyncToRouter> requests_;
    std::vector<proto::router::SyncToRouter> record_requests_;
    int64_t last_request_id_ = 0;
    std::deque<Fault> faults_;
    std::deque<Fault> record_faults_;
    std::string error_code_ = "access_denied";
    proto::router::SyncStorageKey another_key_;
    bool take_stale_ = false;
    std::function<void()> before_record_list_;
};

#endif  // TESTS_PEERS_FAKE_SYNC_STORAGE_H
