#include "client/sync/sync_worker.h"

SyncWorker::SyncWorker(std::chrono::milliseconds tick_interval)
    : Worker(Thread::ASIO, tick_interval)
{
    LOG(LS_INFO) << "Ctor";
    qRegisterMetaType<SyncWorker::Event>("SyncWorker::Event");
}

SyncWorker::~SyncWorker()
{
    LOG(LS_INFO) << "Dtor";
}

void SyncWorker::onSessionStarted()
{
    DCHECK_ON_OBJECT_THREAD(this);
}

void SyncWorker::onSessionFinished()
{
    DCHECK_ON_OBJECT_THREAD(this);
}

void SyncWorker::onSyncEnabledChanged()
{
    DCHECK_ON_OBJECT_THREAD(this);
}

void SyncWorker::onStorageResetPending()
{
    DCHECK_ON_OBJECT_THREAD(this);
}

void SyncWorker::onStartRecordExchange()
{
    DCHECK_ON_OBJECT_THREAD(this);
}

void SyncWorker::onStart() {}

void SyncWorker::onStop() {}
