#ifndef CLIENT_STORAGE_ROUTER_STORE_H
#define CLIENT_STORAGE_ROUTER_STORE_H

#include "base/crypto/secure_byte_array.h"
#include "client/config/router_config.h"
#include "client/storage/settings_row_store.h"

// The router account of the address book, sealed whole in the settings row "router", and the
// address book's attachment to the router's synchronisation storage. Every read-modify-write
// runs in one IMMEDIATE transaction so that concurrent savers never interleave.
class RouterStore : public SettingsRowStore
{
public:
    explicit RouterStore(Database& database) : SettingsRowStore(database) {}

    Database::FindResult find(RouterConfig* router) const;
    bool save(const RouterConfig& router);
    bool writeConfig(const RouterConfig& router);
    bool clearConfig();
    bool setSyncStorageResetPending(const RouterConfig& router);
    Database::SyncResult setSyncStorage(const RouterConfig& router, const QByteArray& storage_id,
                                        const SecureByteArray& key, bool reset);
};

#endif  // CLIENT_STORAGE_ROUTER_STORE_H
