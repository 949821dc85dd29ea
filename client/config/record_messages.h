#ifndef CLIENT_CONFIG_RECORD_MESSAGES_H
#define CLIENT_CONFIG_RECORD_MESSAGES_H

#include "client/config/credential_config.h"
#include "client/config/local_group_config.h"
#include "client/config/local_host_config.h"
#include "client/config/profile_config.h"
#include "client/config/router_config.h"
#include "client/config/router_host_config.h"
#include "messages/storage.pb.h"

// Records in and out of the messages of backup and credentials files. Only a record's own fields
// travel here: references between records are row ids in a record and guids in a message, and
// the file that holds both maps one to the other. Secrets are copied without a plain
// intermediate; wipeSecrets overwrites them in a message before it is released.

void toMessage(const RouterConfig& router, proto::storage::BackupFile_Router* message);
RouterConfig fromMessage(const proto::storage::BackupFile_Router& message);

void toMessage(const RouterHostConfig& host, proto::storage::BackupFile_RouterHost* message);
RouterHostConfig fromMessage(const proto::storage::BackupFile_RouterHost& message);

void toMessage(const LocalGroupConfig& group, proto::storage::BackupFile_LocalGroup* message);
LocalGroupConfig fromMessage(const proto::storage::BackupFile_LocalGroup& message);

void toMessage(const LocalHostConfig& host, proto::storage::BackupFile_LocalHost* message);
LocalHostConfig fromMessage(const proto::storage::BackupFile_LocalHost& message);

void toMessage(const CredentialConfig& credential, proto::storage::BackupFile_Credential* message);
CredentialConfig fromMessage(const proto::storage::BackupFile_Credential& message);
void toMessage(const CredentialConfig& credential,
               proto::storage::CredentialFile_Credential* message);
CredentialConfig fromMessage(const proto::storage::CredentialFile_Credential& message);

void toMessage(const ProfileConfig& profile, proto::storage::BackupFile_Profile* message);
ProfileConfig fromMessage(const proto::storage::BackupFile_Profile& message);

// Whether |guid| names a record read from a file: set, and in the canonical form.
bool isValidRecordGuid(const QString& guid);
// Whether |credential|, read from a message whose type field held |message_type|, may be stored.
bool isValidFileCredential(const CredentialConfig& credential, uint32_t message_type);

void wipeSecrets(proto::storage::BackupFile_Content* content);
void wipeSecrets(proto::storage::CredentialFile_Content* content);

#endif  // CLIENT_CONFIG_RECORD_MESSAGES_H
