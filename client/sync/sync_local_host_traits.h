#ifndef CLIENT_SYNC_SYNC_LOCAL_HOST_TRAITS_H
#define CLIENT_SYNC_SYNC_LOCAL_HOST_TRAITS_H

#include "client/config/local_host_config.h"
#include "client/storage/local_host_store.h"
#include "client/sync/sync_record_traits.h"

// Local hosts as synchronised records: the payload (group, credentials and profile as guids; the
// connect time stays here), its sealing and what a received record does to the hosts. Stateless;
// the sync worker's thread.
using SyncLocalHostTraits =
    SyncRecordTraits<LocalHostConfig, LocalHostStore, proto::router::SYNC_DATA_TYPE_LOCAL_HOSTS>;
FYREL_SYNC_RECORD_STEPS(SyncLocalHostTraits);

#endif  // CLIENT_SYNC_SYNC_LOCAL_HOST_TRAITS_H
