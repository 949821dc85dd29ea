#include "client/sync/sync_worker.h"

#include "base/crypto/os_crypt.h"
#include "client/router/router_worker.h"
#include "client/storage/local_group_store.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "client/sync/sync_crypto.h"
#include "tests/peers/fake_router.h"
#include "tests/peers/fake_sync_storage.h"
#include "tests/support/captured_log.h"
#include "tests/support/run_on_thread.h"
#include "tests/support/test_util.h"

#include <QMetaObject>
#include <QUuid>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace
{

using Event = SyncWorker::Event;
using Fault = FakeSyncStorage::Fault;

const QString kAccount = u"plain"_s;
const QString kPassword = u"plain pass"_s;
constexpr std::chrono::milliseconds kTick{20};
// Long enough for a tick or two to act on anything due.
constexpr std::chrono::milliseconds kQuiet{300};
// Each storage step opens or wraps the key with Argon2id over 128 MiB: well under a second alone,
// but many seconds when the machine runs dozens of such tests at once. Only a hang should reach
// this bound.
constexpr std::chrono::seconds kKeyWork{90};

QByteArray testIdentity()
{
    return QByteArrayLiteral("sync-test-machine");
}

proto::router::SyncStorageKey wrapped(const SecureByteArray& key, const QString& password)
{
    proto::router::SyncStorageKey out;
    EXPECT_TRUE(SyncCrypto::wrapStorageKey(key, SecureString(password), &out));
    return out;
}

// The sync worker beside a real router worker, signed in to a fake router whose channel 5 is a
// fake storage. The sync worker's clock is the steady clock plus what the test advanced it by.
class SyncWorkerTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        AddressBookTest::SetUp();
        OSCrypt::setHardwareIdSourceForTesting(&testIdentity);

        FakeRouter::Options options;
        options.accounts.push_back({kAccount, kPassword, u"8192"_s, 2 | 16, {}});
        options.sync_peer_hook = storage_.hook();
        router_ = std::make_unique<FakeRouter>(std::move(options));

        manager_ = std::make_unique<WorkerManager>();
        auto router_worker = std::make_unique<RouterWorker>(kTick);
        router_worker_ = router_worker.get();
        manager_->add(std::move(router_worker));
        auto sync_worker = std::make_unique<SyncWorker>(kTick);
        worker_ = sync_worker.get();
        worker_->setClockForTesting([this] { return clockNow(); });
        QObject::connect(
            worker_, &SyncWorker::sig_event, worker_,
            [this](Event event, const QString& code)
            {
                std::lock_guard lock(mutex_);
                events_.push_back({event, code});
            },
            Qt::DirectConnection);
        QObject::connect(
            worker_, &SyncWorker::sig_recordsChanged, worker_,
            [this](proto::router::SyncDataType type)
            {
                std::lock_guard lock(mutex_);
                changed_.push_back(type);
                if (on_changed_)
                    on_changed_(type);
            },
            Qt::DirectConnection);
        manager_->add(std::move(sync_worker));
        // Logging is set up before the workers run, as the program does; the first captured log
        // would otherwise set it up under their feet.
        test::capturedLog([] {});
        manager_->start();
    }

    void TearDown() override
    {
        {
            std::lock_guard lock(mutex_);
            on_changed_ = nullptr;
        }
        manager_.reset();
        router_.reset();
        OSCrypt::setHardwareIdSourceForTesting(nullptr);
        AddressBookTest::TearDown();
    }

    std::chrono::seconds offset() const { return std::chrono::seconds(offset_seconds_.load()); }
    void advance(std::chrono::seconds by) { offset_seconds_ += by.count(); }
    // The worker's clock: the steady clock, or the moment of freezeClock(), plus the advances.
    TimePoint clockNow() const
    {
        const int64_t frozen = frozen_at_.load();
        const TimePoint base = frozen != 0 ? TimePoint(std::chrono::steady_clock::duration(frozen))
                                           : std::chrono::steady_clock::now();
        return base + offset();
    }
    void freezeClock()
    {
        frozen_at_ = std::chrono::steady_clock::now().time_since_epoch().count();
    }

    RouterConfig record(bool sync_enabled = true) const
    {
        RouterConfig config;
        config.address = u"127.0.0.1:%1"_s.arg(router_->port());
        config.username = kAccount;
        config.password = SecureString(kPassword);
        config.session_type = proto::router::SESSION_TYPE_MANAGER;
        config.sync_enabled = sync_enabled;
        return config;
    }

    void write(const RouterConfig& config) { ASSERT_TRUE(RouterStore(db()).writeConfig(config)); }

    RouterConfig stored()
    {
        RouterConfig config;
        EXPECT_EQ(RouterStore(db()).find(&config), Database::FindResult::FOUND);
        return config;
    }

    template <class Object>
    void call(Object* object, void (Object::*slot)())
    {
        QMetaObject::invokeMethod(object, slot, Qt::QueuedConnection);
    }

    // Connects the router worker and tells the sync worker that a session began.
    void startSession()
    {
        if (connectRouter())
            call(worker_, &SyncWorker::onSessionStarted);
    }

    bool connectRouter()
    {
        const int signed_in = router_->authenticatedCount();
        call(router_worker_, &RouterWorker::onConnect);
        if (test::waitFor([&] { return router_->authenticatedCount() > signed_in; }))
            return true;
        ADD_FAILURE() << "the router worker did not sign in";
        return false;
    }

    std::vector<std::pair<Event, QString>> events() const
    {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::vector<proto::router::SyncDataType> changed() const
    {
        std::lock_guard lock(mutex_);
        return changed_;
    }
    bool waitForEvents(size_t count)
    {
        return test::waitFor([&] { return events().size() >= count; }, kKeyWork);
    }
    // Returns once the worker's thread has handled everything posted to it before: what a
    // handler emits after the signal a test waited for has then been emitted too.
    void drainWorker()
    {
        test::runOn(worker_, [] {});
    }
    void clearSignals()
    {
        std::lock_guard lock(mutex_);
        events_.clear();
        changed_.clear();
    }

    // The requests since |from|, by kind: "info", or the mode of a key request with its storage
    // id ("create:", "modify:<hex>", ...).
    std::vector<std::string> requestsFrom(size_t from) const
    {
        std::vector<std::string> kinds;
        const std::vector<proto::router::SyncToRouter> all = storage_.requests();
        for (size_t i = from; i < all.size(); ++i)
        {
            if (all[i].has_storage_info_request())
            {
                kinds.push_back("info");
                continue;
            }
            const proto::router::SyncStorageKeyRequest& request = all[i].storage_key_request();
            static const char* const kModes[] = {"unknown", "create", "modify", "reset"};
            kinds.push_back(std::string(kModes[request.mode()]) + ":" +
                            QByteArray::fromStdString(request.storage_id()).toHex().toStdString());
        }
        return kinds;
    }

    // Nothing more reaches the router for a while.
    bool staysQuiet(size_t requests) { return !storage_.waitForRequests(requests + 1, kQuiet); }

    FakeSyncStorage storage_;
    std::unique_ptr<FakeRouter> router_;
    std::unique_ptr<WorkerManager> manager_;
    RouterWorker* router_worker_ = nullptr;  // Owned by manager_.
    SyncWorker* worker_ = nullptr;           // Owned by manager_.
    std::atomic<int64_t> offset_seconds_{0};
    std::atomic<int64_t> frozen_at_{0};
    // Called on the worker's thread with each sig_recordsChanged, under |mutex_|; set before the
    // worker emits any.
    std::function<void(proto::router::SyncDataType)> on_changed_;

    mutable std::mutex mutex_;
    std::vector<std::pair<Event, QString>> events_;
    std::vector<proto::router::SyncDataType> changed_;
};

std::string hexOf(const QByteArray& bytes)
{
    return bytes.toHex().toStdString();
}

// The ways from a session's start to an attached storage, each from a prepared router record and
// storage, in one session after another.
TEST_F(SyncWorkerTest, AttachmentPaths)
{
    const SecureByteArray old_key = SyncCrypto::generateStorageKey();
    const QByteArray old_id(16, 'o');
    const proto::router::SyncStorageKey under_old_password = wrapped(old_key, u"old pass"_s);
    auto holding_the_old_key = [&]
    {
        RouterConfig config = record();
        config.sync_storage_id = old_id;
        config.sync_storage_key = old_key;
        write(config);
        storage_.setStorage(kAccount, {old_id, 4, 3, under_old_password});
    };

    using namespace proto::router;
    const std::vector<SyncDataType> four = {SYNC_DATA_TYPE_CREDENTIALS, SYNC_DATA_TYPE_PROFILES,
                                            SYNC_DATA_TYPE_LOCAL_GROUPS,
                                            SYNC_DATA_TYPE_LOCAL_HOSTS};
    struct Row
    {
        const char* name;
        std::function<void()> prepare;
        // "<id>" stands for the storage id the device ends with, "<was>" for the router's before.
        std::vector<std::string> requests;
        Event event;
        std::vector<SyncDataType> changed;
    };
    const std::vector<Row> rows = {
        {"first device of the account",
         [&] { write(record()); },
         {"info", "create:"},
         Event::STORAGE_ATTACHED,
         four},
        {"another device with the same password",
         [&] { write(record()); },
         {"info"},
         Event::STORAGE_ATTACHED,
         four},
        {"attached and nothing changed", [] {}, {"info"}, Event::STORAGE_ATTACHED, {}},
        {"the password changed, this device holds the key",
         holding_the_old_key,
         {"info", "modify:<id>"},
         Event::STORAGE_ATTACHED,
         {}},
        {"the password changed, the key was wrapped anew meanwhile",
         [&]
         {
             holding_the_old_key();
             storage_.setErrorCode("conflict");
             storage_.fail(Fault::NONE);
             storage_.fail(Fault::ERROR_CODE);
         },
         {"info", "modify:<id>"},
         Event::STORAGE_ATTACHED,
         {}},
        {"the password changed, this device never held the key",
         [&]
         {
             write(record());
             storage_.setStorage(kAccount, {old_id, 4, 3, under_old_password});
         },
         {"info"},
         Event::STORAGE_KEY_NOT_OPENED,
         {}},
        {"a reset with no storage at the router",
         [&]
         {
             RouterConfig config = record();
             config.sync_reset_pending = true;
             write(config);
             storage_.clear(kAccount);
         },
         {"info", "reset:"},
         Event::STORAGE_ATTACHED,
         four},
        {"the user asked for a reset",
         [&]
         {
             RouterConfig config = stored();
             config.sync_reset_pending = true;
             write(config);
         },
         {"info", "reset:<was>"},
         Event::STORAGE_ATTACHED,
         four},
        {"the storage changed while the key was sent",
         [&]
         {
             write(record());
             storage_.clear(kAccount);
             storage_.setErrorCode("already_exists");
             storage_.fail(Fault::NONE);
             storage_.fail(Fault::ERROR_CODE);
         },
         {"info", "create:", "info"},
         Event::STORAGE_ATTACHED,
         four},
    };

    write(record(false));
    ASSERT_TRUE(connectRouter());
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The previous session's exchange must be over before the router record and the storage
        // change under it: a list it asked for would otherwise find the storage gone and ask
        // about the storage again, inside this row's requests.
        call(worker_, &SyncWorker::onSessionFinished);
        drainWorker();
        row.prepare();
        const std::optional<FakeSyncStorage::Storage> was = storage_.storage(kAccount);
        clearSignals();
        const size_t from = storage_.requests().size();
        call(worker_, &SyncWorker::onSessionStarted);

        // The event comes with the last storage answer handled, so every request of the row has
        // reached the storage by then; the types changed are announced right after it.
        ASSERT_TRUE(waitForEvents(1));
        drainWorker();
        EXPECT_TRUE(staysQuiet(from + row.requests.size()));
        ASSERT_EQ(events().size(), 1u);
        EXPECT_EQ(events().front().first, row.event);
        EXPECT_EQ(changed(), row.changed);

        const RouterConfig config = stored();
        std::vector<std::string> expected = row.requests;
        for (std::string& request : expected)
        {
            if (request.ends_with("<id>"))
                request.replace(request.size() - 4, 4, hexOf(config.sync_storage_id));
            if (request.ends_with("<was>"))
                request.replace(request.size() - 5, 5, was ? hexOf(was->id) : std::string());
        }
        EXPECT_EQ(requestsFrom(from), expected);

        if (row.event == Event::STORAGE_ATTACHED)
        {
            const std::optional<FakeSyncStorage::Storage> now_at_router =
                storage_.storage(kAccount);
            ASSERT_TRUE(now_at_router);
            EXPECT_EQ(config.sync_storage_id, now_at_router->id);
            EXPECT_EQ(config.sync_storage_key.size(), 32);
            EXPECT_FALSE(config.sync_reset_pending);
        }
        else
        {
            EXPECT_TRUE(config.sync_storage_id.isEmpty());
        }
    }

    // The key the router keeps now opens with the account password to the key this device holds.
    SecureByteArray opened;
    ASSERT_EQ(SyncCrypto::unwrapStorageKey(storage_.storage(kAccount)->key, SecureString(kPassword),
                                           &opened),
              SyncCrypto::UnwrapResult::UNWRAPPED);
    EXPECT_TRUE(opened == stored().sync_storage_key);
}

// A malformed answer forgets the storage; the timer asks again ten minutes later, and a
// notification at once.
TEST_F(SyncWorkerTest, AShortStorageIdIsAskedForAgainLater)
{
    write(record());
    storage_.setStorage(kAccount, {QByteArray(16, 'k'), 1, 1,
                                   wrapped(SyncCrypto::generateStorageKey(), kPassword)});
    storage_.fail(Fault::SHORT_ID);
    startSession();
    ASSERT_TRUE(waitForEvents(1));
    EXPECT_EQ(events(),
              (std::vector<std::pair<Event, QString>>{{Event::INVALID_ROUTER_ANSWER, QString()}}));
    EXPECT_TRUE(stored().sync_storage_id.isEmpty());

    advance(590s);
    EXPECT_TRUE(staysQuiet(1));
    advance(20s);
    ASSERT_TRUE(storage_.waitForRequests(2, 5s));
    ASSERT_TRUE(waitForEvents(2));
    EXPECT_EQ(events().back().first, Event::STORAGE_ATTACHED);

    // Forgotten again by a bad answer; the router's notice of a change asks before the timer.
    storage_.fail(Fault::SHORT_ID);
    call(worker_, &SyncWorker::onSyncEnabledChanged);
    ASSERT_TRUE(waitForEvents(3));
    const size_t asked = storage_.requests().size();
    proto::router::RouterToSync notice;
    notice.mutable_storage_notification()->set_revision(9);
    router_->send(proto::router::CHANNEL_ID_SYNC,
                  QByteArray::fromStdString(notice.SerializeAsString()));
    ASSERT_TRUE(storage_.waitForRequests(asked + 1, 5s));
    EXPECT_EQ(requestsFrom(asked), std::vector<std::string>{"info"});
}

TEST_F(SyncWorkerTest, AKeyThatDoesNotOpenIsNotTriedAgainByTheTimer)
{
    write(record());
    storage_.setStorage(kAccount, {QByteArray(16, 'k'), 1, 1,
                                   wrapped(SyncCrypto::generateStorageKey(), u"other"_s)});
    startSession();
    ASSERT_TRUE(waitForEvents(1));
    advance(7200s);
    EXPECT_TRUE(staysQuiet(1));
    EXPECT_EQ(events(),
              (std::vector<std::pair<Event, QString>>{{Event::STORAGE_KEY_NOT_OPENED, QString()}}));

    // A reload tries again.
    call(worker_, &SyncWorker::onSyncEnabledChanged);
    EXPECT_TRUE(storage_.waitForRequests(2, 5s));
}

TEST_F(SyncWorkerTest, TurningSynchronisationOffForgetsTheStorageAndOnAsksAtOnce)
{
    write(record());
    startSession();
    ASSERT_TRUE(waitForEvents(1));
    const size_t asked = storage_.requests().size();

    write(record(false));
    call(worker_, &SyncWorker::onSyncEnabledChanged);
    advance(3600s);
    EXPECT_TRUE(staysQuiet(asked));

    write(record(true));
    call(worker_, &SyncWorker::onSyncEnabledChanged);
    ASSERT_TRUE(storage_.waitForRequests(asked + 1, 5s));
    EXPECT_EQ(requestsFrom(asked), std::vector<std::string>{"info"});
}

// Answers that cannot be right, or say no, forget the storage with the event the user sees;
// answers to another request are dropped without one.
TEST_F(SyncWorkerTest, BadAnswersAboutTheStorage)
{
    const SecureByteArray key = SyncCrypto::generateStorageKey();
    const QByteArray id(16, 'i');
    storage_.setAnotherKey(wrapped(SyncCrypto::generateStorageKey(), kPassword));
    auto attached = [&]
    {
        RouterConfig config = record();
        config.sync_storage_id = id;
        config.sync_storage_key = key;
        write(config);
        storage_.setStorage(kAccount, {id, 1, 1, wrapped(key, kPassword)});
    };
    auto empty = [&]
    {
        write(record());
        storage_.clear(kAccount);
    };

    struct Row
    {
        const char* name;
        std::function<void()> prepare;
        std::vector<Fault> faults;
        const char* error_code;
        std::optional<std::pair<Event, QString>> event;
        const char* log;
    };
    const Row rows[] = {
        {"no key",
         attached,
         {Fault::NO_KEY},
         "",
         std::pair{Event::INVALID_ROUTER_ANSWER, QString()},
         "The router returned a key that cannot be read"},
        {"another key",
         attached,
         {Fault::ANOTHER_KEY},
         "",
         std::pair{Event::INVALID_ROUTER_ANSWER, QString()},
         "The router returned another key for the storage"},
        {"an error instead of the storage",
         attached,
         {Fault::ERROR_CODE},
         "access_denied",
         std::pair{Event::ROUTER_ERROR, u"access_denied"_s},
         "The router did not return the storage: \"access_denied\""},
        {"the key refused",
         empty,
         {Fault::NONE, Fault::ERROR_CODE},
         "internal_error",
         std::pair{Event::ROUTER_ERROR, u"internal_error"_s},
         "The router did not store the key of the storage: \"internal_error\""},
        {"an answer to an older request",
         attached,
         {Fault::STALE_REQUEST_ID},
         "",
         std::nullopt,
         "is not awaited"},
        {"no answer", attached, {Fault::DROP}, "", std::nullopt, nullptr},
    };

    write(record(false));
    ASSERT_TRUE(connectRouter());
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        call(worker_, &SyncWorker::onSessionFinished);
        drainWorker();
        row.prepare();
        storage_.setErrorCode(row.error_code);
        for (Fault fault : row.faults) storage_.fail(fault);
        clearSignals();
        const size_t from = storage_.requests().size();

        const QString log = test::capturedLog(
            [&]
            {
                call(worker_, &SyncWorker::onSessionStarted);
                if (row.event)
                {
                    EXPECT_TRUE(waitForEvents(1));
                }
                EXPECT_TRUE(staysQuiet(from + row.faults.size()));
            });
        using Events = std::vector<std::pair<Event, QString>>;
        EXPECT_EQ(events(), row.event ? Events{*row.event} : Events{});
        if (row.log)
        {
            EXPECT_TRUE(log.contains(QLatin1String(row.log))) << log.toStdString();
        }
        if (row.event)
        {
            EXPECT_TRUE(changed().empty());
        }
    }
}

// A reset asked for again while it runs does not start it over; a reply to the last request
// that comes when nothing is awaited is dropped.
TEST_F(SyncWorkerTest, RepeatedResetAndLateAnswers)
{
    RouterConfig config = record();
    config.sync_reset_pending = true;
    write(config);
    storage_.fail(Fault::DROP);
    startSession();
    ASSERT_TRUE(storage_.waitForRequests(1, 5s));

    QString log = test::capturedLog(
        [&]
        {
            call(worker_, &SyncWorker::onStorageResetPending);
            EXPECT_TRUE(staysQuiet(1));
        });
    EXPECT_TRUE(log.contains(u"The storage is being reset already"_s)) << log.toStdString();

    // Attached, then the reply to the last request again.
    write(record());
    call(worker_, &SyncWorker::onSyncEnabledChanged);
    ASSERT_TRUE(waitForEvents(1));
    const proto::router::SyncToRouter last = storage_.requests().back();
    proto::router::RouterToSync reply;
    reply.mutable_storage_info()->set_request_id(last.storage_key_request().request_id());
    reply.mutable_storage_info()->set_error_code("ok");
    reply.mutable_storage_info()->set_storage_id(std::string(16, 'z'));
    log = test::capturedLog(
        [&]
        {
            router_->send(proto::router::CHANNEL_ID_SYNC,
                          QByteArray::fromStdString(reply.SerializeAsString()));
            EXPECT_TRUE(staysQuiet(storage_.requests().size()));
        });
    // The exchange after the attachment has sent later requests, so the id no longer fits.
    EXPECT_TRUE(log.contains(u"Answer about the storage to request %1 is not awaited"_s.arg(
        last.storage_key_request().request_id())))
        << log.toStdString();
    EXPECT_EQ(events().size(), 1u);
    EXPECT_NE(stored().sync_storage_id, QByteArray(16, 'z'));
}

// What the router sends that the worker cannot use is logged and dropped; a notification wins
// over what else its envelope carries.
TEST_F(SyncWorkerTest, MessagesItCannotUseAreDropped)
{
    write(record());
    startSession();
    ASSERT_TRUE(waitForEvents(1));
    const size_t asked = storage_.requests().size();

    auto sent = [&](const QByteArray& bytes)
    {
        return test::capturedLog(
            [&]
            {
                router_->send(proto::router::CHANNEL_ID_SYNC, bytes);
                EXPECT_TRUE(staysQuiet(asked));
            });
    };
    auto bytesOf = [](const proto::router::RouterToSync& message)
    {
        return QByteArray::fromStdString(message.SerializeAsString());
    };

    EXPECT_TRUE(sent(QByteArray::fromHex("ffffffff")).contains(u"Unable to parse sync message"_s));
    // Only a field this version does not know.
    EXPECT_TRUE(sent(QByteArray::fromHex("7801")).contains(u"Unhandled sync message"_s));

    proto::router::RouterToSync list;
    list.mutable_record_list()->set_request_id(12345);
    EXPECT_TRUE(
        sent(bytesOf(list)).contains(u"List of records to request 12345 is not awaited, state:"_s));

    proto::router::RouterToSync both = list;
    both.mutable_storage_notification()->set_revision(2);
    const QString log = sent(bytesOf(both));
    EXPECT_TRUE(log.contains(u"The router tells of a change"_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(u"Exchange finished"_s)) << log.toStdString();
    EXPECT_FALSE(log.contains(u"List of records"_s)) << log.toStdString();

    // Offline, a switch of synchronisation is not even logged.
    call(worker_, &SyncWorker::onSessionFinished);
    const QString offline = test::capturedLog(
        [&]
        {
            call(worker_, &SyncWorker::onSyncEnabledChanged);
            EXPECT_TRUE(staysQuiet(asked));
        });
    EXPECT_FALSE(offline.contains(u"turned on or off"_s)) << offline.toStdString();
    EXPECT_EQ(events().size(), 1u);
}

// The router tells the account's other devices of a new storage: a device without one asks at
// once.
TEST_F(SyncWorkerTest, AnotherDevicesStorageIsAskedForWhenTheRouterTellsOfIt)
{
    write(record());
    startSession();
    ASSERT_TRUE(waitForEvents(1));
    const std::optional<FakeSyncStorage::Storage> first = storage_.storage(kAccount);
    ASSERT_TRUE(first);

    // Forgotten here by a bad answer: no storage, the next timed try ten minutes away.
    storage_.fail(Fault::SHORT_ID);
    call(worker_, &SyncWorker::onSyncEnabledChanged);
    ASSERT_TRUE(waitForEvents(2));
    const size_t asked = storage_.requests().size();

    // Another device of the account resets the storage over a connection of its own.
    WorkerManager other_manager;
    auto other_worker = std::make_unique<RouterWorker>(kTick);
    RouterWorker* other_device = other_worker.get();
    other_manager.add(std::move(other_worker));
    other_manager.start();
    const int signed_in = router_->authenticatedCount();
    call(other_device, &RouterWorker::onConnect);
    ASSERT_TRUE(test::waitFor([&] { return router_->authenticatedCount() > signed_in; }));

    proto::router::SyncToRouter reset;
    proto::router::SyncStorageKeyRequest* request = reset.mutable_storage_key_request();
    request->set_request_id(1);
    request->set_mode(proto::router::SyncStorageKeyRequest::MODE_RESET);
    request->set_storage_id(first->id.toStdString());
    *request->mutable_key() = first->key;
    const QByteArray bytes = QByteArray::fromStdString(reset.SerializeAsString());
    QMetaObject::invokeMethod(
        other_device,
        [other_device, bytes]
        { other_device->onSendMessage(proto::router::CHANNEL_ID_SYNC, bytes); },
        Qt::QueuedConnection);

    ASSERT_TRUE(storage_.waitForRequests(asked + 2, 5s));
    EXPECT_EQ(requestsFrom(asked + 1), std::vector<std::string>{"info"});
    ASSERT_TRUE(waitForEvents(3));
    EXPECT_EQ(events().back().first, Event::STORAGE_ATTACHED);
    EXPECT_EQ(stored().sync_storage_id, storage_.storage(kAccount)->id);
    EXPECT_NE(stored().sync_storage_id, first->id);
}

TEST(SyncWorkerAloneTest, WithoutARouterWorkerItSaysSo)
{
    const QString log = test::capturedLog(
        []
        {
            WorkerManager manager;
            manager.add(std::make_unique<SyncWorker>(kTick));
            manager.start();
        });
    EXPECT_EQ(log.count(u"Router worker not found"_s), 1) << log.toStdString();
}

// The record traffic since |from|: "list:<type>" for a record list asked, "send:<count>" for a
// batch of records.
std::vector<std::string> recordTraffic(const FakeSyncStorage& storage, size_t from)
{
    std::vector<std::string> kinds;
    const std::vector<proto::router::SyncToRouter> all = storage.recordRequests();
    for (size_t i = from; i < all.size(); ++i)
    {
        if (all[i].has_record_list_request())
            kinds.push_back("list:" + std::to_string(all[i].record_list_request().type()));
        else
            kinds.push_back("send:" + std::to_string(all[i].record_request().record_size()));
    }
    return kinds;
}

class SyncExchangeTest : public SyncWorkerTest
{
protected:
    // Attached, with the exchange that follows the attachment over.
    void attach()
    {
        write(record());
        startSession();
        ASSERT_TRUE(waitForEvents(1));
        ASSERT_EQ(events().front().first, Event::STORAGE_ATTACHED);
        ASSERT_TRUE(settled(5));
        clearSignals();
    }

    // No record traffic for a while, after at least |count| requests.
    bool settled(size_t count = 1)
    {
        if (!storage_.waitForRecordRequests(count, 10s))
            return false;
        for (;;)
        {
            const size_t seen = storage_.recordRequests().size();
            if (!storage_.waitForRecordRequests(seen + 1, kQuiet))
                return true;
        }
    }

    void exchange() { call(worker_, &SyncWorker::onStartRecordExchange); }

    void addGroups(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            LocalGroupConfig group;
            group.name = u"group %1"_s.arg(i);
            ASSERT_TRUE(LocalGroupStore(db()).add(group));
        }
    }

    size_t groupsAtRouter()
    {
        size_t count = 0;
        for (const auto& [key, record] : storage_.records(kAccount))
            count += key.first == proto::router::SYNC_DATA_TYPE_LOCAL_GROUPS;
        return count;
    }
};

// One exchange walks the five types in order, each first listed, then sent in batches of 100;
// what another device stored arrives, is announced once for its type, and is not sent back.
TEST_F(SyncExchangeTest, AnExchangeWalksTheTypesInOrder)
{
    attach();
    addGroups(150);
    const size_t from = storage_.recordRequests().size();
    exchange();
    ASSERT_TRUE(settled(from + 7));
    EXPECT_EQ(recordTraffic(storage_, from),
              (std::vector<std::string>{"list:1", "list:2", "list:3", "list:4", "send:100",
                                        "send:50", "list:5"}));
    EXPECT_EQ(groupsAtRouter(), 150u);
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM local_groups WHERE sync_dirty!=0"_s), 0);
    EXPECT_TRUE(changed().empty());
    // The router holds sealed data only: no name shows, in UTF-8 or UTF-16.
    const QString planted = u"group 149"_s;
    const QByteArray utf16(reinterpret_cast<const char*>(planted.utf16()), planted.size() * 2);
    for (const auto& [key, stored_record] : storage_.records(kAccount))
    {
        const QByteArray bytes = QByteArray::fromStdString(stored_record.SerializeAsString());
        EXPECT_FALSE(bytes.contains(planted.toUtf8()));
        EXPECT_FALSE(bytes.contains(utf16));
    }

    // Another device's group, sealed with the storage's key.
    FakeSyncStorage::Storage at_router = *storage_.storage(kAccount);
    proto::router::SyncLocalGroup payload;
    payload.set_name("from elsewhere");
    const std::string guid = "6a7b8c9d-0e1f-4a2b-8c3d-4e5f6a7b8c9d";
    std::optional<QByteArray> data = SyncCrypto::encryptRecord(
        stored().sync_storage_key, proto::router::SYNC_DATA_TYPE_LOCAL_GROUPS,
        QByteArray::fromStdString(guid), QByteArray::fromStdString(payload.SerializeAsString()));
    ASSERT_TRUE(data);
    proto::router::SyncRecord record;
    record.set_type(proto::router::SYNC_DATA_TYPE_LOCAL_GROUPS);
    record.set_id(guid);
    record.set_revision(++at_router.revision);
    record.set_data(data->toStdString());
    at_router.records[{proto::router::SYNC_DATA_TYPE_LOCAL_GROUPS, guid}] = record;
    storage_.setStorage(kAccount, at_router);

    const size_t before = storage_.recordRequests().size();
    exchange();
    ASSERT_TRUE(settled(before + 5));
    EXPECT_EQ(recordTraffic(storage_, before),
              (std::vector<std::string>{"list:1", "list:2", "list:3", "list:4", "list:5"}));
    EXPECT_EQ(queryText(u"SELECT name FROM local_groups WHERE guid='%1'"_s.arg(
                  QString::fromStdString(guid))),
              u"from elsewhere"_s);
    EXPECT_EQ(changed(),
              std::vector<proto::router::SyncDataType>{proto::router::SYNC_DATA_TYPE_LOCAL_GROUPS});
}

// Many pages of one type are announced once, after the last page, however many there are; a
// reading that goes on for seconds is announced along the way, at most once a second.
TEST_F(SyncExchangeTest, PagesAreAnnouncedOncePerBurst)
{
    struct Announcement
    {
        TimePoint time;
        size_t group_lists;  // Lists of groups asked for by then.
    };
    std::vector<Announcement> announced;
    freezeClock();
    attach();
    const SecureByteArray key = stored().sync_storage_key;
    {
        std::lock_guard lock(mutex_);
        on_changed_ = [&](proto::router::SyncDataType type)
        {
            size_t lists = 0;
            for (const std::string& kind : recordTraffic(storage_, 0))
                lists += kind == "list:4";
            EXPECT_EQ(type, proto::router::SYNC_DATA_TYPE_LOCAL_GROUPS);
            announced.push_back({clockNow(), lists});
        };
    }

    // |count| groups of another device, as pages of 100 after what the router already holds.
    int planted = 0;
    auto plant = [&](int count)
    {
        FakeSyncStorage::Storage at_router = *storage_.storage(kAccount);
        for (int i = 0; i < count; ++i, ++planted)
        {
            proto::router::SyncLocalGroup payload;
            payload.set_name("remote " + std::to_string(planted));
            const std::string guid =
                QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
            std::optional<QByteArray> data = SyncCrypto::encryptRecord(
                key, proto::router::SYNC_DATA_TYPE_LOCAL_GROUPS, QByteArray::fromStdString(guid),
                QByteArray::fromStdString(payload.SerializeAsString()));
            ASSERT_TRUE(data);
            proto::router::SyncRecord record;
            record.set_type(proto::router::SYNC_DATA_TYPE_LOCAL_GROUPS);
            record.set_id(guid);
            record.set_revision(++at_router.revision);
            record.set_data(data->toStdString());
            at_router.records[{proto::router::SYNC_DATA_TYPE_LOCAL_GROUPS, guid}] = record;
        }
        storage_.setStorage(kAccount, at_router);
    };
    auto lists = [&]()
    {
        size_t count = 0;
        for (const std::string& kind : recordTraffic(storage_, 0)) count += kind == "list:4";
        return count;
    };
    auto run = [&]()
    {
        {
            std::lock_guard lock(mutex_);
            announced.clear();
        }
        const size_t from = storage_.recordRequests().size();
        exchange();
        EXPECT_TRUE(settled(from + 9));
        drainWorker();
        std::lock_guard lock(mutex_);
        return announced;
    };

    // A quick reading of five pages: one announcement, after the fifth page.
    plant(450);
    size_t before = lists();
    std::vector<Announcement> seen = run();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].group_lists, before + 5);
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM local_groups"_s), 450);

    // Two seconds pass before each page: announced along the way, never twice within a second,
    // and once more after the last page. That last one may follow the one before at once: while
    // the clock stood two seconds on, the worker's timer may have announced the wait for the
    // last page.
    plant(450);
    storage_.setBeforeRecordList([this]() { advance(2s); });
    before = lists();
    seen = run();
    storage_.setBeforeRecordList(nullptr);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_LE(seen.size(), 5u);
    for (size_t i = 1; i + 1 < seen.size(); ++i)
        EXPECT_GE(seen[i].time - seen[i - 1].time, SyncWorker::kAnnounceInterval) << i;
    EXPECT_LT(seen.front().group_lists, before + 5);
    EXPECT_EQ(seen.back().group_lists, before + 5);
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM local_groups"_s), 900);

    // A page that fails after two were stored: what was stored is announced when the exchange
    // stops.
    plant(250);
    storage_.failRecords(Fault::NONE);  // credentials
    storage_.failRecords(Fault::NONE);  // profiles
    storage_.failRecords(Fault::NONE);  // router hosts
    storage_.failRecords(Fault::NONE);  // groups, page 1
    storage_.failRecords(Fault::NONE);  // groups, page 2
    storage_.failRecords(Fault::ERROR_CODE);
    before = lists();
    {
        std::lock_guard lock(mutex_);
        announced.clear();
    }
    const size_t from = storage_.recordRequests().size();
    exchange();
    EXPECT_TRUE(settled(from + 6));
    drainWorker();
    {
        std::lock_guard lock(mutex_);
        seen = announced;
        on_changed_ = nullptr;
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].group_lists, before + 3);
}

// What the router gets wrong or refuses ends or shortens the exchange as it should.
TEST_F(SyncExchangeTest, RouterFaultsDuringAnExchange)
{
    struct Row
    {
        const char* name;
        Fault fault;
        std::vector<std::string> traffic;
        std::vector<std::pair<Event, QString>> events;
        size_t groups_at_router;
        qint64 dirty_after;
    };
    const std::vector<Row> rows = {
        // The first list reply does not move on: aborted at once.
        {"a page that does not move the reading on",
         Fault::STILL_PAGE,
         {"list:1"},
         {{Event::INVALID_ROUTER_ANSWER, QString()}},
         0,
         3},
        {"a router error on a list",
         Fault::ERROR_CODE,
         {"list:1"},
         {{Event::ROUTER_ERROR, u"access_denied"_s}},
         0,
         3},
    };
    attach();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        addGroups(3);
        clearSignals();
        storage_.failRecords(row.fault);
        const size_t from = storage_.recordRequests().size();
        exchange();
        ASSERT_TRUE(settled(from + row.traffic.size()));
        EXPECT_EQ(recordTraffic(storage_, from), row.traffic);
        EXPECT_EQ(events(), row.events);
        EXPECT_EQ(groupsAtRouter(), row.groups_at_router);
        EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM local_groups WHERE sync_dirty!=0"_s),
                  row.dirty_after);
        ASSERT_TRUE(exec(u"DELETE FROM local_groups"_s));
    }
}

// Faults on a batch of records: refused, an error, a result that does not fit.
TEST_F(SyncExchangeTest, BatchFaults)
{
    attach();
    // Runs one exchange whose batch of groups meets |fault|; waits for |count| requests.
    auto run = [&](Fault fault, size_t count)
    {
        clearSignals();
        for (int list = 0; list < 4; ++list) storage_.failRecords(Fault::NONE);
        storage_.failRecords(fault);  // The batch of groups.
        const size_t from = storage_.recordRequests().size();
        exchange();
        EXPECT_TRUE(settled(from + count));
        return recordTraffic(storage_, from);
    };

    addGroups(2);
    // Refused records wait for the next exchange; the exchange moves on to the next type.
    EXPECT_EQ(run(Fault::REFUSE_ALL, 6), (std::vector<std::string>{"list:1", "list:2", "list:3",
                                                                   "list:4", "send:2", "list:5"}));
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM local_groups WHERE sync_dirty!=0"_s), 2);

    // An error forgets what was sent; the rows stay to be sent again.
    EXPECT_EQ(run(Fault::ERROR_CODE, 5),
              (std::vector<std::string>{"list:1", "list:2", "list:3", "list:4", "send:2"}));
    EXPECT_EQ(events(),
              (std::vector<std::pair<Event, QString>>{{Event::ROUTER_ERROR, u"access_denied"_s}}));
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM local_groups WHERE sync_dirty!=0"_s), 2);

    EXPECT_EQ(run(Fault::COUNT_MISMATCH, 5),
              (std::vector<std::string>{"list:1", "list:2", "list:3", "list:4", "send:2"}));
    EXPECT_EQ(events(),
              (std::vector<std::pair<Event, QString>>{{Event::INVALID_ROUTER_ANSWER, QString()}}));

    // The router had stored that batch: the next exchange finds both groups coming back as this
    // device's own and confirms them without sending again.
    const size_t from = storage_.recordRequests().size();
    exchange();
    ASSERT_TRUE(settled(from + 5));
    EXPECT_EQ(recordTraffic(storage_, from),
              (std::vector<std::string>{"list:1", "list:2", "list:3", "list:4", "list:5"}));
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM local_groups WHERE sync_dirty!=0"_s), 0);
    EXPECT_EQ(groupsAtRouter(), 2u);
}

// Asks during an exchange fold into one more exchange; a lost reply parks the worker until the
// session starts over.
TEST_F(SyncExchangeTest, PendingExchangesAndALostReply)
{
    attach();
    const size_t from = storage_.recordRequests().size();
    // Three asks in one turn of the worker's loop: posted one by one, a busy machine could let
    // the first exchange finish before the next ask arrives, and nothing would be pending.
    SyncWorker* worker = worker_;
    QMetaObject::invokeMethod(
        worker,
        [worker]()
        {
            for (int i = 0; i < 3; ++i) worker->onStartRecordExchange();
        },
        Qt::QueuedConnection);
    ASSERT_TRUE(settled(from + 10));
    EXPECT_EQ(storage_.recordRequests().size(), from + 10);

    storage_.failRecords(Fault::DROP);
    const size_t dropped = storage_.recordRequests().size();
    exchange();
    ASSERT_TRUE(storage_.waitForRecordRequests(dropped + 1, 5s));
    advance(3600s);
    exchange();
    EXPECT_FALSE(storage_.waitForRecordRequests(dropped + 2, kQuiet));

    call(worker_, &SyncWorker::onSessionFinished);
    call(worker_, &SyncWorker::onSessionStarted);
    ASSERT_TRUE(settled(dropped + 6));
}

}  // namespace
