#ifndef CLIENT_SYNC_SYNC_CREDENTIAL_TRAITS_H
#define CLIENT_SYNC_SYNC_CREDENTIAL_TRAITS_H

#include "client/config/credential_config.h"
#include "client/storage/credential_store.h"
#include "client/sync/sync_record_traits.h"

// The credentials vault as synchronised records: the payload, its sealing and what a received
// record does to the vault. Stateless; the sync worker's thread.
using SyncCredentialTraits =
    SyncRecordTraits<CredentialConfig, CredentialStore, proto::router::SYNC_DATA_TYPE_CREDENTIALS>;
FYREL_SYNC_RECORD_STEPS(SyncCredentialTraits);

#endif  // CLIENT_SYNC_SYNC_CREDENTIAL_TRAITS_H
