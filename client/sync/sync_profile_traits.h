#ifndef CLIENT_SYNC_SYNC_PROFILE_TRAITS_H
#define CLIENT_SYNC_SYNC_PROFILE_TRAITS_H

#include "client/config/profile_config.h"
#include "client/storage/profile_store.h"
#include "client/sync/sync_record_traits.h"

// Connection profiles as synchronised records: the payload (never the recording path, which each
// device keeps for itself), its sealing and what a received record does to the profiles. Stateless;
// the sync worker's thread.
using SyncProfileTraits =
    SyncRecordTraits<ProfileConfig, ProfileStore, proto::router::SYNC_DATA_TYPE_PROFILES>;
FYREL_SYNC_RECORD_STEPS(SyncProfileTraits);

#endif  // CLIENT_SYNC_SYNC_PROFILE_TRAITS_H
