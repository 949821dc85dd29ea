#ifndef CLIENT_SYNC_SYNC_RECORDS_OF_H
#define CLIENT_SYNC_SYNC_RECORDS_OF_H

#include "base/crypto/generic_hash.h"
#include "base/crypto/secure_byte_array.h"
#include "base/logging.h"
#include "base/sql/sql_database.h"
#include "client/storage/database.h"
#include "client/storage/sync_rows.h"
#include "client/storage/sync_store.h"
#include "client/storage/sync_table.h"
#include "client/storage/sync_transaction.h"
#include "client/sync/sync_records.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

// The record engine of the type |Traits| handles (see SyncRecords). What a request carried is
// kept until its result arrives, in memory and in the sent-record table, so that a change made
// meanwhile stays pending and this device knows its own records when they come back. Every
// operation writes in one transaction that opens only while the device is still attached to the
// storage the engine was made for; a confirmation of a batch accepted whole shares the
// transaction of the next read. Lives on the sync worker's thread, for one exchange.
template <class Traits>
class SyncRecordsOf final : public SyncRecords
{
public:
    static constexpr int kMaxRecordsPerRequest = 100;
    static constexpr qsizetype kMaxSealedSize = 32768;

    SyncRecordsOf(Database& database, const QByteArray& storage_id,
                  const SecureByteArray& storage_key)
        : database_(database), storage_id_(storage_id), storage_key_(storage_key)
    {
    }
    // A confirmation still waiting for the next read is committed on its own.
    ~SyncRecordsOf() override { commitHeld(); }

    proto::router::SyncDataType type() const override { return Traits::kType; }

    qint64 receivedRevision() const override
    {
        return SyncStore(database_).receivedRevision(Traits::kType);
    }

    SyncResult readUnsyncedRecords(proto::router::SyncRecordRequest* request) override;
    SyncResult confirmSentRecords(const proto::router::SyncRecordResult& result) override;
    SyncResult discardSentRecords() override;
    SyncResult storeReceivedRecords(const proto::router::SyncRecordList& list) override;

private:
    struct SentRecord
    {
        QString id;
        QByteArray data_hash;
        qint64 sync_dirty = 0;
    };

    using Unsynced = typename Traits::Unsynced;

    static SyncResult resultOf(Database::SyncResult begun)
    {
        switch (begun)
        {
            case Database::SyncResult::DONE:
                return SyncResult::DONE;
            case Database::SyncResult::DETACHED:
                return SyncResult::DETACHED;
            default:
                return SyncResult::FAILED;
        }
    }

    static SyncResult commit(SyncTransaction& transaction)
    {
        if (transaction.commit())
            return SyncResult::DONE;
        LOG(LS_ERROR) << "Unable to commit transaction";
        return SyncResult::FAILED;
    }

    // Hands the type's rows with unsent changes to |take| in row order, those after |after_row|
    // when given, until it returns false; INCOMPLETE (a row that did not read whole, handed on
    // flagged) counts as read.
    bool readRows(const std::function<bool(Unsynced& row)>& take,
                  std::optional<qint64> after_row = std::nullopt) const
    {
        if (Traits::readUnsynced(database_, take, after_row) != Database::ReadResult::FAILED)
            return true;
        LOG(LS_ERROR) << "Unable to read the unsynced records of type" << Traits::kType;
        return false;
    }

    // The batches of one exchange. Each walk over the changed rows would start at the table's
    // first row and pass every row sent and confirmed by the batches before, which makes a first
    // exchange of many rows quadratic. A walk starts instead past |resume_after_|, the last row
    // before which nothing can be dirty: every row up to it was sent by this engine in a batch
    // that the router accepted whole, and no row that was passed over (unreadable, invalid, too
    // large) lies before it. That holds only while nothing but this engine wrote to the address
    // book since its last write: |mark_| is the database's change mark after that write, and any
    // other write (another connection's commit, or a change on this one) starts the next walk
    // at the first row again. The batches are thus exactly what a walk from the first row gives.
    void forgetResumption()
    {
        resume_after_.reset();
        proposed_resume_after_.reset();
    }
    // Inside the operation's transaction, before it writes: false (and no resumption) when
    // anything but this engine wrote since its last write.
    bool checkMark()
    {
        const bool unchanged = mark_ && database_.db().changeMark() == mark_;
        mark_.reset();
        if (!unchanged)
            forgetResumption();
        return unchanged;
    }
    // Inside the operation's transaction, once it wrote all it writes.
    void takeMark() { mark_ = database_.db().changeMark(); }

    // Commits the confirmation waiting in |held_|, if any.
    SyncResult commitHeld()
    {
        if (!held_)
            return SyncResult::DONE;
        const std::unique_ptr<SyncTransaction> transaction = std::move(held_);
        const SyncResult committed = commit(*transaction);
        if (committed != SyncResult::DONE)
            mark_.reset();
        return committed;
    }

    static QByteArray hashOf(std::string_view data)
    {
        return GenericHash::hash(GenericHash::SHA256, data);
    }

    Database& database_;
    const QByteArray storage_id_;
    const SecureByteArray storage_key_;
    QList<SentRecord> sent_records_;
    qint64 listed_revision_ = -1;
    std::optional<qint64> resume_after_;
    // Where the walk after the current batch may start once the batch is accepted whole.
    std::optional<qint64> proposed_resume_after_;
    std::optional<SqlDatabase::ChangeMark> mark_;
    // A confirmation whose writes wait for the commit of the next read (one commit a batch
    // instead of two): a batch accepted whole is followed at once by the read of the next, in the
    // same call of the worker. A kill before that commit loses the confirmation, which the
    // sent-record entries make good as they do for a result that never arrived.
    std::unique_ptr<SyncTransaction> held_;

    Q_DISABLE_COPY_MOVE(SyncRecordsOf)
};

template <class Traits>
SyncRecords::SyncResult SyncRecordsOf<Traits>::readUnsyncedRecords(
    proto::router::SyncRecordRequest* request)
{
    CHECK(request);
    request->clear_record();
    sent_records_.clear();
    proposed_resume_after_.reset();

    // The confirmation of the batch before, when there is one waiting, shares this transaction;
    // the device's attachment was checked when it began.
    std::unique_ptr<SyncTransaction> transaction = std::move(held_);
    const bool holds_confirmation = transaction != nullptr;
    if (!holds_confirmation)
    {
        transaction = std::make_unique<SyncTransaction>(database_);
        const SyncResult begun = resultOf(transaction->begin(storage_id_));
        if (begun != SyncResult::DONE)
            return begun;
    }
    checkMark();
    if (holds_confirmation && !database_.db().exec("SAVEPOINT read_batch"))
    {
        // The confirmation is kept as it would have been by a commit of its own.
        commit(*transaction);
        return SyncResult::FAILED;
    }
    // A failed read takes back its own writes only; the confirmation before it stands.
    auto failed = [&]
    {
        if (holds_confirmation && database_.db().exec("ROLLBACK TO read_batch"))
            commit(*transaction);
        return SyncResult::FAILED;
    };

    // A first exchange can find every row of a large address book dirty: the walk stops at the
    // row that fills the batch, so the rows after it are neither read nor opened, and what the
    // batch writes is written once the walk is over.
    QList<bool> first_sent;
    bool sealed_all = true;
    std::optional<qint64> clean_through = resume_after_;
    bool passed_over = false;
    const bool read = readRows(
        [&](const Unsynced& row)
        {
            const QString id = Traits::recordId(row.config);
            std::optional<QByteArray> sealed;
            if (!row.removed)
            {
                if (row.unreadable || !row.config.isValid())
                {
                    LOG(LS_ERROR) << "Record" << id << "of type" << Traits::kType
                                  << "could not be read and is not sent";
                    passed_over = true;
                    return true;
                }
                sealed = Traits::seal(database_, storage_key_, row.config);
                if (!sealed)
                {
                    LOG(LS_ERROR) << "Unable to seal record" << id << "of type" << Traits::kType;
                    sealed_all = false;
                    return false;
                }
                if (sealed->size() > kMaxSealedSize)
                {
                    LOG(LS_ERROR) << "Record" << id << "of type" << Traits::kType
                                  << "is too large and is not sent";
                    passed_over = true;
                    return true;
                }
            }
            if (!passed_over)
                clean_through = row.row;

            proto::router::SyncRecord* record = request->add_record();
            record->set_revision(row.sync_revision < 0 ? 0 : row.sync_revision);
            record->set_type(Traits::kType);
            record->set_id(id.toStdString());
            record->set_deleted(row.removed);
            if (sealed)
                record->set_data(sealed->constData(), static_cast<size_t>(sealed->size()));

            sent_records_.append(SentRecord{id, hashOf(record->data()), row.sync_dirty});
            first_sent.append(row.sync_revision == 0);
            return sent_records_.size() < kMaxRecordsPerRequest;
        },
        resume_after_);
    if (!read || !sealed_all)
        return failed();

    for (qsizetype i = 0; i < sent_records_.size(); ++i)
    {
        const SentRecord& sent = sent_records_[i];
        if (!transaction->storeSentRecord(Traits::kType, sent.id, sent.data_hash, sent.sync_dirty))
            return failed();
        if (first_sent[i] && !transaction->setRecordSyncRevision(Traits::kType, sent.id, -1))
            return failed();
    }

    takeMark();
    const SyncResult committed = commit(*transaction);
    if (committed == SyncResult::DONE)
        proposed_resume_after_ = clean_through;
    else
        mark_.reset();
    return committed;
}

template <class Traits>
SyncRecords::SyncResult SyncRecordsOf<Traits>::confirmSentRecords(
    const proto::router::SyncRecordResult& result)
{
    const QList<SentRecord> sent = std::move(sent_records_);
    sent_records_.clear();
    std::optional<qint64> proposed = std::exchange(proposed_resume_after_, std::nullopt);

    if (result.record_revision_size() != sent.size())
    {
        LOG(LS_ERROR) << "Revisions for" << result.record_revision_size() << "records, sent"
                      << sent.size();
        return SyncResult::INVALID_ANSWER;
    }

    const SyncResult held = commitHeld();
    if (held != SyncResult::DONE)
        return held;
    auto transaction = std::make_unique<SyncTransaction>(database_);
    const SyncResult begun = resultOf(transaction->begin(storage_id_));
    if (begun != SyncResult::DONE)
        return begun;
    if (!checkMark())
        proposed.reset();

    qint64 accepted = 0;
    for (qsizetype i = 0; i < sent.size(); ++i)
    {
        const SentRecord& record = sent[i];
        const qint64 revision = result.record_revision(static_cast<int>(i));
        if (revision != 0)
        {
            if (!transaction->eraseAllSentRecords(Traits::kType, record.id) ||
                !transaction->confirmSentRecord(Traits::kType, record.id, revision,
                                                record.sync_dirty))
            {
                return SyncResult::FAILED;
            }
            ++accepted;
        }
        else if (!transaction->eraseSentRecord(Traits::kType, record.id, record.data_hash))
        {
            return SyncResult::FAILED;
        }
    }

    // The router's revisions are its own numbers: a list that ended near the largest one cannot
    // be followed by these records, and the sum must not overflow.
    if (accepted > 0 && listed_revision_ >= 0 &&
        listed_revision_ <= std::numeric_limits<qint64>::max() - accepted &&
        listed_revision_ + accepted == result.revision())
    {
        if (!transaction->setReceivedRevision(Traits::kType, result.revision()))
            return SyncResult::FAILED;
        LOG(LS_INFO) << "Sent records of type" << Traits::kType
                     << "are not to be received, revision:" << result.revision();
        listed_revision_ = result.revision();
    }

    // A refused record stays dirty where it is; the walk cannot pass it.
    if (accepted == sent.size() && proposed)
        resume_after_ = proposed;
    else
        forgetResumption();
    takeMark();

    // With every record accepted the worker reads the next batch at once: its transaction
    // commits this one too.
    if (accepted > 0 && accepted == sent.size())
    {
        held_ = std::move(transaction);
        return SyncResult::DONE;
    }
    const SyncResult committed = commit(*transaction);
    if (committed != SyncResult::DONE)
        mark_.reset();
    return committed;
}

template <class Traits>
SyncRecords::SyncResult SyncRecordsOf<Traits>::discardSentRecords()
{
    const QList<SentRecord> sent = std::move(sent_records_);
    sent_records_.clear();
    forgetResumption();
    mark_.reset();
    const SyncResult held = commitHeld();
    if (held != SyncResult::DONE)
        return held;

    SyncTransaction transaction(database_);
    const SyncResult begun = resultOf(transaction.begin(storage_id_));
    if (begun != SyncResult::DONE)
        return begun;

    for (const SentRecord& record : sent)
    {
        if (!transaction.eraseSentRecord(Traits::kType, record.id, record.data_hash))
            return SyncResult::FAILED;
    }
    return commit(transaction);
}

template <class Traits>
SyncRecords::SyncResult SyncRecordsOf<Traits>::storeReceivedRecords(
    const proto::router::SyncRecordList& list)
{
    listed_revision_ = list.has_more() ? -1 : list.revision();
    forgetResumption();
    mark_.reset();
    const SyncResult held = commitHeld();
    if (held != SyncResult::DONE)
        return held;
    if (list.record_size() == 0)
        return SyncResult::DONE;

    SyncTransaction transaction(database_);
    const SyncResult begun = resultOf(transaction.begin(storage_id_));
    if (begun != SyncResult::DONE)
        return begun;

    // The rows of the page's records that have changes not sent yet, by record id, as they
    // stood before the page: a look-up per record instead of a walk over every changed row of the
    // type, which a large address book with its changes still unsent would make for each page.
    QHash<QString, qint64> unsynced;
    unsynced.reserve(list.record_size());
    for (const proto::router::SyncRecord& record : list.record())
    {
        if (record.type() != Traits::kType)
            continue;
        const QString id = QString::fromStdString(record.id());
        qint64 sync_revision = 0;
        switch (transaction.findUnsyncedRecord(Traits::kType, id, &sync_revision))
        {
            case Database::FindResult::FOUND:
                unsynced.insert(id, sync_revision);
                break;
            case Database::FindResult::NOT_FOUND:
                break;
            default:
                LOG(LS_ERROR) << "Unable to read the unsynced records of type" << Traits::kType;
                return SyncResult::FAILED;
        }
    }

    qint64 page_maximum = 0;
    for (const proto::router::SyncRecord& record : list.record())
    {
        page_maximum = std::max<qint64>(page_maximum, record.revision());
        if (record.type() != Traits::kType)
        {
            LOG(LS_ERROR) << "Unexpected type of a received record:" << record.type();
            continue;
        }

        const QString id = QString::fromStdString(record.id());
        const auto local = unsynced.constFind(id);
        const bool changed_here = local != unsynced.cend();
        if (changed_here)
        {
            if (*local == record.revision())
                continue;

            qint64 sent_dirty = 0;
            const Database::FindResult found =
                transaction.findSentRecord(Traits::kType, id, hashOf(record.data()), &sent_dirty);
            if (found == Database::FindResult::FAILED)
                return SyncResult::FAILED;
            if (!transaction.eraseAllSentRecords(Traits::kType, id))
                return SyncResult::FAILED;
            if (found == Database::FindResult::FOUND)
            {
                LOG(LS_INFO) << "Record" << id << "of type" << Traits::kType
                             << "is the one this device sent, revision:" << record.revision();
                if (!transaction.confirmSentRecord(Traits::kType, id, record.revision(),
                                                   sent_dirty))
                {
                    return SyncResult::FAILED;
                }
                continue;
            }
        }

        typename Traits::Config config;
        if (Traits::openReceived(database_, storage_key_, record, &config) ==
            OpenResult::UNREADABLE)
        {
            LOG(LS_ERROR) << "Received record" << id << "of type" << Traits::kType
                          << "could not be read";
            // An id that can name no row has nothing to re-base; failing the page for it would
            // stop every later exchange at this record.
            if (!isRecordKey(Traits::kType, id))
            {
                LOG(LS_WARNING) << "Received record" << id << "of type" << Traits::kType
                                << "names no row and is passed over";
                continue;
            }
            if (!transaction.setRecordSyncRevision(Traits::kType, id, record.revision()))
                return SyncResult::FAILED;
            continue;
        }

        if (changed_here)
        {
            LOG(LS_INFO) << "Local change of record" << id << "of type" << Traits::kType
                         << "gives way to revision" << record.revision() << "of the router";
        }

        bool stored;
        if (record.deleted())
        {
            stored = Traits::eraseReceived(database_, transaction, id);
        }
        else
        {
            config.modify_time = record.time();
            stored =
                Traits::storeReceived(database_, transaction, std::move(config), record.revision());
        }
        if (!stored)
            return SyncResult::FAILED;
    }

    if (!transaction.setReceivedRevision(Traits::kType, page_maximum))
        return SyncResult::FAILED;
    return commit(transaction);
}

#endif  // CLIENT_SYNC_SYNC_RECORDS_OF_H
