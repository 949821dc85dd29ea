#ifndef CLIENT_CONFIG_RECORD_SEALING_H
#define CLIENT_CONFIG_RECORD_SEALING_H

#include "base/crypto/secure_byte_array.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <string>

namespace google::protobuf
{
class MessageLite;
}  // namespace google::protobuf

// Sealing of the stored parts of address-book records. Every sealed blob is bound to its place
// by associated data, so that a blob copied into another row or setting does not open there.
// These labels are part of the stored format: changing one makes every existing blob unreadable.
inline constexpr char kRouterRecordLabel[] = "router/";            // 7 characters
inline constexpr char kRouterHostLabelPrefix[] = "router-hosts/";  // 13 characters
inline constexpr char kLocalHostLabel[] = "local-host/";           // 11 characters
inline constexpr char kCredentialLabelPrefix[] = "credentials/";   // 12 characters
inline constexpr char kProxyLabel[] = "proxy-settings";            // 14 characters

// The associated data of one router host: the prefix and the host ID in decimal.
QByteArray routerHostAad(uint64_t host_id);
// The associated data of one credential: the prefix and the guid as UTF-8.
QByteArray credentialAad(const QString& guid);

// |message| serialised straight into a buffer that is wiped when released; empty when every
// field has its default.
SecureByteArray serializeToSecure(const google::protobuf::MessageLite& message);

// Serialises |message| into a wiped buffer and seals it with the process-wide data cryptor.
// No value when sealing failed (an all-empty message serialises to nothing and cannot be sealed).
std::optional<QByteArray> sealRecordMessage(const google::protobuf::MessageLite& message,
                                            QByteArrayView aad);

// Opens |sealed| with the process-wide data cryptor and parses it into |message|.
bool unsealRecordMessage(QByteArrayView sealed, QByteArrayView aad,
                         google::protobuf::MessageLite* message);

// Overwrites the characters of a message string that held a secret.
void wipeString(std::string* str);

#endif  // CLIENT_CONFIG_RECORD_SEALING_H
