#ifndef CLIENT_SYNC_SYNC_WORKER_H
#define CLIENT_SYNC_SYNC_WORKER_H

#include "base/threading/worker.h"
#include "messages/router_sync.pb.h"

#include <QString>

#include <chrono>

// Keeps the address book in step with the encrypted storage of the signed-in router account over
// router channel 5. The router controller tells it when a session starts and ends, when
// synchronisation is switched on or off, when a reset of the storage is wanted and when the
// address book changed; it reports stored records and problems for the user back.
//
// The exchange itself is not built yet: every slot only accepts the call.
//
// An application-wide worker: made without a parent, owned by the application's WorkerManager;
// its slots run on its own thread and are reached only by queued calls.
class SyncWorker : public Worker
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kTickInterval{1000};

    enum class Event
    {
        STORAGE_ATTACHED = 0,
        STORAGE_KEY_NOT_OPENED = 1,
        ROUTER_ERROR = 2,
        INVALID_ROUTER_ANSWER = 3,
        DEVICE_ERROR = 4
    };
    Q_ENUM(Event)

    explicit SyncWorker(std::chrono::milliseconds tick_interval = kTickInterval);
    ~SyncWorker() override;

public Q_SLOTS:
    // A session exists and its user is the one the stored router record names.
    virtual void onSessionStarted();
    virtual void onSessionFinished();
    virtual void onSyncEnabledChanged();
    virtual void onStorageResetPending();
    virtual void onStartRecordExchange();

Q_SIGNALS:
    // Records of |type| were received and stored.
    void sig_recordsChanged(proto::router::SyncDataType type);
    // For ROUTER_ERROR |text| is the router's error code; the other events carry no text.
    void sig_event(SyncWorker::Event event, const QString& text);

protected:
    void onStart() override;
    void onStop() override;

private:
    Q_DISABLE_COPY(SyncWorker)
};

#endif  // CLIENT_SYNC_SYNC_WORKER_H
