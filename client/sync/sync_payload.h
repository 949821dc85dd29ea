#ifndef CLIENT_SYNC_SYNC_PAYLOAD_H
#define CLIENT_SYNC_SYNC_PAYLOAD_H

#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_string.h"
#include "messages/router_sync.pb.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace google::protobuf
{
class MessageLite;
}  // namespace google::protobuf

// What the five record payloads do alike: keeping the fields a newer version added (the lite
// messages give no access to what their parser kept, so they are read off the wire here), text
// in and out of the messages, and wiping the secret strings of a message before it goes.
// Stateless; any thread.
class SyncPayload
{
public:
    // Wipes the listed strings of a message when it goes out of scope, however the caller left.
    class SecretStrings
    {
    public:
        SecretStrings(std::initializer_list<std::string*> strings) : strings_(strings) {}
        ~SecretStrings();

    private:
        std::vector<std::string*> strings_;
        Q_DISABLE_COPY_MOVE(SecretStrings)
    };

    // The raw fields of |payload| whose numbers are above |last_known|, in their order, exactly
    // as they are on the wire. Empty when there are none or the payload does not walk.
    static QByteArray unknownFields(QByteArrayView payload, int last_known);
    // Gives |message| the fields of |unknown| as a parser would have kept them. False when the
    // bytes do not parse.
    static bool setUnknownFields(const QByteArray& unknown, google::protobuf::MessageLite* message);

    static std::string toUtf8(const QString& text) { return text.toStdString(); }
    static QString fromUtf8(const std::string& text)
    {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    // The password's UTF-8 bytes in |out|, which the caller wipes.
    static void setSecret(const SecureString& secret, std::string* out);
    static SecureString secretOf(const std::string& text);

    // Gives |message| the record's |unknown| fields, serialises it into a buffer that is wiped
    // when released, and seals that as record |id| of |type|. No value when the unknown bytes do
    // not parse or the cipher fails.
    static std::optional<QByteArray> seal(const SecureByteArray& key,
                                          proto::router::SyncDataType type, const QString& id,
                                          const QByteArray& unknown,
                                          google::protobuf::MessageLite* message);
    // Opens the data of |record| as |type| and parses it into |message|; |plain| keeps the opened
    // bytes (wiped when released) for the fields this version does not know. False when it does
    // not open or parse.
    static bool open(const SecureByteArray& key, proto::router::SyncDataType type,
                     const proto::router::SyncRecord& record,
                     google::protobuf::MessageLite* message, SecureByteArray* plain);

private:
    SyncPayload() = delete;
};

#endif  // CLIENT_SYNC_SYNC_PAYLOAD_H
