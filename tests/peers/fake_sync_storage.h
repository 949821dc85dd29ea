#ifndef TESTS_PEERS_FAKE_SYNC_STORAGE_H
#define TESTS_PEERS_FAKE_SYNC_STORAGE_H

#include "messages/router_sync.pb.h"
#include "tests/peers/fake_router.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The storage side of the fake router's channel 5: one storage per account (a 16-byte id, a key
// revision and the wrapped key as the device sent it), "not_found" before the first, created,
// wrapped anew and reset by storage-key requests ("already_exists" for a second storage,
// "conflict" for a stale key revision, a reset gives a new id and says so), and a notification to
// the account's other connections after each change. It can be told to get its next reply
// wrong. Install hook() as FakeRouter::Options::sync_peer_hook.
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
        DROP               // Not sent at all.
    };

    FakeSyncStorage();

    FakeRouter::SyncPeerHook hook();

    void fail(Fault fault);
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

    // By account name in lower case.
    void setStorage(const QString& account, const Storage& storage);
    void clear(const QString& account);
    std::optional<Storage> storage(const QString& account) const;

    // Every envelope received, in order.
    std::vector<proto::router::SyncToRouter> requests() const;
    // Blocks until |count| envelopes arrived, or |timeout| passed.
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout) const;

private:
    void onMessage(const QByteArray& message, const FakeRouter::SyncCall& call);
    proto::router::SyncStorageInfo answerKeyRequest(
        const QString& account, const proto::router::SyncStorageKeyRequest& request, bool* changed);
    proto::router::SyncStorageInfo infoOf(const Storage& storage) const;
    static QByteArray newId();

    mutable std::mutex mutex_;
    mutable std::condition_variable requests_changed_;
    std::map<QString, Storage> storages_;
    std::vector<proto::router::SyncToRouter> requests_;
    std::deque<Fault> faults_;
    std::string error_code_ = "access_denied";
    proto::router::SyncStorageKey another_key_;
};

#endif  // TESTS_PEERS_FAKE_SYNC_STORAGE_H
