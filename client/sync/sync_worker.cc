/*
 * Runs the synchronization as a state machine in which most steps start from a router reply, a
 * tick or a slot call. A session first reads the router record, then asks for the account's
 * storage, opens or creates its key and attaches to it. After that, record exchanges walk through
 * the engines in records_, reading pages from the router and then sending local changes for one
 * type before the next. State, request_id_ and deadline_ are shared by both halves, so a step that
 * gives up must go back through abortRecordExchange or forgetStorage to leave them consistent.
 */
#include "client/sync/sync_worker.h"

#include "base/logging.h"
#include "base/serialization.h"
#include "client/router/router_worker.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"
#include "client/sync/sync_credential_traits.h"
#include "client/sync/sync_crypto.h"
#include "client/sync/sync_local_group_traits.h"
#include "client/sync/sync_local_host_traits.h"
#include "client/sync/sync_profile_traits.h"
#include "client/sync/sync_records_of.h"
#include "client/sync/sync_router_host_traits.h"
#include "messages/router_constants.h"
#include "messages/router_sync.h"

#include <algorithm>

namespace
{

constexpr quint8 kSyncChannel = proto::router::CHANNEL_ID_SYNC;
// In bytes. readStorageInfo refuses a successful answer whose id has another length, for example
// 15, before any of its data is used.
constexpr qsizetype kStorageIdSize = 16;

QString hexOf(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

bool isCode(const std::string& code, const char* expected)
{
    // Compares the whole text, so a code that merely begins with the expected one does not match.
    // The expected pointer must not be null.
    return code == expected;
}

}  // namespace

SyncWorker::SyncWorker(std::chrono::milliseconds tick_interval)
    : Worker(Thread::ASIO, tick_interval)
{
    LOG(LS_INFO) << "Ctor";
    // A queued connection has to copy the argument of sig_event by its type name, which Qt can do
    // once the type is registered.
    qRegisterMetaType<SyncWorker::Event>("SyncWorker::Event");
}

SyncWorker::~SyncWorker()
{
    LOG(LS_INFO) << "Dtor";
}

void SyncWorker::setClockForTesting(Clock clock)
{
    clock_ = std::move(clock);
}

SyncWorker::State SyncWorker::stateForTesting() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return state_;
}

void SyncWorker::onPrepare()
{
    RouterWorker* router_worker = findWorker<RouterWorker>();
    // Returning here leaves both connections unmade, so nothing sent by this worker reaches the
    // router and no reply comes in.
    if (!router_worker)
    {
        LOG(LS_ERROR) << "Router worker not found";
        return;
    }
    connect(router_worker, &RouterWorker::sig_syncMessageReceived, this,
            &SyncWorker::onMessageReceived, Qt::QueuedConnection);
    connect(this, &SyncWorker::sig_sendMessage, router_worker, &RouterWorker::onSendMessage,
            Qt::QueuedConnection);
}

void SyncWorker::onStart() {}

void SyncWorker::onStop()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Stopping is treated as the end of a session: stored pages are announced, and the key,
    // engines and configuration are dropped on the worker's own thread.
    onSessionFinished();
}

TimePoint SyncWorker::now() const
{
    return clock_ ? clock_() : std::chrono::steady_clock::now();
}

void SyncWorker::onTimer(const TimePoint& tick_time)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // An injected clock replaces the tick's time, so deadlines are compared on the same clock that
    // set them. The announcement check comes before the early return because it has to work in
    // RECEIVING_RECORDS too.
    const TimePoint time = clock_ ? clock_() : tick_time;
    // A reading that stalls between pages still shows what it stored.
    if (unannounced_since_ && time - *unannounced_since_ >= kAnnounceInterval)
        announceRecordsChanged();
    // A deadline may lie in the past while the worker is busy or offline; the state check keeps it
    // from acting. Ending an exchange at IDLE sets a fresh one.
    if (!deadline_ || time < *deadline_ || state_ != State::IDLE)
        return;

    LOG(LS_INFO) << "The interval of the exchange has passed";
    // What is missing tells where to resume. No config_ means the router record was not read, a
    // config_ without a storage means attaching failed, and with both present this is the periodic
    // exchange.
    if (!config_)
        reloadConfig();
    else if (!storage_id_.isEmpty())
        startRecordExchange();
    else
        sendStorageInfoRequest();
}

void SyncWorker::onSessionStarted()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Session started";
    setState(State::IDLE);
    reloadConfig();
}

void SyncWorker::onSessionFinished()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "Session finished";
    // forgetStorage ends in IDLE and sets a deadline, so OFFLINE has to be set after it. Otherwise
    // the next due tick would act without a session.
    forgetStorage();
    config_.reset();
    setState(State::OFFLINE);
}

void SyncWorker::onSyncEnabledChanged()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Nothing is lost by ignoring the change here, since onSessionStarted reads the stored record
    // afresh.
    if (state_ == State::OFFLINE)
        return;
    LOG(LS_INFO) << "The synchronization is turned on or off";
    reloadConfig();
}

void SyncWorker::onStartRecordExchange()
{
    DCHECK_ON_OBJECT_THREAD(this);
    startRecordExchange();
}

void SyncWorker::onStorageResetPending()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (state_ == State::OFFLINE)
    {
        LOG(LS_INFO) << "The reset of the storage is put off till the session";
        return;
    }
    // The reset counts as running only if the copy in config_ already carries the flag. If the
    // flag was stored after config_ was read, the request under way is an ordinary one, and the
    // reload below replaces it.
    if (config_ && config_->sync_reset_pending &&
        (state_ == State::PREPARING_STORAGE_RESET || state_ == State::SENDING_STORAGE_KEY))
    {
        LOG(LS_INFO) << "The storage is being reset already, state:" << state_;
        return;
    }
    LOG(LS_INFO) << "The storage is to be reset";
    reloadConfig();
}

void SyncWorker::onMessageReceived(const QByteArray& buffer)
{
    DCHECK_ON_OBJECT_THREAD(this);
    proto::router::RouterToSync message;
    if (!parseFromBytes(buffer, &message))
    {
        LOG(LS_ERROR) << "Unable to parse sync message";
        return;
    }

    // A notification answers no request and is taken in any state. Storage answers are checked for
    // id and state in readStorageInfo, while the two record replies are checked here.
    if (message.has_storage_notification())
    {
        readStorageNotification();
    }
    else if (message.has_storage_info())
    {
        readStorageInfo(message.storage_info());
    }
    else if (message.has_record_list())
    {
        const proto::router::SyncRecordList& list = message.record_list();
        // The id alone is not enough: aborting an exchange leaves request_id_ unchanged, so a late
        // reply can still carry the last id. The state check then drops it, and it also guarantees
        // that records_[current_] exists for the reader.
        if (list.request_id() != request_id_ || state_ != State::RECEIVING_RECORDS)
        {
            LOG(LS_WARNING) << "List of records to request" << list.request_id()
                            << "is not awaited, state:" << state_;
            return;
        }
        readRecordList(list);
    }
    else if (message.has_record_result())
    {
        const proto::router::SyncRecordResult& result = message.record_result();
        if (result.request_id() != request_id_ || state_ != State::SENDING_RECORDS)
        {
            LOG(LS_WARNING) << "Result of records to request" << result.request_id()
                            << "is not awaited, state:" << state_;
            return;
        }
        readRecordResult(result);
    }
    else
    {
        LOG(LS_WARNING) << "Unhandled sync message";
    }
}

void SyncWorker::send(proto::router::SyncToRouter& message)
{
    Q_EMIT sig_sendMessage(kSyncChannel, serialize(message));
}

void SyncWorker::scheduleRecordExchange()
{
    // There is one deadline for everything, so the last call wins. Code that wants another delay
    // must set it after this has run.
    deadline_ = now() + kExchangeInterval;
}

void SyncWorker::scheduleRouterReading()
{
    deadline_ = now() + kRouterReadingInterval;
}

// Returns the worker to IDLE with the next try 600 seconds away. It also runs when no exchange is
// active, through forgetStorage, which is why the warning depends on the state.
void SyncWorker::abortRecordExchange()
{
    // The pages stored before the exchange stopped stay stored.
    announceRecordsChanged();
    if (state_ == State::RECEIVING_RECORDS || state_ == State::SENDING_RECORDS)
        LOG(LS_WARNING) << "Exchange aborted, state:" << state_;
    setState(State::IDLE);
    // Destroys the engines, so a reference taken from records_ must not be used after this call.
    records_.clear();
    // A put-off exchange is dropped along with the failed one, so it does not start again at once;
    // the deadline below covers it.
    exchange_pending_ = false;
    scheduleRecordExchange();
}

// Clears the id and key but keeps config_, so the storage can be asked for again without reading
// the database. As a side effect the state becomes IDLE and the deadline moves; callers wanting
// other values set them afterwards.
void SyncWorker::forgetStorage()
{
    abortRecordExchange();
    storage_id_.clear();
    storage_key_.clear();
}

// Turns an engine's result into an event for the user. DETACHED is logged without an event, and
// neither this nor the other cases change the state, so callers abort the exchange themselves.
void SyncWorker::announceFailure(SyncRecords::SyncResult result)
{
    switch (result)
    {
        case SyncRecords::SyncResult::DETACHED:
            LOG(LS_INFO) << "The device has left the synchronization meanwhile";
            break;
        case SyncRecords::SyncResult::INVALID_ANSWER:
            LOG(LS_ERROR) << "The router returned an invalid answer";
            Q_EMIT sig_event(Event::INVALID_ROUTER_ANSWER, QString());
            break;
        case SyncRecords::SyncResult::FAILED:
            LOG(LS_ERROR) << "The device failed to keep the synchronization data";
            Q_EMIT sig_event(Event::DEVICE_ERROR, QString());
            break;
        case SyncRecords::SyncResult::DONE:
            break;
    }
}

void SyncWorker::noteRecordsChanged(proto::router::SyncDataType type)
{
    // Each type is kept once, so 3 pages of one type noted in a burst lead to one signal.
    if (std::find(unannounced_.begin(), unannounced_.end(), type) == unannounced_.end())
        unannounced_.push_back(type);
    // Later pages do not move this time. With pages at 0, 400 and 900 ms, the announcement is due
    // at 1000 ms, not at 1900 ms.
    if (!unannounced_since_)
        unannounced_since_ = now();
}

void SyncWorker::announceRecordsChanged()
{
    // The list and its start time are emptied before the first signal. A slot called directly that
    // leads back here then finds nothing to announce twice.
    const std::vector<proto::router::SyncDataType> types = std::move(unannounced_);
    unannounced_.clear();
    unannounced_since_.reset();
    for (proto::router::SyncDataType type : types) Q_EMIT sig_recordsChanged(type);
}

void SyncWorker::startRecordExchange()
{
    // No flag is kept without a session, because attaching in the next one starts an exchange
    // anyway.
    if (state_ == State::OFFLINE)
    {
        LOG(LS_INFO) << "No session to exchange in";
        return;
    }
    if (state_ != State::IDLE)
    {
        LOG(LS_INFO) << "The exchange is put off, state:" << state_;
        // A single flag stands for any number of requests: 5 changes during an exchange lead to
        // one further exchange. If the worker is still attaching, the exchange started by
        // attachStorage clears the flag.
        exchange_pending_ = true;
        return;
    }
    if (storage_id_.isEmpty())
    {
        LOG(LS_INFO) << "No storage to exchange with";
        return;
    }
    startReceivingRecords();
}

void SyncWorker::startReceivingRecords()
{
    LOG(LS_INFO) << "Exchange started";
    // Engines are built anew for each exchange with the current id and key. Their order in the
    // vector is the order of the exchange, and current_ is an index into it.
    records_.clear();
    Database& database = Database::instance();
    records_.push_back(
        std::make_unique<SyncRecordsOf<SyncCredentialTraits>>(database, storage_id_, storage_key_));
    records_.push_back(
        std::make_unique<SyncRecordsOf<SyncProfileTraits>>(database, storage_id_, storage_key_));
    records_.push_back(
        std::make_unique<SyncRecordsOf<SyncRouterHostTraits>>(database, storage_id_, storage_key_));
    records_.push_back(
        std::make_unique<SyncRecordsOf<SyncLocalGroupTraits>>(database, storage_id_, storage_key_));
    records_.push_back(
        std::make_unique<SyncRecordsOf<SyncLocalHostTraits>>(database, storage_id_, storage_key_));
    // Cleared before the first request goes out, so a change arriving from now on sets it again
    // and gets its own exchange.
    exchange_pending_ = false;
    exchangeRecords(0);
}

void SyncWorker::exchangeRecords(size_t index)
{
    // Index 5 with five engines is past the last type and ends the exchange.
    if (index >= records_.size())
    {
        finishRecordExchange();
        return;
    }
    current_ = index;
    sendRecordListRequest();
}

void SyncWorker::sendRecordListRequest()
{
    // Entered again for each page. The state is set before sending because onMessageReceived
    // accepts a list in this state alone.
    setState(State::RECEIVING_RECORDS);
    SyncRecords& records = *records_[current_];

    proto::router::SyncToRouter message;
    proto::router::SyncRecordListRequest* request = message.mutable_record_list_request();
    request->set_request_id(nextRequestId());
    request->set_storage_id(storage_id_.toStdString());
    request->set_type(records.type());
    // The engine knows how far it has read, so a following page continues from there without a
    // separate cursor in the worker.
    request->set_revision(records.receivedRevision());
    request->set_count(kRecordsPerRequest);
    LOG(LS_INFO) << "Asking for the records of type" << records.type() << "newer than revision"
                 << request->revision();
    send(message);
}

void SyncWorker::readRecordList(const proto::router::SyncRecordList& list)
{
    const std::string& code = list.error_code();
    // Not treated as an error for the user. The storage request drops the engines and the key and
    // starts attaching from the beginning.
    if (isCode(code, proto::router::kErrorNotFound))
    {
        LOG(LS_WARNING) << "The router does not hold the storage any more";
        sendStorageInfoRequest();
        return;
    }
    if (!isCode(code, proto::router::kErrorOk))
    {
        const QString error_code = QString::fromStdString(code);
        LOG(LS_ERROR) << "The router did not return the records:" << error_code;
        Q_EMIT sig_event(Event::ROUTER_ERROR, error_code);
        abortRecordExchange();
        return;
    }

    SyncRecords& records = *records_[current_];
    // Taken before storing, to show below whether the page moved the reading on.
    const qint64 revision = records.receivedRevision();
    const SyncRecords::SyncResult stored = records.storeReceivedRecords(list);
    if (stored != SyncRecords::SyncResult::DONE)
    {
        LOG(LS_INFO) << "The received records are not stored";
        announceFailure(stored);
        abortRecordExchange();
        return;
    }

    LOG(LS_INFO) << "Records received:" << list.record_size();
    // An empty page is not noted, so listeners are not told of a change when nothing came.
    if (list.record_size() > 0)
        noteRecordsChanged(records.type());

    // With has_more set, a revision going from 40 to 57 leads to a request for records newer than
    // 57. If it stayed at 40, the same request would repeat without end, so the exchange stops.
    if (!list.has_more())
    {
        announceRecordsChanged();
        sendRecordRequest();
    }
    else if (records.receivedRevision() > revision)
    {
        // The same limit as in onTimer, checked between pages as well, so a long reading is
        // announced in time even when no tick timer runs.
        if (unannounced_since_ && now() - *unannounced_since_ >= kAnnounceInterval)
            announceRecordsChanged();
        sendRecordListRequest();
    }
    else
    {
        LOG(LS_ERROR) << "The router returned a page that does not move the reading on";
        Q_EMIT sig_event(Event::INVALID_ROUTER_ANSWER, QString());
        abortRecordExchange();
    }
}

// Sends the local changes of the current type batch by batch: each confirmed result leads back
// here, until the engine has nothing left to read.
void SyncWorker::sendRecordRequest()
{
    setState(State::SENDING_RECORDS);

    proto::router::SyncToRouter message;
    proto::router::SyncRecordRequest* request = message.mutable_record_request();
    const SyncRecords::SyncResult read = records_[current_]->readUnsyncedRecords(request);
    if (read != SyncRecords::SyncResult::DONE)
    {
        LOG(LS_INFO) << "The records to send are not read";
        announceFailure(read);
        abortRecordExchange();
        return;
    }
    // Nothing left to send is the normal end of a type. No message goes out and no request id is
    // used up.
    if (request->record_size() == 0)
    {
        exchangeRecords(current_ + 1);
        return;
    }

    request->set_request_id(nextRequestId());
    request->set_storage_id(storage_id_.toStdString());
    LOG(LS_INFO) << "Sending records:" << request->record_size();
    send(message);
}

void SyncWorker::readRecordResult(const proto::router::SyncRecordResult& result)
{
    const std::string& code = result.error_code();
    if (isCode(code, proto::router::kErrorNotFound))
    {
        LOG(LS_WARNING) << "The router does not hold the storage any more";
        sendStorageInfoRequest();
        return;
    }

    // Taken after the branch above, since sendStorageInfoRequest destroys the engines.
    SyncRecords& records = *records_[current_];
    if (!isCode(code, proto::router::kErrorOk))
    {
        const QString error_code = QString::fromStdString(code);
        LOG(LS_ERROR) << "The router did not store the records:" << error_code;
        Q_EMIT sig_event(Event::ROUTER_ERROR, error_code);
        // Has to come before abortRecordExchange, which destroys the engine. If discarding fails
        // too, the user may get a second event after ROUTER_ERROR.
        const SyncRecords::SyncResult discarded = records.discardSentRecords();
        if (discarded != SyncRecords::SyncResult::DONE)
            announceFailure(discarded);
        abortRecordExchange();
        return;
    }

    const SyncRecords::SyncResult confirmed = records.confirmSentRecords(result);
    if (confirmed != SyncRecords::SyncResult::DONE)
    {
        LOG(LS_INFO) << "The sent records are not confirmed";
        announceFailure(confirmed);
        abortRecordExchange();
        return;
    }

    // Revisions are looked at after the engine has processed the whole result. For 12, 0, 14 the
    // second record was refused; going on with sendRecordRequest could read it again at once and
    // loop, so the worker moves to the next type.
    for (int64_t revision : result.record_revision())
    {
        if (revision == 0)
        {
            LOG(LS_INFO) << "The router refused a record, it waits for the next exchange";
            exchangeRecords(current_ + 1);
            return;
        }
    }
    sendRecordRequest();
}

void SyncWorker::finishRecordExchange()
{
    LOG(LS_INFO) << "Exchange finished";
    announceRecordsChanged();
    setState(State::IDLE);
    // Callers up the stack, such as readRecordResult, may still hold a reference to an engine, so
    // they must return without using it.
    records_.clear();
    scheduleRecordExchange();
    // The storage id and key are still in place after a finished exchange, so the checks of
    // startRecordExchange are not needed again.
    if (exchange_pending_)
        startReceivingRecords();
}

// Starts over from the stored router record, giving up whatever is running. It must not be called
// while OFFLINE, because forgetStorage would turn the state into IDLE; the slots check for that
// first.
void SyncWorker::reloadConfig()
{
    RouterConfig config;
    const Database::FindResult result = RouterStore(Database::instance()).find(&config);
    if (result == Database::FindResult::FAILED || result == Database::FindResult::UNREADABLE)
    {
        LOG(LS_ERROR) << "Unable to read the router";
        forgetStorage();
        config_.reset();
        // Placed after forgetStorage so that 15 seconds replace the 600 set there. With config_
        // empty, the tick then comes back to this method.
        scheduleRouterReading();
        return;
    }
    if (result == Database::FindResult::NOT_FOUND || !config.sync_enabled)
    {
        LOG(LS_INFO) << "No router with the synchronization turned on";
        forgetStorage();
        config_.reset();
        // Removes the deadline set by forgetStorage: with the synchronization off there is nothing
        // to retry until a slot calls for a reload.
        deadline_.reset();
        return;
    }

    config_ = std::move(config);
    sendStorageInfoRequest();
}

void SyncWorker::sendStorageInfoRequest()
{
    forgetStorage();
    // Set after forgetStorage, which leaves IDLE. The state remembers what the answer is for:
    // opening the existing key or replacing it.
    setState(config_ && config_->sync_reset_pending ? State::PREPARING_STORAGE_RESET
                                                    : State::REQUESTING_STORAGE_INFO);
    LOG(LS_INFO) << "Asking for the storage, state:" << state_;

    proto::router::SyncToRouter message;
    message.mutable_storage_info_request()->set_request_id(nextRequestId());
    send(message);
}

// Leaves config_ and the 600 second deadline in place, so a later tick asks for the storage again.
void SyncWorker::failStorage(std::optional<Event> event, const QString& error_code)
{
    if (event)
        Q_EMIT sig_event(*event, error_code);
    forgetStorage();
}

// Serves the answers to both the storage request and the key request; the state tells them apart.
void SyncWorker::readStorageInfo(const proto::router::SyncStorageInfo& info)
{
    if (info.request_id() != request_id_)
    {
        LOG(LS_WARNING) << "Answer about the storage to request" << info.request_id()
                        << "is not awaited";
        return;
    }

    const bool asking =
        state_ == State::REQUESTING_STORAGE_INFO || state_ == State::PREPARING_STORAGE_RESET;
    const bool sending_key = state_ == State::SENDING_STORAGE_KEY;
    if (!asking && !sending_key)
    {
        LOG(LS_WARNING) << "Answer about the storage is not awaited, state:" << state_;
        return;
    }

    const std::string& code = info.error_code();
    if (isCode(code, proto::router::kErrorOk))
    {
        const QByteArray storage_id = QByteArray::fromStdString(info.storage_id());
        if (storage_id.size() != kStorageIdSize)
        {
            LOG(LS_ERROR) << "Wrong size of the storage id:" << storage_id.size();
            failStorage(Event::INVALID_ROUTER_ANSWER);
            return;
        }

        if (state_ == State::REQUESTING_STORAGE_INFO)
        {
            readStorageKey(info);
        }
        else if (state_ == State::PREPARING_STORAGE_RESET)
        {
            // A reset keeps the id the router gave and puts a newly generated key under it,
            // without trying to open the old one.
            storage_id_ = storage_id;
            storage_key_ = SyncCrypto::generateStorageKey();
            LOG(LS_INFO) << "Resetting the storage" << hexOf(storage_id_);
            sendStorageKeyRequest(proto::router::SyncStorageKeyRequest::MODE_RESET, 0);
        }
        else
        {
            // The id is taken from the answer because a storage just created had no id on this
            // device when the key was sent.
            storage_id_ = storage_id;
            attachStorage(info.reset());
        }
        return;
    }

    const QString error_code = QString::fromStdString(code);
    if (asking)
    {
        if (isCode(code, proto::router::kErrorNotFound))
        {
            // The new key stays in memory until the router accepts it; attachStorage then writes
            // it to the database.
            storage_key_ = SyncCrypto::generateStorageKey();
            const auto mode = config_ && config_->sync_reset_pending
                                  ? proto::router::SyncStorageKeyRequest::MODE_RESET
                                  : proto::router::SyncStorageKeyRequest::MODE_CREATE;
            LOG(LS_INFO) << "The router holds no storage, creating one, mode:" << mode;
            sendStorageKeyRequest(mode, 0);
            return;
        }
        LOG(LS_ERROR) << "The router did not return the storage:" << error_code;
        failStorage(Event::ROUTER_ERROR, error_code);
        return;
    }

    // Wrapping anew changes the password protection, not the key itself. After MODE_MODIFY the key
    // in storage_key_ therefore still fits, and attaching can go on.
    if (isCode(code, proto::router::kErrorConflict))
    {
        LOG(LS_INFO) << "The key of the storage is already wrapped anew";
        attachStorage(info.reset());
    }
    else if (isCode(code, proto::router::kErrorAlreadyExists) ||
             isCode(code, proto::router::kErrorNotFound))
    {
        LOG(LS_INFO) << "The storage has changed meanwhile:" << error_code;
        // The storage was created or removed by someone else in between. Asking again drops the
        // key prepared here and follows what the router now holds.
        sendStorageInfoRequest();
    }
    else
    {
        LOG(LS_ERROR) << "The router did not store the key of the storage:" << error_code;
        failStorage(Event::ROUTER_ERROR, error_code);
    }
}

void SyncWorker::readStorageKey(const proto::router::SyncStorageInfo& info)
{
    const QByteArray storage_id = QByteArray::fromStdString(info.storage_id());

    SecureByteArray opened;
    const SyncCrypto::UnwrapResult unwrapped =
        SyncCrypto::unwrapStorageKey(info.key(), config_->password, &opened);

    // What the database holds decides, not the copy taken when the session began.
    RouterConfig stored;
    const Database::FindResult found = RouterStore(Database::instance()).find(&stored);
    // Without the stored record the router's key cannot be compared, so even an opened key is not
    // used. The user is not told, and config_ stays, so the try in 15 seconds asks the router
    // again.
    if (found == Database::FindResult::FAILED || found == Database::FindResult::UNREADABLE)
    {
        LOG(LS_ERROR) << "Unable to read the router";
        forgetStorage();
        scheduleRouterReading();
        return;
    }

    // True when this device already holds a key for exactly this storage. That key serves as the
    // reference for the router's copy and as the way out when the password does not open it.
    const bool known_storage = found == Database::FindResult::FOUND &&
                               stored.sync_storage_id == storage_id &&
                               !stored.sync_storage_key.isEmpty();

    switch (unwrapped)
    {
        case SyncCrypto::UnwrapResult::UNWRAPPED:
            // A known storage must come with the key already held; a different one is refused
            // before anything is overwritten. For a storage new to this device there is nothing to
            // compare with, and the opened key is taken.
            if (known_storage && !(opened == stored.sync_storage_key))
            {
                LOG(LS_ERROR) << "The router returned another key for the storage"
                              << hexOf(storage_id);
                failStorage(Event::INVALID_ROUTER_ANSWER);
                return;
            }
            storage_id_ = storage_id;
            storage_key_ = std::move(opened);
            attachStorage(info.reset());
            return;

        case SyncCrypto::UnwrapResult::WRONG_PASSWORD:
            if (known_storage)
            {
                // The password may have changed while the device kept the key. The stored key is
                // then wrapped with the current password and sent with the revision of the answer,
                // so the user need not act.
                storage_id_ = storage_id;
                storage_key_ = stored.sync_storage_key;
                LOG(LS_INFO)
                    << "Wrapping the key of the storage anew with the password of the account";
                sendStorageKeyRequest(proto::router::SyncStorageKeyRequest::MODE_MODIFY,
                                      info.key_revision());
                return;
            }
            LOG(LS_INFO) << "The key of the storage does not open with the password of the account";
            failStorage(Event::STORAGE_KEY_NOT_OPENED);
            // Only a reload or a new session tries again: the password has to change first.
            deadline_.reset();
            return;

        case SyncCrypto::UnwrapResult::UNREADABLE:
            LOG(LS_ERROR) << "The router returned a key that cannot be read";
            failStorage(Event::INVALID_ROUTER_ANSWER);
            return;
    }
}

// Needs config_ for the password, and storage_key_ and storage_id_ set beforehand by the caller.
// The answer comes back through readStorageInfo.
void SyncWorker::sendStorageKeyRequest(proto::router::SyncStorageKeyRequest_Mode mode,
                                       int64_t key_revision)
{
    proto::router::SyncToRouter message;
    proto::router::SyncStorageKeyRequest* request = message.mutable_storage_key_request();
    // Wrapping is done before a request id is taken or the state changes, so a failure here sends
    // nothing and waits for no answer.
    if (!SyncCrypto::wrapStorageKey(storage_key_, config_->password, request->mutable_key()))
    {
        LOG(LS_ERROR) << "Unable to wrap the key of the storage";
        failStorage(Event::DEVICE_ERROR);
        return;
    }

    request->set_request_id(nextRequestId());
    request->set_mode(mode);
    request->set_storage_id(storage_id_.toStdString());
    request->set_key_revision(key_revision);
    setState(State::SENDING_STORAGE_KEY);
    send(message);
}

// The last step of attaching: the database is written first, and the copy in memory, the state and
// the signals follow after success.
void SyncWorker::attachStorage(bool reset)
{
    // Two empty ids are equal; QByteArray compares length and bytes.
    const bool another = config_->sync_storage_id != storage_id_;

    // DETACHED means the stored record no longer takes part, so the storage is forgotten without
    // an event, while FAILED is reported to the user.
    switch (RouterStore(Database::instance())
                .setSyncStorage(*config_, storage_id_, storage_key_, reset))
    {
        case Database::SyncResult::DONE:
            break;
        case Database::SyncResult::DETACHED:
            LOG(LS_INFO) << "The device has left the synchronization meanwhile";
            forgetStorage();
            return;
        case Database::SyncResult::FAILED:
            LOG(LS_ERROR) << "Unable to attach to the storage" << hexOf(storage_id_);
            failStorage(Event::DEVICE_ERROR);
            return;
    }

    LOG(LS_INFO) << "Attached to the storage" << hexOf(storage_id_) << "another:" << another;
    config_->sync_storage_id = storage_id_;
    // Left set, the next storage request would choose PREPARING_STORAGE_RESET and replace the key
    // once more.
    config_->sync_reset_pending = false;
    // Must come before startRecordExchange below, which in any other state would merely mark the
    // exchange as pending.
    setState(State::IDLE);
    Q_EMIT sig_event(Event::STORAGE_ATTACHED, QString());
    // A change of storage can affect whole lists before any page arrives, so listeners are told at
    // once. Attaching again to the same storage skips this.
    if (another)
    {
        // Router hosts are kept by the controller's own directory and are not announced.
        for (auto type :
             {proto::router::SYNC_DATA_TYPE_CREDENTIALS, proto::router::SYNC_DATA_TYPE_PROFILES,
              proto::router::SYNC_DATA_TYPE_LOCAL_GROUPS,
              proto::router::SYNC_DATA_TYPE_LOCAL_HOSTS})
        {
            Q_EMIT sig_recordsChanged(type);
        }
    }
    startRecordExchange();
}

void SyncWorker::readStorageNotification()
{
    LOG(LS_INFO) << "The router tells of a change, state:" << state_;
    // An idle worker with a configuration but no storage tries to attach, even when a wrong
    // password has removed the deadline. Otherwise startRecordExchange decides: it starts, puts
    // off or skips the exchange.
    if (state_ == State::IDLE && storage_id_.isEmpty() && config_)
        sendStorageInfoRequest();
    else
        startRecordExchange();
}
