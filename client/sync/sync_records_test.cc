#include "client/sync/sync_records_of.h"

#include "base/serialization.h"
#include "base/sql/sql_query.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/router_host_store.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "client/sync/sync_crypto.h"
#include "client/sync/sync_local_group_traits.h"
#include "client/sync/sync_local_host_traits.h"
#include "client/sync/sync_router_host_traits.h"
#include "client/sync/sync_test_util.h"
#include "tests/support/captured_log.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <thread>

using namespace Qt::StringLiterals;
using namespace proto::router;

namespace
{

using Result = SyncRecords::SyncResult;
using Groups = SyncRecordsOf<SyncLocalGroupTraits>;

const QByteArray kStorage = QByteArray(16, 's');

std::string varint(qsizetype value)
{
    std::string out;
    auto rest = static_cast<uint64_t>(value);
    do
    {
        const auto byte = static_cast<char>(rest & 0x7f);
        rest >>= 7;
        out.push_back(rest ? static_cast<char>(byte | 0x80) : byte);
    } while (rest);
    return out;
}

// An address book attached to a storage, and the engines of one exchange made on it.
class SyncRecordsTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        AddressBookTest::SetUp();
        ASSERT_TRUE(test::writeAttachedRouter(db(), kStorage));
    }

    template <class Traits = SyncLocalGroupTraits>
    std::unique_ptr<SyncRecordsOf<Traits>> engine()
    {
        return std::make_unique<SyncRecordsOf<Traits>>(db(), kStorage, key_);
    }

    QString addGroup(const QString& name, const QByteArray& extra = QByteArray())
    {
        LocalGroupConfig group;
        group.name = name;
        EXPECT_TRUE(LocalGroupStore(db()).add(group));
        if (!extra.isEmpty())
        {
            // Fields a newer version wrote, as a received record would have left them.
            group.extra_fields = extra;
            EXPECT_TRUE(exec(u"UPDATE local_groups SET data=X'%1' WHERE guid='%2'"_s.arg(
                QString::fromLatin1(group.serializedData().toHex()), group.guid)));
        }
        return group.guid;
    }

    std::vector<QString> addGroups(int count)
    {
        std::vector<QString> guids;
        for (int i = 0; i < count; ++i) guids.push_back(addGroup(u"group %1"_s.arg(i)));
        return guids;
    }

    qint64 column(const QString& guid, const char* name)
    {
        return queryInt(
            u"SELECT %1 FROM local_groups WHERE guid='%2'"_s.arg(QLatin1String(name), guid));
    }
    QString nameOf(const QString& guid)
    {
        return queryText(u"SELECT name FROM local_groups WHERE guid='%1'"_s.arg(guid));
    }
    qint64 sentEntries() { return queryInt(u"SELECT COUNT(*) FROM sync_sent_records"_s); }

    // A result that accepts the request's records under |first|, |first| + 1, ...
    static SyncRecordResult accepted(const SyncRecordRequest& request, qint64 first)
    {
        SyncRecordResult result;
        result.set_error_code("ok");
        for (int i = 0; i < request.record_size(); ++i) result.add_record_revision(first + i);
        result.set_revision(first + request.record_size() - 1);
        return result;
    }

    // Reads and accepts batches until none is left; the sizes of the batches.
    std::vector<int> sendAll(Groups& groups)
    {
        std::vector<int> sizes;
        qint64 revision = 1;
        for (int guard = 0; guard < 10; ++guard)
        {
            SyncRecordRequest request;
            EXPECT_EQ(groups.readUnsyncedRecords(&request), Result::DONE);
            sizes.push_back(request.record_size());
            if (request.record_size() == 0)
                break;
            EXPECT_EQ(groups.confirmSentRecords(accepted(request, revision)), Result::DONE);
            revision += request.record_size();
        }
        return sizes;
    }

    SyncRecord sealedGroup(const std::string& id, qint64 revision, const std::string& name)
    {
        SyncLocalGroup payload;
        payload.set_name(name);
        return sealedRecord(SYNC_DATA_TYPE_LOCAL_GROUPS, id, revision, serialize(payload));
    }

    SyncRecord sealedRecord(SyncDataType type, const std::string& id, qint64 revision,
                            const QByteArray& payload)
    {
        SyncRecord record;
        record.set_type(type);
        record.set_id(id);
        record.set_revision(revision);
        record.set_time(1700000000000);
        std::optional<QByteArray> data =
            SyncCrypto::encryptRecord(key_, type, QByteArray::fromStdString(id), payload);
        EXPECT_TRUE(data);
        record.set_data(data.value_or(QByteArray()).toStdString());
        return record;
    }

    SecureByteArray key_ = SyncCrypto::generateStorageKey();
};

TEST_F(SyncRecordsTest, BatchesHoldAtMostAHundredRecords)
{
    addGroups(150);
    auto groups = engine();
    EXPECT_EQ(sendAll(*groups), (std::vector<int>{100, 50, 0}));
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM local_groups WHERE sync_dirty!=0"_s), 0);
    EXPECT_EQ(queryInt(u"SELECT MAX(sync_revision) FROM local_groups"_s), 150);
    EXPECT_EQ(sentEntries(), 0);
}

// Rows that cannot be sent are passed over without taking a place in the batch, and come up
// again next time.
TEST_F(SyncRecordsTest, RowsThatCannotBeSentDoNotCount)
{
    const std::vector<QString> guids = addGroups(103);
    for (int i : {0, 50, 102})
        ASSERT_TRUE(exec(u"UPDATE local_groups SET name='' WHERE guid='%1'"_s.arg(guids[i])));

    auto groups = engine();
    QString log;
    SyncRecordRequest request;
    log =
        test::capturedLog([&] { EXPECT_EQ(groups->readUnsyncedRecords(&request), Result::DONE); });
    EXPECT_EQ(request.record_size(), 100);
    EXPECT_TRUE(
        log.contains(u"Record \"%1\" of type SYNC_DATA_TYPE_LOCAL_GROUPS could not be "
                     "read and is not sent"_s.arg(guids[50])))
        << log.toStdString();
    EXPECT_EQ(column(guids[50], "sync_revision"), 0);
    EXPECT_EQ(sentEntries(), 100);
    EXPECT_EQ(groups->confirmSentRecords(accepted(request, 1)), Result::DONE);
    // The next batch passes over the same rows again, with the same lines.
    log =
        test::capturedLog([&] { EXPECT_EQ(groups->readUnsyncedRecords(&request), Result::DONE); });
    EXPECT_EQ(request.record_size(), 0);
    for (int i : {0, 50, 102})
        EXPECT_TRUE(log.contains(guids[i])) << log.toStdString();
    EXPECT_EQ(column(guids[50], "sync_dirty"), 1);
}

// A full batch stops the reading: the rows after it are not even opened until a later batch.
TEST_F(SyncRecordsTest, ReadingStopsAtAFullBatch)
{
    addGroups(100);
    const QString damaged = addGroup(u"damaged"_s);
    ASSERT_TRUE(exec(u"UPDATE local_groups SET data=X'ff' WHERE guid='%1'"_s.arg(damaged)));
    const qint64 damaged_id =
        queryInt(u"SELECT id FROM local_groups WHERE guid='%1'"_s.arg(damaged));
    const QString unreadable = u"Unable to read data of group %1"_s.arg(damaged_id);

    auto groups = engine();
    SyncRecordRequest request;
    QString log =
        test::capturedLog([&] { EXPECT_EQ(groups->readUnsyncedRecords(&request), Result::DONE); });
    EXPECT_EQ(request.record_size(), 100);
    EXPECT_FALSE(log.contains(unreadable)) << log.toStdString();
    EXPECT_EQ(groups->confirmSentRecords(accepted(request, 1)), Result::DONE);

    log =
        test::capturedLog([&] { EXPECT_EQ(groups->readUnsyncedRecords(&request), Result::DONE); });
    EXPECT_EQ(request.record_size(), 0);
    EXPECT_TRUE(log.contains(unreadable)) << log.toStdString();
    EXPECT_TRUE(
        log.contains(u"Record \"%1\" of type SYNC_DATA_TYPE_LOCAL_GROUPS could not be "
                     "read and is not sent"_s.arg(damaged)))
        << log.toStdString();
}

// Each batch after the first starts its walk past the rows the batches before sent, but a row that
// changed meanwhile before that point, written on this connection or on another, is sent in its
// place as a walk from the first row would send it.
TEST_F(SyncRecordsTest, RowsChangedBetweenBatchesAreSentInTheirPlace)
{
    struct Case
    {
        const char* name;
        std::function<void(const QString& guid)> change;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [](const QString&) {}},
        {"renamed on this connection",
         [&](const QString& guid)
         { EXPECT_TRUE(exec(u"UPDATE local_groups SET sync_dirty=1 WHERE guid='%1'"_s.arg(guid))); }},
        {"renamed on another connection",
         [&](const QString& guid)
         {
             std::thread(
                 [&]
                 {
                     LocalGroupStore store(Database::instance());
                     LocalGroupConfig group;
                     ASSERT_EQ(store.findRowIdByGuid(guid, &group.id),
                               Database::FindResult::FOUND);
                     group.guid = guid;
                     group.name = u"renamed"_s;
                     EXPECT_TRUE(store.modify(group));
                 })
                 .join();
         }},
        {"removed on another connection",
         [&](const QString& guid)
         {
             std::thread(
                 [&]
                 {
                     qint64 id = 0;
                     LocalGroupStore store(Database::instance());
                     ASSERT_EQ(store.findRowIdByGuid(guid, &id), Database::FindResult::FOUND);
                     EXPECT_TRUE(store.remove(id));
                 })
                 .join();
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(exec(u"DELETE FROM local_groups"_s));
        ASSERT_TRUE(exec(u"DELETE FROM sync_sent_records"_s));
        const std::vector<QString> guids = addGroups(200);
        auto groups = engine();
        SyncRecordRequest request;
        ASSERT_EQ(groups->readUnsyncedRecords(&request), Result::DONE);
        ASSERT_EQ(groups->confirmSentRecords(accepted(request, 1)), Result::DONE);
        ASSERT_EQ(groups->readUnsyncedRecords(&request), Result::DONE);
        // While the second batch is with the router, a row of the first changes.
        c.change(guids[10]);
        ASSERT_EQ(groups->confirmSentRecords(accepted(request, 101)), Result::DONE);

        ASSERT_EQ(groups->readUnsyncedRecords(&request), Result::DONE);
        std::vector<std::string> expected;
        if (std::string(c.name) != "nothing changed")
            expected.push_back(guids[10].toStdString());
        std::vector<std::string> sent;
        for (const SyncRecord& record : request.record()) sent.push_back(record.id());
        EXPECT_EQ(sent, expected);
        EXPECT_EQ(groups->confirmSentRecords(accepted(request, 201)), Result::DONE);
    }
}

// A batch accepted whole is confirmed in the transaction of the next read, one commit for both:
// a read that fails keeps the confirmation, and an engine that ends before the next read commits
// it on its own. Another connection sees what was committed.
TEST_F(SyncRecordsTest, AConfirmationSharingTheNextReadsTransactionIsKept)
{
    const std::vector<QString> guids = addGroups(150);
    auto committedDirty = [&]
    {
        qint64 dirty = -1;
        std::thread(
            [&]
            {
                SqlQuery query(Database::instance().db(),
                               "SELECT COUNT(*) FROM local_groups WHERE sync_dirty!=0");
                if (query.next() == SqlQuery::ROW)
                    dirty = query.columnInt64(0);
            })
            .join();
        return dirty;
    };

    auto groups = engine();
    SyncRecordRequest request;
    ASSERT_EQ(groups->readUnsyncedRecords(&request), Result::DONE);
    ASSERT_EQ(groups->confirmSentRecords(accepted(request, 1)), Result::DONE);
    ASSERT_TRUE(exec(u"CREATE TEMP TRIGGER refuse BEFORE INSERT ON sync_sent_records "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));
    EXPECT_EQ(groups->readUnsyncedRecords(&request), Result::FAILED);
    EXPECT_FALSE(db().db().isTransactionActive());
    EXPECT_EQ(committedDirty(), 50);
    EXPECT_EQ(column(guids[0], "sync_revision"), 1);
    EXPECT_EQ(column(guids[100], "sync_revision"), 0);
    EXPECT_EQ(sentEntries(), 0);
    ASSERT_TRUE(exec(u"DROP TRIGGER refuse"_s));

    groups = engine();
    ASSERT_EQ(groups->readUnsyncedRecords(&request), Result::DONE);
    ASSERT_EQ(request.record_size(), 50);
    ASSERT_EQ(groups->confirmSentRecords(accepted(request, 101)), Result::DONE);
    groups.reset();
    EXPECT_FALSE(db().db().isTransactionActive());
    EXPECT_EQ(committedDirty(), 0);
    EXPECT_EQ(sentEntries(), 0);
}

TEST_F(SyncRecordsTest, SealedRecordsUpToTheLimitAreSent)
{
    // The sealed size grows byte for byte with the plain one: size the unknown field to the limit.
    auto sizedTo = [&](const QString& name, qsizetype sealed_size)
    {
        // Field 15, length-delimited.
        auto extra = [](qsizetype length)
        {
            return QByteArray("\x7a", 1) + QByteArray::fromStdString(varint(length)) +
                   QByteArray(length, 'x');
        };
        LocalGroupConfig config;
        config.guid = u"0f0e0d0c-0b0a-4908-8706-050403020100"_s;
        config.name = name;
        config.extra_fields = extra(1000);
        const qsizetype base = SyncLocalGroupTraits::seal(db(), key_, config)->size() - 1000;
        qsizetype length = sealed_size - base;
        // The length prefix grows from two bytes to three past 16383.
        length -= static_cast<qsizetype>(varint(length).size()) - 2;
        return extra(length);
    };
    const QString fits = addGroup(u"fits"_s, sizedTo(u"fits"_s, 32768));
    const QString too_large = addGroup(u"too large"_s, sizedTo(u"too large"_s, 32769));

    auto groups = engine();
    SyncRecordRequest request;
    const QString log =
        test::capturedLog([&] { EXPECT_EQ(groups->readUnsyncedRecords(&request), Result::DONE); });
    ASSERT_EQ(request.record_size(), 1);
    EXPECT_EQ(QString::fromStdString(request.record(0).id()), fits);
    EXPECT_EQ(request.record(0).data().size(), 32768u);
    EXPECT_TRUE(
        log.contains(u"Record \"%1\" of type SYNC_DATA_TYPE_LOCAL_GROUPS is too large and "
                     "is not sent"_s.arg(too_large)))
        << log.toStdString();
}

// How one request and its result move the rows: a new row, one edited while in flight, one
// refused, a removal and a row that went away meanwhile.
TEST_F(SyncRecordsTest, RowStatesThroughARequestAndItsResult)
{
    const QString edited = addGroup(u"edited"_s);
    const QString refused = addGroup(u"refused"_s);
    const QString removed = addGroup(u"removed"_s);
    const QString gone = addGroup(u"gone"_s);
    ASSERT_TRUE(exec(u"UPDATE local_groups SET sync_dirty=2 WHERE guid='%1'"_s.arg(edited)));
    ASSERT_TRUE(exec(u"UPDATE local_groups SET sync_revision=-1 WHERE guid='%1'"_s.arg(gone)));
    ASSERT_TRUE(exec(
        u"UPDATE local_groups SET sync_revision=5, sync_dirty=0 WHERE guid='%1'"_s.arg(removed)));
    ASSERT_TRUE(LocalGroupStore(db()).remove(column(removed, "id")));

    auto groups = engine();
    SyncRecordRequest request;
    ASSERT_EQ(groups->readUnsyncedRecords(&request), Result::DONE);
    ASSERT_EQ(request.record_size(), 4);
    std::map<QString, SyncRecord> sent;
    for (const SyncRecord& record : request.record())
        sent[QString::fromStdString(record.id())] = record;
    EXPECT_EQ(sent[edited].revision(), 0);
    EXPECT_EQ(column(edited, "sync_revision"), -1);
    EXPECT_EQ(sent[gone].revision(), 0);
    EXPECT_TRUE(sent[removed].deleted());
    EXPECT_TRUE(sent[removed].data().empty());
    EXPECT_EQ(sent[removed].revision(), 5);
    EXPECT_EQ(
        queryText(u"SELECT hex(data_hash) FROM sync_sent_records WHERE id='%1'"_s.arg(removed)),
        u"E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"_s);
    EXPECT_EQ(sentEntries(), 4);

    ASSERT_TRUE(exec(u"UPDATE local_groups SET sync_dirty=3 WHERE guid='%1'"_s.arg(edited)));
    ASSERT_TRUE(exec(u"DELETE FROM local_groups WHERE guid='%1'"_s.arg(gone)));

    SyncRecordResult result;
    result.set_error_code("ok");
    result.set_revision(20);
    for (const SyncRecord& record : request.record())
    {
        const QString id = QString::fromStdString(record.id());
        result.add_record_revision(id == refused ? 0 : id == edited ? 11 : id == removed ? 12 : 13);
    }
    ASSERT_EQ(groups->confirmSentRecords(result), Result::DONE);

    EXPECT_EQ(column(edited, "sync_revision"), 11);
    EXPECT_EQ(column(edited, "sync_dirty"), 1);
    EXPECT_EQ(column(refused, "sync_revision"), -1);
    EXPECT_EQ(column(refused, "sync_dirty"), 1);
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM local_groups WHERE guid='%1'"_s.arg(removed)), 0);
    EXPECT_EQ(column(gone, "sync_revision"), 13);
    EXPECT_EQ(column(gone, "sync_dirty"), 1);
    EXPECT_EQ(column(gone, "sync_state"), 1);
    EXPECT_EQ(sentEntries(), 0);
}

// A result that cannot answer the request, or arrives after the device left the storage, writes
// nothing; a router error forgets the entries and keeps the rows.
TEST_F(SyncRecordsTest, ResultsThatWriteNothing)
{
    const std::vector<QString> guids = addGroups(3);
    auto groups = engine();
    SyncRecordRequest request;
    ASSERT_EQ(groups->readUnsyncedRecords(&request), Result::DONE);

    SyncRecordResult short_result = accepted(request, 1);
    short_result.mutable_record_revision()->RemoveLast();
    EXPECT_EQ(groups->confirmSentRecords(short_result), Result::INVALID_ANSWER);
    EXPECT_EQ(sentEntries(), 3);
    EXPECT_EQ(column(guids[0], "sync_revision"), -1);
    // The sent list is gone with that answer: the right one now does not fit either.
    EXPECT_EQ(groups->confirmSentRecords(accepted(request, 1)), Result::INVALID_ANSWER);

    ASSERT_EQ(groups->readUnsyncedRecords(&request), Result::DONE);
    RouterConfig router;
    ASSERT_EQ(RouterStore(db()).find(&router), Database::FindResult::FOUND);
    router.sync_storage_id = QByteArray(16, 'o');
    ASSERT_TRUE(RouterStore(db()).writeConfig(router));
    EXPECT_EQ(groups->confirmSentRecords(accepted(request, 1)), Result::DETACHED);
    EXPECT_EQ(column(guids[0], "sync_dirty"), 1);
    EXPECT_EQ(column(guids[0], "sync_revision"), -1);

    router.sync_storage_id = kStorage;
    ASSERT_TRUE(RouterStore(db()).writeConfig(router));
    ASSERT_EQ(groups->readUnsyncedRecords(&request), Result::DONE);
    ASSERT_EQ(request.record_size(), 3);
    // The entries of the unanswered requests before stay: they serve the receiving side.
    EXPECT_EQ(sentEntries(), 9);
    EXPECT_EQ(groups->discardSentRecords(), Result::DONE);
    EXPECT_EQ(sentEntries(), 6);
    EXPECT_EQ(column(guids[0], "sync_dirty"), 1);
}

// The received revision moves with a confirmation only when the router changed by nothing but the
// records just sent since a complete list of the type.
TEST_F(SyncRecordsTest, ConfirmationAdvancesTheReceivedRevisionOnlyWhenItAccountsForAll)
{
    struct Case
    {
        const char* name;
        std::optional<qint64> listed;
        qint64 result_revision;
        qint64 expected;
    };
    const Case cases[] = {
        // The advancing case last: the revision it stores stays for the cases after it.
        {"another device wrote meanwhile", 40, 44, 0},
        {"no complete list read", std::nullopt, 43, 0},
        // No revision lies past the largest one a list can end at.
        {"a list at the largest revision", std::numeric_limits<qint64>::max(),
         std::numeric_limits<qint64>::max(), 0},
        {"nothing else happened", 40, 43, 43},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(exec(u"DELETE FROM local_groups"_s));
        addGroups(3);
        auto groups = engine();
        if (c.listed)
        {
            SyncRecordList list;
            list.set_revision(*c.listed);
            ASSERT_EQ(groups->storeReceivedRecords(list), Result::DONE);
        }
        SyncRecordRequest request;
        ASSERT_EQ(groups->readUnsyncedRecords(&request), Result::DONE);
        SyncRecordResult result = accepted(request, 41);
        result.set_revision(c.result_revision);
        ASSERT_EQ(groups->confirmSentRecords(result), Result::DONE);
        EXPECT_EQ(groups->receivedRevision(), c.expected);
    }
}

// Every outcome a received record can have, in one page: the page is applied whole and the
// received revision becomes the page's highest.
TEST_F(SyncRecordsTest, ReceivedRecordOutcomes)
{
    // In flight: its own version comes back (a result that got lost).
    const QString echoed = addGroup(u"echoed"_s);
    auto sender = engine();
    SyncRecordRequest request;
    ASSERT_EQ(sender->readUnsyncedRecords(&request), Result::DONE);
    SyncRecord echo = request.record(0);
    echo.set_revision(21);
    ASSERT_TRUE(exec(u"UPDATE local_groups SET sync_dirty=2 WHERE guid='%1'"_s.arg(echoed)));

    const QString same_base = addGroup(u"same base"_s);
    ASSERT_TRUE(exec(u"UPDATE local_groups SET sync_revision=22 WHERE guid='%1'"_s.arg(same_base)));
    const QString gives_way = addGroup(u"local edit"_s);
    const QString rebased = addGroup(u"kept edit"_s);
    const std::string fresh = "3f1c2a9e-1b7d-4c6e-9a0b-5d2e8f7a6c41";
    const std::string unreadable_new = "8a4b6c2d-0e1f-4a3b-9c5d-7e6f8a9b0c1d";

    SyncRecordList page;
    page.set_revision(30);
    *page.add_record() = echo;
    *page.add_record() = sealedGroup(same_base.toStdString(), 22, "router's");
    *page.add_record() = sealedGroup(gives_way.toStdString(), 23, "router's version");
    SyncRecord broken = sealedGroup(rebased.toStdString(), 24, "x");
    broken.set_data("not sealed");
    *page.add_record() = broken;
    *page.add_record() = sealedGroup(fresh, 25, "fresh");
    SyncRecord broken_new = sealedGroup(unreadable_new, 26, "x");
    broken_new.set_data("not sealed");
    *page.add_record() = broken_new;
    SyncRecord other_type = sealedGroup(fresh, 29, "other");
    other_type.set_type(SYNC_DATA_TYPE_LOCAL_HOSTS);
    *page.add_record() = other_type;

    auto groups = engine();
    const QString log =
        test::capturedLog([&] { EXPECT_EQ(groups->storeReceivedRecords(page), Result::DONE); });

    // Own echo: confirmed, not stored again; the later edit stays pending.
    EXPECT_EQ(column(echoed, "sync_revision"), 21);
    EXPECT_EQ(column(echoed, "sync_dirty"), 1);
    EXPECT_TRUE(
        log.contains(u"Record \"%1\" of type SYNC_DATA_TYPE_LOCAL_GROUPS is the one this "
                     "device sent, revision: 21"_s.arg(echoed)))
        << log.toStdString();
    // Based on this very version: untouched.
    EXPECT_EQ(nameOf(same_base), u"same base"_s);
    EXPECT_EQ(column(same_base, "sync_dirty"), 1);
    // Another version: the router wins.
    EXPECT_EQ(nameOf(gives_way), u"router's version"_s);
    EXPECT_EQ(column(gives_way, "sync_dirty"), 0);
    EXPECT_EQ(column(gives_way, "sync_revision"), 23);
    EXPECT_TRUE(
        log.contains(u"Local change of record \"%1\" of type SYNC_DATA_TYPE_LOCAL_GROUPS "
                     "gives way to revision 23 of the router"_s.arg(gives_way)));
    // Unreadable over a local change: the change is kept, re-based.
    EXPECT_EQ(nameOf(rebased), u"kept edit"_s);
    EXPECT_EQ(column(rebased, "sync_dirty"), 1);
    EXPECT_EQ(column(rebased, "sync_revision"), 24);
    EXPECT_FALSE(log.contains(u"Local change of record \"%1\""_s.arg(rebased)));
    // New: stored clean; unreadable and new: nothing.
    EXPECT_EQ(nameOf(QString::fromStdString(fresh)), u"fresh"_s);
    EXPECT_EQ(column(QString::fromStdString(fresh), "sync_revision"), 25);
    EXPECT_TRUE(
        log.contains(u"Received record \"%1\" of type SYNC_DATA_TYPE_LOCAL_GROUPS could "
                     "not be read"_s.arg(QString::fromStdString(unreadable_new))));
    EXPECT_EQ(column(QString::fromStdString(unreadable_new), "id"), -1);
    EXPECT_TRUE(
        log.contains(u"Unexpected type of a received record: SYNC_DATA_TYPE_LOCAL_HOSTS"_s));
    EXPECT_EQ(groups->receivedRevision(), 29);
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM sync_sent_records WHERE id='%1'"_s.arg(echoed)), 0);

    // An empty last page writes nothing, whatever revision it names.
    SyncRecordList empty;
    empty.set_revision(3);
    EXPECT_EQ(groups->storeReceivedRecords(empty), Result::DONE);
    EXPECT_EQ(groups->receivedRevision(), 29);
}

// A router-host record whose id names no host cannot be re-based: it is passed over and the page
// goes on, instead of failing every exchange from here on.
TEST_F(SyncRecordsTest, RouterHostRecordWithABadIdIsPassedOver)
{
    SyncRecordList page;
    page.set_revision(9);
    SyncRouterHost payload;
    payload.set_username("admin");
    payload.set_password("pw");
    *page.add_record() =
        sealedRecord(SYNC_DATA_TYPE_ROUTER_HOSTS, "not a host", 4, serialize(payload));
    *page.add_record() = sealedRecord(SYNC_DATA_TYPE_ROUTER_HOSTS, "4242", 5, serialize(payload));

    auto hosts = engine<SyncRouterHostTraits>();
    const QString log =
        test::capturedLog([&] { EXPECT_EQ(hosts->storeReceivedRecords(page), Result::DONE); });
    EXPECT_TRUE(log.contains(u"names no row and is passed over"_s)) << log.toStdString();
    RouterHostConfig host;
    ASSERT_EQ(RouterHostStore(db()).find(4242, &host), Database::FindResult::FOUND);
    EXPECT_EQ(host.username, u"admin"_s);
    EXPECT_EQ(hosts->receivedRevision(), 5);
}

// A router host that adds nothing still seals into a record the other side opens alike.
TEST_F(SyncRecordsTest, RouterHostHoldingNothingIsSent)
{
    RouterHostConfig row;
    row.host_id = 31337;
    ASSERT_TRUE(RouterHostStore(db()).add(row));

    auto hosts = engine<SyncRouterHostTraits>();
    SyncRecordRequest request;
    ASSERT_EQ(hosts->readUnsyncedRecords(&request), Result::DONE);
    ASSERT_EQ(request.record_size(), 1);
    const std::optional<QByteArray> plain = SyncCrypto::decryptRecord(
        key_, SYNC_DATA_TYPE_ROUTER_HOSTS, "31337", QByteArrayView(request.record(0).data()));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->toHex(), "1200");
    RouterHostConfig opened;
    EXPECT_EQ(SyncRouterHostTraits::openReceived(db(), key_, request.record(0), &opened),
              SyncRecords::OpenResult::OPENED);
    EXPECT_EQ(opened.host_id, 31337u);
    EXPECT_TRUE(opened.username.isEmpty());
}

// A failure inside a page takes back everything the page did before it, the placeholder rows
// its links made included.
TEST_F(SyncRecordsTest, AFailedPageLeavesNothing)
{
    ASSERT_TRUE(
        exec(u"CREATE TRIGGER boom BEFORE INSERT ON local_hosts WHEN NEW.name='boom' "
             "BEGIN SELECT RAISE(ABORT, 'boom'); END"_s));
    const qint64 groups_before = queryInt(u"SELECT COUNT(*) FROM local_groups"_s);
    auto host = [&](const std::string& id, qint64 revision, const std::string& name)
    {
        SyncLocalHost payload;
        payload.set_group_guid("5c0ffee0-0000-4000-8000-00000000abcd");
        payload.set_name(name);
        payload.set_address("10.0.0.1");
        return sealedRecord(SYNC_DATA_TYPE_LOCAL_HOSTS, id, revision, serialize(payload));
    };
    SyncRecordList page;
    page.set_revision(8);
    *page.add_record() = host("11111111-1111-4111-8111-111111111111", 6, "first");
    *page.add_record() = host("22222222-2222-4222-8222-222222222222", 7, "boom");

    auto hosts = engine<SyncLocalHostTraits>();
    test::capturedLog([&] { EXPECT_EQ(hosts->storeReceivedRecords(page), Result::FAILED); });
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM local_hosts"_s), 0);
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM local_groups"_s), groups_before);
    EXPECT_EQ(hosts->receivedRevision(), 0);

    ASSERT_TRUE(exec(u"DROP TRIGGER boom"_s));
    EXPECT_EQ(hosts->storeReceivedRecords(page), Result::DONE);
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM local_hosts"_s), 2);
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM local_groups"_s), groups_before + 1);
    EXPECT_EQ(hosts->receivedRevision(), 7);
}

}  // namespace
