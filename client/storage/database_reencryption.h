#ifndef CLIENT_STORAGE_DATABASE_REENCRYPTION_H
#define CLIENT_STORAGE_DATABASE_REENCRYPTION_H

#include "base/sql/sql_transaction.h"
#include "client/config/credential_config.h"
#include "client/config/local_host_config.h"
#include "client/config/proxy_config.h"
#include "client/config/router_config.h"
#include "client/config/router_host_config.h"
#include "client/storage/database.h"

#include <QList>

#include <memory>
#include <optional>

// One change of the data key: begin() takes the exclusive lock and reads every sealed record
// under the old key; commit() seals them all again under the key installed meanwhile, writes the
// new salt and verifier and commits. The records are held in clear in between and wiped when the
// object goes; a transaction that was not committed rolls back.
class Database::Reencryption
{
public:
    explicit Reencryption(Database& database);
    ~Reencryption();

    Database::ReencryptResult begin();
    bool commit(const QByteArray& salt, const QByteArray& verifier, uint32_t version);

private:
    Database& database_;
    std::unique_ptr<SqlTransaction> transaction_;
    QList<LocalHostConfig> local_hosts_;
    std::optional<RouterConfig> router_;
    QList<RouterHostConfig> router_hosts_;
    QList<CredentialConfig> credentials_;
    ProxyConfig proxy_;

    Q_DISABLE_COPY_MOVE(Reencryption)
};

#endif  // CLIENT_STORAGE_DATABASE_REENCRYPTION_H
