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

void SyncWorker::onSessionStarted() {}

void SyncWorker::onSessionFinished() {}

void SyncWorker::onSyncEnabledChanged() {}

void SyncWorker::onStorageResetPending() {}

void SyncWorker::onStartRecordExchange() {}

void SyncWorker::onStart() {}

void SyncWorker::onStop() {}
