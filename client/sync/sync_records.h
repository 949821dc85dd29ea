#ifndef CLIENT_SYNC_SYNC_RECORDS_H
#define CLIENT_SYNC_SYNC_RECORDS_H

#include "messages/router_sync.pb.h"

#include <QtGlobal>

// The record engine of one record type during an exchange: it stores the pages the router sends
// and reads, sends and confirms the rows changed here. The sync worker makes one per type for
// each exchange and drops them when it ends. Lives on the sync worker's thread.
class SyncRecords
{
public:
    enum class SyncResult
    {
        DONE = 0,
        DETACHED = 1,        // The device left the storage meanwhile.
        INVALID_ANSWER = 2,  // The router's answer does not fit what was asked or sent.
        FAILED = 3           // The database could not keep the data.
    };

    // What opening one received record gave.
    enum class OpenResult
    {
        OPENED = 0,     // Opened into the record, or a deletion, which needs no opening.
        UNREADABLE = 1  // Skipped: a bad id, it does not open or parse, or it is not valid.
    };

    virtual ~SyncRecords() = default;

    virtual proto::router::SyncDataType type() const = 0;
    virtual qint64 receivedRevision() const = 0;
    virtual SyncResult readUnsyncedRecords(proto::router::SyncRecordRequest* request) = 0;
    virtual SyncResult confirmSentRecords(const proto::router::SyncRecordResult& result) = 0;
    virtual SyncResult discardSentRecords() = 0;
    virtual SyncResult storeReceivedRecords(const proto::router::SyncRecordList& list) = 0;
};

#endif  // CLIENT_SYNC_SYNC_RECORDS_H
