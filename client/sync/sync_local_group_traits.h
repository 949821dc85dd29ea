#ifndef CLIENT_SYNC_SYNC_LOCAL_GROUP_TRAITS_H
#define CLIENT_SYNC_SYNC_LOCAL_GROUP_TRAITS_H

#include "client/config/local_group_config.h"
#include "client/storage/local_group_store.h"
#include "client/sync/sync_record_traits.h"

// Local groups as synchronised records: the payload (the parent as a guid), its sealing and what a
// received record does to the group tree. Stateless; the sync worker's thread.
using SyncLocalGroupTraits =
    SyncRecordTraits<LocalGroupConfig, LocalGroupStore, proto::router::SYNC_DATA_TYPE_LOCAL_GROUPS>;
FYREL_SYNC_RECORD_STEPS(SyncLocalGroupTraits);

#endif  // CLIENT_SYNC_SYNC_LOCAL_GROUP_TRAITS_H
