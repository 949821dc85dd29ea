#ifndef CLIENT_SYNC_SYNC_ROUTER_HOST_TRAITS_H
#define CLIENT_SYNC_SYNC_ROUTER_HOST_TRAITS_H

#include "client/config/router_host_config.h"
#include "client/storage/router_host_store.h"
#include "client/sync/sync_record_traits.h"

// What this device adds to the hosts of the router's directory, as synchronised records: the
// payload (links as guids), its sealing and what a received record does to the rows. The record id
// is the host id in decimal. Stateless; the sync worker's thread.
using SyncRouterHostTraits =
    SyncRecordTraits<RouterHostConfig, RouterHostStore, proto::router::SYNC_DATA_TYPE_ROUTER_HOSTS>;
FYREL_SYNC_RECORD_STEPS(SyncRouterHostTraits);

template <>
QString SyncRouterHostTraits::recordId(const Config& record);

#endif  // CLIENT_SYNC_SYNC_ROUTER_HOST_TRAITS_H
