#ifndef CLIENT_SYNC_SYNC_WORKER_H
#define CLIENT_SYNC_SYNC_WORKER_H

#include "base/crypto/secure_byte_array.h"
#include "base/threading/time_point.h"
#include "base/threading/worker.h"
#include "client/config/router_config.h"
#include "client/sync/sync_records.h"
#include "messages/router_sync.pb.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Keeps the address book in step with the encrypted storage of the signed-in router account over
// router channel 5. It attaches the device to the account's storage (opening the storage key with
// the account password, or creating, wrapping anew or resetting the storage) and then runs record
// exchanges, one request to the router at a time: a reply counts only when it carries the id of
// the last request sent. The router controller tells it when a session starts and ends, when
// synchronisation is switched on or off, when a reset of the storage is wanted and when the
// address book changed; it reports stored records and problems for the user back.
//
// An application-wide worker: made without a parent, owned by the application's WorkerManager;
// its slots run on its own thread and are reached only by queued calls. It talks to the router
// worker, its sibling, only through two queued connections made in onPrepare.
class SyncWorker : public Worker
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kTickInterval{1000};
    // A periodic exchange, and the next try after anything failed.
    static constexpr std::chrono::seconds kExchangeInterval{600};
    // The next try after the router record could not be read.
    static constexpr std::chrono::seconds kRouterReadingInterval{15};
    // Records asked for in one page.
    static constexpr int kRecordsPerRequest = 100;
    // Stored pages are announced once per burst: when the pages of their type end, when the
    // exchange stops, and during a long reading once this long after the first page not yet
    // announced.
    static constexpr std::chrono::milliseconds kAnnounceInterval{1000};

    enum class State
    {
        OFFLINE = 0,
        IDLE = 1,
        REQUESTING_STORAGE_INFO = 2,
        PREPARING_STORAGE_RESET = 3,
        SENDING_STORAGE_KEY = 4,
        RECEIVING_RECORDS = 5,
        SENDING_RECORDS = 6
    };
    Q_ENUM(State)

    enum class Event
    {
        STORAGE_ATTACHED = 0,
        STORAGE_KEY_NOT_OPENED = 1,
        ROUTER_ERROR = 2,
        INVALID_ROUTER_ANSWER = 3,
        DEVICE_ERROR = 4
    };
    Q_ENUM(Event)

    using Clock = std::function<TimePoint()>;

    // |tick_interval| 0 runs no tick timer.
    explicit SyncWorker(std::chrono::milliseconds tick_interval = kTickInterval);
    ~SyncWorker() override;

    // Test hook, before start: where deadlines are set from and checked against (the tick's time
    // when null).
    void setClockForTesting(Clock clock);
    // Test hook, on the worker's thread: where the state machine stands (IDLE once an exchange is
    // over and none is pending).
    State stateForTesting() const;

Q_SIGNALS:
    // A serialised SyncToRouter for the router; |channel_id| is always 5.
    void sig_sendMessage(quint8 channel_id, const QByteArray& buffer);
    // Records of |type| changed on this device through synchronisation: once for a burst of
    // pages, not for each page.
    void sig_recordsChanged(proto::router::SyncDataType type);
    // For ROUTER_ERROR |error_code| is the router's error code; the other events carry none.
    void sig_event(SyncWorker::Event event, const QString& error_code);

public Q_SLOTS:
    // A session exists and its user is the one the stored router record names.
    virtual void onSessionStarted();
    virtual void onSessionFinished();
    virtual void onSyncEnabledChanged();
    virtual void onStartRecordExchange();
    virtual void onStorageResetPending();
    // One message of router channel 5.
    void onMessageReceived(const QByteArray& buffer);

protected:
    void onPrepare() override;
    void onStart() override;
    void onStop() override;
    void onTimer(const TimePoint& now) override;

private:
    TimePoint now() const;
    void setState(State state) { state_ = state; }
    void send(proto::router::SyncToRouter& message);
    int64_t nextRequestId() { return ++request_id_; }
    void scheduleRecordExchange();
    void scheduleRouterReading();
    void abortRecordExchange();
    void forgetStorage();
    void announceFailure(SyncRecords::SyncResult result);
    // A stored page of |type| held records; announced with the burst it belongs to.
    void noteRecordsChanged(proto::router::SyncDataType type);
    // Emits sig_recordsChanged for each type noted since the last announcement.
    void announceRecordsChanged();

    void startRecordExchange();
    void startReceivingRecords();
    void exchangeRecords(size_t index);
    void sendRecordListRequest();
    void readRecordList(const proto::router::SyncRecordList& list);
    void sendRecordRequest();
    void readRecordResult(const proto::router::SyncRecordResult& result);
    void finishRecordExchange();

    // The storage side.
    void reloadConfig();
    void sendStorageInfoRequest();
    void readStorageInfo(const proto::router::SyncStorageInfo& info);
    void readStorageKey(const proto::router::SyncStorageInfo& info);
    void sendStorageKeyRequest(proto::router::SyncStorageKeyRequest_Mode mode,
                               int64_t key_revision);
    void attachStorage(bool reset);
    void readStorageNotification();
    // Forgets the storage after a failure, telling the user of |event| when given.
    void failStorage(std::optional<Event> event, const QString& error_code = QString());

    State state_ = State::OFFLINE;
    std::optional<RouterConfig> config_;
    // The engines of the running exchange, one per type; empty outside an exchange.
    std::vector<std::unique_ptr<SyncRecords>> records_;
    // The engine of the type being exchanged.
    size_t current_ = 0;
    QByteArray storage_id_;
    SecureByteArray storage_key_;
    int64_t request_id_ = 0;
    bool exchange_pending_ = false;
    // When onTimer acts next; none means never.
    std::optional<TimePoint> deadline_;
    // Types with stored records not announced yet, in the order first stored, and when the first
    // of those pages was stored.
    std::vector<proto::router::SyncDataType> unannounced_;
    std::optional<TimePoint> unannounced_since_;
    Clock clock_;

    Q_DISABLE_COPY(SyncWorker)
};

#endif  // CLIENT_SYNC_SYNC_WORKER_H
